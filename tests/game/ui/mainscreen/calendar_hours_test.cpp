// The hours of the calendar: the mornings of the joining ceremony and of summer building, and the evening
// when the third years leave the club, the first after their last summer game.
#include "framework/graphics/text_layout.h"
#include "game/shell/master_rows.h"
#include "game/state/club/event_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/mainscreen/calendar.h"
#include "tests/game/world/school/school_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using T = TournamentData;

// Drives the calendar's clock and month change by hand and checks what they set off: event counts,
// popups, talk windows, money and saved flags. The fixture builds the smallest world these steps
// need, with event rows up to the leaving event, three summer tournaments and one student. Hour
// tests go through Reach, which parks the clock one step before an hour and lets the form take
// that step; month tests call calendar::RunMonthlySteps directly. Game state carries over from one
// case to the next within a test, so a loop must reset what it measures, unless the carried count
// is itself what is tested.
class CalendarHours : public SchoolLifeTest {
protected:
    CalendarHours() {
        while (apdat.eventData_.Size() <= AppData::EVENT_WITHDRAWALCLUB_START) AddRow(apdat.eventData_);
        // Counts are looked up by event number, so this list must be as long as the event rows. It
        // has to be filled after they are added.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        for (const int stage : {T::SPPROCTYPE_SUMMER_TOURNAMENT_G1, T::SPPROCTYPE_SUMMER_TOURNAMENT_G2,
                                T::SPPROCTYPE_SUMMER_TOURNAMENT_G3}) {
            T& row = AddRow(apdat.tournamentData_);
            row.spProcType_ = stage;
            row.prize_ = {0, 0};
            row.NewGame();
        }
        // Must follow the rows: the tests reach the stages through the static data_ pointers,
        // which are expected to be bound once this has run.
        T::Setting();
        udat.playerDataList_ = {&AddStudent()};
    }

    /// One step of the clock short of `hour` in `month`, then that step.
    void Reach(int hour, int month) {
        // Stops one step short because an hour's events come from crossing it, not from standing
        // on it. The hour counts from the start of the month.
        const int units = hour * calendar::HOUR_UNITS - AppData::FRAME_TIME1;
        apdat.Save().ints[AppData::SAVEI_MONTH] = month;
        // The clock is stored in two parts, whole weeks and the remainder within the week. Both
        // must be written, or a week left by an earlier call would shift the hour.
        apdat.Save().ints[AppData::SAVEI_WEEK] = units / AppData::WEEK_SECOND;
        apdat.Save().ints[AppData::SAVEI_TIME] = units % AppData::WEEK_SECOND;
        form.Proc_hourUpdate(AppData::FRAME_TIME1);
    }

    // Runs 18 o'clock of the month and reports whether the leaving event was counted. The count is
    // zeroed first, so a departure in an earlier case cannot pass for one tonight.
    bool LeaveTonight(int month) {
        apdat.eventNum_[AppData::EVENT_WITHDRAWALCLUB_START] = 0;
        Reach(18, month);
        return apdat.eventNum_[AppData::EVENT_WITHDRAWALCLUB_START] > 0;
    }

    void Won(const T* stage, bool won) {
        // The comparison adds 0 or 1: the second stage uses the slot after SU1, and whatever else
        // is passed lands in SU1 itself. Pass just the first or second summer stage.
        const int slot =
            UserData::TOURNAMENTJOININFO_10_RESULT_T_SU1 + (stage == T::data_summer_tournamet_g2);
        udat.tournamentJoinInfo_[slot] = won ? UserData::TOURNAMENTJOININFO_RESULT_VICTORY : 0;
    }

    // Replaces the whole entry list with this one stage, which marks it as still being played.
    void Entered(const T* stage) { udat.tournamentEntryList_ = {{.dataId = stage->id_}}; }

    RodovoviForm& form = *apdat.frmRodovovi_;
};

TEST_F(CalendarHours, TheThirdYearsLeaveTheEveningAfterTheirSummerEnds) {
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
    // Leaving needs a third year among the students; without one, even the September case would
    // stay quiet.
    udat.playerDataList_[0]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    for (const auto& c : cases) {
        Won(T::data_summer_tournamet_g1, c.wonFirst);
        Won(T::data_summer_tournamet_g2, c.wonSecond);
        // An entry from the case before would keep the third years in the club, so the list is
        // emptied and filled again just for cases that name a stage. The two July cases with the
        // second stage unwon differ in this entry alone.
        udat.tournamentEntryList_.Clear();
        if (c.entered) Entered(c.entered);
        EXPECT_EQ(LeaveTonight(c.month), c.leave) << c.when;
    }
}

TEST_F(CalendarHours, AprilMorningsHoldTheJoiningCeremonyAndAnAugustMorningOpensSummerBuilding) {
    // The first ceremony has its own words; summer building is told of once.
    const struct {
        // The rows depend on their order, as counts add up across them. The first April counts the
        // initial ceremony, the second the ordinary one, and June leaves that at 1. The repeated
        // August row still expects 1, which shows that summer building is not announced again.
        int hour, month, event, times;
    } cases[] = {{9, calendar::APRIL, AppData::EVENT_INIT_JOINCLUB, 1},
                 {9, calendar::APRIL, AppData::EVENT_JOINCLUB, 1},
                 {9, calendar::JUNE, AppData::EVENT_JOINCLUB, 1},
                 {10, calendar::JULY, AppData::EVENT_INIT_BUILDABLE_SUMMER, 0},
                 {10, calendar::AUGUST, AppData::EVENT_INIT_BUILDABLE_SUMMER, 1},
                 {10, calendar::AUGUST, AppData::EVENT_INIT_BUILDABLE_SUMMER, 1}};
    while (apdat.eventData_.Size() <= AppData::EVENT_INIT_BUILDABLE_SUMMER_AFTER) AddRow(apdat.eventData_);
    // The rows have just grown past what the constructor sized, so the counts are rebuilt to cover
    // the summer building events.
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    for (const auto& c : cases) {
        Reach(c.hour, c.month);
        EXPECT_EQ(apdat.eventNum_[c.event], c.times) << c.hour << " " << c.month;
    }
    // Two Aprils have gone by, yet the first ceremony still stands at 1: the second April did not
    // repeat it.
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_JOINCLUB], 1);
}

TEST_F(CalendarHours, EachMonthBringsItsOwnSteps) {
    // Semesters begin in April, September and January; the school year and the tournaments of the year
    // begin in April; upkeep is paid every month; the seventh April ends the game.
    const struct {
        int year, month;
        bool semester, schoolYear, ending;
    } cases[] = {{1, calendar::APRIL, true, true, false},
                 {1, calendar::MAY, false, false, false},
                 {1, calendar::SEPTEMBER, true, false, false},
                 {1, calendar::DECEMBER, false, false, false},
                 {2, calendar::JANUARY, true, false, false},
                 {AppData::ENDING_YEAR, calendar::APRIL, true, true, true}};
    // The high scores of the ending name the club's area, and the game carried over counts its dormitories.
    AddRows(apdat.areaData_, {"0\tNorth\t0&0&0&0\t0\t\t0\t0\t1&1&1\tNorth\t16"});
    AreaData::Setting();
    // The pointer is static and may already be set, so a dormitory type is added just when there
    // is none.
    if (!TenantData::data_dormitoryData) AddType(TenantData::MAPCHIPPATTERN_2_2, TenantData::FLAG_DORMITORY);
    PlayerData& member = *udat.playerDataList_[0];
    T& cup = *T::data_summer_tournamet_g1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
        apdat.Save().ints[AppData::SAVEI_YEAR] = c.year;
        apdat.Save().ints[AppData::SAVEI_MONTH] = c.month;
        // The ending flag, the student's year and the cup's result are put back for each case,
        // since the steps under test change them.
        apdat.Save().ints[AppData::SAVEI_ENDING] = 0;
        member.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 1;
        // A victory is planted so that April's reset to NOTJOIN can be seen; in the other months
        // it must survive.
        cup.Set_thisYearJoinInfo(T::JOININFO_VICTORY);
        apdat.ClearPopupMessages();
        // The save already holds the new month, while the argument is the month that has just
        // ended. Adding 11 modulo 12 steps back by one without going negative: 5 gives 4, and 0
        // gives 11.
        calendar::RunMonthlySteps((c.month + 11) % 12);
        Vector<int> popups;
        for (const auto& popup : apdat.popupMessages_) popups.Add(popup.id);
        EXPECT_TRUE(popups.Contains(UserData::POPUPID_UPKEEPCOST));
        EXPECT_EQ(popups.Contains(UserData::POPUPID_START_SEMESTER), c.semester);
        // The student starts each case in year 1, so 2 means that exactly one school year was
        // added.
        EXPECT_EQ(member.paramI_[PlayerData::PARAMI_SCHOOLYEAR], c.schoolYear ? 2 : 1);
        EXPECT_EQ(cup.paramI_[T::PARAMI_THISYEAR_JOININFO],
                  c.schoolYear ? T::JOININFO_NOTJOIN : T::JOININFO_VICTORY);
        EXPECT_EQ(apdat.Save().ints[AppData::SAVEI_ENDING], c.ending ? 1 : 0);
    }
}

TEST_F(CalendarHours, TheSeventhAprilPlaysTheEndingAndCountsTheClear) {
    AddRows(apdat.areaData_, {"0\tNorth\t0&0&0&0\t0\t\t0\t0\t1&1&1\tNorth\t16"});
    AreaData::Setting();
    if (!TenantData::data_dormitoryData) AddType(TenantData::MAPCHIPPATTERN_2_2, TenantData::FLAG_DORMITORY);
    apdat.Save().ints[AppData::SAVEI_YEAR] = AppData::ENDING_YEAR;
    apdat.Save().ints[AppData::SAVEI_MONTH] = calendar::APRIL;
    // The game's own save holds two clears; finishing now must bring the count in the system save
    // to 3.
    apdat.Save().ints[AppData::SAVEI_CLEARNUM] = 2;
    auto& system = apdat.sysSave_.ints;
    // Both flags start at 0, so the ones expected below can come just from this run.
    system[AppData::SYSSAVEI_ENDING] = system[AppData::SYSSAVEI_OPEN_HIGHSPEED] = 0;
    calendar::RunMonthlySteps(calendar::MARCH);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_ED_1], 1);
    EXPECT_EQ((Array{system[AppData::SYSSAVEI_ENDING], system[AppData::SYSSAVEI_CLEARNUM],
                     system[AppData::SYSSAVEI_OPEN_HIGHSPEED]}),
              (Array{1, 3, 1}));
    bool clearPoints = false;
    // Looks through the whole window list, because the clear point window need not be the last one
    // opened.
    for (const auto& window : Windows()) clearPoints |= window->type_ == SubForm::TYPE_CLEARPOINT;
    EXPECT_TRUE(clearPoints);
}

TEST_F(CalendarHours, EachMonthThePlacesPayTheirUpkeepFromTheFacilitiesLine) {
    TenantData& type = AddType();
    SetParam(type, TenantData::TP_UPKEEP, 30);
    // A second, different parameter makes a mix-up visible: charging both would cost 37 instead of
    // 30.
    SetParam(type, TenantData::TP_STUDY, 7);
    Place(type, {6, 6});
    // Read after placing, so that whatever the placing itself does to the money stays out of the
    // difference.
    const int64_t money = Money();
    apdat.Save().ints[AppData::SAVEI_MONTH] = calendar::MAY;
    calendar::RunMonthlySteps(calendar::APRIL);
    EXPECT_EQ(money - Money(), 30);
    // The expense is booked under May, the month that begins, and not under April, which is passed
    // as the one that ended.
    EXPECT_EQ(udat.records_[calendar::MAY][UserData::RECORD_ID_TENANT].expense, 30);
}

TEST_F(CalendarHours, AtFiveTheFirstTournamentOfTheMonthThatTheClubDidNotWinNamesItsWinner) {
    // Looked at in this order; the first held this month that the club neither won nor still plays in is
    // told of, and no other. The club hears the winner when it took part, or of the summer's last stage.
    for (const int stage : {T::SPPROCTYPE_AUTUMN_TOURNAMENT_G1, T::SPPROCTYPE_AUTUMN_TOURNAMENT_G2,
                            T::SPPROCTYPE_AUTUMN_TOURNAMENT_G3, T::SPPROCTYPE_SPRING_TOURNAMENT_G3}) {
        T& row = AddRow(apdat.tournamentData_);
        row.spProcType_ = stage;
        row.prize_ = {0, 0};
        row.NewGame();
    }
    // Run again because the autumn and spring rows are new. The order array below copies the
    // pointers, so it must come after this.
    T::Setting();
    AddRows(apdat.areaData_, {"0\tNorth\t0&0&0&0\t0\t\t0\t0\t1&1&1\tNorth\t16"});
    AreaData::Setting();
    // Any year but 0 will do here, since the first April of year 0 is silent; that case is tried
    // at the end.
    apdat.Save().ints[AppData::SAVEI_YEAR] = 1;
    const T* order[] = {T::data_summer_tournamet_g1, T::data_summer_tournamet_g2, T::data_summer_tournamet_g3,
                        T::data_autumn_tournamet_g1, T::data_autumn_tournamet_g2, T::data_autumn_tournamet_g3,
                        T::data_spring_tournamet_g3};
    const char* names[] = {"S1", "S2", "S3", "A1", "A2", "A3", "P3"};
    for (int i = 0; i < 7; ++i) {
        T& cup = *const_cast<T*>(order[i]);
        cup.name_ = names[i];
        TeamData& winner = AddRow(apdat.teamData_);
        winner.name_ = std::string("W") + names[i];
        // The first round holds a loser and the winner, the last just the winner. The team alone
        // in the last round is the champion, so S1 is won by WS1.
        cup.tournamentJoinDataList_round_ = {{&AddRow(apdat.teamData_), &winner}, {&winner}};
        // Played out: its two rounds are behind it.
        cup.tournamentRoundNum_ = 2;
        cup.paramI_[T::PARAMI_ROUND] = cup.tournamentRoundNum_;
    }
    // Puts tournament i in a month and sets the club's part in it. hold_month_ counts one higher
    // than the calendar constants, hence the + 1.
    const auto held = [&](int i, int month, int joinInfo) {
        T& cup = *const_cast<T*>(order[i]);
        cup.hold_month_ = {month + 1};
        cup.paramI_[T::PARAMI_THISYEAR_JOININFO] = joinInfo;
    };

    constexpr int SPRING = AppData::SEASON_SPRING, SUMMER = AppData::SEASON_SUMMER,
                  AUTUMN = AppData::SEASON_AUTUMN;
    constexpr int JOIN = AppData::EVENT_TOURNAMNET_ANNOUNCE_JOIN,
                  NOTJOIN = AppData::EVENT_TOURNAMNET_ANNOUNCE_NOTJOIN;
    constexpr int LOSE = T::JOININFO_LOSE, LOSE_LAST = T::JOININFO_LOSE_LASTMATCH, NONE = T::JOININFO_NOTJOIN;
    // Each case lists the tournaments held that month. With S1 won and A3 also held in June, S1 is
    // passed over and A3 is told; as the club took no part in A3 and it is not the summer's last
    // stage, there is a popup but no talk.
    const struct {
        int month;
        Vector<std::pair<int, int>> held;  ///< Tournament and the club's part in it.
        bool entered;                      ///< In the first of them.
        int told;                          ///< The tournament told of, -1 for none.
        int season;
        int event;  ///< -1 for none.
    } cases[] = {
        {calendar::JUNE, {{0, LOSE}}, false, 0, SUMMER, JOIN},
        {calendar::JULY, {{1, LOSE_LAST}}, false, 1, SUMMER, JOIN},
        {calendar::AUGUST, {{2, NONE}}, false, 2, SUMMER, NOTJOIN},
        {calendar::SEPTEMBER, {{3, NONE}}, false, 3, AUTUMN, -1},
        {calendar::OCTOBER, {{4, LOSE}}, false, 4, AUTUMN, JOIN},
        {calendar::NOVEMBER, {{5, LOSE}}, false, 5, AUTUMN, JOIN},
        {calendar::MARCH, {{6, LOSE}}, false, 6, SPRING, JOIN},
        {calendar::JUNE, {{0, T::JOININFO_VICTORY}, {5, NONE}}, false, 5, SUMMER, -1},
        {calendar::JUNE, {{0, LOSE}, {5, NONE}}, true, 5, SUMMER, -1},
        {calendar::JULY, {{1, LOSE}, {2, LOSE}}, false, 1, SUMMER, JOIN},
        {calendar::MARCH, {{6, LOSE}}, true, -1, SPRING, -1},
    };
    // The talk names the tournament without its round and the winner, blue, without the club's own area.
    const test::ValueScope<Vector<std::string>> talks(AppData::talks_,
                                                      Vector<std::string>{"0\t-1\t0\t-1\t<0>|<1>"});
    // Both events play the same talk, number 0, so the window alone cannot tell them apart. The
    // counts below do that.
    for (const int event : {JOIN, NOTJOIN}) apdat.eventData_[event].execsScript_ = {{EventData::SCR_TALK, 0}};
    for (const auto& c : cases) {
        // The index comes from the address of c within the array, so the loop must take c by
        // reference.
        const int i = static_cast<int>(&c - cases);
        // Talk windows of earlier cases may still be open, so the check is for one more window,
        // not for a fixed number.
        const int windowsBefore = Windows().Size();
        // Moves the seven tournaments to the following month first, so that just those named by
        // the case are held now.
        for (int t = 0; t < 7; ++t) held(t, c.month + 1, T::JOININFO_LOSE);
        for (const auto& [t, joinInfo] : c.held) held(t, c.month, joinInfo);
        udat.tournamentEntryList_.Clear();
        if (c.entered) Entered(order[c.held[0].first]);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        apdat.ClearPopupMessages();
        Reach(17, c.month);

        Vector<std::string> told;
        for (const auto& popup : apdat.popupMessages_)
            if (popup.id == UserData::POPUPID_TOURNAMENT_RESULT) told.Add(popup.textLayout->GetText());
        Vector<std::string> expected;
        if (c.told >= 0) {
            // In the popup the tournament is blue and the winner plain; in the talk it is the
            // other way round. For S1 in summer this gives the season picture 01, S1 in blue, then
            // WS1.
            expected.Add("<pic=season16_0" + std::to_string(c.season) + "><co=0064ff>" + names[c.told] +
                         "</co>はW" + names[c.told] + "が優勝!");
        }
        EXPECT_EQ(told, expected) << i;
        // Checks both events, so a wrong second announcement fails too; with -1 neither may have
        // been counted.
        for (const int event : {NOTJOIN, JOIN})
            EXPECT_EQ(apdat.eventNum_[event], event == c.event ? 1 : 0) << i << ": " << event;
        if (c.event < 0) continue;
        const auto windows = Windows();
        // Stops the test if no window opened, since the next check reads the last one.
        ASSERT_EQ(windows.Size(), windowsBefore + 1) << i;
        EXPECT_EQ(
            windows.LastElement()->textAry_,
            (Vector<std::string>{std::string(names[c.told]) + "|<co=0064ff>W" + names[c.told] + "</co>"}))
            << i;
    }
    // A tournament without rounds, or whose last round is empty, has no winner: the next one is told of.
    const auto bracket = order[0]->tournamentJoinDataList_round_;
    for (const auto& rounds :
         {Vector<Vector<TeamData*>>{}, Vector<Vector<TeamData*>>{{&apdat.teamData_[0]}, {}}}) {
        for (int t = 0; t < 7; ++t) held(t, calendar::JUNE + 1, T::JOININFO_LOSE);
        held(0, calendar::JUNE, T::JOININFO_LOSE);
        // A3 is held in the same month as the fallback. Its bracket is intact, so it is the one
        // told of when S1 yields no winner.
        held(5, calendar::JUNE, T::JOININFO_LOSE);
        const_cast<T*>(order[0])->tournamentJoinDataList_round_ = rounds;
        apdat.ClearPopupMessages();
        Reach(17, calendar::JUNE);
        ASSERT_EQ(apdat.popupMessages_.Size(), 1) << rounds.Size();
        EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
                  "<pic=season16_01><co=0064ff>A3</co>はWA3が優勝!");
    }
    const_cast<T*>(order[0])->tournamentJoinDataList_round_ = bracket;
    // A tournament that the club stayed out of is played out to its end before its winner is told.
    T& skipped = *const_cast<T*>(order[2]);
    skipped.tournamentJoinDataList_round_.Clear();
    skipped.tournamentJoinDataList_round_intAry_.Clear();
    Vector<TeamData*> field;
    Vector<T::RoundScore> scores;
    for (int i = 0; i < 4; ++i) {
        TeamData& school = AddRow(apdat.teamData_);
        school.name_ = "B" + std::to_string(i);
        // The four schools are given equal strength, so the test does not count on a particular
        // one winning.
        school.xls_warPotential_ = 100;
        school.xls_warPotential_distribute_ = {1, 1, 1};
        school.Init();
        school.Init_cpuData();
        field.Add(&school);
        // The scores run parallel to the field: one entry per school, by its id, starting at 0.
        scores.Add({school.id_, 0});
    }
    skipped.tournamentJoinDataList_round_.Add(field);
    skipped.tournamentJoinDataList_round_intAry_.Add(scores);
    // Back to the start, while the number of rounds is still 2. The field must shrink from 4 to 2
    // to 1, which makes the three lists checked below.
    skipped.paramI_[T::PARAMI_ROUND] = 0;
    for (int t = 0; t < 7; ++t) held(t, calendar::AUGUST + 1, T::JOININFO_LOSE);
    held(2, calendar::AUGUST, NONE);
    apdat.ClearPopupMessages();
    Reach(17, calendar::AUGUST);
    ASSERT_EQ(skipped.tournamentJoinDataList_round_.Size(), 3);
    ASSERT_EQ(skipped.tournamentJoinDataList_round_.LastElement().Size(), 1);
    // The champion is read from the finished bracket, as it is not known beforehand; the popup
    // must name the same school.
    const std::string champion = skipped.tournamentJoinDataList_round_.LastElement()[0]->Get_name();
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
              "<pic=season16_01><co=0064ff>S3</co>は" + champion + "が優勝!");
    // The first April of a game has nothing to tell; the first May has.
    apdat.Save().ints[AppData::SAVEI_YEAR] = 0;
    for (const int month : {calendar::APRIL, calendar::MAY}) {
        // Clears the month of the other tournaments, so the single popup in May can come just from
        // S1.
        for (int t = 0; t < 7; ++t) held(t, month + 1, T::JOININFO_LOSE);
        held(0, month, T::JOININFO_LOSE);
        apdat.ClearPopupMessages();
        Reach(17, month);
        EXPECT_EQ(apdat.popupMessages_.Size(), month == calendar::MAY ? 1 : 0) << month;
    }
}

TEST_F(CalendarHours, NobodyLeavesWithoutAThirdYear) {
    // September sends third years away whatever their results, so a student in year 2 who stays
    // shows that the school year decides it.
    udat.playerDataList_[0]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 2;
    EXPECT_FALSE(LeaveTonight(calendar::SEPTEMBER));
}

}  // namespace
}  // namespace game
