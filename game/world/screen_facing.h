#pragma once
// Directions as the player sees them. A facing angle is in whole degrees, clockwise from up the screen.

#include <optional>

#include "game/world/game_camera.h"
#include "game/world/game_util.h"

namespace game {

/// Empty when both points fall on one pixel.
inline std::optional<int> FacingAngle(const Vector3D& fromPos, const Vector3D& toPos) {
    const Point from = GameCamera::ConvertGlobalToScreen(fromPos);
    const Point to = GameCamera::ConvertGlobalToScreen(toPos);
    if (from == to) return std::nullopt;
    const int fromRight =
        GameUtil::GetDegressFromVec(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    return (2 * 360 + 90 - fromRight) % 360;
}

/// The index into Player::DIRECT8_CONVERT; the sectors change at 22, 67, 112 degrees and so on.
constexpr int FacingSector8(int angle) {
    return (angle + 23) / 45 % 8;
}

}  // namespace game
