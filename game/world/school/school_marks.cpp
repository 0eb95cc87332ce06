// SchoolManager: what events point the camera at, and the marks over facilities that can be touched.
#include <algorithm>
#include <utility>

#include "game/shell/app_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// In screen pixels, y upward.
struct MarkBox {
    int left, bottom, width, height;

    bool IsTouched(float x, float y) const {
        constexpr int FINGER = 4;
        // The finger widens the box by 4 pixels on every side, edges included. A mark with left
        // 100 and width 64 is hit from x 96 to 168.
        return x + FINGER >= left && x - FINGER <= left + width && y + FINGER >= bottom &&
               y - FINGER <= bottom + height;
    }
};

int BonusItemsOf(const Tenant& tenant) {
    return tenant.param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM];
}

MarkBox LevelUpMark(const Tenant& tenant) {
    // The map's pixels run downward, these upward.
    const Point origin = MarkOrigin(tenant);
    const Point clear = tenant.Get_lvUpMarkClearance();
    // The clearance is in map pixels, so its y is subtracted here while the rise is added. An
    // origin of (200, 300), a clearance of (0, 10) and a rise of 5 put the left edge at 198 and
    // the bottom at 267.
    return {origin.x - 2 + clear.x, origin.y - 28 + tenant.Get_lvUpMarkRise() - clear.y, 64, 26};
}

MarkBox BonusItemMark(const Tenant& tenant) {
    constexpr int SIZE = 46;
    constexpr int LIFT = 15;
    const Point origin = MarkOrigin(tenant);
    const int count = BonusItemsOf(tenant);
    // A single item shows no number. From two on the box grows to take in the count: where
    // GetFig() gives 1, the width is 46 + 8 + 13 = 67.
    const int width = SIZE + (count >= 2 ? 8 * AppData::GetFig(count) + 13 : 0);
    const bool aboveMeter = tenant.IsInUse() && !tenant.usePlayerList_.IsEmpty();
    // Centred on the middle of the tile step, whatever the width. The bottom lies at origin.y - 8
    // while someone is using the facility and at origin.y - 38 otherwise.
    return {origin.x - width / 2 + MapMain::STEP_W / 2, origin.y + (aboveMeter ? LIFT : -LIFT) - SIZE / 2,
            width, SIZE};
}

bool IsSchoolBuilding(const Tenant& tenant) {
    return tenant.GetType().IsData_school();
}

/// From the building's tile. The desks stand in rows of four: the middle row, the bottom one, the top one.
Point SeatOffset(int seat) {
    const int row = seat / 4;
    const bool isTopRow = row >= 2;
    // Seats 0, 5 and 8 come out at (-30, 62), (6, 27) and (-30, 97), one in each row.
    return {37 * (seat % 4) - row - 30 + (isTopRow ? 2 : 0), 167 - 35 * row - (isTopRow ? 0 : 105)};
}

}  // namespace

std::shared_ptr<Player> SchoolManager::Get_studyStartPlayer() const {
    for (const auto& tenant : tenantList_) {
        if (!IsSchoolBuilding(*tenant)) continue;
        const auto isMember = [](const Player& user) { return user.IsCharaTypeSchoolPlayer(); };
        if (const auto member = FindFirst(tenant->usePlayerList_, isMember)) return member;
    }
    return nullptr;
}

std::optional<Point> SchoolManager::Get_studyStartPlayerSPos() const {
    const auto member = Get_studyStartPlayer();
    if (!member) return std::nullopt;
    // The member was found in a school building, so this search with the same test cannot come
    // back empty.
    const Point address = Require(FindFirst(tenantList_, IsSchoolBuilding)).address_;
    // A negative desk number counts as desk 0.
    const int seat = std::max(member->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID], 0);
    return MapMain::MAPCHIP_SPOS[address.y][address.x] + SeatOffset(seat);
}

std::shared_ptr<Tenant> SchoolManager::Get_haveBonusItemTenant() const {
    return FindFirst(tenantList_, [](const Tenant& tenant) { return BonusItemsOf(tenant) > 0; });
}

void SchoolManager::Proc_updateTouchLvUpTenant(float cursor_sx, float cursor_sy,
                                               std::shared_ptr<Tenant>& touchTenant) const {
    // Where signs overlap, the facility built first wins here; Get_topTouchMark() goes by drawing
    // order instead.
    const auto touched = FindFirst(tenantList_, [=](const Tenant& tenant) {
        return tenant.GetType().Is_lvUpAble() && LevelUpMark(tenant).IsTouched(cursor_sx, cursor_sy);
    });
    if (touched) touchTenant = touched;
}

void SchoolManager::Proc_updateTouchGetBonusItemTenant(float cursor_sx, float cursor_sy,
                                                       std::shared_ptr<Tenant>& touchTenant) const {
    const auto touched = FindFirst(tenantList_, [=](const Tenant& tenant) {
        return BonusItemsOf(tenant) > 0 && BonusItemMark(tenant).IsTouched(cursor_sx, cursor_sy);
    });
    if (touched) touchTenant = touched;
}

SchoolManager::TouchMark SchoolManager::Get_topTouchMark(float cursor_sx, float cursor_sy) const {
    TouchMark top;
    std::pair<bool, int> topPlace{};
    // Drawn in order of depth, and of the list where depths are equal; the LV UP signs over the scenery,
    // after every bonus item.
    const auto offer = [&](const std::shared_ptr<Tenant>& tenant, int kind, std::pair<bool, int> place) {
        // Places compare by the flag first and the depth second, so a sign at {true, 10} beats a
        // bonus item at {false, 900}. Equal places let the later one through, as it is drawn over
        // the earlier. The test on the tenant lets the first mark in whatever its depth.
        if (top.tenant && place < topPlace) return;
        top = {tenant, kind};
        topPlace = place;
    };
    // One facility may offer both of its marks. If nothing is hit, the result keeps a null tenant
    // and TOUCHMARK_NONE.
    for (const auto& tenant : tenantList_) {
        if (BonusItemsOf(*tenant) > 0 && BonusItemMark(*tenant).IsTouched(cursor_sx, cursor_sy))
            offer(tenant, TOUCHMARK_BONUSITEM, {false, tenant->Get_bonusItemDepth()});
        if (tenant->GetType().Is_lvUpAble() && LevelUpMark(*tenant).IsTouched(cursor_sx, cursor_sy))
            offer(tenant, TOUCHMARK_LVUP, {true, tenant->Get_lvUpMarkDepth()});
    }
    return top;
}

}  // namespace game
