// Axis-aligned rectangles given by their edges. Right and bottom lie one past the last covered unit.
#pragma once

#include <concepts>

#include "platform/gpu/geometry.h"

namespace framework {

// Only the edges are stored, so width and height are worked out on each call. Nothing orders the
// edges: a right edge left of the left one gives a negative width.
template <typename Unit>
class EdgeRectangle {
public:
    constexpr EdgeRectangle() = default;
    constexpr EdgeRectangle(Unit left, Unit top, Unit right, Unit bottom)
        : bottom(bottom), left(left), right(right), top(top) {}

    constexpr void Set(Unit newLeft, Unit newTop, Unit newRight, Unit newBottom) {
        *this = {newLeft, newTop, newRight, newBottom};
    }
    constexpr void Set(const EdgeRectangle& rc) { *this = rc; }
    constexpr Unit Width() const { return right - left; }
    constexpr Unit Height() const { return bottom - top; }
    // A platform rectangle takes a position and a size, so the edges are converted: (2, 3, 10, 8)
    // becomes (2, 3, 8, 5).
    constexpr platform::Rect ToRect() const requires std::same_as<Unit, float> {
        return {left, top, Width(), Height()};
    }
    constexpr bool Equals(const EdgeRectangle& other) const { return *this == other; }
    bool operator==(const EdgeRectangle&) const = default;

    // These are declared in a different order from the constructor's arguments, which are left,
    // top, right, bottom.
    Unit bottom = 0;
    Unit left = 0;
    Unit right = 0;
    Unit top = 0;
};

using Rectangle = EdgeRectangle<int>;
using RectangleF = EdgeRectangle<float>;

}  // namespace framework
