/*
 * Checks the small queries and logs of AppDataExtension against the fixture's game data. Tests put
 * values straight into the saves of apdat, ask through ext, and read the saves back where a call
 * is meant to change them. The last test turns to Lib, which reaches the data object through a
 * shared pointer that has to be set first.
 */
#include <gtest/gtest.h>

#include "framework/base/j_calendar.h"
#include "framework/base/j_time_zone.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/legacy/util/lib.h"
#include "tests/support/game/game_fixture.h"

namespace legacy::appdata {
namespace {

using framework::JCalendar;
using game::AppData;

class AppDataQueries : public game::GameTest {
protected:
    AppDataExtension ext{apdat};
};

// bitCheck takes a mask, not a bit number: 6 holds the bit worth 4 but not the one worth 1.
// CheckLength asks whether an index is usable, so a negative index, an empty list and a null list
// all answer false.
TEST_F(AppDataQueries, ClampsChecksAndBits) {
    EXPECT_EQ(AppDataExtension::Max(3, 3), 3);
    EXPECT_EQ(AppDataExtension::Min(3, 3), 3);
    EXPECT_EQ(AppDataExtension::ClampMax(int64_t{10}, int64_t{5}), 5);
    EXPECT_EQ(AppDataExtension::ClampMin(-2.5f, 0.0f), 0.0f);
    const std::vector<int> one{1};
    const std::vector<int> none;
    EXPECT_TRUE(AppDataExtension::CheckLength(&one, 0));
    EXPECT_FALSE(AppDataExtension::CheckLength(&one, 1));
    EXPECT_FALSE(AppDataExtension::CheckLength(&one, -1));
    EXPECT_FALSE(AppDataExtension::CheckLength(&none, 0));
    EXPECT_FALSE(AppDataExtension::CheckLength(static_cast<const std::vector<int>*>(nullptr), 0));
    EXPECT_TRUE(AppDataExtension::bitCheck(6, 4));
    EXPECT_FALSE(AppDataExtension::bitCheck(6, 1));
}

// The division by five rounds up: 6 tickets give 2, and only 0 gives nothing.
TEST_F(AppDataQueries, TicketBonusRoundsUpAFifth) {
    const struct {
        int tickets, bonus;
    } cases[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {20, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(AppDataExtension::GetTicketUketoriBonus(c.tickets), c.bonus) << c.tickets;
}

// The second call asks for a moment 400 days later, yet the calendar fetched earlier must show
// that date too. A caller who needs two dates has to read the first before asking for the second.
TEST_F(AppDataQueries, CalendarsShareOneDate) {
    const JCalendar first = ext.GetCalendar(0);
    const JCalendar second = ext.GetCalendar(int64_t{400} * 86400 * 1000);
    EXPECT_EQ(first.Get(JCalendar::YEAR), second.Get(JCalendar::YEAR));
    EXPECT_EQ(first.Get(JCalendar::DAY_OF_MONTH), second.Get(JCalendar::DAY_OF_MONTH));
}

TEST_F(AppDataQueries, NotesTheZoneOnceAndAlwaysAnswersTheDevicesZone) {
    std::string& stored = apdat.sysSave_.strs[AppData::SYSSAVES_TIME_ZONE];
    stored.clear();
    const std::string device = framework::JTimeZone::GetDefault().GetID();
    EXPECT_EQ(ext.GetTimeZone().GetID(), device);
    EXPECT_EQ(stored, device);
    // A zone already noted is neither overwritten nor used for the answer.
    stored = "Elsewhere/Nowhere";
    EXPECT_EQ(ext.GetTimeZone().GetID(), device);
    EXPECT_EQ(stored, "Elsewhere/Nowhere");
}

// The 7 shows that values other than the two accepted ones are refused, not just QUALITY_LOW.
TEST_F(AppDataQueries, QualityLowIsRefused) {
    const struct {
        int quality;
        bool allowed;
    } cases[] = {{AppData::QUALITY_HI, true},
                 {AppData::QUALITY_MIDDLE, true},
                 {AppData::QUALITY_LOW, false},
                 {7, false}};
    for (const auto& c : cases) {
        apdat.Save().ints[AppData::SAVEI_QUALITY] = c.quality;
        EXPECT_EQ(ext.CheckQuality(), c.allowed) << c.quality;
    }
}

TEST_F(AppDataQueries, LogsKeepTheirNewestPart) {
    // The list holds 50 entries, so the 51st pushes out "0" and "1" becomes the oldest.
    for (int i = 0; i < 51; ++i) ext.AddDebugLog(std::to_string(i));
    EXPECT_EQ(ext.DebugLog().Size(), 50);
    EXPECT_EQ(ext.DebugLog()[0], "1");

    std::string& errors = apdat.sysSave_.strs[AppData::SYSSAVES_ERROR];
    // The error text is capped at 1024 characters: 1000 + 100 is 76 too many, and those go from
    // the front.
    errors = std::string(1000, 'a');
    ext.AddErrorLog(std::string(100, 'b'));
    EXPECT_EQ(errors, std::string(924, 'a') + std::string(100, 'b'));
}

TEST_F(AppDataQueries, RealTimeTextNeedsTheDataObject) {
    util::Lib::Setup(nullptr);
    EXPECT_ANY_THROW(util::Lib::GetRealTimeStr(0));
    util::Lib::Setup(&apdat);
    // The calendar takes milliseconds and Lib takes seconds. The 64-bit factor keeps the product
    // from overflowing an int.
    const JCalendar calendar = ext.GetCalendar(int64_t{1365152823} * 1000);
    const std::string text = util::Lib::GetRealTimeStr(1365152823);
    // Seven bytes are four digits and the three UTF-8 bytes of the year sign.
    EXPECT_EQ(text.substr(0, 7), std::to_string(calendar.Get(JCalendar::YEAR)) + "年");
    EXPECT_TRUE(text.ends_with("03秒")) << text;
    // The pointer outlives the test, so it is cleared to keep later tests from reaching this
    // fixture's data.
    util::Lib::Setup(nullptr);
}

}  // namespace
}  // namespace legacy::appdata
