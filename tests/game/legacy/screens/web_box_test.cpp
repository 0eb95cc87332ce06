/*
 * Checks what a web view wrapper sends to the platform plugin, by reading the last call the plugin
 * noted. Rectangles in game pixels are scaled and moved by the shared game view before they are
 * sent, so the fixture saves that view's scale and position and puts them back afterwards.
 * Addresses are filtered before they are forwarded.
 */
#include "game/legacy/screens/web_box.h"

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "game/ui/game_view.h"
#include "platform/plugin.h"
#include "tests/support/game/game_fixture.h"

namespace legacy::screens {
namespace {

class WebBoxTest : public game::GameTest {
protected:
    WebBoxTest() {
        game::GameView& view = game::GameView::GetInstance();
        savedScale = view.GetScaleRatio();
        savedX = view.GetX();
        savedY = view.GetY();
    }
    ~WebBoxTest() override {
        game::GameView& view = game::GameView::GetInstance();
        view.SetScaleRatio(savedScale);
        view.SetLocation(savedX, savedY);
    }
    static std::string LastCall() { return platform::Plugin::Get().GetNotedCalls().back(); }

    float savedScale = 100;
    int savedX = 0, savedY = 0;
};

TEST_F(WebBoxTest, PlacesTheViewAtTheScaledRectangleOnTheSurface) {
    game::GameView& view = game::GameView::GetInstance();
    view.SetScaleRatio(150);
    view.SetLocation(7, 9);
    WebBox box;
    box.SetViewRect(10, 20, 100, 50);
    // The location is added after scaling: 7 + 10 * 1.5 = 22 and 9 + 20 * 1.5 = 39. The size is
    // scaled alone.
    EXPECT_EQ(LastCall(), "setViewRect 22 39 150 75");
    // A scaled edge of 0.995 pixels reaches a whole one.
    view.SetScaleRatio(99.5f);
    view.SetLocation(0, 0);
    box.SetViewRect(0, 0, 1, 2);
    EXPECT_EQ(LastCall(), "setViewRect 0 0 1 2");
}

TEST_F(WebBoxTest, AddsTheDrawingOrigin) {
    game::GameView& view = game::GameView::GetInstance();
    view.SetScaleRatio(150);
    view.SetLocation(0, 0);
    framework::Graphics g;
    g.SetOrigin(5, 5);
    WebBox().SetViewRect(g, 10, 20, 100, 50);
    // The origin is added before scaling and the half pixel is dropped: 15 * 1.5 = 22.5 gives 22,
    // and 25 * 1.5 = 37.5 gives 37.
    EXPECT_EQ(LastCall(), "setViewRect 22 37 150 75");
}

TEST_F(WebBoxTest, LoadsOnlyWebPagesAndForwardsTheRest) {
    const std::unique_ptr<WebBox> box = WebBox::Create();
    ASSERT_TRUE(box);
    const struct {
        const char* url;
        bool loaded;
    } cases[] = {{"https://example.com/a", true}, {"HTTP://example.com", true}, {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},  {"https://a b", false},       {"", false}};
    for (const auto& c : cases) EXPECT_EQ(box->LoadUrl(c.url), c.loaded) << c.url;
    // Four refused addresses came after this one, so its still being the last call shows that none
    // of them reached the plugin.
    EXPECT_EQ(LastCall(), "loadUrl HTTP://example.com");
    box->SetVisible(true);
    EXPECT_TRUE(box->Visible());
    box->Dispose();
    EXPECT_FALSE(box->Visible());
}

}  // namespace
}  // namespace legacy::screens
