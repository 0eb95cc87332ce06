// The parts of the head-up display drawn over the school map, and how a panel that floats on the map keeps
// clear of them.
#pragma once

#include <span>

#include "framework/base/point.h"
#include "game/forward.h"
#include "platform/gpu/geometry.h"

namespace game {

/// The way a panel leaves a part of the display that it would run under: below the bars and banners that hang
/// from the top, right of the menu column at the left edge, above the bar at the foot, left of the view's
/// right edge.
enum class ClearTo { BELOW, RIGHT, ABOVE, LEFT };

struct HudCover {
    platform::Rect area;
    ClearTo way = ClearTo::BELOW;
};

/// How far a panel must move to run under none of `covers`: past each cover that it meets, the way that cover
/// sends it, then past any that it meets there.
PointF ClearOf(const platform::Rect& panel, std::span<const HudCover> covers);

}  // namespace game
