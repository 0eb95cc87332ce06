// What a player would see on the screen right now. Positions are logical pixels from the window's corner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/point.h"

namespace drive {

using framework::PointF;

struct Box {
    PointF Centre() const { return {x + width / 2, y + height / 2}; }

    float x, y, width, height;
};

struct Text {
    std::string text;
    Box box;
};

struct Region {
    Box box;
    int id = -1;  ///< kind and value of a touch region; -1 for a dialog's button
    int value = 0;
    /// Those of its option: a scroll bar's entries, the entries shown and the type of the list's cursor.
    std::vector<int> args;
    /// A first tap only selects it; a second decides.
    bool marks = false;
};

/// Window pixels per logical pixel.
float PixelScale();
Box WindowBox();

/// In drawing order: the game's, then those of a dialog, a text panel and the toasts.
std::vector<Text> VisibleTexts();
bool IsShown(std::string_view part);
/// The text to tap for `part`: one that equals it before one that contains it, the topmost first. While a
/// dialog or panel is open, only its own texts count.
std::optional<Text> FindTappableText(std::string_view part);

/// Everything that takes a tap, cut to the window.
std::vector<Region> TappableRegions();

}  // namespace drive
