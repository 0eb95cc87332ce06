// What the fielder with the ball does. Every frame he scores each thing he could do and does the best, until
// that is a throw.
#include <algorithm>
#include <cstdlib>

#include "game/match/play_terms.h"

namespace game {
namespace {

using namespace play;

// Proc_instruction_ballHolderDecide deals with the match step and hands open play to
// Proc_ballHolder. There BestCandidate takes the highest of the scores that ListCandidates gathers
// for throwing, stepping on the covered base, chasing a runner and using the relay man. Moves are
// chosen afresh at each call, while FixThrow changes the holder's state and records the receiver.
// All the weights share one scale, so changing one shifts the balance between the actions: a force
// out at 200 outranks the relay's flat 120 by itself.
constexpr int BALLHOLDER_EVA_FORCEOUT = 200;
constexpr int BALLHOLDER_EVA_FORCEOUT_RUN = 250;
constexpr int BALLHOLDER_EVA_THROW_RUN_BASE = 90;
constexpr int BALLHOLDER_EVA_THROW_RUN_DIS_RUNNER = 60;
constexpr int BALLHOLDER_EVA_THROW_RUN_DIS_CENTER = 60;
constexpr int BALLHOLDER_EVA_THROW_EVA1_NEARDIS = 30;
constexpr int BALLHOLDER_EVA_THROW_EVA2_GOBASE = 30;
constexpr int BALLHOLDER_EVA_THROW_EVA3_OUT = 30;
constexpr Array<int, GameManager::BASE_MAX> BALLHOLDER_EVA_BASEADD = {40, 10, 20, 30};
constexpr int BALLHOLDER_EVA_RELAY = 120;
/// For each check in a row at which a runner has not moved, so that no stand-off lasts.
constexpr int BALLHOLDER_EVA_STANDING = 3;

/// A runner who has been on his base for longer than this is left alone.
constexpr int SETTLED_TIME = 30;
/// With other runners about, the throw to first is tried even when it looks this many frames late.
constexpr int FIRST_BASE_ALLOWANCE = 5;
/// A runner is caught in the open within this much progress of half-way.
constexpr int RUNDOWN_ZONE = 20;
constexpr float CHASE_SPEED = 1.15f;
/// A throw waits until its receiver would be at the base this many frames ahead of it.
constexpr int RECEIVER_HEAD_START = 5;

// Throws and steps carry a runner and a base, a chase only the runner, and the relay and the wait
// neither. The runner is borrowed from the team's list, so a candidate must not outlive him.
struct Candidate {
    int score;
    /// A Player::BALLHOLDER_ACT_.
    int act;
    const Player* runner = nullptr;
    int base = NO_BASE;
};

/// Which base a throw goes to, as the runner sees it.
enum Target { LAST_REACHED, HEADING_FOR, ONE_FURTHER };

/// `weight` up to `near` and nothing from `far` on, both in distances between two bases.
int Nearness(float distance, float far, float near, int weight) {
    const float side = Map::BASE_TO_BASE_DIS;
    // The range runs downward from far to near, so a shorter distance scores more. With far 1,
    // near 0.4 and weight 30, a runner 0.7 of a base path away gets about 15; the cast drops any
    // fraction.
    return static_cast<int>(
        GameUtil::RateConvert(distance, far * side, near * side, 0.0f, static_cast<float>(weight), true));
}

int BaseOf(const Player& runner, Target target) {
    if (target == LAST_REACHED) return runner.runP_[Player::RUNP_BASE_ARRIVE];
    const int next = runner.runP_[Player::RUNP_BASE_NEXT];
    return target == HEADING_FOR ? next : (next + 1) % GameManager::BASE_MAX;
}

bool ThrowForcesOut(const Player& holder, const Player& runner, int base) {
    const bool hasCompany = runner.GetTeam().offencePlayerList_.Size() >= 2;
    const int allowance = base == GameManager::BASE_1 && hasCompany ? FIRST_BASE_ALLOWANCE : 0;
    // The time comparison is strict. With the allowance of 5 and a runner 40 frames from first, a
    // throw of 44 frames passes and one of 45 does not.
    return holder.GetTeam().IsForceOut(base, runner) &&
           holder.IsFastArrive_ballThanMove(Map::GetPosFromBase(base), runner, allowance);
}

// Compares arrival times already stored for each base, where ThrowForcesOut works them out from
// positions. The slots must follow base order from home, and a tie goes to the runner.
bool BallBeatsRunner(const Player& holder, const Player& runner, int base) {
    return holder.GetTeam().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base] <
           runner.runP_[Player::RUNP_ARRIVETIME_BASE_H + base];
}

// With one out and no steal, a runner heading for second and within 0.4 of a base path of it gives
// 30 for distance, 20 for the base, 30 for heading there and 30 if the ball wins: 110, below the
// relay's 120. A force lifts that to 310.
int ThrowScore(const Player& holder, const Player& runner, Target target) {
    const int base = BaseOf(runner, target);
    const bool isSteal = runner.Is_stealBaseAct() && holder.gameManager_->Is_deffence_from_stealBase();
    const bool leadRunnerMatters = Outs() < 2;
    const bool isAhead = base == runner.runP_[Player::RUNP_BASE_NEXT] || target == ONE_FURTHER;

    int score = Nearness(DistanceToBase(runner.pos_, base), 1, 0.4f, BALLHOLDER_EVA_THROW_EVA1_NEARDIS);
    if (isSteal || leadRunnerMatters) score += BALLHOLDER_EVA_BASEADD[base];
    if (ThrowForcesOut(holder, runner, base)) score += BALLHOLDER_EVA_FORCEOUT;
    if (leadRunnerMatters && target == HEADING_FOR) score += BALLHOLDER_EVA_THROW_EVA2_GOBASE;
    // On a steal the base he heads for earns the bonus without a look at arrival times; otherwise
    // the ball must beat him to a base ahead.
    if (isSteal ? target == HEADING_FOR : isAhead && BallBeatsRunner(holder, runner, base)) {
        score += BALLHOLDER_EVA_THROW_EVA3_OUT;
    }
    return score;
}

// A force is worth 250 here against 200 for a throw, which favours the holder's own feet. Unlike
// in ThrowScore, the base weight counts whatever the number of outs.
int StepOnBaseScore(const Player& holder, const Player& runner, int base) {
    const bool forcesOut = holder.GetTeam().IsForceOut(base, runner) &&
                           holder.IsFastArrive_MovethanMove(Map::GetPosFromBase(base), runner);
    return BALLHOLDER_EVA_BASEADD[base] +
           Nearness(DistanceToBase(runner.pos_, base), 0.5f, 0.15f, BALLHOLDER_EVA_THROW_RUN_BASE) +
           (forcesOut ? BALLHOLDER_EVA_FORCEOUT_RUN : 0);
}

// A runner 10 off half-way gives 30, a holder within 0.1 of a base path of him adds 60, and 5
// unchanged checks add 15: 105 in all. The last part has no ceiling, and from 41 checks on it
// passes the relay's 120 alone.
int ChaseScore(const Player& holder, const Player& runner) {
    const int offMiddle = std::abs(WHOLE_WAY / 2 - runner.runP_[Player::RUNP_BASE_PROCESS]);
    return GameUtil::RateConvert(offMiddle, 0, RUNDOWN_ZONE, BALLHOLDER_EVA_THROW_RUN_DIS_CENTER, 0, true) +
           Nearness(Distance(holder.pos_, runner.pos_), 0.5f, 0.1f, BALLHOLDER_EVA_THROW_RUN_DIS_RUNNER) +
           BALLHOLDER_EVA_STANDING * runner.runP_[Player::RUNP_UNCHANGEPOS_CNT];
}

bool CanRelay(const Player& holder) {
    return holder.IsOutFieldPlayer() &&
           holder.GetTeam().GetDeffenceRolePlayer(Team::DEFFENCEROLEFLAG_RELAY) &&
           DistanceToBase(holder.pos_, GameManager::BASE_HOME) >= Map::BASE_TO_BASE_DIS;
}

// A count of 30 still passes and 31 does not. Stepping and chasing use this test, whereas throws
// leave out any runner who is on a base.
bool IsUnsettled(const Player& runner) {
    return runner.IsRunner() && runner.runP_[Player::RUNP_ONBASE_CNT] <= SETTLED_TIME;
}

Vector<Candidate> ListCandidates(const Player& holder) {
    const auto& runners = holder.GetEnemyTeam().offencePlayerList_;
    const int ownBase = CoveredBase(holder);
    Vector<Candidate> candidates;
    for (const auto& runner : runners) {
        if (!runner->IsRunner() || runner->IsOnBase()) continue;
        for (const Target target : {LAST_REACHED, HEADING_FOR, ONE_FURTHER}) {
            const int base = BaseOf(*runner, target);
            // A throw to the base he covers himself is left out; the next loop scores stepping on
            // it instead.
            if (base == NO_BASE || base == ownBase) continue;
            candidates.Add(
                {ThrowScore(holder, *runner, target), Player::BALLHOLDER_ACT_THROW, runner.get(), base});
        }
    }
    for (const auto& runner : runners) {
        if (ownBase == NO_BASE || !IsUnsettled(*runner)) continue;
        candidates.Add({StepOnBaseScore(holder, *runner, ownBase), Player::BALLHOLDER_ACT_MOVETOBASE,
                        runner.get(), ownBase});
    }
    for (const auto& runner : runners) {
        if (!IsUnsettled(*runner)) continue;
        candidates.Add({ChaseScore(holder, *runner), Player::BALLHOLDER_ACT_MOVETORUNNER, runner.get()});
    }
    if (CanRelay(holder)) candidates.Add({BALLHOLDER_EVA_RELAY, Player::BALLHOLDER_ACT_THROW_RELAY});
    return candidates;
}

Candidate BestCandidate(const Player& holder) {
    Vector<Candidate> candidates = ListCandidates(holder);
    // With no runner to play on and no relay the list is empty, and there is no first element to
    // return.
    if (candidates.IsEmpty()) return {0, Player::BALLHOLDER_ACT_WAIT};
    ExchangeSort(candidates, [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    return candidates[0];
}

void FixThrow(Player& holder, const Player& receiver, int base, int moveType) {
    holder.ChangeBallHolderState(Player::BALLHOLDERSTATE_FIXACT);
    holder.ballHolderP_[Player::BALLHOLDERP_GOCHARAID] = PositionOf(receiver);
    holder.ballHolderP_[Player::BALLHOLDERP_GOPOSITIONID] = GameManager::BASE_TO_POSITION_ID[base];
    holder.ballHolderP_[Player::BALLHOLDERP_MOVETYPE] = moveType;
    holder.AddScript_throwBall(true);
}

void RunToBase(Player& holder, int base) {
    holder.SetMoveParam(Map::GetPosFromBase(base));
}

void GetBallToBase(Player& holder, int base) {
    const auto cover = holder.GetTeam().GetBaseCoverPlayer(base);
    if (!cover) return;
    // Until the cover man is far enough ahead of the ball, the holder carries it toward the base
    // himself, and a later decision can still become a throw. A cover man 20 frames away is thrown
    // to when the ball would take 26 frames, but not 25.
    if (holder.IsFastArrive_moveThanBall(Map::GetPosFromBase(base), *cover)) {
        FixThrow(holder, *cover, base, Ball::SETTYPE_BASE);
    } else {
        RunToBase(holder, base);
    }
}

// Reached when there was nothing to score. An outfielder throws from wherever he is, with no
// receiver recorded here; another fielder turns toward home if he is inside the field and runs
// there if he is not.
void BringBallIn(Player& holder) {
    if (holder.IsOutFieldPlayer()) {
        holder.AddScript_throwBall(true);
    } else if (holder.gameManager_->IsInField(holder.pos_)) {
        holder.SetDirectFrom2Pos(holder.pos_, Map::GetPosFromBase(GameManager::BASE_HOME));
        holder.SetSebF(0);
    } else {
        RunToBase(holder, GameManager::BASE_HOME);
    }
}

// The fraction of the flight time is dropped: a release of 8 frames and a distance of 205 at speed
// 10 give 28.
int ThrowTime(const Player& thrower, const Vector3D& to) {
    return thrower.GetThrowBallReleaseTime() +
           static_cast<int>(Distance(thrower.pos_, to) / thrower.GetThrowSpeed());
}

}  // namespace

void Player::Proc_instruction_ballHolderDecide() {
    const int step = gameManager_->GetStep();
    // This comparison relies on the step constants rising in the order of play.
    if (step < GameManager::STEP_MAIN_P20_MAIN_DEFFENCE) {
        if (IsPitcher()) AddScript_pitcherWait();
        if (IsCatcher() && step == GameManager::STEP_MAIN_P13_CATCHER_CATCH) {
            AddScript_catcherWait();
            AddScript_catcherNextDecide();
        }
    } else if (step == GameManager::STEP_MAIN_P30_BALL_RETURN) {
        if (IsPitcher()) return gameManager_->Proc_GoBatterStep_fromBallReturn();
        AddScript_throwBall(!IsCatcher());
    } else if (step != GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE || !IsCatcher()) {
        Proc_ballHolder();
    }
}

void Player::Proc_ballHolder() {
    const Candidate best = BestCandidate(*this);
    switch (best.act) {
        // Aims at where the runner is now, so the chase follows him only by being decided again.
        case BALLHOLDER_ACT_MOVETORUNNER: SetMoveParam(best.runner->pos_, CHASE_SPEED); return;
        case BALLHOLDER_ACT_MOVETOBASE: return RunToBase(*this, best.base);
        case BALLHOLDER_ACT_THROW: return GetBallToBase(*this, best.base);
        case BALLHOLDER_ACT_THROW_RELAY:
            // Looked up again because the candidate carries no receiver.
            if (const auto relayMan = GetTeam().GetDeffenceRolePlayer(Team::DEFFENCEROLEFLAG_RELAY))
                FixThrow(*this, *relayMan, GameManager::BASE_2, Ball::SETTYPE_CHARA);
            return;
        case BALLHOLDER_ACT_WAIT: return BringBallIn(*this);
    }
}

bool Player::IsFastArrive_ballThanMove(const Vector3D& catchPos, const Player& movePlayer,
                                       int extraFrames) const {
    return ThrowTime(*this, catchPos) < extraFrames + FramesTo(movePlayer, catchPos);
}

bool Player::IsFastArrive_MovethanMove(const Vector3D& goalPos, const Player& movePlayer) const {
    return FramesTo(*this, goalPos) < FramesTo(movePlayer, goalPos);
}

bool Player::IsFastArrive_moveThanBall(const Vector3D& catchPos, const Player& catchPlayer) const {
    return FramesTo(catchPlayer, catchPos) + RECEIVER_HEAD_START < ThrowTime(*this, catchPos);
}

}  // namespace game
