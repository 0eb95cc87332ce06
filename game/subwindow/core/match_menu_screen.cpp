// The menu over a match, live or as a digest.
#include <memory>
#include <utility>

#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/button_menu.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"

namespace game {
namespace {

enum { MATCHMENUIDX_DIGEST, MATCHMENUIDX_TACTICS, MATCHMENUIDX_MANUAL, MATCHMENUIDX_SYSTEM };

class MatchMenuScreen : public ButtonMenu {
public:
    using ButtonMenu::ButtonMenu;

    void Update() override {
        // The line-up editor leaves its changes for its opener to apply, as the coach's window does, so that
        // a pinch hitter sent in from here bats now and not only when his place in the order next comes up.
        const auto editor = std::exchange(editor_, nullptr);
        if (editor && editor->result_ == AppData::RESULT_OK) {
            GameManager::GetInstance().Update_edit_changePosition(true);
        }
        ButtonMenu::Update();
    }

    void Draw(Graphics& g) override {
        const Button buttons[] = {
            {MATCHMENUIDX_DIGEST, IsDigest() ? "じっくり観戦" : "ﾀﾞｲｼﾞｪｽﾄ観戦"},
            {MATCHMENUIDX_TACTICS, "編成"},
            {MATCHMENUIDX_MANUAL, "遊び方"},
            {MATCHMENUIDX_SYSTEM, "設定変更"},
        };
        window_kit::FillView(g, Graphics::GetColorOfRGB(255, 255, 255, 127));
        DrawButtons(g, {.top = -41, .height = 82, .chineseHeight = 106}, buttons);
    }

private:
    bool IsDigest() const { return form_.type_ == SubForm::TYPE_MATCH_MENU_DIGEST; }

    void Choose(int id) override {
        switch (id) {
            case MATCHMENUIDX_DIGEST: return SwitchWatchMode();
            case MATCHMENUIDX_TACTICS: return OpenEditor();
            case MATCHMENUIDX_MANUAL: return Open(SubForm::TYPE_MANUAL);
            case MATCHMENUIDX_SYSTEM: return Open(SubForm::TYPE_CONFIG);
        }
    }

    void OpenEditor() {
        editor_ = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EDIT_FROM_MATCH);
        form_.Push(editor_);
    }

    void SwitchWatchMode() {
        GameManager& match = GameManager::GetInstance();
        if (!IsDigest() && match.Is_watchModeFullOnly()) {
            apdat_.ExecEvent(AppData::EVENT_INIT_SUBWINDOW_WATCHMODE_FULL);
            return;
        }
        match.Proc_moveScene(IsDigest());
        form_.Pop();
    }

    std::shared_ptr<SubForm> editor_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeMatchMenuScreen(SubForm& form) {
    return std::make_unique<MatchMenuScreen>(form);
}

}  // namespace game
