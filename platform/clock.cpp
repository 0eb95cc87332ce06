/*
 * Tells the time from the system's clocks or from a virtual one that moves only through Advance.
 * UseVirtual switches NowMillis and UptimeMillis over, and nothing here switches them back. The
 * state is atomic, so other threads can read it without a lock.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

/// 2020-04-01 09:00 UTC; each seed starts the virtual clock at its own moment after it.
constexpr int64_t VIRTUAL_EPOCH_MILLIS = 1585731600000;
constexpr int64_t MILLIS_PER_SEED = 1009;

std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualStart = 0;
std::atomic<int64_t> virtualUptime = 0;

template <class SystemClock>
int64_t MillisOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::now().time_since_epoch())
        .count();
}

}  // namespace

int64_t Clock::NowMillis() {
    return isVirtual ? virtualStart + virtualUptime : MillisOf<std::chrono::system_clock>();
}

int64_t Clock::UptimeMillis() {
    return isVirtual ? virtualUptime.load() : RealUptimeMillis();
}

int64_t Clock::RealUptimeMillis() {
    // The first call fixes the zero point, so uptime counts from there.
    static const int64_t start = MillisOf<std::chrono::steady_clock>();
    return MillisOf<std::chrono::steady_clock>() - start;
}

int64_t Clock::NewSeed() {
    return NowMillis();
}

void Clock::UseVirtual(uint32_t seed) {
    virtualStart = VIRTUAL_EPOCH_MILLIS + seed * MILLIS_PER_SEED;
    virtualUptime = 0;
    // Switched last, so that a thread that sees the virtual clock also sees its new start.
    isVirtual = true;
}

bool Clock::IsVirtual() {
    return isVirtual;
}

void Clock::Advance(int64_t millis) {
    if (millis > 0) virtualUptime += millis;
}

}  // namespace platform
