// A single-precision number and its parser.
#pragma once

#include "framework/base/j_number.h"

namespace framework {

class JFloat : public JNumber<float> {
public:
    /// Accepts a sign, thousands separators, a decimal point and an exponent.
    static float ParseFloat(std::string_view s);
    static constexpr bool IsNaN(float v) { return v != v; }
};

}  // namespace framework
