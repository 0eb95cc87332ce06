// Special sprite drawing of the game-wide data object (cropped, shifted along a strip, mirrored), the touch
// areas of three scroll bars, and numbers drawn with the digit sheets of the shared sprite pack.
#include <algorithm>

#include "framework/app/touch_option.h"
#include "framework/base/require.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/ui/game_view.h"

namespace legacy::appdata {

using framework::Seb;
using framework::Sprite;
using framework::TouchOption;
using game::GameView;

namespace {

// Frames of a digit sheet beyond the figures 0 to 9.
constexpr int FRAME_COMMA = 10;
// Frame numbers are positions within one sheet, so each sheet passed as `seb` to a method using
// this frame must keep the plus sign at 14.
constexpr int FRAME_PLUS = 14;
constexpr int FRAME_MINUS = 15;
constexpr int FRAME_PEOPLE = 18;
constexpr int FRAME_HALF_PLUS = 23;
/// The fixed advance of the points count, whatever the sheet's figures.
constexpr int COUNT5_ADVANCE = 8;
/// Room before a medal value that counts in its width but holds nothing.
constexpr int MEDAL_LEAD = 14;

// Copies a `w` by `h` piece of the sprite's texture, starting at (`u`, `v`), to (`x`, `y`) at its
// own size. The texture id indexes `imgs` directly, so it must lie within the array; callers come
// through ForEachLine, which has already dropped negative ids.
void DrawPart(Graphics& g, const framework::ImageArray& imgs, const Sprite& sp, int x, int y, int u, int v,
              int w, int h) {
    g.DrawImage(imgs[sp[Seb::SP_TEX_ID]].get(), static_cast<float>(x), static_cast<float>(y), u, v, w, h);
}

/// Each shown line of a frame.
template <class Draw>
void ForEachLine(const Seb& seb, int frame, Draw draw) {
    // A frame can have empty entries as well as lines with a negative texture id; both are passed
    // over, so `draw` gets sprites that name a picture.
    for (const std::optional<Sprite>& sp : seb.GetSprites(frame)) {
        if (sp && (*sp)[Seb::SP_TEX_ID] >= 0) draw(*sp);
    }
}

/// The shift of a box `width` wide placed by the centre or right bit of `anchor`.
int AnchorShift(int width, int anchor) {
    // The centre bit wins if both bits are set. The half is rounded down, so a width of 25 shifts
    // by 12. With neither bit the box starts at the given x.
    if (anchor & Graphics::ANCHOR_CENTER) return width / 2;
    if (anchor & Graphics::ANCHOR_RIGHT) return width;
    return 0;
}

/// Registers a scroll bar's touch area, which grows to hold the whole range.
void AddScrollBar(Graphics& g, int kind, int x, int y, int w, int h, int range, TouchOption* option) {
    // `range` is the highest value, counted from 0, hence the extra one: a range of 120 on a bar
    // 100 high gives an area 121 high, while a range of 100 keeps it at 100.
    const int hh = range > h ? range + 1 : h;
    GameView::AddTouch(g, kind, x, y, w - 1, hh, GameView::VALUE_SCROLL, option);
}

}  // namespace

// Draws the top left part of each line, cut to `w1000` and `h1000` thousandths, as a gauge needs.
// It returns the right edge of what was drawn, so a caller can continue from there.
int AppDataExtension::DrawSeb(Graphics& g, int x, int y, const Seb& seb, const framework::ImageArray& imgs,
                              int frame, int w1000, int h1000, int maxWidth, int maxHeight) {
    // The clamp keeps a share from going below nothing or above the full size. A share of 0 in
    // either direction draws nothing and returns `x` unchanged.
    w1000 = std::clamp(w1000, 0, 1000);
    h1000 = std::clamp(h1000, 0, 1000);
    if (w1000 < 1 || h1000 < 1) return x;
    int right = x;
    ForEachLine(seb, frame, [&](const Sprite& sp) {
        // -1 takes the sprite's own size; another value replaces it for every line of the frame
        // before the share is applied. A width of 40 at 250 thousandths leaves 10 pixels, and the
        // division rounds down.
        const int w = maxWidth == -1 ? sp[Seb::SP_W] : maxWidth;
        const int h = maxHeight == -1 ? sp[Seb::SP_H] : maxHeight;
        const int cw = w * w1000 / 1000;
        const int ch = h * h1000 / 1000;
        DrawPart(g, imgs, sp, x + sp[Seb::SP_TRANS_X], y + sp[Seb::SP_TRANS_Y], sp[Seb::SP_U], sp[Seb::SP_V],
                 cw, ch);
        // The line reaching furthest right decides. With `x` at 100, an offset of 3 and a cut
        // width of 10 the result is 113; it never falls below `x`.
        right = std::max(right, x + sp[Seb::SP_TRANS_X] + cw);
    });
    return right;
}

// Picks a picture from a horizontal strip: the source moves right by `ucnt` sprite widths while
// the place on screen stays. A sprite 16 wide at u 0 with `ucnt` 3 is read from u 48. In a frame
// of several lines each moves by its own width.
void AppDataExtension::DrawSeb(Graphics& g, int x, int y, const Seb& seb, const framework::ImageArray& imgs,
                               int frame, int ucnt) {
    ForEachLine(seb, frame, [&](const Sprite& sp) {
        DrawPart(g, imgs, sp, x + sp[Seb::SP_TRANS_X], y + sp[Seb::SP_TRANS_Y],
                 sp[Seb::SP_U] + ucnt * sp[Seb::SP_W], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    });
}

// The vertical counterpart: the source moves down by `vcnt` sprite heights, so pictures must be
// stacked at exact multiples of the height.
void AppDataExtension::DrawSebV(Graphics& g, int x, int y, const Seb& seb, const framework::ImageArray& imgs,
                                int frame, int vcnt) {
    ForEachLine(seb, frame, [&](const Sprite& sp) {
        DrawPart(g, imgs, sp, x + sp[Seb::SP_TRANS_X], y + sp[Seb::SP_TRANS_Y], sp[Seb::SP_U],
                 sp[Seb::SP_V] + vcnt * sp[Seb::SP_H], sp[Seb::SP_W], sp[Seb::SP_H]);
    });
}

void AppDataExtension::DrawSebReverse(Graphics& g, int x, int y, const Seb& seb, int frame,
                                      const framework::ImageArray& imgs) {
    // Only the places are mirrored about x; the pictures are not flipped.
    ForEachLine(seb, frame, [&](const Sprite& sp) {
        // The width is taken off as well because the picture is still placed by its left edge.
        // With x 100, an offset of 5 and a width of 20, a sprite normally covering 105 to 125
        // lands on 75 to 95.
        DrawPart(g, imgs, sp, x - sp[Seb::SP_TRANS_X] - sp[Seb::SP_W], y + sp[Seb::SP_TRANS_Y], sp[Seb::SP_U],
                 sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    });
}

void AppDataExtension::DrawVerticalScroll2_memberInfo(Graphics& g, int x, int y, int w, int h, int /*value*/,
                                                      int maximum, int largeChange, int gameViewValue) {
    // The range is at least one page, so a short list still has a valid one: a maximum of 50 with
    // a page of 100 gives 99, while 300 stays 300.
    const int m = std::max(maximum, largeChange - 1);
    // The option carries the number of positions, `m` + 1, then the page size and the caller's own
    // value. The margin extends the touch area 60 pixels to the right of the bar.
    AddScrollBar(g, GameView::ID_VSCROLLBAR, x, y, w, h, m,
                 TouchOption::Create({m + 1, largeChange, gameViewValue})->Margin(0, 60, 0, 0));
}

void AppDataExtension::DrawVerticalScroll3(Graphics& g, int x, int y, int w, int h, int /*value*/,
                                           int maximum, int largeChange) {
    // Same lower limit of one page as in the member info bar, but the option carries `m` itself,
    // and the bar has its own touch kind and a fixed third value.
    const int m = std::max(maximum, largeChange - 1);
    AddScrollBar(g, GameView::ID_VSCROLLBAR4, x, y, w, h, m,
                 TouchOption::Create({m, largeChange, GameView::VALUE_EDIT_FORMENU}));
}

void AppDataExtension::DrawVerticalScroll4(Graphics& g, int x, int y, int w, int h, int /*value*/,
                                           int maximum, int largeChange) {
    const int m = std::max(maximum, largeChange - 1);
    AddScrollBar(g, GameView::ID_VSCROLLBAR2, x, y, w, h, m,
                 TouchOption::Create({m, largeChange, GameView::VALUE_SELECT}));
}

// Counts decimal figures by dividing by ten: 1234 passes 1234, 123 and 12 and gives 4. Zero has
// one figure. A negative value also gives 1, since the loop does not start.
int AppDataExtension::Digits(int64_t value) {
    int digits = 1;
    for (int64_t v = value; v >= 10; v /= 10) ++digits;
    return digits;
}

framework::ResourceManager& AppDataExtension::DigitPack() const {
    return framework::Require(apdat_.resRodovoviCom_);
}

// Measures the first line of the frame only; a frame without a sprite there counts as 0 wide, so
// layouts built on it close up.
int AppDataExtension::FrameWidth(int seb, int frame) const {
    const std::optional<Sprite> sp = framework::Require(DigitPack().GetSeb(seb)).GetSprite(frame, 0);
    return sp ? (*sp)[Seb::SP_W] : 0;
}

void AppDataExtension::DrawDigitFrame(Graphics& g, int seb, int frame, int x, int y) const {
    DigitPack().DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
}

void AppDataExtension::DrawNumImage(Graphics& g, int seb, const std::string& header, int64_t value,
                                    const std::string& footer, int x, int y, int padding) {
    apdat_.DrawNumImage(g, seb, header, value, footer, x, y, padding, Graphics::ANCHOR_LEFT);
}

void AppDataExtension::Draw_count(Graphics& g, int dx, int dy, int64_t value, int seb) {
    apdat_.DrawNumImageComma(g, seb, value, dx - 10, dy, 0, 0, Graphics::ANCHOR_RIGHT);
}

// The layout assumes 8 pixels per figure plus 19 for the signs. For 123 the box is 43 wide, so
// anchored right the plus value starts at `dx` - 43 and the people frame follows at `dx` - 8, one
// pixel lower.
void AppDataExtension::Draw_plusHumanNum(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const int b = 8 * Digits(value);
    const int s = AnchorShift(b + 19, anchor);
    apdat_.Draw_plusValue(g, dx - s, dy, value, seb, Graphics::ANCHOR_LEFT, FRAME_PLUS, 2);
    DrawDigitFrame(g, seb, FRAME_PEOPLE, dx - s + b + 11, dy + 1);
}

void AppDataExtension::Draw_count5(Graphics& g, int dx, int dy, int in_value, int seb, int anchor) {
    const int n = static_cast<int>(std::to_string(in_value).size());
    // 11 pixels are kept for the unit behind the figures: 1234 takes 32 + 11 = 43. The anchor is
    // compared as a whole here, so one combined with other bits is treated as left.
    const int width = COUNT5_ADVANCE * n + 11;
    int x = anchor == Graphics::ANCHOR_RIGHT    ? dx - width
            : anchor == Graphics::ANCHOR_CENTER ? dx - width / 2
                                                : dx;
    // A comma takes no advance. It is remembered until the next figure is drawn and then laid over
    // that figure's left edge, so in 1,234 the figures stand at 0, 8, 16 and 24 and the comma at
    // 6.
    bool afterComma = false;
    for (const char c : game::AppData::CommaSeparate(in_value)) {
        if (c == ',') {
            afterComma = true;
            continue;
        }
        if (c < '0' || c > '9') continue;
        DrawDigitFrame(g, seb, c - '0', x, dy);
        if (afterComma) DrawDigitFrame(g, seb, FRAME_COMMA, x - 2, dy);
        afterComma = false;
        x += COUNT5_ADVANCE;
    }
    g.SetColor(255, 255, 255);
    g.DrawString(game::MyFormBase::LT("点"), static_cast<float>(x + 1), static_cast<float>(dy - 1));
}

void AppDataExtension::Draw_div(Graphics& g, int dx, int dy, int64_t value1, int64_t value2, int seb) {
    apdat_.DrawNumImageComma(g, seb, value2, dx, dy, 0, 0, Graphics::ANCHOR_RIGHT);
    // The second value sits at the right and the first ends 10 pixels per figure plus a gap of 10
    // before it: with 250 on the right, the first is anchored at `dx` - 40.
    apdat_.DrawNumImageComma(g, seb, value1, dx - 10 * Digits(value2) - 10, dy, 0, 0, Graphics::ANCHOR_RIGHT);
}

// `num` counts half signs: 5 draws two full plus signs and then one half sign.
void AppDataExtension::Draw_plus_half(Graphics& g, int dx, int dy, int num, int seb, int anchor,
                                      int padding) {
    if (num == 0) return;
    const int step = FrameWidth(seb, FRAME_PLUS) + padding;
    const int full = num / 2;
    // The gap after the last sign is taken off again. With a sign 10 wide, a padding of 2 and
    // `num` 5, the step is 12 and the width 6 + 24 - 2 = 28; the half sign goes to offset 24.
    const int width = num % 2 * (step / 2) + full * step - padding;
    dx -= AnchorShift(width, anchor);
    for (int i = 0; i < full; ++i) DrawDigitFrame(g, seb, FRAME_PLUS, dx + i * step, dy);
    if (num % 2 != 0) DrawDigitFrame(g, seb, FRAME_HALF_PLUS, dx + full * step, dy);
}

void AppDataExtension::Draw_minus(Graphics& g, int dx, int dy, int num, int seb, int anchor, int padding) {
    if (num == 0) return;
    const int spacing = FrameWidth(seb, FRAME_MINUS) + padding;
    // `num` signs have one gap fewer than signs: three signs 10 wide with a padding of 2 measure
    // 34 and stand at 0, 12 and 24.
    dx -= AnchorShift(num * spacing - padding, anchor);
    for (int i = 0; i < num; ++i) DrawDigitFrame(g, seb, FRAME_MINUS, dx + i * spacing, dy);
}

void AppDataExtension::Draw_divValue(Graphics& g, int dx, int dy, int64_t value1, int64_t value2, int seb,
                                     int anchor) {
    apdat_.Draw_divValue(g, dx, dy, value1, value2, seb, anchor, 2);
}

void AppDataExtension::Draw_medalValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    // The width of figure 0 stands for every figure, and commas are not counted. With figures 8
    // wide, 250 gives 24 + 14 = 38, so anchored right the number starts at `dx` - 24.
    const int width = FrameWidth(seb, 0) * Digits(value) + MEDAL_LEAD;
    apdat_.DrawNumImageComma(g, seb, value, dx - AnchorShift(width, anchor) + MEDAL_LEAD, dy, 0, 0,
                             Graphics::ANCHOR_LEFT);
}

void AppDataExtension::Draw_optionValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                                        int optionMa, int optionFrame, int optionOy) {
    const int numberWidth = FrameWidth(seb, 0) * Digits(value);
    // Number, gap and option frame are anchored as one box. Two figures 8 wide, a gap of 3 and a
    // frame 12 wide make 31; anchored right, the frame starts at `dx` - 12 and ends at `dx`.
    const int left = dx - AnchorShift(optionMa + FrameWidth(seb, optionFrame) + numberWidth, anchor);
    apdat_.DrawNumImageComma(g, seb, value, left, dy, 0, 0, Graphics::ANCHOR_LEFT);
    DrawDigitFrame(g, seb, optionFrame, left + numberWidth + optionMa, dy + optionOy);
}

void AppDataExtension::Draw_optionValue2(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                                         int optionMa1, int optionFrame1, int optionOy1, int optionMa2,
                                         int optionFrame2, int optionOy2) {
    const int numberWidth = FrameWidth(seb, 0) * Digits(value);
    const int lead = optionMa1 + FrameWidth(seb, optionFrame1);
    // The box holds first frame, gap, number, gap and second frame. With frames 10 wide, gaps of 2
    // and 3 and two figures 8 wide it measures 41: the number starts at 12 and the second frame at
    // 31.
    const int left = dx - AnchorShift(lead + optionMa2 + FrameWidth(seb, optionFrame2) + numberWidth, anchor);
    DrawDigitFrame(g, seb, optionFrame1, left, dy + optionOy1);
    apdat_.DrawNumImageComma(g, seb, value, left + lead, dy, 0, 0, Graphics::ANCHOR_LEFT);
    DrawDigitFrame(g, seb, optionFrame2, left + lead + optionMa2 + numberWidth, dy + optionOy2);
}

}  // namespace legacy::appdata
