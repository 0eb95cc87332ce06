#include "framework/base/clock_time.h"

#include <algorithm>

#include "framework/base/array.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/orvane_base.h"

namespace framework {

namespace {

/// A jump of the device clock moves the counter on by no more than this.
constexpr int64_t MAX_STEP_MILLIS = 1000;
constexpr Array RETRY_WAIT_MILLIS{5'000, 15'000, 30'000, 60'000};

}  // namespace

/// Keeps the time where the native plugin has no clock.
class ClockTime::ClockTimeCounter {
public:
    void SetTime(int64_t time, int precision) {
        const std::lock_guard lock(stepLock_);
        now_ = time;
        lastUpdateTime_ = JSystem::CurrentTimeMillis();
        precision_ = precision;
    }

    int64_t Now() const { return now_; }
    void Stop() { stop_ = true; }

    void Run() {
        while (!stop_) {
            Step();
            JThread::Sleep(precision_);
        }
    }

private:
    void Step() {
        const std::lock_guard lock(stepLock_);
        const int64_t deviceTime = JSystem::CurrentTimeMillis();
        now_ += std::clamp<int64_t>(deviceTime - lastUpdateTime_, 0, MAX_STEP_MILLIS);
        lastUpdateTime_ = deviceTime;
    }

    std::mutex stepLock_;
    std::atomic<int64_t> now_ = 0;
    int64_t lastUpdateTime_ = 0;
    std::atomic<int> precision_ = 0;
    std::atomic<bool> stop_ = false;
};

void ClockTime::SetTime(int64_t time, int precision) {
    std::shared_ptr<ClockTimeCounter> created;
    if (!OrvanePlugin::SetClockTime(time, precision)) {
        const std::lock_guard lock(counterLock_);
        if (!counter_) counter_ = created = std::make_shared<ClockTimeCounter>();
        counter_->SetTime(time, precision);
    }
    if (created) JThread([created] { created->Run(); }).Start();
    isSetTime_ = true;
}

int64_t ClockTime::GetTime() {
    if (!isSetTime_) return JSystem::CurrentTimeMillis();
    const auto counter = Counter();
    return counter ? counter->Now() : OrvanePlugin::GetClockTime();
}

void ClockTime::UpdateServerTime() {
    if (!isSetTime_ || !Counter() || serverTimeUpdating_.exchange(true)) return;
    JThread(RunRefresh).Start();
}

void ClockTime::Destroy() {
    const std::lock_guard lock(counterLock_);
    if (counter_) counter_->Stop();
    counter_.reset();
}

std::shared_ptr<ClockTime::ClockTimeCounter> ClockTime::Counter() {
    const std::lock_guard lock(counterLock_);
    return counter_;
}

void ClockTime::RunRefresh() {
    for (int retry = 0; !TryRefresh(); ++retry) {
        JThread::Sleep(RETRY_WAIT_MILLIS[std::min(retry, RETRY_WAIT_MILLIS.Size() - 1)]);
    }
    serverTimeUpdating_ = false;
}

/// False when it is worth asking again.
bool ClockTime::TryRefresh() {
    try {
        OrvaneBase& service = OrvaneBase::GetInstance();
        const auto connection = service.ReadyConnection();
        service.ConnectTime();
        return true;
    } catch (const std::exception& error) {
        const std::string message = error.what();
        if (message.find("404") == std::string::npos) return false;
        Log::Println("time.php : " + message);
        isServerConnection_ = false;
        return true;
    }
}

}  // namespace framework
