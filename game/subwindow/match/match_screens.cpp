// The screen table's rows for the line-up, tournament, pre-match and post-match screens.

#include "game/subwindow/core/sub_screen.h"

namespace game {

Vector<ScreenRow> MatchScreens() {
    return {};
}

}  // namespace game
