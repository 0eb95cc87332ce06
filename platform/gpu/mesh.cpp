/*
 * Copies new triangles into a mesh and flags its GPU data as out of date.
 */
#include "platform/gpu/mesh.h"

namespace platform {

void Mesh::Set(std::span<const Vertex> vertices, std::span<const Index> triangles) {
    vertices_.assign(vertices.begin(), vertices.end());
    triangles_.assign(triangles.begin(), triangles.end());
    uploadDue_ = true;
}

}  // namespace platform
