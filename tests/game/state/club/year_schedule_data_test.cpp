/*
 * Builds schedule entries from tab-separated rows and checks their parsed fields, with one area
 * row and the club's area set up first because names may refer to it.
 */
#include "game/state/club/year_schedule_data.h"

#include "game/state/club/user_data.h"
#include "game/state/tournaments/area_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using YearSchedule = GameTest;

// Columns: id, name, month from 1, icon, kind, hour, flags.
TEST_F(YearSchedule, AnEntryHoldsItsMonthFromJanuaryItsIconAndHourAndTheClubsAreaInItsName) {
    AddRows(apdat.areaData_, {"0\t北\t0&0&0&0\t0\t\t0\t0\t1&1&1\tNorth\t16"});
    AreaData::Setting();
    // Picks the row added above, whose name 北 then stands in for the area tags.
    UserData::GetInstance().paramI_[UserData::PARAMI_TOURNAMENT_AREA] = 0;
    const struct {
        const char* line;
        // The stored month counts from 0, so column values 4, 12 and 1 become 3, 11 and 0.
        int month, icon, hour;
        const char* name;
    } cases[] = {
        {"0\t<ｴﾘｱ>大会と<ｴﾘｱ>予選\t4\t7\t2\t13\t0", 3, 7, 13, "北大会と北予選"},
        {"1\t<area> cup\t12\t2\t1\t9\t0", 11, 2, 9, "北 cup"},
        {"2\t始業式\t1\t0\t0\t0\t0", 0, 0, 0, "始業式"},
    };
    for (const auto& c : cases) {
        const YearScheduleData entry(c.line);
        EXPECT_EQ(entry.month_, c.month) << c.line;
        EXPECT_EQ(entry.iconIndex_, c.icon) << c.line;
        EXPECT_EQ(entry.holdTime_, c.hour) << c.line;
        // Both tag spellings are replaced, at every occurrence in the first row, while a name
        // without a tag stays as written.
        EXPECT_EQ(entry.Get_name(), c.name) << c.line;
    }
}

}  // namespace
}  // namespace game
