// The cycle of steps from one pitch to the next. Most steps wait: for the players to reach their places, for
// a number of engine steps, or for a player or the ball to move the cycle on.
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/match/ball.h"
#include "game/match/match_rules.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/game_util.h"
#include "game/world/map.h"

namespace game {
namespace {

using namespace rules;
using Match = GameManager;

// Times, in engine steps since the step of the cycle began.
constexpr int RECORDED_STEPS = 30;
// Count that the fielders have to reach while all of them stand in their places; a live match
// waits for it before the runners start.
constexpr int DEFFENCE_SETTLE_COUNT = 10;
// The out is called at 20 and the step is left at 30, which leaves the call some time on the
// field.
constexpr int STRIKEOUT_CALL_TIME = 20;
constexpr int STRIKEOUT_TIME = 30;
// Step of the fielding at which a ball marked as a skipped foul is called foul.
constexpr int FOUL_SKIP_TIME = 20;
// Shortest stay in the foul step for a live match; a digest does not wait for it.
constexpr int FOUL_TIME = 30;
constexpr int TERNCHANGE_CALL_TIME = 20;
constexpr int TERNCHANGE_PRIPARE_TIME = 30;
/// The game-set call, then the result window of a live match.
constexpr Array<int, 2> STEP_MAIN_P50_GAMESET_PRIPARE_TIME = {20, 90};
// From this step on a digest accepts the select key to open the results.
constexpr int DIGEST_GAMESET_KEY_TIME = 10;
/// A play is over once the ball has rested in the infield for so many steps in a row.
constexpr int SETTLED_BALL_STEPS = 25;

constexpr int FOURBALL_BALLOON_WAIT = 20;
constexpr int DEADBALL_BALLOON_WAIT = 5;

// The phases of the change of sides.
constexpr int WALKING_OFF = 0;
constexpr int WALKING_ON = 1;

// The box depends on the batter's hand, so it has to be asked for again when another batter takes
// over.
Vector3D BattersBoxOf(const Player& batter) {
    return Map::GetPosFromPosition(batter.IsLeftHandPlayer() ? Match::POSITION2_BATTER_L
                                                             : Match::POSITION2_BATTER_R);
}

// Coming within MOVE_GOAL_LEN counts as arrival; waiting for exact equality could hold up the
// cycle.
bool IsAt(const Player& figure, const Vector3D& place) {
    return GameUtil::GetLenFrom2Pos(place, figure.pos_) < Player::MOVE_GOAL_LEN;
}

/// One engine step's work for the cycle's current step.
class StepWork {
public:
    // The two sides are bound once, when the object is made. After a change of sides within the
    // same step, batting_ and fielding_ still name the old roles; the object must not outlive its
    // engine step.
    explicit StepWork(Match& match)
        : match_(match),
          batting_(match.GetOffenceTeam()),
          fielding_(match.GetDeffenceTeam()),
          ball_(Require(match.GetBall())),
          counter_(match.paramI_[Match::PARAMI_STEPCNT]) {}

    // Does the work of the step current at the call. A step that it changes to gets its own work
    // at the next engine step.
    void Run();

private:
    void PreparePitch();
    void WaitForBatter();
    void WaitForFielders();
    void StartRunners();
    void RecordWindUp();
    void StrikeOut();
    void WaitForHitBatter();
    void Walk(bool isDeadBall);
    void AnnounceWalk(bool isDeadBall);
    void ReactToFourBalls(Player& batter);
    void FieldBall();
    void EndPlayOnceSettled();
    void RegroupAfterFoul();
    void FinishHomeRun(int resultValue);
    void CallChangeOfSides();
    void ChangeSides();
    void EndGame();
    void OpenResults();

    // Records while the count is below 30, so the display record covers the opening of a step and
    // not a long wait.
    void RecordOpening(int placeId) {
        if (counter_ < RECORDED_STEPS) match_.Save_battingDispRecord(placeId);
    }
    // Asks the match for the fielding team instead of using fielding_, because ChangeSides calls
    // this after the sides have swapped.
    void GiveBallToCatcher() { Require(match_.GetDeffenceTeam().GetCatcher()).HaveBall(ball_); }
    void ReturnBallFromCatcher() {
        GiveBallToCatcher();
        match_.ChangeStep(Match::STEP_MAIN_P30_BALL_RETURN);
    }

    Match& match_;
    Team& batting_;
    Team& fielding_;
    Ball& ball_;
    /// The engine's own cell, so it reads 0 as soon as the step changes.
    int& counter_;
};

// A step without a case, such as the ball's return, is left alone here; something else has to move
// the cycle on from it.
void StepWork::Run() {
    switch (match_.GetStep()) {
        case Match::STEP_MAIN_P000_INIT_MATCH: return match_.ChangeStep(Match::STEP_MAIN_P002_INIT_INING);
        case Match::STEP_MAIN_P002_INIT_INING:
            match_.Init_inning();
            return match_.ChangeStep(Match::STEP_MAIN_P00_INIT_BATTER);
        case Match::STEP_MAIN_P00_INIT_BATTER:
            match_.Init_batter();
            return match_.ChangeStep(Match::STEP_MAIN_P01_INIT_ONEBALL);
        case Match::STEP_MAIN_P01_INIT_ONEBALL: return PreparePitch();
        case Match::STEP_MAIN_P02_BATTER_SETUP: return WaitForBatter();
        case Match::STEP_MAIN_P03_DEFFENCE_SETUP: return WaitForFielders();
        case Match::STEP_MAIN_P04_RUNNER_SETUP: return StartRunners();
        case Match::STEP_MAIN_P11_PITCHER_SETUP: return RecordWindUp();
        case Match::STEP_MAIN_P12_BALL_RELEASE:
            // Only records: the throw and the catch are ended by a player or the ball, not by this
            // class.
            return match_.Save_battingDispRecord(Match::SAVE_BDR_PLACE_01_BALL_RELEASE);
        case Match::STEP_MAIN_P13_CATCHER_CATCH:
            return match_.Save_battingDispRecord(Match::SAVE_BDR_PLACE_02_CATCHER_CATCH);
        case Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT: return StrikeOut();
        case Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL: return Walk(false);
        case Match::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL: return WaitForHitBatter();
        case Match::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE: return Walk(true);
        case Match::STEP_MAIN_P20_MAIN_DEFFENCE: return FieldBall();
        case Match::STEP_MAIN_P25_FOUL: return RegroupAfterFoul();
        case Match::STEP_MAIN_P26_HOMERUN:
            // The list runs empty as the figures come home, and only then is the home run entered.
            if (batting_.offencePlayerList_.IsEmpty()) FinishHomeRun(Match::BATTERRESULTVALUE_HOMERUN);
            return;
        case Match::STEP_MAIN_P27_HOMERUN_AFTER:
            if (match_.IsDeffenceMainSetUpFinish()) ReturnBallFromCatcher();
            return;
        case Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE: return CallChangeOfSides();
        case Match::STEP_MAIN_P41_TERNCHANGE: return ChangeSides();
        case Match::STEP_MAIN_P50_GAMESET_PRIPARE: return EndGame();
    }
}

// Clears what the previous pitch left behind: the count of the settled ball, the mark of a play
// begun by a steal, and the foul flags. A value left over would be taken for part of the new
// pitch.
void StepWork::PreparePitch() {
    batting_.Start_batting_reMatch();
    match_.Set_batterResult_start();
    match_.paramI_[Match::PARAMI_BALL_INFIELDCNT] = 0;
    match_.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 0;
    match_.OffFlag(Match::FLAG_DIGEST_GAVE_UP);
    ball_.OffFlag(Ball::FLAG_FOUL | Ball::FLAG_FOUL_SKIP | Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH);
    match_.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
}

void StepWork::WaitForBatter() {
    // In a digest the batter is put into his box at once, so the test below waits at most for his
    // script to run out.
    if (match_.IsDigest()) match_.Proc_batterSetUpFinish();
    if (match_.IsBatterSetUpFinish()) {
        match_.ChangeStep(Match::STEP_MAIN_P03_DEFFENCE_SETUP);
        return;
    }
    // A pinch hitter who bats from the other side takes over a figure that walked to the other box.
    const auto batter = batting_.GetBatter();
    // Gives the walk only to a batter with nothing queued; otherwise a new command would be added
    // at every engine step.
    if (batter && batter->script_.IsEmpty()) {
        const Vector3D box = BattersBoxOf(*batter);
        batter->AddScript_moveGoalPos(static_cast<int>(box.GetX()), static_cast<int>(box.GetZ()), true);
    }
}

void StepWork::WaitForFielders() {
    const bool isDigest = match_.IsDigest();
    if (isDigest) match_.Proc_deffenceMainSetUpFinish();
    if (!match_.IsDeffenceMainSetUpFinish()) {
        // One fielder out of place restarts the count, so all of them have to be in position
        // together before play goes on.
        counter_ = 0;
    } else if (++counter_ >= DEFFENCE_SETTLE_COUNT || isDigest) {
        match_.ChangeStep(Match::STEP_MAIN_P04_RUNNER_SETUP);
    }
}

void StepWork::StartRunners() {
    match_.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    // The digest's record count starts at 0 for each pitch, before the wind-up is recorded.
    match_.digestP_[Match::DIGESTP_RECORDNUM] = 0;
    batting_.Update_stealBaseAct();
}

void StepWork::RecordWindUp() {
    const auto holder = ball_.havePlayer_.lock();
    // Nothing is recorded until the pitcher holds the ball and has begun his throwing pose.
    if (holder && holder->IsPitcher() && holder->IsSeb(Player::SEB_CHARA_THROW)) {
        match_.Save_battingDispRecord(Match::SAVE_BDR_PLACE_00_PITCHER_SETUP);
    }
}

void StepWork::StrikeOut() {
    RecordOpening(Match::SAVE_BDR_PLACE_03_CATCHER_BATTEROUT);
    // The test for exactly 1 makes this happen once per step; a range would credit the strikeout
    // repeatedly.
    if (counter_ == 1) PitcherOf(fielding_).AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM, 1);
    if (counter_ == STRIKEOUT_CALL_TIME) {
        fielding_.Proc_out(Team::OUTYPE_STRIKEOUT, NO_BASE, Require(batting_.GetBatter()));
        // Proc_out may itself move the cycle on, and a changed step is how the third out is
        // recognised here. The referee's call for the batter is then left out.
        const bool wasThirdOut = !match_.IsStep(Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT);
        if (!wasThirdOut) match_.Call_referee(Player::REFEREECALL_COUNT_BATTEROUT, ball_.pos_);
    }
    // After a third out the count already reads 0 through the reference, so this line does not
    // overwrite the step that Proc_out chose.
    if (counter_ >= STRIKEOUT_TIME) match_.ChangeStep(Match::STEP_MAIN_P30_BALL_RETURN);
}

void StepWork::WaitForHitBatter() {
    match_.Save_battingDispRecord(Match::SAVE_BDR_PLACE_05_CATCHER_DEADBALL);
    // Waits until the batter's queued reaction is over. The next step starts with a fresh count,
    // which lets Walk make its announcement.
    if (Require(batting_.GetBatter()).script_.IsEmpty()) {
        match_.ChangeStep(Match::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE);
    }
}

void StepWork::Walk(bool isDeadBall) {
    RecordOpening(isDeadBall ? Match::SAVE_BDR_PLACE_05_CATCHER_DEADBALL
                             : Match::SAVE_BDR_PLACE_04_CATCHER_FOURBALL);
    if (counter_ == 1) AnnounceWalk(isDeadBall);
    // Stays in this step until the batting side has finished its advance; the result is entered
    // only after that.
    if (!batting_.IsFinishFourBallRun()) return;

    // After a hit batter the ball has to be handed to the catcher before its return can begin.
    if (isDeadBall) GiveBallToCatcher();
    // When the play came from a steal, the batter's result is left untouched.
    if (!match_.Is_deffence_from_stealBase()) {
        match_.Set_batterResult_update(Match::BATTERRESULTP_RESULT, isDeadBall
                                                                        ? Match::BATTERRESULTVALUE_DEADBALL
                                                                        : Match::BATTERRESULTVALUE_FOURBALL);
    }
    // The ordinary next step is set first, because Proc_finishGameEnd may replace it with game
    // set. In the opposite order the end of the game would be lost.
    match_.ChangeStep(Match::STEP_MAIN_P30_BALL_RETURN);
    match_.Proc_finishGameEnd(Match::FINISHGAMEEND_CHTYPE_GETSCORE);
}

void StepWork::AnnounceWalk(bool isDeadBall) {
    Player& batter = Require(batting_.GetBatter());
    // A hit batter is entered under the same record of the pitcher as four balls.
    PitcherOf(fielding_).AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM, 1);
    if (isDeadBall) {
        match_.Call_referee(Player::REFEREECALL_COUNT_DEADBALL, ball_.pos_);
        match_.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_BATTER_DEADBALL, 0, 0, &batter);
        batter.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_DEADBALL, DEADBALL_BALLOON_WAIT);
    } else {
        match_.Call_referee(Player::REFEREECALL_COUNT_FOURBALL, ball_.pos_);
        match_.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_BATTER_FOURBALL, 0, 0, &batter);
        ReactToFourBalls(batter);
    }
    // The batter is turned into a runner here, through his script, so IsFinishFourBallRun has
    // someone to wait for.
    batter.StartRunning();
    batter.AddScript_changeRunPState(Player::RUNPSTATE_RUNNER);
}

void StepWork::ReactToFourBalls(Player& batter) {
    batter.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_FOURBALL, FOURBALL_BALLOON_WAIT);
    int lament = Player::FUKIDASHI_PLAYER_PITCHER_4BALL;
    // The pitcher laments more strongly in a pinch, and with full bases he gets the line for a
    // walk that forces in a run.
    if (fielding_.Is_pinch()) {
        lament = match_.Is_fullBase(batter) ? Player::FUKIDASHI_PLAYER_PITCHER_PINCH_4BALL_SCORE
                                            : Player::FUKIDASHI_PLAYER_PITCHER_PINCH_4BALL;
    }
    Require(fielding_.GetPitcher()).Regist_charaFukidashi_player(lament);
    if (batting_.IsUserTeam()) {
        match_.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_CHEER);
    }
}

void StepWork::FieldBall() {
    RecordOpening(Match::SAVE_BDR_PLACE_06_MAIN_DEFFENCE);
    // Tests for the exact step, so the foul is called once, and only for a ball flagged to be
    // skipped.
    if (counter_ == FOUL_SKIP_TIME && ball_.CheckFlag(Ball::FLAG_FOUL_SKIP)) {
        Log::Info("■GameManager Update() ﾎﾞｰﾙのFOUL_SKIPでProc_foulを実行");
        match_.Proc_foul(false);
    }
    EndPlayOnceSettled();

    // From here on nobody of the batting side is left on the field: all have come home or are out.
    if (!batting_.offencePlayerList_.IsEmpty()) return;
    // No out in the play means that everyone scored, the batter included, which makes it a home
    // run inside the park.
    if (match_.batterResultP_[Match::BATTERRESULTP_GET_OUT] == 0) {
        FinishHomeRun(Match::BATTERRESULTVALUE_RUNNINGHOMERUN);
    } else if (!match_.IsDeffenceStep(Match::DEFFENCESTEP_P10_CATCH) && ball_.havePlayer_.expired()) {
        ReturnBallFromCatcher();
    }
}

void StepWork::EndPlayOnceSettled() {
    const auto holder = ball_.havePlayer_.lock();
    // Four things must hold together: a fielder has the ball, he stands in the field, no runner is
    // left to throw out, and all runners are on a base.
    const bool isSettled = holder && match_.IsInField(holder->pos_) &&
                           !fielding_.GetThrowOutTarget_outInfo() && batting_.IsRunnerAllOnBase();
    // Kept in the match, since StepWork is built anew for every engine step. One unsettled step
    // sets it back: after 24 settled steps and a runner leaving his base, another 25 are needed.
    int& settledFor = match_.paramI_[Match::PARAMI_BALL_INFIELDCNT];
    settledFor = isSettled ? settledFor + 1 : 0;
    if (settledFor < SETTLED_BALL_STEPS) return;

    // The step changes first, because announcing a walk-off hit goes on to game set.
    match_.ChangeStep(Match::STEP_MAIN_P30_BALL_RETURN);
    // A play that began with a steal has its own result cell, so the batter's result is not
    // overwritten while he is still at bat.
    match_.Set_batterResult_update(match_.Is_deffence_from_stealBase() ? Match::BATTERRESULTP_RESULT_STEALBASE
                                                                       : Match::BATTERRESULTP_RESULT,
                                   Match::BATTERRESULTVALUE_FROM_RUNNING);
}

void StepWork::RegroupAfterFoul() {
    const bool isDigest = match_.IsDigest();
    if (isDigest) {
        match_.Proc_batterSetUpFinish();
        match_.Proc_deffenceMainSetUpFinish();
    }
    // Batter and fielders must both be back in place. A live match also stays at least 30 steps; a
    // digest has just moved everyone and can go on at once.
    if (match_.IsBatterSetUpFinish() && match_.IsDeffenceMainSetUpFinish() &&
        (isDigest || counter_ >= FOUL_TIME)) {
        ReturnBallFromCatcher();
    }
}

void StepWork::FinishHomeRun(int resultValue) {
    // Serves both kinds of home run. The step is set before the result and the check for the
    // game's end, since game set has to be able to replace it.
    match_.ChangeStep(Match::STEP_MAIN_P27_HOMERUN_AFTER);
    match_.Set_batterResult_update(Match::BATTERRESULTP_RESULT, resultValue);
    match_.Proc_finishGameEnd(Match::FINISHGAMEEND_CHTYPE_GETSCORE);
}

void StepWork::CallChangeOfSides() {
    // A digest that was being skipped stops skipping here, so the change of sides is shown.
    if (counter_ == 1) match_.Finish_digestSkipMode();
    if (counter_ == TERNCHANGE_CALL_TIME) match_.Add_callReferee_ternChange();
    if (counter_ >= TERNCHANGE_PRIPARE_TIME) {
        match_.ChangeStep(Match::STEP_MAIN_P41_TERNCHANGE);
        // Puts the ball at home plate for the coming half, while the sides are still walking.
        ball_.pos_ = Map::GetPosFromBase(Match::BASE_HOME);
    }
}

void StepWork::ChangeSides() {
    // ChangeStep clears this cell to 0, which equals WALKING_OFF, so the phases start in the right
    // order without further setting up.
    int& phase = match_.paramI_[Match::PARAMI_STEPVALUE];
    if (phase == WALKING_OFF) {
        // First only the side that has batted is waited for; in the second phase both sides have
        // to finish walking.
        if (batting_.IsFinish_ternChangeMove(WALKING_OFF)) phase = WALKING_ON;
    } else if (batting_.IsFinish_ternChangeMove(WALKING_ON) &&
               fielding_.IsFinish_ternChangeMove(WALKING_ON)) {
        // The turn changes before the ball is handed over, so it reaches the catcher of the side
        // that now fields.
        match_.ChangeInningTern();
        ReturnBallFromCatcher();
        // FLAG_NEXT_INNING is read by Proc_GoBatterStep_fromBallReturn, which then starts the new
        // half instead of calling the next batter.
        match_.OnFlag(Match::FLAG_NEXT_INNING | Match::FLAG_DISP_SCOREBOARD);
    }
}

void StepWork::EndGame() {
    constexpr int CALL_TIME = STEP_MAIN_P50_GAMESET_PRIPARE_TIME[0];
    constexpr int RESULT_TIME = STEP_MAIN_P50_GAMESET_PRIPARE_TIME[1];
    if (counter_ == 1) match_.Finish_digestSkipMode();
    if (counter_ == CALL_TIME) return match_.Call_referee(Player::REFEREECALL_GAMESET, ball_.pos_);
    // A digest waits for the select key from step 10 on, while a live match opens the results by
    // itself from step 90 on.
    const bool isDue = match_.IsDigest() ? counter_ >= DIGEST_GAMESET_KEY_TIME &&
                                               match_.canvas_->CheckKeyRepeat(Canvas::KEY_SELECT)
                                         : counter_ >= RESULT_TIME;
    // The step does not change afterwards, so this condition stays true; the flag keeps the
    // results from being opened and the tournament from being advanced a second time.
    if (isDue && !match_.CheckFlag(Match::FLAG_RESULTS_OPENED)) OpenResults();
}

void StepWork::OpenResults() {
    match_.OnFlag(Match::FLAG_RESULTS_OPENED);
    match_.Push_matchResultWindow();
    PlayerData::End_matchAuraAll();
    TournamentData* tournament = match_.udat_->Get_matchTournamentData();
    // A match without a tournament, or in one that is not formal, leaves the tournament table
    // unchanged.
    if (tournament && tournament->IsTournamentFormal())
        tournament->Proc_updateTournamentBattle(match_.IsUserWinMatch());
}

/// A side's order moves on as its half begins, unless nobody of it has batted or the last batter was cut
/// short.
void PickLeadOffBatter(Match& match) {
    // Runs after the sides have changed, so this is the side about to bat.
    const int side = match.Get_inningTern();
    const bool wasCutShort = match.CheckFlag(Match::FLAG_BATTER_CUT_SHORT[side]);
    // The mark counts for one half only and is dropped even when the inning would have kept the
    // order still.
    match.OffFlag(Match::FLAG_BATTER_CUT_SHORT[side]);
    // Inning 0 is the first turn at bat for both sides, so the order starts where it stands.
    if (match.Get_inning() > 0 && !wasCutShort) match.GetOffenceTeam().Proc_setNextBatterIndex();
}

}  // namespace

// Bases, scores and cheers are brought up to date before the cycle's step runs. The teams move
// after it, so figures act on the step just chosen, and the camera follows last.
void GameManager::Update_p11_matchMain() {
    Update_baseOn();
    Update_stockScoreList();
    Update_edit_changePosition(false);
    Update_getScore();
    Update_assistCheer();
    if (!IsDigest() && paramI_[PARAMI_RESERVE_INSTRUCTION] == 1 && Is_matchScene_moveInstructionWindow()) {
        Proc_matchScene_moveInstructionWindow();
    }
    StepWork(*this).Run();
    for (const auto& team : teams_) team->Update();
    Update_camera();
}

// Every change clears the count and the step's own value, even a change to the same step. Code
// that compares the count with 1 or with a fixed time depends on this.
void GameManager::ChangeStep(int step) {
    paramI_[PARAMI_STEP] = step;
    paramI_[PARAMI_STEPCNT] = 0;
    paramI_[PARAMI_STEPVALUE] = 0;
    // Fielding has steps of its own, which start over with each batted ball.
    if (step == STEP_MAIN_P20_MAIN_DEFFENCE) ChangeDeffenceStep(DEFFENCESTEP_P01_FLY);
    if (step == STEP_MAIN_P12_BALL_RELEASE) paramI_[PARAMI_BALL_RELEASECNT] = 0;
}

// Compares the numbers of the steps, so it depends on their values rising in the order of play.
bool GameManager::IsUnderStep(int chStep, bool isChValueInclude) const {
    return isChValueInclude ? GetStep() <= chStep : GetStep() < chStep;
}

void GameManager::ChangeDeffenceStep(int deffenceStep) {
    paramI_[PARAMI_DEFFENCESTEP] = deffenceStep;
    paramI_[PARAMI_DEFFENCESTEPCNT] = 0;
}

void GameManager::Proc_batterSetUpFinish() {
    // The goal is set along with the position; otherwise the figure would walk back towards its
    // old goal.
    if (const auto batter = GetOffenceTeam().GetBatter())
        batter->pos_ = batter->goalPos_ = BattersBoxOf(*batter);
}

// More than a test: it renews the batter's goal on every call, which also steers a batter who has
// just been exchanged.
bool GameManager::IsBatterSetUpFinish() {
    const bool isAfterFoul = IsStep(STEP_MAIN_P25_FOUL);
    const auto batter = GetOffenceTeam().GetBatter();
    // With no batter present, only the step after a foul may go on.
    if (!batter) return isAfterFoul;
    batter->goalPos_ = BattersBoxOf(*batter);
    // After a foul his place alone counts; before a pitch his queued commands must have run out
    // too.
    return IsAt(*batter, batter->goalPos_) && (isAfterFoul || batter->script_.IsEmpty());
}

void GameManager::Proc_deffenceMainSetUpFinish() {
    for (int position = 0; position < POSITION_MAX; ++position) {
        const auto& fielder = GetDeffenceTeam().deffencePlayerAry_[position];
        // Positions without a fielder are passed over here and in the test below, so an incomplete
        // team does not block the cycle.
        if (fielder) fielder->pos_ = Team::GetDeffencePositionPos(position);
    }
}

bool GameManager::IsDeffenceMainSetUpFinish() {
    for (int position = 0; position < POSITION_MAX; ++position) {
        const auto& fielder = GetDeffenceTeam().deffencePlayerAry_[position];
        if (fielder && !IsAt(*fielder, Team::GetDeffencePositionPos(position))) return false;
    }
    return true;
}

// Leaves the ball's return by one of three ways: a new half, another pitch to the same batter, or
// the next batter. A new half comes first, even if the batter was marked to go on.
void GameManager::Proc_GoBatterStep_fromBallReturn() {
    const bool isSameBatter = CheckFlag(FLAG_REMATCH_BATTER);
    if (!isSameBatter) Finish_digestSkipMode();
    if (CheckFlag(FLAG_NEXT_INNING)) {
        PickLeadOffBatter(*this);
        ChangeStep(STEP_MAIN_P002_INIT_INING);
    } else if (isSameBatter) {
        ChangeStep(STEP_MAIN_P01_INIT_ONEBALL);
    } else {
        // After a play that began with a steal the order does not move on, so the same batter
        // comes up again with a fresh start.
        if (!Is_deffence_from_stealBase()) GetOffenceTeam().Proc_setNextBatterIndex();
        ChangeStep(STEP_MAIN_P00_INIT_BATTER);
    }
    // Cleared last, because the branches above still read these flags.
    OffFlag(FLAG_REMATCH_BATTER | FLAG_NEXT_INNING | FLAG_DISP_SCOREBOARD);
}

// Moves to game set only if the game is over and otherwise leaves the step alone, so callers set
// their ordinary next step before calling it.
bool GameManager::Proc_finishGameEnd(int finishGameEnd_chType) {
    const bool isOver = IsFinishGame(false, finishGameEnd_chType);
    if (isOver) ChangeStep(STEP_MAIN_P50_GAMESET_PRIPARE);
    return isOver;
}

}  // namespace game
