// A free ball, frame by frame: bounces, walls, coming back into play, and reaching a player. The recording
// pass and the live flight run the same arithmetic, so the record foretells the flight exactly.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/match/wall_probe.h"
#include "game/state/club/user_data.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/player.h"
#include "game/world/scene_place.h"

namespace game {
namespace {

using TileType = MapchipRodovoviMatchData;

// Shares of the speed that a bounce keeps. On a rolling ball the first acts as friction.
constexpr float GROUND_KEEPS_SPEED = 0.92f;
constexpr float GROUND_KEEPS_LIFT = 0.4f;
constexpr float WALL_KEEPS_SPEED = 0.2f;
/// A hop that would last this many frames or more is damped once again.
constexpr struct {
    int frames;
    float keeps;
} HOP_DAMPING[] = {{60, 0.3f}, {50, 0.5f}, {40, 0.7f}, {30, 0.9f}};

// Once this many walls are hit, Move() returns before doing anything: a recording ends there and a
// live ball stays where it is.
constexpr int MAX_WALL_HITS = 5;
constexpr float MIN_WALL_SPEED = 0.1f;
/// Just over 1, so that a head-on hit comes back instead of stopping dead.
constexpr float WALL_PUSH = 1.01f;
constexpr float WALL_ESCAPE_STEP = 20;
constexpr int MAX_WALL_ESCAPE_STEPS = 30;

/// A fly can be taken this many frames before it lands, once it is this low.
constexpr int EARLY_CATCH_FRAMES = 5;
constexpr float EARLY_CATCH_HEIGHT = 20;

constexpr int FENCEOUT_FRAMES = 3;
constexpr float RETURN_STEP = 3;
constexpr int MAX_RETURN_STEPS = 99;
constexpr float OVERSHOOT_RATE = 1.1f;

/// Keeps a ball from being taken as it leaves the hand or the bat.
constexpr int UNTOUCHABLE_FRAMES = 5;
// A slow ball becomes easier to pick up the longer it has been about, so that no play can stall.
constexpr float SLOW_SPEED_SQUARED = 10;
constexpr int EASY_PICKUP_FRAME = 50;
constexpr float REACH_DOUBLING_FRAMES = 100;

constexpr float DEADBALL_KEEPS_LEAST = 0.05f;
constexpr float DEADBALL_KEEPS_SPREAD = 0.15f;
constexpr int DEADBALL_MAX_DEGREES = 80;

float Length(float x, float z) {
    return std::sqrt(x * x + z * z);
}

/// False off the map.
bool TileHasFlag(Point address, int flag) {
    if (!Map::IsInMap(address)) return false;
    // A tile may have no match data; it then counts as having none of the flags.
    const TileType* type = Map::GetMapchip(address).GetMapchipRodovoviMatchData(false);
    return type && type->Check(flag);
}

// Mirrors the depth below ground to the same height above it, then turns the fall into a weaker
// rise. Falling at 10 gives a lift of 4; with a_.y_ at -0.25 the hop would last 2 * 16 = 32
// frames, so the 0.9 damping applies and 3.6 is left.
void BounceOffGround(Ball& ball) {
    ball.pos_.y_ = -ball.pos_.y_;
    Vector3D& v = ball.v_;
    v = {v.x_ * GROUND_KEEPS_SPEED, v.y_ * -GROUND_KEEPS_LIFT, v.z_ * GROUND_KEEPS_SPEED};
    // Without real vertical acceleration the hop length has no meaning, and the division below
    // could be by zero.
    if (std::abs(ball.a_.y_) <= 0.01f) return;
    const int hopFrames = 2 * static_cast<int>(v.y_ / -ball.a_.y_);
    // The table runs from the longest hop down and the first match ends the search, so a hop of 54
    // frames is damped by 0.5 and not by 0.7 as well.
    for (const auto& damping : HOP_DAMPING) {
        if (hopFrames < damping.frames) continue;
        v.y_ *= damping.keeps;
        return;
    }
}

/// The velocity with which a ball leaves a wall. A wall without an angle sends it straight back.
Vector3D Rebound(const Vector3D& v, float speed, int wallDegrees) {
    PointF push{-v.x_ / speed, -v.z_ / speed};
    if (wallDegrees != -1) {
        // GetRotateVec() works in a plane and returns its second coordinate in y_, which stands
        // for z on the ground.
        const Vector3D normal = GameUtil::GetRotateVec(1, 0, (wallDegrees + 45) % 360);
        push = {normal.x_, normal.y_};
    }
    // Head-on without a wall angle, v (10, 0) gets a push of (-1, 0): x becomes 10 - 10.1 = -0.1.
    // Only the direction of that sum is used, so the ball leaves at (-2, 0), a fifth of its speed.
    // A push of exactly 1 would make the length zero and the division below meaningless.
    const float x = v.x_ + WALL_PUSH * speed * push.x;
    const float z = v.z_ + WALL_PUSH * speed * push.y;
    const float length = Length(x, z);
    return {WALL_KEEPS_SPEED * speed * (x / length), v.y_, WALL_KEEPS_SPEED * speed * (z / length)};
}

// For a wall hit, the fall and the catch share one spot and frame. For a landing, the last few
// frames are searched for the first one low enough to catch: landing at frame 80 tries frames 75
// to 80. If none is below the height limit, the catch stays at the landing.
void RecordFirstBounce(Ball& ball, bool isWall) {
    const int now = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    ball.fallPos_ = ball.catchPos_ = OnGround(ball.pos_);
    ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] = ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] = now;
    if (isWall) return;
    for (int frame = std::max(0, now - EARLY_CATCH_FRAMES); frame <= now; ++frame) {
        // Move() stores the current frame after the bounce has been handled, so movePosData_ does
        // not hold it yet and pos_ is used instead.
        const Vector3D& pos = frame == now ? ball.pos_ : ball.movePosData_[frame];
        if (pos.y_ >= EARLY_CATCH_HEIGHT) continue;
        ball.catchPos_ = pos;
        ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] = frame;
        return;
    }
}

void NoteDirection(Ball& ball) {
    const auto direct = GameManager::GetMoveDirect(ball.old_pos_, ball.posShadow_);
    // When no direction can be told, the last known one stays in place.
    if (!direct) return;
    ball.paramI_[Ball::PARAMI_MOVE_DIRECT8] = Player::DIRECT8_CONVERT[direct->sector8];
    ball.paramI_[Ball::PARAMI_MOVE_DIRECT4] = Player::DIRECT4_CONVERT[direct->sector4];
}

bool HasBouncedFoul(const Ball& ball) {
    const int bounces = ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM];
    return bounces > 0 && ball.gameManager_->IsFoul(ball.pos_, bounces);
}

void CheerHitThroughInfield(const Ball& ball) {
    const GameManager& match = *ball.gameManager_;
    if (ball.paramI_[Ball::PARAMI_THROW_BATTING_RESULT] != Ball::BATTINGRESULT_HIT) return;
    // Holds in the one frame in which the ball crosses out of the infield, so a single crossing
    // cheers once. A foul, or a batter already recorded at first base or beyond, gives no cheer.
    if (!match.IsInField(ball.old_pos_) || match.IsInField(ball.pos_)) return;
    if (match.IsFoul(ball.pos_, 0) || ball.CheckFlag(Ball::FLAG_FOUL_SKIP)) return;
    const auto batter = match.GetOffenceTeam().GetBatter();
    if (batter && batter->runP_[Player::RUNP_BASE_ARRIVE] < GameManager::BASE_1) {
        batter->Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_BATTING_HIT);
    }
}

void ResetFlightCounters(Ball& ball) {
    for (const int counter : {Ball::PARAMI_MOVEPOS_CNT, Ball::PARAMI_MOVEPOS_BOUNDNUM,
                              Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM, Ball::PARAMI_MOVEPOS_FENCEOUT_CNT}) {
        ball.paramI_[counter] = 0;
    }
}

bool IsWithinReach(const Ball& ball, const Player& player) {
    return GameUtil::GetLenFrom2Pos(ball.pos_, player.pos_) < Player::BALL_CATCH_ABLE_LEN &&
           ball.pos_.y_ < Player::BALL_CATCH_ABLE_HEIGHT;
}

// A pitch counts as past once both its x_ and z_ are below the player's. This catches a ball that
// was too high or too fast to be found within reach.
bool PitchHasPassed(const Ball& ball, const Player& player) {
    return ball.gameManager_->IsStep(GameManager::STEP_MAIN_P12_BALL_RELEASE) &&
           ball.pos_.x_ < player.pos_.x_ && ball.pos_.z_ < player.pos_.z_;
}

// Does not set the holder here: the fielder gets a catch command naming the ball by its id, and
// the ball is hidden until ReleaseBall() clears the flag.
void HandTo(Ball& ball, Player& fielder) {
    fielder.AddScript_catchBall(ball.paramI_[Ball::PARAMI_UID]);
    ball.OnFlag(Ball::FLAG_NOTDISP);
}

// For a slow ball the reach grows from frame 50: it is still normal at 50, 1.5 times at 100 and
// double at 150. Speed is measured along the ground, so a bouncing ball can count as slow.
float PickupReach(const Ball& ball) {
    const int overtime = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT] - EASY_PICKUP_FRAME;
    const bool isSlow = ball.v_.x_ * ball.v_.x_ + ball.v_.z_ * ball.v_.z_ < SLOW_SPEED_SQUARED;
    return Player::BALL_CATCH_ABLE_LEN * (isSlow && overtime >= 0 ? 1 + overtime / REACH_DOUBLING_FRAMES : 1);
}

void ReachAnyFielder(Ball& ball) {
    if (ball.pos_.y_ > Player::BALL_CATCH_ABLE_HEIGHT) return;
    const float reach = PickupReach(ball);
    // The first fielder in array order who can reach the ball gets it, even if another is nearer.
    // The line test finds a fast ball that passed a fielder between two frames, and it uses the
    // normal reach.
    for (const auto& fielder : ball.gameManager_->GetDeffenceTeam().deffencePlayerAry_) {
        if (!fielder) continue;
        if (GameUtil::GetLenFrom2Pos(ball.pos_, fielder->pos_) < reach ||
            GameUtil::ChOnLine(ball.pos_, ball.old_pos_, Player::BALL_CATCH_ABLE_LEN, fielder->pos_)) {
            fielder->Remove_waitScript_catchBall();
            return HandTo(ball, *fielder);
        }
    }
}

void ReachBatter(Ball& ball) {
    const Player& batter = Require(ball.gameManager_->GetOffenceTeam().GetBatter());
    if (!IsWithinReach(ball, batter) && !PitchHasPassed(ball, batter)) return;
    // Draws from 0 to 99 keep between 0.05 and 0.2 of the speed. The angle below runs from -80 to
    // 80 degrees: a draw of 0 gives -80, 50 gives 8000 / 99 - 80 = 0, and 99 gives 80. The minus
    // signs send the ball back the way it came.
    const float keeps = DEADBALL_KEEPS_LEAST + DEADBALL_KEEPS_SPREAD * GameUtil::Random(100) / 99;
    const int degrees = GameUtil::Random(100) * 2 * DEADBALL_MAX_DEGREES / 99 - DEADBALL_MAX_DEGREES;
    const Vector3D turned = GameUtil::GetRotateVec(-keeps * ball.v_.x_, -keeps * ball.v_.z_, degrees);
    ball.v_ = {turned.x_, ball.v_.y_, turned.y_};
    ball.paramI_[Ball::PARAMI_THROW_BATTING_DEADBALL] = 0;
    ball.gameManager_->ChangeStep(GameManager::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL);
}

// A throw can be taken by its intended receiver alone until Proc_ballMoveOver() drops the target.
// A pitch that gets past the catcher is hidden without being handed over.
void ReachTarget(Ball& ball, int position) {
    Player& target = Require(ball.gameManager_->GetDeffenceTeam().deffencePlayerAry_[position]);
    if (IsWithinReach(ball, target)) {
        HandTo(ball, target);
    } else if (position == GameManager::POSITION_CATCHER && PitchHasPassed(ball, target)) {
        ball.OnFlag(Ball::FLAG_NOTDISP);
    }
}

}  // namespace

bool Ball::Move(bool isRecord) {
    if (paramI_[PARAMI_MOVEPOS_HITMAPCHIPNUM] >= MAX_WALL_HITS) return true;
    if (!isRecord) old_posShadow_ = posShadow_;
    old_pos_ = pos_;
    // Velocity changes before position, in the recording and live alike; swapping the two would
    // shift the whole flight.
    v_.Add(a_);
    pos_.Add(v_);
    posShadow_ = OnGround(pos_);
    address_ = GameCamera::ConvertGlobalToAddress(posShadow_);
    addressInfo_ = GameCamera::ConvertGlobalToAddressInfo(posShadow_);

    Reflect_mapchip(isRecord);
    // Tested after the walls, since a rebound moves pos_ too. One frame can therefore count both a
    // wall hit and a ground bounce.
    if (pos_.y_ < 0) {
        BounceOffGround(*this);
        Update_boundNum(isRecord, false);
    }
    Proc_moveFenceOut();

    // The index is taken before the count goes up. At index 499 the record is full and true is
    // returned, so the caller stops before writing beyond the array.
    const int frame = paramI_[PARAMI_MOVEPOS_CNT]++;
    if (isRecord) {
        movePosData_[frame] = pos_;
        return frame + 1 >= MOVEPOSDATA_MAX;
    }
    NoteDirection(*this);
    if (HasBouncedFoul(*this)) gameManager_->Proc_foul(false);
    CheerHitThroughInfield(*this);
    return false;
}

void Ball::Record_movePosData() {
    auto& match = gameManager_->paramI_;
    // The recording pass moves the real ball and may change the defence step, so copies are kept
    // and put back below. Both lists must name the same values in the same order; anything else
    // that Move() changes and the live flight relies on has to be added to both.
    const auto before = std::tuple(match[GameManager::PARAMI_DEFFENCESTEP],
                                   match[GameManager::PARAMI_DEFFENCESTEPCNT], pos_, v_, a_, address_);
    ResetFlightCounters(*this);
    paramI_[PARAMI_MOVEPOS_ABLETIME] = -1;

    const bool inMatch = UserData::GetInstance().IsMatchForm();
    int lastRun = MOVEPOSDATA_MAX - 1;
    for (int run = 0; run <= lastRun; ++run) {
        // Setting lastRun to the current run ends the loop and keeps that index for
        // PARAMI_MOVEPOS_ABLETIME.
        if (inMatch ? Move(true) : Move_school(true)) lastRun = run;
    }

    paramI_[PARAMI_MOVEPOS_ABLETIME] = lastRun;
    std::tie(match[GameManager::PARAMI_DEFFENCESTEP], match[GameManager::PARAMI_DEFFENCESTEPCNT], pos_, v_,
             a_, address_) = before;
    // The live flight must start from zero again; left-over bounces or wall hits would make it
    // differ from the record.
    ResetFlightCounters(*this);
}

void Ball::Reflect_mapchip(bool isRecord) {
    const MapchipMatch* wall = GetHitMapchipMatch();
    if (!wall) return;
    // A ball on a home-run course passes through walls that are not part of the fence.
    if (gameManager_->IsHomeRun(pos_) && !TileHasFlag(wall->address_, TileType::FLAG_FENCE)) return;
    const float speed = Length(v_.x_, v_.z_);
    // Rebound() and the escape steps below divide by speed, so a ball with almost no ground speed
    // is left alone.
    if (speed < MIN_WALL_SPEED) return;

    const Vector3D rebound = Rebound(v_, speed, wall->reflectInfo_[TileType::REFLECTINFO_P03_DEGREE]);
    // Goes back to where the frame began, then two frames along the rebound. With a rebound of
    // (-2, 0) on the ground, the ball ends 4 units back from its old x.
    pos_ = old_pos_;
    pos_.Add(2 * rebound.x_, 2 * rebound.y_, 2 * rebound.z_);
    // If the ball still touches a wall, it backs off against its incoming direction, 20 units at a
    // time and at most 600. This reads the old v_, so the rebound may be assigned only afterwards.
    for (int step = 0; step < MAX_WALL_ESCAPE_STEPS && GetHitMapchipMatch(); ++step) {
        pos_.Add(-WALL_ESCAPE_STEP * v_.x_ / speed, 0, -WALL_ESCAPE_STEP * v_.z_ / speed);
    }
    v_ = rebound;
    Update_boundNum(isRecord, true);
}

MapchipMatch* Ball::GetHitMapchipMatch() const {
    return FindWallNear(pos_, this);
}

void Ball::Update_boundNum(bool isRecord, bool isHitReflectMapchip) {
    const int bounces = ++paramI_[PARAMI_MOVEPOS_BOUNDNUM];
    if (isHitReflectMapchip) ++paramI_[PARAMI_MOVEPOS_HITMAPCHIPNUM];
    // The first contact turns a fly into a grounder, in the recording as well, which is why
    // Record_movePosData() restores the step. Live, home run and foul are judged before the step
    // changes.
    if (gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY)) {
        if (!isRecord) gameManager_->Proc_chHomeRunAndFoul(pos_, isHitReflectMapchip, false, bounces);
        gameManager_->ChangeDeffenceStep(GameManager::DEFFENCESTEP_P02_GROUNDER);
    }
    if (!isRecord) return;

    const bool isFirst = bounces == 1;
    if (isFirst) RecordFirstBounce(*this, isHitReflectMapchip);
    Set_recordResultType();
    if (isFirst && gameManager_->IsFoul(pos_, 1) && TileHasFlag(address_, TileType::FLAG_FOULSKIP)) {
        OnFlag(FLAG_FOUL_SKIP);
    }
}

void Ball::Proc_moveFenceOut() {
    const int bounces = paramI_[PARAMI_MOVEPOS_BOUNDNUM];
    const bool isOutOfPlay =
        gameManager_->IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE) && bounces > 0 &&
        (gameManager_->IsFoul(pos_, bounces) || gameManager_->IsHomeRunPos(pos_) || !Map::IsInMap(address_));
    int& framesOut = paramI_[PARAMI_MOVEPOS_FENCEOUT_CNT];
    // Counts frames out of play in a row; a single frame in play starts again from 0. The third
    // brings the ball back, and so does each further one while it stays out. Needing a bounce
    // first leaves a fly over the fence undisturbed.
    framesOut = isOutOfPlay ? framesOut + 1 : 0;
    if (framesOut >= FENCEOUT_FRAMES) Proc_moveCorrection_homePos();
}

// Walks the ball towards the catcher's position, 3 units a step and at most 297 in all, until it
// is over a match ground tile, where its ground speed is halved. Height is untouched. Stopping
// within 3 units of the goal also avoids dividing by a zero distance.
void Ball::Proc_moveCorrection_homePos() {
    const Vector3D home = Map::POSITION_BASEPOS[GameManager::POSITION_CATCHER];
    for (int step = 0; step < MAX_RETURN_STEPS; ++step) {
        const float distance = GameUtil::GetLenFrom2Pos(pos_, home);
        if (distance < RETURN_STEP) return;
        pos_.Add((home.x_ - pos_.x_) * RETURN_STEP / distance, 0,
                 (home.z_ - pos_.z_) * RETURN_STEP / distance);
        posShadow_ = OnGround(pos_);
        address_ = GameCamera::ConvertGlobalToAddress(posShadow_);
        if (TileHasFlag(address_, TileType::FLAG_GROUND_MATCH)) {
            v_ = {v_.x_ / 2, v_.y_, v_.z_ / 2};
            return;
        }
    }
}

void Ball::Proc_ballMoveOver() {
    if (CheckFlag(FLAG_MOVEOVER)) return;
    // A throw aimed 100 units away counts as over once it is more than 110 from its start.
    // Dropping the target then lets any fielder pick up a missed throw.
    const float flown = GameUtil::GetLenFrom2Pos(startPos_, pos_);
    if (flown > OVERSHOOT_RATE * GameUtil::GetLenFrom2Pos(startPos_, goalPos_)) SetMoveOverFlagOn();
}

void Ball::Proc_digestSkip() {
    const int result = paramI_[PARAMI_RECORD_RESULTTYPE];
    // The recording already knows how the flight ends, so a digest can have an uncaught foul or a
    // home run judged while the ball is still in the air.
    if (result != RECORD_RESULTTYPE_FOUL_NOTCATCH && result != RECORD_RESULTTYPE_HOMERUN) return;
    if (gameManager_->IsDigest() && gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY)) {
        gameManager_->Proc_chHomeRunAndFoul(pos_, false, false, paramI_[PARAMI_MOVEPOS_BOUNDNUM]);
    }
}

void Ball::Collision_chara() {
    if (!havePlayer_.expired() || paramI_[PARAMI_MOVE_SETTYPE] == SETTYPE_STOP) return;
    if (!gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH) &&
        paramI_[PARAMI_MOVEPOS_CNT] < UNTOUCHABLE_FRAMES) {
        return;
    }
    const int target = paramI_[PARAMI_MOVE_GOCHARA];
    // The test for -1 must come first, because ReachTarget() uses the value as an array index.
    if (target == -1) {
        ReachAnyFielder(*this);
    } else if (Is_deadBallThrow()) {
        ReachBatter(*this);
    } else {
        ReachTarget(*this, target);
    }
}

}  // namespace game
