// A message with a row of buttons. result_ is the chosen button, or -1 after the back key.
#pragma once

#include "game/subwindow/core/sub_screen.h"

namespace game {

class DialogScreen : public SubScreen {
public:
    /// The buttons of a question.
    static constexpr int YES = 0;
    static constexpr int NO = 1;

    /// A yes-or-no question with the cursor on "no".
    static std::shared_ptr<SubForm> MakeCarefulQuestion(const std::string& text);

    using SubScreen::SubScreen;

    void Update() override;
    void Draw(Graphics& g) override;

protected:
    void DrawMessage(Graphics& g);
    void DrawButtons(Graphics& g);

private:
    void Close();
};

}  // namespace game
