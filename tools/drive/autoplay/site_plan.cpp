/*
 * Finds a place for a facility by comparing what can be walked to before and after it is built.
 * FindSite floods the grounds from one path tile for a baseline, sorts the vacant tiles by
 * distance from the school building and returns the first anchor whose footprint borders the
 * reached ground without cutting off other tiles or a facility. The map is only read: planned
 * tiles are handed to Access as blocked. The result is empty when there is no path tile to start
 * from or no anchor passes.
 */
#include "tools/drive/autoplay/site_plan.h"

#include <algorithm>
#include <cstdlib>

#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/school/school_manager.h"

namespace drive {
namespace {

using namespace game;
using Tiles = Vector<Point>;

constexpr Array<Point, 4> SIDES{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Empty ground counts as walkable, not just roads, so the flood in Access crosses open lawn as
// well.
bool IsWalkable(Point tile) {
    if (!MapMain::IsInMap(tile) || !MapMain::Is_inSchool(tile)) return false;
    const MapchipMain& ground = MapMain::GetMapchip(tile);
    return !ground.tenant_ || ground.state_ == MapchipMain::STATE_ROAD;
}

bool IsVacant(Point tile) {
    return IsWalkable(tile) && MapMain::GetMapchip(tile).state_ != MapchipMain::STATE_ROAD &&
           !MapMain::IsSchoolGateAddress(tile);
}

Tiles TilesWhere(bool (*holds)(Point)) {
    Tiles tiles;
    for (int y = 0; y < MapMain::MAPCHIP_FIELD_HNUM; ++y) {
        for (int x = 0; x < MapMain::MAPCHIP_FIELD_WNUM; ++x) {
            if (holds({x, y})) tiles.Add({x, y});
        }
    }
    return tiles;
}

/// How much can be walked to from `start` while `blocked` is built on.
struct Access {
    Access(Point start, const Tiles& blocked) {
        Vector<const Tenant*> touched;
        Tiles reached{start};
        // The list is both the queue and the record of tiles seen. It grows while the loop runs,
        // hence the index and the fresh Size() on each turn.
        for (int i = 0; i < reached.Size(); ++i) {
            for (const Point side : SIDES) {
                const Point next = reached[i] + side;
                if (blocked.Contains(next)) {
                    touchesSite = true;
                } else if (IsWalkable(next)) {
                    if (!reached.Contains(next)) reached.Add(next);
                } else if (MapMain::IsInMap(next)) {
                    const Tenant* facility = MapMain::GetMapchip(next).tenant_.get();
                    if (facility && !touched.Contains(facility)) touched.Add(facility);
                }
            }
        }
        tiles = reached.Size();
        facilities = touched.Size();
    }

    int tiles = 0;
    int facilities = 0;
    bool touchesSite = false;
};

Point SchoolBuilding() {
    for (const auto& facility : SchoolManager::GetInstance().tenantList_) {
        if (Require(facility->GetTenantData()).IsData_school()) return facility->address_;
    }
    return {};
}

}  // namespace

std::optional<Point> FindSite(const TenantData& type) {
    // Walkable but not vacant leaves roads and the school gate. A site consists of vacant tiles,
    // so it can never cover the starting tile paths[0].
    const Tiles paths = TilesWhere([](Point tile) { return IsWalkable(tile) && !IsVacant(tile); });
    if (paths.IsEmpty()) return {};
    const Access before(paths[0], {});

    Tiles anchors = TilesWhere(IsVacant);
    std::ranges::stable_sort(anchors, {}, [school = SchoolBuilding()](Point tile) {
        return std::abs(tile.x - school.x) + std::abs(tile.y - school.y);
    });
    for (const Point anchor : anchors) {
        Tiles site;
        for (const Point cell : TenantData::SETMAPCHIP_ADDRESS[type.mapchipPattern_][0])
            site.Add(anchor + cell);
        if (!std::ranges::all_of(site, IsVacant)) continue;
        const Access after(paths[0], site);
        // With 200 tiles reached before and a site of 4, exactly 196 must remain; 195 would mean
        // that a tile was cut off.
        if (after.touchesSite && after.tiles == before.tiles - site.Size() &&
            after.facilities == before.facilities) {
            return anchor;
        }
    }
    return {};
}

}  // namespace drive
