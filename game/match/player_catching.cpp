// The catch itself, and holding and letting go of a ball. The practice drills use the last two as well.
#include <algorithm>

#include "game/match/play_terms.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "resources/sound.h"

namespace game {
namespace {

using namespace play;

// Cells of the catch command.
constexpr int COUNTER = 1;
// Cell 0 holds the kind of the command, so the list built in AddScript_catchBall has to keep this
// order of cells.
constexpr int BALL_UID = 2;

// Added to the throw wait, and counted in calls of ProcScript_catchBall.
constexpr int PITCH_CATCH_TIME = 2;
/// The crouching catcher takes a pitch below this height with the low glove.
constexpr float PITCH_HEIGHT_BTMCATCH = Ball::RELEASE_HEIGHT * 0.84f;
// A fly taken this soon after its bounce, and this near to it, was only just missed.
constexpr int SHORT_HOP_TIME = 2;
constexpr float SHORT_HOP_DISTANCE = 80;

// Goes by the step of the match, which AdvancePitchCycle sets during Catch. In
// ProcScript_catchBall it must therefore be asked after Catch has run.
bool IsHoldingPitch(const Player& fielder) {
    return fielder.IsCatcher() && fielder.gameManager_->IsStep(GameManager::STEP_MAIN_P13_CATCHER_CATCH);
}

// Acts in two cases only: the catcher takes the pitch, or the pitcher gets the ball back. Any
// other catch leaves the step alone.
void AdvancePitchCycle(Player& fielder) {
    GameManager& match = *fielder.gameManager_;
    if (match.IsStep(GameManager::STEP_MAIN_P12_BALL_RELEASE) && fielder.IsCatcher()) {
        match.ChangeStep(GameManager::STEP_MAIN_P13_CATCHER_CATCH);
        fielder.ChangeDirect8(Player::DIRECT_RIGHT);
        fielder.ChangeDirect4(Player::DIRECT_DOWN_RIGHT);
    } else if (match.IsStep(GameManager::STEP_MAIN_P30_BALL_RETURN) && fielder.IsPitcher()) {
        match.Proc_GoBatterStep_fromBallReturn();
    }
}

// Both limits are inclusive: one bounce, a step count of 2 and a distance of 80 still pass, while
// a step count of 3 does not.
bool IsShortHop(const Player& fielder, const Ball& ball) {
    return ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] == 1 &&
           fielder.gameManager_->paramI_[GameManager::PARAMI_DEFFENCESTEPCNT] <= SHORT_HOP_TIME &&
           Distance(fielder.pos_, ball.fallPos_) <= SHORT_HOP_DISTANCE;
}

void FieldBattedBall(Player& fielder, const Ball& ball) {
    GameManager& match = *fielder.gameManager_;
    if (!match.IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY)) {
        if (IsShortHop(fielder, ball))
            fielder.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_DEFFENCE_FLY_BOUND_CATCH);
    } else if (match.IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE)) {
        // In other steps the ball was called foul or gone while still in the air, and is dead.
        fielder.GetTeam().Proc_out(Team::OUTYPE_FLYOUT, NO_BASE, fielder);
    }
    // The tests above need the old defence step, so it changes only after them. Catch skips this
    // function in P10_CATCH, so while that step lasts a team-mate's later catch leaves the
    // first-catch results as they are.
    match.ChangeDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH);
    match.Set_batterResult_update(GameManager::BATTERRESULTP_FIRSTCATCH_POSITION, PositionOf(fielder));
    match.Set_batterResult_update(GameManager::BATTERRESULTP_FIRSTCATCH_POSX,
                                  static_cast<int>(fielder.pos_.x_));
    match.Set_batterResult_update(GameManager::BATTERRESULTP_FIRSTCATCH_POSZ,
                                  static_cast<int>(fielder.pos_.z_));
}

void JudgeFoulAtCatch(GameManager& match, const Ball& ball) {
    const int bounces = ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM];
    if (ball.paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM] == 0 && match.IsFoul(ball.pos_, bounces)) {
        match.Proc_chHomeRunAndFoul(ball.pos_, false, true, bounces);
    }
}

void Catch(Player& fielder, Ball& ball) {
    GameManager& match = *fielder.gameManager_;
    fielder.ChangeSeb(Player::SEB_CHARA_DEFENCE);
    FaceAgainst(fielder, ball);
    AdvancePitchCycle(fielder);

    // Read once, because FieldBattedBall moves the step to P10_CATCH. Read again below, it would
    // keep a grounder from being judged foul.
    const int phase = match.GetDeffenceStep();
    if (phase != GameManager::DEFFENCESTEP_P00_NONE && phase != GameManager::DEFFENCESTEP_P10_CATCH)
        FieldBattedBall(fielder, ball);
    if (phase != GameManager::DEFFENCESTEP_P01_FLY && phase != GameManager::DEFFENCESTEP_P10_CATCH)
        JudgeFoulAtCatch(match, ball);
    if (fielder.IsInFieldPlayer()) ball.OnFlag(Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH);
    // Has to follow the foul judgement, since it overwrites the ball's position with the
    // fielder's.
    fielder.HaveBall(ball);
    AppData::GetInstance().PlaySe(RESSOUND_SND_SE_CATCHING);
}

}  // namespace

// ProcScript_catchBall asks for this on each call, so a change of the throw wait still moves the
// end of a catch under way. A wait of 10 gives 12.
int Player::GetCatchBallTime() const {
    if (UserData::GetInstance().IsMatchForm() && IsHoldingPitch(*this)) {
        return ballHolderP_[BALLHOLDERP_STEALBASE_THROWWAIT] + PITCH_CATCH_TIME;
    }
    const int eva = GetPlayerData()->GetEva_deffence();
    return IsInFieldPlayer() ? ByEva(eva, 15, 3) : ByEva(eva, 20, 10);
}

// One ball is queued once at a time, however often this is called. A command for another ball is
// still added.
void Player::AddScript_catchBall(int ballUid) {
    const bool isQueued = std::ranges::any_of(script_, [ballUid](const auto& command) {
        return (*command)[0] == SCR_CATCH_BALL && (*command)[BALL_UID] == ballUid;
    });
    if (!isQueued) AddScript({SCR_CATCH_BALL, 0, ballUid});
}

// Returns true when the command is finished. With a catch time of 5, the first call makes the
// catch, calls one to four return false, and the fifth changes the pose and returns true.
bool Player::ProcScript_catchBall(QueuedCommand& script) {
    // A catch still queued when the sides changed would take the ball from the new pitcher.
    const auto ball = gameManager_->GetBallFromUid(script[BALL_UID]);
    if (!ball || !GetTeam().IsDeffenceTern()) return true;
    OffFlag(FLAG_MOVE_CHANGEDIRECT);
    // The counter starts at 0, so the catch happens on the first call and later calls only hold
    // the pose.
    if (++script[COUNTER] == 1) Catch(*this, *ball);

    const float lowCatchHeight = IsHoldingPitch(*this) ? PITCH_HEIGHT_BTMCATCH : BALL_HEIGHT_BTMCATCH;
    SetSebF(paramF_[PARAMF_CATCH_BALL_PY] >= lowCatchHeight ? HIGH_CATCH_CELL : LOW_CATCH_CELL);
    if (script[COUNTER] < GetCatchBallTime()) return false;
    ChangeSeb(IsHoldingPitch(*this) ? SEB_CHARA_CATCHER : SEB_CHARA_WALK);
    return true;
}

void Player::HaveBall(Ball& ball) {
    // The old holder lets go first, so that his own link and holder state are cleared before the
    // ball gets its new holder.
    if (const auto holder = ball.havePlayer_.lock()) holder->ReleaseBall();
    ball.HaveBall(*this);
    haveBall_ = ball.shared_from_this();
    // The height must be kept before the next line replaces the ball's position;
    // ProcScript_catchBall picks the high or low glove from it.
    paramF_[PARAMF_CATCH_BALL_PY] = ball.pos_.y_;
    ball.pos_ = pos_;
    ball.v_ = ball.a_ = {};
    ChangeBallHolderState(BALLHOLDERSTATE_NONE);

    if (!UserData::GetInstance().IsMatchForm()) return;
    ball.OffFlag(Ball::FLAG_FOUL_SKIP);
    // The ball's position is now the fielder's, so the judgement goes by where he stands.
    gameManager_->Proc_chHomeRunAndFoul(ball.pos_, false, false, ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM]);
}

// The link does not keep the ball alive. With no ball, or one that is gone, nothing changes, not
// even the holder state.
void Player::ReleaseBall() {
    const auto ball = haveBall_.lock();
    if (!ball) return;
    ball->ReleaseBall(*this);
    haveBall_.reset();
    ChangeBallHolderState(BALLHOLDERSTATE_NONE);
}

// The count restarts even when the state stays the same.
void Player::ChangeBallHolderState(int ballHolderState) {
    ballHolderP_[BALLHOLDERP_STATE] = ballHolderState;
    ballHolderP_[BALLHOLDERP_STATECNT] = 0;
}

}  // namespace game
