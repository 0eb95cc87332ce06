#include "framework/online/notify_manager.h"

#include <fmt/format.h>

#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/orvane_base.h"
#include "platform/preferences.h"

namespace framework {
namespace {

constexpr const char* VALUES_KEY = "_notification_data";

}  // namespace

NotifyManager::NotifyManager()
    : values_(StringUtil::Split(platform::Preferences::GetString(VALUES_KEY), "\n", /*trim=*/false,
                                /*excludeZeroLength=*/true)),
      filterLevel_(static_cast<FilterLevel>(OrvanePlugin::GetNotificationFilter())) {}

void NotifyManager::DoNotify() {
    if (!OrvaneBase::GetInstance().IsGamePlaying()) return;
    OrvanePlugin::CancelNotifications(false, true);
    OnNotify();
}

void NotifyManager::DoCancel() {
    OrvanePlugin::CancelNotifications(true, OrvaneBase::GetInstance().IsGamePlaying());
}

std::optional<std::string> NotifyManager::GetValue(int index) const {
    if (index < 0 || index >= values_.Size()) return {};
    return values_[index];
}

void NotifyManager::RemoveValues(const Vector<int>& indices) {
    for (int i = values_.Size() - 1; i >= 0; --i) {
        if (indices.Contains(i)) values_.RemoveElementAt(i);
    }
    SaveValues();
}

void NotifyManager::UpdateValues() {
    try {
        const auto arrived = OrvanePlugin::GetNotificationData();
        if (arrived.IsEmpty()) return;
        for (const std::string& value : arrived) values_.Add(value);
        SaveValues();
        OrvanePlugin::RemoveNotificationData();
        OnReceiveValue();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void NotifyManager::SaveValues() {
    try {
        platform::Preferences::SetString(VALUES_KEY, fmt::format("{}", fmt::join(values_, "\n")));
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

}  // namespace framework
