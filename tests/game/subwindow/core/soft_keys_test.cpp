// The buttons in the bottom corners of the view that stand for the soft keys.
#include <array>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/subwindow/core/sub_form.h"
#include "platform/screen.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

using SoftKeys = ViewTest;
using Box = std::array<int, 4>;

// The raised key, of a list's sorting, stands on the left key, lower than 32 above it so that it clears the
// last row of a list in a narrow view, and its reach ends a pixel below it, short of the key under it. Where
// two reaches meet, they share the gap between.
TEST_F(SoftKeys, EachKeyStandsInItsCornerAndTakesTouchesAroundIt) {
    Start(1280, 720, platform::Display::None, platform::AspectRatio{4, 3});
    framework::DrawnTexts::SetEnabled(true);
    form->onDraw = [](Graphics& g) {
        for (const int index : {SubForm::SOFTKEY_LEFT, SubForm::SOFTKEY_RIGHT, SubForm::SOFTKEY_RAISED})
            SubForm::Draw_softLabel(g, index, "決定", SubForm::TYPE_TALK);
    };
    const auto reach = [](int key) {
        for (const TouchComponent* c : View().components_) {
            if (c->id == GameView::ID_TOUCH_BUTTON_KEY_UP && c->value == key)
                return Box{c->x, c->y, c->width, c->height};
        }
        return Box{};
    };
    const struct {
        int windowWidth;
        std::vector<Box> keys, reaches;
    } shapes[] = {
        // 16:9, a view 426 wide: the keys are 46 by 24, the left and right 4 above the foot of the view; a
        // reach reaches 10 around its key, as far as the view's edges.
        {1280,
         {{3, 212, 46, 24}, {377, 212, 46, 24}, {3, 185, 46, 24}},
         {{0, 206, 59, 34}, {367, 202, 59, 38}, {0, 175, 59, 31}}},
        // 4:3, a view 344 wide and 258 high.
        {960,
         {{3, 230, 46, 24}, {295, 230, 46, 24}, {3, 203, 46, 24}},
         {{0, 224, 59, 34}, {285, 220, 59, 38}, {0, 193, 59, 31}}},
    };
    for (const auto& shape : shapes) {
        platform::Screen::OnWindowResized(shape.windowWidth, 720);
        Step(2);
        std::vector<Box> keys;
        for (const framework::DrawnFrame& frame : framework::DrawnTexts::LastFrames()) {
            if (frame.kind == framework::DrawnFrame::BUTTON) {
                keys.push_back({static_cast<int>(frame.x), static_cast<int>(frame.y),
                                static_cast<int>(frame.width), static_cast<int>(frame.height)});
            }
        }
        EXPECT_EQ(keys, shape.keys) << shape.windowWidth;
        EXPECT_EQ((std::vector{reach(GameView::KEYID_SOFT1), reach(GameView::KEYID_SOFT2),
                               reach(GameView::KEYID_SOFT3)}),
                  shape.reaches)
            << shape.windowWidth;
    }
    framework::DrawnTexts::SetEnabled(false);
}

}  // namespace
}  // namespace game
