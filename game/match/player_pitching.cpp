// The battery: the pitcher's wait and wind-up, and what the catcher does with a pitch that he holds.
#include "game/match/play_terms.h"
#include "game/match/team.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace play;

// Cells of the commands.
constexpr int COUNTER = 1;
// Frames to wait, stored in the command beside its counter; cell 0 holds the opcode.
constexpr int WAIT = 2;

constexpr int PITCHER_WAIT_TIME = 20;
constexpr int CATCHER_WAIT_TIME = 5;
constexpr int STRIKES_FOR_OUT = 3;
constexpr int BALLS_FOR_WALK = 4;

/// The cheer for a strike-out waits for the umpire's call.
constexpr int STRIKEOUT_CHEER_DELAY = 35;
constexpr int PITCH_CHEER_DELAY = 10;

void CheerLightly(GameManager& match) {
    match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD_MINI,
                             GameManager::ASSIST_CHEER_FUKIDASHIID_CHEER, PITCH_CHEER_DELAY);
}

void PitcherSaysInPinch(Team& fielding, int bubble) {
    if (fielding.Is_pinch()) Require(fielding.GetPitcher()).Regist_charaFukidashi_player(bubble);
}

// Expects the pitch to be counted already, so a third strike shows here as a full count. It then
// brings one delayed cheer if the user's team is fielding, and neither batter nor pitcher says
// anything.
void ReactToStrike(GameManager& match, Player& batter) {
    Team& fielding = match.GetDeffenceTeam();
    if (match.GetCount(GameManager::COUNTIDX_STRIKE) >= STRIKES_FOR_OUT) {
        if (!fielding.IsUserTeam()) return;
        return match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD,
                                        GameManager::ASSIST_CHEER_FUKIDASHIID_DEFFENCE_3STRIKE,
                                        STRIKEOUT_CHEER_DELAY);
    }
    if (fielding.IsUserTeam()) CheerLightly(match);
    const bool swung = MatchBall().paramI_[Ball::PARAMI_THROW_BATTING_STRIKE_SWING] == 1;
    batter.Regist_charaFukidashi_player(swung ? Player::FUKIDASHI_PLAYER_STRIKE_SWING
                                              : Player::FUKIDASHI_PLAYER_STRIKE_MISS);
    PitcherSaysInPinch(fielding, Player::FUKIDASHI_PLAYER_PITCHER_PINCH_STRIKE);
}

void ReactToBall(GameManager& match, Player& batter) {
    // A walk gets no reaction here; the catcher's next decision takes it up.
    if (match.GetCount(GameManager::COUNTIDX_BALL) >= BALLS_FOR_WALK) return;
    batter.Regist_charaFukidashi_player(HasTwoStrikes() ? Player::FUKIDASHI_PLAYER_BALL_MISS_2STRIKE
                                                        : Player::FUKIDASHI_PLAYER_BALL_MISS);
    if (batter.GetTeam().IsUserTeam()) CheerLightly(match);
    PitcherSaysInPinch(match.GetDeffenceTeam(), Player::FUKIDASHI_PLAYER_PITCHER_PINCH_BALL);
}

// Must run once per pitch, since it advances the count. The count comes before the reactions
// because they look at it to tell a strike-out or a walk from an ordinary pitch.
void CallPitch(GameManager& match) {
    const Ball& pitch = MatchBall();
    match.Call_referee(pitch.IsCourseStrike() ? Player::REFEREECALL_STRIKE : Player::REFEREECALL_BALL,
                       pitch.pos_);
    match.Proc_count(pitch.Get_battingBattle_countType());

    Player& batter = Require(match.GetOffenceTeam().GetBatter());
    if (pitch.IsCourseStrike()) {
        ReactToStrike(match, batter);
    } else {
        ReactToBall(match, batter);
    }
    match.Proc_dispThrowBallInfo();
}

/// The digest does not wait for the throw back to the mound.
void HandBallToPitcher(Player& catcher) {
    // The catcher lets go before the pitcher takes the ball, so that the two do not hold it at
    // once.
    catcher.ReleaseBall();
    Require(catcher.GetTeam().GetPitcher()).HaveBall(MatchBall());
    Require(catcher.GetEnemyTeam().GetBatter()).Remove_batterSwing();
}

}  // namespace

void Player::AddScript_pitcherWait() {
    AddScript({SCR_PITCHER_WAIT, 0, PITCHER_WAIT_TIME});
}

// Walks the pitcher to the mound, then lets him stand there until both his wait is over and the
// match has reached the setup step. Finishing queues the wind-up.
bool Player::ProcScript_pitcherWait(QueuedCommand& script) {
    ++script[COUNTER];
    goalPos_ = Map::POSITION_BASEPOS[GameManager::POSITION_PITCHER];
    // In the digest he is put on the mound at once, so that SetMoveParam reports arrival in this
    // same call.
    if (gameManager_->IsDigest()) pos_ = goalPos_;
    const bool arrived = SetMoveParam(goalPos_);
    SetDirectFrom2Pos(pos_, goalPos_);
    OffFlag(FLAG_MOVE_CHANGEDIRECT);
    if (!arrived) {
        // The wait is counted from arrival: the counter returns to 0 while he walks, reads 1 on
        // his first frame on the mound, and meets a wait of 20 on the twentieth.
        script[COUNTER] = 0;
        return false;
    }

    // Every frame, because SetMoveParam has just put him back in the running pose.
    ChangeSeb(SEB_CHARA_THROW);
    SetSebF(0);
    ChangeDirect8(DIRECT_LEFT);
    // The digest skips the wait but not the check of the step below.
    if (gameManager_->IsDigest()) script[COUNTER] = script[WAIT];
    // The counter may run past the wait while the step is not yet reached; he then starts on the
    // first frame on which it is.
    if (!gameManager_->IsStep(GameManager::STEP_MAIN_P11_PITCHER_SETUP) || script[COUNTER] < script[WAIT])
        return false;
    AddScript_pitcherSetUp();
    return true;
}

void Player::AddScript_pitcherSetUp() {
    AddScript({SCR_PITCHER_SETUP, 0});
}

// Gives the start, release and finish frames and the picture for this frame, in the order of
// THROW_P00 to THROW_P03. Just the last depends on cnt. The release lies one frame before the time
// in the table: an entry of 13 means frame 12.
Array<int, Player::THROW_P99_MAX> Player::GetPitcherThrowAry(int cnt) const {
    return {1, THROW_BASEDATA[2] - 1, THROW_BASEDATA[THROW_BASEDATA.Size() - 1], CellAt(THROW_BASEDATA, cnt)};
}

// Frames count from 1, which is also the start frame, so the throwing pose is set on the first
// call.
bool Player::ProcScript_pitcherSetUp(QueuedCommand& script) {
    const int frame = ++script[COUNTER];
    const auto motion = GetPitcherThrowAry(frame);
    SetSebF(motion[THROW_P03_SEBF]);
    ChangeDirect8(DIRECT_LEFT);

    if (frame == motion[THROW_P00_TIME_START]) ChangeSeb(SEB_CHARA_THROW);
    if (frame == motion[THROW_P01_TIME_RELEASE]) {
        // The step changes before the throw, so that whatever ThrowBall sets off already finds the
        // match in the release step.
        gameManager_->ChangeStep(GameManager::STEP_MAIN_P12_BALL_RELEASE);
        ThrowBall(true, false);
    }
    // After the release the command goes on through the follow-through until the finish frame.
    if (frame < motion[THROW_P02_TIME_FINISH]) return false;
    ChangeSeb(SEB_CHARA_WALK);
    return true;
}

void Player::AddScript_catcherWait() {
    AddScript({SCR_CATCHER_WAIT, 0, CATCHER_WAIT_TIME});
}

// The pitch is called on the first frame alone, which keeps it from being counted twice. The
// catcher then holds his pose for the rest of the wait; a stealing runner or the digest cuts it
// short after the call has been made.
bool Player::ProcScript_catcherWait(QueuedCommand& script) {
    if (++script[COUNTER] == 1) {
        ChangeSeb(SEB_CHARA_CATCHER);
        CallPitch(*gameManager_);
    }
    SetSebF(0);
    return script[COUNTER] >= script[WAIT] || GetEnemyTeam().IsExist_stealBaseRunner() ||
           gameManager_->IsDigest();
}

void Player::AddScript_catcherNextDecide() {
    AddScript({SCR_CATCHER_NEXTDECIDE, 0});
}

// Picks the next step from the count that CallPitch has updated, so it has to come after the
// catcher's wait. A strike-out goes before a walk, and both go before a steal.
bool Player::ProcScript_catcherNextDecide(QueuedCommand& /*script*/) {
    GameManager& match = *gameManager_;
    if (match.GetCount(GameManager::COUNTIDX_STRIKE) >= STRIKES_FOR_OUT) {
        match.ChangeStep(GameManager::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT);
    } else if (match.GetCount(GameManager::COUNTIDX_BALL) >= BALLS_FOR_WALK) {
        match.ChangeStep(GameManager::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
    } else if (GetEnemyTeam().IsExist_stealBaseRunner()) {
        // Marks that this defence begins with a steal and not with a batted ball, before the match
        // enters the defence steps.
        match.paramI_[GameManager::PARAMI_DEFFENCE_FROM_STEALBASE] = 1;
        match.ChangeStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE);
        match.ChangeDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH);
        // The batter's turn is not over, so he is to face the pitcher again; the strike-out and
        // walk branches leave this flag alone.
        match.OnFlag(GameManager::FLAG_REMATCH_BATTER);
    } else {
        match.ChangeStep(GameManager::STEP_MAIN_P30_BALL_RETURN);
        match.OnFlag(GameManager::FLAG_REMATCH_BATTER);
        if (match.IsDigest()) HandBallToPitcher(*this);
    }
    return true;
}

}  // namespace game
