// Watching a match as a digest: the engine runs ahead to each result, which is then replayed and announced.
#include <fmt/format.h>

#include <algorithm>

#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "game/match/ball.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/digest_notice.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/player.h"

namespace game {
namespace {

// Lengths in digest steps.
constexpr int WAIT_TIME = 30;
// P03 holds the called batter on screen until its sixth step.
constexpr int BATTERCALL_WAIT_TIME = 6;
// Counted from the moment the messages have finished, since P71 sets its counter back to 0 while
// they are still appearing.
constexpr int TERNCHANGE_HOLD_TIME = 20;
/// The engine's pause when live play resumes.
constexpr int LIVE_RESUME_WAIT = 20;

constexpr int FRAME_MILLIS = 50;
// Has to agree with FRAME_MILLIS: 1000 / 50 = 20.
constexpr int FRAMES_PER_SECOND = 20;
// Real time, in frames, after which a run of the engine is logged as slow, and after which it is given up.
constexpr int SLOW_RUN_TIME = 100;
// The run ends once the elapsed frames exceed this, so at 200 frames, or 10 seconds.
constexpr int LONGEST_RUN_TIME = 199;
/// Over half an hour of play. It ends a stalled run where the clock is virtual and stands still.
constexpr int LONGEST_RUN_STEPS = 40000;

// All timing of the runs goes through here, so a match given its own wallClock_ is measured by
// that clock alone.
int64_t WallClockMillis(const GameManager& match) {
    return match.wallClock_ ? match.wallClock_() : JSystem::CurrentTimeMillis();
}

void ShowAs(int formState) {
    Require(AppData::GetInstance().frmRodovoviMatch_).ChangeState(formState);
}

bool IsGameSet(const GameManager& match) {
    return match.IsStep(GameManager::STEP_MAIN_P50_GAMESET_PRIPARE);
}

bool IsRunOverdue(GameManager& match) {
    const int elapsed = match.Get_calUpdateTimeFrame(false);
    // Compares whole seconds, so a slow run is logged at most once a second although this is asked
    // before every engine step. Going from 119 to 120 frames moves from 5 to 6 and logs; 121
    // doesn't.
    if (elapsed / FRAMES_PER_SECOND != match.temp_oldUpdateFrameNum / FRAMES_PER_SECOND) {
        match.temp_oldUpdateFrameNum = elapsed;
        if (elapsed >= SLOW_RUN_TIME)
            Log::Info(fmt::format("The digest has run ahead for {} s", elapsed / FRAMES_PER_SECOND));
    }
    return elapsed > LONGEST_RUN_TIME;
}

/// Steps the engine until `reached` holds. A run that takes too long goes on live, and answers false; so does
/// any later run before the next pitch, since it would only stall on the same play again.
template <typename Condition>
bool RunEngineUntil(GameManager& match, Condition reached) {
    // Every run is timed from its own start. RunToResult reads the same clock after its run.
    match.Cal_updateTime_start();
    // The condition is tested before the first step, so a run that is already where it should be
    // succeeds without moving the engine, even after an earlier one gave up.
    for (int steps = 0; !reached(); ++steps) {
        const bool hasGivenUp = match.CheckFlag(GameManager::FLAG_DIGEST_GAVE_UP);
        // The flag is looked at first: after one run has given up, a later one stops here at once
        // instead of spending another ten seconds.
        if (hasGivenUp || steps == LONGEST_RUN_STEPS || IsRunOverdue(match)) {
            if (!hasGivenUp) Log::Info("The digest gives up running ahead; play goes on live");
            match.OnFlag(GameManager::FLAG_DIGEST_GAVE_UP);
            // Ends the loop in Update_digest, which would otherwise go on for as long as IsDigest
            // holds.
            MyConfig::DEBUG_GAMEMODE_DIGEST_ALLSKIP = false;
            ShowAs(RodovoviMatchForm::STATE_RODOVOVI);
            // The digest state is left as it is, so a caller that simply returns will try the same
            // step again when the digest is resumed.
            return false;
        }
        match.Update();
    }
    return true;
}

void ShowBatterAtPlate(GameManager& match) {
    match.Update_digestDispParam();
    // Starts the count afresh before the first record of this plate appearance is saved. Replay
    // plays up to this count, so the previous batter's records must not be included.
    match.digestP_[GameManager::DIGESTP_RECORDNUM] = 0;
    match.Save_battingDispRecord(GameManager::SAVE_BDR_PLACE_07_CALLPLAYER);
    match.Load_battingRecord(0);
}

/// What the digest shows dates from when it was last watched, and it may resume in the middle of an at-bat.
void CatchUpWithLivePlay(GameManager& match) {
    match.SetDispCount(GameManager::COUNTIDX_OUT, match.GetCount(GameManager::COUNTIDX_OUT));
    // With true, the setters change the inning and side the digest shows; the engine's own values
    // are what is read.
    match.Set_inning(true, match.Get_inning());
    match.Set_inningTern(true, match.Get_inningTern());
    ShowBatterAtPlate(match);
}

void CallBatter(GameManager& match) {
    // The pitcher's set-up is the point between plays where a batter can be called. The end of the
    // match has to count as well, since that step would then never come and the run would go on to
    // its limit.
    const auto isReady = [&] {
        return match.IsState(GameManager::STATE_P11_MATCH_MAIN) &&
               (match.IsStep(GameManager::STEP_MAIN_P11_PITCHER_SETUP) || IsGameSet(match));
    };
    // On failure the state stays at P02, so the batter is called again after the return to the
    // digest.
    if (!RunEngineUntil(match, isReady)) return;
    if (IsGameSet(match)) {
        // The digest was chosen during the last play: no batter is left to call.
        match.Update_digestDispInfo();
        return match.ChangeDigestState(GameManager::DIGESTSTATE_P80_GAMESET_UPDATE);
    }

    // With a single batter in the list the half-inning has just begun, and the manager opens it
    // with a message.
    if (match.GetOffenceTeam().digestBatterList_.Size() == 1)
        match.digestMsgManager_->AddMsg_manager(DigestMsgManager::DIGESTMSGTYPE_MANAGER_INNINGSTART);
    match.ChangeDigestState(GameManager::DIGESTSTATE_P03_BATTERCALL_WAIT);
    ShowBatterAtPlate(match);
    match.SerializeMatchData(0);
    if (match.CheckFlag(GameManager::FLAG_RESERVE_NEXTBATTER_WAIT)) {
        match.OffFlag(GameManager::FLAG_RESERVE_NEXTBATTER_WAIT);
        // P03 was entered above, so it is the state this wait remembers: after 30 steps
        // BackDigestState goes on with P03 from its saved count of 0.
        match.ChangeDigestState(GameManager::DIGESTSTATE_P90_WAIT);
    }
}

/// Hands the plate appearance to live play under the coach-instruction window, which returns to the digest
/// when it is closed without an instruction.
void CallTheCoach(GameManager& match) {
    ShowAs(RodovoviMatchForm::STATE_RODOVOVI);
    match.apdat_->Push(std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN,
                                                 RodovoviMatchForm::STATE_DIGEST));
}

void GiveNotice(GameManager& match, int cnt) {
    // An instruction reserved in live play before the digest was chosen is given when the digest stops at
    // the next batter's set-up, as live play would have given it at the next pitch's.
    int& reserved = match.paramI_[GameManager::PARAMI_RESERVE_INSTRUCTION];
    if (reserved == 1 && match.Is_matchScene_moveInstructionWindow()) {
        // Cleared before the window opens, so the same reservation doesn't open it a second time.
        reserved = 0;
        return CallTheCoach(match);
    }
    // The flags are worked out on the first step alone. After a visit to live play BackDigestState
    // restores the old count, so the step number is past 1 and the situation isn't announced
    // again.
    if (cnt == 1) match.Update_chancePinchFlag();
    // An ordinary plate appearance is not held up: the digest goes on to run ahead in the same
    // step.
    if (!match.Is_chanceFlag() && !match.Is_pinchFlag())
        return match.ChangeDigestState(GameManager::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER);

    if (cnt == 1) {
        match.digestMsgManager_->AddMsg_manager(match.Is_chanceFlag()
                                                    ? DigestMsgManager::DIGESTMSGTYPE_MANAGER_CALL_CHANCE
                                                    : DigestMsgManager::DIGESTMSGTYPE_MANAGER_CALL_PINCH);
    }
    // The notice stays up until this many steps have passed, and then the window opens.
    if (cnt < DIGEST_NOTICE_TIME) return;
    CallTheCoach(match);
    // With both flags down, the digest that returns to P11 goes straight on to P09 instead of
    // calling the coach again for the same batter.
    match.Reset_chancePinchFlag();
}

void RunToResult(GameManager& match) {
    // The engine isn't started until the messages have appeared, because the whole run happens
    // within a single digest step.
    if (!match.digestMsgManager_->Is_msgAppearEnd()) return;
    // The engine reports the result by leaving this state, unless the match had already ended in live play.
    RunEngineUntil(match, [&] {
        // Finish_digestSkipMode is what moves the digest out of P09 from within the engine's
        // steps. The second test covers a match already over, for which that call can't be counted
        // on.
        return !match.IsDigestState(GameManager::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER) ||
               (IsGameSet(match) && match.paramI_[GameManager::PARAMI_STEPCNT] > 1);
    });
    // A run of 0 frames gives 1, and anything longer gives 0, so time spent running ahead is taken
    // off the wait.
    match.digestP_[GameManager::DIGESTP_PLAYERCALL_TIME] =
        std::max(1 - match.Get_calUpdateTimeFrame(true), 0);
    // Done whether or not the run succeeded, so a digest resumed after giving up continues from
    // here and doesn't run ahead for this batter again.
    match.ChangeDigestState(GameManager::DIGESTSTATE_P10_CALL_PLAYER);
}

// Shows one saved record per digest step. When the step number reaches the number of records, the
// result is announced.
void Replay(GameManager& match, int cnt) {
    match.Load_battingRecord(cnt + 1);
    if (cnt < match.digestP_[GameManager::DIGESTP_RECORDNUM]) return;
    match.ChangeDigestState(GameManager::DIGESTSTATE_P60_CALL_RESULT);
    // Score, count and hits are brought up to date only now; the engine has known them since P09,
    // and showing them sooner would give the result away during the replay.
    match.Update_digestDispInfo();
}

// The engine already stands where the play left it, so its step tells what comes next: the end of
// the match, a change of sides, or the next batter.
int StateAfterResult(const GameManager& match) {
    if (IsGameSet(match)) return GameManager::DIGESTSTATE_P80_GAMESET_UPDATE;
    return match.IsStep(GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE)
               ? GameManager::DIGESTSTATE_P70_TERNCHANGE_UPDATE
               : GameManager::DIGESTSTATE_P02_BATTERCALL;
}

void CallChangeOfSides(GameManager& match) {
    // Runs just past the preparing step, so the referee's call comes while the change itself is
    // still going on. FinishChangeOfSides runs the rest.
    if (!RunEngineUntil(match, [&] { return !match.IsStep(GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE); }))
        return;
    match.digestMsgManager_->AddMsg_referee(DigestMsgManager::DIGESTMSGTYPE_REFEREE_TERNCHANGE);
    match.ChangeDigestState(GameManager::DIGESTSTATE_P71_TERNCHANGE_WAIT);
}

void FinishChangeOfSides(GameManager& match) {
    const auto haveChanged = [&] {
        // Both steps have to be over, as the engine goes through them one after the other.
        return !match.IsStep(GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE) &&
               !match.IsStep(GameManager::STEP_MAIN_P41_TERNCHANGE);
    };
    if (!RunEngineUntil(match, haveChanged)) return;
    // Moves the shown inning and side on and empties the shown outs. Until here the screen has
    // kept the finished half-inning behind the referee's message.
    match.Proc_digestChangeTernParam();
    match.ChangeDigestState(GameManager::DIGESTSTATE_P02_BATTERCALL);
}

}  // namespace

bool GameManager::IsDigest() const {
    const auto& form = AppData::GetInstance().frmRodovoviMatch_;
    // A form that doesn't exist yet counts as not watching, unless the debug setting forces the
    // digest.
    return MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM ||
           (form && form->state_ == RodovoviMatchForm::STATE_DIGEST);
}

void GameManager::ChangeDigestState(int digestState) {
    const bool waits = digestState == DIGESTSTATE_P90_WAIT;
    // Remembers where to return just when the wait begins. Asking for a wait during a wait
    // restarts the 30 steps but keeps the first remembered state; saving again would make the wait
    // return to itself.
    if (waits && !IsDigestState(DIGESTSTATE_P90_WAIT)) {
        digestP_[DIGESTP_OLD_STATE] = digestP_[DIGESTP_STATE];
        digestP_[DIGESTP_OLD_STATECNT] = digestP_[DIGESTP_STATECNT];
    }
    digestP_[DIGESTP_STATE] = digestState;
    // _Update_digest adds 1 before it uses the counter, so the first step in a new state is number
    // 1.
    digestP_[DIGESTP_STATECNT] = 0;
    digestP_[DIGESTP_STATEVALUE] = waits ? WAIT_TIME : 0;
}

void GameManager::BackDigestState() {
    ChangeDigestState(digestP_[DIGESTP_OLD_STATE]);
    // Has to come after the change of state, which sets the counter to 0. With the old count back,
    // a handler doesn't repeat what it does on step 1.
    digestP_[DIGESTP_STATECNT] = digestP_[DIGESTP_OLD_STATECNT];
}

// Normally takes one digest step. When everything is skipped it keeps stepping within a single
// call until the digest is left, the match is over or a redraw is asked for;
// Proc_digestChangeTernParam asks for one at each change of sides, so the screen still moves on
// once per half-inning.
void GameManager::Update_digest() {
    do {
        _Update_digest();
    } while (MyConfig::DEBUG_GAMEMODE_DIGEST_ALLSKIP && IsDigest() && !digestAllSkipMode_draw &&
             !IsDigestState(DIGESTSTATE_P80_GAMESET_UPDATE));
    digestAllSkipMode_draw = false;
}

void GameManager::_Update_digest() {
    // A copy, so it keeps this step's number even when a handler changes state and sets the stored
    // counter to 0.
    const int cnt = ++digestP_[DIGESTP_STATECNT];
    Update_digestEffect();
    Update_digestResultMsg();
    for (const auto& team : teams_) ++team->paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_DISPCNT];

    switch (digestP_[DIGESTP_STATE]) {
        case DIGESTSTATE_P00_START:
            // One engine step per digest step: the opening is not run ahead.
            Update();
            if (IsState(STATE_P11_MATCH_MAIN)) ChangeDigestState(DIGESTSTATE_P01_MATCHSTART);
            break;
        case DIGESTSTATE_P01_MATCHSTART: ChangeDigestState(DIGESTSTATE_P02_BATTERCALL); break;
        case DIGESTSTATE_P02_BATTERCALL: CallBatter(*this); break;
        case DIGESTSTATE_P03_BATTERCALL_WAIT:
            if (cnt >= BATTERCALL_WAIT_TIME) ChangeDigestState(DIGESTSTATE_P11_NOTICE_OF_CHANCE);
            break;
        case DIGESTSTATE_P11_NOTICE_OF_CHANCE: GiveNotice(*this, cnt); break;
        case DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER: RunToResult(*this); break;
        case DIGESTSTATE_P10_CALL_PLAYER:
            if (cnt >= digestP_[DIGESTP_PLAYERCALL_TIME]) ChangeDigestState(DIGESTSTATE_P21_LOAD_RESULTMATCH);
            break;
        case DIGESTSTATE_P21_LOAD_RESULTMATCH: Replay(*this, cnt); break;
        case DIGESTSTATE_P60_CALL_RESULT:
            if (digestMsgManager_->Is_msgAppearEnd()) ChangeDigestState(StateAfterResult(*this));
            break;
        case DIGESTSTATE_P70_TERNCHANGE_UPDATE: CallChangeOfSides(*this); break;
        case DIGESTSTATE_P71_TERNCHANGE_WAIT:
            // Holds the counter down while messages are appearing, so the 20 steps start after the
            // last of them.
            if (!digestMsgManager_->Is_msgAppearEnd()) digestP_[DIGESTP_STATECNT] = 0;
            // Reads the stored counter and not cnt, which still has the value from before it was
            // set to 0.
            if (digestP_[DIGESTP_STATECNT] >= TERNCHANGE_HOLD_TIME)
                ChangeDigestState(DIGESTSTATE_P72_TERNCHANGE_WAIT2);
            break;
        case DIGESTSTATE_P72_TERNCHANGE_WAIT2: FinishChangeOfSides(*this); break;
        case DIGESTSTATE_P80_GAMESET_UPDATE:
            if (cnt == 1) digestMsgManager_->AddMsg_referee(DigestMsgManager::DIGESTMSGTYPE_REFEREE_GAMESET);
            // After the end the engine keeps going at one step per digest step, with no condition
            // to run towards.
            Update();
            break;
        case DIGESTSTATE_P90_WAIT:
            if (cnt >= digestP_[DIGESTP_STATEVALUE]) BackDigestState();
            break;
    }
}

// Speed-up pauses where the viewer has to read or react: during a chance or pinch notice, at the
// end of the match, in a wait, and whenever the message manager asks for it.
bool GameManager::Is_digestSpeedUpMode() const {
    if (!IsDigest() || MyConfig::DEBUG_GAMEMODE_DIGEST_NOTSPEEDUP) return false;
    return !IsDigestState(DIGESTSTATE_P11_NOTICE_OF_CHANCE) &&
           !IsDigestState(DIGESTSTATE_P80_GAMESET_UPDATE) && !IsDigestState(DIGESTSTATE_P90_WAIT) &&
           !digestMsgManager_->Is_digestMsgManager_skipStopMode();
}

// Leaving P09 is the signal RunToResult waits for. In any other state the call does nothing, so a
// result reached in live play doesn't disturb the digest.
void GameManager::Finish_digestSkipMode() {
    if (IsDigestState(DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER)) ChangeDigestState(DIGESTSTATE_P10_CALL_PLAYER);
}

// To live play it switches the form and gives the engine a short pause. Back to the digest it
// starts a wait that remembers the interrupted state, so the digest picks up where it was left
// after 30 steps.
void GameManager::Proc_moveScene(bool digestToMain) {
    if (digestToMain) {
        ShowAs(RodovoviMatchForm::STATE_RODOVOVI);
        AddScript_wait(LIVE_RESUME_WAIT);
        digestResultMsgList_.Clear();
        return;
    }
    ChangeDigestState(DIGESTSTATE_P90_WAIT);
    ShowAs(RodovoviMatchForm::STATE_DIGEST);
    Proc_matchChangeBgm(CHANGEBGMPLACE_SCENE_TO_DIGEST);
    // Before the match proper there is no batter or count to catch up with, and the messages are
    // left alone too.
    if (!IsState(STATE_P11_MATCH_MAIN)) return;
    CatchUpWithLivePlay(*this);
    digestResultMsgList_.Clear();
    digestResultMsgListStock_.Clear();
    // Clears a run of neighbouring slots, so whatever is placed between these two ids is reset as
    // well.
    for (int slot = DIGESTP_MSGSTATE; slot <= DIGESTP_RESULTMSG_PRIORITY_ELSE; ++slot) digestP_[slot] = 0;
}

// Holds during the first half of the first inning, for a match started in full watch mode, until a
// player of the side at bat has two entries in today's record list.
bool GameManager::Is_watchModeFullOnly() const {
    if (!paramI_[PARAMI_WATCHMODE_START_FULL] || IsStep(STEP_MAIN_P41_TERNCHANGE)) return false;
    if (Get_inning() != 0 || Get_inningTern() != 0) return false;
    return std::ranges::none_of(GetOffenceTeam().playerList_, [](const auto& player) {
        return player->GetPlayerData()->todayRecord_aryList_.Size() >= 2;
    });
}

void GameManager::Update_digestDispParam() {
    for (const auto& team : teams_) {
        for (const auto& player : team->playerList_) player->Set_digestParam();
    }
}

void GameManager::Update_digestDispInfo() {
    // The engine may have cleared the count after the third out, which is still to be shown.
    const bool thirdOut = GetCount(COUNTIDX_OUT) == 0 && GetDispCount(COUNTIDX_OUT) == 2;
    for (int index = 0; index < COUNTIDX_MAX; ++index) SetDispCount(index, GetCount(index));
    // Comes after the loop, which has just copied the engine's 0. Shown outs of 2 against an
    // engine count of 0 mean that the third out has fallen, so 3 is shown.
    if (thirdOut) SetDispCount(COUNTIDX_OUT, 3);

    for (int side = 0; side < TEAM_NUM; ++side) {
        for (int inning = 0; inning < SCORE_INNING_MAX; ++inning)
            SetDispScore(inning, side, GetScore(inning, side));
        // A reference, so the assignments below change the team's own counters.
        auto& counters = teams_[side]->paramI_;
        counters[Team::PARAMI_MATCH_HITNUM_DISP] = counters[Team::PARAMI_MATCH_HITNUM];
        counters[Team::PARAMI_MATCH_ERRORNUM_DISP] = counters[Team::PARAMI_MATCH_ERRORNUM];
    }
}

void GameManager::Proc_digestChangeTernParam() {
    SetDispCount(COUNTIDX_OUT, 0);
    for (const auto& team : teams_) team->paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM] = 0;
    Set_inning(true, Get_inning());
    Set_inningTern(true, Get_inningTern());
    // Lets the skipping loop stop for one redraw, so each finished half-inning is seen.
    if (MyConfig::DEBUG_GAMEMODE_DIGEST_ALLSKIP) On_digetAllSkipMode_draw();
}

void GameManager::On_digetAllSkipMode_draw() {
    digestAllSkipMode_draw = true;
}

// Overwrites four members of the existing digestBall_ and leaves its others as they were, so the
// ball must have been created beforehand.
void GameManager::Copy_digestMoveData(const Ball& ball) {
    Ball& copy = Require(digestBall_);
    copy.pos_ = ball.pos_;
    copy.v_ = ball.v_;
    copy.a_ = ball.a_;
    copy.paramI_ = ball.paramI_;
}

void GameManager::Cal_updateTime_start() {
    temp_updateTime = WallClockMillis(*this);
}

int GameManager::Get_calUpdateTimeFrame(bool logout) const {
    // Whole frames only: 1049 ms are 20 frames and 1050 ms are 21. The result counts from the last
    // Cal_updateTime_start.
    const int frames = static_cast<int>((WallClockMillis(*this) - temp_updateTime) / FRAME_MILLIS);
    if (logout) Log::Info(fmt::format("The digest ran ahead for {} frames of real time", frames));
    return frames;
}

}  // namespace game
