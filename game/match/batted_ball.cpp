// The flight of a batted ball. A first plan aims a low arc at the landing point; a downward hit is then
// tilted toward the ground, and a fly is planned again, shorter, higher and slower.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/base/graph.h"
#include "game/match/play_terms.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace play;

/// Frames that the lowest and the highest fly hang longer than the first plan.
constexpr Array<float, 2> FLY_EXTRA_TIME = {3, 20};
constexpr float WEAKEST_GRAVITY = -1;

struct BuntLimits {
    /// Degrees either side of the centre line.
    int turn;
    /// On both axes.
    int reach;
    int topAngle;
};
constexpr BuntLimits BUNT = {60, 70, 10};
constexpr BuntLimits SKILLED_BUNT = {54, 56, 5};
constexpr int BUNT_LEAST_REACH = 10;
constexpr int BUNT_LOWEST_ANGLE = -10;

struct Contact {
    /// From home plate.
    Vector3D landing;
    /// Degrees above the horizontal.
    int angle;
};

struct Plan {
    Vector3D goal;
    float height;
    int time;
};

Vector3D HomePlate() {
    return Map::GetPosFromBase(GameManager::BASE_HOME);
}

Contact DrawContact(Ball& ball, Player& batter) {
    if (!batter.IsBuntSwing()) {
        const Vector3D landing = PlayerData::Get_batting_fallPos(ball, batter);
        return {landing, PlayerData::Get_batting_degreeY(ball, batter)};
    }
    const BuntLimits& limits =
        batter.GetPlayerData()->Is_equipSkill(SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN) ? SKILLED_BUNT : BUNT;
    const int turn = DrawBetween(-limits.turn, limits.turn);
    const auto reach = static_cast<float>(DrawBetween(BUNT_LEAST_REACH, limits.reach));
    const Vector3D turned = GameUtil::GetRotateVec(reach, reach, turn);
    return {{turned.x_, 0, turned.y_}, DrawBetween(BUNT_LOWEST_ANGLE, limits.topAngle)};
}

/// Aims from home plate, wherever the pitch has got to. A flight takes 4 frames or more, so no divisor is
/// zero.
void Launch(Ball& ball, const Plan& plan) {
    const Vector3D way = GameUtil::Sub(plan.goal, HomePlate());
    const int rise = plan.time / 2;
    ball.goalPos_ = plan.goal;
    ball.a_ = {0, -2 * plan.height / (rise * (rise - 1)), 0};
    ball.v_ = {way.x_ / (plan.time - 1), 2 * plan.height / (rise - 1) - Ball::RELEASE_HEIGHT / plan.time,
               way.z_ / (plan.time - 1)};
}

void EnsureItFalls(Ball& ball) {
    ball.a_.y_ = std::min(ball.a_.y_, WEAKEST_GRAVITY);
}

void Tilt(Vector3D& v, int degrees) {
    const float speed = std::max(0.01f, std::sqrt(v.x_ * v.x_ + v.z_ * v.z_));
    const Vector3D tilted = GameUtil::GetRotateVec(speed, v.y_, degrees);
    v = {v.x_ * tilted.x_ / speed, tilted.y_, v.z_ * tilted.x_ / speed};
}

}  // namespace

void Ball::SetMoveParam_batting(Player& battingPlayer) {
    Set_moveParam_battingBase(battingPlayer);
    Set_moveParam_battingNext(battingPlayer);
    Reset_recordResultType();
    Record_movePosData();
    releasePlayer_.reset();
    OffFlag(FLAG_NOTROTATE);
}

void Ball::Set_moveParam_battingBase(Player& battingPlayer) {
    paramI_[PARAMI_MOVE_TEAM] = battingPlayer.paramI_[Player::PARAMI_TEAMID];
    paramI_[PARAMI_MOVE_FROMCHARA] = -1;
    paramI_[PARAMI_MOVE_GOCHARA] = -1;
    paramI_[PARAMI_MOVE_GOPOSITION] = -1;

    const Contact contact = DrawContact(*this, battingPlayer);
    const Vector3D goal{HomePlate().x_ + contact.landing.x_, 0, HomePlate().z_ + contact.landing.z_};
    const float distance = Distance(pos_, goal);
    const Plan plan{goal, std::trunc(GameUtil::RateConvert(distance, 100.0f, 500.0f, 5.0f, 25.0f, false)),
                    battingPlayer.GetPlayerData()->Get_batting_ballMoveTime(distance)};
    Launch(*this, plan);
    EnsureItFalls(*this);
    paramI_[PARAMI_MOVEPOS_DEGREEY] = contact.angle;
    firstAdjustGoalPos = plan.goal;
    firstAdjustHeight = plan.height;
    firstAdjustMoveTime = plan.time;
    if (contact.angle < 0) Tilt(v_, contact.angle);
}

void Ball::Set_moveParam_battingNext(Player& /*battingPlayer*/) {
    const int angle = paramI_[PARAMI_MOVEPOS_DEGREEY];
    if (angle <= 0) return;

    // Toward the corner of the park rather than home plate, so a steep fly may come down behind the batter.
    const int full = DEGREE_Y_AROUND[1];
    const auto drawnIn = [&](float coordinate) {
        return GameUtil::RateConvert(static_cast<float>(angle), 0.0f, static_cast<float>(full), coordinate,
                                     -0.5f * coordinate, true);
    };
    const auto [lowest, highest] = std::pair(BASEMOVE_HEIGHTRATE[0], BASEMOVE_HEIGHTRATE[1]);
    const float first = firstAdjustHeight;
    Plan fly{
        {drawnIn(firstAdjustGoalPos.x_), 0, drawnIn(firstAdjustGoalPos.z_)},
        Graph::Easing(first * lowest, first * highest, full / 2, full / 2 - std::abs(full - angle) / 2, 100),
        firstAdjustMoveTime};
    if (first != 0) {
        fly.time += static_cast<int>(GameUtil::RateConvert(fly.height / first, lowest, highest,
                                                           FLY_EXTRA_TIME[0], FLY_EXTRA_TIME[1], false));
    }
    Launch(*this, fly);
    nextAdjustHeight = fly.height;
    nextAdjustMoveTime = fly.time;
    // An arc of no height has no gravity of its own either.
    if (paramI_[PARAMI_THROW_BATTING_BUNT] == 1 || first == 0) EnsureItFalls(*this);
}

}  // namespace game
