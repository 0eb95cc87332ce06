// Axis-aligned rectangles given by their edges. Right and bottom lie one past the last covered unit.
#pragma once

#include "platform/gpu/geometry.h"

namespace framework {

class Rectangle {
public:
    constexpr Rectangle() = default;
    constexpr Rectangle(int left, int top, int right, int bottom)
        : bottom(bottom), left(left), right(right), top(top) {}

    constexpr void Set(int newLeft, int newTop, int newRight, int newBottom) {
        *this = {newLeft, newTop, newRight, newBottom};
    }
    constexpr void Set(const Rectangle& rc) { *this = rc; }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Equals(const Rectangle& other) const { return *this == other; }
    bool operator==(const Rectangle&) const = default;

    int bottom = 0;
    int left = 0;
    int right = 0;
    int top = 0;
};

class RectangleF {
public:
    constexpr RectangleF() = default;
    constexpr RectangleF(float left, float top, float right, float bottom)
        : bottom(bottom), left(left), right(right), top(top) {}

    constexpr void Set(float newLeft, float newTop, float newRight, float newBottom) {
        *this = {newLeft, newTop, newRight, newBottom};
    }
    constexpr void Set(const RectangleF& rc) { *this = rc; }
    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    constexpr platform::Rect ToRect() const { return {left, top, Width(), Height()}; }
    constexpr bool Equals(const RectangleF& other) const { return *this == other; }
    bool operator==(const RectangleF&) const = default;

    float bottom = 0;
    float left = 0;
    float right = 0;
    float top = 0;
};

}  // namespace framework
