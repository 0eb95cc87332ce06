// Ball: flight on a practice ground, between its fences, when thrown and when struck.
#include <algorithm>
#include <cmath>

#include "framework/base/graph.h"
#include "game/match/ball.h"
#include "game/world/game_camera.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_group.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

// What a bounce leaves of the velocity
constexpr Vector3D OFF_GROUND{0.92f, -0.4f, 0.92f};
// A negative factor turns the ball back and the others only slow it. A sideways speed of 10
// becomes -7, while the climb or fall keeps its direction at 0.3 of its size.
constexpr Vector3D OFF_SIDE_FENCE{-0.7f, 0.3f, 0.7f};
constexpr Vector3D OFF_BACK_FENCE{0.7f, 0.3f, -0.7f};
constexpr float FENCE_HEIGHT = 22;
// The right fence stands this far outside the group's corner; the left and back ones stand on the
// corner lines.
constexpr float RIGHT_FENCE_OUTSET = 10;

Vector3D Scaled(const Vector3D& v, const Vector3D& by) {
    return {v.x_ * by.x_, v.y_ * by.y_, v.z_ * by.z_};
}

// ---- Throws ----

constexpr float HAND_HEIGHT = 15;
constexpr float ARM_REACH = 20;
// Also keeps the arc formula valid: 6 frames give a rise of 3, so neither rise nor rise - 1 can be
// zero as a divisor.
constexpr int SHORTEST_FLIGHT = 6;
constexpr float PRACTICE_EFFORT = 0.9f;
constexpr float SMALL_GROUND_EFFORT = 0.85f;

/// Weights of a lob, a throw that falls short and a good one.
constexpr Array THROWPARAM_CATCHBALL = {30, 50, 1000};
constexpr int THROW_LOB = 0;
constexpr int THROW_SHORT = 1;

struct Throw {
    Vector3D target;
    float speed = 0;
    /// Height of the arc above the straight line.
    float arc = 20;

    // Draws an arc between 10 and 25 and a speed between 0.8 and 1.2 times the planned one, so 10
    // becomes 8 to 12.
    void Vary() {
        arc = Graph::Easing(10.0f, 25.0f, 99, GameUtil::Random(100), 40);
        speed = 0.8f * speed + 0.4f * speed * static_cast<float>(GameUtil::Random(100)) / 99;
    }
    /// Aims at the point that lies `share` of the way from `from`; `rest` is 1 - `share`, as written.
    void Shorten(const Vector3D& from, float rest, float share) {
        // The height is left alone; callers set it themselves.
        target.x_ = rest * from.x_ + share * target.x_;
        target.z_ = rest * from.z_ + share * target.z_;
    }
};

// Starts from nine tenths of the thrower's speed and an arc of 20. Drills other than bunting and
// catch keep that plan, including the target's own height.
Throw PlanThrow(const Player& thrower, const Vector3D& target, int drill) {
    Throw plan{target, thrower.GetThrowSpeed() * PRACTICE_EFFORT};
    const auto area = thrower.tArea_.lock();
    if (area && area->paramI_[TArea::PARAMI_PRACTICE_GROUNDTYPE] == TArea::PRACTICEGROUNDTYPE_3_3) {
        plan.speed *= SMALL_GROUND_EFFORT;
    }
    if (drill == TArea::PRACTICE_05_BUNT) {
        plan.Vary();
        // Halved after Vary, which overwrites the arc. A bunt pitch therefore rises between 5 and
        // 12.5.
        plan.arc /= 2;
        plan.Shorten(thrower.pos_, 0.1f, 0.9f);
        plan.target.y_ = HAND_HEIGHT / 2;
    } else if (drill == TArea::PRACTICE_01_CATCHBALL) {
        // The weights add up to 1080, so about 3 throws in 100 are lobs, 5 fall short and 92 are
        // good. A lob replaces the whole plan, and with it the thrower's speed and the small
        // ground's reduction.
        switch (GameUtil::GetAryRateIndex2(THROWPARAM_CATCHBALL)) {
            case THROW_LOB: plan = {.target = target, .speed = 10, .arc = 100}; break;
            case THROW_SHORT: plan.Shorten(thrower.pos_, 0.4f, 0.6f); break;
            default: plan.Vary();
        }
        // Set after the switch, because a lob has just put the original target back.
        plan.target.y_ = HAND_HEIGHT;
    }
    return plan;
}

// ---- Strikes ----

constexpr int POP_UP_CHANCE = 15;
/// No strike leaves the bat nearer to level than this many degrees.
constexpr int LEAST_TILT = 5;

struct Strike {
    float power = 0;
    /// In degrees: to the batter's left, and upward.
    int turn = 0, tilt = 0;
    /// Frames to the top of the flight.
    int time = 30;
};

Strike DrawGrounder(float power, int spread, int time) {
    const int turn = DrawBetween(-spread, spread);
    // The tilt lies between -10 and -35 degrees, so the ball leaves the bat downward.
    return {power, turn, DrawBetween(-5, -30) - LEAST_TILT, time};
}

Strike DrawPopUp(float power, int timePercent) {
    const int turn = DrawBetween(-45, 45);
    const int tilt = DrawBetween(50, 70);
    // With 55 percent, as for a bunt, 15 to 25 frames shrink to 8 to 13, the fractions being cut
    // off.
    return {power, turn, tilt, DrawBetween(15, 25) * timePercent / 100};
}

Strike DrawDrive() {
    const int turn = DrawBetween(-25, 25);
    const int tilt = Graph::Easing(-20, 30, 99, GameUtil::Random(100), 80);
    // Opens a gap around level flight: a drawn 0 becomes 5 and -1 becomes -6, so the tilt lies
    // between -25 and 35. The time keeps its default of 30 frames.
    return {22, turn, tilt >= 0 ? tilt + LEAST_TILT : tilt - LEAST_TILT};
}

Strike DrawStrike(int drill) {
    switch (drill) {
        case TArea::PRACTICE_02_BATTING: return DrawDrive();
        case TArea::PRACTICE_04_KNOCK:
            return Chance(POP_UP_CHANCE) ? DrawPopUp(7, 100) : DrawGrounder(11, 45, 30);
        case TArea::PRACTICE_05_BUNT:
            return Chance(POP_UP_CHANCE) ? DrawPopUp(4.2f, 55) : DrawGrounder(6.6f, 20, 15);
        // No power means no velocity, so in the other drills the ball stays where it is.
        default: return {};
    }
}

}  // namespace

// Advances the ball by one frame. With isRecord the same steps plot the flight ahead into
// movePosData_, and the old shadow is left untouched. True means the table is full and recording
// has to stop.
bool Ball::Move_school(bool isRecord) {
    if (!isRecord) old_posShadow_ = posShadow_;
    old_pos_ = pos_;
    v_.Add(a_);
    pos_.Add(v_);
    posShadow_ = {pos_.x_, 0, pos_.z_};
    address_ = GameCamera::ConvertGlobalToAddress(posShadow_);
    addressInfo_ = GameCamera::ConvertGlobalToAddressInfo(posShadow_);

    Collision_school();
    if (pos_.y_ < 0) {
        // The ball is mirrored above the ground and sent up again: at height -3 with a fall of -10
        // it continues from 3 with a climb of 4.
        pos_.y_ = -pos_.y_;
        v_ = Scaled(v_, OFF_GROUND);
        Update_boundNum_school(isRecord);
    }

    int& frame = paramI_[PARAMI_MOVEPOS_CNT];
    // The position is stored before the counter moves on, so the first frame goes to index 0.
    if (isRecord) movePosData_[frame] = pos_;
    ++frame;
    return isRecord && frame >= MOVEPOSDATA_MAX;
}

void Ball::Collision_school() {
    const auto group = tAreaGroup_.lock();
    // Balls at a height of 22 or more fly over the fences.
    if (!group || pos_.y_ >= FENCE_HEIGHT) return;
    const Vector3D& leftTop = group->connerPos_[TArea::CONNERPOS_LT];
    const Vector3D& rightBottom = group->connerPos_[TArea::CONNERPOS_RB];

    using Axis = float Vector3D::*;
    // One test serves all three fences: `across` is the axis the fence blocks, and `along` the one
    // it extends on between `from` and `to`, with `from` the smaller.
    const auto bounce = [&](Axis across, float fence, Axis along, float from, float to, const Vector3D& off) {
        const auto isBeside = [&](const Vector3D& pos) { return pos.*along >= from && pos.*along <= to; };
        // Both ends of the step must lie beside the fence, so a ball passing its end is not
        // stopped.
        if (!isBeside(old_pos_) || !isBeside(pos_)) return;
        // A positive product means both positions are on the same side. With a fence at 100, a
        // step from 95 to 103 gives -5 * 3 = -15, a hit. Touching it exactly gives 0 and also
        // counts.
        if ((old_pos_.*across - fence) * (pos_.*across - fence) > 0) return;
        // Taking back the step keeps the ball on the side it came from; otherwise it would have to
        // cross the fence again to return.
        pos_ = old_pos_;
        v_ = Scaled(v_, off);
    };
    for (const float x : {rightBottom.x_ + RIGHT_FENCE_OUTSET, leftTop.x_}) {
        bounce(&Vector3D::x_, x, &Vector3D::z_, rightBottom.z_, leftTop.z_, OFF_SIDE_FENCE);
    }
    bounce(&Vector3D::z_, leftTop.z_, &Vector3D::x_, leftTop.x_, rightBottom.x_, OFF_BACK_FENCE);
}

void Ball::Update_boundNum_school(bool isRecord) {
    // Each bounce is counted, but the first one of a recorded flight alone fixes where and when
    // the ball lands. The frame counter has not moved on yet, so the time is the index of this
    // very frame.
    if (++paramI_[PARAMI_MOVEPOS_BOUNDNUM] != 1 || !isRecord) return;
    catchPos_ = fallPos_ = {pos_.x_, 0, pos_.z_};
    paramI_[PARAMI_MOVEPOS_FALLTIME] = paramI_[PARAMI_MOVEPOS_FALLTIME_CATCH] = paramI_[PARAMI_MOVEPOS_CNT];
}

void Ball::SetMoveParam_school(Player& havePlayer, const Vector3D& targetPos, int practiceId) {
    const auto holder = havePlayer_.lock();
    if (!holder) return;
    const Vector3D from = holder->pos_;
    const float distance = GameUtil::GetLenFrom2Pos(havePlayer.pos_, targetPos);
    const auto [target, speed, arc] = PlanThrow(havePlayer, targetPos, practiceId);
    const float dx = target.x_ - from.x_;
    const float dz = target.z_ - from.z_;

    pos_ = {from.x_, from.y_ + HAND_HEIGHT, from.z_};
    // The ball starts an arm's length ahead of the holder. A target at the thrower's own position
    // has no direction, and the test avoids dividing by zero.
    if (distance > 0.01f) pos_.Add(dx * ARM_REACH / distance, 0, dz * ARM_REACH / distance);

    // The distance is to the requested target, so a throw that falls short takes as long as a full
    // one. No speed at all gives the shortest flight.
    const int frames = std::max(speed == 0 ? 0 : static_cast<int>(distance / speed), SHORTEST_FLIGHT);
    const int rise = frames / 2;
    // A lob over 100 at speed 10 takes 10 frames, with a rise of 5, a pull of -10 and an initial
    // climb of 50. Gravity acts before each step, so the ball rises 40, 30, 20, 10 and 0, which
    // makes the arc of 100, and is back at hand height after 9 steps.
    a_ = {0, -2 * arc / (rise * (rise - 1)), 0};
    v_ = {dx / (frames - 1), 2 * arc / (rise - 1) + (target.y_ - HAND_HEIGHT) / frames, dz / (frames - 1)};
    OffFlag(FLAG_NOTROTATE);
}

void Ball::SetMoveParam_batting_school(float powerLen, int degree_xz, int degree_y, int moveTime) {
    // Unturned, the ball leaves along the ground's diagonal, which is the way a batter faces.
    const Vector3D ground = GameUtil::GetRotateVec(powerLen, powerLen, degree_xz);
    // The lower limit keeps the divisions below valid for a strike without power.
    const float speed = std::max(std::sqrt(ground.x_ * ground.x_ + ground.y_ * ground.y_), 0.01f);
    const Vector3D climb = GameUtil::GetRotateVec(speed, 0, degree_y);
    v_ = {ground.x_ * climb.x_ / speed, climb.y_, ground.y_ * climb.x_ / speed};

    // A grounder falls as if it had been hit upward at 30 degrees.
    const float lift = v_.y_ >= 0 ? v_.y_ : 0.705f * powerLen;
    // Spreads the loss of the climb over moveTime frames, so a ball hit upward reaches its top at
    // exactly that frame.
    a_ = {0, -lift / moveTime, 0};
    OffFlag(FLAG_NOTROTATE);
    // Comes last, when the velocity and pull of this strike are in place.
    Record_movePosData();
}

void Ball::AddScript_practice_batting(int tAreaId, int tAreaGroupId) {
    AddScript({SCR_PRACTICE_BATTING, tAreaId, tAreaGroupId});
}

bool Ball::ProcScript_practice_batting(QueuedCommand& script) {
    // If the practice area is gone, the command ends without a strike.
    if (const auto area = SchoolManager::GetInstance().GetTArea_fromUId(script[1])) {
        const Strike strike = DrawStrike(area->GetPracticeId());
        SetMoveParam_batting_school(strike.power, strike.turn, strike.tilt, strike.time);
    }
    return true;
}

}  // namespace game
