// The clock at 21:00, which waits for the day students to leave the grounds.
#include "game/ui/mainscreen/calendar.h"
#include "tests/game/world/school/school_fixture.h"

namespace game {
namespace {

// Each test starts one FRAME_TIME1 before 21:00 and asks Proc_hourUpdate how many units the clock
// may advance. The answer goes to ProgressTime, so an answer of 0 holds the clock.
class ClosingTime : public SchoolLifeTest {
protected:
    ClosingTime() {
        // One step of the clock short of 21:00.
        const int units = 21 * calendar::HOUR_UNITS - AppData::FRAME_TIME1;
        // With 18000 units to the hour and 108000 to the week, this moment lies in week 3 at 54000
        // less one step.
        apdat.Save().ints[AppData::SAVEI_WEEK] = units / AppData::WEEK_SECOND;
        apdat.Save().ints[AppData::SAVEI_TIME] = units % AppData::WEEK_SECOND;
    }

    RodovoviForm& form = *apdat.frmRodovovi_;
};

TEST_F(ClosingTime, ClockWaitsUntilNoDayStudentIsOnTheGrounds) {
    const struct {
        const char* who;
        Point at;
        bool boards, holds;
    } cases[] = {
        {"day student on the grounds", {3, 4}, false, true},
        {"day student in the street", {3, 0}, false, false},
        {"boarder on the grounds", {3, 4}, true, false},
    };
    for (const auto& c : cases) {
        // Clearing the list keeps a walker from the previous case from holding the clock in this
        // one.
        school.playerList_.Clear();
        const auto walker = AddWalker(c.at);
        if (c.boards) {
            const auto dormitory = OpenDormitory({6, 6});
            // The dormitory's id in the player data makes the walker a boarder.
            Require(walker->GetPlayerData()).paramI_[PlayerData::PARAMI_DORMITORY_TENANTUID] =
                dormitory->GetUId();
        }
        const int step = AppData::FRAME_TIME1;
        EXPECT_EQ(form.Proc_hourUpdate(step), c.holds ? 0 : step) << c.who;
    }
}

TEST_F(ClosingTime, HeldClockStandsStillAndThenPassesNine) {
    const auto walker = AddWalker({3, 4});
    const int step = AppData::FRAME_TIME1;
    // The held step passes 0 on, so the hour stays 20 while the night stop flag goes up.
    form.ProgressTime(form.Proc_hourUpdate(step));
    EXPECT_EQ(udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_NIGHT_STOP], 1);
    EXPECT_EQ(form.GetTimeDayDispHour(), 20);

    school.playerList_.Clear();
    form.ProgressTime(form.Proc_hourUpdate(step));
    EXPECT_EQ(udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_NIGHT_STOP], 0);
    EXPECT_EQ(form.GetTimeDayDispHour(), 21);
}

}  // namespace
}  // namespace game
