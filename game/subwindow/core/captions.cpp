// Text at a given size and colour, and speech balloons.

#include <cmath>

#include "framework/app/dialog.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/balloon.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/window_kit.h"

namespace game {
namespace {

// This size is used both to measure and to draw a one-line caption; the two must agree or the text
// will not fit the room kept for it.
constexpr int BALLOON_FONT_SIZE = 9;
/// From the point DrawFukidashi is given down to the tip of the tail.
constexpr int FUKIDASHI_DROP = 11;

/// `room` is the width kept free in the middle for `render`.
Balloon MakeBalloon(const std::string& text, int room, Balloon::BalloonRender render = nullptr) {
    Balloon balloon(text, AppData::COLOR_FUKIDASHI1);
    balloon.SetShadow(true, AppData::COLOR_FUKIDASHI2);
    // Half the room goes to each side of the text, so an odd width loses a pixel: 31 gives 15 + 15
    // = 30.
    balloon.SetSpace(room / 2, room / 2, 0, 0, std::move(render));
    return balloon;
}

}  // namespace

int SubForm::Get_strLen(Graphics& g, const std::string& str, int fontSize) {
    const FontScope font(g, fontSize);
    return g.font_.StringWidth(str);
}

// Gives the y at which to draw `str` so that its inked rows, not its font box, are centred on
// pixel row `mid`. With `mid` 20 and ink from row 2 to row 10, 20.5 - 6 = 14.5 rounds to 15. Text
// without ink, such as an empty string, falls back to half the font size above `mid`.
int SubForm::Get_strInkCentredTop(Graphics& g, const std::string& str, int fontSize, int mid) {
    const FontScope font(g, fontSize);
    const platform::InkRows ink = g.font_.InkRowsOf(str);
    if (ink.bottom <= ink.top) return mid - fontSize / 2;
    // The middle of the pixel row `mid`, as a line centred on it has it.
    return static_cast<int>(std::lround(mid + 0.5f - (ink.top + ink.bottom) / 2));
}

// Counts down from `initFontSize` to the first size at which the text is narrower than `termLen`;
// an equal width does not fit. If even `minFontSize` is too wide, the result is `minFontSize` - 1,
// so a caller that needs the minimum kept has to clamp it, as DrawButton does.
int SubForm::Get_strFitLen_fontSize(Graphics& g, const std::string& str, int initFontSize, int termLen,
                                    int minFontSize) {
    int size = initFontSize;
    while (size >= minFontSize && Get_strLen(g, str, size) >= termLen) --size;
    return size;
}

int SubForm::Get_strFitLen_fontSize_test(Graphics& g, const std::string& str, int initFontSize, int termLen,
                                         int minFontSize) {
    return Get_strFitLen_fontSize(g, str, initFontSize, termLen, minFontSize);
}

void SubForm::DrawString_colorAndFontSize(Graphics& g, const std::string& str, int ox, int oy, int color,
                                          int fontSize, int anchor) {
    const FontScope font(g, fontSize);
    g.SetColor(color);
    g.DrawString(str, ox, oy, anchor);
}

void SubForm::DrawString2_colorAndFontSize(Graphics& g, const std::string& str, int ox, int oy, int color,
                                           int fontSize, int anchor) {
    const FontScope font(g, fontSize);
    g.SetColor(color);
    g.DrawString2(str, ox, oy, anchor);
}

void SubForm::DrawString2_shadow(Graphics& g, const std::string& str, int ox, int oy, int color1, int color2,
                                 int fontSize, int anchor) {
    // The shadow goes down first, one pixel lower, so that the text covers it where they overlap.
    DrawString2_colorAndFontSize(g, str, ox, oy + 1, color2, fontSize, anchor);
    DrawString2_colorAndFontSize(g, str, ox, oy, color1, fontSize, anchor);
}

// Returns true once the warning has been shown, and false if the text may stand. The length counts
// only when En() holds: with `max` 10, a length of 11 passes and 12 is refused.
bool SubForm::Proc_en_chStrLen(const std::string& str, int max) {
    // A typed text ends with the mark that keeps it from being translated.
    if (!En() || StringEx::Length(str) <= max + 1) return false;
    Dialog dialog(Dialog::DIALOG_WARNING, LT("ﾒｯｾｰｼﾞ"));
    dialog.SetText(LT("内容を短くして下さい", max));
    dialog.Show();
    return true;
}

void SubForm::DrawFukidashi(Graphics& g, const std::string& str, int dx, int dy) {
    MakeBalloon(str, 0).Draw(g, dx, dy + FUKIDASHI_DROP);
}

// Has to build the balloon with the same room and drop as DrawFukidashi, or the frame would not
// match what is drawn.
RectangleF SubForm::Get_fukidashiFrame(Graphics& g, const std::string& str, int dx, int dy) {
    return MakeBalloon(str, 0).FrameAt(g, dx, dy + FUKIDASHI_DROP);
}

// The length has no effect here, nor has the colour in the next overload; both draw the plain
// balloon.
void SubForm::DrawFukidashi(Graphics& g, const std::string& str, int dx, int dy, int /*len*/) {
    DrawFukidashi(g, str, dx, dy);
}

void SubForm::DrawFukidashi(Graphics& g, const std::string& str, int dx, int dy, int /*len*/, int /*color*/) {
    DrawFukidashi(g, str, dx, dy);
}

// The balloon itself holds no text. It keeps a gap as wide as the caption, and the callback draws
// the caption into that gap.
void SubForm::DrawFukidashi_height18(Graphics& g, const std::string& str, int ox, int oy,
                                     std::optional<CaptionColors> colors) {
    // Captures by value: on an off-screen target the balloon is recorded and drawn later.
    const auto drawCaption = [str, colors](Graphics& target, float, const RectangleF& left,
                                           const RectangleF&) {
        // The left space ends where the right one begins, so its right edge is the middle of the
        // gap, and the caption is centred there.
        const int x = static_cast<int>(left.right);
        const int y = static_cast<int>(left.top);
        if (colors) {
            DrawString2_shadow(target, str, x, y, colors->text, colors->shadow, BALLOON_FONT_SIZE,
                               Graphics::ANCHOR_CENTER);
        } else {
            DrawString2_colorAndFontSize(target, str, x, y, AppData::COLOR_FUKIDASHI1, BALLOON_FONT_SIZE,
                                         Graphics::ANCHOR_CENTER);
        }
    };
    // Measured without colour tags, which would otherwise widen the gap.
    const int width = Get_strLen(g, AppData::Get_removeColorTagStr(LT(str)), BALLOON_FONT_SIZE);
    Balloon balloon = MakeBalloon("", width, drawCaption);
    // Red is the one caption colour that also changes the balloon, whose own text colour turns red
    // and whose shadow is dropped.
    if (colors && colors->text == AppData::COLOR_RED) {
        balloon.TextColor = AppData::COLOR_RED;
        balloon.SetShadow(false, Balloon::COLOR_SHADOW);
    }
    balloon.Draw(g, ox, oy + 20);
}

// Draws only the empty balloon with `len` pixels kept free; there is no callback, so the contents
// are left to the caller.
void SubForm::DrawFukidashi_height18_back(Graphics& g, int ox, int oy, int len) {
    MakeBalloon("", len).Draw(g, ox, oy + 19);
}

}  // namespace game
