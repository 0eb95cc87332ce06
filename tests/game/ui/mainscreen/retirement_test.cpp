// The evening when the third years leave the club: the first evening after their last summer game.
#include "game/state/club/event_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/mainscreen/calendar.h"
#include "tests/game/world/school/school_fixture.h"

namespace game {
namespace {

using T = TournamentData;

// Steps the clock over 18:00 on one chosen evening and reads off whether the withdrawal event was
// counted. The constructor lays out what the tests need: event rows up to that event, the three
// summer stages and a club of one student. A test sets the student's school year, then the results
// with Won and the entry with Entered, and last calls LeaveTonight, which sets the date itself.
// That state stays in apdat and udat between calls, so each case has to write its results and
// entries anew.
class Retirement : public SchoolLifeTest {
protected:
    Retirement() {
        while (apdat.eventData_.Size() <= AppData::EVENT_WITHDRAWALCLUB_START) AddRow(apdat.eventData_);
        // One count per event row, so this has to follow the loop that adds the rows.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        for (const int stage : {T::SPPROCTYPE_SUMMER_TOURNAMENT_G1, T::SPPROCTYPE_SUMMER_TOURNAMENT_G2,
                                T::SPPROCTYPE_SUMMER_TOURNAMENT_G3}) {
            T& row = AddRow(apdat.tournamentData_);
            row.spProcType_ = stage;
            row.prize_ = {0, 0};
            row.NewGame();
        }
        // Comes after the three stage rows are in; the tests then tell the stages apart by
        // T::data_summer_tournamet_g1 to g3.
        T::Setting();
        udat.playerDataList_ = {&AddStudent()};
    }

    /// One step of the clock short of 18:00 in `month`, then that step.
    bool LeaveTonight(int month) {
        // The units are split into whole weeks and a remainder, so that week * WEEK_SECOND + time
        // gives them back.
        const int units = 18 * calendar::HOUR_UNITS - AppData::FRAME_TIME1;
        apdat.Save().ints[AppData::SAVEI_MONTH] = month;
        apdat.Save().ints[AppData::SAVEI_WEEK] = units / AppData::WEEK_SECOND;
        apdat.Save().ints[AppData::SAVEI_TIME] = units % AppData::WEEK_SECOND;
        // Back to 0 before the step, or an evening that counted the event would make the next case
        // look like a leave too.
        apdat.eventNum_[AppData::EVENT_WITHDRAWALCLUB_START] = 0;
        form.Proc_hourUpdate(AppData::FRAME_TIME1);
        return apdat.eventNum_[AppData::EVENT_WITHDRAWALCLUB_START] > 0;
    }

    void Won(const T* stage, bool won) {
        // The comparison adds 1 for the second stage and 0 for any other, so only the first two
        // stages have a slot here.
        const int slot =
            UserData::TOURNAMENTJOININFO_10_RESULT_T_SU1 + (stage == T::data_summer_tournamet_g2);
        udat.tournamentJoinInfo_[slot] = won ? UserData::TOURNAMENTJOININFO_RESULT_VICTORY : 0;
    }

    // Replaces the whole list with this one entry; the stage must not be null.
    void Entered(const T* stage) { udat.tournamentEntryList_ = {{.dataId = stage->id_}}; }

    RodovoviForm& form = *apdat.frmRodovovi_;
};

TEST_F(Retirement, TheThirdYearsLeaveTheEveningAfterTheirSummerEnds) {
    // June after a loss in the first stage; July after a loss in the second, once it is no longer ahead;
    // August unless they still play in the last; September whatever happened.
    const struct {
        const char* when;
        int month;
        bool wonFirst, wonSecond;
        const T* entered;
        bool leave;
    } cases[] = {
        {"May", calendar::MAY, false, false, nullptr, false},
        {"June, beaten", calendar::JUNE, false, false, nullptr, true},
        {"June, through", calendar::JUNE, true, false, nullptr, false},
        {"July, beaten", calendar::JULY, true, false, nullptr, true},
        {"July, through", calendar::JULY, true, true, nullptr, false},
        {"July, still to play", calendar::JULY, true, false, T::data_summer_tournamet_g2, false},
        {"August, out", calendar::AUGUST, true, true, nullptr, true},
        {"August, still to play", calendar::AUGUST, true, true, T::data_summer_tournamet_g3, false},
        {"September", calendar::SEPTEMBER, true, true, T::data_summer_tournamet_g3, true},
        {"October", calendar::OCTOBER, false, false, nullptr, false},
    };
    udat.playerDataList_[0]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    for (const auto& c : cases) {
        Won(T::data_summer_tournamet_g1, c.wonFirst);
        Won(T::data_summer_tournamet_g2, c.wonSecond);
        // Drops the entry of the case before, since a null `entered` writes none of its own.
        udat.tournamentEntryList_.Clear();
        if (c.entered) Entered(c.entered);
        EXPECT_EQ(LeaveTonight(c.month), c.leave) << c.when;
    }
}

TEST_F(Retirement, NobodyLeavesWithoutAThirdYear) {
    udat.playerDataList_[0]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 2;
    // September is the month when a third year leaves even while entered in the last stage, so
    // here only the school year can hold the event back.
    EXPECT_FALSE(LeaveTonight(calendar::SEPTEMBER));
}

}  // namespace
}  // namespace game
