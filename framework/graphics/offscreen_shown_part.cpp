// The part of the static layer that reaches the shown area. The layer holds the whole map, of which the
// picture shows a small part; the triangles that lie wholly outside it would only cost the driver their
// setting up, every pass.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/graphics/offscreen.h"
#include "platform/gpu/mesh.h"

namespace framework {
namespace {

/// Pixels round the shown area in which triangles are kept, whatever the rounding of their corners.
constexpr float MARGIN = 1;

struct Box {
    float left, bottom, right, top;
};

/// The shown area in the camera's pixels, y up from the bottom.
Box CameraBox(const platform::Rect& area, int textureHeight) {
    const auto pixel = [](float edge) { return static_cast<float>(std::lround(edge)); };
    const auto height = static_cast<float>(textureHeight);
    return {pixel(area.x) - MARGIN, height - pixel(area.y + area.height) - MARGIN,
            pixel(area.x + area.width) + MARGIN, height - pixel(area.y) + MARGIN};
}

bool Misses(const platform::Vec3& a, const platform::Vec3& b, const platform::Vec3& c, const Box& box) {
    return std::max({a.x, b.x, c.x}) <= box.left || std::min({a.x, b.x, c.x}) >= box.right ||
           std::max({a.y, b.y, c.y}) <= box.bottom || std::min({a.y, b.y, c.y}) >= box.top;
}

/// Whether the triangles are pairs, each a quad of four vertices of its own, in the vertices' order.
bool IsQuadList(std::span<const platform::Index> triangles, size_t vertices) {
    if (vertices % 4 != 0 || triangles.size() != vertices / 4 * 6) return false;
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (triangles[i] != platform::QUAD_INDICES[i % 6] + i / 6 * 4) return false;
    }
    return true;
}

}  // namespace

platform::Mesh& Offscreen::ShownPartOf(MeshBuilder::Group& group, const platform::Matrix4& matrix) {
    if (!shownArea_) return group.mesh;
    if (shownPartsBuilds_ != staticBuilds_) {
        shownParts_.clear();
        shownPartsBuilds_ = staticBuilds_;
    }
    ShownPart& part = shownParts_[&group];
    if (part.made && part.matrix == matrix && part.area == shownArea_)
        return part.whole ? group.mesh : part.mesh;
    part.made = true;
    part.matrix = matrix;
    part.area = shownArea_;

    const auto vertices = group.mesh.Vertices();
    const auto triangles = group.mesh.Triangles();
    const Box box = CameraBox(*shownArea_, GetHeight());
    std::vector<platform::Vec3> placed;
    placed.reserve(vertices.size());
    for (const platform::Vertex& vertex : vertices) placed.push_back(matrix.MultiplyPoint(vertex.position));

    // Kept in their order, which decides where they overlap. A quad is kept or left whole, so that what is
    // kept of quads is quads, which the rasteriser can draw the quicker way.
    const size_t unit = IsQuadList(triangles, vertices.size()) ? 6 : 3;
    std::vector<platform::Vertex> keptVertices;
    std::vector<platform::Index> keptTriangles;
    std::vector<int32_t> newIndex(vertices.size(), -1);
    for (size_t i = 0; i + unit <= triangles.size(); i += unit) {
        const auto corners = triangles.subspan(i, unit);
        bool misses = true;
        for (size_t t = 0; t < unit; t += 3)
            misses =
                misses && Misses(placed[corners[t]], placed[corners[t + 1]], placed[corners[t + 2]], box);
        if (misses) continue;
        for (const platform::Index corner : corners) {
            if (newIndex[corner] < 0) {
                newIndex[corner] = static_cast<int32_t>(keptVertices.size());
                keptVertices.push_back(vertices[corner]);
            }
            keptTriangles.push_back(static_cast<platform::Index>(newIndex[corner]));
        }
    }
    part.whole = keptTriangles.size() == triangles.size();
    part.mesh.Set(part.whole ? std::span<const platform::Vertex>() : keptVertices,
                  part.whole ? std::span<const platform::Index>() : keptTriangles);
    return part.whole ? group.mesh : part.mesh;
}

}  // namespace framework
