/*
 * Chooses the screen that runs a window. MakeScreen searches the family tables for the form's type
 * and calls that row's maker, and a type found nowhere gets a screen that reports a fault and
 * closes the window. Screens share the form and the game-wide objects by reference.
 */
#include "game/subwindow/core/sub_screen.h"

#include <string>

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/ui/game_view.h"
#include "platform/fault.h"

namespace game {
namespace {

class UnknownScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        platform::ReportFault("No screen for window type " + std::to_string(form_.type_));
    }
    void Update() override { form_.Pop(); }
};

}  // namespace

// The form is held by reference, so it must outlive its screen.
SubScreen::SubScreen(SubForm& form)
    : form_(form),
      apdat_(AppData::GetInstance()),
      udat_(UserData::GetInstance()),
      canvas_(Canvas::GetInstance()),
      view_(GameView::GetInstance()) {}

bool SubScreen::DecidePressed() const {
    return canvas_.CheckKeyPulse(Canvas::KEY_SELECT);
}

bool SubScreen::BackPressed() const {
    return apdat_.IsPushSoftLabel(AppData::SOFT_MODORU);
}

void SubScreen::DrawAllForms() {
    FormManager::GetInstance().DrawAllForms();
}

// The first matching row wins, so a type listed in two families gets the earlier one's screen.
std::unique_ptr<SubScreen> MakeScreen(SubForm& form) {
    for (const auto family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) {
            if (row.type == form.type_) return row.make(form);
        }
    }
    return std::make_unique<UnknownScreen>(form);
}

}  // namespace game
