// The words that an entered name must not contain.
#pragma once

#include <functional>
#include <string>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class StreamingData {
public:
    static StreamingData& GetInstance();

    /// A task to step once per frame; it answers true while there is more to do.
    std::function<bool()> LoadBanWordData();
    bool CheckIfHaveBanWord(const std::string& str) const;

    Vector<std::string> A_banWords;  ///< Empty until the file has been read.
};

}  // namespace game
