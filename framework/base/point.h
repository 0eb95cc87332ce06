// Two-dimensional positions: pixels, world units or tile addresses.
#pragma once

namespace framework {

template <class T>
struct BasicPoint {
    T x = 0;
    T y = 0;

    constexpr bool operator==(const BasicPoint&) const = default;
    constexpr BasicPoint operator+(BasicPoint other) const { return {x + other.x, y + other.y}; }
    constexpr BasicPoint operator-(BasicPoint other) const { return {x - other.x, y - other.y}; }
    constexpr BasicPoint& operator+=(BasicPoint other) { return *this = *this + other; }
    constexpr BasicPoint& operator-=(BasicPoint other) { return *this = *this - other; }
};

using Point = BasicPoint<int>;
using PointF = BasicPoint<float>;

}  // namespace framework
