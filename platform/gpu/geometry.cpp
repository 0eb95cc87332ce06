/*
 * Fits pictures into areas and does the matrix arithmetic that places points, without any state.
 */
#include "platform/gpu/geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A 320 x 240 picture in a 1920 x 1080 area scales by min(6, 4.5) = 4.5 to 1440 x 1080, placed at
// x = 240. A picture without size gets the whole area, which also avoids dividing by zero.
Rect FitInside(float pictureWidth, float pictureHeight, float areaWidth, float areaHeight) {
    const Rect whole{0, 0, areaWidth, areaHeight};
    if (pictureWidth <= 0 || pictureHeight <= 0) return whole;
    const float scale = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
    const float width = std::round(pictureWidth * scale);
    const float height = std::round(pictureHeight * scale);
    // A 1920 x 1080 picture in 1366 x 768 rounds to 1365 x 768; one unit short, it takes the whole
    // area.
    if (areaWidth - width <= 1 && areaHeight - height <= 1) return whole;
    return {std::floor((areaWidth - width) / 2), std::floor((areaHeight - height) / 2), width, height};
}

Matrix4 Matrix4::Placement(const Vec3& translation, const Vec3& scale) {
    return {{{scale.x, 0, 0, translation.x},
             {0, scale.y, 0, translation.y},
             {0, 0, scale.z, translation.z},
             {0, 0, 0, 1}}};
}

Matrix4 Matrix4::operator*(const Matrix4& right) const {
    Matrix4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[row][k] * right.m[k][column];
            product.m[row][column] = sum;
        }
    }
    return product;
}

Vec3 Matrix4::MultiplyPoint(const Vec3& point) const {
    const auto row = [&](int i) {
        return m[i][0] * point.x + m[i][1] * point.y + m[i][2] * point.z + m[i][3];
    };
    // For a `Placement` matrix w is 1, so dividing changes nothing.
    const float w = row(3);
    return {row(0) / w, row(1) / w, row(2) / w};
}

}  // namespace platform
