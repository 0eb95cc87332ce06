// Where each piece of the pad's art lies in its three pictures.
#pragma once

#include "game/ui/texture_sheet.h"

namespace game::pad_textures {

/// Rows of TEXTURES. The digits follow TEX_0, and the levels of charge TEX_BATTERY0.
enum Row {
    TEX_BG_SHOW = 0,
    TEX_BG_HIDE1 = 1,
    TEX_BG_HIDE2_TOP = 2,
    TEX_BG_HIDE2_BOTTOM = 3,
    TEX_BUTTON = 4,
    TEX_BUTTON_L = 5,
    TEX_BUTTON_H = 6,
    TEX_SBUTTON = 7,
    TEX_SBUTTON2 = 8,
    TEX_SBUTTON_L = 9,
    TEX_SBUTTON_H = 10,
    TEX_UP_L = 11,
    TEX_DOWN_L = 12,
    TEX_LEFT_L = 13,
    TEX_RIGHT_L = 14,
    TEX_SELECT_L = 15,
    TEX_ORVANE1 = 16,
    TEX_ORVANE2 = 17,
    TEX_COPYLIGHT = 18,
    TEX_COPYLIGHT_EN = 19,
    TEX_PAD_ON = 20,
    TEX_PAD_OFF = 21,
    TEX_SOFT1_FRAME = 22,
    TEX_SOFT2_FRAME = 23,
    TEX_AM = 24,
    TEX_PM = 25,
    TEX_0 = 26,
    TEX_COLON = 36,
    TEX_BATTERY0 = 37,
    TEX_BATTERY13 = 50,
    TEX_BATTERY_CHARGE = 51,
};

inline constexpr Array<TextureRow, 52> TEXTURES = {
    {0, 0, 0, 0, 0, 320, 160},      // TEX_BG_SHOW
    {1, 0, 0, 0, 0, 320, 65},       // TEX_BG_HIDE1
    {1, 0, 0, 0, 67, 320, 50},      // TEX_BG_HIDE2_TOP
    {1, 0, 0, 0, 118, 320, 90},     // TEX_BG_HIDE2_BOTTOM
    {0, 0, 0, 1, 161, 73, 37},      // TEX_BUTTON
    {0, -5, -7, 75, 161, 81, 47},   // TEX_BUTTON_L
    {0, -1, 1, 237, 161, 73, 34},   // TEX_BUTTON_H
    {0, 0, 0, 0, 198, 75, 20},      // TEX_SBUTTON
    {0, 35, 0, 70, 198, 3, 20},     // TEX_SBUTTON2
    {0, -5, -2, 320, 230, 82, 22},  // TEX_SBUTTON_L
    {0, -1, 0, 237, 196, 73, 17},   // TEX_SBUTTON_H
    {0, 0, 0, 322, 1, 109, 57},     // TEX_UP_L
    {0, 0, 0, 322, 59, 109, 57},    // TEX_DOWN_L
    {0, 0, 0, 322, 117, 56, 109},   // TEX_LEFT_L
    {0, 0, 0, 379, 117, 56, 109},   // TEX_RIGHT_L
    {0, 0, 0, 157, 161, 78, 78},    // TEX_SELECT_L
    {0, 0, 0, 432, 13, 21, 19},     // TEX_ORVANE1
    {0, 0, 0, 454, 13, 20, 19},     // TEX_ORVANE2
    {0, 0, 0, 432, 0, 52, 12},      // TEX_COPYLIGHT
    {0, 0, 0, 432, 53, 52, 12},     // TEX_COPYLIGHT_EN
    {0, 0, 0, 432, 65, 20, 12},     // TEX_PAD_ON
    {0, 0, 0, 453, 65, 22, 12},     // TEX_PAD_OFF
    {1, -1, 0, 320, 0, 85, 46},     // TEX_SOFT1_FRAME
    {1, 1, 0, 320, 46, 85, 46},     // TEX_SOFT2_FRAME
    {2, 0, 0, 106, 1, 10, 5},       // TEX_AM
    {2, 0, 0, 106, 7, 10, 5},       // TEX_PM
    {2, 0, 0, 2, 1, 8, 10},         // TEX_0
    {2, 0, 0, 12, 1, 8, 10},        // TEX_1
    {2, 0, 0, 22, 1, 8, 10},        // TEX_2
    {2, 0, 0, 32, 1, 8, 10},        // TEX_3
    {2, 0, 0, 42, 1, 8, 10},        // TEX_4
    {2, 0, 0, 52, 1, 8, 10},        // TEX_5
    {2, 0, 0, 62, 1, 8, 10},        // TEX_6
    {2, 0, 0, 72, 1, 8, 10},        // TEX_7
    {2, 0, 0, 82, 1, 8, 10},        // TEX_8
    {2, 0, 0, 92, 1, 8, 10},        // TEX_9
    {2, 0, 0, 102, 1, 3, 10},       // TEX_COLON
    {2, 0, 0, 0, 15, 21, 11},       // TEX_BATTERY0
    {2, 0, 0, 21, 15, 21, 11},      // TEX_BATTERY1
    {2, 0, 0, 42, 15, 21, 11},      // TEX_BATTERY2
    {2, 0, 0, 63, 15, 21, 11},      // TEX_BATTERY3
    {2, 0, 0, 84, 15, 21, 11},      // TEX_BATTERY4
    {2, 0, 0, 0, 27, 21, 11},       // TEX_BATTERY5
    {2, 0, 0, 21, 27, 21, 11},      // TEX_BATTERY6
    {2, 0, 0, 42, 27, 21, 11},      // TEX_BATTERY7
    {2, 0, 0, 63, 27, 21, 11},      // TEX_BATTERY8
    {2, 0, 0, 84, 27, 21, 11},      // TEX_BATTERY9
    {2, 0, 0, 0, 39, 21, 11},       // TEX_BATTERY10
    {2, 0, 0, 21, 39, 21, 11},      // TEX_BATTERY11
    {2, 0, 0, 42, 39, 21, 11},      // TEX_BATTERY12
    {2, 0, 0, 63, 39, 21, 11},      // TEX_BATTERY13
    {2, 0, 0, 84, 39, 21, 11},      // TEX_BATTERY_CHARGE
};

}  // namespace game::pad_textures
