// Pictures sampled texel by texel take, at each pixel, the texel that holds the pixel's centre. Where a
// centre lies within a hair of the edge between two texels, as at many scales some do, the software
// rasteriser's quick way for flat quads and its general way may take different texels, since they step across
// a quad with different precision. Here such quads are cut where needed and their texture coordinates moved
// by less than any centre lies from its edge, so that every centre keeps its texel and lies well inside it on
// either way.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/gpu/mesh.h"

namespace platform {

/// Texels; more than either way of the rasteriser strays from the exact texture coordinate.
inline constexpr double TEXEL_EDGE_MARGIN = 1.0 / 512;

/// A quad's texture coordinates along one axis of the target, in texels: `from` at position `start` and
/// `to` at `end`, both in pixels.
struct TexelSpan {
    double start, end, from, to;
};

/// The most runs along one axis of a quad.
inline constexpr int MAX_SPAN_RUNS = 16;

/// Runs of a span, kept without allocating since nearly every quad of a frame is looked at.
class SpanRuns {
public:
    // Provided, so that an empty one is not first cleared whole.
    SpanRuns() {}
    void Add(const TexelSpan& run) { runs_.at(static_cast<size_t>(count_++)) = run; }
    void Reverse() { std::reverse(runs_.begin(), runs_.begin() + count_); }
    std::span<const TexelSpan> Runs() const { return {runs_.data(), static_cast<size_t>(count_)}; }
    bool Empty() const { return count_ == 0; }

private:
    // Left unset beyond `count_`: a span is looked at for nearly every quad drawn.
    std::array<TexelSpan, MAX_SPAN_RUNS> runs_;
    int count_ = 0;
};

/// Cuts the pixels between `span.start` and `span.end` whose centres lie inside `[low, high)` into runs,
/// each with its own part of the span moved by at most a margin, such that every centre keeps its texel and
/// lies at least `TEXEL_EDGE_MARGIN` inside it; runs follow one another from `start` to `end`. `limit` is the
/// texture's size in texels, which the moved texture coordinates keep within. Empty when the span is kept as
/// it is, and also when it cannot be cut within `maxRuns`, at most `MAX_SPAN_RUNS`.
SpanRuns SpanOffTexelEdges(const TexelSpan& span, int low, int high, double limit, int maxRuns);

/// Rewrites the upright quads of one colour and depth among `vertices` with texture coordinates that keep
/// every pixel centre inside the box `[left, right) x [bottom, top)` off the texel edges of a texture of
/// `width` by `height` texels, cutting them where that needs it. Returns false when the draw is to be sent as
/// it came: every quad is kept as it is, or the cut quads would need more vertices than a draw indexes.
bool KeepCentresOffTexelEdges(std::span<const Vertex> vertices, std::span<const Index> indices, int width,
                              int height, int left, int bottom, int right, int top,
                              std::vector<Vertex>& outVertices, std::vector<Index>& outIndices);

}  // namespace platform
