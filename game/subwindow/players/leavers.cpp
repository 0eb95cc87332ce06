/*
 * Works out who leaves the club this year, what each says and which present each leaves behind.
 * ThisYear() picks the final-year students, ranks them by a potential taken from their popularity,
 * and lets Retire() choose each present by chance and potential. The manager is added last, with a
 * potential based on her wins. Choosing and handing over are separate steps: the list can be shown
 * with PresentName() before DeliverPresent() is called for each leaver.
 */
#include "game/subwindow/players/leavers.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/shell/lib.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

constexpr Array<const char*, 5> WITHDRAWALCLUB_CHARA_FUKIDASHI = {"ばいちゃ", "今までありがとう",
                                                                  "さようなら", "楽しかったよ!", "しくしく"};
constexpr int MANAGER_FAREWELL = 1;
constexpr int FACILITY_PERCENT = 15;
constexpr int MOST_DORMITORIES = 10;
constexpr int POTENTIAL_PER_POPULARITY = 20;
constexpr int POTENTIAL_PER_MANAGER_WIN = 50;

/// The greater it is, the better the present.
int WarPotential(const PlayerData* student) {
    // A popularity of 30 gives 600. The result is held between 0 and EVA_MAX.
    return std::clamp(student->paramI_[PlayerData::PARAMI_POPULAR_3YEAR] * POTENTIAL_PER_POPULARITY, 0,
                      PlayerData::EVA_MAX);
}

/// Captains see to it that the school has one dormitory for every two years.
bool Is_withdrawal_presentDormitory(const PlayerData& student) {
    if (!student.Is_captainData()) return false;
    // Dormitories in stock count as well as those standing on the campus, so one that is not yet
    // built is not given again.
    const int dormitories = Require(TenantData::data_dormitoryData).paramI_[TenantData::PARAMI_HAVENUM] +
                            campus::CountTenants([](const Tenant& tenant) {
                                return tenant.GetTenantData() && tenant.GetTenantData()->IsData_dormitory();
                            });
    const int year = AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR];
    // The target is 1 in years 1 and 2, 2 in year 3, and stops growing at 10 from year 19.
    return dormitories < std::min((year + 1) / 2, MOST_DORMITORIES);
}

Leaver Retire(PlayerData* student) {
    Leaver leaver{student};
    if (Is_withdrawal_presentDormitory(*student)) {
        leaver.facility = TenantData::data_dormitoryData;
    } else {
        const int chance = GameUtil::Random(100);
        // The type that the lookup finds is owned from now on, even when the leaver gives an item.
        TenantData* found = TenantData::Get_tenantData_fromWarPotensial(WarPotential(student));
        // Fifteen of the hundred possible draws, 0 to 14, give a facility.
        if (found && chance < FACILITY_PERCENT) leaver.facility = found;
    }
    // Chosen only when there is no facility, so a leaver never carries both.
    if (!leaver.facility) leaver.item = ItemData::Get_itemData_fromWarPotensial(WarPotential(student));
    leaver.farewell = WITHDRAWALCLUB_CHARA_FUKIDASHI[GameUtil::Random(WITHDRAWALCLUB_CHARA_FUKIDASHI.Size())];
    return leaver;
}

}  // namespace

Vector<Leaver> Leaver::ThisYear() {
    const UserData& udat = UserData::GetInstance();
    // A copy, so that removing the younger students does not take them out of the club.
    Vector<PlayerData*> students = udat.playerDataList_;
    students.RemoveIf([](const PlayerData* student) {
        return student->paramI_[PlayerData::PARAMI_SCHOOLYEAR] < PlayerData::SCHOOLYEAR_MAX;
    });

    Vector<Leaver> leavers;
    for (PlayerData* student : Lib::Sort(true, students, WarPotential)) leavers.Add(Retire(student));
    if (udat.Get_managerData().paramI_[ManagerData::PARAMI_SCHOOLYEAR] == PlayerData::SCHOOLYEAR_MAX) {
        const int potential = udat.paramI_[UserData::PARAMI_TEAM_WINNUM_MANAGER] * POTENTIAL_PER_MANAGER_WIN;
        // student stays null here, which is how IsManager() recognises her.
        leavers.Add({.farewell = WITHDRAWALCLUB_CHARA_FUKIDASHI[MANAGER_FAREWELL],
                     .item = ItemData::Get_itemData_fromWarPotensial(potential)});
    }
    return leavers;
}

const std::string& Leaver::PresentName() const {
    return facility ? facility->name_ : Require(item).name_;
}

void Leaver::DeliverPresent() const {
    if (!facility) return Require(item).AddItem();
    facility->ChangeState(TenantData::STATE_HAVE);
    // Facilities without this flag only become owned, and their stock does not grow.
    if (facility->Check(TenantData::FLAG_BUILD_PIECE)) facility->Add_haveNum(1);
}

}  // namespace game
