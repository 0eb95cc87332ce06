// Values that an installation may replace, each by a text of that name among the device's settings.
#pragma once

#include <string>

#include "framework/base/bytes.h"
#include "game/forward.h"

namespace game {

class Settings {
public:
    /// "RECORD_KEY": eleven hexadecimal words that scramble the packs and the saves. By default those of
    /// content/record_key.txt, with which the packs are built. Throws when the setting is malformed.
    static Bytes RecordKey();
    /// "UID": the user id sent while DEBUG_UID is on.
    static std::string UserId();
    /// "PHPSECURE_KEY_CODE": what the key of the user-id request is made from.
    static std::string RequestKeyCode();
};

}  // namespace game
