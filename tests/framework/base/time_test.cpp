/*
 * Covers calendar fields, the emulated locale and the clock that runs on from a server time.
 * Calendar checks fix the zone to Tokyo, so they give the same values on any machine. The clock
 * test runs on virtual time and goes through one sequence, from the unset clock over a set time
 * and a jump to Destroy.
 */
#include <gtest/gtest.h>

#include "framework/base/clock_time.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/io/config.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "tests/support/framework/scratch_folders.h"

namespace framework {
namespace {

constexpr int64_t HOUR = 3'600'000;

JCalendar InTokyo(int64_t millis) {
    JCalendar calendar;
    calendar.SetTimeZone(JTimeZone("Asia/Tokyo"));
    calendar.SetTimeInMillis(millis);
    return calendar;
}

TEST(JCalendar, GivesTheFieldsInItsZone) {
    // The values below follow this order of field numbers. Months count from 0 and hours appear
    // both on a 12-hour and a 24-hour clock. Tokyo is nine hours ahead, so -9 * HOUR - 1 is the
    // last millisecond of 1969 there, and 951'836'400'000 is midnight on 1 March 2000, day 61 of a
    // leap year.
    constexpr int FIELDS[] = {1, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14};
    const struct {
        int64_t millis;
        std::vector<int> values;
    } cases[] = {
        {0, {1970, 0, 1, 1, 5, 0, 9, 9, 0, 0, 0}},
        {12 * HOUR, {1970, 0, 1, 1, 5, 1, 9, 21, 0, 0, 0}},
        {-9 * HOUR - 1, {1969, 11, 31, 365, 4, 1, 11, 23, 59, 59, 999}},
        {951'836'400'000, {2000, 2, 1, 61, 4, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int> values;
        for (const int field : FIELDS) values.push_back(InTokyo(c.millis).Get(field));
        EXPECT_EQ(values, c.values) << c.millis;
    }
    EXPECT_THROW(InTokyo(0).Get(3), NotSupportedException);
    EXPECT_THROW(JDate{INT64_MAX}, ArgumentException);
}

TEST(JCalendar, SharesTheDateItWasGiven) {
    const auto date = std::make_shared<JDate>(0);
    JCalendar calendar;
    // The calendar keeps the pointer itself, so setting its time later also moves the caller's
    // date.
    calendar.SetTime(date);
    calendar.SetTimeInMillis(5000);
    EXPECT_EQ(date->GetTime(), 5000);
}

TEST(JLocale, CanBeEmulated) {
    const ScratchFolders folders;
    platform::Preferences::SetString("LANGUAGE_EMULATION", "fr-CA");
    EXPECT_EQ(JLocale::GetDefault(), JLocale::CANADA_FRENCH);
    EXPECT_EQ(JLocale::GetDefault().ToString(), "fr-CA");
    EXPECT_EQ(JLocale::ENGLISH.ToString(), "en");
}

TEST(ClockTime, CountsOnFromTheServerTimeAndIgnoresClockJumps) {
    platform::Clock::UseVirtual(1);
    Config::EDITOR = true;  // the plugin keeps no clock
    EXPECT_EQ(ClockTime::GetTime(), JSystem::CurrentTimeMillis());

    ClockTime::SetTime(5000, 10);
    JThread::Sleep(50);
    EXPECT_NEAR(ClockTime::GetTime(), 5050, 50);
    const int64_t beforeJump = ClockTime::GetTime();
    platform::Clock::Advance(HOUR);
    JThread::Sleep(0);
    // The jump of an hour counts as just 1000 ms.
    EXPECT_EQ(ClockTime::GetTime(), beforeJump + 1000);

    ClockTime::Destroy();
    JThread::Sleep(50);
}

}  // namespace
}  // namespace framework
