/*
 * Walks the text one character at a time, copying the kept ones and writing the others as the
 * "%XX" of each byte they have in `enc`. An invalid UTF-8 sequence is escaped as U+FFFD.
 */
#include "framework/base/url_encoder.h"

#include <fmt/format.h>

#include "framework/base/string_ex.h"
#include "framework/base/utf8.h"

namespace framework {

std::string URLEncoder::Encode(std::string_view s, std::string_view enc) {
    constexpr std::u32string_view KEPT = U" *-._";
    std::string escaped;
    while (!s.empty()) {
        const char32_t code = TakeCodePoint(s);
        std::string character;
        AppendCodePoint(character, code);
        if (KEPT.find(code) != KEPT.npos) {
            escaped += character;
        } else {
            for (const int byte : StringEx::GetBytes(character, enc)) escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

}  // namespace framework
