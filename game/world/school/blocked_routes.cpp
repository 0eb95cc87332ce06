// SchoolManager: which tile sides can be crossed, and which facilities can be reached from the street.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/route_search.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {
namespace {

// Side numbers are indexes into GameUtil::DIRECT. The arithmetic below needs the opposite
// direction to lie half the list away, and the FLAG_ISROUTE_ bits to follow the same order from
// UP.
constexpr int SIDES = GameUtil::DIRECT.Size();

// Only ever sets sides to blocked, so tiles can be handled in any order, but the flags have to be
// cleared beforehand.
void BlockSides(MapchipMain& tile, bool facilitiesAreDeadEnds) {
    const MapchipMainData& type = Require(tile.GetMapchipMainData());
    // A practice ground raises no walls itself, yet a walled facility beside it still shuts their
    // common side, because the block is written to both tiles. Adjoining tiles of one walled
    // facility are cut off from each other too.
    const bool isWalled = tile.tenant_ && !tile.tenant_->GetType().IsData_practiceGround();
    for (int side = 0; side < SIDES; ++side) {
        MapchipMain* neighbour =
            AppData::GetInstance().GetMapchipMain(tile.address_ + GameUtil::DIRECT[side]);
        const bool isOpen = type.Check(MapchipMainData::FLAG_ISROUTE_UP << side);
        const bool isPartyWall = isWalled && neighbour && neighbour->tenant_;
        if (!isOpen || isPartyWall) {
            tile.isNotRoute_[side] = true;
            if (neighbour) neighbour->isNotRoute_[(side + SIDES / 2) % SIDES] = true;
        } else if (facilitiesAreDeadEnds && tile.tenant_) {
            // Set on this tile alone, with no mirror on the neighbour: the way in stays open while
            // the way out is shut.
            tile.isNotRoute_[side] = true;
        }
    }
}

// One reached entrance is enough. An entrance without a tile counts as not reached.
bool WasReached(const Tenant& tenant) {
    return std::ranges::any_of(tenant.Get_tenantInAddressList(), [](Point entrance) {
        const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(entrance);
        return tile && tile->cost_ < MapchipMain::COST_UNREACHED;
    });
}

}  // namespace

void SchoolManager::Update_isNotRoute() {
    // A facility counts as reachable only by a way that leads through no other facility.
    Update_isNotRoute_mapchip(true);
    RouteSearch::GetInstance().RouteSearchMain(nullptr, MapMain::APPEAR_POINT_LIST_FRONT[0], {});
    // Restores the ordinary flags for everyone else. The costs left by the search above are what
    // WasReached reads below, so the search has to run between the two passes.
    Update_isNotRoute_mapchip(false);

    for (const auto& tenant : tenantList_) {
        int& flags = tenant->param_.ints[Tenant::PARAMI_FLAG];
        flags &= ~Tenant::FLAG_NOTROUTE;
        if (WasReached(*tenant)) continue;
        flags |= Tenant::FLAG_NOTROUTE;
        // Types with FLAG_NOTDISP_NOTROUTE skip the event but still carry FLAG_NOTROUTE.
        if (!apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_NOTROUTE_TENANT) &&
            !tenant->GetType().Check(TenantData::FLAG_NOTDISP_NOTROUTE)) {
            apdat_->ExecEvent(AppData::EVENT_INIT_NOTROUTE_TENANT);
        }
    }
}

void SchoolManager::Update_isNotRoute_mapchip(bool isNotTenantIn) {
    for (const auto& row : apdat_->mapchipMain_) {
        for (const auto& tile : row) tile->isNotRoute_.Fill(false);
    }
    // A second loop is needed because BlockSides also writes to neighbours: clearing and blocking
    // in one pass would wipe marks made by an earlier tile.
    for (const auto& row : apdat_->mapchipMain_) {
        for (const auto& tile : row) BlockSides(*tile, isNotTenantIn);
    }
}

// Reads the flags as the latest Update_isNotRoute left them, without searching again.
bool SchoolManager::Is_school_notRoute() const {
    return std::ranges::any_of(tenantList_, [](const auto& tenant) {
        return tenant->GetType().IsData_school() &&
               (tenant->param_.ints[Tenant::PARAMI_FLAG] & Tenant::FLAG_NOTROUTE) != 0;
    });
}

}  // namespace game
