// Drawing helpers of the older utility class: scaled sprites, meters, bars from pieces, gradations,
// dashed lines, translucent fills, anchored positions and clipping.
#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/util/lib.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"

namespace legacy::util {

using framework::Seb;
using framework::Sprite;

namespace {

// Turns an empty slot of the pack into an exception that names the index. The reference points
// into the pack, so it is good only while the pack keeps that animation.
const Seb& SebOf(const ResourceManager& res, int seb) {
    const Seb* animation = res.seb[seb].get();
    if (!animation)
        throw framework::InvalidOperationException("sprite animation " + std::to_string(seb) + " is missing");
    return *animation;
}

// Hands back a copy, so callers need not care how long the animation lives. A missing line throws,
// unlike in DrawScaleSeb, which skips it.
Sprite LineOf(const Seb& seb, int frame, int line) {
    const std::optional<Sprite> sprite = seb.GetSprite(frame, line);
    if (!sprite)
        throw framework::InvalidOperationException("sprite line " + std::to_string(line) + " is missing");
    return *sprite;
}

/// Draws `w` x `h` of a sprite's picture from its source corner at its place from (x, y).
void DrawPart(Graphics& g, const ResourceManager& res, const Sprite& sp, int x, int y, int w, int h) {
    g.DrawImage(res.img[sp[Seb::SP_TEX_ID]].get(), static_cast<float>(x + sp[Seb::SP_TRANS_X]),
                static_cast<float>(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V], w, h);
}

enum class MeterFill { FROM_LEFT, FROM_RIGHT, FROM_BOTTOM };

/// The meter's frame, its first line, then as much of its bar, the second line, as `ratio` percent fills
/// from that side. The bar's picture is cut from its own corner whichever side it grows from.
void DrawMeter(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio, MeterFill fill) {
    const Seb& seb = SebOf(res, sebID);
    // Both lines are fetched before anything is drawn, so a meter that lacks one throws without
    // leaving half a picture.
    const Sprite frame = LineOf(seb, 0, 0);
    const Sprite bar = LineOf(seb, 0, 1);
    DrawPart(g, res, frame, x, y, frame[Seb::SP_W], frame[Seb::SP_H]);
    // A ratio of 130 draws a full bar and -5 an empty one; unclamped, the cut would run past the
    // bar's picture or go negative.
    const int percent = std::clamp(ratio, 0, 100);
    const int w = bar[Seb::SP_W], h = bar[Seb::SP_H];
    switch (fill) {
        // The division rounds down: 33 percent of a bar 50 wide is 16 pixels, and 1 percent is 0.
        case MeterFill::FROM_LEFT: DrawPart(g, res, bar, x, y, percent * w / 100, h); break;
        case MeterFill::FROM_RIGHT: {
            const int filled = percent * w / 100;
            // Shifting by the unfilled part keeps the right edge fixed: a bar 50 wide at 30
            // percent is 15 pixels, drawn from x + 35.
            DrawPart(g, res, bar, x + w - filled, y, filled, h);
            break;
        }
        case MeterFill::FROM_BOTTOM: {
            const int filled = percent * h / 100;
            // The same shift downwards keeps the lower edge fixed while the bar grows up.
            DrawPart(g, res, bar, x, y + h - filled, w, filled);
            break;
        }
    }
}

// Serves the meter overloads that take no pack. It throws until Setup has supplied the application
// data and that data holds a common pack.
const ResourceManager& CommonPack() {
    game::AppData* apdat = Lib::GetAppData();
    if (!apdat || !apdat->resCom_) throw framework::InvalidOperationException("the common pack needs Setup");
    return *apdat->resCom_;
}

/// A top-to-bottom (or left-to-right) run of bands: calls fill(offset, size, rgb) for each.
template <class Fill>
void Gradation(int length, int startColor, int endColor, int step, Fill fill) {
    // A step of 0 or less would never advance `total`, so a band is at least one pixel.
    const int band = std::max(step, 1);
    const auto part = [](int color, int shift) { return color >> shift & 0xFF; };
    // Starting from the first colour matters when `length` is no more than one band: the loop is
    // then skipped and the last fill paints everything in this colour.
    int r = part(startColor, 16), gr = part(startColor, 8), b = part(startColor, 0);
    int total = 0;
    // The loop leaves between 1 and `band` pixels for the last fill. With length 100 and step 30
    // it paints bands at 0, 30 and 60 with 0, 30 and 60 percent of the way to the end colour.
    while (total < length - band) {
        const int c = 100 * total / length;
        r = part(startColor, 16) + c * (part(endColor, 16) - part(startColor, 16)) / 100;
        gr = part(startColor, 8) + c * (part(endColor, 8) - part(startColor, 8)) / 100;
        b = part(startColor, 0) + c * (part(endColor, 0) - part(startColor, 0)) / 100;
        fill(total, band, r, gr, b);
        total += band;
    }
    // The remainder repeats the colour of the band before it, so the end colour itself is not
    // reached. In the example above, this is the 10 pixels from 90 on, at 60 percent.
    fill(total, length - total, r, gr, b);
}

}  // namespace

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                       float scale) {
    // Layer -1 is outside the range of lines and therefore selects all of them.
    DrawScaleSeb(g, res, x, y, seb, frame, -1, scale, scale);
}

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                       float scaleW, float scaleH) {
    DrawScaleSeb(g, res, x, y, seb, frame, -1, scaleW, scaleH);
}

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                       int layer, float scaleW, float scaleH) {
    const Seb& animation = SebOf(res, seb);
    // A frame out of range draws nothing, while a missing animation has already thrown above.
    if (frame < 0 || frame >= animation.GetMaxFrame()) return;
    const auto lines = animation.GetSprites(frame);
    // A layer that the frame does not have, negative or too high, falls back to drawing all lines
    // rather than none.
    const bool one = layer >= 0 && layer < lines.Size();
    for (int i = one ? layer : 0; i < (one ? layer + 1 : lines.Size()); ++i) {
        // Empty lines and lines without a picture are passed over; a negative picture number must
        // not reach the image table below.
        if (!lines[i] || (*lines[i])[Seb::SP_TEX_ID] < 0) continue;
        const Sprite& sp = *lines[i];
        // The horizontal flag counts 1 and the vertical one 2, so a line with both set gives mode
        // 3.
        const int flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
        if (flip != 0) g.SetFlipMode(flip);
        // The offset is scaled along with the size, so the lines of a composite sprite keep their
        // places relative to each other: an offset of 10 at scale 2 becomes 20.
        g.DrawScaledImage(res.img[sp[Seb::SP_TEX_ID]].get(), x + sp[Seb::SP_TRANS_X] * scaleW,
                          y + sp[Seb::SP_TRANS_Y] * scaleH, sp[Seb::SP_W] * scaleW, sp[Seb::SP_H] * scaleH,
                          sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
        // The mode goes back to 0, not to the one before, so a flip mode set by the caller does
        // not outlast the first flipped line.
        if (flip != 0) g.SetFlipMode(0);
    }
}

void Lib::DrawMater(Graphics& g, int sebID, int x, int y, int ratio) {
    DrawMater(g, CommonPack(), sebID, x, y, ratio);
}

void Lib::DrawMater(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
    DrawMeter(g, res, sebID, x, y, ratio, MeterFill::FROM_LEFT);
}

void Lib::DrawMaterReverse(Graphics& g, int sebID, int x, int y, int ratio) {
    DrawMaterReverse(g, CommonPack(), sebID, x, y, ratio);
}

void Lib::DrawMaterReverse(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
    DrawMeter(g, res, sebID, x, y, ratio, MeterFill::FROM_RIGHT);
}

void Lib::DrawMaterV(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
    DrawMeter(g, res, sebID, x, y, ratio, MeterFill::FROM_BOTTOM);
}

void Lib::DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width, int anchor) {
    const Seb& animation = SebOf(res, seb);
    const Sprite left = LineOf(animation, 0, 0);
    const Sprite middle = LineOf(animation, 1, 0);
    const Sprite right = LineOf(animation, 2, 0);
    const int l = left[Seb::SP_W], m = middle[Seb::SP_W], r = right[Seb::SP_W];
    // A width smaller than both ends together leaves no middle, and the bar comes out as wide as
    // the two ends, wider than asked.
    int mid = std::max(width - l - r, 0);
    const int total = l + mid + r;
    // The anchor works on the width really drawn, not the one asked for. Centre wins if both bits
    // are set, and `y` is the top whatever the anchor says.
    const int x0 = (anchor & Graphics::ANCHOR_CENTER)  ? x - total / 2
                   : (anchor & Graphics::ANCHOR_RIGHT) ? x - total
                                                       : x;
    int o = 0;
    DrawPart(g, res, left, x0 + o, y, l, left[Seb::SP_H]);
    o += l;
    // With ends of 10, a middle piece of 16 and a width of 60, the 40 pixels between are drawn as
    // 16, 16 and 8. A middle piece without width would never use up `mid`, hence the second
    // condition.
    while (mid > 0 && m > 0) {
        const int slice = std::min(mid, m);
        DrawPart(g, res, middle, x0 + o, y, slice, middle[Seb::SP_H]);
        mid -= slice;
        o += slice;
    }
    DrawPart(g, res, right, x0 + o, y, r, right[Seb::SP_H]);
}

void Lib::DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int x, int y, int w) {
    const Sprite piece = LineOf(SebOf(res, seb), 0, 0);
    // A piece without width would keep the loop below from ending.
    if (w <= 0 || piece[Seb::SP_W] <= 0) return;
    while (w > 0) {
        // Only the last piece is cut: 50 pixels from a piece of 20 are drawn as 20, 20 and 10.
        const int slice = std::min(w, piece[Seb::SP_W]);
        DrawPart(g, res, piece, x, y, slice, piece[Seb::SP_H]);
        x += slice;
        w -= slice;
    }
}

// Limiting before shifting keeps a component from spilling into its neighbour: (300, -5, 16) gives
// 0xFF0010.
int Lib::GetColorOfRGB(int r, int g, int b) {
    return std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255);
}

void Lib::SetAlpha(Graphics& g, int alpha) {
    alpha = std::clamp(alpha, 0, 255);
    // The two weights add up to 255, such as 128 and 127. An alpha of 0 or less sets nothing, so
    // the mode already in force stays.
    if (alpha >= 1) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
}

void Lib::SetHalfDarkAlpha(Graphics& g) {
    g.SetRenderMode(Graphics::OP_REPL, 128, 0);
}

void Lib::ClearAlpha(Graphics& g) {
    g.SetRenderMode();
}

void Lib::FillAlpha(Graphics& g, bool, int color, int x, int y, int w, int h, int alpha) {
    // Alpha is used as given, without the limiting that SetAlpha does, so callers must keep it
    // within 0 .. 255.
    g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
    g.SetColor(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
    g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    // Ends in the default mode, not the one the caller had set, and the fill colour remains the
    // current colour.
    g.SetRenderMode();
}

// Mixes red, green and blue separately into elements 0, 1 and 2. Black to 0xFF8000 at ratio 50
// gives 127, 64 and 0. The ratio is not limited, so values outside 0 .. 100 run past the two
// colours.
const std::array<int, 3>& Lib::GetGradationColor(int startColor, int endColor, int ratio) {
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        const int start = startColor >> shift & 0xFF;
        const int end = endColor >> shift & 0xFF;
        getGradationColorTmp_[i] = start + (end - start) * ratio / 100;
    }
    return getGradationColorTmp_;
}

void Lib::FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                             int step) {
    if (w < 1 || h < 1) return;
    // Here `step` is the height of a band. The colour of the last band is still set on `g`
    // afterwards.
    Gradation(h, startColor, endColor, step, [&](int offset, int size, int r, int gr, int b) {
        g.SetColor(r, gr, b);
        g.FillRect(static_cast<float>(x), static_cast<float>(y + offset), static_cast<float>(w),
                   static_cast<float>(size));
    });
}

void Lib::FillGradationRectU(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                             int step) {
    if (w < 1 || h < 1) return;
    Gradation(w, startColor, endColor, step, [&](int offset, int size, int r, int gr, int b) {
        g.SetColor(r, gr, b);
        g.FillRect(static_cast<float>(x + offset), static_cast<float>(y), static_cast<float>(size),
                   static_cast<float>(h));
    });
}

void Lib::DrawBrokenLine(Graphics& g, int x, int y, int w, int step) {
    if (step < 1 || w < 1) return;
    bool dash = true;
    // Dashes and gaps are both `step` long, and a dash is drawn whole even when less is left:
    // width 25 with step 10 gives dashes at 0 and 20, the second ending at 30.
    for (int rest = w; rest > 0; rest -= step, x += step, dash = !dash) {
        if (dash) g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(step), 1);
    }
}

// Turns an anchored point into the object's top left corner. Centre wins over right and middle
// over bottom when both bits are set; without any of them the coordinate stays as it is.
const std::array<int, 2>& Lib::GetAnchorPos(int x, int y, int objW, int objH, int anchor) {
    anchor_tmp[0] = (anchor & Graphics::ANCHOR_CENTER)  ? x - objW / 2
                    : (anchor & Graphics::ANCHOR_RIGHT) ? x - objW
                                                        : x;
    anchor_tmp[1] = (anchor & Graphics::ANCHOR_MIDDLE)   ? y - objH / 2
                    : (anchor & Graphics::ANCHOR_BOTTOM) ? y - objH
                                                         : y;
    return anchor_tmp;
}

const std::array<int, 2>& Lib::FillString(Graphics& g, const std::string& s, int fontColor, int backColor,
                                          int x, int y, int anchor) {
    const int width = g.StringWidth(s);
    const int height = g.GetFont().GetHeight();
    // A reference to the shared array, not a copy: another GetAnchorPos call before the last use
    // of `p` would move the text.
    const std::array<int, 2>& p = GetAnchorPos(x, y, width, height, anchor);
    g.SetColor(backColor);
    // The box starts one pixel left of and above the text and is one pixel larger each way, so the
    // margin lies on the left and top only.
    g.FillRect(static_cast<float>(p[0] - 1), static_cast<float>(p[1] - 1), static_cast<float>(width + 1),
               static_cast<float>(height + 1));
    g.SetColor(fontColor);
    // `p` is already the top left corner; passing `anchor` on would apply it twice.
    g.DrawString(s, static_cast<float>(p[0]), static_cast<float>(p[1]), Graphics::ANCHOR_DEFAULT);
    return p;
}

void Lib::DrawString2(Graphics& g, const std::string& text, int x, int y, int anchor, int lineSpace) {
    // The text takes the current colour of `g`. Note that the line spacing comes before the anchor
    // here, the reverse of this method's own order.
    framework::TextLayout::Draw(g, text, static_cast<float>(x), static_cast<float>(y), -1, -1, g.GetColor(),
                                lineSpace, anchor);
}

void Lib::SetCenterOrigin(Graphics& g, int width, int height) {
    game::GameView& view = game::GameView::GetInstance();
    // Centres a box of the given size in the game view: a view 320 wide and a box of 240 put the
    // origin at 40. A box larger than the view gives a negative origin.
    g.SetOrigin((view.GetGameWidth() - width) / 2, (view.GetGameHeight() - height) / 2);
}

const std::array<int, 4>* Lib::ClipArea(int clipX, int clipY, int clipW, int clipH, int x, int y, int w,
                                        int h) {
    // Moving the left edge in must shorten the width by the same amount, or the right edge would
    // move too. A clip of (0, 0, 100, 100) and a rectangle of (-10, 20, 50, 200) give (0, 20, 40,
    // 80).
    if (x < clipX) {
        w -= clipX - x;
        x = clipX;
    }
    if (x + w > clipX + clipW) w = clipX + clipW - x;
    if (y < clipY) {
        h -= clipY - y;
        y = clipY;
    }
    if (y + h > clipY + clipH) h = clipY + clipH - y;
    // The shared array is overwritten even when none is returned, so a pointer kept from an
    // earlier call changes in either case.
    clipAreaTmp_ = {x, y, w, h};
    // Rectangles that merely touch the clip end with a size of 0 and count as not overlapping.
    if (w < 1 || h < 1) return nullptr;
    return &clipAreaTmp_;
}

const std::array<int, 4>* Lib::ClipArea(Graphics& g, int x, int y, int w, int h) {
    const auto clip = g.GetClip();
    // The scale is a percentage and divides below, so it must not be 0.
    const int s = std::max(static_cast<int>(g.GetScale()), 1);
    // Takes the clip back to the coordinates of the caller, first undoing the scale and then the
    // origin: a clip edge at 200 with scale 200 and origin 10 becomes 90.
    return ClipArea(clip[0] * 100 / s - g.GetOriginX(), clip[1] * 100 / s - g.GetOriginY(), clip[2] * 100 / s,
                    clip[3] * 100 / s, x, y, w, h);
}

}  // namespace legacy::util
