// What a window's backdrop over the whole view hides: the texts drawn before it lie under the window, whose
// buttons may stand over them.

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/subwindow/core/sub_form.h"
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

}  // namespace
}  // namespace game
