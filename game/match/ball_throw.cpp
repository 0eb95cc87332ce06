// Setting up the flight of a pitch or a throw. There is no fixed gravity: each flight gets its own, from its
// time and the height of its arc.
#include <algorithm>
#include <limits>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/players/player_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/player.h"

namespace game {
namespace {

constexpr int EVA_MAX = 1000;

// The heights at which a pitch arrives.
constexpr float PITCH_HEIGHT = 10.5f;
constexpr float DEADBALL_HEIGHT = 3.5f;
/// The ball leaves the hand this far ahead of the thrower.
constexpr float ARM_LENGTH = 20;
constexpr int MIN_THROW_TIME = 6;
constexpr int SLOWEST_PITCH_TIME = 13;
constexpr int FASTEST_PITCH_TIME = 8;

constexpr float HIGHEST_ARC = 40;
constexpr float FLATTEST_ARC = 5;
constexpr int PITCH_ARC_PERCENT = 20;
// How much the thrower and the shortness of the throw count toward a flat arc. Every thrower is average here.
constexpr float w_throw_deffence = 0.25f;
constexpr float w_throw_dis = 0.75f;
constexpr int AVERAGE_DEFENCE = 500;
constexpr int FLATNESS_SPREAD = 100;

constexpr int MAX_STRAY_DEGREES = 5;
constexpr float WEAKEST_STRAY_LIFT = 0.8f;
/// Where the bat meets the ball, from the batter, on both axes.
constexpr float HITTING_POINT_OFFSET = -10;

float Distance(const Vector3D& a, const Vector3D& b) {
    return GameUtil::GetLenFrom2Pos(a, b);
}

/// EVA_MAX up to `nearest` and 0 from `farthest` on, both in distances between two bases.
int Shortness(float distance, float nearest, float farthest) {
    const float base = Map::BASE_TO_BASE_DIS;
    return static_cast<int>(
        GameUtil::RateConvert(distance, nearest * base, farthest * base, float{EVA_MAX}, 0.0f, true));
}

struct Arc {
    Vector3D landing;
    int time;
    float height;
};

/// The goal, or the point on the ground at which a throw beyond the thrower's reach falls short.
Vector3D LandingPoint(const Player& thrower, const Vector3D& goal, float distance) {
    const float reach = thrower.GetThrowDisMax();
    return distance > reach ? GameUtil::GetPosFrom2Pos_Len(goal, thrower.pos_, reach) : goal;
}

float ArcHeight(float distance) {
    const int shortness = Shortness(distance, 0, 2);
    const int weighted = static_cast<int>((w_throw_deffence * AVERAGE_DEFENCE + w_throw_dis * shortness) /
                                          (w_throw_deffence + w_throw_dis));
    const int flatness =
        std::clamp(weighted + GameUtil::Random(FLATNESS_SPREAD) - FLATNESS_SPREAD / 2, 0, EVA_MAX);
    return HIGHEST_ARC - (HIGHEST_ARC - FLATTEST_ARC) * flatness / EVA_MAX;
}

/// A pitch is flatter than a throw, and takes its time from the speed that the player is shown.
void ShapeAsPitch(Ball& ball, const Player& pitcher, Arc& arc) {
    const int speed = pitcher.GetPlayerData()->Get_dispThrowSpeed(&ball, Require(ball.GetThrowBallData()));
    ball.paramI_[Ball::PARAMI_DISP_THROW_SPEED] = speed;
    arc.time = GameUtil::RateConvert(ThrowBallData::GetSpeedEva(speed), 0, EVA_MAX, SLOWEST_PITCH_TIME,
                                     FASTEST_PITCH_TIME, true);
    arc.height = arc.height * PITCH_ARC_PERCENT / 100;
}

/// The time is never below MIN_THROW_TIME, so no divisor is zero.
void Launch(Ball& ball, const Vector3D& from, const Arc& arc) {
    const int rise = arc.time / 2;
    ball.a_ = {0, -2 * arc.height / (rise * (rise - 1)), 0};
    ball.v_ = {(arc.landing.x_ - from.x_) / (arc.time - 1),
               2 * arc.height / (rise - 1) + (arc.landing.y_ - Ball::RELEASE_HEIGHT) / arc.time,
               (arc.landing.z_ - from.z_) / (arc.time - 1)};
}

/// In percent: a part that only control lowers, and a part that also falls as the throw gets shorter.
int StrayChance(int control, float distance) {
    const int shortness = Shortness(distance, 0.5f, 5);
    const int always = GameUtil::RateConvert(control, 0, EVA_MAX, 30, 5, true);
    const int whenLong = GameUtil::RateConvert(control, 0, EVA_MAX, 90, 40, true);
    return always + GameUtil::RateConvert(shortness, 0, EVA_MAX, whenLong, 5, true);
}

void MaybeStray(Ball& ball, const Player& thrower, const Arc& arc, bool isPitch) {
    const int chance =
        StrayChance(thrower.GetPlayerData()->GetEva_throwControl(), Distance(arc.landing, ball.pos_));
    if (GameUtil::Random(100) >= chance) return;
    const int degrees = GameUtil::Random(100) * 2 * MAX_STRAY_DEGREES / 99 - MAX_STRAY_DEGREES;
    const float lift = WEAKEST_STRAY_LIFT + GameUtil::Random(100) * (1 - WEAKEST_STRAY_LIFT) / 99;
    // A pitch makes the same draws, but its course is already decided.
    if (isPitch) return;
    const Vector3D turned = GameUtil::GetRotateVec(ball.v_.x_, ball.v_.z_, degrees);
    ball.v_ = {turned.x_, ball.v_.y_ * lift, turned.y_};
}

void FindBattingFrame(Ball& ball, const Player& batter) {
    const Vector3D hittingPoint{batter.pos_.x_ + HITTING_POINT_OFFSET, 0,
                                batter.pos_.z_ + HITTING_POINT_OFFSET};
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME]; ++frame) {
        const float distance = Distance(ball.movePosData_[frame], hittingPoint);
        if (distance >= nearest) return;
        nearest = distance;
        ball.paramI_[Ball::PARAMI_THROW_BATTINGFRAME] = frame;
    }
}

}  // namespace

void Ball::SetMoveParam(Player& havePlayer, Span<int> throwBallInfo, bool isExistGap) {
    const Player::ThrowBallInfo info = {throwBallInfo[Player::THROWBALLINFO_GOCHARAID],
                                        throwBallInfo[Player::THROWBALLINFO_GOPOSITIONID],
                                        throwBallInfo[Player::THROWBALLINFO_MOVETYPE]};
    const bool isPitch = info[Player::THROWBALLINFO_MOVETYPE] == SETTYPE_PITCHER_THROW;
    const auto batter = isPitch ? gameManager_->GetOffenceTeam().GetBatter() : nullptr;
    if (isPitch) Proc_setBattingResult(Require(batter), havePlayer);
    const bool isDeadBall = isPitch && paramI_[PARAMI_THROW_BATTING_DEADBALL] == 1;

    paramI_[PARAMI_MOVE_TEAM] = havePlayer.paramI_[Player::PARAMI_TEAMID];
    paramI_[PARAMI_MOVE_SETTYPE] = info[Player::THROWBALLINFO_MOVETYPE];
    paramI_[PARAMI_MOVE_FROMCHARA] = havePlayer.paramI_[Player::PARAMI_DEFFENCE_POSITION];
    paramI_[PARAMI_MOVE_GOCHARA] = info[Player::THROWBALLINFO_GOCHARAID];
    paramI_[PARAMI_MOVE_GOPOSITION] = info[Player::THROWBALLINFO_GOPOSITIONID];

    Vector3D goal = havePlayer.GetGoalPosFromThrowBallInfo(info, isDeadBall);
    goal.y_ = !isPitch ? RELEASE_HEIGHT : isDeadBall ? DEADBALL_HEIGHT : PITCH_HEIGHT;
    const float distance = Distance(pos_, goal);
    const Vector3D landing = LandingPoint(havePlayer, goal, distance);
    if (distance > 0.01f) {
        pos_.Add((goal.x_ - pos_.x_) * ARM_LENGTH / distance, 0, (goal.z_ - pos_.z_) * ARM_LENGTH / distance);
    }

    const float speed = havePlayer.GetThrowSpeed();
    Arc arc{landing, std::max(MIN_THROW_TIME, static_cast<int>(Distance(landing, havePlayer.pos_) / speed)),
            ArcHeight(Distance(pos_, landing))};
    if (isPitch) ShapeAsPitch(*this, havePlayer, arc);
    Launch(*this, havePlayer.pos_, arc);
    if (isExistGap) MaybeStray(*this, havePlayer, arc, isPitch);

    SetStartPos(pos_);
    SetGoalPos(goal);
    Record_movePosData();
    paramI_[PARAMI_MOVEPOS_MOVETIME] = static_cast<int>(Distance(goal, pos_) / speed);
    if (isPitch) FindBattingFrame(*this, *batter);
    OffFlag(FLAG_NOTROTATE);
}

}  // namespace game
