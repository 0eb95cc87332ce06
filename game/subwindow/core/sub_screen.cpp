#include "game/subwindow/core/sub_screen.h"

#include <stdexcept>
#include <string>

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/ui/game_view.h"

namespace game {

SubScreen::SubScreen(SubForm& form)
    : form_(form),
      apdat_(AppData::GetInstance()),
      udat_(UserData::GetInstance()),
      canvas_(Canvas::GetInstance()),
      view_(GameView::GetInstance()) {}

std::unique_ptr<SubScreen> MakeScreen(SubForm& form) {
    for (const auto family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) {
            if (row.type == form.type_) return row.make(form);
        }
    }
    throw std::logic_error("No screen for window type " + std::to_string(form.type_));
}

}  // namespace game
