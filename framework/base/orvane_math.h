// Hit tests between rectangles, segments and circles. Touching counts as a hit.
#pragma once

namespace framework {

class Vector3D;

class OrvaneMath {
public:
    static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    /// Whether the bounding boxes of the segments a1-a2 and b1-b2 meet.
    static bool CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                    float b2x, float b2y);
    /// Whether neither segment lies wholly on one side of the other's line.
    static bool CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                        float b2x, float b2y);
    static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y);

    /// In the x-z plane: whether the move `vec1` from `pos1` enters the circle around `pos2`, and
    /// where. A move that starts inside is no hit; a discriminant above 524,288 throws.
    static bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                                   Vector3D* cross = nullptr);

    /// Wraps on overflow; 1 for an exponent below 1.
    static int Pow(int x, int y);
};

}  // namespace framework
