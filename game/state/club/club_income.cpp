// UserData: the semester's budget and the table that the semester report shows it from.

#include <fmt/format.h>
#include <algorithm>

#include "framework/io/bit_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

// Integer division drops the last digit toward zero, so 57 becomes 50 and -57 would become -50.
// The callers in this file clamp at 0 before they round, so the negative case does not arise from
// fans or fame.
constexpr int RoundDownToTen(int amount) {
    return amount / 10 * 10;
}

// What each figure adds to the budget. Too few members or facilities take from it.

int MemberIncome(int members) {
    // Breaks even at 4 members: 3 give -200 and 10 give 1200. There is no clamp, because a small
    // club is meant to lose budget, and no rounding, because the result is already a multiple of
    // 100.
    return 200 * members - 800;
}

// The first 30 fans earn nothing, and the clamp keeps fewer from costing anything. With 47 fans, 3
// * 47 - 90 is 51, which rounds down to 50.
int FanIncome(int fans) {
    return RoundDownToTen(std::max(3 * fans - 90, 0));
}

// Same shape as FanIncome with a lower threshold: 10 or less earns 0, and 15 gives 15, rounded
// down to 10.
int NameValueIncome(int nameValue) {
    return RoundDownToTen(std::max(3 * nameValue - 30, 0));
}

// Breaks even at 6 facilities; 5 give -50. Like MemberIncome it may go negative.
int FacilityIncome(int facilities) {
    return 50 * facilities - 300;
}

// Level 1 is the starting point and earns nothing, so level 4 earns three times the per-level
// value, rounded down to a ten. Level 0 is clamped to the same 0.
int StudyIncome(int level) {
    const int perLevel = SchoolPointLvUpData::SCHOOLPOINTLVUP_ADD_VALUE[UserData::RESEARCHP_STUDY];
    return RoundDownToTen(std::max(level - 1, 0) * perLevel);
}

// Lets a figure appear in the report with its value and change while leaving the budget alone.
int NoIncome(int /*value*/) {
    return 0;
}

/// A column of the semester report whose income follows from its value.
struct Figure {
    int column;
    const char* name;
    int value;
    // Must depend on the value alone, since it is applied both to the present value and to the one
    // stored at the start of the semester.
    int (*income)(int value);
};

// Both the budget and the semester's starting values are taken from this one list, so a figure
// added here is stored and compared without further changes.
Vector<Figure> PresentFigures(const UserData& udat) {
    const auto level = [&](int kind) { return udat.Get_researchSchoolPoint_lv(kind); };
    return {
        {UserData::SEMESTERREPORTPIDX2_PLAYERNUM, "members", udat.playerDataList_.Size(), MemberIncome},
        {UserData::SEMESTERREPORTPIDX2_FAN, "fans", udat.Get_teamParam(UserData::TEAMPARAMID_FAN), FanIncome},
        {UserData::SEMESTERREPORTPIDX2_NAMEVALUE, "fame", udat.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE),
         NameValueIncome},
        {UserData::SEMESTERREPORTPIDX2_TENANTNUM, "facilities",
         SchoolManager::GetInstance().tenantList_.Size(), FacilityIncome},
        {UserData::SEMESTERREPORTPIDX2_SCHOOLPOINT00, "study", level(UserData::RESEARCHP_STUDY), StudyIncome},
        {UserData::SEMESTERREPORTPIDX2_SCHOOLPOINT01, "sports", level(UserData::RESEARCHP_SPORTS), NoIncome},
        {UserData::SEMESTERREPORTPIDX2_SCHOOLPOINT02, "play", level(UserData::RESEARCHP_PLAY), NoIncome},
        {UserData::SEMESTERREPORTPIDX2_SCHOOLPOINT03, "nature", level(UserData::RESEARCHP_NATURE), NoIncome},
        {UserData::SEMESTERREPORTPIDX2_CLEVER, "cleverness", udat.Get_sumClever(), NoIncome},
    };
}

struct Contracts {
    int count = 0;
    int income = 0;
};

// Contracts pay differing amounts, so the income cannot be worked out from the count. That is why
// sponsors are not a Figure.
Contracts SponsorContracts() {
    Contracts contracts;
    for (const SponsorData& sponsor : AppData::GetInstance().sponsorData_) {
        if (!sponsor.IsContract()) continue;
        ++contracts.count;
        contracts.income += sponsor.addClubIncome_;
    }
    return contracts;
}

/// The lasting raise for the tournaments first won in this semester.
int FirstWinIncome() {
    int income = 0;
    for (const TournamentData& tournament : AppData::GetInstance().tournamentData_) {
        const int flags = tournament.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG];
        if (BitUtil::Check(flags, TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST))
            income += tournament.addClubIncome_;
    }
    return income;
}

}  // namespace

void UserData::Update_clubIncome() {
    const auto& startValue = semesterReportP_[SEMESTERREPORTPIDX_PRI_VALUE];
    int total = paramI_[PARAMI_CLUBINCOME_BASE];
    std::string log = fmt::format("base {}", total);
    semesterReportP_[SEMESTERREPORTPIDX_TOTAL_VALUE][SEMESTERREPORTPIDX2_BASE] = 0;
    semesterReportP_[SEMESTERREPORTPIDX_TOTAL_INCOME][SEMESTERREPORTPIDX2_BASE] = total;

    // Fills the four report cells of one column and adds the income to the running total and log,
    // both captured by reference.
    const auto addTerm = [&](int column, const char* name, int value, int income, int startIncome) {
        semesterReportP_[SEMESTERREPORTPIDX_TOTAL_VALUE][column] = value;
        semesterReportP_[SEMESTERREPORTPIDX_TOTAL_INCOME][column] = income;
        semesterReportP_[SEMESTERREPORTPIDX_ADD_VALUE][column] = value - startValue[column];
        semesterReportP_[SEMESTERREPORTPIDX_ADD_INCOME][column] = income - startIncome;
        total += income;
        log += fmt::format(", {} {}", name, income);
    };
    for (const Figure& f : PresentFigures(*this)) {
        // The starting income is recomputed from the starting value, so only the value has to be
        // stored.
        addTerm(f.column, f.name, f.value, f.income(f.value), f.income(startValue[f.column]));
    }
    const Contracts sponsors = SponsorContracts();
    // The starting sponsor income is read back from its own cell, which Update_semesterReportValue
    // fills.
    addTerm(SEMESTERREPORTPIDX2_SPONSOR, "sponsors", sponsors.count, sponsors.income,
            semesterReportP_[SEMESTERREPORTPIDX_PRI_INCOME][SEMESTERREPORTPIDX2_SPONSOR]);

    // The total was begun from the old base, so the raise is added to it separately. With a base
    // of 500, terms of 300 and first wins of 100, the total is 900 and the base becomes 600.
    const int firstWins = FirstWinIncome();
    Add_clubIncocme(firstWins);
    paramI_[PARAMI_CLUBINCOME_TOTAL] = total + firstWins;
    paramS_[PARAMS_PLAYDATALOG_CLUBINCOME] = fmt::format("{}, first wins {}", log, firstWins);
}

void UserData::Add_clubIncocme(int add) {
    paramI_[PARAMI_CLUBINCOME_BASE] += add;
}

// Shifts the base by the gap between the target and the present budget. The total must be computed
// first, or the gap would be measured from a stale figure.
void UserData::Set_clubIncome_initValue() {
    Update_clubIncome();
    Add_clubIncocme(CLUBINCOME_SETINITVALUE - Get_clubIncome());
}

// Stores the present figures as the start that Update_clubIncome compares with. Run just before
// that method, it would make the changes in the report come out as zero.
void UserData::Update_semesterReportValue() {
    auto& startValue = semesterReportP_[SEMESTERREPORTPIDX_PRI_VALUE];
    startValue[SEMESTERREPORTPIDX2_TOTAL] = Get_clubIncome();
    for (const Figure& figure : PresentFigures(*this)) startValue[figure.column] = figure.value;

    const Contracts sponsors = SponsorContracts();
    startValue[SEMESTERREPORTPIDX2_SPONSOR] = sponsors.count;
    semesterReportP_[SEMESTERREPORTPIDX_PRI_INCOME][SEMESTERREPORTPIDX2_SPONSOR] = sponsors.income;

    for (TournamentData& tournament : AppData::GetInstance().tournamentData_)
        tournament.Refresh_semesterReportFlag();
}

// Keeps the id rather than the pointer, so it can be saved with the other counters; -1 stands for
// no sponsor and passes the check on loading.
void UserData::Set_semesterReport_sponsor(const SponsorData* sponsorData) {
    paramI_[PARAMI_SEMESTERREPORT_DISP_SPONSOR] = sponsorData ? sponsorData->id_ : -1;
}

}  // namespace game
