// The screen table's rows for the build menu, dormitories, items, skills and shops.

#include "game/subwindow/core/sub_screen.h"

namespace game {

Vector<ScreenRow> FacilityScreens() {
    return {};
}

}  // namespace game
