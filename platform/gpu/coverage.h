// How many pixels a draw covers: the measure of what a software rasteriser has to shade.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gpu/geometry.h"
#include "platform/gpu/mesh.h"

namespace platform {

struct PixelBox;

/// Pixels covered by the triangles once `model` has placed them in pixels, counted only inside `box`.
/// Overlapping triangles count each time.
double CoveredPixels(std::span<const Vertex> vertices, std::span<const Index> triangles, const Matrix4& model,
                     const PixelBox& box);

/// The corners of the box around the vertices once `model` has placed them in pixels, and the least and the
/// greatest z.
struct PlacedBounds {
    float left, bottom, right, top;
    float lowZ, highZ;
};
PlacedBounds BoundsOf(std::span<const Vertex> vertices, const Matrix4& model);

/// True when the vertices, once `model` has placed them in pixels, take in the centre of no pixel inside
/// `box`, so that a draw of them would change nothing. A draw may light pixels whose centres lie `reach`
/// beyond its vertices: half a pixel for lines.
bool MissesBox(std::span<const Vertex> vertices, const Matrix4& model, const PixelBox& box, float reach = 0);

/// What the GPU was asked to do since the counts were last taken.
struct DrawCounts {
    /// Draw calls sent, merged draws counting once.
    int64_t draws = 0;
    /// Pixels shaded by triangles and by copies between targets.
    int64_t pixels = 0;
    /// Of those, the pixels copied unscaled from one target to another, which the driver moves as memory
    /// rather than shading them.
    int64_t copiedPixels = 0;
    /// Pixels cleared, which costs far less than shading them.
    int64_t clearedPixels = 0;
    /// Changes of the framebuffer that clears, draws and copies go to.
    int64_t framebufferSwitches = 0;
    /// Times that what was sent to a framebuffer went to the rasteriser: at each switch away from it, and at
    /// each flush. Each starts the rasteriser's threads and waits for them.
    int64_t handOvers = 0;
};

}  // namespace platform
