// The look that panels and toasts share. Lengths are in units that grow with the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/color.h"
#include "platform/gpu/geometry.h"
#include "platform/gpu/typeface.h"

namespace platform {

struct OverlayStyle {
    static constexpr Color SHADE = Color::FromArgb(0x90141C38);
    static constexpr Color OUTLINE = Color::FromArgb(0xFF22305A);
    static constexpr Color PAPER = Color::FromArgb(0xFFFBF6E6);
    static constexpr Color INK = Color::FromArgb(0xFF2A2A40);
    static constexpr Color WHITE = Color::White();
    static constexpr Color BAR = Color::FromArgb(0xFF3A6CC0);
    static constexpr Color BAR_LIGHT = Color::FromArgb(0xFF6C9EE4);
    static constexpr Color BUTTON = Color::FromArgb(0xFFDDE4F0);
    static constexpr Color BUTTON_SHADOW = Color::FromArgb(0xFFA8B4D0);
    static constexpr Color FOCUS = Color::FromArgb(0xFFFFD860);
    static constexpr Color FOCUS_SHADOW = Color::FromArgb(0xFFE0A030);
    static constexpr Color TOAST = Color::FromArgb(0xE022305A);

    /// Sized for the screen as it is now.
    OverlayStyle();

    TextStyle Text(const Color& color = INK) const;
    float Measure(std::string_view text) const;
    /// Breaks at line feeds, at spaces where there are any, else at the last break between Japanese
    /// phrases in the latter half of the line (after a comma or full stop, or where a word seems to begin),
    /// and else between characters.
    std::vector<std::string> Wrap(std::string_view text, float width) const;

    /// A rectangle with its corners cut by one unit.
    void FillRounded(const Rect& box, const Color& color) const;
    void DrawPlate(const Rect& box, const Color& face) const;
    void DrawCentred(std::string_view text, const Rect& box, const Color& color = INK) const;

    float screenWidth;
    float screenHeight;
    float unit;
    float fontSize;
    float lineHeight;
    float padding;
};

inline Rect Inset(const Rect& box, float by) {
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

}  // namespace platform
