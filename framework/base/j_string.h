// Turning bytes and numbers into text. All text is UTF-8 in std::string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace framework {

class JString {
public:
    /// Decodes UTF-8; each invalid sequence becomes U+FFFD and a byte-order mark is kept.
    static std::string New(ByteView bytes);
    /// Decodes the named encoding; an unknown name throws ArgumentException.
    static std::string New(ByteView bytes, std::string_view enc);
    static std::string New(std::string_view value) { return std::string(value); }

    static std::string ValueOf(char value) { return std::string(1, value); }
    static std::string ValueOf(char16_t value);
    static std::string ValueOf(int value) { return std::to_string(value); }
    static std::string ValueOf(int64_t value) { return std::to_string(value); }
    template <class T>
    static std::string ValueOf(const T* obj) {
        return obj ? obj->ToString() : "null";
    }

    /// Decodes code page 932. An unmapped code becomes U+0000; a missing trail byte throws.
    static std::string GetSJIS(ByteView sjisBytes);
    /// The UTF-16 unit of one Shift_JIS code (lead * 256 + trail), or 0 when it has none.
    static char16_t GetUnicode(int sjis);
};

}  // namespace framework
