#pragma once

// Time and seeds. Everything that should repeat from run to run asks here.

#include <cstdint>

namespace platform {

class Clock {
public:
    /// One frame of the virtual clock.
    static constexpr int VIRTUAL_FRAME_MILLIS = 50;

    /// Milliseconds since 1970 UTC.
    static int64_t NowMillis();
    /// Milliseconds since start-up; never goes back.
    static int64_t UptimeMillis();
    /// Milliseconds since start-up on the real clock, even while the virtual one runs: for bounds on waits
    /// for the world outside, such as a server, which keeps real time however fast the frames go.
    static int64_t RealUptimeMillis();
    /// A seed for a random generator: the time, which on the virtual clock depends on the run's seed.
    static int64_t NewSeed();

    /// From now on time passes only by frames and by sleeps of the main thread, at no real cost, and
    /// workers run one at a time between frames (see Threads). Call before any worker starts.
    static void UseVirtual(uint32_t seed);
    static bool IsVirtual();
    /// Moves the virtual clock on.
    static void Advance(int64_t millis);
};

}  // namespace platform
