/*
 * Keeps one process-wide time and lets a single worker add the measured wall time to it. SetTime
 * stores a new base and step length, and its first call also starts the worker. Run sleeps,
 * measures the step and hands it to Advance, which decides whether it counts.
 */
#include "online/maker/clock_time.h"

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"

namespace online::maker {

using framework::JSystem;
using framework::JThread;

ClockTime& ClockTime::GetInstance() {
    if (ClockTime* clock = instance_) return *clock;
    const std::lock_guard lock(instanceLock_);
    // Never freed: the worker may run until the process ends.
    if (!instance_) instance_ = new ClockTime();
    return *instance_;
}

void ClockTime::SetTime(int64_t time, int precision) {
    GetInstance()._setTime(time, precision);
}

int64_t ClockTime::GetTime() {
    return GetInstance().time_;
}

void ClockTime::_setTime(int64_t time, int precision) {
    time_ = time;
    precision_ = precision;
    const std::lock_guard lock(startLock_);
    if (th_) return;
    begin_ = JSystem::CurrentTimeMillis();
    th_ = JThread([this] { Run(); });
    th_.Start();
}

// With the default precision of 10, steps of 0 to 1009 ms are added; a step of 1010 or a negative
// one leaves the time as it was.
void ClockTime::Advance(int64_t elapsed) {
    if (elapsed >= 0 && elapsed < precision_ + STEP_TOLERANCE) time_ += elapsed;
}

void ClockTime::Run() {
    for (;;) {
        const framework::IApplication* app = framework::IApplication::GetCurrentApp();
        if (app && app->IsTermination()) return;
        try {
            JThread::Sleep(precision_);
        } catch (const framework::ThreadInterruptedException&) {
            // The step goes on.
        }
        const int64_t now = JSystem::CurrentTimeMillis();
        Advance(now - begin_);
        // Moved on even when the step was refused, so that a jump is left out once and the next
        // step is measured from after it.
        begin_ = now;
    }
}

}  // namespace online::maker
