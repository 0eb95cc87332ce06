// UserData: students, cheering, fame and fans.

#include <algorithm>
#include <numeric>

#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"

namespace game {
namespace {

// The assist cap while the sports research level is 1 or lower.
constexpr int BASE_ASSIST_MAX = 100;
/// Of the name value earned in an area, this much stays there; the rest spreads over the country.
constexpr int LOCAL_NAME_VALUE_PERCENT = 80;
/// In every area the club is also known by this fraction of its whole name value.
constexpr int SPREAD_NAME_VALUE_DIVISOR = 10;

// Without an area this is the sum of all entries. With one, a tenth of that sum is added to the
// area's own entry: an area at 80 in a total of 100 gives 80 + 10 = 90.
int NameValue(const UserData& udat, std::optional<int> areaId) {
    const int total = std::accumulate(udat.nameValueArea_.begin(), udat.nameValueArea_.end(), 0);
    return areaId ? udat.nameValueArea_[*areaId] + total / SPREAD_NAME_VALUE_DIVISOR : total;
}

// Without an area the whole amount, negative ones included, goes to the entry of data_allArea.
// With one, 10 splits into 8 for the area and 2 for that entry, and amounts below 1 are ignored.
void AddNameValue(UserData& udat, int add, std::optional<int> areaId) {
    int local = 0;
    if (areaId) {
        if (add < 1) return;
        // The division truncates, so 1 * 80 / 100 would leave the area nothing; the minimum of 1
        // keeps the whole point there.
        local = std::max(add * LOCAL_NAME_VALUE_PERCENT / 100, 1);
        udat.nameValueArea_[*areaId] += local;
    }
    udat.nameValueArea_[Require(AreaData::data_allArea).id_] += add - local;
}

void AddWithin(int& value, int add, int max) {
    // The sum is taken in 64 bits because max can be INT32_MAX, where an int sum could overflow
    // before it is clamped.
    value = static_cast<int>(std::clamp<int64_t>(int64_t{value} + add, 0, max));
}

}  // namespace

int UserData::Get_teamParam(int teamParamId, std::optional<int> areaId) const {
    switch (teamParamId) {
        case TEAMPARAMID_STUDENT: return paramI_[PARAMI_TEAMPARAM_STUDENT];
        case TEAMPARAMID_ASSIST: return paramI_[PARAMI_TEAMPARAM_ASSIST];
        case TEAMPARAMID_NAMEVALUE: return NameValue(*this, areaId);
        case TEAMPARAMID_FAN: return paramI_[PARAMI_TEAMPARAM_FAN];
        default: return 0;
    }
}

void UserData::Add_teamParam(int teamParamId, int add, std::optional<int> areaId) {
    switch (teamParamId) {
        case TEAMPARAMID_STUDENT: paramI_[PARAMI_TEAMPARAM_STUDENT] += add; break;
        case TEAMPARAMID_ASSIST:
            AddWithin(paramI_[PARAMI_TEAMPARAM_ASSIST], add, Get_teamParamMax(teamParamId));
            break;
        case TEAMPARAMID_NAMEVALUE: AddNameValue(*this, add, areaId); break;
        case TEAMPARAMID_FAN:
            AddWithin(paramI_[PARAMI_TEAMPARAM_FAN], add, Get_teamParamMax(teamParamId));
            break;
        default: break;
    }
}

int UserData::Get_teamParamAssist_max() const {
    // Levels 0 and 1 both count as no gain, so the cap never loses a step below the base; level 3
    // adds two steps.
    const int levelsGained = std::max(Get_researchSchoolPoint_lv(RESEARCHP_SPORTS) - 1, 0);
    return BASE_ASSIST_MAX + levelsGained * SchoolPointLvUpData::SCHOOLPOINTLVUP_ADD_VALUE[RESEARCHP_SPORTS];
}

int UserData::Get_teamParamMax(int teamParamId) const {
    // INT32_MAX stands for no limit of its own, as with fans.
    return teamParamId == TEAMPARAMID_ASSIST ? Get_teamParamAssist_max() : INT32_MAX;
}

int UserData::Get_teamParamAssist_rate() const {
    const int max = Get_teamParamAssist_max();
    // A whole percentage, rounded down: 37 of 150 gives 24. The clamp keeps it from 0 to 100 even
    // if the stored value lies above the cap.
    return std::clamp(Get_teamParam(TEAMPARAMID_ASSIST), 0, max) * 100 / max;
}

int UserData::Get_sumClever() const {
    int sum = 0;
    for (const PlayerData* member : playerDataList_) {
        // Managers and passers count whatever their state; other members count only in
        // STATE_FINDED.
        if (member->state_ == PlayerData::STATE_FINDED || member->IsManagerData() || member->IsPasserData()) {
            sum += member->Get_paramStatus(PlayerData::PARAM_STATUS_07_CLEVER);
        }
    }
    return sum;
}

}  // namespace game
