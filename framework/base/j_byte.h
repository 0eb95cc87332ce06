// A signed 8-bit number and its parser.
#pragma once

#include "framework/base/j_number.h"

namespace framework {

class JByte : public JNumber<int8_t> {
public:
    static int8_t ParseByte(std::string_view s) {
        return static_cast<int8_t>(ParseDecimal(s, INT8_MIN, INT8_MAX));
    }
};

}  // namespace framework
