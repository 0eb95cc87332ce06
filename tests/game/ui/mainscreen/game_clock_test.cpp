// The time of day and what the clock sets off.
#include "framework/io/record_store.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/state/tournaments/tournament_entry.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/game/facility_fixture.h"

namespace game {
namespace {

using Form = RodovoviForm;

// The time of day comes from the saved week and time: an hour is 18000 units, a week 108000, so
// the 24 hours of the clock span the four weeks of one month. SetClock takes an optional third
// number, the units by which to stop short of the given time, which lets a test place a step just
// before, on or across a boundary.
class GameClock : public SchoolScreenTest {
protected:
    // Writes the previous and current minute directly, for tests that call the judging methods
    // without UpdateTimeDay, since SetClock leaves these values alone.
    void SetMinutes(int before, int now) {
        udat.timeDay_[UserData::TIMEDAY_OLD][UserData::TIMEDAY2_MINUTE] = before;
        udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = now;
    }
    int Light() { return udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_LIGHT_ALPHA]; }
};

TEST_F(GameClock, PhaseSetsTheSpeedAndTheLight) {
    // The units are what one step adds to the clock: 108 by day, 648 (six times) and 1296 (twelve
    // times). 20:59 and 21:00 share phase 5 and its light, yet differ in speed, because the gate
    // has closed in between and nobody is left on the grounds.
    const struct {
        int hour, minute, phase, units, light;
    } cases[] = {{3, 0, 7, 1296, 100},  {5, 0, 0, 648, 200},   {6, 0, 1, 108, 255},
                 {16, 59, 2, 108, 255}, {17, 0, 3, 108, 200},  {20, 59, 5, 108, 150},
                 {21, 0, 5, 648, 150},  {23, 0, 6, 1296, 100}, {24, 0, 7, 1296, 100}};
    for (const auto& c : cases) {
        SetClock(c.hour, c.minute);
        // The speed after closing time depends on the current minute as well as on the phase, so
        // both must describe the same moment.
        SetMinutes(0, c.hour * 60 + c.minute);
        form.Update_lightAlpha();
        EXPECT_EQ(form.GetTimeDay(), c.phase) << c.hour;
        EXPECT_EQ(form.GetProgressTime(), c.units) << c.hour;
        EXPECT_EQ(Light(), c.light) << c.hour;
    }
}

TEST_F(GameClock, LightFadesOverTheFiftyFramesBeforeAPhase) {
    SetClock(16);
    // The month counter runs at 200 an hour, so 17:00 is 3400 and the fade starts at 3350.
    // Halfway, at 3375, the light is midway between 255 and 200, rounded to 228. The clock itself
    // stays at 16:00, so at 3401, past the fade, the light is again that of the day phase.
    for (const auto [frame, light] : {Point{3349, 255}, {3375, 228}, {3400, 200}, {3401, 255}}) {
        udat.paramI_[UserData::PARAMI_MONTHCNT] = frame;
        form.Update_lightAlpha();
        EXPECT_EQ(Light(), light) << frame;
    }
}

TEST_F(GameClock, WindowsOpenAndCloseOnTheirMinutes) {
    // Minutes count from midnight. {0, 360, 1380} means true until 6:00, false until 23:00 and
    // true from then on; {360, 361} means true for the single minute 6:00. A list with an odd
    // number of entries ends the day on true, and an empty one never leaves false.
    const struct {
        int window;
        Vector<int> changes;  ///< The minutes at which the answer flips, starting from false.
    } cases[] = {
        {Form::TIMEJUDGE_SELECTABLE_TENANT, {0, 1080}},
        {Form::TIMEJUDGE_PRACTICE, {0, 1200}},
        {Form::TIMEJUDGE_PRACTICE_GATHER, {0, 1080}},
        {Form::TIMEJUDGE_PRACTICE_SELECTABLE, {0, 1080}},
        {Form::TIMEJUDGE_APPEAR, {180, 960}},
        {Form::TIMEJUDGE_APPEAR_GAMESTART, {390, 960}},
        {Form::TIMEJUDGE_DORMITORY_GOOUT, {400, 1080}},
        {Form::TIMEJUDGE_DORMITORY_SLEEP, {0, 360, 1380}},
        {Form::TIMEJUDGE_DORMITORY_SLEEPSTART, {1380, 1381}},
        {Form::TIMEJUDGE_DORMITORY_WAKEUP, {360, 361}},
        {Form::TIMEJUDGE_SCHOOLGATE_OPEN, {360, 361}},
        {Form::TIMEJUDGE_SCHOOLGATE_CLOSE, {1260, 1261}},
        {Form::TIMEJUDGE_SCHOOLGATE_CLOSE_AFTER, {1260}},
        {Form::TIMEJUDGE_SCHOOLGATE_CLOSE_PRI, {1250}},
        {Form::TIMEJUDGE_GREET_MORNING, {0, 660}},
        {Form::TIMEJUDGE_SEMESTER_TEST_ANOUNCE, {540, 541}},
        {Form::TIMEJUDGE_SEMESTER_REPORT_TESTRESULT, {1140, 1141}},
        {Form::TIMEJUDGE_SEMESTER_REPORT, {1260, 1261}},
        {Form::TIMEJUDGE_SCHOOL_CHIME_MORNING, {480, 481}},
        {Form::TIMEJUDGE_SCHOOL_CHIME_NIGHT, {1080, 1081}},
        {Form::TIMEJUDGE_DORMITORY_PARAMUP, {1260, 1261}},
        {Form::TIMEJUDGE_TOUNAMENT_ENTRY_ANNOUNCE, {930, 931, 1170, 1171}},
        {22, {}},
    };
    for (const auto& c : cases) {
        Vector<int> changes;
        for (int minute = 0; minute <= 1440; ++minute) {
            // The previous minute trails by one, as in a clock that runs without jumps, so the
            // windows that answer on the passing of a minute see it pass exactly once.
            SetMinutes(minute - 1, minute);
            // An odd number of flips so far means that the last answer was true; only an answer
            // that differs from it is recorded.
            if (form.Is_timeJudge(c.window) != (changes.Size() % 2 == 1)) changes.Add(minute);
        }
        EXPECT_EQ(changes, c.changes) << c.window;
    }
}

TEST_F(GameClock, FacilitiesLightUpAtTenPastFiveAndDormitoryRoomsFromSevenToMidnight) {
    // The rows stand on both sides of each switch. The facilities change within phase 3, between
    // 17:09 and 17:10, so the phase alone does not decide their lights, while the rooms go on with
    // phase 5 at 19:00 and off with phase 7 at 24:00, when the facilities are still lit.
    const struct {
        int hour, minute, phase;
        bool facilities, rooms;
    } cases[] = {{6, 0, 1, false, false},  {17, 9, 3, false, false}, {17, 10, 3, true, false},
                 {18, 59, 4, true, false}, {19, 0, 5, true, true},   {22, 59, 5, true, true},
                 {23, 59, 6, true, true},  {24, 0, 7, true, false},  {4, 59, 7, false, false},
                 {5, 0, 0, false, false}};
    for (const auto& c : cases) {
        SetClock(c.hour, c.minute);
        form.UpdateTimeDay(108);
        const auto& now = udat.timeDay_[UserData::TIMEDAY_NOW];
        EXPECT_EQ(now[UserData::TIMEDAY2_DISP_HOUR], c.hour) << c.hour << ":" << c.minute;
        EXPECT_EQ(now[UserData::TIMEDAY2_DISP_MINUTE], c.minute) << c.hour << ":" << c.minute;
        EXPECT_EQ(now[UserData::TIMEDAY2_TIMEDAY], c.phase) << c.hour << ":" << c.minute;
        EXPECT_EQ(form.Is_tenantLight(), c.facilities) << c.hour << ":" << c.minute;
        // The stored flag must agree with what Is_tenantLight answers for the same moment.
        EXPECT_EQ(now[UserData::TIMEDAY2_TENANT_LIGHT], c.facilities ? 1 : 0) << c.hour << ":" << c.minute;
        EXPECT_EQ(form.IsDormitoryRoomLightTimeDay(), c.rooms) << c.hour << ":" << c.minute;
    }
}

TEST_F(GameClock, TheMapIsRedrawnWhenItsLightOrTheFacilitiesLightsChangeAndWhenTheGateCloses) {
    // Each expected redraw is paired with the minute after it, which must not ask for another:
    // 17:00 changes the light, 17:10 switches the facilities' lights on and 21:00 closes the gate.
    const struct {
        int hour, minute;
        bool redrawn;
    } cases[] = {{17, 0, true},   {17, 1, false}, {17, 10, true},
                 {17, 11, false}, {21, 0, true},  {21, 1, false}};
    for (const auto& c : cases) {
        // 300 units are one minute, so the first update settles the state of the minute before and
        // the second sees only the change between the two.
        SetClock(c.hour, c.minute, 300);
        form.UpdateTimeDay(108);
        // The flag is lowered after the first update, or a redraw asked for there would count as
        // one of the minute under test.
        form.isUpdateStaticRender = false;
        SetClock(c.hour, c.minute);
        form.UpdateTimeDay(108);
        EXPECT_EQ(form.isUpdateStaticRender, c.redrawn) << c.hour << ":" << c.minute;
    }
}

TEST_F(GameClock, EachTenMinutesTheColonHidesForSixFramesOverTheClocksSpeed) {
    // Speed 1 by day, 6 before dawn and 12 at night; the colon stays as it is within ten minutes.
    const struct {
        // Six frames are divided by the speed in whole numbers: 6 / 1 = 6 at 12:10, 6 / 6 = 1 at
        // 5:20 and 6 / 12 = 0 at 23:50. The 42 is a marker that none of these divisions yields, so
        // finding it again shows that the counter was not touched.
        int hour, minute, hidden;
    } cases[] = {{12, 10, 6}, {12, 11, 42}, {12, 0, 6}, {5, 20, 1}, {23, 50, 0}, {2, 9, 42}};
    for (const auto& c : cases) {
        SetClock(c.hour, c.minute, 300);
        form.UpdateTimeDay(108);
        form.topBar_colon_notDispCnt_ = 42;
        SetClock(c.hour, c.minute);
        form.UpdateTimeDay(108);
        EXPECT_EQ(form.topBar_colon_notDispCnt_, c.hidden) << c.hour << ":" << c.minute;
    }
}

TEST_F(GameClock, TheBusLeavesOnTheFirstHourFromItsMatchsAndALaterRoundHasItsOwnTalk) {
    AddRow(apdat.areaData_);
    TournamentData& cup = AddRow(apdat.tournamentData_);
    // The match is at 10:00 in August of the first year.
    cup.entryInfoList_ = {{1, 8, 10, 0}};
    // The entry refers to the tournament by its id, and only an entered tournament is under test
    // here.
    udat.tournamentEntryList_ = {TournamentEntry{cup.id_}};
    constexpr int NONE = -1, FIRST = AppData::EVENT_TOURNAMENT_HOLD,
                  LATER = AppData::EVENT_TOURNAMENT_HOLD_TOURNAMENT_2ROUND_MORE;
    // Months count from 0, so 7 is August. July at 11:00 is too early although its hour is later
    // than the match's, and September at 6:00 is due although its hour is earlier: the month
    // weighs before the hour. 10:01 gives nothing because no hour has just struck. The later talk
    // needs both more than one round and a round after the first, so a tournament of one round
    // keeps the first talk.
    const struct {
        int month, hour, minute, rounds, round, talk;
    } cases[] = {
        {6, 11, 0, 1, 0, NONE}, {7, 9, 0, 1, 0, NONE},   {7, 10, 0, 1, 0, FIRST}, {7, 10, 1, 1, 0, NONE},
        {8, 6, 0, 1, 0, FIRST}, {7, 10, 0, 3, 0, FIRST}, {8, 6, 0, 3, 1, LATER},  {8, 6, 0, 1, 1, FIRST},
    };
    for (const auto& c : cases) {
        SetDate(0, c.month);
        cup.tournamentRoundNum_ = c.rounds;
        cup.paramI_[TournamentData::PARAMI_ROUND] = c.round;
        SetClock(c.hour, c.minute, 300);
        form.UpdateTimeDay(108);
        // Talks and windows left by the previous case or by the minute before the hour are
        // dropped, so that what follows comes from the hour alone.
        apdat.eventNum_[FIRST] = apdat.eventNum_[LATER] = 0;
        TakeWindow();
        SetClock(c.hour, c.minute);
        form.UpdateTimeDay(108);
        EXPECT_EQ(apdat.eventNum_[FIRST], c.talk == FIRST ? 1 : 0) << &c - cases;
        EXPECT_EQ(apdat.eventNum_[LATER], c.talk == LATER ? 1 : 0) << &c - cases;
        EXPECT_EQ(TakeWindow(), c.talk == NONE ? NO_WINDOW : SubForm::TYPE_TOMATCH_00_BUS) << &c - cases;
    }
}

TEST_F(GameClock, NewGameStartsWithTheGateOpening) {
    // Leftover values that the start must overwrite: Set_initTime has to put the saved time and
    // the displayed minute at exactly 6:00.
    Saved(AppData::SAVEI_TIME) = 5000;
    udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_MINUTE] = 40;
    form.Set_initTime(6);
    // Six hours at 200 an hour. Both counters start equal, while the previous minute is set one
    // behind at 359, so that the gate's opening at minute 360 counts as just reached.
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MONTHCNT], 1200);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MONTHCNT_OLD], 1200);
    EXPECT_EQ(form.GetTimeDayMinute(), 360);
    EXPECT_EQ(form.GetTimeDayOldMinute(), 359);
    EXPECT_EQ(form.GetTimeDayDispMinute(), 0);
    // 6 x 18000 = 108000 units, exactly one week, hence week 1 with no time left over.
    EXPECT_EQ(Saved(AppData::SAVEI_WEEK), 1);
    EXPECT_EQ(Saved(AppData::SAVEI_TIME), 0);
    EXPECT_EQ(form.GetTimeDayDispHour(), 6);
    EXPECT_EQ(Light(), 255);
    EXPECT_TRUE(form.Is_timeJudge(Form::TIMEJUDGE_SCHOOLGATE_OPEN));
}

TEST_F(GameClock, AprilRecruitsOnceAtNine) {
    // The counts add up from call to call, so the order of the calls matters. A step of 108
    // recruits when it starts before 9:00 and ends on or after it: from 109 short it ends one unit
    // early, from 108 short it lands on the hour, and from the hour itself it has already passed.
    // The last call crosses the hour again and gets the ordinary event, because the introductory
    // one has been shown.
    const auto runs = [&](int early) {
        SetClock(9, 0, early);
        EXPECT_EQ(form.Proc_hourUpdate(108), 108);
        return Point{apdat.eventNum_[AppData::EVENT_INIT_JOINCLUB], apdat.eventNum_[AppData::EVENT_JOINCLUB]};
    };
    EXPECT_EQ(runs(109), (Point{0, 0}));
    EXPECT_EQ(runs(108), (Point{1, 0}));
    EXPECT_EQ(runs(0), (Point{1, 0}));
    EXPECT_EQ(runs(1), (Point{1, 1}));
}

TEST_F(GameClock, FirstReportWaitsForAClubThatPlaysInAugust) {
    // Month 6 is July and 7 is August. A club that has qualified gets its report in August instead
    // of July; one that has not gets it in July and no second one in August.
    const struct {
        int month;
        bool qualified;
        int reports;
    } cases[] = {{6, false, 1}, {7, false, 0}, {6, true, 0}, {7, true, 1}};
    for (const auto& c : cases) {
        SetDate(0, c.month);
        SetClock(21, 0, 1);
        // The report depends on the minute moving from 1259 to 1260, so both minutes start just
        // before 21:00, in line with the clock set one unit short of it.
        SetMinutes(1259, 1259);
        udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] =
            c.qualified ? UserData::TOURNAMENTJOININFO_RESULT_VICTORY : 0;
        form.ProgressTime(108);
        // The second step starts after 21:00 and must not report again, which a count of 2 would
        // reveal.
        form.ProgressTime(108);
        // Reading the count also resets it, so the next case starts from none.
        EXPECT_EQ(std::exchange(apdat.eventNum_[AppData::EVENT_SEMESTERREPORT_1], 0), c.reports) << c.month;
    }
}

TEST_F(GameClock, TestsAreAnnouncedAtNineInTheLastMonthOfEachSemesterOnly) {
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    TrainingData::data_study = &AddRow(apdat.trainingData_);
    // The announcing months are July, December and March, the last before the semesters that open
    // in September, January and April.
    const struct {
        int month;
        bool announced;
    } cases[] = {{6, true}, {11, true}, {2, true}, {3, false}, {7, false}, {0, false}, {5, false}};
    for (const auto& c : cases) {
        SetDate(0, c.month);
        SetClock(9, 0, 1);
        SetMinutes(539, 539);
        form.ProgressTime(108);
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_SEMESTERTEST_ANOUNCE], c.announced ? 1 : 0) << c.month;
        // Back at zero, the next announcement is again treated as the first, so the loop tests the
        // months and not the number of times.
        apdat.eventNum_[AppData::EVENT_INIT_SEMESTERTEST_ANOUNCE] = 0;
    }
    // After the first time the shorter announcement follows.
    SetDate(0, 11);
    // The first pass finds the count at zero and shows the long announcement; the second finds it
    // at one and shows the short one.
    for (int time = 0; time < 2; ++time) {
        SetClock(9, 0, 1);
        SetMinutes(539, 539);
        form.ProgressTime(108);
    }
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_SEMESTERTEST_ANOUNCE], 1);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_SEMESTERTEST_ANOUNCE], 1);
}

TEST_F(GameClock, AutomaticSaveHoldsTheTimeBeforeTheWeekEnds) {
    // 12:00 is the start of week 2, so 8 units short of it is week 1 at 107992. A step of 108 uses
    // 8 to end the week and carries the other 100 into week 2, while the record keeps the moment
    // before the step.
    SetClock(12, 0, 8);
    form.ProgressTime(108);
    const Property saved = AppData::ParseGameSave(RecordStore::ReadRecord(
        AppData::RS_SYSTEM, AppData::PlaceOf(AppData::currentSaveSlot_, true).record));
    EXPECT_EQ(saved.ints[AppData::SAVEI_WEEK], 1);
    EXPECT_EQ(saved.ints[AppData::SAVEI_TIME], 108000 - 8);
    EXPECT_EQ(Saved(AppData::SAVEI_WEEK), 2);
    EXPECT_EQ(Saved(AppData::SAVEI_TIME), 100);
}

TEST_F(GameClock, TheAutomaticSavesRowNamesTheWeekTheGameGoesOnIn) {
    // The last week of March goes on in April, and December's in the next year's January.
    const struct {
        // The listed number is year x 10000 + month x 100 + week, all counted from 0 except that
        // they name the week after the one ending. Ending week 1 of month 5 in year 2 gives 20502;
        // ending week 3 of month 11 in year 3 rolls over to 40000.
        int year, month, week, listed;
    } cases[] = {{2, 5, 1, 20502}, {6, 2, 3, 60300}, {3, 11, 3, 40000}};
    AddRow(apdat.managerData_);
    for (const auto& c : cases) {
        SetDate(c.year, c.month);
        SetClock(12, 0, 8);
        // This must follow SetClock, which writes a week of its own; only its time, 8 units before
        // the end of a week, is wanted here.
        Saved(AppData::SAVEI_WEEK) = c.week;
        form.ProgressTime(108);
        // Windows opened by the end of the week are dropped, leaving the school screen for the
        // next case.
        forms.formStack_.SetSize(1);
        // A reference rather than a copy, so the second check reads the value that the rebuild has
        // written.
        const int& listed = apdat.sysSave_.ints[AppData::PlaceOf(AppData::currentSaveSlot_, true).date];
        EXPECT_EQ(listed, c.listed) << c.month;
        // The title describes the save anew from its record, and must come to the same.
        apdat.RebuildSlotSummaries();
        EXPECT_EQ(listed, c.listed) << c.month;
    }
    // A save made in the middle of a week is listed under that week.
    SetDate(2, 5, 1);
    SetClock(8, 0);
    // The previous time is one step behind within the same week, as in ordinary play, so no week
    // has just ended.
    Saved(AppData::SAVEI_TIME_OLD) = Saved(AppData::SAVEI_TIME) - 108;
    apdat.SaveGame(true);
    EXPECT_EQ(apdat.sysSave_.ints[AppData::PlaceOf(AppData::currentSaveSlot_, true).date], 20501);
}

TEST_F(GameClock, WeekEndsEvenWhenTheAutomaticSaveFails) {
    // No save can be made to this slot. The failure must cost nothing but a dialog: the week turns
    // and the 100 units left of the step still count.
    AppData::currentSaveSlot_ = 99;
    SetClock(12, 0, 8);
    form.ProgressTime(108);
    EXPECT_EQ(Saved(AppData::SAVEI_WEEK), 2);
    EXPECT_EQ(Saved(AppData::SAVEI_TIME), 100);
    EXPECT_EQ(TakeWindow(), SubForm::TYPE_DIALOG);
}

TEST_F(GameClock, NewMonthRestsMembersAndAgesTheirCounts) {
    AddRow(apdat.managerData_);
    PlayerData& member = AddRow(apdat.playerData_);
    member.skillSlot_.Fill(-1);
    member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = 200;
    member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = 10;
    member.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1] = 3;
    udat.playerDataList_.Add(&member);
    udat.paramI_[UserData::PARAMI_NOTJOINMATCH_CONTINUEMONTH] = 2;
    SetDate(1, 9);

    // The argument is the month that has ended, one before the current month 9. The member regains
    // 50 of strength, well below the maximum of 200, and the trainings of the latest month move to
    // the month before, leaving 0 for the new one.
    calendar::RunMonthlySteps(8);
    EXPECT_EQ(member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL], 60);
    EXPECT_EQ(member.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1], 0);
    EXPECT_EQ(member.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH2], 3);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOTJOINMATCH_2MONTH], 1);
}

TEST_F(GameClock, EachSemesterStartsWithNoActivityHeldAndAprilMovesEveryoneUp) {
    AddRow(apdat.managerData_);
    Vector<PlayerData*> members;
    for (const int year : {1, 2}) {
        PlayerData& member = AddRow(apdat.playerData_);
        member.skillSlot_.Fill(-1);
        member.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = year;
        udat.playerDataList_.Add(&member);
        members.Add(&member);
    }
    ClubActivityData& camp = AddRow(apdat.clubActivityData_);
    ClubActivityData& trip = AddRow(apdat.clubActivityData_);
    // Semesters open in April (3), September (8) and January (0); June (5) is the counterexample.
    // Only April also starts a school year.
    const struct {
        int year, month;
        bool newSemester, newYear;
    } cases[] = {{1, 3, true, true}, {1, 8, true, false}, {2, 0, true, false}, {1, 5, false, false}};
    for (const auto& c : cases) {
        udat.actClubActiivtyDataList_ = {&camp, &trip};
        // The cases share the members and the badges, so all are put back to the same start before
        // each one.
        std::ranges::copy(Array{0, 1, 2}, &udat.paramI_[UserData::PARAMI_YEAROFFINFO1]);
        members[0]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 1;
        members[1]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 2;
        SetDate(c.year, c.month);
        // Adding 11 before taking the remainder gives the month before without going negative:
        // January (0) yields 11.
        calendar::RunMonthlySteps((c.month + 11) % 12);
        EXPECT_EQ(udat.actClubActiivtyDataList_.Size(), c.newSemester ? 0 : 2) << c.month;
        const int* badges = &udat.paramI_[UserData::PARAMI_YEAROFFINFO1];
        // In April the three badges move on by one place and the last comes round to the front.
        const std::vector<int> rotated = {2, 0, 1}, kept = {0, 1, 2};
        EXPECT_EQ(std::vector(badges, badges + 3), c.newYear ? rotated : kept) << c.month;
        EXPECT_EQ(members[0]->paramI_[PlayerData::PARAMI_SCHOOLYEAR], c.newYear ? 2 : 1) << c.month;
        EXPECT_EQ(members[1]->paramI_[PlayerData::PARAMI_SCHOOLYEAR], c.newYear ? 3 : 2) << c.month;
    }
}

TEST_F(GameClock, EachWeekEndTurnsTheCalendarOnAndNoMonthIsSkipped) {
    // From the first April: four weeks a month, then the next month, and January opens the next year.
    const struct {
        int year, month;
    } months[] = {{0, 3},  {0, 4},  {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9},
                  {0, 10}, {0, 11}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    AddRow(apdat.managerData_);
    SetDate(0, 3);
    // Puts the clock one unit before the end of the week and lets it pass. UpdateTimeDay(0) first
    // brings the derived times in line with the moved clock without advancing it.
    const auto endWeek = [&] {
        Saved(AppData::SAVEI_TIME) = AppData::WEEK_SECOND - 1;
        form.UpdateTimeDay(0);
        form.ProgressTime(1);
        forms.formStack_.SetSize(1);
        return Array{Saved(AppData::SAVEI_YEAR), Saved(AppData::SAVEI_MONTH), Saved(AppData::SAVEI_WEEK)};
    };
    for (const auto& m : months) {
        // The game already stands in week 0 of the first April, so the first week end leads to
        // week 1; the later months are entered at week 0.
        for (int week = m.month == 3 && m.year == 0 ? 1 : 0; week < 4; ++week)
            EXPECT_EQ(endWeek(), (Array{m.year, m.month, week})) << m.year << "/" << m.month;
    }
}

TEST_F(GameClock, TheLedgerLastsThroughEveryMonthOfAYearAndIsClearedInJanuary) {
    AddRow(apdat.managerData_);
    // The ledger is indexed by month. One entry lies in a month gone by and one in December, which
    // is about to begin, so the first week end shows that entering a month clears neither the old
    // rows nor its own.
    udat.records_[4][UserData::RECORD_ID_SHOP].expense = 250;
    udat.records_[11][UserData::RECORD_ID_TENANT].income = 90;
    const auto endWeek = [&] {
        Saved(AppData::SAVEI_TIME) = AppData::WEEK_SECOND - 1;
        form.UpdateTimeDay(0);
        form.ProgressTime(1);
        forms.formStack_.SetSize(1);
    };
    SetDate(0, 10, 3);
    endWeek();
    ASSERT_EQ(Saved(AppData::SAVEI_MONTH), 11);
    EXPECT_EQ(udat.records_[4][UserData::RECORD_ID_SHOP].expense, 250) << "a new month";
    EXPECT_EQ(udat.records_[11][UserData::RECORD_ID_TENANT].income, 90) << "a new month";

    // From the last week of December the next week end opens the new year.
    SetDate(0, 11, 3);
    endWeek();
    ASSERT_EQ(Saved(AppData::SAVEI_YEAR), 1);
    EXPECT_EQ(udat.records_[4][UserData::RECORD_ID_SHOP].expense, 0);
    EXPECT_EQ(udat.records_[11][UserData::RECORD_ID_TENANT].income, 0);
}

/// Upkeep is paid on a school of 10 x 10 tiles.
class MonthlyUpkeep : public FacilityTest {};

TEST_F(MonthlyUpkeep, EveryFacilityPaysItsUpkeepAsAFacilityExpense) {
    AddRow(apdat.managerData_);
    TenantData& shop = AddType();
    TenantData& stand = AddType();
    SetParam(shop, TenantData::TP_UPKEEP, 30);
    SetParam(stand, TenantData::TP_UPKEEP, 45);
    Place(shop, {1, 1});
    Place(shop, {3, 3});
    Place(stand, {5, 5});
    SetDate(0, 4);
    Money() = 1000;
    // Placing facilities may already have been booked under this heading, so only the difference
    // is checked; the money is likewise set after the placing.
    const int expensesBefore = udat.records_[4][UserData::RECORD_ID_TENANT].expense;

    calendar::RunMonthlySteps(3);
    // The upkeep is taken per placed facility, not per type: the shop stands twice and pays twice,
    // 30 + 30 + 45 = 105.
    EXPECT_EQ(Money(), 1000 - 30 - 30 - 45);
    EXPECT_EQ(udat.records_[4][UserData::RECORD_ID_TENANT].expense - expensesBefore, 105);
    EXPECT_EQ(udat.records_[4][UserData::RECORD_ID_TENANT].income, 0);
}

/// The clock over a school of 10 x 10 tiles, all of them within the gate.
class ClockOnTheGrounds : public FacilityTest {
protected:
    void SetClock(int hour, int minute) {
        const int units = hour * 18000 + minute * 300;
        apdat.Save().ints[AppData::SAVEI_WEEK] = units / AppData::WEEK_SECOND;
        apdat.Save().ints[AppData::SAVEI_TIME] = units % AppData::WEEK_SECOND;
    }

    /// A club member walking on the grounds.
    Player& AddStudent(Point address) {
        PlayerData& student = AddRow(apdat.playerData_);
        const auto walker = std::make_shared<Player>();
        walker->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_PLAYER;
        // The walker is tied to its row in the player table through these ids; GetPlayerData and
        // the dormitory's register rely on that row.
        walker->paramI_[Player::PARAMI_PLAYERDATAID] = walker->paramI_[Player::PARAMI_SCHOOLID] = student.id_;
        walker->address_ = address;
        school.playerList_.Add(walker);
        return *walker;
    }

    std::shared_ptr<Tenant> AddDormitory() {
        return Place(AddType(TenantData::MAPCHIPPATTERN_2_2, TenantData::FLAG_DORMITORY), {8, 8});
    }

    RodovoviForm& form = *apdat.frmRodovovi_;
};

TEST_F(ClockOnTheGrounds, AfterTheGateClosesTheClockRunsSixTimesAsFastOnceNoDayStudentIsLeftWithin) {
    const auto dormitory = AddDormitory();
    // This tile is taken out of the school grounds, so a student standing on it counts as outside
    // the gate.
    MapMain::GetMapchip({0, 9}).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 0;
    const struct {
        const char* who;
        int hour, minute;
        Point at;
        bool resident;
        int speed;
    } cases[] = {
        {"nobody", 21, 30, {}, false, 6},
        {"a day student", 21, 30, {2, 2}, false, 1},
        {"a day student outside the gate", 21, 30, {0, 9}, false, 6},
        {"a resident", 21, 30, {2, 2}, true, 6},
        {"nobody before the gate closes", 20, 59, {}, false, 1},
    };
    for (const auto& c : cases) {
        school.playerList_.Clear();
        // The point {0, 0} stands for nobody, so a case cannot place a student on that tile.
        if (c.at != Point{}) {
            PlayerData& student = Require(AddStudent(c.at).GetPlayerData());
            if (c.resident) dormitory->Regist_dormitoryPlayerData(student);
        }
        SetClock(c.hour, c.minute);
        // Get_timeProgress reads the minute from here, and without a call of UpdateTimeDay it
        // would not follow SetClock.
        udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = c.hour * 60 + c.minute;
        EXPECT_EQ(form.Get_timeProgress(), c.speed) << c.who;
    }
}

TEST_F(ClockOnTheGrounds, ResidentsLeaveTheirDormitoryWhenTheClockPassesHalfPastSix) {
    const auto dormitory = AddDormitory();
    Player& resident = AddStudent({2, 2});
    school.Set_group(true, {school.playerList_[0]});
    dormitory->Regist_dormitoryPlayerData(Require(resident.GetPlayerData()));
    // 5:30 and 7:30 share the minute but not the hour, and 6:29 and 6:31 lie on either side, so
    // only the passing of 6:30 itself may empty the dormitory.
    const struct {
        int hour, minute;
        bool leave;
    } cases[] = {{6, 30, true}, {6, 31, false}, {6, 29, false}, {5, 30, false}, {7, 30, false}};
    for (const auto& c : cases) {
        SetClock(c.hour, c.minute - 1);
        form.UpdateTimeDay(108);
        // The resident goes back in only after having left; the assertion then makes sure that an
        // empty dormitory afterwards is the work of the second update.
        if (dormitory->usePlayerList_.IsEmpty()) dormitory->SetTenantIn(resident);
        ASSERT_FALSE(dormitory->usePlayerList_.IsEmpty());
        SetClock(c.hour, c.minute);
        form.UpdateTimeDay(108);
        EXPECT_EQ(dormitory->usePlayerList_.IsEmpty(), c.leave) << c.hour << ":" << c.minute;
    }
}

}  // namespace
}  // namespace game
