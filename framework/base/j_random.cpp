#include "framework/base/j_random.h"

#include "framework/base/exceptions.h"
#include "platform/clock.h"

namespace framework {

JRandom::JRandom() : JRandom(platform::Clock::NewSeed()) {}

int JRandom::NextInt() {
    // SplitMix64: neighbouring seeds, such as two readings of the clock, give unrelated sequences.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<int>((bits ^ bits >> 31) % INT32_MAX);
}

int JRandom::NextInt(int n) {
    if (n == 0) throw ArithmeticException("NextInt(0)");
    return NextInt() % n;
}

}  // namespace framework
