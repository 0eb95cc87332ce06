// A picture with two characters who cheer or droop, over a message that is uncovered line by line.
#pragma once

#include <string>

#include "game/subwindow/core/sub_screen.h"

namespace game {

class EventScene : public SubScreen {
public:
    /// From this frame the whole message shows.
    static constexpr int EVENTMSG_ANIME_TIME = 35;

    /// How far a character is above its resting height.
    static int GetAnimeEventYorokobiJumpY(int frame);
    static int GetAnimeEventKanashimiJumpY(int frame);

    using SubScreen::SubScreen;

protected:
    struct MessageBox {
        int y;
        int height;
        int anchor;
    };

    /// `mood` is a SubForm::EVENT_ kind. False when the decide key was left alone.
    bool UpdateScene(int mood);
    void DrawScene(Graphics& g, int mood, const std::string& message, const MessageBox& box);
};

}  // namespace game
