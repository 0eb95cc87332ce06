// The colours of the game's texts and windows. Reach them through AppData.
#pragma once

#include "game/forward.h"

namespace game {

/// 0xAARRGGBB, as the drawing interface takes it.
constexpr int OpaqueColor(int r, int g, int b) {
    // Nothing masks the channels, so each must be 0 to 255: a larger one would spill into the
    // channel above it. OpaqueColor(0, 128, 255) gives 0xFF0080FF. The top bit is set, so the
    // result is a negative int; test colours for equality, not by sign.
    return static_cast<int>(0xFF000000u | r << 16 | g << 8 | b);
}

// Each value goes through OpaqueColor, so its alpha is 255. Some names share a value, as
// COLOR_WHITE and COLOR_MAINMENU_SELECT do, but each is written out on its own, so a change to one
// leaves the other as it was.
struct Colors {
    static constexpr int COLOR_AQUA = OpaqueColor(0, 128, 255);
    static constexpr int COLOR_BLACK = OpaqueColor(0, 0, 0);
    static constexpr int COLOR_BLUE = OpaqueColor(25, 85, 255);
    static constexpr int COLOR_COMMAND_BG = OpaqueColor(245, 181, 105);
    static constexpr int COLOR_FUKIDASHI1 = OpaqueColor(18, 0, 192);
    static constexpr int COLOR_FUKIDASHI2 = OpaqueColor(172, 173, 176);
    static constexpr int COLOR_FUKIDASHI3 = OpaqueColor(18, 0, 192);
    static constexpr int COLOR_FUKIDASHI4 = OpaqueColor(172, 173, 176);
    static constexpr int COLOR_GRAY = OpaqueColor(143, 143, 143);
    static constexpr int COLOR_GREEN = OpaqueColor(0, 255, 0);
    static constexpr int COLOR_MAINMENU_NOTSELECT = OpaqueColor(198, 198, 198);
    static constexpr int COLOR_MAINMENU_NOTSELECT2 = OpaqueColor(64, 56, 47);
    static constexpr int COLOR_MAINMENU_SELECT = OpaqueColor(255, 255, 255);
    static constexpr int COLOR_MAINMENU_SELECT2 = OpaqueColor(89, 48, 0);
    static constexpr int COLOR_MATCH_RESULT1 = OpaqueColor(0, 96, 176);
    static constexpr int COLOR_MATCH_RESULT2 = OpaqueColor(62, 70, 93);
    static constexpr int COLOR_RED = OpaqueColor(234, 52, 52);
    static constexpr int COLOR_SELECT = OpaqueColor(36, 252, 255);
    // A dark brown, 0xFF5B331E, and not the value of COLOR_BLACK.
    static constexpr int COLOR_STR_BLACK = OpaqueColor(91, 51, 30);
    static constexpr int COLOR_STR_BLUE = OpaqueColor(0, 100, 255);
    static constexpr int COLOR_STR_DARK_GRAY = OpaqueColor(79, 79, 79);
    static constexpr int COLOR_STR_GRAY = OpaqueColor(156, 155, 155);
    static constexpr int COLOR_STR_RED = OpaqueColor(255, 100, 25);
    static constexpr int COLOR_STR_SELECT = OpaqueColor(255, 187, 76);
    static constexpr int COLOR_STR_TICKET1 = OpaqueColor(219, 240, 22);
    static constexpr int COLOR_STR_TICKET2 = OpaqueColor(0, 0, 0);
    static constexpr int COLOR_STR_TICKET_G = OpaqueColor(243, 234, 0);
    static constexpr int COLOR_STR_TITLE = OpaqueColor(247, 253, 247);
    static constexpr int COLOR_STR_TITLE2 = OpaqueColor(44, 54, 105);
    // One step less blue than COLOR_WHITE: 0xFFFFFFFE against 0xFFFFFFFF. They look alike but do
    // not compare equal.
    static constexpr int COLOR_STR_WHITE = OpaqueColor(255, 255, 254);
    static constexpr int COLOR_WHITE = OpaqueColor(255, 255, 255);
};

}  // namespace game
