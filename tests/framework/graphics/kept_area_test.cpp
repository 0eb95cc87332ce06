#include "framework/graphics/kept_area.h"

#include "framework/graphics/graphics_scopes.h"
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
        const int paintsBefore = paints_;
        Frame(f.left, f.key);
        EXPECT_EQ(paints_ - paintsBefore, f.paints ? 1 : 0) << frame;
        EXPECT_EQ(Ink(), Rectangle(f.left, TOP, f.left + SIDE, TOP + SIDE)) << frame;
        EXPECT_EQ(At(f.left, TOP), 0x0000FF) << frame;
        EXPECT_EQ(At(f.left + SIDE - 1, TOP + SIDE - 1), f.fill) << frame++;
    }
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
