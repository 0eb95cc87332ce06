// What floats on the school map keeps clear of the bars and banners drawn over it.
#include "game/ui/map_view.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"

namespace game {
namespace {

using HudCovers = SchoolScreenTest;
using platform::Rect;

// A view 426 wide: the top bar's strip, the research points under its right end and a hint under them.
constexpr Rect STRIP{0, 0, 426, 20}, POINTS{250, 23, 176, 15}, HINT{218, 40, 208, 23};

TEST_F(HudCovers, APanelMovesDownBelowEachBarOrBannerThatItWouldRunUnder) {
    const Rect covers[] = {STRIP, POINTS, HINT};
    const struct {
        const char* what;
        Rect panel;
        float drop;
    } cases[] = {
        {"clear of them all", {100, 100, 100, 30}, 0},
        {"left of the hint, level with it", {100, 45, 117, 30}, 0},
        {"just below the hint", {300, 63, 50, 30}, 0},
        {"under the strip", {100, 10, 80, 30}, 10},
        {"under the hint's left end", {165, 45, 100, 30}, 18},
        {"its foot under the hint", {230, 30, 15, 14}, 33},
        {"under the points, then the hint below them", {260, 20, 60, 12}, 43},
    };
    for (const auto& c : cases) EXPECT_EQ(map_view::DropBelow(c.panel, covers), c.drop) << c.what;
}

TEST_F(HudCovers, TheSchoolScreenGoesByItsLastRepaintInMapPixelsAtTheZoom) {
    form.CoverMap(STRIP);
    form.CoverMap(HINT);
    form.scale_ = 200;
    // At twice the size the hint's foot, 63 pixels down the view, is 31.5 down the map.
    EXPECT_EQ(form.DropBelowHud({120, 25, 30, 10}), 6.5f);
    EXPECT_EQ(form.DropBelowHud({20, 5, 30, 10}), 5);
    form.UncoverMap();
    EXPECT_EQ(form.DropBelowHud({20, 5, 30, 10}), 0);
}

}  // namespace
}  // namespace game
