#include "framework/base/orvane_math.h"

#include <algorithm>

#include "framework/base/fast_math.h"
#include "framework/base/vector3d.h"

namespace framework {

namespace {

bool ExtentsMeet(float a1, float a2, float b1, float b2) {
    return std::max(b1, b2) >= std::min(a1, a2) && std::min(b1, b2) <= std::max(a1, a2);
}

/// Whether p and q lie strictly on the same side of the line through 1 and 2.
bool OnSameSide(float x1, float y1, float x2, float y2, float px, float py, float qx, float qy) {
    const auto side = [&](float x, float y) { return (x1 - x2) * (y - y1) + (y1 - y2) * (x1 - x); };
    return side(px, py) * side(qx, qy) > 0;
}

}  // namespace

bool OrvaneMath::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x2 <= x1 + w1 && x1 <= x2 + w2 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

bool OrvaneMath::CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                     float b2x, float b2y) {
    return ExtentsMeet(a1x, a2x, b1x, b2x) && ExtentsMeet(a1y, a2y, b1y, b2y);
}

bool OrvaneMath::CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                         float b2x, float b2y) {
    return !OnSameSide(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y) &&
           !OnSameSide(b1x, b1y, b2x, b2y, a1x, a1y, a2x, a2y);
}

bool OrvaneMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                   float b2x, float b2y) {
    return CheckLineCrossRough(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y) &&
           CheckLineCrossLeftRight(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
}

bool OrvaneMath::CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                                    Vector3D* cross) {
    if (vec1.x_ == 0 && vec1.z_ == 0) return false;

    const float dx = pos1.x_ - pos2.x_;
    const float dz = pos1.z_ - pos2.z_;
    const float a = vec1.x_ * vec1.x_ + vec1.z_ * vec1.z_;
    const float b = 2 * (dz * vec1.z_ + dx * vec1.x_);
    const float discriminant = b * b - 4 * a * (dx * dx + dz * dz - r * r);
    if (discriminant < 0) return false;
    FastMath::FloatToInnerInt(discriminant);  // for its range check

    const float t = (-b - FastMath::Sqrt(discriminant)) / (2 * a);
    if (!(t >= 0 && t <= 1)) return false;
    if (cross) cross->Set(pos1.x_ + t * vec1.x_, 0, pos1.z_ + t * vec1.z_);
    return true;
}

int OrvaneMath::Pow(int x, int y) {
    int power = 1;
    for (int i = 0; i < y; ++i) power *= x;
    return power;
}

}  // namespace framework
