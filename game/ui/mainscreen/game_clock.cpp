// The time of day: the clock's speed, the phases and their light, and the windows that school life asks
// about.
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using calendar::At;
using calendar::MINUTES_PER_HOUR;

// Taken from the table, so adding a phase there also moves the wrap-around in LightLevel and
// GetTimeDay.
constexpr int PHASES = RodovoviForm::DAYTIME_DATA.Size();
constexpr int EMPTY_SCHOOL_SPEED = 6;
constexpr int LIGHTS_ON = At(17, 10);
constexpr int DORMITORY_LEAVING_MINUTE = 30;
constexpr int SHOWN_MINUTE_STEP = 10;

// Returns the live row of the current step, so writing through it changes the shared user data;
// Before gives the row of the step before.
auto& Now() {
    return UserData::GetInstance().timeDay_[UserData::TIMEDAY_NOW];
}

auto& Before() {
    return UserData::GetInstance().timeDay_[UserData::TIMEDAY_OLD];
}

// Means something once both rows are filled. UpdateTimeDay copies the whole row first, so a column
// that is not rewritten counts as unchanged.
bool Changed(int column) {
    return Now()[column] != Before()[column];
}

/// A phase's light, which fades to the next one's over the last frames before that begins.
int LightLevel(int phase, int monthFrame) {
    // The last phase is followed by the first. It spans midnight, so its fade falls in the early
    // hours.
    const auto& next = RodovoviForm::DAYTIME_DATA[(phase + 1) % PHASES];
    const int level = RodovoviForm::DAYTIME_DATA[phase][RodovoviForm::DAYTIMEPARAMIDX_ALPHA];
    const int fadeEnd = next[RodovoviForm::DAYTIMEPARAMIDX_MONTHFRAMENUM];
    const int faded = monthFrame - (fadeEnd - RodovoviForm::DAY_EFFECT_FADETIME);
    // The second test serves the last phase in the evening, when the month's frame is already past
    // the first phase's start. Without it, the fade would run on far beyond its end.
    if (faded < 0 || monthFrame > fadeEnd) return level;
    // Multiplied before dividing, since whole-number division of faded by the fade time would stay
    // 0 until the last frame. Halfway from level 0 to 100 this gives 50.
    return level +
           (next[RodovoviForm::DAYTIMEPARAMIDX_ALPHA] - level) * faded / RodovoviForm::DAY_EFFECT_FADETIME;
}

void SendResidentsOut() {
    // True for the one step that crosses the half hour within the leaving hour, as from 29 to 31
    // minutes past. On the next step the old minute is 31, so the residents are not sent out
    // twice.
    const bool due = Now()[UserData::TIMEDAY2_DISP_HOUR] == RodovoviForm::TIMEJUDGE_DORMITORY_OUTHOUR &&
                     Before()[UserData::TIMEDAY2_DISP_MINUTE] < DORMITORY_LEAVING_MINUTE &&
                     Now()[UserData::TIMEDAY2_DISP_MINUTE] >= DORMITORY_LEAVING_MINUTE;
    if (!due) return;
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        if (Require(tenant->GetTenantData()).IsData_dormitory()) tenant->SetDormitoryOut();
    }
}

bool HasBegun(const TournamentData& tournament, int hour) {
    const int now = AppData::GetInstance().Get_monthNum();
    // The entry counts year and month from 1, and Get_monthNum is given them counted from 0.
    const int due = AppData::Get_monthNum(tournament.Get_entryInfo(TournamentData::ENTRYINFO_YEAR) - 1,
                                          tournament.Get_entryInfo(TournamentData::ENTRYINFO_MONTH) - 1);
    // The hour matters in the due month alone; a match left over from an earlier month has begun
    // at any hour.
    return now > due || (now == due && hour >= tournament.Get_holdTime());
}

void LeaveForDueMatch(RodovoviForm& form) {
    AppData& apdat = AppData::GetInstance();
    const auto& entries = UserData::GetInstance().tournamentEntryList_;
    // Only the first entry is looked at, so a later one waits until it has moved to the front of
    // the list.
    if (entries.IsEmpty()) return;
    const TournamentData& tournament = apdat.tournamentData_[entries[0].dataId];
    if (!HasBegun(tournament, form.GetTimeDayDispHour())) return;
    const bool laterRound =
        tournament.IsTournamentFormal() && tournament.paramI_[TournamentData::PARAMI_ROUND] >= 1;
    // A formal tournament with PARAMI_ROUND at 1 or more gets the event for later rounds. The
    // event is issued before the bus form is pushed.
    apdat.ExecEvent(
        laterRound ? AppData::EVENT_TOURNAMENT_HOLD_TOURNAMENT_2ROUND_MORE : AppData::EVENT_TOURNAMENT_HOLD,
        tournament.Get_name(true));
    form.Push(std::make_shared<SubForm>(SubForm::TYPE_TOMATCH_00_BUS));
}

}  // namespace

bool calendar::IsDayStudentOnGrounds() {
    return std::ranges::any_of(SchoolManager::GetInstance().playerList_, [](const auto& walker) {
        const PlayerData* student = walker->GetPlayerData();
        // A walker without player data counts as a day student, so it too can hold the clock at
        // closing time. The null test comes first because the dormitory question is asked of the
        // data.
        return !(student && student->Get_belongDormitry()) && MapMain::Is_inSchool(walker->address_);
    });
}

int RodovoviForm::GetProgressTime() const {
    // A speed of 0 or less counts as 1, so the step is at least FRAME_TIME1.
    return std::max(Get_timeProgress(), 1) * AppData::FRAME_TIME1;
}

int RodovoviForm::Get_timeProgress() const {
    const int speed = DAYTIME_DATA[GetTimeDay()][DAYTIMEPARAMIDX_TIME_PROGRESS];
    // The faster pace needs a phase of speed 1, a time from 21:00 on and grounds without day
    // students. The walkers are searched last, when the cheaper tests have passed.
    if (speed != 1 || !Is_timeJudge(TIMEJUDGE_SCHOOLGATE_CLOSE_AFTER)) return speed;
    return calendar::IsDayStudentOnGrounds() ? speed : EMPTY_SCHOOL_SPEED;
}

// Finds the first phase that starts after the current hour and steps back one, which needs the
// table in rising order of hours. If phases began at 5, 10 and 18, hour 12 would give phase 1, and
// hour 3 would wrap round to phase 2.
int RodovoviForm::GetTimeDay() const {
    const int hour = calendar::MinuteOfDay() / MINUTES_PER_HOUR;
    for (int phase = 0; phase < PHASES; ++phase) {
        if (hour < DAYTIME_DATA[phase][DAYTIMEPARAMIDX_TIME]) return (phase - 1 + PHASES) % PHASES;
    }
    return PHASES - 1;
}

int RodovoviForm::GetTimeDayMinute() const {
    return Now()[UserData::TIMEDAY2_MINUTE];
}

int RodovoviForm::GetTimeDayOldMinute() const {
    return Before()[UserData::TIMEDAY2_MINUTE];
}

int RodovoviForm::GetTimeDayDispHour() const {
    return Now()[UserData::TIMEDAY2_DISP_HOUR];
}

int RodovoviForm::GetTimeDayDispMinute() const {
    return Now()[UserData::TIMEDAY2_DISP_MINUTE];
}

// Two kinds of question: windows, which include their start but not their end, and moments, which
// hold for the single step that crosses them. Going from 20:58 to 21:01 passes 21:00; on the next
// step the old minute is already 1,261, so it does not. A standing clock passes nothing.
bool RodovoviForm::Is_timeJudge(int timeJudgeId) const {
    const int now = GetTimeDayMinute();
    const auto between = [&](int from, int until) { return now >= from && now < until; };
    const auto passes = [&](int minute) { return now >= minute && GetTimeDayOldMinute() < minute; };
    switch (timeJudgeId) {
        case TIMEJUDGE_SELECTABLE_TENANT:
        case TIMEJUDGE_PRACTICE_GATHER:
        case TIMEJUDGE_PRACTICE_SELECTABLE: return now < At(18);
        case TIMEJUDGE_PRACTICE: return now < At(20);
        case TIMEJUDGE_APPEAR: return between(At(3), At(16));
        case TIMEJUDGE_APPEAR_GAMESTART: return between(At(6, 30), At(16));
        case TIMEJUDGE_DORMITORY_GOOUT: return between(At(6, 40), At(18));
        // Sleep runs over midnight, so it is asked as the opposite of the waking hours from 6:00
        // to 23:00.
        case TIMEJUDGE_DORMITORY_SLEEP: return !between(At(6), At(23));
        case TIMEJUDGE_DORMITORY_SLEEPSTART: return passes(At(23));
        case TIMEJUDGE_DORMITORY_WAKEUP:
        case TIMEJUDGE_SCHOOLGATE_OPEN: return passes(At(6));
        case TIMEJUDGE_SCHOOLGATE_CLOSE:
        case TIMEJUDGE_SEMESTER_REPORT:
        case TIMEJUDGE_DORMITORY_PARAMUP: return passes(At(21));
        case TIMEJUDGE_SCHOOLGATE_CLOSE_AFTER: return now >= At(21);
        case TIMEJUDGE_SCHOOLGATE_CLOSE_PRI: return now >= At(20, 50);
        case TIMEJUDGE_GREET_MORNING: return now < At(11);
        case TIMEJUDGE_SEMESTER_TEST_ANOUNCE: return passes(At(9));
        case TIMEJUDGE_SEMESTER_REPORT_TESTRESULT: return passes(At(19));
        case TIMEJUDGE_SCHOOL_CHIME_MORNING: return passes(At(8));
        case TIMEJUDGE_SCHOOL_CHIME_NIGHT: return passes(At(18));
        case TIMEJUDGE_TOUNAMENT_ENTRY_ANNOUNCE: return passes(At(15, 30)) || passes(At(19, 30));
        default: return false;
    }
}

// Reads the stored minute, so the lights burn from minute 1,030 until the month turns and the
// minute falls back.
bool RodovoviForm::Is_tenantLight() const {
    return GetTimeDayMinute() >= LIGHTS_ON;
}

bool RodovoviForm::IsDormitoryRoomLightTimeDay() const {
    return DAYTIME_DATA[GetTimeDay()][DAYTIMEPARAMIDX_DORMITORYROOMLIGHT] == 1;
}

void RodovoviForm::Update_lightAlpha() {
    const int level = LightLevel(GetTimeDay(), UserData::GetInstance().paramI_[UserData::PARAMI_MONTHCNT]);
    // Stores the new level and moves the replaced one to the old row in one step, so the
    // comparison below also works when Set_initTime calls this without UpdateTimeDay.
    Before()[UserData::TIMEDAY2_LIGHT_ALPHA] = std::exchange(Now()[UserData::TIMEDAY2_LIGHT_ALPHA], level);
    if (Changed(UserData::TIMEDAY2_LIGHT_ALPHA) || Is_timeJudge(TIMEJUDGE_SCHOOLGATE_CLOSE)) SetAllDraw();
}

void RodovoviForm::Set_initTime(int hour) {
    // Splits the hour into week and rest, a week being six hours: hour 8 becomes week 1 with two
    // hours gone. The hour should be from 0 to 23, or the week leaves its range.
    const int units = hour * calendar::HOUR_UNITS;
    calendar::Saved(AppData::SAVEI_WEEK) = units / AppData::WEEK_SECOND;
    calendar::Saved(AppData::SAVEI_TIME) = units % AppData::WEEK_SECOND;
    auto& params = UserData::GetInstance().paramI_;
    params[UserData::PARAMI_MONTHCNT] = params[UserData::PARAMI_MONTHCNT_OLD] =
        hour * AppData::ONEHOUR_FRAMENUM;
    Now()[UserData::TIMEDAY2_MINUTE] = At(hour);
    // One minute back, so that a moment set exactly on the starting hour counts as passed.
    // Starting at 6 stores 359 and 360, and the gate's opening is seen.
    Before()[UserData::TIMEDAY2_MINUTE] = At(hour) - 1;
    // The bar is on show behind the opening talk, before the clock has made its first step.
    Now()[UserData::TIMEDAY2_DISP_HOUR] = hour;
    Now()[UserData::TIMEDAY2_DISP_MINUTE] = 0;
    // Comes last because the light depends on the saved time and the month's frame count set
    // above.
    Update_lightAlpha();
}

void RodovoviForm::UpdateTimeDay(int addTime) {
    const int minute = calendar::MinuteOfDay();
    auto& now = Now();
    // The row has to be copied before the first write below, or the old and new values would be
    // the same and no moment would be passed.
    Before() = now;
    now[UserData::TIMEDAY2_MINUTE] = minute;
    now[UserData::TIMEDAY2_DISP_HOUR] = minute / MINUTES_PER_HOUR;
    now[UserData::TIMEDAY2_DISP_MINUTE] = minute % MINUTES_PER_HOUR;
    now[UserData::TIMEDAY2_TIMEDAY] = GetTimeDay();
    // A step of 0 units is how a held clock shows up in this row.
    now[UserData::TIMEDAY2_NIGHT_STOP] = addTime == 0;
    now[UserData::TIMEDAY2_TENANT_LIGHT] = Is_tenantLight();
    if (Changed(UserData::TIMEDAY2_TENANT_LIGHT)) SetAllDraw();
    Update_lightAlpha();
    SchoolManager::GetInstance().Set_minute_now(minute);

    // Compares the tens of minutes: 8:09 to 8:10 goes from 0 to 1 and hides the colon. The time it
    // stays hidden shrinks as the clock runs faster, and the lower bound of 1 prevents a division
    // by zero.
    if (GetTimeDayDispMinute() / SHOWN_MINUTE_STEP !=
        Before()[UserData::TIMEDAY2_DISP_MINUTE] / SHOWN_MINUTE_STEP) {
        topBar_colon_notDispCnt_ = TOPBAR_COLON_NOTDISPTIME / std::max(Get_timeProgress(), 1);
    }
    SendResidentsOut();
    // Asked once an hour, after the new hour is stored, since LeaveForDueMatch reads it from
    // there.
    if (Changed(UserData::TIMEDAY2_DISP_HOUR)) LeaveForDueMatch(*this);
}

}  // namespace game
