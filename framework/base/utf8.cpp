/*
 * Reads and writes UTF-8 by hand. TakeCodePoint shortens the caller's view by at least one byte
 * per call, which is what ends the loops of IsUtf8 and CountLetters.
 */
#include "framework/base/utf8.h"

#include <cstdint>

#include "platform/letters.h"

namespace framework {

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT_CHARACTER;

    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int trailCount = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three trailing
    // bytes.
    char32_t code = lead & (0x3F >> trailCount);
    for (int i = 0; i < trailCount; ++i) {
        if (text.empty()) return REPLACEMENT_CHARACTER;
        const auto trail = static_cast<uint8_t>(text.front());
        // The unexpected byte is not taken, so it can begin the next character.
        if (trail < lowest || trail > highest) return REPLACEMENT_CHARACTER;
        text.remove_prefix(1);
        code = code << 6 | (trail & 0x3F);
        // Only the second byte has a narrowed range.
        lowest = 0x80;
        highest = 0xBF;
    }
    return code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    constexpr uint8_t LEAD_MARKS[] = {0, 0xC0, 0xE0, 0xF0};
    const int trailCount = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+20AC has two trailing bytes: 0xE0 | 0x2 gives E2, then the loop adds 82 and AC.
    text += static_cast<char>(LEAD_MARKS[trailCount] | code >> 6 * trailCount);
    for (int i = trailCount - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

bool IsUtf8(std::string_view text) {
    constexpr std::string_view WRITTEN_REPLACEMENT = "\xEF\xBF\xBD";
    while (!text.empty()) {
        // Kept from before the call, to tell a written U+FFFD from a decoding failure.
        const std::string_view rest = text;
        if (TakeCodePoint(text) == REPLACEMENT_CHARACTER && !rest.starts_with(WRITTEN_REPLACEMENT))
            return false;
    }
    return true;
}

int CountLetters(std::string_view text) {
    int letters = 0;
    for (bool first = true; !text.empty(); first = false) {
        // A mark that opens the text has no letter to combine with, and counts as one.
        if (!platform::IsCombiningMark(TakeCodePoint(text)) || first) ++letters;
    }
    return letters;
}

}  // namespace framework
