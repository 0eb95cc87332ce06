// What the clock sets off as it passes an hour or the end of a week.
#include <fmt/format.h>

#include "framework/base/log.h"
#include "framework/io/config.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using namespace calendar;

// HourReached yields the coming hour, 1 to 23, and Proc_hourUpdate compares it with these
// constants, so an event set for hour 0 or 24 would not be run from there.
constexpr int RECRUITING_HOUR = 9;
constexpr int SUMMER_NEWS_HOUR = 10;
constexpr int RESULTS_HOUR = 17;
constexpr int FIRST_RETIREMENT_HOUR = 18;
constexpr int CLOSING_HOUR = 21;
constexpr int FINAL_SCHOOL_YEAR = 3;
/// Frame steps between two pushes home while the clock waits at closing time.
constexpr int PUSH_HOME_INTERVAL = 50;

/// The first hour whose start the move passes; midnight belongs to the month's change.
std::optional<int> HourReached(int addTime) {
    // The hour that the clock stands in does not count as reached again. At 8:55, a move to 9:05
    // gives next = 9, and 545 is not below 540, so 9 is returned. At exactly 9:00, next is already
    // 10. A move across two hour marks reports the nearer one.
    const int next = MinuteOfDay() / MINUTES_PER_HOUR + 1;
    if (next >= HOURS_PER_DAY || MinuteOfDay(addTime) < At(next)) return {};
    return next;
}

void RunSpringMorning(AppData& apdat) {
    const int month = Saved(AppData::SAVEI_MONTH);
    if (month == APRIL) {
        // The introductory event stands in for the regular one until CheckAlreadyEvent reports it
        // as done; from then on April brings EVENT_JOINCLUB.
        const bool again = apdat.CheckAlreadyEvent(AppData::EVENT_INIT_JOINCLUB);
        apdat.ExecEvent(again ? AppData::EVENT_JOINCLUB : AppData::EVENT_INIT_JOINCLUB);
    } else if (month == MAY && !apdat.CheckAlreadyEvent(AppData::EVENT_GAMEPLAY_FIRSTENTRY)) {
        // The rival is looked up inside the May branch, so its match team has to exist by then.
        // The event text holds the saved name and the rival's name with a tab between them, in
        // that order.
        const TeamData& rival = Require(Require(TournamentData::data_challenger_first).Get_matchTeamData());
        apdat.ExecEvent(AppData::EVENT_GAMEPLAY_FIRSTENTRY,
                        apdat.Save().strs[AppData::SAVES_NAME] + "\t" + rival.Get_name());
    }
}

void RunSummerMorning(AppData& apdat) {
    if (Saved(AppData::SAVEI_MONTH) == AUGUST &&
        !apdat.CheckAlreadyEvent(AppData::EVENT_INIT_BUILDABLE_SUMMER)) {
        apdat.ExecEvent(AppData::EVENT_INIT_BUILDABLE_SUMMER);
    }
}

/// False when the tournament has no other school's win to report this month.
bool AnnounceWinner(AppData& apdat, TournamentData& tournament) {
    // Months in the save count from 0 and hold_month_ from 1, hence the + 1 below: August is saved
    // as 7 and matches a hold month of 8. The club's own victory is left out here, and so is a
    // tournament in which it still has an entry.
    const int month = Saved(AppData::SAVEI_MONTH);
    const int result = tournament.paramI_[TournamentData::PARAMI_THISYEAR_JOININFO];
    if (tournament.hold_month_[0] != month + 1 || result == TournamentData::JOININFO_VICTORY ||
        UserData::GetInstance().Is_tournamentEntry(tournament.id_)) {
        return false;
    }
    // A tournament that the club stayed out of is brought up to date first, because the rounds
    // read below may be filled by that call. If there is still no last round, or it is empty,
    // false lets the caller try the next tournament.
    const bool tookPart = result != TournamentData::JOININFO_NOTJOIN;
    if (!tookPart) tournament.Proc_updateTournamentBattle(false);
    const auto& rounds = tournament.tournamentJoinDataList_round_;
    if (rounds.IsEmpty() || rounds.LastElement().IsEmpty()) return false;

    // The first team of the last round is taken as the winner, which is why both the list of
    // rounds and its last element are tested for emptiness above.
    const TeamData& winner = Require(rounds.LastElement()[0]);
    const std::string name = tournament.Get_name(false);
    // The full event is kept for tournaments that the club took part in and for
    // data_summer_tournamet_g3. Any other result appears as a popup message alone.
    if (tookPart || &tournament == TournamentData::data_summer_tournamet_g3) {
        apdat.ExecEvent(
            tookPart ? AppData::EVENT_TOURNAMNET_ANNOUNCE_JOIN : AppData::EVENT_TOURNAMNET_ANNOUNCE_NOTJOIN,
            name + "\t" + winner.Get_areaAndName(true, true, true));
    }
    apdat.AddPopupMessage(
        UserData::POPUPID_TOURNAMENT_RESULT,
        fmt::format("<pic=season16_0{}>\t{}\t{}", AppData::GetSeason(month), name, winner.Get_name()));
    // Places in matchTeamData_ can be null, so they are skipped before the name is read.
    for (const TeamData* opponent : tournament.matchTeamData_) {
        if (opponent) AppData::LogOut(name + ": " + opponent->Get_name());
    }
    return true;
}

void AnnounceTournamentResult(AppData& apdat) {
    if (Saved(AppData::SAVEI_YEAR) == 0 && Saved(AppData::SAVEI_MONTH) == APRIL) return;
    using T = TournamentData;
    // The search stops at the first tournament that has something to announce, so one call reports
    // at most one result, and the order of this list decides which one wins when several fall in
    // the same month.
    for (T* tournament :
         {T::data_summer_tournamet_g1, T::data_summer_tournamet_g2, T::data_summer_tournamet_g3,
          T::data_autumn_tournamet_g1, T::data_autumn_tournamet_g2, T::data_autumn_tournamet_g3,
          T::data_spring_tournamet_g3}) {
        if (AnnounceWinner(apdat, Require(tournament))) return;
    }
}

bool IsSummerOver(const UserData& udat) {
    constexpr int FIRST_SEMESTER = 1;
    const auto won = [&](const TournamentData* stage) {
        return udat.Get_tournamentInfo_result(Require(stage), FIRST_SEMESTER) ==
               UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    };
    const auto entered = [&](const TournamentData* stage) {
        return udat.Is_tournamentEntry(Require(stage).id_);
    };
    // Decides by month whether the final years still have a summer match ahead. Winning g1 keeps
    // them through June. In July a win in g2 or an entry still open for it keeps them, since
    // before the match is played there is no win to find. In August an open entry for g3 does.
    // September releases them whatever the results, and the remaining months do not.
    switch (Saved(AppData::SAVEI_MONTH)) {
        case JUNE: return !won(TournamentData::data_summer_tournamet_g1);
        case JULY:
            return !won(TournamentData::data_summer_tournamet_g2) &&
                   !entered(TournamentData::data_summer_tournamet_g2);
        case AUGUST: return !entered(TournamentData::data_summer_tournamet_g3);
        case SEPTEMBER: return true;
        default: return false;
    }
}

// Called at 18, 19, 20 and 21 o'clock, so a tournament that ends for the club during the evening
// can still lead to retirement on the same day. Without a third-year member no event is started.
void RetireFinalYears(AppData& apdat, const UserData& udat) {
    const bool any = std::ranges::any_of(udat.playerDataList_, [](const PlayerData* member) {
        return member->paramI_[PlayerData::PARAMI_SCHOOLYEAR] == FINAL_SCHOOL_YEAR;
    });
    if (any && IsSummerOver(udat)) apdat.ExecEvent(AppData::EVENT_WITHDRAWALCLUB_START);
}

/// The save holds the calendar from just before the week's end, and its row the week that it goes on in. The
/// week ends even when it fails.
void SaveAutomatically(RodovoviForm& form) {
    // Only the save call is guarded. A standard exception is logged, added to the error log and
    // shown to the player with its reason, and then ProgressTime carries on with the week.
    try {
        form.apdat_->SaveGame(true);
    } catch (const std::exception& error) {
        AppData::LogSaveFailure(true, error);
        form.apdat_->AddErrorLog(Log::GetThrowableLog("automatic save", error));
        form.Push(MyFormBase::LT("オートセーブに失敗しました") + "<br>" + AppData::SaveFailureReason(error));
    }
}

void CarryOverflow() {
    // These are references into the save, so each change below takes effect there at once.
    int& time = Saved(AppData::SAVEI_TIME);
    int& week = Saved(AppData::SAVEI_WEEK);
    int& month = Saved(AppData::SAVEI_MONTH);
    // A long move may cover several weeks, and each pass takes one off. The continue statements
    // still run the loop's subtraction. From week 3 of December, ++week gives 4, so week returns
    // to 0, month goes from 11 to 12 and back to JANUARY, and the year rises. Afterwards time is
    // below WEEK_SECOND; exactly WEEK_SECOND becomes 0 in the following week.
    for (; time >= AppData::WEEK_SECOND; time -= AppData::WEEK_SECOND) {
        if (++week < AppData::WEEKDAY_NUM) continue;
        week = 0;
        if (++month <= DECEMBER) continue;
        month = JANUARY;
        ++Saved(AppData::SAVEI_YEAR);
    }
}

/// The semester, counted from 0, that ends in `month`.
std::optional<int> SemesterEndingIn(int month, Month endOfFirst = JULY) {
    // With AUGUST as endOfFirst, July falls through to the empty result and August gives 0, while
    // the other two semesters keep their months.
    if (month == endOfFirst) return 0;
    if (month == DECEMBER) return 1;
    if (month == MARCH) return 2;
    return {};
}

void AnnounceTests(AppData& apdat, int semester) {
    const int passMark = PlayerData::Get_testScore_termValue();
    const std::string picture = fmt::format("<pic=semester_0{}>", semester);
    apdat.AddPopupMessage(UserData::POPUPID_SEMESTER_TEST_ANOUNCE, picture);
    apdat.AddPopupMessage(UserData::POPUPID_SEMESTER_TEST_ANOUNCE2, fmt::format("<pic=pp07>\t{}", passMark));
    // The two events take different second fields: the introduction gets the name of the study
    // training, later announcements get the semester picture.
    if (apdat.CheckAlreadyEvent(AppData::EVENT_INIT_SEMESTERTEST_ANOUNCE)) {
        apdat.ExecEvent(AppData::EVENT_SEMESTERTEST_ANOUNCE, fmt::format("{}\t{}", passMark, picture));
    } else {
        apdat.ExecEvent(AppData::EVENT_INIT_SEMESTERTEST_ANOUNCE,
                        fmt::format("{}\t{}", passMark, Require(TrainingData::data_study).name_));
    }
}

void CloseSemester(AppData& apdat, UserData& udat, int semester) {
    ++udat.paramI_[UserData::PARAMI_SEMESTER_NUM];
    SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW);
    // The semester, 0 to 2, is added to the first report's id, so the three report events must
    // keep consecutive ids in semester order.
    apdat.ExecEvent(AppData::EVENT_SEMESTERREPORT_1 + semester);
}

// Is_timeJudge compares the minutes that UpdateTimeDay has just stored, so this has to run after
// it. The tests are announced on passing 9:00, their results on passing 19:00 and the report on
// passing 21:00.
void RunSemesterHours(RodovoviForm& form, int month) {
    AppData& apdat = *form.apdat_;
    UserData& udat = *form.udat_;
    if (const auto semester = SemesterEndingIn(month)) {
        if (form.Is_timeJudge(RodovoviForm::TIMEJUDGE_SEMESTER_TEST_ANOUNCE)) AnnounceTests(apdat, *semester);
        if (form.Is_timeJudge(RodovoviForm::TIMEJUDGE_SEMESTER_REPORT_TESTRESULT)) {
            apdat.ExecEvent(AppData::EVENT_SEMESTERREPORT_TESTRESULT_NEWVER);
        }
    }
    // A club that reaches the last stage of the summer tournament gets its report after that.
    const bool playsInAugust = udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] ==
                               UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    // For a club playing in August, July still brings the tests, as SemesterEndingIn(JULY) is 0,
    // but here July gives nothing and the report waits for August.
    const auto reported = SemesterEndingIn(month, playsInAugust ? AUGUST : JULY);
    if (reported && form.Is_timeJudge(RodovoviForm::TIMEJUDGE_SEMESTER_REPORT))
        CloseSemester(apdat, udat, *reported);
}

}  // namespace

// Returns how far the clock may move: all of addTime, or 0 to hold it. The hour's events run
// before the time is changed, so they read the save as it stood before the hour.
int RodovoviForm::Proc_hourUpdate(int addTime) {
    if (Config::DEBUG_CMD && DEBUG_PROGRESSTIME_STOP) return 0;
    const auto hour = HourReached(addTime);
    if (!hour) return addTime;

    if (hour == RECRUITING_HOUR) RunSpringMorning(*apdat_);
    if (hour == SUMMER_NEWS_HOUR) RunSummerMorning(*apdat_);
    if (hour == RESULTS_HOUR) AnnounceTournamentResult(*apdat_);
    if (hour >= FIRST_RETIREMENT_HOUR && hour <= CLOSING_HOUR) RetireFinalYears(*apdat_, *udat_);

    SchoolManager& school = SchoolManager::GetInstance();
    if (hour == CLOSING_HOUR && IsDayStudentOnGrounds()) {
        // While the wait lasts, stateCnt_ values of 0, 50 and 100 push with 0, 1 and 2, so the
        // argument grows with the waiting time.
        if (stateCnt_ % PUSH_HOME_INTERVAL == 0)
            school.Proc_checkHour_forceReturn(stateCnt_ / PUSH_HOME_INTERVAL);
        // The clock stays short of 21:00, so HourReached gives 21 again on the next call and the
        // grounds are checked anew.
        return 0;
    }
    school.Proc_checkHour_forceReturn(0);
    udat_->Proc_update_selectTenantValueRp();
    return addTime;
}

void RodovoviForm::ProgressTime(int addTime) {
    // Copies, not references: they are compared with the save after CarryOverflow has changed it.
    const int year = Saved(AppData::SAVEI_YEAR);
    const int month = Saved(AppData::SAVEI_MONTH);
    const int time = Saved(AppData::SAVEI_TIME);
    Saved(AppData::SAVEI_TIME_OLD) = time;
    // Must come before SAVEI_TIME is advanced, or the save file would hold a time beyond the
    // week's end.
    if (time + addTime >= AppData::WEEK_SECOND) SaveAutomatically(*this);
    Saved(AppData::SAVEI_TIME) = time + addTime;
    CarryOverflow();

    // Needs the carried week and time, because MinuteOfDay is worked out from both.
    UpdateTimeDay(addTime);
    if (Saved(AppData::SAVEI_YEAR) != year) udat_->recordReset();
    // The save already shows the new month here, so the old one is handed over. RunSemesterHours
    // gets it too.
    if (Saved(AppData::SAVEI_MONTH) != month) RunMonthlySteps(month);
    RunSemesterHours(*this, month);
}

}  // namespace game
