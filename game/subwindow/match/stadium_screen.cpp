// A bare window that leads to the match intro. No menu opens it.
#include "framework/app/canvas.h"
#include "game/subwindow/match/match_kit.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

class StadiumScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (DecidePressed()) {
            match_kit::OpenWindow(form_, SubForm::TYPE_TOMATCH_02_MATCH);
        } else if (canvas_.CheckKeyPulse(Canvas::KEY_SOFT2)) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override { match_kit::DrawBareWindow(g, "試合前のスタジアム"); }
};

}  // namespace

std::unique_ptr<SubScreen> MakeStadiumScreen(SubForm& form) {
    return std::make_unique<StadiumScreen>(form);
}

}  // namespace game
