#include "platform/gpu/texel_edges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {
namespace {

/// A scale at which centres crowd the edges on both sides needs many runs; past these the quad is kept as it
/// is.
constexpr int MAX_RUNS = MAX_SPAN_RUNS;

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

/// The whole number nearest to `value`, for values far inside the range of a texture, without the library
/// call that rounding is on some machines.
double NearestWhole(double value) {
    constexpr double ROUNDER = 6755399441055744.0;  // 1.5 * 2^52: adding it leaves no fraction.
    return value + ROUNDER - ROUNDER;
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

/// The least distance of a centre from the edge of its texel below it, and from the one above.
struct Distances {
    double low, high;
};

/// The distances of `count` centres a pixel apart from the edges of their texels, the first at `firstTexel`;
/// none when the distance of some centre is not found this way, which then lies near an edge.
std::optional<Distances> Clearance(double firstTexel, double slope, int count) {
    // Centres a few pixels apart lie a whole number of texels and a little more apart, so every few centres
    // lie inside their texels as the first of them does but for a drift, which is even. Each such class of
    // centres then lies inside a texel between where its first and last centres lie, unless it crosses an
    // edge.
    constexpr int MOST_PIXELS = 4;
    int period = 1;
    double drift = slope - NearestWhole(slope);
    for (int pixels = 2; pixels <= MOST_PIXELS; ++pixels) {
        const double texels = slope * pixels;
        if (const double left = texels - NearestWhole(texels); std::abs(left) < std::abs(drift)) {
            period = pixels;
            drift = left;
        }
    }
    Distances distances{1, 1};
    for (int first = 0; first < std::min(period, count); ++first) {
        const double from = firstTexel + first * slope;
        const double to = from + (count - 1 - first) / period * drift;
        const double edge = std::floor(from);
        if (std::floor(to) != edge) return std::nullopt;
        distances.low = std::min(distances.low, std::min(from, to) - edge);
        distances.high = std::min(distances.high, edge + 1 - std::max(from, to));
    }
    return distances;
}

/// Cuts the pixels from `first` to `last` into runs whose centres all lie the margin inside their texels once
/// moved alike; the number of runs, or 0 when that takes more than `maxRuns`.
template <typename TexelAt>
int CutIntoRuns(const TexelAt& texelAt, int first, int last, int maxRuns,
                std::array<Run, MAX_SPAN_RUNS>& runs) {
    int count = 0;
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
        if (count + 1 >= maxRuns) return 0;
        runs[count++] = {runFirst, pixel - 1, *ShiftFor(nearLow, nearHigh)};
        runFirst = pixel;
        nearLow = inside;
        nearHigh = 1 - inside;
    }
    runs[count++] = {runFirst, last, *ShiftFor(nearLow, nearHigh)};
    return count;
}

}  // namespace

SpanRuns SpanOffTexelEdges(const TexelSpan& span, int low, int high, double limit, int maxRuns) {
    maxRuns = std::min(maxRuns, MAX_SPAN_RUNS);
    const bool finite = std::isfinite(span.start) && std::isfinite(span.end) && std::isfinite(span.from) &&
                        std::isfinite(span.to);
    if (!finite || span.start == span.end || low >= high) return {};
    const double slope = (span.to - span.from) / (span.end - span.start);
    if (!std::isfinite(slope)) return {};
    const auto texelAt = [&](double position) { return span.from + (position - span.start) * slope; };
    const double lowEdge = std::min(span.start, span.end), highEdge = std::max(span.start, span.end);
    // Only the pixels from `low` to `high` count, so the edges are first brought near them.
    const auto firstCentre = [&](double edge) {
        return static_cast<int>(std::ceil(std::clamp(edge, low - 1.0, high + 1.0) - 0.5));
    };
    const int first = std::max(firstCentre(lowEdge), low);
    const int last = std::min(firstCentre(highEdge) - 1, high - 1);
    if (first > last) return {};

    const auto clearance = Clearance(texelAt(first + 0.5), slope, last - first + 1);
    if (clearance && clearance->low >= TEXEL_EDGE_MARGIN && clearance->high >= TEXEL_EDGE_MARGIN) return {};
    std::array<Run, MAX_SPAN_RUNS> runs;
    int count = 1;
    if (const auto shift = clearance ? ShiftFor(clearance->low, clearance->high) : std::nullopt) {
        runs[0] = {first, last, *shift};
    } else {
        count = CutIntoRuns(texelAt, first, last, maxRuns, runs);
        if (count == 0) return {};
    }
    if (count == 1 && runs[0].shift == 0) return {};

    // Runs meet at the pixel edges between them; the outer ones keep the span's ends.
    SpanRuns cut;
    for (int i = 0; i < count; ++i) {
        const double shift = runs[i].shift;
        double lower = i == 0 ? lowEdge : runs[i].first;
        double upper = i + 1 == count ? highEdge : runs[i].last + 1;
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
        cut.Add(span.start < span.end ? TexelSpan{lower, upper, lowerTexel, upperTexel}
                                      : TexelSpan{upper, lower, upperTexel, lowerTexel});
    }
    if (span.start > span.end) cut.Reverse();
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
        const bool upright = IsUpright(a, b, c, corners[3]) && IsPlainQuad(corners);
        SpanRuns across =
            upright ? SpanOffTexelEdges({a.position.x, b.position.x, a.texcoord.x * w, b.texcoord.x * w},
                                        left, right, w, MAX_RUNS)
                    : SpanRuns();
        SpanRuns down =
            upright ? SpanOffTexelEdges({a.position.y, c.position.y, a.texcoord.y * h, c.texcoord.y * h},
                                        bottom, top, h, MAX_RUNS)
                    : SpanRuns();
        if (across.Empty() && down.Empty()) {
            if (changed) outVertices.insert(outVertices.end(), corners.begin(), corners.end());
            continue;
        }
        if (!changed) {
            outVertices.assign(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(quad));
            changed = true;
        }
        if (across.Empty()) across.Add({a.position.x, b.position.x, a.texcoord.x * w, b.texcoord.x * w});
        if (down.Empty()) down.Add({a.position.y, c.position.y, a.texcoord.y * h, c.texcoord.y * h});
        for (const TexelSpan& row : down.Runs()) {
            for (const TexelSpan& column : across.Runs()) {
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
