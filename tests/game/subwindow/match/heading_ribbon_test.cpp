// How wide the red plate that heads a screen is drawn, as pixels.
#include "game/subwindow/match/match_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class HeadingRibbon : public framework::GlScreenTest, public GameTest {
protected:
    static constexpr int CENTER = SIZE / 2, TOP = 20, BAND_ROW = TOP + 10;

    HeadingRibbon() { LoadShippedPack(AppData::RSRES_RODOVOVI); }

    /// The first and the last column that the plate inks along a row through its band.
    std::pair<int, int> Inked(const std::function<void(Graphics&)>& heading) {
        Paint(heading);
        int left = SIZE, right = -1;
        for (int x = 0; x < SIZE; ++x) {
            if (At(x, BAND_ROW) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return {left, right};
    }
};

// The draw of a tournament opens over the school's top bar, where the whole ribbon, 192 pixels under a title
// of three letters, hid the hour of the clock beside the middle.
TEST_F(HeadingRibbon, AFittedPlateIsCutToItsTitle) {
    const auto whole = Inked([](Graphics& g) { match_kit::DrawHeading(g, "対戦表", CENTER, TOP); });
    EXPECT_GT(whole.second - whole.first + 1, 180);
    for (const char* title : {"対戦表", "The Draw"}) {
        const auto fitted = Inked([&](Graphics& g) { match_kit::DrawHeadingFitted(g, title, CENTER, TOP); });
        EXPECT_LE(fitted.second - fitted.first + 1, 110) << title;
        EXPECT_GE(fitted.second - fitted.first + 1, 70) << title;
        EXPECT_NEAR(fitted.first + fitted.second, 2 * CENTER, 2) << title << ": centred";
    }
    // A long title keeps the whole plate and shrinks as on the match day's screens.
    const auto widest = Inked([](Graphics& g) {
        match_kit::DrawHeadingFitted(g, "とても長い名前の大会の準々決勝戦", CENTER, TOP);
    });
    EXPECT_EQ(widest, whole);
}

}  // namespace
}  // namespace game
