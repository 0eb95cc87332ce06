#pragma once
// The anchors, colours, font sizes and digit sheets that the windows draw with.

#include "framework/graphics/graphics.h"
#include "game/shell/colors.h"
#include "resources/rodovovi_com.h"

namespace game::window_kit {

constexpr int LEFT = Graphics::ANCHOR_LEFT;
constexpr int CENTER = Graphics::ANCHOR_CENTER;
constexpr int RIGHT = Graphics::ANCHOR_RIGHT;

constexpr int BLACK = Colors::COLOR_BLACK;
constexpr int WHITE = Colors::COLOR_WHITE;
constexpr int NAVY = OpaqueColor(0, 50, 150);

constexpr int FONT_NORMAL = 11;
constexpr int FONT_SMALL = 9;
constexpr int FONT_LEAST = 7;

// Digit sheets of the common pack
constexpr int DIGITS_GOLD = RESRODOVOVICOM_SEB_NUMBER04;
constexpr int DIGITS_NORMAL = RESRODOVOVICOM_SEB_NUMBER05;
constexpr int DIGITS_BLUE = RESRODOVOVICOM_SEB_NUMBER08;
constexpr int DIGITS_WARNING = RESRODOVOVICOM_SEB_NUMBER12;
constexpr int DIGITS_LEVEL = RESRODOVOVICOM_SEB_NUMBER13;
constexpr int DIGITS_TINY = RESRODOVOVICOM_SEB_NUMBER15;
constexpr int DIGITS_SMALL = RESRODOVOVICOM_SEB_NUMBER17;
constexpr int DIGITS_WHITE = RESRODOVOVICOM_SEB_NUMBER18;
/// The advance of one digit of the normal sheets.
constexpr int DIGIT_WIDTH = 8;

/// How a label is written. The match windows, which fit their texts otherwise, have a style of their own.
struct LabelStyle {
    int color = BLACK;
    int size = FONT_NORMAL;
    int anchor = LEFT;
    /// A text too wide for this many pixels shrinks, and stays centred on its line; 0 for no limit.
    int room = 0;
    /// 0 for none.
    int shadow = 0;
};

}  // namespace game::window_kit
