// What the school screen and the match screen share as views of a tile map: zoom, touches, the scenery behind
// the map and the layers of the off-screen picture.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/base/point.h"
#include "game/forward.h"
#include "game/shell/colors.h"
#include "platform/gpu/geometry.h"
#include "resources/rodovovi.h"

namespace game::map_view {

// Zoom, in percent
constexpr int FULL_SIZE = 100;
constexpr int SCALE_MAX = 200;

/// View pixels that a finger may slip before a tap becomes a drag.
constexpr int DEAD_ZONE = 3;
constexpr int DRAG_STEPS_KEPT = 5;
constexpr int STATIC_RENDERS_PER_REQUEST = 2;

constexpr Point ToMapUnits(int x, int y, int scale) {
    return {x * FULL_SIZE / scale, y * FULL_SIZE / scale};
}

/// The screen position under the finger.
Point TouchedPosition(const TouchEvent& e, int scale);

/// Whether the form is the sub-window of that type.
bool IsWindow(const std::shared_ptr<FormBase>& form, int type);

struct Scenery {
    int sky;
    int clouds, hills, town;
};

constexpr Scenery DAY_SCENERY{OpaqueColor(47, 183, 255), RESRODOVOVI_IMG_BACKGROUND_SKY,
                              RESRODOVOVI_IMG_BACKGROUND_FAR, RESRODOVOVI_IMG_BACKGROUND_NEAR};

/// Where the bottom edges of the hills and the town lie on a view `viewHeight` high.
struct StripBaselines {
    int hills, town;
};
/// The strips rise a little, the town more than the hills, as the camera goes from the map's foot to its
/// middle; `footY` and `headY` are the screen heights of the map's lowest and highest tile.
StripBaselines SceneryBaselines(int viewHeight, int footY, int headY, int cameraY);

/// Fills the view, with the strips at SceneryBaselines for the camera; `kept` holds the picture while they
/// stay put.
void DrawScenery(Graphics& g, const Scenery& scenery, int footY, int headY, framework::KeptArea& kept);
/// DrawScenery, except that a picture of the scenery kept from before is put back only in the parts `shown`,
/// and nothing else of the view is touched. False when the view was painted whole instead.
bool DrawSceneryParts(Graphics& g, const Scenery& scenery, int footY, int headY, framework::KeptArea& kept,
                      std::span<const platform::Rect> shown);

/// A quadrilateral, convex, with its corners at the left, top, right and bottom, y down.
struct Diamond {
    PointF left, top, right, bottom;
};
/// Boxes, none meeting another, that take in every pixel of a view that lies less than `margin` within a
/// diamond; they may take in some that lie further in.
std::vector<platform::Rect> BesideDiamond(const Diamond& diamond, float margin, int viewWidth,
                                          int viewHeight);
/// The rest of a view that `boxes`, none meeting another, leave: rows alike merged.
std::vector<platform::Rect> AllBut(std::span<const platform::Rect> boxes, int viewWidth, int viewHeight);

/// Starts the off-screen picture with the scenery that DrawScenery would put behind it, for a picture drawn
/// at the view's own scale: the picture is then opaque, and nothing has to be drawn behind it. The strips are
/// left out of the boxes `covered`, which what is drawn next covers with opaque pixels; the sky's colour
/// alone is there.
void ClearToScenery(Graphics& g, Offscreen& offscreen, const Scenery& scenery, int footY, int headY,
                    std::span<const platform::Rect> covered = {});
/// What of `boxes`, none meeting another, lies outside every box of `cut`: boxes, none meeting another.
std::vector<platform::Rect> Without(std::span<const platform::Rect> boxes,
                                    std::span<const platform::Rect> cut);

/// Puts the static layer under the camera and readies `g` for the dynamic one.
void BeginLayers(Graphics& g, Offscreen& offscreen);
/// Sorts the scene list by depth and draws it.
void DrawScene(Graphics& g);
/// What is drawn next would otherwise keep the depth of the last figure, and lie behind the tiles nearer than
/// it.
void MoveInFrontOfScene(Graphics& g);

}  // namespace game::map_view
