// The small geometric values that pass between the drawing code and the GPU.
#pragma once

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

/// A rectangle by position and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

/// The largest rectangle of the picture's shape that fits the area, centred, in whole units. A picture of
/// the area's own shape, to within a unit, fills it.
Rect FitInside(float pictureWidth, float pictureHeight, float areaWidth, float areaHeight);

/// A 4 x 4 transform of column vectors, `m[row][column]`: in `a * b`, b acts first. Starts as the identity.
struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then translates.
    static Matrix4 Placement(const Vec3& translation, const Vec3& scale = {1, 1, 1});

    Matrix4 operator*(const Matrix4& right) const;
    /// The transformed point, divided by its w component.
    Vec3 MultiplyPoint(const Vec3& point) const;

    bool operator==(const Matrix4&) const = default;
};

}  // namespace platform
