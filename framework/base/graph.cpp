/*
 * Eases a number between two values; both overloads share one template, which blends by a
 * sine-shaped share and clamps the result.
 */
#include "framework/base/graph.h"

#include <algorithm>

#include "framework/base/fast_math.h"

namespace framework {

namespace {

constexpr float PI = 3.1415927F;
constexpr float HUNDRED_PI = 314.15927F;

/// The share of the way covered: linear, plus half a sine wave.
float Progress(int length, int frame, int edging) {
    // At the middle with `edging` 100, this gives 0.5 + 1 * 0.318 = 0.818, so an integer move from
    // 0 to 100 shows 81.
    const float t = static_cast<float>(frame) / static_cast<float>(length);
    return t + FastMath::Sin(t * PI * 180 / PI) * (static_cast<float>(edging) / HUNDRED_PI);
}

template <class T>
T Ease(T v0, T v1, int length, int frame, int edging) {
    if (frame < 0) return v0;
    // Answering here also keeps a `length` of 0 or less out of the division in Progress.
    if (frame >= length) return v1;
    const float value =
        static_cast<float>(v0) + static_cast<float>(v1 - v0) * Progress(length, frame, edging);
    // Clamped as double, which holds every int exactly; float rounding or a large `edging` could
    // otherwise pass the ends.
    return static_cast<T>(std::clamp<double>(value, std::min(v0, v1), std::max(v0, v1)));
}

}  // namespace

int Graph::Easing(int v0, int v1, int length, int frame, int edging) {
    return Ease(v0, v1, length, frame, edging);
}

float Graph::Easing(float v0, float v1, int length, int frame, int edging) {
    return Ease(v0, v1, length, frame, edging);
}

}  // namespace framework
