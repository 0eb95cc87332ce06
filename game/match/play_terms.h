#pragma once
// The small vocabulary that the rules of pitching, batting, fielding and running are written in.

#include <utility>

#include "framework/base/array.h"
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/match_rules.h"
#include "game/match/team.h"
#include "game/state/players/player_constants.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/player.h"

namespace game::play {

using rules::NO_BASE;
/// The way from one base to the next, in the units of a runner's progress.
constexpr int WHOLE_WAY = 100;

constexpr int NextBase(int base) {
    if (base == NO_BASE) return GameManager::BASE_1;
    return base == GameManager::BASE_HOME ? base : (base + 1) % GameManager::BASE_MAX;
}

/// Bases in the order in which they are reached: home plate comes last, as 4.
constexpr int RunningOrder(int base) {
    return base == GameManager::BASE_HOME ? GameManager::BASE_MAX : base;
}

/// The pitch, or the batted or thrown ball. Throws before play starts.
inline Ball& MatchBall() {
    return Require(GameManager::GetInstance().GetBall());
}

/// The ball of a home run is followed for three seconds; after that nobody plans for it any more.
inline bool IsHomeRunBallGone() {
    constexpr int FLIGHT_TIME = 60;
    const GameManager& match = GameManager::GetInstance();
    return match.IsStep(GameManager::STEP_MAIN_P26_HOMERUN) &&
           match.paramI_[GameManager::PARAMI_STEPCNT] >= FLIGHT_TIME;
}

inline int PositionOf(const Player& fielder) {
    return fielder.paramI_[Player::PARAMI_DEFFENCE_POSITION];
}

/// The role bit of the fielder who covers each base.
constexpr Array<int, GameManager::BASE_MAX> BASE_COVER_ROLES = {
    Team::DEFFENCEROLEFLAG_BASECOVER_H, Team::DEFFENCEROLEFLAG_BASECOVER_1,
    Team::DEFFENCEROLEFLAG_BASECOVER_2, Team::DEFFENCEROLEFLAG_BASECOVER_3};

inline bool HasRole(const Player& fielder, int roles) {
    return fielder.GetTeam().CheckDeffenceRoleFlag(PositionOf(fielder), roles);
}

/// NO_BASE when the fielder covers none.
inline int CoveredBase(const Player& fielder) {
    for (const int base :
         {GameManager::BASE_1, GameManager::BASE_2, GameManager::BASE_3, GameManager::BASE_HOME}) {
        if (HasRole(fielder, BASE_COVER_ROLES[base])) return base;
    }
    return NO_BASE;
}

/// Frames until the player is at `pos`, from a standstill.
inline int FramesTo(const Player& player, const Vector3D& pos) {
    return player.GetMoveArriveTime(GameUtil::GetLenFrom2Pos(player.pos_, pos));
}

// Cells of SEB_CHARA_DEFENCE.
constexpr int LOW_CATCH_CELL = 0;
constexpr int HIGH_CATCH_CELL = 1;

/// Turns the fielder to where the ball is coming from.
inline void FaceAgainst(Player& fielder, const Ball& ball) {
    fielder.ChangeDirect8(GameManager::GetReverseDirect(ball.paramI_[Ball::PARAMI_MOVE_DIRECT8]));
    fielder.ChangeDirect4(GameManager::GetReverseDirect(ball.paramI_[Ball::PARAMI_MOVE_DIRECT4]));
}

/// The batter is on his way to first after a walk or being hit.
inline bool IsAwardingBase() {
    const GameManager& match = GameManager::GetInstance();
    return match.IsStep(GameManager::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL) ||
           match.IsStep(GameManager::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE);
}

inline bool HasTwoStrikes() {
    return GameManager::GetInstance().GetCount(GameManager::COUNTIDX_STRIKE) >= 2;
}

inline int Outs() {
    return GameManager::GetInstance().GetCount(GameManager::COUNTIDX_OUT);
}

inline float Distance(const Vector3D& a, const Vector3D& b) {
    return GameUtil::GetLenFrom2Pos(a, b);
}

inline float DistanceToBase(const Vector3D& pos, int base) {
    return Distance(pos, Map::GetPosFromBase(base));
}

constexpr int Scaled(int value, int percent) {
    return value * percent / 100;
}

inline bool Chance(int percent) {
    return GameUtil::Random(100) < percent;
}

/// One of a hundred evenly spaced values from `first` to `last`.
template <class T>
T DrawBetween(T first, T last) {
    return GameUtil::RateConvert(static_cast<T>(GameUtil::Random(100)), T{0}, T{99}, first, last, true);
}

/// `worst` for an evaluation of 0, `best` at the top of the scale.
template <class T>
T ByEva(int eva, T worst, T best) {
    return GameUtil::RateConvert(static_cast<T>(eva), T{0}, T{PlayerConstants::EVA_MAX}, worst, best, true);
}

inline int WeightedMean(int a, int weightA, int b, int weightB) {
    const int weight = weightA + weightB;
    return weight == 0 ? 0 : static_cast<int>(static_cast<float>(weightA * a + weightB * b) / weight);
}

/// The cell of an animation that shows at `frame`, given the frames at which the cells end.
inline int CellAt(Span<int> cellEnds, int frame) {
    int cell = 0;
    while (cell < cellEnds.Size() - 1 && frame >= cellEnds[cell]) ++cell;
    return cell;
}

/// Not stable, and play depends on where it leaves equal elements: of several that belong in a place, the one
/// already there stays, else the last of them takes it.
template <class List, class Before>
void ExchangeSort(List& list, Before before) {
    for (int place = 0; place < list.Size() - 1; ++place) {
        for (int other = list.Size() - 1; other > place; --other) {
            if (before(list[other], list[place])) std::swap(list[place], list[other]);
        }
    }
}

}  // namespace game::play
