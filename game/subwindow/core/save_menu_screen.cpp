// What to do with a save slot. result_ is the confirmed MENU_ id, or -1.

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/core/vertical_menu.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// Offers to continue, start anew or delete, and leaves the choice in form_.result_ for the opener.
// Continuing closes the menu at once; the other two first push a question, and a later Update
// closes the menu if the answer was yes.
class SaveMenuScreen : public VerticalMenu {
public:
    using VerticalMenu::VerticalMenu;

    void Init() override { menus_ = {SubForm::MENU_CONTINUE, SubForm::MENU_NEWGAME, SubForm::MENU_DELETE}; }

    void Update() override {
        // Moving the dialog out empties form_.dialog_, so an answer is looked at once. Anything
        // but yes falls through to the menu.
        if (const auto question = std::move(form_.dialog_);
            question && question->result_ == DialogScreen::YES) {
            form_.Pop();
            return;
        }
        const std::optional<int> chosen = FrameMenu();
        if (!chosen) return;
        form_.result_ = *chosen;
        if (*chosen == SubForm::MENU_CONTINUE) {
            form_.Pop();
            return;
        }
        form_.dialog_ = DialogScreen::MakeCarefulQuestion(*chosen == SubForm::MENU_NEWGAME
                                                              ? "今のセーブデータに<br>上書きされます"
                                                              : "今のセーブデータは<br>消えてしまいます");
        form_.Push(form_.dialog_);
    }

private:
    /// Follows the title screen's centring, as far as the view's bottom edge allows.
    int Top(const Graphics& g) const override {
        const int viewHeight = view_.GetGameHeight();
        // The plates shift by half of what the view has beyond 220, so a height of 300 adds 40,
        // but stop 5 pixels above the bottom edge.
        return std::min(VerticalMenu::Top(g) + (viewHeight - 220) / 2,
                        viewHeight - g.GetOriginY() - menus_.Size() * PLATE_PITCH - 5);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeSaveMenuScreen(SubForm& form) {
    return std::make_unique<SaveMenuScreen>(form);
}

}  // namespace game
