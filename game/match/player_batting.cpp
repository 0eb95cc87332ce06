// The batter acts out a pitch that is already decided: he picks a swing and times it to meet the ball.
#include <algorithm>

#include "game/match/play_terms.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/player.h"
#include "resources/sound.h"

namespace game {
namespace {

using namespace play;

// Cells of the swing command.
constexpr int COUNTER = 1;
// Set to 1 on the frame of contact. The command stays unfinished through the follow-through, so
// without this mark a second call at the same release count would run Batting() again.
constexpr int HAS_HIT = 2;

/// Weights of BATTERPSWINGTYPE_NORMAL and BATTERPSWINGTYPE_BIG.
constexpr Array<int, 2> CONTACT_SWING_WEIGHTS = {80, 20};
// How often, in percent, a batter makes a show of his third strike.
constexpr int STRIKEOUT_SHOW_RATE = 50;
constexpr int STRIKEOUT_SHOW_RATE_GOING_BIG = 80;

// The dead ball is tested first, since being hit overrides any reading of the course. WHIFF3 needs
// a pitch in the strike zone with two strikes already counted, and even then it comes up in only
// 50 of 100 draws; every other take is NOTSWING.
int SwingTypeOfTake(const Ball& pitch) {
    if (pitch.Is_deadBallThrow()) return Player::BATTERPSWINGTYPE_DEADBALL;
    const bool slumps = pitch.IsCourseStrike() && HasTwoStrikes() && Chance(STRIKEOUT_SHOW_RATE);
    return slumps ? Player::BATTERPSWINGTYPE_WHIFF3 : Player::BATTERPSWINGTYPE_NOTSWING;
}

// Before the second strike the answer is fixed and no random number is drawn. On the third, WHIFF2
// comes up in 80 of 100 draws under the home run instruction and in 50 otherwise.
int SwingTypeOfMiss(const Player& batter) {
    if (!HasTwoStrikes()) return Player::BATTERPSWINGTYPE_WHIFF1;
    const bool goesBig = batter.gameManager_->Is_digestInstruct_getBonus(
        batter, GameManager::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN);
    return Chance(goesBig ? STRIKEOUT_SHOW_RATE_GOING_BIG : STRIKEOUT_SHOW_RATE)
               ? Player::BATTERPSWINGTYPE_WHIFF2
               : Player::BATTERPSWINGTYPE_WHIFF1;
}

// Relies on the swing type that Set_batterPParam stored. A bunt has its own sound whatever the
// outcome, so it is tested before the switch; an outcome not listed there is silent.
void PlayContactSound(const Player& batter, int outcome) {
    AppData& apdat = AppData::GetInstance();
    if (batter.IsBuntSwing()) return apdat.PlaySe(RESSOUND_SND_SE_BATTING_BUNT);
    switch (outcome) {
        case Ball::BATTINGRESULT_GROUNDER: return apdat.PlaySe(RESSOUND_SND_SE_BATTING_OUT);
        case Ball::BATTINGRESULT_HIT: return apdat.PlaySe(RESSOUND_SND_SE_BATTING_HIT);
        case Ball::BATTINGRESULT_HOMERUN: return apdat.PlaySe(RESSOUND_SND_SE_BATTING_HR);
    }
}

/// For a pitch that reaches the batter and is not hit.
void PlayMissSound(int swingType) {
    // Types without a case, such as a quiet take or a missed bunt, make no sound.
    switch (swingType) {
        case Player::BATTERPSWINGTYPE_WHIFF1:
        case Player::BATTERPSWINGTYPE_WHIFF2: return AppData::GetInstance().PlaySe(RESSOUND_SND_SE_SWING);
        case Player::BATTERPSWINGTYPE_DEADBALL:
            return AppData::GetInstance().PlaySe(RESSOUND_SND_SE_DEAD_BALL);
    }
}

void ReadyRunners(Team& batting) {
    for (const auto& member : batting.offencePlayerList_) {
        member->runP_[Player::RUNP_RETURN_FLYOUT] = 0;
        member->Reset_goBaseInfo();
    }
}

// The flags of the previous play are cleared here, before the fielders act on the new ball. All
// the places must be filled, because Require does not accept an empty one.
void ReadyFielders(Team& fielding) {
    fielding.SetDeffenceMainStartWait();
    fielding.paramI_[Team::PARAMI_FLYOUTGET] = 0;
    for (const auto& fielder : fielding.deffencePlayerAry_) {
        Require(fielder).ballHolderP_[Player::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] = 0;
    }
}

}  // namespace

void Player::AddScript_setUpBatting() {
    AddScript({SCR_BATTER_SETUP_BATTING});
}

bool Player::ProcScript_setUpBatting(QueuedCommand& /*script*/) {
    ChangeSeb(SEB_CHARA_SWING1);
    ChangeDirect8(DIRECT_RIGHT);
    ChangeDirect4(DIRECT_DOWN_RIGHT);
    return true;
}

// Runs by the step of the match: the swing is decided and queued at the release, the last cell is
// held while the catcher has the ball, and in other steps the batter stands in the first cell.
// Set_batterPParam has to come before AddScript_batterSwing, as the command reads its results on
// each frame.
void Player::Proc_instruction_batter() {
    if (!IsSeb(SEB_CHARA_SWING1) && !IsSeb(SEB_CHARA_BUNT)) ChangeSeb(SEB_CHARA_SWING1);
    switch (gameManager_->GetStep()) {
        case GameManager::STEP_MAIN_P12_BALL_RELEASE: Set_batterPParam(); return AddScript_batterSwing();
        case GameManager::STEP_MAIN_P13_CATCHER_CATCH:
            return SetSebF(Require(GetCharaAnimeSebData()).animeFrame_.Size() - 1);
        default: return SetSebF(0);
    }
}

void Player::Set_batterPParam() {
    Ball& pitch = MatchBall();
    Player& pitcher = Require(GetEnemyTeam().GetPitcher());
    PlayerData& student = *GetPlayerData();

    bool isHit = false;
    // A dead ball short-circuits the test, so IsSwingJudge is not asked about it and the batter
    // loses no stamina to a swing.
    if (pitch.Is_deadBallThrow() || !PlayerData::IsSwingJudge(*this, pitcher)) {
        batterP_[BATTERP_SWINGTYPE] = SwingTypeOfTake(pitch);
    } else {
        isHit = student.IsBattingMatchBallHit(pitch);
        batterP_[BATTERP_SWINGTYPE] =
            isHit ? GameUtil::GetAryRateIndex2(CONTACT_SWING_WEIGHTS) : SwingTypeOfMiss(*this);
        // Swinging costs stamina whether or not the ball is met; a take costs none.
        student.Decrease_physical(PlayerData::DECREASEPHYSICAL_BATTER_SWING,
                                  pitcher.GetPlayerData()->Get_evaParamStatus_pitcher(), GetTeamData());
    }

    // The bunt comes last because it overrides both results from above. Contact then depends only
    // on the outcome stored in the pitch: anything except a strike counts as met.
    const bool isBunt = pitch.paramI_[Ball::PARAMI_THROW_BATTING_BUNT] == 1;
    if (isBunt) {
        batterP_[BATTERP_SWINGTYPE] = BATTERPSWINGTYPE_BUNT;
        isHit = pitch.paramI_[Ball::PARAMI_THROW_BATTING_RESULT] != Ball::BATTINGRESULT_STRIKE;
    }
    batterP_[BATTERP_ISBUNT] = isBunt;
    batterP_[BATTERP_ISHIT] = isHit;
}

// Counts back from the ball's arrival so that the impact falls on it. With arrival 30, impact time
// 8 and cells ending at 4, 8 and 12, the swing starts at 22 and finishes at 34; at count 27 it is
// 5 frames old and shows cell 1. Before the start the age is negative, which gives cell 0. Without
// a hit the contact frame is -1, which a count running up from the release does not match.
Array<int, Player::SWING_P99_MAX> Player::GetBatterSwingAry(int cnt) const {
    const int type = batterP_[BATTERP_SWINGTYPE];
    const Span<int> cellEnds = BATTERPSWINGTYPE_ANIME[type];
    const int arrival = MatchBall().paramI_[Ball::PARAMI_THROW_BATTINGFRAME];
    const int start = arrival - BATTERPSWINGTYPE_IMPACTTIME[type];
    return {1, batterP_[BATTERP_ISHIT] == 1 ? arrival : -1, start + cellEnds[cellEnds.Size() - 1],
            BATTERPSWINGTYPE_SEB[type], CellAt(cellEnds, cnt - start)};
}

void Player::AddScript_batterSwing() {
    AddScript({SCR_BATTER_SWING, 0, 0});
}

// The pose is worked out anew from the match's release count, not from the command's own counter,
// which keeps the swing in step with the ball.
bool Player::ProcScript_batterSwing(QueuedCommand& script) {
    ++script[COUNTER];
    const int sinceRelease = gameManager_->paramI_[GameManager::PARAMI_BALL_RELEASECNT];
    const auto swing = GetBatterSwingAry(sinceRelease);
    if (!IsSeb(swing[SWING_P03_SEB])) ChangeSeb(swing[SWING_P03_SEB]);
    SetSebF(swing[SWING_P04_SEBF]);

    // Contact returns before the miss sound below, and returns false so that the swing plays on to
    // its finish while the defence already runs.
    if (sinceRelease == swing[SWING_P01_TIME_HITFRAME] && script[HAS_HIT] == 0) {
        script[HAS_HIT] = 1;
        gameManager_->Proc_dispThrowBallInfo();
        Batting();
        return false;
    }
    if (sinceRelease == MatchBall().paramI_[Ball::PARAMI_THROW_BATTINGFRAME])
        PlayMissSound(batterP_[BATTERP_SWINGTYPE]);
    if (sinceRelease < swing[SWING_P02_TIME_FINISH]) return false;
    gameManager_->Proc_dispThrowBallInfo();
    return true;
}

void Player::Batting() {
    GameManager& match = *gameManager_;
    match.ChangeStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE);
    match.paramI_[GameManager::PARAMI_DEFFENCE_START_OUTCOUNT] = Outs();
    // One entry is taken off for the batter himself: a list of three gives 2, and an empty list
    // gives 0 instead of -1.
    match.paramI_[GameManager::PARAMI_DEFFENCE_START_BASENUM] =
        std::max(0, GetTeam().offencePlayerList_.Size() - 1);

    Ball& ball = MatchBall();
    // Read before the ball is given its batted flight, so the sound and the speech both follow the
    // outcome decided for the pitch.
    const int outcome = ball.paramI_[Ball::PARAMI_THROW_BATTING_RESULT];
    ball.SetMoveParam_batting(*this);
    PlayContactSound(*this, outcome);

    AddScript_changeRunPState(RUNPSTATE_RUNNER);
    runP_[RUNP_FUKIDASHI_GO_HOMEBASE] = 0;
    // The foul flag is looked at only after SetMoveParam_batting has dealt with the ball.
    if (outcome == Ball::BATTINGRESULT_HOMERUN && !IsBuntSwing() && !ball.CheckFlag(Ball::FLAG_FOUL_SKIP)) {
        Regist_charaFukidashi_player(FUKIDASHI_PLAYER_BATTING_HOMERUN);
    }
    ReadyRunners(GetTeam());
    ReadyFielders(GetEnemyTeam());
}

void Player::Start_batting() {
    Set_baseStart(runP_[RUNP_BASE_ARRIVE]);
}

// The safe mark is cleared for whoever is called, but only a runner, and only after a defence that
// began with a steal, is put back on the base he reached.
void Player::Start_batting_reMatch() {
    runP_[RUNP_ONBASE_SAFEFLAG] = 0;
    if (gameManager_->Is_deffence_from_stealBase() && IsRunner()) Set_baseStart(runP_[RUNP_BASE_ARRIVE]);
}

// Meaningful once Set_batterPParam has run for the pitch; until then it answers for the previous
// one.
bool Player::IsBuntSwing() const {
    return batterP_[BATTERP_SWINGTYPE] == BATTERPSWINGTYPE_BUNT;
}

// The table has an entry for each swing type, takes and bunts included, so this does not mean that
// the bat was swung.
bool Player::IsSwingSeb() const {
    return std::ranges::count(BATTERPSWINGTYPE_SEB, paramI_[PARAMI_SEB]) > 0;
}

}  // namespace game
