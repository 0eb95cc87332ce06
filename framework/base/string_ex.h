// String operations on UTF-8 text whose lengths and positions count UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace framework {

class StringEx {
public:
    static int Length(std::string_view str);
    /// Walks from the start; code that visits every character converts once with ToUtf16.
    static char16_t CharAt(std::string_view str, int index);
    static std::string SubstringJ(std::string_view str, int beginIndex, int endIndex);
    static std::string SubstringJ(std::string_view str, int beginIndex);
    static int IndexOf(std::string_view str, char16_t ch);
    /// Position of the first `part` at or after `fromIndex`, or -1.
    static int IndexOf(std::string_view str, std::string_view part, int fromIndex = 0);
    static bool StartsWith(std::string_view str, std::string_view prefix, int toffset = 0);
    static bool EqualsIgnoreCase(std::string_view str, std::string_view anotherString);
    static std::string ToLowerCase(std::string_view str);
    static std::string ToUpperCase(std::string_view str);
    /// Without the spaces and control characters at both ends.
    static std::string Trim(std::string_view str);

    static Bytes GetBytes(std::string_view str);
    /// A character that the encoding lacks becomes '?'; an unknown name throws ArgumentException.
    static Bytes GetBytes(std::string_view str, std::string_view enc);

    static std::u16string ToUtf16(std::string_view str);
    /// Half of a surrogate pair becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view units);
};

}  // namespace framework
