#include "platform/gpu/texel_edges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

/// The texel of each pixel centre from `low` to `high` inside the span, and how far inside it the centre
/// lies.
struct Sampled {
    int texel;
    double inside;
};

std::vector<Sampled> SampleCentres(std::span<const TexelSpan> runs, int low, int high) {
    std::vector<Sampled> sampled;
    for (int pixel = low; pixel < high; ++pixel) {
        const double centre = pixel + 0.5;
        for (const TexelSpan& run : runs) {
            if (centre < std::min(run.start, run.end) || centre >= std::max(run.start, run.end)) continue;
            const double texel =
                run.from + (centre - run.start) * (run.to - run.from) / (run.end - run.start);
            const double floor = std::floor(texel);
            sampled.push_back({static_cast<int>(floor), std::min(texel - floor, floor + 1 - texel)});
        }
    }
    return sampled;
}

TEST(TexelEdges, EveryCentreKeepsItsTexelAndLiesTheMarginInsideIt) {
    // The field's copy across and down at one zoom and across at another; 2.5 and 3.2 pixels a texel from a
    // pixel centre or edge; mirrored; halved; unscaled from a pixel centre.
    const struct {
        TexelSpan span;
        int pixels;
    } cases[] = {
        {{-0.3, 1278.3, 0.005, 607.99}, 1278},
        {{-0.3, 720.3, 170.01, 511.995}, 720},
        {{-0.3, 1278.3, 0.005, 552.99}, 1278},
        {{0.5, 1000.5, 10, 410}, 1001},
        {{0, 1000, 10, 410}, 1000},
        {{0.3, 960.3, 3, 303}, 961},
        {{500, 0, 3, 203}, 500},
        {{0, 600, 0, 1200}, 600},
        {{0.5, 100.5, 3, 103}, 101},
    };
    for (const auto& c : cases) {
        const SpanRuns cut = SpanOffTexelEdges(c.span, 0, c.pixels, 2048, 16);
        const auto runs = cut.Runs();
        ASSERT_FALSE(runs.empty()) << c.span.start << " " << c.span.to;
        const std::vector<TexelSpan> whole{c.span};
        const auto before = SampleCentres(whole, 0, c.pixels), after = SampleCentres(runs, 0, c.pixels);
        ASSERT_EQ(after.size(), before.size()) << "the runs cover other pixels";
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].texel, before[i].texel) << "pixel " << i;
            EXPECT_GE(after[i].inside, TEXEL_EDGE_MARGIN * 0.999) << "pixel " << i;
        }
        EXPECT_EQ(runs.front().start, c.span.start);
        EXPECT_EQ(runs.back().end, c.span.end);
    }
}

TEST(TexelEdges, FindsCentresNearAnEdgeAtScalesNearAFewPixelsATexel) {
    // Pictures enlarged two, three and four times, and shrunk by half, reaching beyond their pixels and
    // sampled inside their texels by a few thousandths, from offsets a tenth of a pixel apart.
    for (const double pixelsPerTexel : {2.0, 3.0, 4.0, 0.5}) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            const double texels = 40, start = tenth / 10.0 - 0.3, end = start + texels * pixelsPerTexel + 0.6;
            const TexelSpan span{start, end, 7.005, 7 + texels - 0.01};
            const SpanRuns cut = SpanOffTexelEdges(span, -10, 200, 256, 16);
            const std::vector<TexelSpan> whole{span};
            const auto before = SampleCentres(whole, -10, 200);
            const auto after = SampleCentres(cut.Empty() ? std::span(whole) : cut.Runs(), -10, 200);
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < before.size(); ++i) {
                ASSERT_EQ(after[i].texel, before[i].texel)
                    << pixelsPerTexel << " from " << start << ", " << i;
                ASSERT_GE(after[i].inside, TEXEL_EDGE_MARGIN * 0.999)
                    << pixelsPerTexel << " from " << start << ", " << i;
            }
        }
    }
}

TEST(TexelEdges, LeavesASpanWhoseCentresLieClearOfEveryEdge) {
    // Unscaled from a whole pixel, and doubled from a whole pixel: every centre a quarter texel or more
    // inside.
    EXPECT_TRUE(SpanOffTexelEdges({0, 100, 5, 105}, 0, 100, 256, 16).Empty());
    EXPECT_TRUE(SpanOffTexelEdges({10, 210, 0, 100}, 0, 300, 256, 16).Empty());
    // A span placed by a broken matrix is drawn as it comes.
    EXPECT_TRUE(SpanOffTexelEdges({0, INFINITY, 0, 10}, 0, 100, 256, 16).Empty());
    EXPECT_TRUE(SpanOffTexelEdges({0, 100, NAN, 10}, 0, 100, 256, 16).Empty());
    // Centres that crowd the edges on both sides need more runs than it may take.
    EXPECT_TRUE(SpanOffTexelEdges({-0.3, 1278.3, 0.005, 607.99}, 0, 1278, 1024, 1).Empty());
}

TEST(TexelEdges, KeepsTextureCoordinatesInsideTheTextureByMovingTheEnd) {
    // Pixel centres on texel edges from the texture's first texel to its last: the coordinates move up by the
    // margin, so the far end comes in by as much, short of the last centre.
    const SpanRuns cut = SpanOffTexelEdges({0.5, 256.5, 0, 256}, 0, 257, 256, 16);
    const auto runs = cut.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_DOUBLE_EQ(runs[0].from, TEXEL_EDGE_MARGIN);
    EXPECT_DOUBLE_EQ(runs[0].to, 256);
    EXPECT_DOUBLE_EQ(runs[0].end, 256.5 - TEXEL_EDGE_MARGIN);
}

}  // namespace
}  // namespace platform
