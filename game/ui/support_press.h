// The hidden way to the save-transfer screen: a button of the title screen, held for five seconds.
#pragma once

#include <cstdint>

#include "game/forward.h"

namespace game {

class SupportPress {
public:
    /// Takes every event of the button; `held` while the touch that went down on it has not left.
    void Track(int eventType, bool held);

private:
    int64_t begin_ = 0;  ///< In milliseconds; 0 while there is no press to time.
};

}  // namespace game
