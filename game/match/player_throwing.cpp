// A throw: where it goes, how fast and how far, and the motion that lets the ball fly.
#include "game/match/play_terms.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "resources/sound.h"

namespace game {
namespace {

using namespace play;

// Cells of the commands.
constexpr int COUNTER = 1;
// Set only by AddScript_throwBall. The return to the pitcher registers no such cell and hands
// ThrowBall a plain false instead.
constexpr int MAY_STRAY = 2;

/// The frames at which the cells of the throwing motion end, for the worst fielder and for the best.
struct ThrowMotion {
    // Each list rises, since its values are frame numbers counted from the start of the motion and
    // not lengths of cells. The fourth is the frame on which the whole motion is over.
    Array<int, 4> slowest, quickest;
};
// The worst infielder lets go on frame 12 and is done on frame 20, the best on frames 6 and 9.
constexpr ThrowMotion INFIELD_THROW = {{4, 8, 12, 20}, {2, 4, 6, 9}};
constexpr ThrowMotion STEAL_THROW = {{3, 6, 8, 15}, {2, 4, 6, 9}};
constexpr ThrowMotion OUTFIELD_THROW = {{5, 10, 15, 25}, {3, 6, 9, 14}};
/// The ball leaves the hand as this cell ends.
constexpr int RELEASE_CELL = 2;

/// Distance per frame at evaluation 0 and 1000.
constexpr Array<float, 2> THROW_SPEED = {25, 46};
// Each equipped skill adds to the evaluation and also shifts both ends of the speed range, and the
// skills stack. With both, the range 25 to 46 becomes 26.5 to 49 and the evaluation rises by 150.
constexpr struct {
    int skill, eva;
    float slowest, fastest;
} ARM_SKILLS[] = {{SkillData::EFFTYPE_DEFFENCE_STRONG_ARM, 100, 1, 2},
                  {SkillData::EFFTYPE_DEFFENCE_CRAFTSMAN, 50, 0.5f, 1}};
constexpr int AVERAGE_DEFENCE = 500;

// SETTYPE_CHARA aims at the spot where the pitcher stands at that moment, which need not be the
// mound.
constexpr Player::ThrowBallInfo TO_PITCHER = {GameManager::POSITION_PITCHER, GameManager::POSITION_PITCHER,
                                              Ball::SETTYPE_CHARA};
// GetGoalPosFromThrowBallInfo has no case for SETTYPE_STOP, so the thrower faces the aim of the
// throw before.
constexpr Player::ThrowBallInfo NOWHERE = {GameManager::POSITION_PITCHER, GameManager::POSITION_PITCHER,
                                           Ball::SETTYPE_STOP};

/// A throw that has no target goes where the one before it went.
constinit Vector3D lastAim;

// Decides three things at once: the motion table, the speed bonus and the shout. A change here
// moves all of them.
bool IsThrowingOutStealer(const Player& thrower) {
    return UserData::GetInstance().IsMatchForm() && thrower.IsCatcher() &&
           thrower.gameManager_->Is_deffence_from_stealBase();
}

// In this state ballHolderP_ already holds a complete target, which GetThrowBallInfo copies
// unchanged.
bool HasFixedThrow(const Player& holder) {
    return holder.ballHolderP_[Player::BALLHOLDERP_STATE] == Player::BALLHOLDERSTATE_FIXACT;
}

// The receiver is whoever covers the base, while the goal is the position that belongs to the
// base, so the two ids can differ.
Player::ThrowBallInfo ToForceOut(const Team& team, int base) {
    const auto cover = team.GetBaseCoverPlayer(base);
    if (!cover) return NOWHERE;
    return {PositionOf(*cover), GameManager::BASE_TO_POSITION_ID[base], Ball::SETTYPE_BASE};
}

// The goal position stays POSITION_2 even when the shortstop is the receiver. Only the move type
// depends on whether the receiver has reached second: the bag if so, otherwise the receiver's own
// spot.
Player::ThrowBallInfo ToMiddleInfielder(const Player& outfielder) {
    const Team& team = outfielder.GetTeam();
    const int receiver =
        team.GetNearCharaPosFrom2Pos(outfielder.pos_, GameManager::POSITION_2, GameManager::POSITION_SHORT);
    const bool isOnSecond = Require(team.deffencePlayerAry_[receiver]).IsOnBase(GameManager::BASE_2);
    return {receiver, GameManager::POSITION_2, isOnSecond ? Ball::SETTYPE_BASE : Ball::SETTYPE_CHARA};
}

// The two shouts exclude each other, because the first rules out the catcher and the second
// requires him. A catch count of 1 limits the first to the opening catch, so relay throws stay
// silent.
void ShoutThrow(Player& thrower) {
    const bool isBaseman = thrower.IsInFieldPlayer() && !thrower.IsPitcher() && !thrower.IsCatcher();
    if (isBaseman && HasFixedThrow(thrower) && MatchBall().paramI_[Ball::PARAMI_DEFFENCE_CATCHNUM] == 1) {
        thrower.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_DEFFENCE_THROW_GROUNDER);
    } else if (IsThrowingOutStealer(thrower)) {
        thrower.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_DEFFENCE_THROW_STEALBASE);
    }
}

// Returns true to end the command. The Span lets both the fixed four-cell motion and the
// animation's own frame list be passed.
bool FinishThrow(Player& thrower, int frame, Span<int> cellEnds) {
    if (frame < cellEnds[cellEnds.Size() - 1]) return false;
    thrower.ChangeSeb(Player::SEB_CHARA_WALK);
    return true;
}

// The stamina a pitch costs depends on the batter being faced, so the other side must have a
// batter when this runs.
void CountPitch(const Player& pitcher) {
    const Player& batter = Require(pitcher.GetEnemyTeam().GetBatter());
    PlayerData& student = *pitcher.GetPlayerData();
    student.AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_THROWNUM, 1);
    student.Decrease_physical(PlayerData::DECREASEPHYSICAL_PITCHER_THROWBALL,
                              batter.GetPlayerData()->Get_evaParamStatus_batter(), pitcher.GetTeamData());
}

}  // namespace

// The rules are tried from top to bottom and the first match wins, so their order is their
// priority. A pitch comes before everything, and a fixed target beats a force out.
Player::ThrowBallInfo Player::GetThrowBallInfo() {
    const int step = gameManager_->GetStep();
    if (IsPitcher() && (step == GameManager::STEP_MAIN_P11_PITCHER_SETUP ||
                        step == GameManager::STEP_MAIN_P12_BALL_RELEASE)) {
        return {GameManager::POSITION_CATCHER, GameManager::POSITION_CATCHER, Ball::SETTYPE_PITCHER_THROW};
    }
    if (step == GameManager::STEP_MAIN_P30_BALL_RETURN) return TO_PITCHER;
    if (HasFixedThrow(*this)) {
        return {ballHolderP_[BALLHOLDERP_GOCHARAID], ballHolderP_[BALLHOLDERP_GOPOSITIONID],
                ballHolderP_[BALLHOLDERP_MOVETYPE]};
    }
    if (const auto forceOut = GetTeam().GetThrowOutTarget_outInfo())
        return ToForceOut(GetTeam(), forceOut->base);
    // A pitcher who makes the catch matches neither line and goes on to the throw to a base below.
    if (gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH)) {
        if (IsOutFieldPlayer()) return ToMiddleInfielder(*this);
        if (IsInFieldPlayer() && !IsPitcher()) return TO_PITCHER;
    }
    // The third baseman cannot throw to himself, so he gets first base; everybody else throws to
    // third.
    const int baseman = IsThird() ? GameManager::POSITION_1 : GameManager::POSITION_3;
    return {baseman, baseman, Ball::SETTYPE_BASE};
}

// Besides returning the goal this overwrites lastAim, which all players share, so even a call made
// only to turn a player changes what a later throw without a target gets.
Vector3D Player::GetGoalPosFromThrowBallInfo(const ThrowBallInfo& throwBallInfo, bool isDeadBall) {
    const int position = throwBallInfo[THROWBALLINFO_GOPOSITIONID];
    switch (throwBallInfo[THROWBALLINFO_MOVETYPE]) {
        case Ball::SETTYPE_CHARA:
            lastAim = Require(GetTeam().deffencePlayerAry_[throwBallInfo[THROWBALLINFO_GOCHARAID]]).pos_;
            break;
        case Ball::SETTYPE_BASE: lastAim = Map::POSITION_BASEPOS[position]; break;
        case Ball::SETTYPE_PITCHER_THROW:
            // A dead ball is aimed at the batter's body instead of the catcher's place.
            lastAim = isDeadBall ? Require(GetEnemyTeam().GetBatter()).pos_ : Map::POSITION_POS[position];
            break;
    }
    return lastAim;
}

// With the strong arm skill an evaluation of 900 counts as 1000, and the top speed is then 48
// instead of 46.
float Player::GetThrowSpeed() const {
    const PlayerData& student = *GetPlayerData();
    int eva = student.GetEva_throwSpeed();
    Array<float, 2> range = THROW_SPEED;
    for (const auto& arm : ARM_SKILLS) {
        if (!student.Is_equipSkill(arm.skill)) continue;
        eva += arm.eva;
        range = {range[0] + arm.slowest, range[1] + arm.fastest};
    }
    const float speed = ByEva(eva, range[0], range[1]);
    // The bonus against a stealer shrinks as the arm improves: without skills 25 becomes 28.75 at
    // evaluation 0, and 46 becomes 48.3 at 1000.
    return IsThrowingOutStealer(*this) ? speed * ByEva(eva, 1.15f, 1.05f) : speed;
}

// The worst fielder reaches a little beyond one base length, the best a little beyond two.
float Player::GetThrowDisMax() const {
    return ByEva(GetPlayerData()->GetEva_deffence(), Map::BASE_TO_BASE_DIS * 1.1f,
                 Map::BASE_TO_BASE_DIS * 2.2f);
}

// The same for every player. The throwing motion and range read the evaluation from the player
// data instead.
int Player::GetDeffenceEva() const {
    return AVERAGE_DEFENCE;
}

// The steal is asked about first, so a catcher gets its shorter motion even where he counts as an
// infielder.
Array<int, 4> Player::GetThrowBallReleaseAnime() const {
    const ThrowMotion& motion = IsThrowingOutStealer(*this) ? STEAL_THROW
                                : IsInFieldPlayer()         ? INFIELD_THROW
                                                            : OUTFIELD_THROW;
    const int eva = GetPlayerData()->GetEva_deffence();
    Array<int, 4> cellEnds;
    for (int cell = 0; cell < cellEnds.Size(); ++cell)
        cellEnds[cell] = ByEva(eva, motion.slowest[cell], motion.quickest[cell]);
    return cellEnds;
}

// Uses the same cells as ProcScript_throwBall, so the answer matches the frame on which the ball
// really leaves. For the worst outfielder that is 15, or 25 for the end.
int Player::GetThrowBallReleaseTime(bool isEndTime) const {
    const auto cellEnds = GetThrowBallReleaseAnime();
    return cellEnds[isEndTime ? cellEnds.Size() - 1 : RELEASE_CELL];
}

void Player::AddScript_throwBall(bool isExistGap) {
    // The counter starts at 0 and is raised before it is read, so the first run of the command is
    // frame 1.
    AddScript({SCR_THROW_BALL, 0, isExistGap});
}

bool Player::ProcScript_throwBall(QueuedCommand& script) {
    const int frame = ++script[COUNTER];
    if (frame == 1) {
        ChangeSeb(SEB_CHARA_THROW);
        // Without a ball the motion still plays to its end, but the player is not turned and
        // ThrowBall does nothing.
        if (const auto ball = haveBall_.lock()) {
            SetDirectFrom2Pos(pos_,
                              GetGoalPosFromThrowBallInfo(GetThrowBallInfo(), ball->Is_deadBallThrow()));
        }
    }
    const auto cellEnds = GetThrowBallReleaseAnime();
    SetSebF(CellAt(cellEnds, frame));
    // Compared for equality so that the shout and the release happen on one frame, while the
    // motion runs on.
    if (frame == cellEnds[RELEASE_CELL]) {
        ShoutThrow(*this);
        ThrowBall(false, script[MAY_STRAY] == 1);
    }
    return FinishThrow(*this, frame, cellEnds);
}

void Player::AddScript_returnToPitcher() {
    AddScript({SCR_RETURN_TO_PITCHER, 0});
}

bool Player::ProcScript_returnToPitcher(QueuedCommand& script) {
    const int frame = ++script[COUNTER];
    if (frame == 1) {
        ChangeSeb(SEB_CHARA_THROW);
        if (!haveBall_.expired())
            SetDirectFrom2Pos(pos_, Map::POSITION_BASEPOS[GameManager::POSITION_PITCHER]);
    }
    // The frames come from the animation itself, so this throw takes no account of the player's
    // evaluation. The list must reach at least to RELEASE_CELL.
    const Vector<int>& cellEnds = AppData::GetInstance().charaAnimeSebData_[SEB_CHARA_THROW].animeFrame_;
    // Only the facing is fixed to the mound above; where the ball flies is still decided by
    // GetThrowBallInfo.
    if (frame == cellEnds[RELEASE_CELL]) ThrowBall(false, false);
    return FinishThrow(*this, frame, cellEnds);
}

void Player::ThrowBall(bool isPitcher, bool isExistGap) {
    // The local pointer keeps the ball alive through ReleaseBall. Leaving early also means that no
    // pitch is counted and no sound is played.
    const auto ball = haveBall_.lock();
    if (!ball) return;
    if (isPitcher) CountPitch(*this);
    if (UserData::GetInstance().IsMatchForm()) {
        AppData::GetInstance().PlaySe(isPitcher ? RESSOUND_SND_SE_PITCHING : RESSOUND_SND_SE_THROWING);
    }
    // The target is worked out again at release, so it can differ from the one the player turned
    // to on frame 1. This comes before ReleaseBall, while the thrower still holds the ball.
    ball->SetMoveParam(*this, GetThrowBallInfo(), isExistGap);
    ReleaseBall();
}

}  // namespace game
