// SchoolManager: the residents a game starts with, and what a night in a dormitory gives them.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {
namespace {

/// The meal, then two items.
constexpr int SLOTS = 3;
constexpr int MEAL_SLOT = 0;
constexpr int EXP_PERCENT = 70;
constexpr int MOST_STATUS_GAIN = 5;

// The effects above the roof: places, and delays in updates
constexpr Point MEAL_ICON{30, -16};
constexpr Point SPARKLE{30, -2};
constexpr Point GAIN{30, -12};
constexpr int SPARKLE_WAIT = 15;
constexpr int FIRST_GAIN_WAIT = 35;
constexpr int GAIN_INTERVAL = 8;

// The slots lie side by side in the parameters, so slot 2 is read two places after
// PARAMI_DORMITORY_ITEMID00.
int SlotContent(const Tenant& dormitory, int slot) {
    return dormitory.param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00 + slot];
}

/// One bit for each slot whose upkeep the club could pay.
int AffordableSlots(const Tenant& dormitory) {
    const AppData& apdat = AppData::GetInstance();
    int slots = 0;
    // The meal is asked for first, then the items. A refused slot doesn't end the loop, so a later
    // one may still be paid: slots 0 and 2 alone give 1 | 4 = 5.
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int id = SlotContent(dormitory, slot);
        if (id == school::NO_ID) continue;
        // The slot decides which table the id belongs to; the same number in another slot means
        // something else.
        const int cost = slot == MEAL_SLOT ? apdat.dormitoryMealData_[id].Get_dormitory_upKeepCost()
                                           : apdat.itemData_[id].Get_dormitory_upKeepCost();
        if (apdat.ChPayMoney(cost)) slots |= 1 << slot;
    }
    return slots;
}

/// A point for each lit cell of the dormitory window's meter.
int StatusGain(int bonus) {
    // Counts the thresholds that the bonus meets, equality included. Meeting three gives 3 points,
    // meeting seven is cut to 5, and meeting none gives 0.
    const auto cells = std::ranges::count_if(SubForm::DORMITORY_INFO_METERNUM_PLAYERPARAM,
                                             [bonus](int threshold) { return bonus >= threshold; });
    return std::min(static_cast<int>(cells), MOST_STATUS_GAIN);
}

Vector<ParamUp> TonightsGains(const Tenant& dormitory) {
    Vector<ParamUp> gains;
    for (int id = 0; id < PlayerData::LVPARAMIDX_MAX; ++id) {
        const int bonus = dormitory.Get_dormitoryBonusParam(ParamUpTypes::PARAMUPTYPE_LVPARAM, id, true);
        // Whole-number division drops the fraction: a bonus of 15 gives 1050 / 100 = 10 points,
        // and a bonus of 1 gives 0 but is still listed.
        if (bonus != 0) gains.Add({ParamUpTypes::PARAMUPTYPE_LVPARAM, id, bonus * EXP_PERCENT / 100});
    }
    for (int id = 0; id < PlayerData::PARAM_STATUS_MAX; ++id) {
        const int bonus = dormitory.Get_dormitoryBonusParam(ParamUpTypes::PARAMUPTYPE_STATUSPARAM, id, true);
        if (bonus != 0) gains.Add({ParamUpTypes::PARAMUPTYPE_STATUSPARAM, id, StatusGain(bonus)});
    }
    return gains;
}

void ShowGains(const Tenant& dormitory, const Vector<ParamUp>& gains) {
    AppData& apdat = AppData::GetInstance();
    const Point roof = school::MarkOrigin(dormitory);
    // An empty or unknown meal slot finds no data and shows no icon; the other effects don't
    // depend on it.
    if (const DormitoryMealData* meal = apdat.dormitoryMealData_.Find(SlotContent(dormitory, MEAL_SLOT))) {
        apdat.AddEffectVStop(AppData::EFID_RODOVOVI_GET_DORMITORYMEAL, roof.x + MEAL_ICON.x,
                             roof.y + MEAL_ICON.y, 0, {meal->icon_});
    }
    apdat.AddEffectAnime(AppData::EFID_RODOVOVI_KIRAN, roof.x + SPARKLE.x, roof.y + SPARKLE.y, SPARKLE_WAIT,
                         0);
    // The gains rise one after another from the same spot, at 35, 43, 51 updates and so on, so
    // that they don't cover each other.
    int wait = FIRST_GAIN_WAIT;
    for (const ParamUp& gain : gains) {
        apdat.AddEffectVStop(AppData::EFID_RODOVOVI_GET_BONUSPARAM, roof.x + GAIN.x, roof.y + GAIN.y, wait,
                             {gain.type, gain.paramId, gain.value});
        wait += GAIN_INTERVAL;
    }
}

void Grant(PlayerData& resident, const ParamUp& gain) {
    // TonightsGains makes just two kinds of gain, so whatever isn't experience is a status point.
    // A further kind would need its own branch here.
    if (gain.type == ParamUpTypes::PARAMUPTYPE_LVPARAM) {
        resident.Add_exp(gain.paramId, gain.value);
    } else {
        resident.Add_paramStatus(gain.paramId, gain.value);
    }
}

}  // namespace

void SchoolManager::Set_startDormitoryPlayer() {
    for (const auto& dormitory : tenantList_) {
        if (!dormitory->GetType().IsData_dormitory()) continue;
        for (PlayerData* resident : dormitory->dormitoryPlayerDatas_) {
            // Each resident appears as a group of one, so nobody follows anybody out of the
            // dormitory.
            Vector<PlayerData*> rows = {resident};
            if (!resident || !Appear_oneGroup(Player::CHARATYPE_SCHOOL_PLAYER, rows, 0)) continue;
            // Takes the walker that Appear_oneGroup has just added at the end of the list. This
            // holds only after a success, and nothing may be added to playerList_ in between.
            Player& walker = *playerList_.LastElement();
            SetInitPosData(dormitory->address_, walker);
            // The resident starts the game indoors: queued commands are dropped, the walker is
            // hidden, and both sides are told of the stay, the walker through tenant_ and the
            // dormitory through SetTenantIn.
            walker.ClearScript();
            walker.OnFlag(Player::FLAG_NOTDISP);
            walker.tenant_ = dormitory;
            dormitory->SetTenantIn(walker);
        }
    }
}

void SchoolManager::Proc_dormitory_paramUp() {
    for (const auto& dormitory : tenantList_) {
        // Dormitories under construction are passed over before any upkeep is asked for, and keep
        // their old PARAMUP_FLAG.
        if (!dormitory->GetType().IsData_dormitory() || dormitory->IsState(Tenant::STATE_BUILD)) continue;
        // Stored before the bonuses are asked for, so that the dormitory already carries tonight's
        // paid slots by then.
        dormitory->param_.ints[Tenant::PARAMI_DORMITORY_PARAMUP_FLAG] = AffordableSlots(*dormitory);
        const Vector<ParamUp> gains = TonightsGains(*dormitory);
        ShowGains(*dormitory, gains);
        // Each resident gets the whole gain, not a share of it. Empty beds are skipped, and upkeep
        // is asked for once per dormitory however many live there.
        for (const ParamUp& gain : gains) {
            for (PlayerData* resident : dormitory->dormitoryPlayerDatas_) {
                if (resident) Grant(*resident, gain);
            }
        }
    }
}

}  // namespace game
