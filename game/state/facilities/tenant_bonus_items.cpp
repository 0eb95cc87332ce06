// Tenant: collecting the bonus items. An item is either waiting or has flown; those that flew are handed over
// together when the effect ends.
#include <fmt/format.h>

#include <utility>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

// Moves a tenant's bonus items from its waiting counter to the player's stock.
// Proc_getTenantBonusItem starts the effect, and Update_getBonus_eff then flies the items one at a
// time, waits briefly and hands over all that flew. The state, its frame count and both item
// counters live in the tenant's param_. Proc_getBonusItem_collectAll skips the effect and adds the
// waiting items at once.
constexpr int WAITING = Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM;
constexpr int FLOWN = Tenant::PARAMI_GETBONUS_EFF_START_HAVENUM;
constexpr int HAND_OVER_WAIT = 12;
constexpr int SPARKLE_RISE = 4;

ItemData& BonusItem(const Tenant& tenant) {
    return AppData::GetInstance().itemData_[tenant.GetType().meterMaxBonus_itemDataId_];
}

void FlyOneItem(Tenant& tenant, bool sparkle) {
    AppData& apdat = AppData::GetInstance();
    const Point from =
        tenant.GetPictureSpos() + Point{0, Tenant::TENANTUSE_BONUSITEM_OY_SPOS[tenant.IsInUse()]};
    apdat.AddEffectVStop(AppData::EFID_RODOVOVI_GET_ICON, from.x, from.y, 0,
                         {SubForm::ICON_ITEMDATA, BonusItem(tenant).id_});
    if (sparkle) apdat.AddEffectAnime(AppData::EFID_RODOVOVI_KIRAN, from.x, from.y + SPARKLE_RISE, 0, 0);
    apdat.PlaySe(RESSOUND_SND_SE_KIRAN2);
    // One counter goes down as the other goes up, so their sum holds and no item is lost midway.
    // The caller must have checked that an item is waiting.
    --tenant.param_.ints[WAITING];
    ++tenant.param_.ints[FLOWN];
}

void HandOver(ItemData& item, int count) {
    if (count < 1) return;
    item.AddItem(count);
    item.paramI_[ItemData::PARAMI_GETINFO] = 1;
    // Counts hand-overs, not items: three items delivered together add 1.
    ++UserData::GetInstance().paramI_[UserData::PARAMI_TENANT_BOUNSITEM_GETNUM];

    AppData& apdat = AppData::GetInstance();
    if (count == 1) {
        apdat.AddPopupMessage(UserData::POPUPID_GET_ITEM, item.name_, {item.id_});
    } else {
        apdat.AddPopupMessage(UserData::POPUPID_GET_ITEM_MULTI, fmt::format("{}\t{}", item.name_, count),
                              {item.id_});
    }
}

}  // namespace

// The frame count restarts with the state, since Update_getBonus_eff times its steps from the
// moment the state was entered.
void Tenant::Change_getBonus_effState(int state) {
    param_.ints[PARAMI_GETBONUS_EFF_STATE] = state;
    param_.ints[PARAMI_GETBONUS_EFF_STATECNT] = 0;
}

void Tenant::Proc_getTenantBonusItem() {
    if (param_.ints[WAITING] < 1) return;
    Change_getBonus_effState(GETBONUS_EFFSTATE_EFFECT);

    AppData& apdat = AppData::GetInstance();
    // The collecting event runs only if the event about bonus items has already happened and this
    // one has not.
    if (apdat.CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM) &&
        !apdat.CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM_GET)) {
        apdat.ExecEvent(AppData::EVENT_INIT_TENANT_BONUSITEM_GET, BonusItem(*this).name_);
    }
}

void Tenant::Update_getBonus_eff() {
    const int frame = ++param_.ints[PARAMI_GETBONUS_EFF_STATECNT];
    const int state = param_.ints[PARAMI_GETBONUS_EFF_STATE];
    // The count is raised before the test, so the first update sees 1 and an item flies at once.
    // With a check time of 10, the flights fall on frames 1, 11 and 21.
    if (state == GETBONUS_EFFSTATE_EFFECT && frame % GETBONUS_EFF_CHECK_TIME == 1) {
        if (param_.ints[WAITING] > 0) FlyOneItem(*this, frame == 1);
        // Tested after the flight, so the wait begins in the same update that launches the last
        // item. It also ends the effect if the waiting items were collected some other way.
        if (param_.ints[WAITING] < 1) Change_getBonus_effState(GETBONUS_EFFSTATE_WAIT);
    } else if (state == GETBONUS_EFFSTATE_WAIT && frame > HAND_OVER_WAIT) {
        Change_getBonus_effState(GETBONUS_EFFSTATE_NONE);
        // The flown counter is emptied as it is read, so the same items cannot be handed over
        // twice. With a wait of 12 this happens on the 13th update.
        HandOver(BonusItem(*this), std::exchange(param_.ints[FLOWN], 0));
    }
}

void Tenant::Proc_getBonusItem_collectAll() {
    int total = 0;
    for (const auto& tenant : campus::Tenants()) {
        // Takes only waiting items. Those already flown stay in their own counter for
        // Update_getBonus_eff to deliver, so none is added twice.
        const int count = std::exchange(tenant->param_.ints[WAITING], 0);
        if (count < 1) continue;
        BonusItem(*tenant).AddItem(count);
        total += count;
    }
    // One message gives the sum over all tenants, whatever the items; nothing collected means no
    // message.
    if (total > 0)
        AppData::GetInstance().AddPopupMessage(UserData::POPUPID_GET_ITEM_ALL, std::to_string(total));
}

}  // namespace game
