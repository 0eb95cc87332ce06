// A 32-bit number, and the parser behind every integer cell of the data files.
#pragma once

#include "framework/base/j_number.h"

namespace framework {

class JInteger : public JNumber<int> {
public:
    using JNumber::JNumber;

    int IntValue() const { return value_; }
    explicit operator int() const { return value_; }

    static JInteger ValueOf(std::string_view s) { return JInteger(ParseInt(s)); }
    static int ParseInt(std::string_view s) {
        return static_cast<int>(ParseDecimal(s, INT32_MIN, INT32_MAX));
    }
    /// Radix 16 reads bare hexadecimal digits as a 32-bit pattern; any other radix reads decimal.
    static int ParseInt(std::string_view s, int radix);
    /// Lower case without leading zeros; a negative value gives its eight-digit bit pattern.
    static std::string ToHexString(int i);
};

}  // namespace framework
