// The system menu of the school map.

#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "game/shell/rank_form.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/button_menu.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/dialog_screen.h"

namespace game {
namespace {

// Runs the system menu: a chosen button arrives in Choose, which opens a window, asks about
// quitting or unlocks the game's elements. The answer to the quit question is picked up by a later
// Update, which then removes all forms.
enum { SAVE, SETTINGS, MANUAL, HIGH_SCORE, QUIT, OPEN_EVERYTHING };

// Buttons are matched by id, not by position, so their order here is free of the enum's:
// HIGH_SCORE stands second but has the value 3.
constexpr ButtonMenu::Button BUTTONS[] = {
    {SAVE, "セーブ"},       {HIGH_SCORE, "ハイスコア"}, {MANUAL, "遊び方"},
    {SETTINGS, "設定変更"}, {QUIT, "ゲームを終了"},
};

/// With the developer's menu the school menu also opens everything at once.
constexpr ButtonMenu::Button DEVELOPER_BUTTONS[] = {
    {SAVE, "セーブ"},       {HIGH_SCORE, "ハイスコア"}, {MANUAL, "遊び方"},
    {SETTINGS, "設定変更"}, {QUIT, "ゲームを終了"},     {OPEN_EVERYTHING, "debug_ｹﾞｰﾑ要素ｵｰﾌﾟﾝ"},
};

constexpr int DIALOG_QUIT = 101;

class SchoolMenuScreen : public ButtonMenu {
public:
    using ButtonMenu::ButtonMenu;

    void Update() override {
        // The quit question is the one dialog this class opens, so a yes can only mean quitting.
        // Taking it out of form_ keeps the answer from counting twice.
        if (const auto question = std::move(form_.dialog_);
            question && question->result_ == DialogScreen::YES) {
            FormManager::GetInstance().RemoveAllForms();
            return;
        }
        ButtonMenu::Update();
    }

    void Draw(Graphics& g) override {
        const bool developer = MyConfig::DEBUG_CMD && !MyConfig::DEBUG_PTW;
        DrawButtons(g, {.top = -56, .height = 113, .chineseHeight = 146},
                    developer ? Span<const ButtonMenu::Button>(DEVELOPER_BUTTONS)
                              : Span<const ButtonMenu::Button>(BUTTONS));
    }

private:
    void Choose(int id) override {
        switch (id) {
            case SAVE:
                // Saving closes this menu as well, while the other entries leave it in place.
                Open(SubForm::TYPE_SAVE);
                form_.Pop();
                break;
            case SETTINGS: Open(SubForm::TYPE_CONFIG); break;
            case MANUAL: Open(SubForm::TYPE_MANUAL); break;
            case HIGH_SCORE: form_.Push(std::make_shared<RankForm>()); break;
            case QUIT: AskToQuit(); break;
            case OPEN_EVERYTHING: UserData::GetInstance().Proc_openGameElement(0); break;
        }
    }

    void AskToQuit() {
        OnlineLayer& online = OnlineLayer::GetInstance();
        // Where the platform layer handles quitting itself, its own call replaces the question and
        // no dialog is made.
        if (online.GetOptions().B_NeedCallSDKQuit) return online.DoSDKCallQuit();
        form_.dialog_ = DialogScreen::MakeCarefulQuestion("データを保存せず<br>ゲームを終了しますか");
        form_.dialog_->dialogId_ = DIALOG_QUIT;
        form_.Push(form_.dialog_);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeSchoolMenuScreen(SubForm& form) {
    return std::make_unique<SchoolMenuScreen>(form);
}

}  // namespace game
