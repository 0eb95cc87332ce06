/*
 * Reads each value from the device's preferences, with built-in defaults for the record key and
 * the user id. The record key takes two steps: RecordKeyWords chooses and checks the words, and
 * RecordKey lays them out as bytes.
 */
#include "game/shell/settings.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "game/shell/my_config.h"
#include "platform/preferences.h"
#include "resources/record_key.h"

namespace game {

namespace {

std::vector<unsigned> RecordKeyWords() {
    constexpr int HEXADECIMAL = 16;
    const std::string setting = platform::Preferences::GetString("RECORD_KEY");
    if (setting.empty()) return {std::begin(RECORD_KEY_WORDS), std::end(RECORD_KEY_WORDS)};

    std::vector<unsigned> words;
    for (const std::string& word : StringUtil::Split(setting, " ", true, true)) {
        words.push_back(JInteger::ParseInt(word, HEXADECIMAL));
    }
    // A replacement must be as long as the built-in key, so RecordKey yields 11 * 4 = 44 bytes
    // either way.
    if (words.size() != std::size(RECORD_KEY_WORDS)) {
        throw FormatException("the setting RECORD_KEY needs eleven hexadecimal words");
    }
    return words;
}

}  // namespace

Bytes Settings::RecordKey() {
    Bytes key;
    for (const unsigned word : RecordKeyWords()) {
        // Lowest byte first, whatever the machine's own order: 0x12345678 becomes 78 56 34 12.
        for (const int shift : {0, 8, 16, 24}) key.push_back(static_cast<uint8_t>(word >> shift));
    }
    return key;
}

std::string Settings::UserId() {
    return platform::Preferences::GetString("UID", MyConfig::UID);
}

std::string Settings::RequestKeyCode() {
    return platform::Preferences::GetString("PHPSECURE_KEY_CODE");
}

}  // namespace game
