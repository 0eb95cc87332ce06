// Colours as the GPU layer takes them.
#pragma once

#include <cstdint>

namespace platform {

/// Red, green, blue and alpha, each 0 to 1, not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }

    static constexpr Color FromArgb(uint32_t argb) {
        return {static_cast<float>(argb >> 16 & 0xFF) / 255, static_cast<float>(argb >> 8 & 0xFF) / 255,
                static_cast<float>(argb & 0xFF) / 255, static_cast<float>(argb >> 24) / 255};
    }

    bool operator==(const Color&) const = default;
};

/// One pixel as it is stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps and rounds to the nearest step.
    static constexpr Color32 From(const Color& c) { return {Step(c.r), Step(c.g), Step(c.b), Step(c.a)}; }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr uint32_t ToArgb() const { return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b; }

    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t Step(float value) {
        // Only values between 0 and 1 get here, so adding a half rounds to nearest.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return value >= 1 ? 255 : value > 0 ? static_cast<uint8_t>(value * 255 + 0.5f) : 0;
    }
};

}  // namespace platform
