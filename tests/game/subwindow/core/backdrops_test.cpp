// What a window's backdrop over the whole view hides: the texts drawn before it lie under the window, whose
// buttons may stand over them.

#include <functional>

#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/vertical_menu.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class Backdrops : public GameTest, public framework::GlScreenTest {
protected:
    Backdrops() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        // The view is the screen at one game pixel a pixel, whatever an earlier test left.
        GameView::GetInstance().SetScaleRatio(100);
        GameView::GetInstance().SetSize(SIZE, SIZE);
        framework::DrawnTexts::SetEnabled(true);
    }
    ~Backdrops() override {
        framework::DrawnTexts::SetEnabled(false);
        GameView::GetInstance().SetSize(0, 0);
    }
};

TEST_F(Backdrops, AVeilOrAPatternOverTheViewPutsWhatWasDrawnBeforeUnderTheWindowAndItsButtons) {
    const struct {
        const char* name;
        std::function<void(Graphics&)> backdrop;
        std::vector<std::string> misfits;
    } cases[] = {
        {"none", [](Graphics&) {}, {"below", "own"}},
        {"veil",
         [](Graphics& g) { window_kit::FillView(g, Graphics::GetColorOfRGB(0, 0, 0, 127)); },
         {"own"}},
        {"pattern",
         [](Graphics& g) { SubForm::Draw_subWindowBack(g, SubForm::SUBWINDOWBACK_RESULT); },
         {"own"}},
    };
    for (const auto& c : cases) {
        Paint([&](Graphics& g) {
            g.DrawString("below", 100, 100);
            c.backdrop(g);
            framework::DrawnTexts::AddFrame(g, 104, 96, 40, 20, framework::DrawnFrame::BUTTON);
            // The window's own texts are still held to its buttons.
            g.DrawString("own", 140, 150);
            framework::DrawnTexts::AddFrame(g, 150, 146, 40, 20, framework::DrawnFrame::BUTTON);
        });
        std::vector<std::string> misfits;
        for (const framework::Misfit& misfit : framework::DrawnTexts::Misfits())
            misfits.push_back(misfit.text.text);
        EXPECT_EQ(misfits, c.misfits) << c.name;
    }
}

// A bar of the screen below runs across the view under a window: a balloon over the window keeps off the
// window's whole title bar and the parts of the bar beside the window, not the part that the window hides. A
// backdrop over the whole view hides all of it.
TEST_F(Backdrops, AWindowHidesFromBalloonsThePartOfAButtonBelowItAndKeepsThemOffItsTitleBar) {
    using framework::BalloonRoom;
    using framework::RectangleF;
    Paint([&](Graphics& g) { apdat.DrawWindow(g, 160, 100, 0, "Title", 0, true); });
    const Rectangle window = Ink();
    ASSERT_GT(window.left, 0);
    const float barTop = window.top + 30.0f;
    std::vector<RectangleF> kept;
    const auto keptOver = [&](const std::function<void(Graphics&)>& over) {
        Paint([&](Graphics& g) {
            // Nothing of an earlier repaint is left.
            BalloonRoom::BeginFrame();
            BalloonRoom::BeginFrame();
            BalloonRoom::KeepOff(g, 0, barTop, SIZE, 20);
            BalloonRoom::BeginLayer();
            over(g);
            kept = BalloonRoom::KeptOff();
        });
        return kept;
    };
    const float left = window.left, right = window.right, top = window.top;
    EXPECT_THAT(keptOver([&](Graphics& g) { apdat.DrawWindow(g, 160, 100, 0, "Title", 0, true); }),
                testing::UnorderedElementsAre(RectangleF(left, top, right, top + 19),
                                              RectangleF(0, barTop, left, barTop + 20),
                                              RectangleF(right, barTop, SIZE, barTop + 20)));
    EXPECT_THAT(keptOver([&](Graphics& g) { SubForm::Draw_subWindowBack(g, SubForm::SUBWINDOWBACK_RESULT); }),
                testing::IsEmpty());
}

// The plates of a menu column stand over the screen below as a window does: the bar of the screen below is
// kept off only right of them.
TEST_F(Backdrops, AMenuColumnHidesFromBalloonsThePartOfAButtonBelowIt) {
    using framework::BalloonRoom;
    struct TwoPlates : VerticalMenu {
        explicit TwoPlates(SubForm& form) : VerticalMenu(form) {
            AddMenu(0);
            AddMenu(1);
        }
    };
    SubForm window;
    TwoPlates menu(window);
    // The column stands at the top of the view, from 2 down to 60, 85 wide.
    std::vector<framework::RectangleF> kept;
    Paint([&](Graphics& g) {
        BalloonRoom::BeginFrame();
        BalloonRoom::BeginFrame();
        BalloonRoom::KeepOff(g, 0, 20, SIZE, 20);
        BalloonRoom::BeginLayer();
        menu.Draw(g);
        kept = BalloonRoom::KeptOff();
    });
    EXPECT_THAT(kept, testing::ElementsAre(framework::RectangleF(85, 20, SIZE, 40)));
}

}  // namespace
}  // namespace game
