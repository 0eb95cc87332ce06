// The seedable pseudo-random generator.
#pragma once

#include <cstdint>

namespace framework {

/// Not synchronised. The same seed gives the same sequence on every machine.
class JRandom {
public:
    /// Seeded by the platform: from the time, unless the run is to be repeatable.
    JRandom();
    explicit JRandom(int64_t seed) { SetSeed(seed); }

    /// Only the low 32 bits count.
    void SetSeed(int64_t seed) { state_ = static_cast<uint32_t>(seed); }
    /// From 0 to 2,147,483,646.
    int NextInt();
    /// NextInt() modulo `n`; 0 throws ArithmeticException.
    int NextInt(int n);

private:
    uint64_t state_ = 0;
};

}  // namespace framework
