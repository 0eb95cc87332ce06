#pragma once

#include "game/shell/app_data.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_kit.h"

namespace game {

/// The smallest whole window, to copy when starting a new one. No type opens it.
class TemplateScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (DecidePressed() || BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 173, 0, SubForm::LT("temp_title"));
        apdat_.DrawBox(g, 11, 84, 220, 187);
        window_kit::AddTapToDecide();
    }
};

}  // namespace game
