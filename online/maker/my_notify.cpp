/*
 * Discards the values that arrive with notifications, and turns a local moment or an hour of today
 * into a delay in seconds for the SDK. The hour overload works out the moment and passes it to the
 * date overload, which measures the delay against a fresh reading of the clock. Both readings are
 * on the same zone-shifted scale, so they can be subtracted directly.
 */
#include "online/maker/my_notify.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include "framework/base/j_system.h"
#include "framework/base/j_time_zone.h"
#include "online/publisher/data_table_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/talking_data_ga.h"

namespace online::maker {
namespace {

constexpr int64_t HOUR_MILLIS = 3600000;
constexpr int64_t SECOND_MILLIS = 1000;
constexpr int HOURS_PER_DAY = 24;

std::mutex instanceLock;
std::unique_ptr<MyNotify> theManager;

}  // namespace

MyNotify& MyNotify::GetInstance() {
    const std::lock_guard lock(instanceLock);
    if (!theManager) {
        theManager.reset(new MyNotify());
        instance_ = theManager.get();
    }
    return *theManager;
}

void MyNotify::OnReceiveValue() {
    // Runs from the last index down, so that a removal does not shift the values still to be
    // visited.
    for (int index = GetValuesNum() - 1; index >= 0; --index) {
        GetValue(index);
        RemoveValues({index});
    }
}

NotificationSDK::LocalDateTime NotificationSDK::Now() {
    const int64_t offset = framework::JTimeZone::GetDefault().GetTimeZoneInfo().count();
    return {framework::JSystem::CurrentTimeMillis() + offset};
}

int64_t NotificationSDK::SecondsUntil(LocalDateTime moment, LocalDateTime now) {
    // A moment 1999 ms ahead gives 1; one 999 ms away on either side gives 0.
    return (moment.millis - now.millis) / SECOND_MILLIS;
}

void NotificationSDK::NotificationMessage(const std::string& message, int hour, bool /*isRepeatDay*/) {
    if (hour < 0 || hour >= HOURS_PER_DAY)
        throw std::out_of_range("an hour of the day: " + std::to_string(hour));
    const LocalDateTime now = Now();
    const int64_t day = HOURS_PER_DAY * HOUR_MILLIS;
    // The second remainder keeps the part of the day positive for a negative local time: -1 gives
    // 86399999, so midnight is -86400000.
    const int64_t midnight = now.millis - ((now.millis % day) + day) % day;
    NotificationMessage(message, LocalDateTime{midnight + hour * HOUR_MILLIS}, false);
}

void NotificationSDK::NotificationMessage(const std::string& message, LocalDateTime newDate,
                                          bool /*isRepeatDay*/) {
    const int64_t delay = SecondsUntil(newDate, Now());
    // Without the word table the notification still goes out, with an empty title.
    const publisher::DataTableManager* words = publisher::Globals::Instance().MDataTableManager;
    const std::string title = words ? words->GetWordText(TITLE_WORD) : "";
    publisher::TalkingDataGA::SendLocalNotification(delay, title, message);
}

}  // namespace online::maker
