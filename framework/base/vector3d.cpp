/*
 * Scales a vector to unit length in place.
 */
#include "framework/base/vector3d.h"

#include "framework/base/exceptions.h"
#include "framework/base/fast_math.h"

namespace framework {

void Vector3D::Normalize() {
    if (*this == Vector3D()) throw ArithmeticException("the zero vector has no direction");
    const float length = FastMath::Sqrt(Dot(*this, *this));
    // Squares of tiny components can underflow to zero; the vector then stays unchanged.
    if (length != 0) Set(x_ / length, y_ / length, z_ / length);
}

}  // namespace framework
