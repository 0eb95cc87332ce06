// UserData: the money records, paying for things, and research points.

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/user_data.h"

namespace game {
namespace {

constexpr int MOST_RESEARCH_POINTS = 999;

// Records are kept by calendar month and then by kind, so the caller's record id picks the line
// within the current month.
UserData::MoneyRecord& ThisMonthsRecord(UserData& udat, int recordId) {
    return udat.records_[AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH]][recordId];
}

// With pay false this only asks, yet a refusal still counts in paramI_ and may start the event.
// Use CanPay_costType_value for a question without side effects.
bool CheckPayMoney(UserData& udat, int cost, bool actEvent, bool pay, int recordId) {
    // Something free passes before the balance is even looked at.
    if (cost == 0) return true;
    AppData& apdat = AppData::GetInstance();
    if (!apdat.ChPayMoney(cost)) {
        ++udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY];
        if (actEvent) apdat.ExecEvent(AppData::EVENT_NOT_ENOUGH_MONEY);
        return false;
    }
    if (pay) apdat.SubMoney(cost, recordId);
    return true;
}

bool CheckPayPoints(UserData& udat, int kind, int cost, bool actEvent, bool pay) {
    if (!udat.ChPayResearchPoint(kind, cost)) {
        // Adding the kind works only while these counters, and the events below, are numbered in
        // the order of the RESEARCHP_ kinds.
        ++udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_RP00 + kind];
        if (actEvent) {
            AppData::GetInstance().ExecEvent(AppData::EVENT_NOT_RP_STUDY + kind,
                                             MyFormBase::LT(UserData::RESEARCHP_NAME_POINT[kind]));
        }
        return false;
    }
    if (pay) udat.SubResearchPoint(kind, cost);
    return true;
}

}  // namespace

void UserData::recordAddMoney(int recordId, int64_t value) {
    ThisMonthsRecord(*this, recordId).income += static_cast<int>(value);
}

void UserData::recordSubMoney(int recordId, int64_t value) {
    ThisMonthsRecord(*this, recordId).expense += static_cast<int>(value);
}

void UserData::recordReset() {
    records_ = {};
}

// Point costs are numbered in a run from study to nature, so subtracting the first gives the kind.
// An unknown cost type is refused without counting.
bool UserData::CheckPay_costType_value(int costType, int value, bool actEvent, bool pay, int recordId) {
    if (costType == COSTYTPE_MONEY) return CheckPayMoney(*this, value, actEvent, pay, recordId);
    if (costType < COSTYTPE_RP_STUDY || costType > COSTYTPE_RP_NATURE) return false;
    return CheckPayPoints(*this, costType - COSTYTPE_RP_STUDY, value, actEvent, pay);
}

bool UserData::CanPay_costType_value(int costType, int value) const {
    if (costType == COSTYTPE_MONEY) return value == 0 || AppData::GetInstance().ChPayMoney(value);
    if (costType < COSTYTPE_RP_STUDY || costType > COSTYTPE_RP_NATURE) return false;
    return ChPayResearchPoint(costType - COSTYTPE_RP_STUDY, value);
}

bool UserData::ChPayResearchPoint(int researchId, int cost) const {
    // Money is not held in researchPoint_, so it has to be caught before the index.
    if (researchId == RESEARCHP_MONEY) return AppData::GetInstance().ChPayMoney(cost);
    return researchPoint_[researchId] >= cost;
}

void UserData::AddResearchPoint(int researchId, int add) {
    AddResearchPoint(researchId, add, MOST_RESEARCH_POINTS);
}

void UserData::AddResearchPoint(int researchId, int add, int most) {
    const int held = researchPoint_[researchId];
    // The limit never takes away points already held. With a limit of 999, 990 plus 20 gives 999,
    // while 1200 plus 5 stays at 1200 and 1200 minus 50 gives 1150. The lower end stops at 0.
    researchPoint_[researchId] = AppData::Clamp(held + add, 0, std::max(most, held));
}

void UserData::SubResearchPoint(int researchId, int sub) {
    AddResearchPoint(researchId, -sub);
}

// Only a strictly greater value takes the lead, so a tie goes to the lower kind, and study wins
// when no value is above 0.
int UserData::Get_topResearchPointId() const {
    int topKind = RESEARCHP_STUDY;
    int topValue = 0;
    for (int kind = 0; kind < RESEARCHP_MAX; ++kind) {
        const int value = Get_researchSchoolPoint_value(kind);
        if (value > topValue) {
            topKind = kind;
            topValue = value;
        }
    }
    return topKind;
}

}  // namespace game
