#include "platform/gpu/texel_edges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {
namespace {

/// The most runs along one axis of a quad. A scale at which centres crowd the edges on both sides needs
/// many; the quad is then kept as it is.
constexpr int MAX_RUNS = 16;

/// Pixels along an axis, first and last, whose texture coordinates move alike.
struct Run {
    int first, last;
    double shift;
};

/// How far the texture coordinates of a run of centres must move so that each lies the margin inside its
/// texel; none when it cannot. `nearLow` and `nearHigh`: the least distance of a centre from the edge of its
/// texel below it and from the one above.
std::optional<double> ShiftFor(double nearLow, double nearHigh) {
    if (nearLow + nearHigh < 2 * TEXEL_EDGE_MARGIN) return std::nullopt;
    if (nearLow < TEXEL_EDGE_MARGIN) return TEXEL_EDGE_MARGIN - nearLow;
    if (nearHigh < TEXEL_EDGE_MARGIN) return nearHigh - TEXEL_EDGE_MARGIN;
    return 0.0;
}

/// Where along the span a texture coordinate moved by `shift` reaches `bound`; none when that moves the end
/// of the span past a pixel centre, which would change what it covers.
std::optional<double> EndWithin(double end, double texel, double slope, double shift, double bound) {
    if (slope == 0) return std::nullopt;
    const double moved = end + (bound - texel - shift) / slope;
    const auto firstCentre = [](double edge) { return std::ceil(edge - 0.5); };
    if (firstCentre(moved) != firstCentre(end)) return std::nullopt;
    return moved;
}

bool IsUpright(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x && a.texcoord.y == b.texcoord.y && b.texcoord.x == c.texcoord.x &&
           c.texcoord.y == d.texcoord.y && d.texcoord.x == a.texcoord.x;
}

bool IsPlainQuad(std::span<const Vertex, 4> quad) {
    return std::ranges::all_of(quad, [&](const Vertex& vertex) {
        return vertex.color == quad[0].color && vertex.position.z == quad[0].position.z;
    });
}

}  // namespace

std::vector<TexelSpan> SpanOffTexelEdges(const TexelSpan& span, int low, int high, double limit,
                                         int maxRuns) {
    const bool finite = std::isfinite(span.start) && std::isfinite(span.end) && std::isfinite(span.from) &&
                        std::isfinite(span.to);
    if (!finite || span.start == span.end || low >= high) return {};
    const double slope = (span.to - span.from) / (span.end - span.start);
    const auto texelAt = [&](double position) { return span.from + (position - span.start) * slope; };
    const double lowEdge = std::min(span.start, span.end), highEdge = std::max(span.start, span.end);
    // Only the pixels from `low` to `high` count, so the edges are first brought near them.
    const auto firstCentre = [&](double edge) {
        return static_cast<int>(std::ceil(std::clamp(edge, low - 1.0, high + 1.0) - 0.5));
    };
    const int first = std::max(firstCentre(lowEdge), low);
    const int last = std::min(firstCentre(highEdge) - 1, high - 1);
    if (first > last) return {};

    std::vector<Run> runs;
    double nearLow = 1, nearHigh = 1;
    int runFirst = first;
    for (int pixel = first; pixel <= last; ++pixel) {
        const double texel = texelAt(pixel + 0.5);
        const double inside = texel - std::floor(texel);
        const double lower = std::min(nearLow, inside), higher = std::min(nearHigh, 1 - inside);
        if (ShiftFor(lower, higher)) {
            nearLow = lower;
            nearHigh = higher;
            continue;
        }
        // This centre lies too near an edge on the other side from an earlier one: it starts a run of its
        // own.
        runs.push_back({runFirst, pixel - 1, *ShiftFor(nearLow, nearHigh)});
        if (std::ssize(runs) == maxRuns) return {};
        runFirst = pixel;
        nearLow = inside;
        nearHigh = 1 - inside;
    }
    runs.push_back({runFirst, last, *ShiftFor(nearLow, nearHigh)});
    if (runs.size() == 1 && runs.front().shift == 0) return {};

    // Runs meet at the pixel edges between them; the outer ones keep the span's ends.
    std::vector<TexelSpan> cut;
    for (size_t i = 0; i < runs.size(); ++i) {
        const double shift = runs[i].shift;
        double lower = i == 0 ? lowEdge : runs[i].first;
        double upper = i + 1 == runs.size() ? highEdge : runs[i].last + 1;
        double lowerTexel = texelAt(lower) + shift, upperTexel = texelAt(upper) + shift;
        // A texture coordinate past the texture's edge would send it from its shared texture; the end of the
        // span moves instead, where that covers the same pixels.
        for (auto [end, texel] : {std::pair{&lower, &lowerTexel}, std::pair{&upper, &upperTexel}}) {
            const double bound = std::clamp(*texel, 0.0, limit);
            if (bound == *texel) continue;
            const auto moved = EndWithin(*end, texelAt(*end), slope, shift, bound);
            if (!moved) return {};
            *end = *moved;
            *texel = bound;
        }
        cut.push_back(span.start < span.end ? TexelSpan{lower, upper, lowerTexel, upperTexel}
                                            : TexelSpan{upper, lower, upperTexel, lowerTexel});
    }
    if (span.start > span.end) std::ranges::reverse(cut);
    return cut;
}

bool KeepCentresOffTexelEdges(std::span<const Vertex> vertices, std::span<const Index> indices, int width,
                              int height, int left, int bottom, int right, int top,
                              std::vector<Vertex>& outVertices, std::vector<Index>& outIndices) {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != QUAD_INDICES[i % 6] + i / 6 * 4) return false;
    }
    const auto w = static_cast<double>(width), h = static_cast<double>(height);
    bool changed = false;
    const auto add = [&](const Vertex& at, float x, float y, float u, float v) {
        outVertices.push_back({{x, y, at.position.z}, {u, v}, at.color});
    };
    for (size_t quad = 0; quad < vertices.size(); quad += 4) {
        const std::span<const Vertex, 4> corners(vertices.subspan(quad, 4));
        const Vertex &a = corners[0], &b = corners[1], &c = corners[2];
        std::vector<TexelSpan> across, down;
        if (IsUpright(a, b, c, corners[3]) && IsPlainQuad(corners)) {
            across = SpanOffTexelEdges({a.position.x, b.position.x, a.texcoord.x * w, b.texcoord.x * w}, left,
                                       right, w, MAX_RUNS);
            down = SpanOffTexelEdges({a.position.y, c.position.y, a.texcoord.y * h, c.texcoord.y * h}, bottom,
                                     top, h, MAX_RUNS);
        }
        if (across.empty() && down.empty()) {
            if (changed) outVertices.insert(outVertices.end(), corners.begin(), corners.end());
            continue;
        }
        if (!changed) {
            outVertices.assign(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(quad));
            changed = true;
        }
        if (across.empty()) across = {{a.position.x, b.position.x, a.texcoord.x * w, b.texcoord.x * w}};
        if (down.empty()) down = {{a.position.y, c.position.y, a.texcoord.y * h, c.texcoord.y * h}};
        for (const TexelSpan& row : down) {
            for (const TexelSpan& column : across) {
                const auto x0 = static_cast<float>(column.start), x1 = static_cast<float>(column.end);
                const auto y0 = static_cast<float>(row.start), y1 = static_cast<float>(row.end);
                const auto u0 = static_cast<float>(column.from / w), u1 = static_cast<float>(column.to / w);
                const auto v0 = static_cast<float>(row.from / h), v1 = static_cast<float>(row.to / h);
                add(a, x0, y0, u0, v0);
                add(a, x1, y0, u1, v0);
                add(a, x1, y1, u1, v1);
                add(a, x0, y1, u0, v1);
            }
        }
    }
    if (!changed || outVertices.size() > std::numeric_limits<Index>::max()) return false;
    outIndices.clear();
    for (size_t quad = 0; quad < outVertices.size(); quad += 4) {
        for (const Index index : QUAD_INDICES) outIndices.push_back(static_cast<Index>(quad + index));
    }
    return true;
}

}  // namespace platform
