/*
 * Turns escaped text back into characters by gathering raw bytes and decoding them together at the
 * end, so that a character split over several escapes, such as "%C3%A9", comes out whole.
 */
#include "framework/base/url_decoder.h"

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/require.h"
#include "framework/base/string_ex.h"

namespace framework {

std::string URLDecoder::Decode(std::string_view s, std::string_view enc) {
    constexpr int ESCAPE_LENGTH = 3;
    Bytes bytes;
    while (!s.empty()) {
        if (s.front() == '%') {
            CheckIndex(ESCAPE_LENGTH - 1, static_cast<int>(s.size()));
            bytes.push_back(static_cast<uint8_t>(JInteger::ParseInt(StringEx::Trim(s.substr(1, 2)), 16)));
            s.remove_prefix(ESCAPE_LENGTH);
        } else {
            // With no further '%', find gives npos and substr takes the rest. '+' is replaced only
            // here, so "%2B" stays a plus.
            std::string plain(s.substr(0, s.find('%')));
            s.remove_prefix(plain.size());
            std::ranges::replace(plain, '+', ' ');
            const Bytes encoded = StringEx::GetBytes(plain, enc);
            bytes.insert(bytes.end(), encoded.begin(), encoded.end());
        }
    }
    return JString::New(bytes, enc);
}

}  // namespace framework
