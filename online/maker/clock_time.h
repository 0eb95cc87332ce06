// The game's own clock: a time handed to it, usually the server's, advanced by the wall time that passes
// on a worker thread. A step that looks like a jump of the device clock or a suspension is not counted.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "framework/base/j_thread.h"

namespace online::maker {

class ClockTime {
public:
    static constexpr int DEFAULT_PRECISION = 10;
    /// A step counts while it lasts less than the precision and this many milliseconds more.
    static constexpr int64_t STEP_TOLERANCE = 1000;

    static ClockTime& GetInstance();
    /// Milliseconds since 1970 UTC; the worker starts with the first call.
    static void SetTime(int64_t time, int precision = DEFAULT_PRECISION);
    /// -1 before the first SetTime.
    static int64_t GetTime();

    /// The worker's loop, until the application terminates.
    void Run();
    /// One step of `elapsed` milliseconds of device time.
    void Advance(int64_t elapsed);

private:
    ClockTime() = default;

    static inline std::mutex instanceLock_;
    static inline std::atomic<ClockTime*> instance_ = nullptr;

    void _setTime(int64_t time, int precision);

    std::mutex startLock_;
    framework::JThread th_;
    std::atomic<int64_t> time_ = -1;
    std::atomic<int64_t> begin_ = 0;
    std::atomic<int64_t> precision_ = DEFAULT_PRECISION;
};

}  // namespace online::maker
