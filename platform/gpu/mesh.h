// Triangles as the GPU takes them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/gpu/color.h"
#include "platform/gpu/geometry.h"
#include "platform/gpu/texture.h"

namespace platform {

struct Vertex {
    Vec3 position;
    Vec2 texcoord;
    Color32 color;
};

using Index = uint16_t;

/// The two triangles of four vertices given in order round a quad.
inline constexpr Index QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

/// Triangles that stay on the GPU between draws.
class Mesh {
public:
    void Set(std::span<const Vertex> vertices, std::span<const Index> triangles);
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Index> Triangles() const { return triangles_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<Index> triangles_;
    std::unique_ptr<GpuResource> resource_;
    bool uploadDue_ = false;

    friend class GlBackend;
};

}  // namespace platform
