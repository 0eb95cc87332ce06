// A popup waiting in the queue, and the room a help message needs.
#pragma once

#include <memory>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

/// A queued popup.
struct PopupMessage {
    std::shared_ptr<TextLayout> textLayout;
    int id = 0;
    int cnt = 0;  ///< Starts at minus the wait; the popup shows from 0.
    int time = 0;
    int charaId = 0;
    Vector<int> intAry;  ///< The id of the student, item or facility that is pictured.
};

/// What a help message needs to hold its text.
struct HelpMessageSize {
    int len = 0;
    int fontSize = 0;
};

}  // namespace game
