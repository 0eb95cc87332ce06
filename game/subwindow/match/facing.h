// Which way a figure faces while it runs across a window from one point to another.
#pragma once

#include "game/world/game_util.h"
#include "game/world/player.h"

namespace game {

/// The Player::DIRECT_ of a figure that runs from one point of the screen to another; to the right when they
/// are the same.
inline int Get_directFromPos(Point from, Point to) {
    constexpr int SECTOR = 45, FULL_TURN = 360, RIGHT_FROM_UP = 90;
    const int angle = GameUtil::GetDegressFromVec(to.x - from.x, to.y - from.y);
    return Player::DIRECT8_CONVERT[(angle + RIGHT_FROM_UP + SECTOR - SECTOR / 2) % FULL_TURN / SECTOR];
}

}  // namespace game
