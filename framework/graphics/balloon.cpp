/*
 * Draws speech balloons: a frame put together from tiles, a line of text, and icons or callback
 * drawing at its sides. On a GUI target, Draw measures a Layout from the text, lets BalloonRoom
 * move or hide it, works out the clip area from clip and masks, and paints from that Layout. On
 * other targets it paints nothing and adds a copy of the balloon to the target's balloon tasks.
 * Font and scale must be set on the Graphics before measuring, since the text width comes from
 * there.
 */
#include "framework/graphics/balloon.h"

#include <algorithm>
#include <cmath>

#include "framework/app/application.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "resources/orvanelib.h"

namespace framework {
namespace {

// The values are used as frame numbers of the balloon's Seb, so their order must match its frames.
enum Part { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, TAIL };

/// Between the frame and the anchor point; the tail fills it.
constexpr int TAIL_GAP = 2;
// The tail's origin goes 5 left of the anchor and 6 above it, which is 4 above the bottom of an
// unmoved frame.
constexpr PointF TAIL_OFFSET{-5, -6};
/// How far the text runs into the two corners together.
constexpr int CORNER_OVERLAP = 3;
/// From the top of the frame to the text line.
constexpr int TEXT_INSET = 4;
/// The side spaces reach this far into the top and the bottom corners.
constexpr int SPACE_ABOVE = 4;
constexpr int SPACE_BELOW = 5;
/// How far beyond its frame a balloon may draw when nothing limits it.
constexpr float FREE_REACH = 200;
/// A typical balloon, by which the scale of a recording target is measured.
constexpr PointF PROBE_SIZE{60, 20};
// Asks DrawRepeat for the tile's own size. It is negative so that a measured size of 0 still draws
// no tile.
constexpr int ONE_TILE = -1;

// Null without a current application, its resources or the balloon tiles; the balloon then draws
// its text and side spaces with no frame.
std::shared_ptr<Seb> GetFrameTiles() {
    const IApplication* app = IApplication::GetCurrentApp();
    const ResourceManager* pack = app ? app->GetResource() : nullptr;
    return pack && pack->GetSeb(RESLIB_SEB_BALLOON) ? pack->seb[RESLIB_SEB_BALLOON] : nullptr;
}

RectangleF ToEdges(int x, int y, int width, int height) {
    return RectangleF(x, y, x + width, y + height);
}

// Rectangles that do not overlap give an inverted result, with left beyond right or top beyond
// bottom.
RectangleF Intersect(const RectangleF& a, const RectangleF& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// Cuts `box` and the `bounds` around it back from a mask; false when no single cut clears it.
bool AvoidMask(const RectangleF& mask, RectangleF& box, RectangleF& bounds) {
    // The comparisons are strict, so a mask that just touches an edge goes on to the covering test
    // below.
    const bool above = mask.bottom < box.top;
    const bool below = box.bottom < mask.top;
    const bool leftOf = mask.right < box.left;
    const bool rightOf = box.right < mask.left;
    if (const int sides = above + below + leftOf + rightOf; sides > 0) {
        // The mask lies diagonally off a corner, clear of the box on two sides, and the bounds
        // stay as they are.
        if (sides > 1) return true;
        if (above) bounds.top = std::max(bounds.top, mask.bottom);
        if (below) bounds.bottom = std::min(bounds.bottom, mask.top);
        if (leftOf) bounds.left = std::max(bounds.left, mask.right);
        if (rightOf) bounds.right = std::min(bounds.right, mask.left);
        return true;
    }

    const bool coversLeft = mask.left <= box.left && box.left <= mask.right;
    const bool coversRight = mask.left <= box.right && box.right <= mask.right;
    const bool coversTop = mask.top <= box.top && box.top <= mask.bottom;
    const bool coversBottom = mask.top <= box.bottom && box.bottom <= mask.bottom;
    // Three covered edges mean that the mask spans the box one way and overlaps one end the other
    // way, so one strip remains. For a box from (0, 0) to (60, 20) and a mask from (-5, -10) to
    // (65, 8), only the bottom is uncovered: the top moves to 8. Four covered edges leave nothing,
    // and fewer than three would take more than one cut.
    if (coversLeft + coversRight + coversTop + coversBottom != 3) return false;
    if (!coversBottom) box.top = bounds.top = mask.bottom;
    if (!coversTop) box.bottom = bounds.bottom = mask.top;
    if (!coversLeft) box.right = bounds.right = mask.left;
    if (!coversRight) box.left = bounds.left = mask.right;
    return true;
}

// Switches pictographs off for a scope. The setting is shared by everything that uses TextLayout,
// so it has to be put back on leaving.
class HiddenPictographs {
public:
    HiddenPictographs() { TextLayout::SetPictographVisible(false); }
    ~HiddenPictographs() { TextLayout::SetPictographVisible(wasVisible_); }

private:
    // Initialised before the constructor's body runs, so it holds the setting from before the
    // switch.
    bool wasVisible_ = TextLayout::IsPictographVisible();
};

}  // namespace

// Measure fills this in for the unmoved balloon, Place shifts or hides it, and the drawing steps
// only read it.
struct Balloon::Layout {
    PointF anchor;
    RectangleF frame;
    /// The frame less its corners.
    RectangleF inner;
    /// How far the text reaches beyond `inner` on each side.
    float overhang = 0;
    float lineTop = 0;
    /// False once the frame has left the place just above the anchor.
    bool tail = true;
    /// Where no place clears the titles and buttons.
    bool hidden = false;
    /// Where the balloons' rule placed it; none for a balloon that is not placed.
    std::optional<BalloonRoom::Speech> speech;
};

Balloon::Balloon(const std::string& text, int color) {
    Init(text, color);
}

// Starts again from a default balloon, so masks, clip, shadow and side spaces of an earlier use do
// not carry over.
void Balloon::Init(const std::string& text, int color) {
    *this = Balloon();
    SetText(text);
    TextColor = color;
    Seb = GetFrameTiles();
}

void Balloon::Init(const Balloon& from) {
    *this = from;
}

void Balloon::SetText(const std::string& text) {
    text_ = Language::LT(text);
}

void Balloon::SetShadow(bool show, int color) {
    isShadow_ = show;
    shadowColor_ = color;
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender render) {
    leftSpace_ = left;
    rightSpace_ = right;
    topSpace_ = top;
    bottomSpace_ = bottom;
    render_ = std::move(render);
    // Icons of an earlier call are dropped. The overload that takes icons calls this one first and
    // sets its own afterwards, so that order matters.
    leftIcon_ = {};
    rightIcon_ = {};
}

void Balloon::SetSpace(std::shared_ptr<framework::Seb> leftSeb, int leftFrame,
                       std::shared_ptr<framework::Seb> rightSeb, int rightFrame, int top, int bottom,
                       BalloonRender render) {
    // An icon 12 wide reserves 13, the extra one being the gap to the text; a missing icon
    // reserves nothing. The widths are read before the pointers are moved away below.
    SetSpace(leftSeb ? leftSeb->GetBoundingRect(leftFrame).w + 1 : 0,
             rightSeb ? rightSeb->GetBoundingRect(rightFrame).w + 1 : 0, top, bottom, std::move(render));
    leftIcon_ = {std::move(leftSeb), leftFrame};
    rightIcon_ = {std::move(rightSeb), rightFrame};
}

void Balloon::AddMask(int x, int y, int width, int height) {
    // Each call adds a further mask; they are brought into the layout's units only when the
    // balloon is drawn.
    maskList_.Add(ToEdges(x, y, width, height));
}

void Balloon::SetClip(int x, int y, int width, int height) {
    clip_ = ToEdges(x, y, width, height);
    isClip_ = true;
}

void Balloon::Draw(Graphics& g, float x, float y, const PointMapper& matrix) {
    // Comes before both measuring and recording, so that the width and the drawn letters belong to
    // the same text.
    SetText(text_);
    if (!g.IsGUI()) return Record(g, x, y);

    const MatrixScope scale(g, Matrix::ScaleTemporary(Scale * scale2_, Scale * scale2_));
    PointF anchor{x, y};
    const LocalCoordinationScope local(g, anchor.x, anchor.y);
    // Needed before Measure, which asks `g` for the width of the text in the current font.
    const FontScope font(g, FontSize);
    const Layout layout = Place(g, Measure(g, anchor));
    if (layout.hidden) return;
    const std::optional<RectangleF> area = FindVisibleArea(layout, {x, y}, matrix);
    if (!area) return;

    // Comes after both early returns, so a balloon that is hidden or masked away is not noted.
    if (layout.speech) BalloonRoom::NoteBalloon(*layout.speech);
    // The area was divided by Scale in FindVisibleArea; multiplying brings it back to layout
    // units.
    const ClipScope clip(g, area->left * Scale, area->top * Scale, area->Width() * Scale,
                         area->Height() * Scale);
    if (Seb) DrawFrame(g, layout);
    DrawText(g, layout);
    DrawSideSpaces(g, layout);
}

// Gives the frame before BalloonRoom has moved it and without the balloon's scale applied.
RectangleF Balloon::FrameAt(Graphics& g, float x, float y) const {
    const FontScope font(g, FontSize);
    return Measure(g, {x, y}).frame;
}

void Balloon::Record(Graphics& g, float x, float y) const {
    if (!g.render_) return;
    // The task gets a balloon of its own, so later changes to this one do not affect it.
    auto copy = std::make_shared<Balloon>(*this);
    const RectangleF probe = g.GetTransRectGUI(0, 0, PROBE_SIZE.x, PROBE_SIZE.y);
    // The smaller ratio wins: a probe that comes out as 120 by 30 gives 2 and 1.5, and Scale grows
    // by 1.5.
    copy->Scale *= std::min(probe.Width() / PROBE_SIZE.x, probe.Height() / PROBE_SIZE.y);
    // The target's own clip goes before its image clip, and either replaces the clip set on the
    // balloon. With neither, the copy keeps what it had.
    if (g.IsClipEnable()) {
        const Array<int, 4> clip = g.GetClip();
        copy->SetClip(clip[0], clip[1], clip[2], clip[3]);
    } else if (const auto clip = g.GetImageClip()) {
        copy->SetClip((*clip)[0], (*clip)[1], (*clip)[2], (*clip)[3]);
    }
    g.render_->balloonRenderTasks_.Add({std::move(copy), x, y, g.offscreen_});
}

Balloon::Layout Balloon::Measure(Graphics& g, PointF anchor) const {
    const int textWidth = g.StringWidth(text_);
    // Rounded down to an even number, at least CORNER_OVERLAP less than the text. A text 40 wide
    // gives 36, and the overhang below becomes 2 on each side. Empty text would give -2, hence the
    // lower limit of 0.
    const int body = std::max(0, (textWidth - CORNER_OVERLAP) / 2 * 2);
    const Seb::Bounds topLeft = Seb ? Seb->GetBoundingRect(TOP_LEFT) : Seb::Bounds{};
    const int rightCorner = Seb ? Seb->GetBoundingRect(TOP_RIGHT).w : 0;
    const int bottomCorner = Seb ? Seb->GetBoundingRect(BOTTOM_LEFT).h : 0;
    const int width = topLeft.w + body + rightCorner + leftSpace_ + rightSpace_;
    // The text's height is not part of the sum: the line is laid over the corner rows, and only
    // the top and bottom spaces make the frame taller.
    const int height = topLeft.h + bottomCorner + topSpace_ + bottomSpace_;

    // Halving as integers keeps the frame a whole number of units from the anchor: a width of 61
    // starts 31 to its left.
    const float left = anchor.x - width / 2 - 1;
    const float top = anchor.y - height - TAIL_GAP;
    const RectangleF frame(left, top, left + width, top + height);
    return {
        .anchor = anchor,
        .frame = frame,
        .inner = {left + topLeft.w, top + topLeft.h, frame.right - rightCorner, frame.bottom - bottomCorner},
        .overhang = (textWidth - body) * 0.5f,
        .lineTop = top + TEXT_INSET + topSpace_,
        .tail = isTail_};
}

Balloon::Layout Balloon::Place(Graphics& g, Layout layout) const {
    // A frameless balloon that only carries what its spaces draw stands where it is put.
    if (!Seb || layout.frame.Width() <= 0 || layout.frame.Height() <= 0) return layout;
    // The middle half of the tail stays under a frame moved sideways; its ends may stand beside a corner.
    const Seb::Bounds tail = Seb && isTail_ ? Seb->GetBoundingRect(TAIL) : Seb::Bounds{};
    // With tail.x 0 and tail.w 8, the span handed over runs from 3 left of the anchor to 1 right
    // of it.
    const float tailLeft = layout.anchor.x + TAIL_OFFSET.x + tail.x + tail.w / 4.0f;
    const std::optional<BalloonRoom::Speech> placed =
        BalloonRoom::PlaceSpeech(g, layout.frame, layout.anchor, tailLeft, tailLeft + tail.w / 2.0f);
    if (!placed) {
        layout.hidden = true;
        return layout;
    }
    layout.tail = isTail_ && placed->tail;
    layout.speech = placed;
    const PointF by = placed->move;
    if (by.x == 0 && by.y == 0) return layout;
    const auto shift = [&](RectangleF& r) {
        r = {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
    };
    // The anchor is not shifted, so a tail that is still drawn keeps its place while the frame
    // moves above it.
    shift(layout.frame);
    shift(layout.inner);
    layout.lineTop += by.y;
    return layout;
}

std::optional<RectangleF> Balloon::FindVisibleArea(const Layout& layout, PointF target,
                                                   const PointMapper& matrix) const {
    const auto toBoxUnits = [&](const RectangleF& rect) {
        const auto convert = [&](PointF corner) {
            // The mapping, when there is one, applies to the corner alone, before the target's
            // position is subtracted.
            if (matrix) corner = matrix(corner);
            return PointF{corner.x / Scale / Scale - target.x / Scale / Scale / scale2_,
                          corner.y / Scale / Scale - target.y / Scale / Scale / scale2_};
        };
        const PointF from = convert({rect.left, rect.top});
        const PointF to = convert({rect.right, rect.bottom});
        return RectangleF(from.x, from.y, to.x, to.y);
    };

    const RectangleF& frame = layout.frame;
    // `box` is what has to stay visible, so it includes the gap below the frame when a tail fills
    // it. `bounds` is the wider area in which drawing is allowed, and is what gets returned.
    RectangleF box(frame.left / Scale, frame.top / Scale, frame.right / Scale,
                   (frame.bottom + (layout.tail ? TAIL_GAP : 0)) / Scale);
    RectangleF bounds(box.left - FREE_REACH, box.top - FREE_REACH, box.right + FREE_REACH,
                      box.bottom + FREE_REACH);
    if (isClip_) {
        bounds = Intersect(bounds, toBoxUnits(clip_));
        // A clip that misses the balloon leaves the bounds inverted. Pulling top and left back
        // gives an area of zero size rather than a negative one: top 30 and bottom 10 become 10
        // and 10.
        bounds.top = std::min(bounds.top, bounds.bottom);
        bounds.left = std::min(bounds.left, bounds.right);
        box = Intersect(box, bounds);
    }
    for (const RectangleF& mask : maskList_) {
        // Each mask is tested against what the earlier ones left of the box. One that cannot be
        // avoided by a single cut keeps the whole balloon from being drawn.
        if (!AvoidMask(toBoxUnits(mask), box, bounds)) return std::nullopt;
    }
    return bounds;
}

void Balloon::DrawFrame(Graphics& g, const Layout& layout) const {
    const RectangleF& frame = layout.frame;
    const RectangleF& inner = layout.inner;
    // The edges are floats, so their difference may fall just short of a whole number; truncating
    // would then lose a column of tiles.
    const int across = static_cast<int>(std::lround(inner.Width()));
    const int down = static_cast<int>(std::lround(inner.Height()));
    const auto once = [&](Part part, float x, float y) { Seb->DrawFrame(g, x, y, Seb->GetImages(), part); };

    once(TOP_LEFT, frame.left, frame.top);
    // The edges repeat along one direction only and keep the tile's own thickness in the other.
    DrawRepeat(g, inner.left, frame.top, across, ONE_TILE, *Seb, TOP);
    once(TOP_RIGHT, inner.right, frame.top);
    DrawRepeat(g, frame.left, inner.top, ONE_TILE, down, *Seb, LEFT);
    DrawRepeat(g, inner.left, inner.top, across, down, *Seb, CENTRE);
    DrawRepeat(g, inner.right, inner.top, ONE_TILE, down, *Seb, RIGHT);
    once(BOTTOM_LEFT, frame.left, inner.bottom);
    DrawRepeat(g, inner.left, inner.bottom, across, ONE_TILE, *Seb, BOTTOM);
    once(BOTTOM_RIGHT, inner.right, inner.bottom);
    // Drawn last, to lie over the bottom edge, and placed by the anchor rather than by the frame.
    if (layout.tail) once(TAIL, layout.anchor.x + TAIL_OFFSET.x, layout.anchor.y + TAIL_OFFSET.y);
}

void Balloon::DrawText(Graphics& g, const Layout& layout) const {
    // With an overhang of 2 the text begins 2 units inside the left corner, or inside the left
    // space when there is one.
    const float x = layout.inner.left + leftSpace_ - layout.overhang;
    // Centres other font sizes on the default line: a font 4 smaller starts 2 lower.
    const float y = layout.lineTop + (DEFAULT_FONT_SIZE - FontSize) * 0.5f;
    // Tested on the full text, so the shadow goes through the same drawing call as the text above
    // it, even when removing the colour tags leaves no '<'.
    const bool markUp = text_.find('<') != std::string::npos;
    const auto draw = [&](const std::string& text, int color, float drop) {
        g.SetColor(color);
        markUp ? g.DrawString2(text, x, y + drop) : g.DrawString(text, x, y + drop);
    };
    if (isShadow_) {
        // Lasts only for this block, so the text drawn over the shadow shows its pictographs as
        // before.
        const HiddenPictographs hidden;
        // Colour tags left in would override the shadow's single colour.
        const std::string uncoloured = TextLayout::RemoveColorTag(text_);
        for (const float drop : {0.5f, 0.25f}) draw(uncoloured, shadowColor_, drop);
    }
    draw(text_, TextColor, 0);
}

void Balloon::DrawSideSpaces(Graphics& g, const Layout& layout) const {
    const float leftX = layout.inner.left - layout.overhang;
    // This is where the text ends. With inner.left 0, body 36, left space 13 and overhang 2, the
    // text 40 wide runs from 11 to 51, and this gives 51 too.
    const float rightX = layout.inner.right - rightSpace_ + layout.overhang;
    const auto drawIcon = [&](const SideIcon& icon, float x) {
        if (!icon.seb) return;
        const Seb::Bounds b = icon.seb->GetBoundingRect(icon.frame);
        // Subtracting b.x and b.y cancels the frame's own offset, so its visible part starts at
        // `x`. An icon 8 high beside a font 12 high is set 2 lower to centre it.
        icon.seb->DrawFrame(g, x - b.x, layout.lineTop - b.y + (g.font_.GetHeight() - b.h) * 0.5f,
                            icon.seb->GetImages(), icon.frame);
    };
    drawIcon(leftIcon_, leftX);
    // The 1 is the gap that SetSpace added to the icon's width; on this side it comes before the
    // icon.
    drawIcon(rightIcon_, rightX + 1);

    // A copy, because the callback may set this balloon up for something else.
    if (const BalloonRender render = render_) {
        const float top = layout.inner.top - SPACE_ABOVE;
        const float bottom = layout.inner.bottom + SPACE_BELOW;
        // The callback runs even when a side has no space; that side's rectangle then has zero
        // width.
        render(g, layout.lineTop, {leftX, top, leftX + leftSpace_, bottom},
               {rightX, top, rightX + rightSpace_, bottom});
    }
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, const framework::Seb& seb,
                         int frame) {
    // Only the first sprite of the frame is repeated; a frame without one draws nothing.
    const std::optional<Sprite> layer = seb.GetSprite(frame, 0);
    if (!layer) return;
    const Sprite& tile = *layer;
    const int tileW = tile[Seb::SP_W];
    const int tileH = tile[Seb::SP_H];
    Image* image = seb.GetSpriteImage(seb.GetImages(), tile);
    // A tile size of zero or less would keep the loops below from ever ending.
    if (!image || tileW <= 0 || tileH <= 0) return;
    if (width == ONE_TILE) width = tileW;
    if (height == ONE_TILE) height = tileH;
    for (int top = 0; top < height; top += tileH) {
        for (int left = 0; left < width; left += tileW) {
            // The last tile of a row or column is cut to fit: a width of 36 with tiles of 16 draws
            // 16, 16 and 4.
            g.DrawImage(image, x + left, y + top, tile[Seb::SP_U], tile[Seb::SP_V],
                        std::min(tileW, width - left), std::min(tileH, height - top));
        }
    }
}

}  // namespace framework
