#pragma once
// Where a speech bubble goes beside the menu column at the left of the school map.

#include <optional>

#include "framework/base/point.h"
#include "framework/graphics/rectangle.h"

namespace game {

/// The x at which to draw a bubble whose tail points at `speakerX` and whose frame would start at
/// `frameLeft`, with the menu column covering the view up to `columnRight` (0 while it is not shown).
/// A bubble that would run under the column moves right of it, its tail a little beside the speaker.
/// None while the speaker itself stands under the column or off the view's left edge: moved clear, his
/// bubble would float on the map with no one under it.
std::optional<float> BubbleXBesideMenuColumn(float speakerX, float frameLeft, float columnRight);

/// How far to move a bubble whose frame is `frame` so that it stays inside the view that ends at `right` and
/// below the top bar that ends at `top`, without moving its left end left of `left`. A bubble too wide for
/// the room keeps its left end there.
framework::PointF BubbleShiftIntoView(const framework::RectangleF& frame, float left, float right, float top);

}  // namespace game
