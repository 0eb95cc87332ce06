// Two columns of buttons in the middle of the view. Touching one puts its id in select_ and decides.
#pragma once

#include "game/subwindow/core/sub_screen.h"

namespace game {

class ButtonMenu : public SubScreen {
public:
    struct Button {
        int id;
        const char* caption;
    };

    using SubScreen::SubScreen;

    void Update() override;

protected:
    /// `top` is measured from the middle of the view.
    struct Panel {
        int top;
        int height;
        int chineseHeight;
    };

    virtual void Choose(int id) = 0;
    void Open(int type);
    void DrawButtons(Graphics& g, const Panel& panel, Span<Button> buttons);
};

}  // namespace game
