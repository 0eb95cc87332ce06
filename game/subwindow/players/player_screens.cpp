// The screen table's rows for the screens about club members and their training.

#include "game/subwindow/core/sub_screen.h"

namespace game {

Vector<ScreenRow> PlayerScreens() {
    return {};
}

}  // namespace game
