// What the facility code reads of the school map: the placed facilities, and where a tile is drawn.
#pragma once

#include <algorithm>
#include <memory>

#include "game/state/facilities/tenant.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"

namespace game::campus {

/// In building order.
inline Vector<std::shared_ptr<Tenant>>& Tenants() {
    return SchoolManager::GetInstance().tenantList_;
}

template <typename Predicate>
int CountTenants(Predicate counts) {
    int count = 0;
    for (const auto& tenant : Tenants()) count += counts(*tenant) ? 1 : 0;
    return count;
}

/// The tiles of the map in the rectangle with these opposite corners, row by row.
inline Vector<Point> TilesBetween(Point a, Point b) {
    Vector<Point> tiles;
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
        for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
            if (MapMain::IsInMap(x, y)) tiles.Add({x, y});
        }
    }
    return tiles;
}

/// From a tile's position to the middle of its top edge.
constexpr Point TILE_MIDDLE{MapMain::STEP_W / 2, 0};

inline Point ScreenPos(Point address) {
    return MapMain::MAPCHIP_SPOS[address.y][address.x];
}

inline Point CameraPos(Point address) {
    return GameCamera::ConvertScreenToCamera(ScreenPos(address));
}

/// A tile's place in the scene's order, which does not change as the view scrolls.
inline int Depth(Point address) {
    return GameCamera::ConvertScreenToCamera_staticRender(ScreenPos(address)).y;
}

}  // namespace game::campus
