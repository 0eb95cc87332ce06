// The clock that purchases and web requests are stamped with.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace framework {

/// Follows the device clock until the time service has set it. Safe from any thread.
class ClockTime {
public:
    /// `time` is in milliseconds since 1970 UTC, `precision` the step period in milliseconds.
    static void SetTime(int64_t time, int precision);
    static int64_t GetTime();
    /// Asks the time service again in the background, when the own counter keeps the time.
    static void UpdateServerTime();
    static void Destroy();

    /// False once the time service has answered that it does not exist.
    static inline std::atomic<bool> isServerConnection_ = true;

private:
    class ClockTimeCounter;

    static std::shared_ptr<ClockTimeCounter> Counter();
    static void RunRefresh();
    static bool TryRefresh();

    static inline std::atomic<bool> isSetTime_ = false;
    static inline std::atomic<bool> serverTimeUpdating_ = false;
    static inline std::mutex counterLock_;
    static inline std::shared_ptr<ClockTimeCounter> counter_;
};

}  // namespace framework
