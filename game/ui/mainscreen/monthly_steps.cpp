// The turn of the month: the end of the game, the new school year, upkeep, recovery and the monthly counters.
#include <fmt/format.h>

#include "framework/base/j_system.h"
#include "game/shell/rank_form.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"

namespace game::calendar {
namespace {

// The reminder event runs in the third counted month in a row without an entry.
constexpr int IDLE_MONTHS_BEFORE_REMINDER = 3;
constexpr int HEALING_SKILL_DIVISOR = 4;
constexpr int NO_MATCH_THIS_MONTH = -1;

// Runs before the month's upkeep is charged, and RunMonthlySteps still goes on with its other
// steps afterwards.
void EndGame(AppData& apdat, UserData& udat) {
    apdat.ExecEvent(AppData::EVENT_ED_1, std::to_string(AppData::ENDING_YEAR));
    apdat.Push(std::make_shared<SubForm>(SubForm::TYPE_CLEARPOINT));
    auto& system = apdat.sysSave_.ints;
    system[AppData::SYSSAVEI_ENDING] = 1;
    system[AppData::SYSSAVEI_CLEARNUM] = Saved(AppData::SAVEI_CLEARNUM) + 1;
    system[AppData::SYSSAVEI_OPEN_HIGHSPEED] = 1;
    Saved(AppData::SAVEI_ENDING) = 1;
    RankForm::Set_highScoreWindowInfo();
    udat.Set_continueGameData();
    // Comes last, once the ending, the clear count and the high-speed flag are set, so that the
    // system save includes them.
    apdat.SaveSystem();
}

void RestartTournaments(AppData& apdat, UserData& udat) {
    for (TournamentData& tournament : apdat.tournamentData_) {
        tournament.Proc_startTournamentBattle();
        tournament.Set_thisYearJoinInfo(TournamentData::JOININFO_NOTJOIN);
    }
    udat.Init_tournamentJoin_result(nullptr);
}

// Charges each facility on its own but reports one popup with the sum, which appears even when
// there is nothing to pay.
void PayUpkeep(AppData& apdat) {
    int64_t total = 0;
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        // A dormitory works out its cost by its own method; the upkeep parameter is read only for
        // the others.
        const int cost = Require(tenant->GetTenantData()).IsData_dormitory()
                             ? tenant->Get_dormitory_upKeepCost(true)
                             : tenant->Get_param(TenantData::TP_UPKEEP, true);
        apdat.SubMoney(cost, UserData::RECORD_ID_TENANT);
        total += cost;
    }
    apdat.AddPopupMessage(UserData::POPUPID_UPKEEPCOST, MyFormBase::YEN(UserData::STR_UNITS_OF_MONEY, total));
}

void StartSemester(AppData& apdat, UserData& udat, int month) {
    const int semester = udat.Get_semesterNumber();
    // The picture number counts from zero: semester 2 shows semester_01 beside the number 2.
    apdat.AddPopupMessage(
        UserData::POPUPID_START_SEMESTER,
        MyFormBase::LT("<0>\t<1>学期", fmt::format("<pic=semester_0{}>\t{}", semester - 1, semester)));
    // RunMonthlySteps calls Add_schoolYear only after this method, so the rotation happens while
    // the old school year still stands.
    if (month == APRIL) udat.Proc_rotate_yearOffInfo();
    udat.Clear_actClubActivityDataList();
}

/// Only the off season counts, from October to April.
void CountIdleMonth(AppData& apdat, UserData& udat, int month) {
    // The months in between leave the count alone instead of clearing it: two idle months by April
    // become three with an idle October.
    if (month > APRIL && month < OCTOBER) return;
    // Once the event has run, the count is no longer kept.
    if (apdat.CheckAlreadyEvent(AppData::EVENT_NOTJOINMATCH_2MONTH)) return;
    int& idle = udat.paramI_[UserData::PARAMI_NOTJOINMATCH_CONTINUEMONTH];
    idle = udat.tournamentEntryList_.IsEmpty() ? idle + 1 : 0;
    if (idle >= IDLE_MONTHS_BEFORE_REMINDER) apdat.ExecEvent(AppData::EVENT_NOTJOINMATCH_2MONTH);
}

// Gives a percentage of the member's maximum. The healing skill replaces the standard monthly rate
// instead of adding to it: a skill value of 30 gives 30 / 4 = 7.
int RecoveryRate(const AppData& apdat, const PlayerData& member) {
    const int own =
        member.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_HEALING)
            ? SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_HEALING) / HEALING_SKILL_DIVISOR
            : PlayerData::STAMINA_MONTH_RECOVER;
    const auto dormitory = member.IsBelongDormitory() ? member.Get_belongDormitry() : nullptr;
    if (!dormitory) return own;
    const auto* meal =
        apdat.dormitoryMealData_.Find(dormitory->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00]);
    // A member without a dormitory, or with a meal id that is not found, keeps the own rate;
    // otherwise the meal's rate is added.
    return meal ? own + meal->recoverPhysicalRate_ : own;
}

void RestMembers(const AppData& apdat, const UserData& udat) {
    for (PlayerData* member : udat.playerDataList_) {
        const int full = member->paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX];
        // The product comes before the division, as whole numbers would lose the rate otherwise:
        // 25 percent of 150 is 3750 / 100 = 37, with the fraction dropped.
        member->Add_schoolPhysical(RecoveryRate(apdat, *member) * full / 100, false);
    }
}

void AgeRecentCounts(const AppData& apdat) {
    for (PlayerData& student : apdat.playerData_) {
        auto& p = student.paramI_;
        // The exchange moves the newer count back and clears it in one go: counts of 5 and 3
        // become 0 and 5, and the 3 is lost.
        p[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH2] =
            std::exchange(p[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH1], 0);
        p[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH2] =
            std::exchange(p[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1], 0);
    }
}

void RedrawMatchHours(const AppData& apdat) {
    for (TournamentData& tournament : apdat.tournamentData_) {
        // The marker is put on all tournaments before the single static call below, so that no
        // value of the past month is left when it runs.
        tournament.paramI_[TournamentData::PARAMI_MATCH_MONTHINFO] = NO_MATCH_THIS_MONTH;
    }
    TournamentData::Proc_updateEntryHour();
}

}  // namespace

// Expects the saved month to be the new one already; oldMonth serves only to notice a change of
// season.
void RunMonthlySteps(int oldMonth) {
    AppData& apdat = AppData::GetInstance();
    UserData& udat = UserData::GetInstance();
    const int month = Saved(AppData::SAVEI_MONTH);

    JSystem::Gc();
    // The year is tested for equality, so the Aprils of later years do not run the ending again.
    if (month == APRIL && Saved(AppData::SAVEI_YEAR) == AppData::ENDING_YEAR) EndGame(apdat, udat);
    if (month == APRIL) RestartTournaments(apdat, udat);
    udat.Logout_tournamentResult();
    PayUpkeep(apdat);
    // Both counters go to zero together, so the span between them, which AdvanceClock maintains,
    // does not reach back into the past month.
    udat.paramI_[UserData::PARAMI_MONTHCNT] = udat.paramI_[UserData::PARAMI_MONTHCNT_OLD] = 0;
    if (month == APRIL || month == SEPTEMBER || month == JANUARY) StartSemester(apdat, udat, month);
    if (month == APRIL) udat.Add_schoolYear();
    if (AppData::GetSeason(month) != AppData::GetSeason(oldMonth)) MapMain::Update_seasonMapchip();
    udat.Update_tournamentScheduleMonth();
    udat.Proc_tournamentAutoEntry();
    // Follows the automatic entry because it looks at the entry list: counted earlier, a month
    // that is entered automatically could pass as idle.
    CountIdleMonth(apdat, udat, month);
    RestMembers(apdat, udat);
    ItemData::Proc_arriveItem();
    AgeRecentCounts(apdat);
    ClubActivityData::Update_clubActivity_applicantList();
    RedrawMatchHours(apdat);
}

}  // namespace game::calendar
