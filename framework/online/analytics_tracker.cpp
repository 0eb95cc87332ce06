#include "framework/online/analytics_tracker.h"

#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "platform/preferences.h"

namespace framework {
namespace {

/// Its value is a version character, then one line per hit: address, retries and date, between tabs.
constexpr const char* QUEUE_KEY = "_AnalyticsTracker";

}  // namespace

void AnalyticsTracker::Setup() {
    if (COLLECTOR_URL.empty() || isSetup_.exchange(true)) return;
    try {
        const std::string saved = platform::Preferences::GetString(QUEUE_KEY);
        if (saved.empty()) {
            TrackInstall();
        } else {
            Restore(saved);
        }
        DispatchPageView();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void AnalyticsTracker::Restore(const std::string& saved) {
    const std::lock_guard guard(lock_);
    analyticsBuffer_.Clear();
    for (const std::string& line : StringUtil::Split(saved.substr(1), "\n")) {
        const auto cells = StringUtil::Split(line, "\t");
        analyticsBuffer_.Add({cells[0], JInteger::ParseInt(cells[1]), JLong::ParseLong(cells[2])});
    }
}

void AnalyticsTracker::TrackPageView(bool packageName, const std::string& id, const Vector<std::string>& p) {
    if (!COLLECTOR_URL.empty()) QueueHit(packageName, id, p);
}

void AnalyticsTracker::DispatchPageView() {
    const std::lock_guard guard(lock_);
    if (isSetup_ && !analyticsBuffer_.IsEmpty() && !sending_.exchange(true)) JThread(Run).Start();
}

}  // namespace framework
