// The automatic camera of a match.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/base/log.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/world/game_camera.h"

namespace game {
namespace {

// Besides ending the move, this threshold keeps the division by the distance away from zero.
constexpr float ARRIVAL_DISTANCE = 0.1f;

PointF WayFromCamera(Point spos) {
    return {spos.x - GameCamera::camera_pos.x_, spos.y - GameCamera::camera_pos.y_};
}

float Length(PointF way) {
    return std::sqrt(way.x * way.x + way.y * way.y);
}

// Giving the cursor the same shift keeps its place within the view.
void MoveCameraAndCursor(float dx, float dy) {
    GameCamera::camera_pos.Add(dx, dy, 0);
    GameCamera::camera_cursor_pos.Add(dx, dy, 0);
}

/// The part of an offset that lies beyond the camera's reach.
float Excess(float offset) {
    return offset -
           std::clamp(offset, -GameCamera::LIMIT_LEN_CHASEBALLAUTO, GameCamera::LIMIT_LEN_CHASEBALLAUTO);
}

}  // namespace

bool GameCamera::Update_autoMoveToGoalPos(Point goalPos, float speedRate) {
    const PointF way = WayFromCamera(goalPos);
    const float distance = Length(way);
    if (distance < ARRIVAL_DISTANCE) return true;
    // The last step is cut to the remaining distance, so the camera can't overshoot. With a way of
    // (18, 24) the distance is 30, and a step of 10 moves it by (6, 8). The frame that lands still
    // returns false; the next call returns true.
    const float step = std::min(speedRate * CAMERA_AUTOMOVE_SPEED, distance);
    camera_pos.Add(step * way.x / distance, step * way.y / distance, 0);
    return false;
}

void GameCamera::Update_autoMoveToGoalPos_dispBasePos(Point goalPos, Point basePos) {
    Log::Info(
        fmt::format("camera to ({}, {}), showing ({}, {})", goalPos.x, goalPos.y, basePos.x, basePos.y));
    Update_autoMoveToGoalPos(goalPos);
    // Measured after the step toward the goal, so that the correction has the last word. Each axis
    // is handled alone: an offset of 100 pulls the camera 15 along, one of 40 does nothing.
    const PointF way = WayFromCamera(basePos);
    MoveCameraAndCursor(Excess(way.x), Excess(way.y));
}

void GameCamera::Update_chaseBallAuto(Point spos) {
    const PointF way = WayFromCamera(spos);
    const float distance = Length(way);
    // The reach shrinks as the zoom grows: 85 at zoom 100, 42.5 at zoom 200.
    const float reach = LIMIT_LEN_CHASEBALLAUTO * 100 / Require(apdat_->frmRodovoviMatch_).scale_;
    if (distance <= reach) return;
    // Moves just far enough to leave the point on the edge of the reach: at distance 100 and reach
    // 85 the share is 0.15.
    const float share = (distance - reach) / distance;
    MoveCameraAndCursor(share * way.x, share * way.y);
}

}  // namespace game
