/*
 * Draws the scenery behind the school map and works out which parts of the view need it. The
 * scenery is a sky colour with repeated strips of clouds, hills and town over it; the baselines of
 * hills and town follow the camera's height. It is painted either through a kept picture or
 * straight into an offscreen, where the strips skip the boxes given as covered. BesideDiamond,
 * AllBut and Without supply lists of boxes in pixels of the view. The map's own objects are sorted
 * and drawn from AppData's ZLIST_TMP.
 */
#include "game/ui/map_view.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/kept_area.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/rectangle.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/world/game_camera.h"

namespace game::map_view {
namespace {

constexpr float LOW_DEPTH_RANGE = 1024;

/// Copies of the strip side by side along the view, each drawn only outside the boxes `covered`.
void DrawStrip(Graphics& g, int image, int baseline, int viewWidth, std::span<const platform::Rect> covered) {
    Image& strip = Require(Require(AppData::GetInstance().resRodovovi_).GetImage(image));
    const int width = strip.GetWidth(), height = strip.GetHeight();
    const int top = baseline - height;
    // A strip 100 wide fills a view of 240 with copies at 0, 100 and 200. The width has to be
    // above 0 for the loop to end.
    for (int x = 0; x <= viewWidth; x += width) {
        const platform::Rect copy{static_cast<float>(x), static_cast<float>(top), static_cast<float>(width),
                                  static_cast<float>(height)};
        for (const platform::Rect& part : Without({&copy, 1}, covered)) {
            // The casts cut off fractions, so covered boxes should have whole edges, as those from
            // BesideDiamond do. The source offsets are counted from this copy's own corner, which
            // keeps the picture in place whatever is cut away.
            const auto left = static_cast<int>(part.x), upper = static_cast<int>(part.y);
            g.DrawImage(strip, left, upper, left - x, upper - top, static_cast<int>(part.width),
                        static_cast<int>(part.height));
        }
    }
}

void DrawStrips(Graphics& g, const Scenery& scenery, const StripBaselines& baselines, int w, int h,
                std::span<const platform::Rect> covered = {}) {
    // The strips lie behind the scene and cover one another in this order, so they go without depth, each
    // of the three queued before the next and all before what the scene draws in order.
    const DrawnInOrderScope inOrder(g);
    const RenderQueueScope queue(g, g.GetRenderQueue() - 3);
    DrawStrip(g, scenery.clouds, h, w, covered);
    DrawStrip(g, scenery.hills, baselines.hills, w, covered);
    DrawStrip(g, scenery.town, baselines.town, w, covered);
}

/// Rows of the view taken together in BesideDiamond: a band that a slanting edge crosses leaves a corner of
/// the inside to the box beside it.
constexpr int COVER_BAND = 20;
/// Boxes are merged while that adds no more than this to what they take in, in pixels of the view: a box
/// costs two draws, which cost about as much as drawing so many pixels more.
constexpr float MERGE_SPARE_AREA = 4000;

/// Where the line through a and b crosses row y; a and b lie at different heights.
float XAt(PointF a, PointF b, float y) {
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

StripBaselines BaselinesOnView(int footY, int headY) {
    return SceneryBaselines(GameView::GetInstance().GetGameHeight(), footY, headY,
                            static_cast<int>(GameCamera::camera_pos.y_));
}

}  // namespace

Point TouchedPosition(const TouchEvent& e, int scale) {
    const GameView& view = GameView::GetInstance();
    // Measured from the middle of the view, where the camera's position lies. The view's y runs
    // down and the map's runs up, so y is subtracted below.
    const Point offset = ToMapUnits(e.x - view.GetGameWidth() / 2, e.y - view.GetGameHeight() / 2, scale);
    return {static_cast<int>(GameCamera::camera_pos.x_ + offset.x),
            static_cast<int>(GameCamera::camera_pos.y_ - offset.y)};
}

bool IsWindow(const std::shared_ptr<FormBase>& form, int type) {
    // The cast to SubForm holds only for a form with its id, so the tests must keep this order. A
    // null form gives false.
    return form && form->GetId() == SubForm::FORM_ID && static_cast<const SubForm&>(*form).type_ == type;
}

StripBaselines SceneryBaselines(int viewHeight, int footY, int headY, int cameraY) {
    constexpr int SUNK = 5, HILLS_RISE = 3, TOWN_RISE = 5;
    const int middleY = headY + (footY - headY) / 2;
    const int sunk = viewHeight + SUNK;
    const bool isBeyondFoot = (cameraY < footY && footY < middleY) || (cameraY > footY && footY > middleY);
    // With middleY equal to footY the divisions below would be by 0. The tests for the foot and
    // the middle are each written twice because the head may lie on either side of the foot.
    if (isBeyondFoot || middleY == footY) return {sunk, sunk};
    const bool isBeyondMiddle =
        (footY < middleY && middleY < cameraY) || (cameraY < middleY && middleY < footY);
    // From the middle on towards the head the strips stay where the sliding formula below ends, so
    // there is no jump at middleY.
    if (isBeyondMiddle) return {sunk - HILLS_RISE, sunk - TOWN_RISE};
    // The quotient runs from 0 at the foot to -1 at the middle. With a view 320 high, foot 0 and
    // head -400, the middle is -200 and sunk is 325. A camera at -100 gives 324 for the hills and
    // 323 for the town, as integer division cuts -1.5 to -1 and -2.5 to -2.
    return {sunk + HILLS_RISE * (footY - cameraY) / (middleY - footY),
            sunk + TOWN_RISE * (footY - cameraY) / (middleY - footY)};
}

void DrawScenery(Graphics& g, const Scenery& scenery, int footY, int headY, framework::KeptArea& kept) {
    const platform::Rect view{0, 0, static_cast<float>(GameView::GetInstance().GetGameWidth()),
                              static_cast<float>(GameView::GetInstance().GetGameHeight())};
    DrawSceneryParts(g, scenery, footY, headY, kept, {&view, 1});
}

bool DrawSceneryParts(Graphics& g, const Scenery& scenery, int footY, int headY, framework::KeptArea& kept,
                      std::span<const platform::Rect> shown) {
    const int w = GameView::GetInstance().GetGameWidth();
    const int h = GameView::GetInstance().GetGameHeight();
    const auto baselines = BaselinesOnView(footY, headY);
    g.SetColor(scenery.sky);
    // Holds the values that paint depends on besides the size of the view. Anything new that
    // changes the picture has to be added here too.
    const int key[] = {scenery.sky,  scenery.clouds,  scenery.hills,
                       scenery.town, baselines.hills, baselines.town};
    const auto paint = [&] {
        const BatchScope batch(g);
        g.FillRect(0, 0, w, h);
        DrawStrips(g, scenery, baselines, w, h);
    };
    return kept.DrawParts(g, 0, 0, w, h, key, shown, paint);
}

// Walks down the view in bands and gives each band a box on the left and one on the right, from
// the edge of the view to the diamond. A positive margin moves the diamond's sides inwards, so the
// boxes then reach over its edge.
std::vector<platform::Rect> BesideDiamond(const Diamond& diamond, float margin, int viewWidth,
                                          int viewHeight) {
    using Box = framework::RectangleF;
    const Diamond& d = diamond;
    // Both ends of a band are enough: the inside of a convex shape narrows towards its top and its bottom.
    const auto inside = [&](float y) -> std::pair<float, float> {
        if (y < d.top.y || y > d.bottom.y) return {0, 0};
        // Both lines are followed past their ends, and the larger x is the side that holds at this
        // height. With top (100, 0), left (0, 50) and bottom (100, 100), row 20 gives 60 on the
        // upper side and -60 on the lower one, so 60 counts.
        const float left = std::max(XAt(d.left, d.top, y), XAt(d.left, d.bottom, y)) + margin;
        const float right = std::min(XAt(d.top, d.right, y), XAt(d.bottom, d.right, y)) - margin;
        return {left, right};
    };
    const auto area = [](const Box& box) { return box.Width() * box.Height(); };
    const auto around = [](const Box& a, const Box& b) {
        return Box(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom));
    };
    const auto width = static_cast<float>(viewWidth);
    std::vector<Box> sides[2];
    const auto add = [&](int side, const Box& part) {
        if (part.Width() <= 0) return;
        std::vector<Box>& boxes = sides[side];
        if (!boxes.empty()) {
            const Box merged = around(boxes.back(), part);
            // Whatever the merged box adds counts as spare: 60 by 20 above 20 by 20 becomes 60 by
            // 40, which is 800 more than the two together, so they are merged.
            if (area(merged) - area(boxes.back()) - area(part) <= MERGE_SPARE_AREA) {
                boxes.back() = merged;
                return;
            }
        }
        boxes.push_back(part);
    };
    for (int top = 0; top < viewHeight; top += COVER_BAND) {
        const int bottom = std::min(top + COVER_BAND, viewHeight);
        const auto [upperLeft, upperRight] = inside(static_cast<float>(top));
        const auto [lowerLeft, lowerRight] = inside(static_cast<float>(bottom));
        // Of the two ends of the band the one further in is taken, and rounding goes inwards too,
        // so that no strip of the outside is left between box and diamond.
        float left = std::clamp(std::ceil(std::max(upperLeft, lowerLeft)), 0.0f, width);
        const float right = std::clamp(std::floor(std::min(upperRight, lowerRight)), 0.0f, width);
        // No inside is left in this band, so the left box takes the full width and the right one,
        // now empty, is dropped by add.
        if (right <= left) left = width;
        const auto y = static_cast<float>(top);
        const auto yEnd = static_cast<float>(bottom);
        add(0, Box(0, y, left, yEnd));
        add(1, Box(std::max(left, right), y, width, yEnd));
    }
    // A pixel in two boxes would take the picture's edge twice, so boxes that meet become one.
    std::vector<Box> boxes = sides[0];
    boxes.insert(boxes.end(), sides[1].begin(), sides[1].end());
    // The search starts over after each merge, as a grown box may meet one already passed. It ends
    // because every merge removes a box. Boxes that only touch along an edge stay apart.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
                    boxes[i] = around(a, b);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    std::vector<platform::Rect> rects;
    for (const Box& box : boxes) rects.push_back(box.ToRect());
    return rects;
}

std::vector<platform::Rect> AllBut(std::span<const platform::Rect> boxes, int viewWidth, int viewHeight) {
    // Between any two neighbouring edges of the boxes, each row is cut in the same places.
    std::vector<float> edges{0, static_cast<float>(viewHeight)};
    for (const platform::Rect& box : boxes) {
        edges.push_back(std::clamp(box.y, 0.0f, static_cast<float>(viewHeight)));
        edges.push_back(std::clamp(box.y + box.height, 0.0f, static_cast<float>(viewHeight)));
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<platform::Rect> rest;
    const auto add = [&](const platform::Rect& rect) {
        if (rect.width <= 0 || rect.height <= 0) return;
        // A piece that continues the one above it in the same columns lengthens that one instead,
        // which keeps the list short.
        for (platform::Rect& above : rest) {
            if (above.x == rect.x && above.width == rect.width && above.y + above.height == rect.y) {
                above.height += rect.height;
                return;
            }
        }
        rest.push_back(rect);
    };
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float top = edges[i], bottom = edges[i + 1];
        std::vector<std::pair<float, float>> taken;
        for (const platform::Rect& box : boxes) {
            // Every top and bottom within the view is a cut, so a box that meets this row covers
            // its full height.
            if (box.y < bottom && box.y + box.height > top) taken.emplace_back(box.x, box.x + box.width);
        }
        std::ranges::sort(taken);
        float x = 0;
        for (const auto& [left, right] : taken) {
            add({x, top, left - x, bottom - top});
            // The max keeps a box inside another from pulling x back. With (10, 50) and (20, 30)
            // the free pieces are 0 to 10 and what follows 50; the negative width between them is
            // dropped by add.
            x = std::max(x, right);
        }
        add({x, top, static_cast<float>(viewWidth) - x, bottom - top});
    }
    return rest;
}

void ClearToScenery(Graphics& g, Offscreen& offscreen, const Scenery& scenery, int footY, int headY,
                    std::span<const platform::Rect> covered) {
    const int w = GameView::GetInstance().GetGameWidth();
    const int h = GameView::GetInstance().GetGameHeight();
    offscreen.Clear(scenery.sky);
    DrawStrips(g, scenery, BaselinesOnView(footY, headY), w, h, covered);
    offscreen.Flush();
}

std::vector<platform::Rect> Without(std::span<const platform::Rect> boxes,
                                    std::span<const platform::Rect> cut) {
    std::vector<platform::Rect> rest(boxes.begin(), boxes.end());
    for (const platform::Rect& c : cut) {
        std::vector<platform::Rect> left;
        for (const platform::Rect& box : rest) {
            const float top = std::max(box.y, c.y), bottom = std::min(box.y + box.height, c.y + c.height);
            const float from = std::max(box.x, c.x), to = std::min(box.x + box.width, c.x + c.width);
            if (top >= bottom || from >= to) {
                left.push_back(box);
                continue;
            }
            // The pieces above and below take the full width, those at the sides only the rows of
            // the cut, so they do not overlap. From a box of 100 by 100 at the origin, a cut of 40
            // by 10 at (20, 30) leaves 100 by 30, 100 by 60, 20 by 10 and 40 by 10.
            const platform::Rect parts[] = {
                {box.x, box.y, box.width, top - box.y},
                {box.x, bottom, box.width, box.y + box.height - bottom},
                {box.x, top, from - box.x, bottom - top},
                {to, top, box.x + box.width - to, bottom - top},
            };
            for (const platform::Rect& part : parts) {
                if (part.width > 0 && part.height > 0) left.push_back(part);
            }
        }
        // The next cut works on the pieces left by this one, so overlapping cuts do no harm.
        rest = std::move(left);
    }
    return rest;
}

void BeginLayers(Graphics& g, Offscreen& offscreen) {
    g.SetClipEnable(false);
    // Here x is negated and y is not, which matches the turned y axis in TouchedPosition.
    offscreen.SetStaticsTransform(-static_cast<int>(GameCamera::camera_pos.x_),
                                  static_cast<int>(GameCamera::camera_pos.y_), 0, 1, 1);
    if (MyConfig::DEBUG_CHECK_DEPTHTEST) Offscreen::SetLowDepthScaling(LOW_DEPTH_RANGE / AppData::ZSCALE);
}

void DrawScene(Graphics& g) {
    AppData& apdat = AppData::GetInstance();
    // The list is sorted before it is drawn, so it has to be filled before this call.
    apdat.zsort(AppData::ZLIST_TMP);
    apdat.DrawZSortObjects(g, AppData::ZLIST_TMP);
}

void MoveInFrontOfScene(Graphics& g) {
    // The depth comes from the same list that DrawScene draws, so it refers to the objects in that
    // list at the time of the call.
    g.GetMeshManager().SetDepth(AppData::GetInstance().Get_frontOfSceneDepth(AppData::ZLIST_TMP), false);
}

}  // namespace game::map_view
