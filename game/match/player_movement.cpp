// Running toward a point, which every figure does the same way, and a fielder's touches of runners and walls.
#include <algorithm>
#include <cmath>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/match/wall_probe.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/scene_place.h"

namespace game {
namespace {

constexpr int EVA_MAX = 1000;
constexpr int SPEED_PROFILE_FRAMES = 30;
/// A runner who has left the plate can still be called safe for this many frames after scoring.
constexpr int LATE_SAFE_CALL_FRAMES = 15;

/// Skills count twice: on the evaluation, and on the speed that it gives.
struct SkillBonus {
    // Speed() adds this to both ends of SPEED_DATA before its rate is applied.
    float speed = 0;
    int eva = 0;
};

// Outside a match form the bonus stays zero, so skills change nothing there. In a match the
// equipped skills add up: a fielder with both fielding skills gets 0.75 speed and 150 evaluation.
// The stealing skill needs the batting side and a steal in progress.
SkillBonus SpeedBonus(const Player& player) {
    SkillBonus bonus;
    if (!UserData::GetInstance().IsMatchForm()) return bonus;
    const auto add = [&](int skill, float speed, int eva) {
        if (player.GetPlayerData()->Is_equipSkill(skill)) bonus = {bonus.speed + speed, bonus.eva + eva};
    };
    if (player.gameManager_->Is_playerOffence(player) && player.Is_stealBaseAct()) {
        add(SkillData::EFFTYPE_RUNNER_STEALS_MASTER, 0.25f, 50);
    }
    if (player.gameManager_->Is_playerDeffence(player)) {
        add(SkillData::EFFTYPE_DEFFENCE_BRILLIANT_FOOTWORK, 0.5f, 100);
        add(SkillData::EFFTYPE_DEFFENCE_CRAFTSMAN, 0.25f, 50);
    }
    return bonus;
}

// Goes in a straight line from low at evaluation 0 to high at EVA_MAX, so 500 gives the middle of
// the two. Evaluations outside that range are clamped, but the skill bonus lifts both ends and
// therefore still helps a figure whose evaluation is at the limit.
float Speed(const Player& player, int eva, float rate) {
    const float bonus = SpeedBonus(player).speed;
    const float low = (Player::SPEED_DATA[0] + bonus) * rate;
    const float high = (Player::SPEED_DATA[1] + bonus) * rate;
    return low + std::clamp(eva, 0, EVA_MAX) * (high - low) / EVA_MAX;
}

float GroundLength(double x, double z) {
    return static_cast<float>(std::sqrt(x * x + z * z));
}

void CallSafeOnce(const Player& holder, Player& runner, int base) {
    // One bit per base, written through the reference into the runner's own state. After a call at
    // base 2 the value has bit 4 set, and later touches there stay silent. The base must not be
    // negative, since it is a shift count.
    int& calledBases = runner.runP_[Player::RUNP_ONBASE_SAFEFLAG];
    if ((calledBases & 1 << base) != 0) return;
    calledBases |= 1 << base;
    holder.gameManager_->Call_referee(Player::REFEREECALL_SAFE, Require(holder.gameManager_->GetBall()).pos_);
}

}  // namespace

float Player::GetMoveSpeed() const {
    return GetMoveSpeed(GetPlayerData()->GetEva_speed());
}

// Rate 1 gives the push that SetMoveParam adds to the velocity; GetMoveSpeedMax gives the limit
// that the sum is cut to.
float Player::GetMoveSpeed(int eva) const {
    return Speed(*this, eva, 1);
}

float Player::GetMoveSpeedMax() const {
    return GetMoveSpeedMax(GetPlayerData()->GetEva_speed());
}

float Player::GetMoveSpeedMax(int eva) const {
    return Speed(*this, eva, SPEED_MAX_RATE);
}

// Works out the evaluation and hands it on. Just the evaluation half of SpeedBonus is added here,
// because Speed() adds the other half itself.
bool Player::SetMoveParam(Vector3D goalPos, float multiSpeed, bool goalStop) {
    const PlayerData& student = *GetPlayerData();
    int eva = student.GetEva_speed() + SpeedBonus(*this).eva;
    if (student.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_OLD_MAN)) {
        // The skill value is a percentage: at 80, an evaluation of 500 becomes 400. Multiplying
        // first keeps the integer division from dropping more than a fraction.
        eva = eva * SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_OLD_MAN) / 100;
    }
    return SetMoveParam(goalPos, multiSpeed, goalStop, eva);
}

// Steers for one frame and returns true on arrival. It changes the velocity, not the position,
// except when a stop at the goal snaps the figure onto it. Callers repeat it until it returns
// true.
bool Player::SetMoveParam(Vector3D goalPos, float multiSpeed, bool goalStop, int speedEva) {
    const bool isMember = IsCharaTypeSchoolPlayer();
    const bool isAtSchool = isMember || IsCharaTypeSchoolPasser();
    const bool hurriesHome = isAtSchool && Is_gateClose_speedUpReturnMode();
    if (hurriesHome || (isAtSchool && Is_move_schoolOut())) multiSpeed *= SPEED_SPEEDUP_RATE;
    // School figures keep their pose unless a member hurries home; others are put back into the
    // running pose on each call, so a caller who wants another pose must set it afterwards.
    if (!IsSeb(SEB_CHARA_RUN) && (!isAtSchool || (isMember && hurriesHome))) ChangeSeb(SEB_CHARA_RUN);

    const float dx = goalPos.x_ - pos_.x_;
    const float dz = goalPos.z_ - pos_.z_;
    const float distance = GroundLength(dx, dz);
    // This return also keeps the divisions by distance below from meeting a zero distance.
    if (distance < MOVE_GOAL_LEN) {
        SetSebF(0);
        // Without goalStop the velocity survives arrival, so a figure can run on through an
        // intermediate point.
        if (goalStop) {
            pos_ = OnGround(goalPos);
            v_ = {};
        }
        return true;
    }

    const bool strolls = IsCharaTypeSchoolPasser() || (isMember && tArea_.expired());
    const float push =
        goalStop ? distance : multiSpeed * (strolls ? GetMoveSpeed_school() : GetMoveSpeed(speedEva));
    v_.Add(dx * push / distance, 0, dz * push / distance);

    const float limit = multiSpeed * (strolls ? GetMoveSpeedMax_school() : GetMoveSpeedMax(speedEva));
    // The limit applies to ground speed alone and leaves the vertical part as it was. With a limit
    // of 5, a velocity of 6 and 8 has speed 10 and is halved to 3 and 4.
    if (const float speed = GroundLength(v_.x_, v_.z_); speed > limit) {
        v_ = {v_.x_ * limit / speed, v_.y_, v_.z_ * limit / speed};
    }
    return false;
}

// Fills the profile of a run from rest, one speed per frame and not a running total. With push 2,
// limit 5 and a rate of 0.5 it begins 1, 1.5, 1.75.
void Player::Set_moveSpeedAry() {
    const float push = GetMoveSpeed();
    const float limit = GetMoveSpeedMax();
    moveSpeedAry_.SetSize(SPEED_PROFILE_FRAMES);
    float speed = 0;
    for (float& covered : moveSpeedAry_) covered = speed = MOVE_A_RATE.x_ * std::min(push + speed, limit);
}

void Player::AddScript_moveGoalPos(int gx, int gz, bool isStop, float speedRate) {
    // Command cells are integers, so the rate travels in hundredths and is divided again in
    // ProcScript_moveGoalPos; anything finer is lost.
    AddScript({SCR_MOVE_GOALPOS, gx, gz, isStop, static_cast<int>(speedRate * 100)});
}

bool Player::ProcScript_moveGoalPos(QueuedCommand& script) {
    goalPos_.Set(script[1], 0, script[2]);
    return SetMoveParam(goalPos_, script[4] / 100.0f, script[3] == 1);
}

// Acts for the ball holder of the fielding side during the main defence step. Runners who are
// already home are passed on at any distance, because their late safe call depends on the plate
// and the time, not on a touch.
void Player::Collision_chara() {
    if (!gameManager_->IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE)) return;
    if (haveBall_.expired() || !GetTeam().IsDeffenceTern()) return;
    // A copy, since a tag may change the list.
    const auto runners = GetEnemyTeam().offencePlayerList_;
    for (const auto& runner : runners) {
        if (runner->CheckFlag(FLAG_RUNNER_OUT)) continue;
        if (GameUtil::GetLenFrom2Pos(pos_, runner->pos_) < COLLISION_TOUCH_LEN ||
            runner->runP_[RUNP_STATE] == RUNPSTATE_HOMEIN) {
            Proc_collisionHit(COLLISION_TYPE_BALLHOLDER_TOUCH, *runner);
        }
    }
}

// A runner off base is out, and one who shares the holder's base is safe. If the two stand on
// different bases nothing happens.
void Player::Proc_collisionHit(int type, Player& touched) {
    if (type != COLLISION_TYPE_BALLHOLDER_TOUCH) return;
    if (touched.IsRunner()) {
        const int base = touched.GetOnBaseId();
        if (base == -1) {
            GetTeam().Proc_out(Team::OUTYPE_TOUCHOUT, -1, touched);
        } else if (base == GetOnBaseId()) {
            CallSafeOnce(*this, touched, base);
        }
    } else if (touched.runP_[RUNP_STATE] == RUNPSTATE_HOMEIN && IsOnBase(GameManager::BASE_HOME)) {
        if (touched.IsOnBase(GameManager::BASE_HOME) ||
            touched.runP_[RUNP_STATECNT] < LATE_SAFE_CALL_FRAMES) {
            CallSafeOnce(*this, touched, GameManager::BASE_HOME);
        }
    }
}

// Steps back to the previous position and drops the ground speed, so that he does not push into
// the wall again; the vertical speed is kept.
void Player::Reflect_mapchip() {
    if (!FindWallNear(pos_, nullptr)) return;
    pos_ = old_pos_;
    v_.x_ = v_.z_ = 0;
}

bool Player::IsSamePositionPlayer(const Player& player) const {
    return paramI_[PARAMI_DEFFENCE_POSITION] == player.paramI_[PARAMI_DEFFENCE_POSITION];
}

Team& Player::GetEnemyTeam() const {
    // Team ids are 0 and 1, so subtracting from 1 gives the other side.
    return Require(gameManager_->teams_[1 - paramI_[PARAMI_TEAMID]]);
}

}  // namespace game
