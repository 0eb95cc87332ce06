/*
 * Computes the trigonometric functions in double precision through JMath's degree conversions and
 * narrows to float last, and makes fixed-point numbers by scaling, range check and truncation.
 */
#include "framework/base/fast_math.h"

#include <algorithm>
#include <cmath>

#include "framework/base/exceptions.h"
#include "framework/base/j_math.h"

namespace framework {

float FastMath::Sin(float a) {
    return static_cast<float>(std::sin(JMath::ToRadians(a)));
}

float FastMath::Cos(float a) {
    return static_cast<float>(std::cos(JMath::ToRadians(a)));
}

float FastMath::Acos(float a) {
    return static_cast<float>(JMath::ToDegrees(std::acos(double{a})));
}

float FastMath::Sqrt(float x) {
    return std::sqrt(x);
}

int FastMath::FloatToInnerInt(float v) {
    constexpr float FIXED_POINT_ONE = 4096;
    constexpr float LIMIT = 0x1p31F;
    if (std::isnan(v)) return 0;
    const float scaled = v * FIXED_POINT_ONE;
    if (std::fabs(scaled) > LIMIT) throw ArgumentException("the value does not fit 20.12 fixed point");
    // Exactly 2^31, from 524288.0, passes the check above but is one too large for an int, so it
    // becomes 2147483647. Fractions are cut toward zero.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(scaled), INT32_MAX));
}

}  // namespace framework
