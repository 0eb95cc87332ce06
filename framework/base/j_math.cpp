/*
 * Forwards to the standard library, so the header needs no <cmath>; angles are passed on in
 * radians, unconverted.
 */
#include "framework/base/j_math.h"

#include <cmath>

namespace framework {

float JMath::Abs(float a) {
    return std::fabs(a);
}

double JMath::Ceil(double a) {
    return std::ceil(a);
}

double JMath::Sin(double a) {
    return std::sin(a);
}

double JMath::Cos(double a) {
    return std::cos(a);
}

double JMath::Sqrt(double a) {
    return std::sqrt(a);
}

}  // namespace framework
