// Plane geometry for the 2D map. Angles are degrees; an arc angle a points toward (sin a, -cos a), so
// angles grow clockwise from straight up on a screen whose y grows downward.
#include <algorithm>
#include <cmath>

#include "framework/base/fast_math.h"
#include "framework/base/graph.h"
#include "framework/base/orvane_math.h"
#include "game/legacy/util/util.h"

namespace legacy::util {

using framework::FastMath;
using framework::Vector3D;

// Turns the two angles into end points on the circle and leaves the test to the overload below,
// which reads the arc as running clockwise from the first end to the second.
bool Util::CheckHitLineArc(float x1, float y1, float x2, float y2, float centerX, float centerY, float radius,
                           float startAngle, float arcAngle, Vector3D* cross) {
    if (arcAngle < 0) {
        // A negative sweep is rewritten as a positive one over the same arc, to keep that
        // clockwise order: start 90 with sweep -30 becomes start 60 with sweep 30.
        startAngle += arcAngle;
        arcAngle = -arcAngle;
    }
    arcAngle = std::min(arcAngle, 360.0f);
    const float endAngle = startAngle + arcAngle;
    return CheckHitLineArc(
        x1, y1, x2, y2, centerX, centerY, radius, centerX + FastMath::Sin(startAngle) * radius,
        centerY - FastMath::Cos(startAngle) * radius, centerX + FastMath::Sin(endAngle) * radius,
        centerY - FastMath::Cos(endAngle) * radius, cross);
}

// Puts the segment, as start + t * (dx, dy), into the circle's equation and solves the quadratic
// for t. The crossings within the segment are then checked against the arc.
bool Util::CheckHitLineArc(float x1, float y1, float x2, float y2, float centerX, float centerY, float radius,
                           float arc1x, float arc1y, float arc2x, float arc2y, Vector3D* cross) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float ex = x1 - centerX, ey = y1 - centerY;
    const float a = dx * dx + dy * dy;
    const float b = 2 * (dx * ex + dy * ey);
    const float c = ex * ex + ey * ey - radius * radius;
    const float d = b * b - 4 * a * c;
    // A negative discriminant means that even the endless line misses the circle.
    if (d < 0) return false;
    const float s = std::sqrt(d);
    int found = 0;
    // The smaller root comes first, so when both crossings are on the arc the one nearer (x1, y1)
    // is reported. A segment of zero length makes both roots NaN, which fail the range test, and
    // the answer is false.
    for (const float t : {(-b - s) / (2 * a), (-b + s) / (2 * a)}) {
        if (t >= 0 && t <= 1) getHitLineArc_tmp[found++] = {x1 + dx * t, y1 + dy * t};
    }
    if (found == 0) return false;

    const float a1x = arc1x - centerX, a1y = arc1y - centerY;
    const float a2x = arc2x - centerX, a2y = arc2y - centerY;
    // With y growing downward, a positive cross product means that the second vector lies
    // clockwise of the first. So k >= 0 stands for a sweep of up to half a turn and k < 0 for a
    // larger one.
    const float k = a1x * a2y - a1y * a2x;
    for (int i = 0; i < found; ++i) {
        const float px = getHitLineArc_tmp[i][0] - centerX, py = getHitLineArc_tmp[i][1] - centerY;
        const float c1 = a1x * py - a1y * px;
        const float c2 = a2x * py - a2y * px;
        // On a small arc the point must be past the first end and before the second; on a large
        // one either is enough. For an arc from 0 to 90 degrees, a point at 45 has c1 > 0 and c2 <
        // 0 and is accepted, while one at 180 has c2 > 0 and is not.
        const bool onArc = k >= 0 ? (c1 >= 0 && c2 <= 0) : (c1 >= 0 || c2 <= 0);
        if (onArc) {
            // The map's y goes into the vector's z. When the answer is false, cross is left
            // untouched.
            if (cross) cross->Set(getHitLineArc_tmp[i][0], 0, getHitLineArc_tmp[i][1]);
            return true;
        }
    }
    return false;
}

bool Util::CheckHitCircle(float x1, float y1, float vx1, float vy1, float radius1, float x2, float y2,
                          float vx2, float vy2, float radius2, Vector3D* cross) {
    const Vector3D start(x1, 0, y1);
    // Taking the second circle's motion from the first's lets the second stand still, and adding
    // the radii shrinks the first to a point. Two moving circles thus become one moving point
    // against one fixed circle.
    const Vector3D motion(vx1 - vx2, 0, vy1 - vy2);
    const Vector3D centre(x2, 0, y2);
    return framework::OrvaneMath::CheckHitLineCircle(start, motion, centre, radius1 + radius2, cross);
}

// Tests a convex polygon, given as count x,z pairs, by checking that the point lies on the same
// side of each edge. Either winding works, since only agreement between the signs matters.
bool Util::IsContainPoint(const std::vector<float>& points, int count, float x, float z) {
    // The scratch arrays grow and never shrink, so they can be longer than count; the loops must
    // go by count and not by their size.
    if (static_cast<int>(isContainPoint_vec1.size()) < count) {
        isContainPoint_vec1.assign(static_cast<size_t>(count), {});
        isContainPoint_vec2.assign(static_cast<size_t>(count), {});
    }
    if (count <= 0) return true;
    for (int i = 0; i < count; ++i) {
        isContainPoint_vec1[i] = {x - points.at(2 * i), z - points.at(2 * i + 1)};
    }
    for (int i = 0; i < count; ++i) {
        const auto& next = isContainPoint_vec1[(i + 1) % count];
        // Subtracting the offsets cancels the point and leaves the edge from the next vertex back
        // to this one. The reversal is the same for each edge, so it does not disturb the
        // comparison.
        isContainPoint_vec2[i] = {next[0] - isContainPoint_vec1[i][0], next[1] - isContainPoint_vec1[i][1]};
    }
    const auto side = [](const std::array<float, 2>& v1, const std::array<float, 2>& v2) {
        return v1[0] * v2[1] - v1[1] * v2[0];
    };
    const float c0 = side(isContainPoint_vec1[0], isContainPoint_vec2[0]);
    for (int i = 1; i < count; ++i) {
        const float ci = side(isContainPoint_vec1[i], isContainPoint_vec2[i]);
        // For the square (0,0), (2,0), (2,2), (0,2), the point (1,1) gives 2 for each edge and is
        // inside; (3,1) gives 2 and then -2, so it is rejected at the second edge.
        if ((c0 >= 0 && ci < 0) || (c0 <= 0 && ci > 0)) return false;
    }
    return true;
}

bool Util::CheckContainPolygons(const std::vector<float>& points1, int count1,
                                const std::vector<float>& points2, int count2) {
    for (int i = 0; i + 1 < count1; ++i) {
        for (int j = 0; j + 1 < count2; ++j) {
            if (CheckHitLinePlane(points1.at(2 * i), points1.at(2 * i + 1), points1.at(2 * i + 2),
                                  points1.at(2 * i + 3), points2.at(2 * j), points2.at(2 * j + 1),
                                  points2.at(2 * j + 2), points2.at(2 * j + 3))) {
                return true;
            }
        }
    }
    // If no tested edges meet, one shape can still lie wholly within the other, so vertices are
    // tried both ways. Fewer than three points enclose nothing and are not used as the container.
    if (count2 >= 3) {
        if (count1 < 1) return false;
        for (int i = 0; i < count1; ++i) {
            if (IsContainPoint(points2, count2, points1.at(2 * i), points1.at(2 * i + 1))) return true;
        }
    }
    if (count1 >= 3 && count2 >= 1) {
        for (int j = 0; j < count2; ++j) {
            if (IsContainPoint(points1, count1, points2.at(2 * j), points2.at(2 * j + 1))) return true;
        }
    }
    return false;
}

bool Util::CheckHitLines(const std::vector<float>& points1, int count1, const std::vector<float>& points2,
                         int count2) {
    // Each segment takes two points, or four floats, and the counts are in points. An odd last
    // point is ignored: a count of 5 gives two segments.
    for (int i = 0; i < count1 / 2; ++i) {
        for (int j = 0; j < count2 / 2; ++j) {
            if (CheckHitLinePlane(points1.at(4 * i), points1.at(4 * i + 1), points1.at(4 * i + 2),
                                  points1.at(4 * i + 3), points2.at(4 * j), points2.at(4 * j + 1),
                                  points2.at(4 * j + 2), points2.at(4 * j + 3))) {
                return true;
            }
        }
    }
    return false;
}

bool Util::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                             float b2y) {
    return framework::OrvaneMath::CheckHitLinePlane(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
}

bool Util::CheckHitLinePoint(int x, int y, int x1, int y1, int x2, int y2) {
    // Ordering the ends by x lets the horizontal range be checked with plain comparisons.
    const bool firstIsLeft = x1 <= x2;
    const int64_t xa = firstIsLeft ? x1 : x2, ya = firstIsLeft ? y1 : y2;
    const int64_t xb = firstIsLeft ? x2 : x1, yb = firstIsLeft ? y2 : y1;
    if (x < xa || x > xb) return false;
    if (y < std::min(ya, yb) || y > std::max(ya, yb)) return false;
    // Comparing cross products avoids division, so the test is exact and vertical lines need no
    // special case. On (0,0)-(4,2), the point (2,1) gives 4 == 4 and is on the line; (3,1) gives 4
    // against 6 and is not.
    return (y - ya) * (xb - xa) == (yb - ya) * (x - xa);
}

bool Util::CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py) {
    const float l = vx * vx + vy * vy;
    if (l == 0) return false;
    // t is the point's projection onto the line, as a fraction of (vx, vy). It is not limited to
    // 0..1, so the line runs on in both directions.
    const float t = ((px - x) * vx + (py - y) * vy) / l;
    const float fx = x + t * vx - px, fy = y + t * vy - py;
    return fx * fx + fy * fy <= r * r;
}

const std::array<float, 2>& Util::GetTriangleCenter(float x1, float y1, float x2, float y2, float x3,
                                                    float y3) {
    // The average is taken as offsets from the first corner: (0,0), (3,0), (0,3) give (1,1). The
    // result is shared storage that the next call overwrites.
    getTriangleCenter_tmp = {(x2 - x1 + (x3 - x1)) / 3 + x1, (y2 - y1 + (y3 - y1)) / 3 + y1};
    return getTriangleCenter_tmp;
}

const std::array<float, 2>& Util::GetNormalVector(float x1, float y1, float x2, float y2) {
    // The normal keeps the segment's length rather than being scaled to 1: (0,0) to (3,0) gives
    // (0,-3). This array too is reused by the next call.
    getNormalVector_tmp = {y2 - y1, -(x2 - x1)};
    return getNormalVector_tmp;
}

float Util::GetDistanceSq(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

float Util::GetVectorScaleSq(const std::vector<float>& vec) {
    float sum = 0;
    for (const float v : vec) sum += v * v;
    return sum;
}

float Util::GetVectorScale(const std::vector<float>& vec) {
    const float sq = GetVectorScaleSq(vec);
    return sq > 0 ? FastMath::Sqrt(sq) : 0;
}

float Util::VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2) {
    const float sq1 = x1 * x1 + y1 * y1 + z1 * z1;
    const float sq2 = x2 * x2 + y2 * y2 + z2 * z2;
    // Very short vectors have no usable direction, so they count as an angle of 0. The limit
    // applies to the squared length, which means a length of about 0.03.
    if (sq1 < 0.001f || sq2 < 0.001f || std::isnan(sq1) || std::isnan(sq2)) return 0;
    vecToAngle_tmp1.Set(x1, y1, z1);
    vecToAngle_tmp2.Set(x2, y2, z2);
    const float cosine =
        Vector3D::Dot(vecToAngle_tmp1, vecToAngle_tmp2) / (FastMath::Sqrt(sq1) * FastMath::Sqrt(sq2));
    if (std::isnan(cosine)) return 0;
    // Rounding can push the cosine of nearly parallel vectors just past 1 or -1, where the arc
    // cosine is undefined.
    return FastMath::Acos(std::clamp(cosine, -1.0f, 1.0f));
}

const std::array<float, 2>& Util::RotatePoint(float x, float y, float angle) {
    const float c = FastMath::Cos(angle), s = FastMath::Sin(angle);
    // A positive angle turns x toward y, which is clockwise on this screen: (1,0) turned by 90
    // becomes about (0,1).
    rotatePoint_result = {c * x - s * y, c * y + s * x};
    return rotatePoint_result;
}

float Util::AdjustAngle(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360;
    return a;
}

int Util::AdjustAngle(int angle) {
    // The remainder keeps the sign of the angle, so -400 gives -40 and then 320.
    int a = angle % 360;
    if (a < 0) a += 360;
    return a;
}

// Gives the signed shortest way from v1 to v2 on a circle of max steps: from 350 to 10 with max
// 360, the remainder -340 is below -180 and becomes 20. max must be positive.
int Util::GetCircularDifference(int v1, int v2, int max) {
    // The unsigned subtraction wraps where a signed one could overflow.
    int d = static_cast<int>(static_cast<uint32_t>(v2) - static_cast<uint32_t>(v1)) % max;
    if (d > max / 2) d -= max;
    if (d < -(max / 2)) d += max;
    return d;
}

float Util::GetCircularDifference(float v1, float v2, float max) {
    float d = std::fmod(v2 - v1, max);
    if (d > max / 2) d -= max;
    if (d < max * -0.5f) d += max;
    return d;
}

int Util::Around(float v) {
    // The cast truncates toward zero, so half is added away from zero: 2.5 becomes 3 and -2.5
    // becomes -3.
    return static_cast<int>(v > 0 ? v + 0.5f : v - 0.5f);
}

// Eases from v0 to v1 over the first half and back to v0 over the second, with the edging negated
// for the return. An odd length gives the extra frame to the return: 5 splits into 2 and 3.
int Util::Easing2(int v0, int v1, int length, int frame, int edging) {
    const int half = length / 2;
    if (frame <= half) return framework::Graph::Easing(v0, v1, half, frame, edging);
    return framework::Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

float Util::Easing2(float v0, float v1, int length, int frame, int edging) {
    const float half = static_cast<float>(length) * 0.5f;
    if (static_cast<float>(frame) <= half) {
        return framework::Graph::Easing(v0, v1, static_cast<int>(half), frame, edging);
    }
    // Here an odd length is halved exactly and each part is then cut to whole frames: with length
    // 5, frame 3 leaves 0.5 and is eased as frame 0 of 2.
    return framework::Graph::Easing(v1, v0, static_cast<int>(static_cast<float>(length) - half),
                                    static_cast<int>(static_cast<float>(frame) - half), -edging);
}

const std::array<int, 2>* Util::GetCrossIsometriPlane(int a1x, int a1y, int a2x, int a2y, int px, int py) {
    // Halving x undoes the 2:1 isometric stretch so that right angles hold, and the result is
    // doubled back. For the line (0,0)-(8,4) and the point (8,0), t is 16 / 32 and the foot is
    // (4,2).
    const int h1 = a1x / 2, dx = a2x / 2 - h1, hp = px / 2;
    const int dy = a2y - a1y;
    const int n = dx * dx + dy * dy;
    // Ends that coincide after halving define no line. Callers must check for null before reading
    // the result.
    if (n == 0) return nullptr;
    const float t = static_cast<float>((py - a1y) * dy + (hp - h1) * dx) / static_cast<float>(n);
    // t is not limited to the segment, so the foot can lie beyond either end. The pointer refers
    // to storage that the next call reuses.
    getCrossPlane_result = {(h1 + static_cast<int>(static_cast<float>(dx) * t)) * 2,
                            a1y + static_cast<int>(static_cast<float>(dy) * t)};
    return &getCrossPlane_result;
}

}  // namespace legacy::util
