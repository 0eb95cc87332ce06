// The screen table's rows for club activities, sponsors, prizes, school information and the new game.

#include "game/subwindow/core/sub_screen.h"

namespace game {

Vector<ScreenRow> SchoolScreens() {
    return {};
}

}  // namespace game
