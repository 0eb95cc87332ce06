// Local notifications and the web-view bridge of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/base/scope_exit.h"
#include "framework/online/orvane_base.h"
#include "online/maker/my_notify.h"
#include "online/maker/web_box_plugin.h"
#include "platform/plugin.h"
#include "platform/preferences.h"
#include "tests/support/framework/idle_application.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::maker {
namespace {

// Checks the notification manager and the web-view bridge by the traces they leave: stored
// preferences and the calls noted by the platform plugin. The manager, the service and the
// plugin's list of calls are shared by the tests, so these compare counts before and after a call
// or look at the end of the list. Tests that change the game state put it back.
constexpr const char* VALUES_KEY = "_notification_data";

/// A device on which values have arrived with notifications.
struct Arrivals : platform::Plugin {
    // Hands the values over once: the exchange leaves an empty list, so a second call brings
    // nothing.
    std::vector<std::string> GetNotificationData() override { return std::exchange(arrived, {}); }
    std::vector<std::string> arrived;
};

TEST(Notifications, KeepOneManagerThatLetsGoOfEveryArrivedValue) {
    const platform::ScratchDataFolder data;
    framework::IdleApplication app;
    MyNotify& manager = MyNotify::GetInstance();
    EXPECT_EQ(&MyNotify::GetInstance(), &manager);
    EXPECT_EQ(framework::NotifyManager::GetInstance(), &manager);
    EXPECT_FALSE(manager.IsPushEnable());

    // What arrives is written down, then let go of one by one, whatever the manager held before.
    auto device = std::make_unique<Arrivals>();
    device->arrived = {"a", "b"};
    platform::Plugin::Install(std::move(device));
    // Takes the device out again however the test ends, because an installed plugin would stay for
    // the tests that follow.
    const framework::ScopeExit desktop([] { platform::Plugin::Install(nullptr); });
    manager.UpdateValues();
    EXPECT_EQ(manager.GetValuesNum(), 0);
    // The fallback "unwritten" tells a key that was never stored from one stored as an empty
    // string.
    EXPECT_EQ(platform::Preferences::GetString(VALUES_KEY, "unwritten"), "");
}

TEST(Notifications, ValuesKeptFromAnEarlierRunComeBackWithoutEmptyPieces) {
    const platform::ScratchDataFolder data;
    // Values are stored with line breaks between them. The empty pieces, between "a" and "b" and
    // after "c", are dropped, which leaves three.
    platform::Preferences::SetString(VALUES_KEY, "a\n\nb\nc\n");
    framework::NotifyManager stored;
    ASSERT_EQ(stored.GetValuesNum(), 3);
    EXPECT_EQ(stored.GetValue(0), "a");
    EXPECT_EQ(stored.GetValue(-1), std::nullopt);
    EXPECT_EQ(stored.GetValue(3), std::nullopt);

    // The positions refer to the list as it was before the call, in any order. From a, b, c this
    // removes c and a; the 5 is out of range and the second 2 a repeat, and both are ignored.
    stored.RemoveValues({2, 0, 5, 2});
    EXPECT_EQ(stored.GetValuesNum(), 1);
    EXPECT_EQ(stored.GetValue(0), "b");
    EXPECT_EQ(platform::Preferences::GetString(VALUES_KEY), "b");
}

// Counts exact matches, arguments included, over the plugin's whole list, so callers compare it
// with an earlier count.
int Noted(const std::string& call) {
    const auto& calls = platform::Plugin::Get().GetNotedCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(Notifications, DropPendingOnesOnlyWhilePlaying) {
    const platform::ScratchDataFolder data;
    framework::IdleApplication app;
    framework::OrvaneBase& service = framework::OrvaneBase::GetInstance();
    MyNotify& manager = MyNotify::GetInstance();
    service.SetGameState(false);

    // The first argument covers the notifications already shown, the second the pending ones.
    const int shownOnly = Noted("cancelNotifications true false");
    manager.DoCancel();
    EXPECT_EQ(Noted("cancelNotifications true false"), shownOnly + 1) << "not playing: the shown ones only";
    const int before = static_cast<int>(platform::Plugin::Get().GetNotedCalls().size());
    manager.DoNotify();
    EXPECT_EQ(static_cast<int>(platform::Plugin::Get().GetNotedCalls().size()), before)
        << "not playing: nothing";

    const int both = Noted("cancelNotifications true true");
    service.SetGameState(true);
    // Setting the same state again is no change and must not cancel a second time.
    service.SetGameState(true);
    EXPECT_EQ(Noted("cancelNotifications true true"), both + 1) << "once for one change of state";
    const int pending = Noted("cancelNotifications false true");
    manager.DoNotify();
    EXPECT_EQ(Noted("cancelNotifications false true"), pending + 1) << "playing: the pending ones";
    service.SetGameState(false);
}

TEST(Notifications, CountWholeSecondsTowardZeroAndOnlyHoursOfTheDay) {
    const struct {
        // Milliseconds are cut toward zero: -1999 gives -1, where rounding down would give -2.
        int64_t from, to, seconds;
    } cases[] = {{0, 1999, 1}, {0, -1999, -1}, {5000, 5000, 0}, {0, 3600000, 3600}};
    for (const auto& c : cases) {
        EXPECT_EQ(NotificationSDK::SecondsUntil({c.to}, {c.from}), c.seconds) << c.from << " " << c.to;
    }
    // The nearest values outside the hours 0 to 23.
    for (const int hour : {-1, 24}) {
        EXPECT_THROW(NotificationSDK::NotificationMessage("m", hour, true), std::out_of_range) << hour;
    }
}

TEST(WebBox, PassesEachCallToThePluginAndReportsTheViewsVisibility) {
    const platform::ScratchDataFolder data;
    framework::IdleApplication app;
    EXPECT_TRUE(WebBoxPlugin::Create());
    WebBoxPlugin::SetViewRect(1, 2, 30, 40);
    WebBoxPlugin::LoadUrl("http://127.0.0.1/page?secret=1");
    EXPECT_FALSE(WebBoxPlugin::Visible());
    WebBoxPlugin::SetVisible(true);
    EXPECT_TRUE(WebBoxPlugin::Visible());
    WebBoxPlugin::Dispose();
    const auto& calls = platform::Plugin::Get().GetNotedCalls();
    // Stops the test here on a short list, since the unsigned calls.size() - 3 below would wrap
    // around.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], "create");
    EXPECT_EQ(calls[calls.size() - 2], "setViewRect 1 2 30 40");
    // The noted address ends before the question mark, so the query and its value stay out of the
    // list.
    EXPECT_EQ(calls.back(), "loadUrl http://127.0.0.1/page");
    EXPECT_FALSE(WebBoxPlugin::Visible()) << "disposed";
}

}  // namespace
}  // namespace online::maker
