/*
 * Makes bytes of any kind fit to show: well-formed UTF-8 passes through, while stray bytes and
 * hidden characters become visible escapes. Printable() decodes one character at a time and drops
 * at least one byte per round, so it always ends.
 */
#include "platform/printable.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

/// The length of the well-formed character at the start of `text`, with its code; nothing for a byte that
/// starts none. The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
std::optional<std::pair<int, char32_t>> CharacterAt(std::string_view text) {
    // `text` must not be empty; the loop in Printable() sees to that.
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return std::pair{1, char32_t{lead}};
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;
    const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (std::ssize(text) < length) return std::nullopt;
    // The shift leaves the lead byte's own bits, 0x0F for three bytes: E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto trail = static_cast<uint8_t>(text[i]);
        const uint8_t lowest = i > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const uint8_t highest = i > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (trail < lowest || trail > highest) return std::nullopt;
        code = code << 6 | (trail & 0x3F);
    }
    return std::pair{length, code};
}

bool IsHidden(char32_t code, bool keepLineBreaks) {
    if (code == U'\t' || (code == U'\n' && keepLineBreaks)) return false;
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    // These characters change the direction of text and could make what surrounds them read in
    // another order.
    const bool direction = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    return control || direction;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
    // Hidden codes end at U+2069, so the longest escape has 6 characters and a terminator.
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

}  // namespace

std::string Printable(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto character = CharacterAt(text);
        if (!character) {
            AppendEscape(out, "\\x%02X", static_cast<uint8_t>(text[0]));
            // Only one byte is dropped, so a good character right after a broken one survives.
            text.remove_prefix(1);
            continue;
        }
        const auto [length, code] = *character;
        if (!IsHidden(code, keepLineBreaks)) {
            out.append(text.substr(0, length));
        } else {
            AppendEscape(out, code < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(code));
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace platform
