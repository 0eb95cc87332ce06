// The batting side's plan, remade every frame: which base each runner makes for, and how far he goes.
#include <algorithm>

#include "game/match/play_terms.h"
#include "game/state/players/player_data.h"

namespace game {
namespace {

using namespace play;

// How far a runner goes toward the next base, in percent.
constexpr int LEAD = 15;
constexpr int LEAD_TO_STEAL_THIRD = 20;
constexpr int TAG_UP_LEAD = 5;
constexpr int SHALLOW_FLY_LEAD = 20;
constexpr int DEEP_FLY_LEAD = 80;
constexpr int SHORT_OF_HOME = 90;

/// A ball that is down sooner than this is no fly to the runners.
constexpr int FLY_TIME = 10;
/// They count on a fly dropping when its fielder is this many frames late.
constexpr int SURE_DROP_TIME = 5;

// The runners expect the fielders to be slower than they could be: the more so the more runners there are,
// and the more the next base is worth.
constexpr Array<float, 5> CROWD_RATE = {1.0f, 1.0f, 1.1f, 1.15f, 1.2f};
// Indexed by the base he is making for, so the order is home, first, second, third. Home carries
// the highest rate.
constexpr Array<float, GameManager::BASE_MAX> BASE_RATE = {1.2f, 1.0f, 1.1f, 1.15f};
/// A runner keeps his base while a fielded ball is this near.
constexpr float BALL_TOO_NEAR = 500;
constexpr float BALL_FAR_AWAY = 2000;
/// After this many frames on a base he has stopped for good, unless he is tagging up.
constexpr int STOPPED_TIME = 20;

bool StartedFrom(const Player& member, int base) {
    return member.runP_[Player::RUNP_BASE_START] == base;
}

int ArrivedBase(const Player& runner) {
    return runner.runP_[Player::RUNP_BASE_ARRIVE];
}

int BaseAhead(const Player& runner) {
    return NextBase(ArrivedBase(runner));
}

// The base ahead is the goal and the last base reached is the origin. A percentage below WHOLE_WAY
// makes it a lead: he goes that far and no further.
void Advance(Player& runner, int percentOfWay = WHOLE_WAY) {
    runner.SetRunningNextBase(BaseAhead(runner), ArrivedBase(runner), percentOfWay);
}

// Same call as Advance with the two bases swapped, so a runner caught between bases turns back to
// the last one he reached, and one standing on it keeps it.
void Stay(Player& runner) {
    runner.SetRunningNextBase(ArrivedBase(runner), BaseAhead(runner), WHOLE_WAY);
}

void AdvanceIf(bool go, Player& runner) {
    return go ? Advance(runner) : Stay(runner);
}

// Before his wait is over the plan is left untouched, so the lead set in the earlier steps stays
// in force. With a wait of 3, counts 0 to 2 change nothing, 3 starts the run and shows the
// balloon, and later counts only renew the run. The equality test keeps the balloon from being
// registered again on each frame.
void BreakWithThePitch(Player& runner) {
    const int sincePitch = runner.gameManager_->paramI_[GameManager::PARAMI_STEPCNT];
    const int wait = runner.runP_[Player::RUNP_STEALBASE_WAIT];
    if (!runner.Is_stealBaseAct() || sincePitch < wait) return;
    Advance(runner);
    if (sincePitch == wait) runner.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_RUNNER_BASESTEAL);
}

// Applies to runners who began the play on a base. The batter has no base to return to, so he
// never waits on a fly and is planned by RunnerDecision instead.
bool MustWatchFly(const Player& runner) {
    return runner.gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY) &&
           !StartedFrom(runner, NO_BASE) && ArrivedBase(runner) != NO_BASE &&
           MatchBall().paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] >= FLY_TIME;
}

int LeadOnFly(const Player& runner) {
    const Ball& ball = MatchBall();
    const Team& fielding = runner.GetEnemyTeam();
    const Player& fielder =
        Require(fielding.deffencePlayerAry_[fielding.GetNearPosition(ball.catchPos_, false)]);
    // Frames until the ball lands: its whole fall time less the frames already flown. With 60 and
    // 20, 40 are left, and a fielder who needs 45 or more is expected to miss it.
    const int timeLeft = ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] - ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    const bool isFromThird = StartedFrom(runner, GameManager::BASE_3);

    // With two outs a catch ends the half anyway, so there is nothing to lose by running. A runner
    // from third still stops at 90 percent and does not score before the ball is down.
    if (FramesTo(fielder, ball.fallPos_) >= timeLeft + SURE_DROP_TIME || Outs() >= 2) {
        return isFromThird ? SHORT_OF_HOME : WHOLE_WAY;
    }
    // After a catch he has to start again from his base, and after a foul he has to return to it,
    // so he stays within a few steps.
    if (isFromThird || runner.gameManager_->IsFoul(ball.pos_, ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM]))
        return TAG_UP_LEAD;
    // Depth is measured from the base he started on, not from home. A ball falling one base length
    // away allows a 20 percent lead and one five lengths away 80 percent, since a deep throw
    // leaves more time to get back.
    const float depth = DistanceToBase(ball.fallPos_, runner.runP_[Player::RUNP_BASE_START]);
    return static_cast<int>(GameUtil::RateConvert(depth, Map::BASE_TO_BASE_DIS, 5 * Map::BASE_TO_BASE_DIS,
                                                  float{SHALLOW_FLY_LEAD}, float{DEEP_FLY_LEAD}, true));
}

/// One runner's choice between the next base and the last, while the ball is in play.
class RunnerDecision {
public:
    // The index is the place in offencePlayerList_, which runs from the rearmost runner at 0 to
    // the foremost at the end. The object keeps references only and is meant to live for one
    // Make() call.
    RunnerDecision(const Team& batting, int index)
        : batting_(batting),
          fielding_(batting.GetEnemyTeam()),
          match_(*batting.gameManager_),
          ball_(MatchBall()),
          index_(index),
          runner_(*batting.offencePlayerList_[index]) {}

    // The rules are tried in order of force: a forced advance, a reason to hold, a steal under
    // way, and only then the weighing of times. The first three return before Commit, so they
    // neither record a decision nor use up the one change of mind.
    void Make() {
        if (const int forcedTo = fielding_.GetForceOutBase(runner_); forcedTo != NO_BASE) {
            return runner_.SetRunningNextBase(forcedTo, ArrivedBase(runner_), WHOLE_WAY);
        }
        if ((IsOnHisBase() && IsBallThreatening()) || runner_.IsExistFrontRunnerOnBaseWait())
            return Stay(runner_);
        if (IsStealing()) return Go();

        const bool go = IsOnHisBase() ? WouldLeaveBase() : WouldKeepGoing();
        // A refusal means that the recorded decision is the opposite of `go`, so following !go
        // carries on with what he was doing.
        if (!Commit(go)) return AdvanceIf(!go, runner_);
        return go ? Go() : Stay(runner_);
    }

private:
    // The lower bound leaves out both the batter who has reached nothing yet and a runner whose
    // last base is home.
    bool IsOnHisBase() const {
        return ArrivedBase(runner_) >= GameManager::BASE_1 && runner_.IsOnBase(ArrivedBase(runner_));
    }

    bool IsBallThreatening() const {
        return ball_.CheckFlag(Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH) ||
               (match_.IsDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH) &&
                Distance(runner_.pos_, ball_.pos_) < BALL_TOO_NEAR);
    }

    // The last condition ends the steal on arrival: once the base reached differs from the one he
    // started on, he weighs any further advance like everyone else.
    bool IsStealing() const {
        return match_.Is_deffence_from_stealBase() && runner_.Is_stealBaseAct() &&
               StartedFrom(runner_, ArrivedBase(runner_));
    }

    bool HasPlayMadeAnOut() const { return match_.batterResultP_[GameManager::BATTERRESULTP_GET_OUT] > 0; }

    int RunnerTime(int base) const {
        // Update_allRunnerGoTime stores -1 for bases behind his start and for members who are not
        // running. The time is then worked out on the spot, so -1 never enters the comparison as a
        // very fast run.
        const int frames = runner_.runP_[Player::RUNP_ARRIVETIME_BASE_H + base];
        return frames != -1 ? frames : FramesTo(runner_, Map::GetPosFromBase(base));
    }

    // The thrower is taken to be the fielder nearest the ball now, whether or not he holds it yet.
    // His release time is added to the team's stored arrival time for that base.
    int BallTime(int base) const {
        const Player& thrower =
            Require(fielding_.deffencePlayerAry_[fielding_.GetNearPosition(ball_.pos_, true)]);
        return thrower.GetThrowBallReleaseTime() + fielding_.paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base];
    }

    float Optimism() const {
        const int next = BaseAhead(runner_);
        const auto runners =
            static_cast<int>(std::ranges::count_if(batting_.offencePlayerList_, &Player::IsRunner));
        // With three runners and second base ahead this is 1.15 * 1.1 = 1.265. The size check
        // covers a list longer than the table, which then counts as 1.
        const float rate = (runners < CROWD_RATE.Size() ? CROWD_RATE[runners] : 1.0f) * BASE_RATE[next];
        // Only the rearmost runner is adjusted further. Once the play has made an out he takes the
        // ball's time as it is towards second or third; otherwise a ball 2000 away adds 15
        // percent, shrinking to nothing at 500.
        if (index_ != 0) return rate;
        if ((next == GameManager::BASE_2 || next == GameManager::BASE_3) && HasPlayMadeAnOut()) return 1;
        return rate * GameUtil::RateConvert(Distance(runner_.pos_, ball_.pos_), BALL_FAR_AWAY, BALL_TOO_NEAR,
                                            1.15f, 1.0f, true);
    }

    /// Frames by which he expects to beat the ball to the next base.
    int MarginAhead() const {
        const int next = BaseAhead(runner_);
        // Example: a ball time of 50 at a rate of 1.265 becomes 63, and a runner who needs 60 has
        // a margin of 3. Without the rate it would be -10 and he would hold.
        return static_cast<int>(BallTime(next) * Optimism()) - RunnerTime(next);
    }

    bool IsPressedFromBehind() const {
        // -1 also stands for "nobody behind".
        constexpr int NO_GAP = -1;
        // The rearmost runner has no one at index_ - 1, so this has to come before the list is
        // read.
        if (index_ == 0) return false;
        // Progress is counted in WHOLE_WAY per base. A runner at 150 with one behind him at 110
        // has a gap of 40, less than half a base, and cannot turn back without running into him.
        const int gap = runner_.runP_[Player::RUNP_BASE_PROCESS_ALL] -
                        batting_.offencePlayerList_[index_ - 1]->runP_[Player::RUNP_BASE_PROCESS_ALL];
        return gap != NO_GAP && gap < WHOLE_WAY / 2;
    }

    // A margin of zero is enough to go. After STOPPED_TIME frames on the base a good margin no
    // longer tempts him, unless the play has already made an out.
    bool WouldLeaveBase() const {
        return MarginAhead() >= 0 &&
               (runner_.runP_[Player::RUNP_ONBASE_CNT] < STOPPED_TIME || HasPlayMadeAnOut());
    }

    bool WouldKeepGoing() const {
        const int last = ArrivedBase(runner_);
        // On the way to first there is nothing to go back to.
        if (last == NO_BASE) return true;
        const int margin = MarginAhead();
        // A losing race ahead is still accepted when the race back is worse: -4 ahead against -7
        // behind sends him on. The way back is reckoned without optimism.
        return margin >= 0 || margin > BallTime(last) - RunnerTime(last) || IsPressedFromBehind();
    }

    /// A runner may change his mind once per batted ball. False when he has to stick to the opposite of `go`.
    bool Commit(bool go) {
        auto& run = runner_.runP_;
        // RUNP_GOBASE holds -1 for undecided, 0 for stay and 1 for go, so it compares directly
        // with the bool. The counter tells how many calls in a row have confirmed the decision.
        if (run[Player::RUNP_GOBASE] == go) {
            ++run[Player::RUNP_GOBASE_CNT];
            return true;
        }
        // The first decision is free; only a reversal counts. Go, then stay, is allowed and sets
        // the change count to 1; a second go is then refused and he stays.
        if (run[Player::RUNP_GOBASE] != -1) {
            if (run[Player::RUNP_GOBASE_CHANGENUM] >= 1) return false;
            ++run[Player::RUNP_GOBASE_CHANGENUM];
        }
        run[Player::RUNP_GOBASE] = go;
        run[Player::RUNP_GOBASE_CNT] = 0;
        return true;
    }

    void Go() {
        Advance(runner_);
        // A reference into the runner's own parameters, so setting it below lets him shout only
        // once until it is cleared.
        int& hasShouted = runner_.runP_[Player::RUNP_FUKIDASHI_GO_HOMEBASE];
        if (hasShouted != 0 || !runner_.IsRunner() || BaseAhead(runner_) != GameManager::BASE_HOME) return;
        if (!match_.IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE) ||
            match_.IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY) || match_.IsInField(ball_.pos_)) {
            return;
        }
        hasShouted = 1;
        runner_.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_RUNNER_GO_HOMEBASE);
    }

    const Team& batting_;
    const Team& fielding_;
    const GameManager& match_;
    const Ball& ball_;
    const int index_;
    Player& runner_;
};

// The branches compare step numbers, so they depend on the STEP_MAIN_ constants keeping their
// order. The home run test has to come before MustWatchFly and the weighing, both of which could
// hold a runner.
void Plan(const Team& batting, int index) {
    Player& runner = *batting.offencePlayerList_[index];
    const int step = batting.gameManager_->GetStep();
    if (step <= GameManager::STEP_MAIN_P11_PITCHER_SETUP) {
        const bool stealsThird = runner.Is_stealBaseAct() && BaseAhead(runner) == GameManager::BASE_3;
        Advance(runner, stealsThird ? LEAD_TO_STEAL_THIRD : LEAD);
    } else if (step == GameManager::STEP_MAIN_P12_BALL_RELEASE) {
        BreakWithThePitch(runner);
    } else if (step < GameManager::STEP_MAIN_P20_MAIN_DEFFENCE ||
               step == GameManager::STEP_MAIN_P30_BALL_RETURN) {
        // While the pitch is on its way and while the ball is returned, only base stealers run;
        // the others go back to their base.
        AdvanceIf(runner.Is_stealBaseAct(), runner);
    } else if (step == GameManager::STEP_MAIN_P26_HOMERUN) {
        // The match waits for everyone to score, so nobody may stop to weigh a ball that is gone.
        Advance(runner);
    } else if (MustWatchFly(runner)) {
        Advance(runner, LeadOnFly(runner));
    } else {
        RunnerDecision(batting, index).Make();
    }
}

void YieldTo(const Player& ahead, Player& runner) {
    if (!runner.IsRunner()) return;
    const int goal = runner.runP_[Player::RUNP_BASE_NEXT];
    // The runner ahead is stopping on the very base this one wants, since his goal equals the base
    // he last reached. Two runners cannot share it, so the one behind gives way.
    if (ahead.IsRunner() && ahead.runP_[Player::RUNP_BASE_NEXT] == goal && ArrivedBase(ahead) == goal)
        Stay(runner);
    // Overrides the line above for the batter: with no base reached there is nowhere to stay, so
    // he keeps running.
    if (ArrivedBase(runner) == NO_BASE) Advance(runner);
}

/// A walk moves a runner only when every base behind him is taken.
bool IsForcedByWalk(const Team& batting, int start) {
    // With runners on first and third, the one on third finds second empty and stays. For the
    // batter and a runner on first the loop has nothing to check, so they always move.
    for (int base = GameManager::BASE_1; base < start; ++base) {
        const auto holdsBase = [base](const auto& member) { return StartedFrom(*member, base); };
        if (std::ranges::none_of(batting.offencePlayerList_, holdsBase)) return false;
    }
    return start != GameManager::BASE_HOME;
}

constexpr int BaseBit(int base) {
    // The batter's NO_BASE is raised to home's bit, which keeps the shift count from going
    // negative.
    return 1 << std::max(base, GameManager::BASE_HOME);
}

void SlowCatcherDown(Player& catcher) {
    const int fumbling = GameUtil::Random(10);
    catcher.ballHolderP_[Player::BALLHOLDERP_STEALBASE_THROWWAIT] =
        fumbling + ByEva(catcher.GetPlayerData()->GetEva_deffence(), 6, 0) + 1;
}

template <class Test>
std::shared_ptr<Player> FindRunner(const Team& batting, Test test) {
    for (const auto& member : batting.offencePlayerList_) {
        if (member->IsRunner() && test(*member)) return member;
    }
    return nullptr;
}

}  // namespace

// Everyone's progress is updated first, because a decision may compare a runner with the one
// behind him. Yielding then runs from front to back: if the runner on third stays, the one from
// second yields, and the one from first sees that and yields too.
void Team::Update_runningPlan() {
    for (const auto& member : offencePlayerList_) member->Update_baseProcess();
    if (IsAwardingBase()) return Update_runningPlan_fourBall();

    const int foremost = offencePlayerList_.Size() - 1;
    for (int index = foremost; index >= 0; --index) Plan(*this, index);
    for (int index = foremost - 1; index >= 0; --index)
        YieldTo(*offencePlayerList_[index + 1], *offencePlayerList_[index]);
}

void Team::Update_runningPlan_fourBall() {
    for (const auto& member : offencePlayerList_) {
        const int start = member->runP_[Player::RUNP_BASE_START];
        member->SetRunningNextBase(IsForcedByWalk(*this, start) ? NextBase(start) : start, start, WHOLE_WAY);
    }
}

void Team::Update_allRunnerGoTime() {
    for (const auto& member : offencePlayerList_) {
        for (int base = 0; base < GameManager::BASE_MAX; ++base) {
            // His starting base counts as open, because he may have to return to it.
            const bool isOpen =
                member->IsRunner() && RunningOrder(base) >= member->runP_[Player::RUNP_BASE_START];
            member->runP_[Player::RUNP_ARRIVETIME_BASE_H + base] =
                isOpen ? FramesTo(*member, Map::GetPosFromBase(base)) : -1;
        }
    }
}

void Team::Update_stealBaseAct() {
    int occupied = 0;
    for (const auto& member : offencePlayerList_) {
        member->runP_[Player::RUNP_STEALBASE_ACT] = 0;
        if (member->IsRunner()) occupied |= BaseBit(member->runP_[Player::RUNP_BASE_START]);
    }
    // The foremost runner chooses first, so a base he leaves is free for the next. With first and
    // second taken, `occupied` is 6; if the man on second goes it becomes (6 | 8) & ~4 = 10, and
    // the man on first may follow. If he stays, second is still blocked.
    for (int index = offencePlayerList_.Size() - 1; index >= 0; --index) {
        Player& runner = *offencePlayerList_[index];
        const int start = std::max(runner.runP_[Player::RUNP_BASE_START], GameManager::BASE_HOME);
        const int target = BaseBit(NextBase(start));
        // Nobody steals home, and nobody steals a base that is taken or already claimed by a
        // steal.
        if (!runner.IsRunner() || start == GameManager::BASE_3 || (occupied & target) != 0) continue;
        if (!runner.GetPlayerData()->Is_actStealBase(start)) continue;
        runner.runP_[Player::RUNP_STEALBASE_ACT] = 1;
        runner.runP_[Player::RUNP_STEALBASE_WAIT] = runner.GetPlayerData()->Get_stealBase_startWait(start);
        occupied = (occupied | target) & ~BaseBit(start);
    }
    if (IsExist_stealBaseRunner()) SlowCatcherDown(Require(GetEnemyTeam().GetCatcher()));
}

bool Team::IsFinishFourBallRun() const {
    return std::ranges::all_of(offencePlayerList_, [](const auto& member) {
        return ArrivedBase(*member) == member->runP_[Player::RUNP_BASE_NEXT_BASE_GOAL];
    });
}

// Also true when there are no runners.
bool Team::IsRunnerAllOnBase() const {
    return !FindRunner(*this, [](const Player& runner) { return !runner.IsOnBase(); });
}

bool Team::IsExistStartBaseRunner(int startBase) const {
    const auto isStillIn = [startBase](const Player& runner) {
        return StartedFrom(runner, startBase) && !runner.CheckFlag(Player::FLAG_RUNNER_OUT);
    };
    // Unlike GetStartBaseRunner, this passes over a runner already marked out.
    return FindRunner(*this, isStillIn) != nullptr;
}

std::shared_ptr<Player> Team::GetStartBaseRunner(int startBase) const {
    return FindRunner(*this, [startBase](const Player& runner) { return StartedFrom(runner, startBase); });
}

bool Team::ChArriveBase(int startBase, int goalBase) const {
    const auto runner = GetStartBaseRunner(startBase);
    // Compared in running order, where home comes after third. False when nobody started from
    // startBase.
    return runner && RunningOrder(ArrivedBase(*runner)) >= RunningOrder(goalBase);
}

// First in list order, which makes him the rearmost runner, not the one nearest home.
std::shared_ptr<Player> Team::GetFirstRunner() const {
    return FindRunner(*this, [](const Player&) { return true; });
}

// Finds the runner by the base he started the play on, not by the one he stands on now.
std::shared_ptr<Player> Team::GetRunner(int baseId) const {
    return GetStartBaseRunner(baseId);
}

bool Team::IsExist_stealBaseRunner() const {
    return FindRunner(*this, [](const Player& runner) { return runner.Is_stealBaseAct(); }) != nullptr;
}

int Team::GetProcessValue(int goBaseId, int startBaseId, int baseProcess) {
    const int goal = RunningOrder(goBaseId);
    if (baseProcess == WHOLE_WAY) return goal * WHOLE_WAY;
    const int start = std::max(startBaseId, GameManager::BASE_HOME);
    // Turning back counts down from the base he left: from second to first at 30 percent is (1 +
    // 1) * 100 - 30 = 170, while from first to second at 30 percent is 130. Progress thus stays on
    // one scale in both directions.
    return goal < start ? (goal + 1) * WHOLE_WAY - baseProcess : start * WHOLE_WAY + baseProcess;
}

}  // namespace game
