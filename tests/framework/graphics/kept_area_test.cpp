#include "framework/graphics/kept_area.h"

#include "framework/graphics/graphics_scopes.h"
#include "platform/gpu/geometry.h"
#include "tests/support/framework/gl_screen.h"

namespace framework {
namespace {

constexpr int TOP = 10, SIDE = 20;

/// Each frame starts black, so whatever the area shows was painted or copied back in that frame.
class KeptAreaTest : public GlScreenTest {
protected:
    /// A frame with the area at (left, TOP), filled in the colour of the key with a blue pixel at its corner.
    void Frame(int left, int key, bool batched = false) {
        Paint([&](Graphics& g) {
            std::optional<BatchScope> batch;
            if (batched) batch.emplace(g);
            const int keys[] = {key};
            kept_.Draw(g, left, TOP, SIDE, SIDE, keys, [&] {
                ++paints_;
                g.SetColor(key == 0 ? Graphics::RED : Graphics::LIME);
                g.FillRect(0, 0, SIZE, SIZE);
                g.SetColor(Graphics::BLUE);
                g.FillRect(left, TOP, 1, 1);
            });
        });
    }

    /// A frame with the area at (10, TOP) in which only `shown` is put back of a picture kept before.
    bool FrameOfParts(int key, std::span<const platform::Rect> shown) {
        bool restored = false;
        Paint([&](Graphics& g) {
            const int keys[] = {key};
            restored = kept_.DrawParts(g, 10, TOP, SIDE, SIDE, keys, shown, [&] {
                ++paints_;
                g.SetColor(Graphics::LIME);
                g.FillRect(0, 0, SIZE, SIZE);
            });
        });
        return restored;
    }

    KeptArea kept_;
    int paints_ = 0;
};

TEST_F(KeptAreaTest, ShowsWhatItPaintedUntilTheKeyOrThePlaceChanges) {
    const struct {
        int left, key;
        bool paints;
        int fill;
    } frames[] = {{10, 0, true, 0xFF0000},  {10, 0, false, 0xFF0000}, {10, 1, true, 0x00FF00},
                  {10, 1, false, 0x00FF00}, {30, 1, true, 0x00FF00},  {30, 1, false, 0x00FF00}};
    for (int frame = 0; const auto& f : frames) {
        SCOPED_TRACE(frame++);
        const int paintsBefore = paints_;
        Frame(f.left, f.key);
        EXPECT_EQ(paints_ - paintsBefore, f.paints ? 1 : 0);
        EXPECT_EQ(Ink(), Rectangle(f.left, TOP, f.left + SIDE, TOP + SIDE));
        EXPECT_EQ(At(f.left, TOP), 0x0000FF);
        EXPECT_EQ(At(f.left + SIDE - 1, TOP + SIDE - 1), f.fill);
    }
}

TEST_F(KeptAreaTest, PutsBackOnlyThePartsAskedForAndPaintsWholeWhenTheKeyChanges) {
    Frame(10, 0);
    // One part inside the area, one reaching out of it.
    const platform::Rect parts[] = {{12, TOP + 2, 4, 3}, {25, TOP + 15, 20, 20}};
    EXPECT_TRUE(FrameOfParts(0, parts));
    EXPECT_EQ(paints_, 1);
    EXPECT_EQ(Ink(), Rectangle(12, TOP + 2, 10 + SIDE, TOP + SIDE));
    const struct {
        int x, y, rgb;
    } pixels[] = {{12, TOP + 2, 0xFF0000},  {15, TOP + 4, 0xFF0000},  {16, TOP + 4, 0}, {20, TOP + 10, 0},
                  {25, TOP + 15, 0xFF0000}, {29, TOP + 19, 0xFF0000}, {30, TOP + 19, 0}};
    for (const auto& p : pixels) EXPECT_EQ(At(p.x, p.y), p.rgb) << p.x << "," << p.y;

    EXPECT_FALSE(FrameOfParts(1, parts));
    EXPECT_EQ(paints_, 2);
    EXPECT_EQ(Ink(), Rectangle(10, TOP, 10 + SIDE, TOP + SIDE));
    EXPECT_EQ(At(12, TOP + 2), 0x00FF00);
}

TEST_F(KeptAreaTest, PaintsEveryTimeInsideABatch) {
    for (int frame = 1; frame <= 2; ++frame) {
        Frame(10, 0, true);
        EXPECT_EQ(paints_, frame);
        EXPECT_EQ(Ink(), Rectangle(10, TOP, 10 + SIDE, TOP + SIDE));
        EXPECT_EQ(At(11, TOP + 1), 0xFF0000);
    }
}

}  // namespace
}  // namespace framework
