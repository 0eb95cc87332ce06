// A page of figures after a match, which a hasty tap cannot skip unseen.
#pragma once

#include "game/subwindow/match/match_day.h"

namespace game {

class RecordSheet : public SubScreen {
public:
    using SubScreen::SubScreen;

protected:
    static constexpr int ROW_WIDTH = 248;
    static constexpr int ROW_CAP = 3;

    /// The player has asked for the next screen. An earlier press only ends the wait.
    bool IsDismissed() {
        if (!DecidePressed()) return false;
        if (form_.frame_ >= WAIT_TIME) return true;
        form_.frame_ = WAIT_TIME;
        return false;
    }

    static void DrawTitle(Graphics& g, const std::string& title) {
        SubForm::Draw_subWindowBack(g, SubForm::SUBWINDOWBACK_RESULT);
        match_kit::DrawHeading(g, title, match_kit::ViewCenter(), 10);
    }

    void DrawPrompt(Graphics& g, int x, int y) const {
        if (form_.frame_ >= WAIT_TIME) SubForm::Draw_btmCursor(g, x, y, form_.frame_ - WAIT_TIME);
        window_kit::AddTapToDecide();
    }

private:
    static constexpr int WAIT_TIME = 10;
};

}  // namespace game
