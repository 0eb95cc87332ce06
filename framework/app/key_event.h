// A device key going down or up.
#pragma once

namespace framework {

class KeyEvent {
public:
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;

    KeyEvent(int action, int keyCode) : action_(action), keyCode_(keyCode) {}

    /// Keys are polled, so there are no repeated events.
    int GetRepeatCount() const { return 0; }

    int action_;
    int keyCode_;  ///< the engine's key code
};

}  // namespace framework
