/*
 * Tests a point, then four neighbours one Ball::reflectMapchip_len away along the ground axes, and
 * returns the first tile whose wall is hit.
 */
#include "game/match/wall_probe.h"

#include "game/match/ball.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"

namespace game {

MapchipMatch* FindWallNear(const Vector3D& pos, const Ball* ball) {
    constexpr float REACH = Ball::reflectMapchip_len;
    static constexpr Vector3D PROBES[] = {
        {0, 0, 0}, {-REACH, 0, 0}, {0, 0, REACH}, {0, 0, -REACH}, {REACH, 0, 0}};
    for (Vector3D probe : PROBES) {
        probe.Add(pos);
        const Point address = GameCamera::ConvertGlobalToAddress(probe);
        // An address off the map has no tile, so this check comes first.
        if (Map::IsInMap(address) &&
            Map::IsHitMapchip(probe, address, GameCamera::ConvertGlobalToAddressInfo(probe), ball)) {
            return &Map::GetMapchip(address);
        }
    }
    return nullptr;
}

}  // namespace game
