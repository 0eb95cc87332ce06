// The screen table's rows for talks, dialogs, menus, fades and the other system windows.

#include "game/subwindow/core/sub_screen.h"

namespace game {

Vector<ScreenRow> CoreScreens() {
    return {};
}

}  // namespace game
