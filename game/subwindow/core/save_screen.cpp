// Saves the game to its slot and says how that went.

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/dialog_screen.h"

namespace game {
namespace {

// Runs a save in three steps, one for each update: announce it, do it, then wait for the player to
// close the window. The save blocks inside Update, and its outcome replaces the message. Buttons
// are drawn, and keys read, only in the last step.
class SaveScreen : public DialogScreen {
public:
    using DialogScreen::DialogScreen;

    void Init() override { form_.InitDialog(SubForm::LT("ゲームセーブ中"), ""); }

    void Update() override {
        switch (saveState_) {
            case State::Announcing: saveState_ = State::Saving; break;
            case State::Saving:
                Save();
                saveState_ = State::Done;
                break;
            case State::Done:
                if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU, Canvas::KEY_SELECT)) form_.Pop();
                break;
        }
    }

    void Draw(Graphics& g) override {
        DrawMessage(g);
        if (saveState_ == State::Done) DrawButtons(g);
    }

private:
    /// The message is drawn once before the save holds everything up.
    enum class State { Announcing, Saving, Done };

    void Save() {
        // A failure also ends in Done, with its report as the message, so the window can be
        // closed. An exception not derived from std::exception would leave the state at Saving.
        try {
            apdat_.SaveGame(false);
            form_.text_ = SubForm::LT("ゲームセーブ完了");
        } catch (const std::exception& error) {
            form_.text_ = apdat_.ReportSaveFailure(error);
        }
    }

    State saveState_ = State::Announcing;
};

}  // namespace

std::unique_ptr<SubScreen> MakeSaveScreen(SubForm& form) {
    return std::make_unique<SaveScreen>(form);
}

}  // namespace game
