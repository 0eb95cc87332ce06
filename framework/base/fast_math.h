// Single-precision functions; angles are degrees.
#pragma once

namespace framework {

class FastMath {
public:
    static float Sin(float a);
    static float Cos(float a);
    static float Acos(float a);
    static float Sqrt(float x);
    /// The 20.12 fixed-point form. Throws ArgumentException when it does not fit; NaN gives 0.
    static int FloatToInnerInt(float v);
};

}  // namespace framework
