// The game's manager of local notifications: it schedules none of its own and lets go of every value that
// arrives with one.
#pragma once

#include "framework/online/notify_manager.h"

namespace online::maker {

class MyNotify : public framework::NotifyManager {
public:
    /// Created and registered on the first call; the same manager afterwards.
    static MyNotify& GetInstance();

    void OnNotify() override {}
    /// Removes the values one by one from the newest, writing the list back after each.
    void OnReceiveValue() override;

private:
    MyNotify() = default;
};

/// The publisher layer's notifications. Only NotificationMessage schedules one, through the SDK.
class NotificationSDK {
public:
    /// The word that titles every notification.
    static constexpr int TITLE_WORD = 400902;

    /// A local date and time, in milliseconds on the device's clock shifted into its time zone.
    struct LocalDateTime {
        int64_t millis = 0;
    };

    static void CleanNotification() {}
    static void NofificationGameCloseMessage() {}
    /// Would render one frame of the main camera; this platform has none.
    static void NofificationGameOpenMessage() {}

    /// Today at `hour` o'clock; throws std::out_of_range for an hour outside 0 to 23.
    static void NotificationMessage(const std::string& message, int hour, bool isRepeatDay);
    /// `isRepeatDay` plays no part.
    static void NotificationMessage(const std::string& message, LocalDateTime newDate, bool isRepeatDay);

    /// The local date and time now.
    static LocalDateTime Now();
    /// Whole seconds from now to `moment`, truncated toward zero: negative once it has passed.
    static int64_t SecondsUntil(LocalDateTime moment, LocalDateTime now);
};

}  // namespace online::maker
