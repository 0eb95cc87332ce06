// Flag bits in one integer, and two halves in one wider integer.
#pragma once

#include <cstdint>

namespace framework {

class BitUtil {
public:
    template <class T>
    struct Halves {
        T high;
        T low;
    };

    /// One shared bit suffices.
    [[nodiscard]] static constexpr bool Check(int v, int bit) { return (v & bit) != 0; }
    [[nodiscard]] static constexpr int On(int v, int bit) { return v | bit; }
    [[nodiscard]] static constexpr int Off(int v, int bit) { return v & ~bit; }

    static constexpr int Join(int16_t high, int16_t low) { return high << 16 | static_cast<uint16_t>(low); }
    static constexpr int64_t Join(int high, int low) {
        return int64_t{high} << 32 | static_cast<uint32_t>(low);
    }
    static constexpr Halves<int16_t> Split(int value) {
        return {static_cast<int16_t>(value >> 16), static_cast<int16_t>(value)};
    }
    static constexpr Halves<int> Split(int64_t value) {
        return {static_cast<int>(value >> 32), static_cast<int>(value)};
    }
};

}  // namespace framework
