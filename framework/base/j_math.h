// Double-precision functions; angles are radians.
#pragma once

#include <cstdint>

namespace framework {

class JMath {
public:
    static constexpr double PI = 3.141592653589793;

    static float Abs(float a);
    // The most negative value has no opposite and comes back unchanged.
    static constexpr int Abs(int a) { return a < 0 ? static_cast<int>(0U - static_cast<uint32_t>(a)) : a; }
    static constexpr int64_t Abs(int64_t a) {
        return a < 0 ? static_cast<int64_t>(0U - static_cast<uint64_t>(a)) : a;
    }

    static double Ceil(double a);
    static double Sin(double a);
    static double Cos(double a);
    static double Sqrt(double a);
    static constexpr double ToDegrees(double angrad) { return angrad * 180 / PI; }
    static constexpr double ToRadians(double angdeg) { return angdeg * PI / 180; }
};

}  // namespace framework
