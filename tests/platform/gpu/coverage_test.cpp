/*
 * Checks two estimates of what a triangle list reaches in a pixel box: CoveredPixels, which gives
 * an area, and MissesBox, which tells whether a draw can be left out. Each test runs a table of
 * model matrices and boxes over small flat shapes built by Corners.
 */
#include "platform/gpu/coverage.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gpu/gl_backend.h"

namespace platform {
namespace {

// Only positions are set; texture coordinates and colour stay at their defaults, as the expected
// results rest on geometry alone.
std::vector<Vertex> Corners(std::initializer_list<Vec3> points) {
    std::vector<Vertex> vertices;
    for (const Vec3& point : points) vertices.push_back({point, {}, {}});
    return vertices;
}

TEST(CoveredPixels, CountsOnlyWhatFallsInsideTheBox) {
    const auto quad = Corners({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    // The whole triangle covers 8 pixels. Cut at x = 2 it keeps 8 - 2 = 6, a true area: counting
    // pixel centres would give 5 or 7, depending on those on the slope.
    const auto corner = Corners({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    const Index triangle[] = {0, 1, 2};
    // Overlap is not merged: the same triangle listed twice counts 8 + 8 = 16.
    const Index twice[] = {0, 1, 2, 0, 1, 2};
    // Scaled first, then moved: the 4 x 2 quad becomes 8 x 4 = 32 pixels from x = 10, so a box
    // that ends at x = 10 gets none.
    const Matrix4 doubled = Matrix4::Placement({10, 0, 0}, {2, 2, 1});
    const struct {
        const char* name;
        std::span<const Vertex> vertices;
        std::span<const Index> triangles;
        Matrix4 model;
        // Left, bottom, right, top; equal left and right make it empty.
        PixelBox box;
        double pixels;
    } cases[] = {
        {"inside", quad, QUAD_INDICES, {}, {0, 0, 100, 100}, 8},
        {"half cut off on the left", quad, QUAD_INDICES, {}, {2, 0, 100, 100}, 4},
        {"cut through its slope", corner, triangle, {}, {0, 0, 2, 100}, 6},
        {"placed and scaled", quad, QUAD_INDICES, doubled, {0, 0, 100, 100}, 32},
        {"placed outside", quad, QUAD_INDICES, doubled, {0, 0, 10, 100}, 0},
        {"drawn twice", corner, twice, {}, {0, 0, 100, 100}, 16},
        {"an empty box", quad, QUAD_INDICES, {}, {5, 5, 5, 9}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CoveredPixels(c.vertices, c.triangles, c.model, c.box), c.pixels) << c.name;
    }
}

// Pixel centres decide. Moved by 0.4 the quad ends at x = 4.4, short of the centre at 4.5; moved
// by 0.5 it touches that centre, which counts as reaching it.
TEST(MissesBox, OnlyWhenNoPartCanReachTheBox) {
    const auto quad = Corners({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    // The quad now spans x 10 to 14 and y 20 to 22.
    const Matrix4 moved = Matrix4::Placement({10, 20, 0});
    const struct {
        const char* name;
        Matrix4 model;
        PixelBox box;
        bool misses;
    } cases[] = {
        {"inside", {}, {0, 0, 100, 100}, false},
        {"across the box's left edge", {}, {2, 0, 100, 100}, false},
        {"over a box smaller than itself", {}, {1, 1, 2, 2}, false},
        {"ending on the box's left edge", {}, {4, 0, 100, 100}, true},
        {"ending on the box's bottom edge", {}, {0, 2, 100, 100}, true},
        {"beyond the right", moved, {0, 0, 10, 100}, true},
        {"placed into the box", moved, {12, 21, 20, 30}, false},
        {"beyond the top", moved, {0, 0, 100, 20}, true},
        {"an empty box", {}, {1, 1, 1, 2}, true},
        {"reaching into the box short of a pixel centre",
         Matrix4::Placement({0.4f, 0, 0}),
         {4, 0, 100, 100},
         true},
        {"reaching a pixel centre with its edge", Matrix4::Placement({0.5f, 0, 0}), {4, 0, 100, 100}, false},
        {"reaching one below with its edge", Matrix4::Placement({0, -1.5f, 0}), {0, 0, 100, 100}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MissesBox(quad, c.model, c.box), c.misses) << c.name;
    // A line lights the pixels whose centres lie within half a pixel of it.
    EXPECT_FALSE(MissesBox(quad, {}, {0, 2, 100, 100}, 0.5f)) << "a line along the box's bottom edge";
    // Widened by 0.5, the top edge at y = 2 reaches 2.5, the centre of row 2 but not that of row
    // 3.
    EXPECT_TRUE(MissesBox(quad, {}, {0, 3, 100, 100}, 0.5f)) << "a line below the box";
    EXPECT_TRUE(MissesBox({}, {}, {0, 0, 100, 100})) << "no vertices";
}

}  // namespace
}  // namespace platform
