// The automatic camera, which rests on the diamond between plays and follows a ball in play.
#include <algorithm>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"

namespace game {
namespace {

/// From home base's tile to the point on which the camera rests.
constexpr Point HOME_VIEW_OFFSET{100, -15};
// Speed of the way back after a play, and of the first way home after the camera mode was changed.
constexpr float RETURN_SPEED = 6.5f;
// Speed while the next pitch is being set up, once the camera has been home.
constexpr float DRIFT_SPEED = 1.0f;
/// Steps for which the camera stays with a foul or a home run.
constexpr int LINGER_TIME = 30;

// Relies on the order of the STEP_MAIN_ values: each step up to P11 counts as setting up.
bool IsSettingUp(const GameManager& match) {
    return match.GetStep() <= GameManager::STEP_MAIN_P11_PITCHER_SETUP;
}

bool IsPlayOver(const GameManager& match) {
    switch (match.GetStep()) {
        case GameManager::STEP_MAIN_P25_FOUL:
        case GameManager::STEP_MAIN_P26_HOMERUN:
            // At a step count of 29 the camera still stays where the ball took it; at 30 it starts
            // back.
            return match.paramI_[GameManager::PARAMI_STEPCNT] >= LINGER_TIME;
        case GameManager::STEP_MAIN_P27_HOMERUN_AFTER:
        case GameManager::STEP_MAIN_P30_BALL_RETURN: return true;
        default: return false;
    }
}

void ReturnHome(GameManager& match) {
    // Stays 1 from the first arrival until Change_cameraMoveType clears it, so switching back to
    // automatic brings the camera home fast, even during set-up.
    int& hasBeenHome = match.paramI_[GameManager::PARAMI_MATCHINFO_MOVETYPE_STEP];
    const float speed = hasBeenHome && IsSettingUp(match) ? DRIFT_SPEED : RETURN_SPEED;
    if (GameCamera::GetInstance().Update_autoMoveToGoalPos(GameManager::INIT_CAMERA_POS, speed))
        hasBeenHome = 1;
}

void Chase(const Ball& ball) {
    // The target is held within the field's tiles, so a ball that leaves the park doesn't drag the
    // view past the edge. Height is set to 0: the camera follows the ball's place on the ground,
    // not its flight upwards.
    const Vector3D inPark(std::clamp(ball.pos_.x_, 0.0f, GameCamera::MAP_STEP_GW * Map::MAPCHIP_FIELD_WNUM),
                          0,
                          std::clamp(ball.pos_.z_, 0.0f, GameCamera::MAP_STEP_GH * Map::MAPCHIP_FIELD_HNUM));
    GameCamera::GetInstance().Update_chaseBallAuto(GameCamera::ConvertGlobalToScreen(inPark));
}

}  // namespace

void GameManager::Change_cameraMoveType(int moveType) {
    paramI_[PARAMI_MATCHINFO_MOVETYPE] = moveType;
    paramI_[PARAMI_MATCHINFO_MOVETYPE_STEP] = 0;
    // Starts the countdown during which Draw_cameraInfo shows the name of the mode.
    paramI_[PARAMI_MATCHINFO_MOVETYPE_DISPINFO_CNT] = CAMERA_MOVETYPE_DISPINFO_TIME;
}

// Also stores the point in INIT_CAMERA_POS, at which ReturnHome aims, so it must run before the
// automatic camera does. The tiles lie in a diamond grid: one more in x moves the point half a
// tile right and half a tile up, one more in y half a tile right and half a tile down.
Vector3D GameManager::Get_cameraInitPos() {
    const auto [x, y] = Map::COAT_BASEPOINT;
    INIT_CAMERA_POS = {Map::STEP_W / 2 * (x + y) + HOME_VIEW_OFFSET.x,
                       Map::STEP_H / 2 * (y - x) + HOME_VIEW_OFFSET.y};
    cameraInitPos = Vector3D(INIT_CAMERA_POS.x, INIT_CAMERA_POS.y, 0);
    return cameraInitPos;
}

void GameManager::Update_camera() {
    const auto ball = GetBall();
    if (IsCameraMoveManual() || (ball && ball->CheckFlag(Ball::FLAG_FOUL_SKIP))) return;
    // In steps that match neither branch, such as the first moments of a foul or home run, the
    // camera holds still.
    if (IsSettingUp(*this) || IsPlayOver(*this)) {
        ReturnHome(*this);
    } else if (ball && IsStep(STEP_MAIN_P20_MAIN_DEFFENCE)) {
        Chase(*ball);
    }
}

}  // namespace game
