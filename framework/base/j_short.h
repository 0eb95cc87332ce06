// A 16-bit number and its parser.
#pragma once

#include "framework/base/j_number.h"

namespace framework {

class JShort : public JNumber<int16_t> {
public:
    using JNumber::JNumber;

    int16_t ShortValue() const { return value_; }
    static int16_t ParseShort(std::string_view s) {
        return static_cast<int16_t>(ParseDecimal(s, INT16_MIN, INT16_MAX));
    }
};

}  // namespace framework
