#include "framework/io/secure_number.h"

#include <mutex>
#include <optional>

#include "framework/base/j_random.h"

namespace framework {

namespace {

/// Set in every mask, so that not even a single masked byte equals its plain value.
constexpr int ALWAYS_MASKED_BITS = 0x24;

std::mutex randomLock;
std::optional<JRandom> maskRandom;

}  // namespace

SecureNumber& SecureNumber::SetLong(int64_t value) {
    DrawMask();
    value_ = Generate(value);
    return *this;
}

void SecureNumber::DrawMask() {
    const std::lock_guard lock(randomLock);
    if (!maskRandom) maskRandom.emplace();
    bitmask_ = maskRandom->NextInt() | ALWAYS_MASKED_BITS;
}

}  // namespace framework
