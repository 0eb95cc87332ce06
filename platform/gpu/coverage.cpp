/*
 * Works out how placed triangles lie against a box of pixels. CoveredPixels clips each triangle to
 * the box and sums the areas that remain. BoundsOf finds the extent of the placed vertices, and
 * MissesBox uses it to tell, without looking at triangles, that no pixel of the box can be
 * touched. Vertices pass through the model matrix first, so its results must be in the box's pixel
 * units.
 */
#include "platform/gpu/coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/gpu/gl_backend.h"

namespace platform {
namespace {

struct Point {
    float x, y;
};

/// A triangle cut by the four edges of a box has at most seven corners.
using Polygon = std::array<Point, 9>;

/// Keeps the part of a polygon on the side of one edge where `inside` is not negative.
template <typename Inside>
int CutBy(const Polygon& from, int count, Polygon& to, Inside inside) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Point& a = from[i];
        const Point& b = from[(i + 1) % count];
        const float da = inside(a), db = inside(b);
        if (da >= 0) to[kept++] = a;
        if ((da < 0) != (db < 0)) {
            // The two distances lie on different sides of zero, so the divisor is not zero. With
            // da = 3 and db = -1, t is 0.75 and the new corner lies three quarters of the way from
            // a to b.
            const float t = da / (da - db);
            to[kept++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        }
    }
    return kept;
}

double TriangleInBox(Point a, Point b, Point c, const PixelBox& box) {
    Polygon one{a, b, c}, other{};
    int count = 3;
    const float left = static_cast<float>(box.left), right = static_cast<float>(box.right);
    const float bottom = static_cast<float>(box.bottom), top = static_cast<float>(box.top);
    // The two buffers swap roles at each cut. After four cuts the result is back in `one`, which
    // the area loop reads; an odd number of cuts would leave it in `other`.
    count = CutBy(one, count, other, [&](Point p) { return p.x - left; });
    count = CutBy(other, count, one, [&](Point p) { return right - p.x; });
    count = CutBy(one, count, other, [&](Point p) { return p.y - bottom; });
    count = CutBy(other, count, one, [&](Point p) { return top - p.y; });
    // Sums cross products around the outline, which gives twice the signed area: (0,0), (4,0),
    // (0,3) add up to 12, so the area is 6. The sign depends on the winding, hence the abs. A
    // polygon cut away entirely gives 0.
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const Point& p = one[i];
        const Point& q = one[(i + 1) % count];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

double CoveredPixels(std::span<const Vertex> vertices, std::span<const Index> triangles, const Matrix4& model,
                     const PixelBox& box) {
    if (box.IsEmpty()) return 0;
    const auto placed = [&](Index index) {
        const Vec3 p = model.MultiplyPoint(vertices[index].position);
        return Point{p.x, p.y};
    };
    double covered = 0;
    // Areas are added triangle by triangle, so overlapping triangles count more than once and the
    // sum can exceed the box. One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        covered +=
            TriangleInBox(placed(triangles[i]), placed(triangles[i + 1]), placed(triangles[i + 2]), box);
    }
    return covered;
}

PlacedBounds BoundsOf(std::span<const Vertex> vertices, const Matrix4& model) {
    constexpr float HIGHEST = std::numeric_limits<float>::max(),
                    LOWEST = std::numeric_limits<float>::lowest();
    // Starts inside out so that the first vertex sets every side. Without vertices it stays that
    // way, with left above right, which is why MissesBox handles the empty case first.
    PlacedBounds bounds{HIGHEST, HIGHEST, LOWEST, LOWEST, HIGHEST, LOWEST};
    for (const Vertex& vertex : vertices) {
        const Vec3 p = model.MultiplyPoint(vertex.position);
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.top = std::max(bounds.top, p.y);
        bounds.lowZ = std::min(bounds.lowZ, p.z);
        bounds.highZ = std::max(bounds.highZ, p.z);
    }
    return bounds;
}

// True is certain, false is not: only the bounds are compared, so a slanted triangle may miss the
// box and still get false.
bool MissesBox(std::span<const Vertex> vertices, const Matrix4& model, const PixelBox& box, float reach) {
    // The rasteriser places corners on a grid of subpixels, which may move an edge this far.
    constexpr float SNAP = 1.0f / 16;
    if (vertices.empty() || box.IsEmpty()) return true;
    const PlacedBounds placed = BoundsOf(vertices, model);
    const float beyond = reach + SNAP;
    // The first and the last column and row whose pixel centres the bounds take in, edges included.
    const auto first = [&](float edge) { return std::ceil(edge - beyond - 0.5f); };
    const auto last = [&](float edge) { return std::floor(edge + beyond - 0.5f); };
    // Pixel i has its centre at i + 0.5. With reach 0, a right edge at 10.4 gives floor(10.4 +
    // 0.0625 - 0.5) = 9, which misses a box starting at column 10, while 10.45 gives 10 and does
    // not. `right` and `top` are exclusive, hence the - 1.
    return last(placed.right) < static_cast<float>(box.left) ||
           first(placed.left) > static_cast<float>(box.right - 1) ||
           last(placed.top) < static_cast<float>(box.bottom) ||
           first(placed.bottom) > static_cast<float>(box.top - 1);
}

}  // namespace platform
