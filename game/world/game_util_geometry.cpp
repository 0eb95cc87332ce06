// Distances, directions, and tests on lines and rectangles.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/world/game_util.h"

namespace game {
namespace {

/// Shorter vectors have no direction.
constexpr float SHORTEST_VECTOR = 0.001f;

/// {cosine, sine} of 0, 90, 180 and 270 degrees.
constexpr Array<BasicPoint<double>, 4> QUARTER_TURNS = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Quarter turns come from the table because std::cos and std::sin of a rounded pi leave tiny
// remainders where 0 belongs. With it, turning (1, 0) by 90 degrees gives exactly (0, 1).
BasicPoint<double> UnitVector(int degrees) {
    // The remainder of a negative number is negative, so 4 is added before the last % 4: -90 gives
    // -1, then 3, the entry for 270 degrees.
    if (degrees % 90 == 0) return QUARTER_TURNS[(degrees / 90 % 4 + 4) % 4];
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle)};
}

/// Its sign tells on which side of the line a-b the point lies; its size grows with the distance.
float Side(const Vector3D& a, const Vector3D& b, const Vector3D& point) {
    // The size is the length of a-b times the distance of the point from the line.
    // GetDistanceFromPos divides that length out; the crossing tests need only signs or ratios.
    return GameUtil::Cross(GameUtil::Sub(b, a), GameUtil::Sub(point, a));
}

// Share 0 gives `from` and 1 gives `to`; values outside that range run on past the ends. Height is
// dropped: y is 0.
Vector3D Along(const Vector3D& from, const Vector3D& to, float share) {
    return {from.x_ + share * (to.x_ - from.x_), 0, from.z_ + share * (to.z_ - from.z_)};
}

// The ends may come in either order, and values exactly on the widened border count as inside.
template <class T>
bool IsBetween(T value, T end1, T end2, T margin) {
    return value >= std::min(end1, end2) - margin && value <= std::max(end1, end2) + margin;
}

// With `directUp`, y is the edge with the largest value and the rectangle covers y - h to y;
// otherwise it covers y to y + h. Touching edges count as overlap: x1 = 0, w1 = 10 and x2 = 10
// still meet.
template <class T>
bool RectsOverlap(T x1, T y1, T w1, T h1, T x2, T y2, T w2, T h2, bool directUp) {
    if (x1 + w1 < x2 || x2 + w2 < x1) return false;
    return directUp ? y1 - h1 <= y2 && y2 - h2 <= y1 : y1 + h1 >= y2 && y2 + h2 >= y1;
}

}  // namespace

Vector3D GameUtil::Sub(const Vector3D& a, const Vector3D& b) {
    return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
}

float GameUtil::Dot(const Vector3D& a, const Vector3D& b) {
    return a.x_ * b.x_ + a.z_ * b.z_;
}

// Positive when the turn from a to b goes from the x axis towards the z axis: (1, 0) and (0, 1)
// give 1. Parallel vectors give 0.
float GameUtil::Cross(const Vector3D& a, const Vector3D& b) {
    return a.x_ * b.z_ - a.z_ * b.x_;
}

float GameUtil::Abs(const Vector3D& a, const Vector3D& b) {
    return GetLenFrom2Pos(a, b);
}

// Dot leaves y out, so height does not count: (0, 0, 0) and (3, 9, 4) are 5 apart.
float GameUtil::GetLenFrom2Pos(const Vector3D& p1, const Vector3D& p2) {
    const Vector3D way = Sub(p1, p2);
    return std::sqrt(Dot(way, way));
}

// A negative dot product at an end means that c lies beyond that end, which is then the nearest
// point. Otherwise the perpendicular counts: for a = (0, 0), b = (10, 0) and c = (4, 3), Side is
// 30, and 30 / 10 = 3.
float GameUtil::GetDistanceFromPos(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
    const float length = Abs(b, a);
    // The test for length 0 also protects the division at the end.
    if (length == 0 || Dot(Sub(b, a), Sub(c, a)) < 0) return Abs(c, a);
    if (Dot(Sub(a, b), Sub(c, b)) < 0) return Abs(c, b);
    return std::abs(Side(a, b, c)) / length;
}

// Measured from the x axis towards y and cut to whole degrees. The arc cosine covers only 0 to
// 180, so the sign of vy picks the other half: (0, -1) gives 360 - 90 = 270.
int GameUtil::GetDegressFromVec(float vx, float vy) {
    const float length = std::sqrt(vx * vx + vy * vy);
    if (length < SHORTEST_VECTOR) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const double cosine = std::clamp(vx / length, -1.0f, 1.0f);
    const int degrees = static_cast<int>(std::acos(cosine) * 180 / std::numbers::pi);
    return vy < 0 ? 360 - degrees : degrees;
}

Vector3D GameUtil::GetRotateVec(float vx, float vy, int rotateDegree) {
    const auto [cosine, sine] = UnitVector(rotateDegree);
    return {static_cast<float>(vx * cosine - vy * sine), static_cast<float>(vx * sine + vy * cosine), 0};
}

// A `len` greater than the distance lands behind fromPos. On a way from x = 0 to x = 10, `len` 3
// gives 7.
Vector3D GameUtil::GetPosFrom2Pos_Len(const Vector3D& fromPos, const Vector3D& toPos, float len) {
    const float length = GetLenFrom2Pos(fromPos, toPos);
    if (length == 0) return {toPos.x_, 0, toPos.z_};
    return {toPos.x_ - (toPos.x_ - fromPos.x_) * len / length, 0,
            toPos.z_ - (toPos.z_ - fromPos.z_) * len / length};
}

// A goal between the start and the end of the step makes the two differences opposite in sign:
// from 0 with step 5 to goal 3 gives 3 * -2. Passing on one axis is enough.
bool GameUtil::Ch_movePointOver(const Vector3D& pos, const Vector3D& v, const Vector3D& chOverPos) {
    const auto passes = [](float from, float step, float goal) {
        return (goal - from) * (goal - (from + step)) <= 0;
    };
    return passes(pos.x_, v.x_, chOverPos.x_) || passes(pos.z_, v.z_, chOverPos.z_);
}

// Each segment must have the ends of the other strictly on opposite sides. Segments that only
// touch at an end, or lie on one line, give a product of 0 and do not cross.
bool GameUtil::ChCrossLine(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2) {
    return Side(a1, a2, b1) * Side(a1, a2, b2) < 0 && Side(b1, b2, a1) * Side(b1, b2, a2) < 0;
}

// Expects a1 and a2 on opposite sides of b1-b2, since the signs are dropped here. The crossing
// divides a1-a2 in the ratio of their distances from that line: 2 and 6 put it at 2 / 8 = 0.25 of
// the way.
Vector3D GameUtil::GetCrossPoint(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                 const Vector3D& b2) {
    const float d1 = std::abs(Side(b1, b2, a1));
    const float d2 = std::abs(Side(b1, b2, a2));
    return Along(a1, a2, RateChA(d1, d2, 1));
}

// `share` is the place of the foot along a-b, 0 at a and 1 at b. Without `limit` the foot may lie
// beyond either end. Where a or b itself is returned it keeps its height, while Along sets y to 0.
Vector3D GameUtil::GetCrossPoint(const Vector3D& a, const Vector3D& b, const Vector3D& c, bool limit) {
    const Vector3D way = Sub(b, a);
    const float squaredLength = Dot(way, way);
    if (squaredLength == 0) return a;
    const float share = Dot(way, Sub(c, a)) / squaredLength;
    if (limit && share <= 0) return a;
    if (limit && share >= 1) return b;
    return Along(a, b, share);
}

bool GameUtil::ChOnLine(const Vector3D& p1, const Vector3D& p2, float h, const Vector3D& target) {
    const float half = h * 0.5f;
    if (p1.x_ == p2.x_) return false;
    if (!IsBetween(target.x_, p1.x_, p2.x_, half) || !IsBetween(target.z_, p1.z_, p2.z_, half)) return false;
    const float slope = (p2.z_ - p1.z_) / (p2.x_ - p1.x_);
    const float lineZ = (p1.z_ - p1.x_ * slope) + slope * target.x_;
    // The band is `h` thick along z, not at right angles to the line.
    return IsBetween(target.z_, lineZ, lineZ, half);
}

bool GameUtil::ChOnLine(Point p1, Point p2, int h, Point target) {
    const int half = h / 2;
    if (!IsBetween(target.x, p1.x, p2.x, half) || !IsBetween(target.y, p1.y, p2.y, half)) return false;
    // The box test above has already kept the target within `half` of an upright line. Past this
    // point the ends differ in x, so the length divided by below is not 0.
    if (p1.x == p2.x) return true;
    const Point u = target - p1;
    const Point s = p2 - p1;
    const double distance = std::abs(u.x * s.y - u.y * s.x) / std::sqrt(s.x * s.x + s.y * s.y);
    return static_cast<float>(distance) < half;
}

bool GameUtil::ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2, bool directUp) {
    return RectsOverlap(x1, y1, w1, h1, x2, y2, w2, h2, directUp);
}

bool GameUtil::ChRectHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2,
                             bool directUp) {
    return RectsOverlap(x1, y1, w1, h1, x2, y2, w2, h2, directUp);
}

// True when the whole box from p1 (smallest x and y) to p2 (largest) lies inside the rectangle,
// which reaches from leftTopY down to leftTopY - h.
bool GameUtil::ChRectHitParallel(int leftTopX, int leftTopY, int w, int h, int p1X, int p1Y, int p2X,
                                 int p2Y) {
    return p1X >= leftTopX && p2X <= leftTopX + w && p2Y <= leftTopY && p1Y >= leftTopY - h;
}

// Each free cell weighs 1 and each closed one 0, so GetAryRateIndex2 picks evenly among the free
// cells. Each pick then closes its own surroundings for the next.
Vector<int> GameUtil::Get_notOverLapPosList(Span<Point> existAddressList, int divNumW, int divNumH,
                                            int setNum, int dis) {
    constexpr int OPEN = 1;
    auto weights = Vector<int>::Filled(divNumW * divNumH, OPEN);
    // Closes a square of 2 * dis + 1 cells a side, cut off at the borders so that it cannot spill
    // into a neighbouring row: `dis` 1 around (0, 0) closes four cells.
    const auto closeAround = [&](Point cell) {
        for (int y = std::max(cell.y - dis, 0); y <= std::min(cell.y + dis, divNumH - 1); ++y) {
            for (int x = std::max(cell.x - dis, 0); x <= std::min(cell.x + dis, divNumW - 1); ++x) {
                weights[y * divNumW + x] = 0;
            }
        }
    };
    for (const Point cell : existAddressList) {
        if (cell.x >= 0 && cell.x < divNumW && cell.y >= 0 && cell.y < divNumH) closeAround(cell);
    }

    Vector<int> picks;
    for (int i = 0; i < setNum; ++i) {
        // When the grid is full every cell opens again, also those around the existing addresses,
        // so later picks may come close to earlier ones or repeat them.
        if (!weights.Contains(OPEN)) std::ranges::fill(weights, OPEN);
        const int pick = CheckIndex(GetAryRateIndex2(weights), weights.Size());
        picks.Add(pick);
        closeAround({pick % divNumW, pick / divNumW});
    }
    return picks;
}

}  // namespace game
