// The end of a match day: closes the tournament's match, which pays its prize, and goes back to school.
#include "game/shell/my_config.h"
#include "game/subwindow/match/match_kit.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

class ClosingScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (form_.frame_ != 1) return;
        udat_.Finish_tournament();
        udat_.Reflect_schoolCameraPos();
        udat_.Play_schoolBgm();
        // Under whatever the result has set off, so that those windows are seen first.
        match_kit::OpenWindow(form_, SubForm::TYPE_CHANGE_RODOVOVIFORM);
        MyConfig::DEBUG_GAMEMODE_MATCH = false;
        MyConfig::DEBUG_GAMEMODE_DIGEST = false;
        SubForm::Finish_subWindowBack();
    }

    void Draw(Graphics& g) override { match_kit::DrawBareWindow(g, "試合後：その他情報"); }
};

}  // namespace

std::unique_ptr<SubScreen> MakeClosingScreen(SubForm& form) {
    return std::make_unique<ClosingScreen>(form);
}

}  // namespace game
