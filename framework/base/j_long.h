// A 64-bit number and its parser.
#pragma once

#include "framework/base/j_number.h"

namespace framework {

class JLong : public JNumber<int64_t> {
public:
    static int64_t ParseLong(std::string_view s) { return ParseDecimal(s, INT64_MIN, INT64_MAX); }
};

}  // namespace framework
