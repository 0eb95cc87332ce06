// Fouls, home runs and directions of travel.
#include "game/match/game_manager.h"
#include "game/world/screen_facing.h"

namespace game {

std::optional<GameManager::MoveDirect> GameManager::GetMoveDirect(const Vector3D& oldPos,
                                                                  const Vector3D& pos) {
    // Stretched, so that a small step still covers some pixels.
    constexpr float STRETCH = 20;
    const Vector3D ahead{oldPos.x_ + STRETCH * (pos.x_ - oldPos.x_), 0,
                         oldPos.z_ + STRETCH * (pos.z_ - oldPos.z_)};
    const auto angle = FacingAngle(oldPos, ahead);
    if (!angle) return std::nullopt;
    return MoveDirect{FacingSector8(*angle), *angle / 90, *angle};
}

}  // namespace game
