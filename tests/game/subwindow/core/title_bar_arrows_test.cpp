// How far the page arrows of a window's title bar reach for a finger, in the real engine.

#include <array>

#include "game/subwindow/core/sub_form.h"
#include "platform/fault.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

constexpr int PAGE = GameView::VALUE_PAGE;

class TitleBarArrows : public ViewTest {
protected:
    // The desktop's first window, whose view is 426 x 240.
    void SetUp() override { Start(1280, 720); }
    void TearDown() override {
        EXPECT_TRUE(platform::ReportedFaults().empty());
        ViewTest::TearDown();
    }

    using Box = std::array<int, 4>;
    static Box BoxOf(int value) {
        const TouchComponent& c = Require(View().GetComponent(GameView::ID_TOUCH_BUTTON_KEY_UP, value));
        return {c.x, c.y, c.width, c.height};
    }
};

// A window 180 wide, drawn 93 pixels right in the wide view, keeps both arrows and all their reach inside it
// and apart: the left arrow stands at x 126 and the right one at x 282, both at y 59, each 15 pixels square;
// drawn on a frame of no sway.
TEST_F(TitleBarArrows, EachRangeTypeWidensBothArrowsByItsOwnMargins) {
    constexpr int LEFT_X = 126, RIGHT_X = 282, Y = 59, SIZE = 15;
    const struct {
        int rangeType;
        int left[4], right[4];  ///< margins: left, right, top, bottom
    } cases[] = {
        {0, {80, 60, 45, 45}, {60, 80, 45, 45}},
        {1, {80, 40, 45, 20}, {40, 80, 45, 20}},
    };
    for (const auto& c : cases) {
        form->onDraw = [&](Graphics& g) {
            g.SetOrigin(93, 0);
            SubForm::Draw_titleBarArrow(g, 180, 150, 0, 3, false, 10, c.rangeType);
        };
        Step();
        const auto widened = [&](int x, const int(&m)[4]) {
            return Box{x - m[0], Y - m[2], SIZE + m[0] + m[1], SIZE + m[2] + m[3]};
        };
        // Page 0 of 3: the left arrow turns back to page 2, the right one on to page 1.
        EXPECT_EQ(BoxOf(PAGE | 2), widened(LEFT_X, c.left)) << c.rangeType;
        EXPECT_EQ(BoxOf(PAGE | 1), widened(RIGHT_X, c.right)) << c.rangeType;
    }
}

}  // namespace
}  // namespace game
