// The runners' plans, the outs that threaten them, and their way round the bases.
#include <cmath>

#include "game/match/rodovovi_match_form.h"
#include "game/world/bubble_lines.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/diamond_fixture.h"

namespace game {
namespace {

class Runners : public DiamondTest {
protected:
    /// {base he makes for, percent of the way}
    using Plan = std::pair<int, int>;

    Plan PlanOf(int start) {
        Batting().Update_runningPlan();
        const auto& run = RunnerFrom(start).runP_;
        return {run[Player::RUNP_BASE_NEXT], run[Player::RUNP_BASE_NEXT_BASE_PROCESS]};
    }

    Vector<int> ForceBases() {
        Fielding().Update_outInfo();
        Vector<int> bases;
        for (const auto& out : Fielding().outInfoList_) bases.Add(out.base);
        return bases;
    }

    void SetBallTimes(const Array<int, Match::BASE_MAX>& frames) {
        for (int base = 0; base < frames.Size(); ++base)
            Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base] = frames[base];
        Batting().Update_allRunnerGoTime();
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) Batting().Update();
    }
};

TEST_F(Runners, OnlyAnUnbrokenChainIsForcedByAGrounderOrAWalk) {
    const struct {
        Vector<int> starts, forced, afterWalk;
    } cases[] = {{{BOX, 2}, {1}, {1, 2}},
                 {{BOX, 1, 3}, {1, 2}, {1, 2, 3}},
                 {{BOX, 2, 3}, {1}, {1, 2, 3}},
                 {{BOX, 1, 2, 3}, {1, 2, 3, 0}, {1, 2, 3, 0}}};
    for (const auto& c : cases) {
        SetRunners(c.starts);
        SetPhase(Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P02_GROUNDER);
        EXPECT_EQ(ForceBases(), c.forced) << &c - cases;

        match.ChangeStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
        Vector<int> goals;
        for (const int start : c.starts) goals.Add(PlanOf(start).first);
        EXPECT_EQ(goals, c.afterWalk) << &c - cases;
    }
}

TEST_F(Runners, OnAFlyTheyWaitUnlessItMustDropOrThereAreTwoOuts) {
    const Vector3D landing = Base(1, 0, 3 * Map::BASE_TO_BASE_DIS);
    const int run = play::FramesTo(Fielder(Fielding().GetNearPosition(landing, false)), landing);
    const struct {
        int fielderLateBy, outs;
        Plan fromFirst, fromThird;
    } cases[] = {{4, 0, {2, 50}, {0, 5}}, {5, 0, {2, 100}, {0, 90}}, {0, 2, {2, 100}, {0, 90}}};
    SetRunners({BOX, 1, 3});
    for (const auto& c : cases) {
        SetFly(landing, run - c.fielderLateBy);
        match.SetCount(Match::COUNTIDX_OUT, c.outs);
        EXPECT_EQ(PlanOf(1), c.fromFirst) << &c - cases;
        EXPECT_EQ(PlanOf(3), c.fromThird) << &c - cases;
    }
}

TEST_F(Runners, BeforeThePitchTheyLeadOffAndFurtherToStealThird) {
    const struct {
        int start;
        bool steals;
        Plan plan;
    } cases[] = {{1, false, {2, 15}},
                 {1, true, {2, 15}},
                 {2, false, {3, 15}},
                 {2, true, {3, 20}},
                 {3, false, {0, 15}}};
    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    for (const auto& c : cases) {
        SetRunners({c.start});
        RunnerFrom(c.start).runP_[Player::RUNP_STEALBASE_ACT] = c.steals;
        EXPECT_EQ(PlanOf(c.start), c.plan) << c.start << (c.steals ? " stealing" : "");
    }
}

TEST_F(Runners, OnACatchableFlyTheyLeadOffByItsDepth) {
    // 20 percent within one base distance of his base, 80 from five on, and in proportion between.
    const std::pair<float, int> depthsAndLeads[] = {{0.5f, 20}, {2, 35}, {3, 50}, {4, 65}, {6, 80}};
    SetRunners({BOX, 1});
    for (const auto& [depth, lead] : depthsAndLeads) {
        const Vector3D landing = Base(1, 0, depth * Map::BASE_TO_BASE_DIS);
        const int run = play::FramesTo(Fielder(Fielding().GetNearPosition(landing, false)), landing);
        SetFly(landing, std::max(run, 10));
        EXPECT_EQ(PlanOf(1), (Plan{2, lead})) << depth;
    }
}

TEST_F(Runners, ARunnerOnBaseGoesWhenTheBallNeedsLongerThanHeDoesStretchedByTheCrowdAndTheBase) {
    // He goes once the defence's time to the next base, from the catcher's release, times the rate reaches
    // his own: 1.1 toward second, 1.15 toward third, 1.2 toward home, and again 1.1 with two runners on
    // and 1.15 with three.
    const struct {
        Vector<int> runners;
        int start;
        float crowd, base;
    } cases[] = {{{1}, 1, 1.0f, 1.1f},     {{2}, 2, 1.0f, 1.15f},       {{3}, 3, 1.0f, 1.2f},
                 {{1, 2}, 2, 1.1f, 1.15f}, {{1, 2, 3}, 3, 1.15f, 1.2f}, {{1, 3}, 3, 1.1f, 1.2f}};
    const int release = Fielder(Match::POSITION_CATCHER).GetThrowBallReleaseTime();
    for (const auto& c : cases) {
        const int next = play::NextBase(c.start);
        const auto goesWithBallTime = [&](int frames) {
            SetRunners(c.runners);
            Array<int, Match::BASE_MAX> times{};
            times[next] = frames;
            SetBallTimes(times);
            return PlanOf(c.start).first == next;
        };
        SetRunners(c.runners);
        SetBallTimes({});
        const int own = RunnerFrom(c.start).runP_[Player::RUNP_ARRIVETIME_BASE_H + next];
        int least = 0;
        while (static_cast<int>(static_cast<float>(release + least) * (c.crowd * c.base)) < own) ++least;
        EXPECT_TRUE(goesWithBallTime(least)) << c.start << " with " << c.runners.Size();
        EXPECT_FALSE(goesWithBallTime(least - 1)) << c.start << " with " << c.runners.Size();
    }
}

TEST_F(Runners, TheBatterRunningOnIsBolderTheFartherTheBallUnlessThePlayHasMadeAnOut) {
    // The batter, now on first, makes for second: 1.1 for the base, times 1.15 with the ball 2000 or more
    // away, 1 within 500 and in proportion between; 1 in all once the play has made an out.
    const struct {
        float ballAway;
        int outs;
        float rate;
    } cases[] = {{3000, 0, 1.1f * 1.15f},
                 {2000, 0, 1.1f * 1.15f},
                 {400, 0, 1.1f},
                 {1250, 0, 1.1f * 1.075f},
                 {3000, 1, 1.0f}};
    const auto goesWithBallTime = [&](const auto& c, int frames) {
        SetRunners({BOX});
        Batter().runP_[Player::RUNP_BASE_START] = -1;
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_1;
        Batter().pos_ = Base(1);
        ball->pos_ = Base(1, c.ballAway, 0);
        match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = c.outs;
        SetBallTimes({0, 0, frames, 0});
        return PlanOf(BOX).first == Match::BASE_2;
    };
    for (const auto& c : cases) {
        goesWithBallTime(c, 0);
        const int own = Batter().runP_[Player::RUNP_ARRIVETIME_BASE_H + Match::BASE_2];
        // The throw comes from the fielder whose usual spot is nearest the ball.
        const int release = Fielder(Fielding().GetNearPosition(ball->pos_, true)).GetThrowBallReleaseTime();
        int least = 0;
        while (static_cast<int>(static_cast<float>(release + least) * c.rate) < own) ++least;
        EXPECT_TRUE(goesWithBallTime(c, least)) << c.ballAway << ' ' << c.outs;
        EXPECT_FALSE(goesWithBallTime(c, least - 1)) << c.ballAway << ' ' << c.outs;
    }
}

TEST_F(Runners, ARunnerWhoHasStoodOnHisBaseForTwentyFramesLeavesItOnlyAfterAnOut) {
    const struct {
        int onBase, outs;
        bool goes;
    } cases[] = {{19, 0, true}, {20, 0, false}, {20, 1, true}};
    for (const auto& c : cases) {
        SetRunners({1});
        SetBallTimes({0, 0, 500, 0});
        RunnerFrom(1).runP_[Player::RUNP_ONBASE_CNT] = c.onBase;
        match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = c.outs;
        EXPECT_EQ(PlanOf(1).first == Match::BASE_2, c.goes) << c.onBase << ' ' << c.outs;
    }
}

TEST_F(Runners, ARunnerChangesHisMindOnlyOnce) {
    SetRunners({BOX, 2});
    RunnerFrom(2).pos_ = Base(2, -200, 0);
    // {ball at third, goal, then his decision, frames it has held, changes of mind}
    const struct {
        int ballTime, goal;
        Array<int, 3> commitment;
    } frames[] = {
        {200, 3, {1, 0, 0}}, {200, 3, {1, 1, 0}}, {0, 2, {0, 0, 1}}, {200, 2, {0, 0, 1}}, {0, 2, {0, 1, 1}}};
    for (const auto& f : frames) {
        SetBallTimes({0, 0, 50, f.ballTime});
        EXPECT_EQ(PlanOf(2).first, f.goal) << &f - frames;
        const auto& run = RunnerFrom(2).runP_;
        EXPECT_EQ((Array<int, 3>{run[Player::RUNP_GOBASE], run[Player::RUNP_GOBASE_CNT],
                                 run[Player::RUNP_GOBASE_CHANGENUM]}),
                  f.commitment)
            << &f - frames;
    }
}

TEST_F(Runners, ARunnerBetweenBasesGoesOnWhenTheManBehindIsWithinHalfABase) {
    // He would rather go back; only the batter-runner close behind him drives him on. A gap of exactly -1
    // reads as nobody behind.
    const struct {
        int behind, gap;
        bool goes;
    } cases[] = {{10, 40, true}, {1, 49, true}, {0, 50, false}, {51, -1, false}};
    // The point on the way from first that counts `leg` hundredths of the way to second.
    const auto at = [&](int leg) {
        const Vector3D first = Base(1), second = Base(2);
        const float toGo = Map::BASE_TO_BASE_DIS * (100 - leg) / 100 - 0.5f;
        const float part = toGo / play::Distance(first, second);
        return Vector3D{second.x_ + (first.x_ - second.x_) * part, 0,
                        second.z_ + (first.z_ - second.z_) * part};
    };
    for (const auto& c : cases) {
        SetRunners({1});
        Player& runner = RunnerFrom(1);
        runner.pos_ = at(50);
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_1;
        Batter().pos_ = at(c.behind);
        // Where each stood at the last ten-frame count is not the gap.
        for (Player* member : {&runner, &Batter()}) {
            member->runP_[Player::RUNP_STATECNT] = 5;
            member->runP_[Player::RUNP_BASE_PROCESS_ALL_OLD] = 0;
        }
        runner.runP_[Player::RUNP_BASE_PROCESS_ALL_OLD] = 300;
        SetBallTimes({0, 500, 0, 0});
        EXPECT_EQ(PlanOf(1).first, c.goes ? Match::BASE_2 : Match::BASE_1) << c.gap;
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_PROCESS_ALL] - Batter().runP_[Player::RUNP_BASE_PROCESS_ALL],
                  c.gap);
    }
}

TEST_F(Runners, AStealerShoutsAsHeBreaksAndARunnerSentHomeOnABallBeyondTheInfield) {
    SetRunners({1});
    Player& stealer = RunnerFrom(1);
    stealer.runP_[Player::RUNP_STEALBASE_ACT] = 1;
    stealer.runP_[Player::RUNP_STEALBASE_WAIT] = 5;
    match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
    for (const int sincePitch : {4, 5, 6}) {
        stealer.fukidashiList_.Clear();
        match.paramI_[Match::PARAMI_STEPCNT] = sincePitch;
        PlanOf(1);
        ASSERT_EQ(stealer.fukidashiList_.Size(), sincePitch == 5 ? 1 : 0) << sincePitch;
        if (sincePitch == 5)
            EXPECT_EQ(stealer.fukidashiList_[0][3], Player::FUKIDASHI_PLAYER_RUNNER_BASESTEAL);
    }

    // Sent home: once, in play, with the ball out of the infield and no fly in the air.
    const Vector3D deep = Base(2, 1500, 1500);
    const struct {
        const char* play;
        int start, defenceStep, shouted;
        Vector3D ball;
        bool shouts;
    } cases[] = {{"deep ball", 3, Match::DEFFENCESTEP_P02_GROUNDER, 0, deep, true},
                 {"a fielded one too", 3, Match::DEFFENCESTEP_P10_CATCH, 0, deep, true},
                 {"already said", 3, Match::DEFFENCESTEP_P02_GROUNDER, 1, deep, false},
                 {"in the infield", 3, Match::DEFFENCESTEP_P02_GROUNDER, 0, Base(2, -200, -200), false},
                 {"a fly in the air", 3, Match::DEFFENCESTEP_P01_FLY, 0, deep, false},
                 {"not for home", 2, Match::DEFFENCESTEP_P02_GROUNDER, 0, deep, false}};
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    const int lines = Player::GetFukidashiLines(Player::FUKIDASHI_PLAYER_RUNNER_GO_HOMEBASE).Size();
    for (const auto& c : cases) {
        SetRunners({c.start});
        Player& runner = RunnerFrom(c.start);
        match.ChangeDeffenceStep(c.defenceStep);
        ball->pos_ = c.ball;
        // A fly that is down at once leaves the runners to their own judgement.
        ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] = 0;
        runner.runP_[Player::RUNP_FUKIDASHI_GO_HOMEBASE] = c.shouted;
        runner.pos_ = Base(c.start, 0, 0);
        runner.fukidashiList_.Clear();
        SetBallTimes({500, 500, 500, 500});
        SetNextDraws({{lines, 0}, {BubbleKind::ALWAYS, 0}});
        EXPECT_EQ(PlanOf(c.start).first, play::NextBase(c.start)) << c.play;
        EXPECT_EQ(runner.runP_[Player::RUNP_FUKIDASHI_GO_HOMEBASE], c.shouts || c.shouted) << c.play;
        ASSERT_EQ(runner.fukidashiList_.Size(), c.shouts ? 1 : 0) << c.play;
        if (c.shouts) EXPECT_EQ(runner.fukidashiList_[0][3], Player::FUKIDASHI_PLAYER_RUNNER_GO_HOMEBASE);
    }
}

TEST_F(Runners, WhetherAFlyHoldsHimAndHowFarHeLeadsTurnOnWhereHeStartedAndTheFly) {
    // A fly three base distances out from first; the one under it is not the one whose place is nearest.
    const float D = Map::BASE_TO_BASE_DIS;
    const Vector3D landing = Base(1, 0, 3 * D);
    const Vector3D second = Base(2), third = Base(3);
    const float across = play::Distance(second, third);
    // Beyond second, away from third: 0.9 base distances from second, 1.9 from third.
    const Vector3D pastSecond = {second.x_ + (second.x_ - third.x_) * 0.9f * D / across, 0,
                                 second.z_ + (second.z_ - third.z_) * 0.9f * D / across};
    const Vector3D foulAndDeep = Base(0, -100, 1500);
    const struct {
        const char* play;
        int defenceStep, start, arrive, fallTime;
        Vector3D fall, ballNow;
        Plan plan;
    } cases[] = {
        {"a catchable fly", Match::DEFFENCESTEP_P01_FLY, 1, 1, 20, landing, landing, {2, 50}},
        {"down in ten frames is still a fly",
         Match::DEFFENCESTEP_P01_FLY,
         1,
         1,
         10,
         landing,
         landing,
         {2, 50}},
        {"down in nine is not", Match::DEFFENCESTEP_P01_FLY, 1, 1, 9, landing, landing, {1, 100}},
        {"a grounder", Match::DEFFENCESTEP_P02_GROUNDER, 1, 1, 20, landing, landing, {1, 100}},
        {"the batter, on first", Match::DEFFENCESTEP_P01_FLY, BOX, 1, 20, landing, landing, {1, 100}},
        {"from second, now on third", Match::DEFFENCESTEP_P01_FLY, 2, 3, 20, pastSecond, pastSecond, {0, 20}},
        {"a foul fly", Match::DEFFENCESTEP_P01_FLY, 1, 1, 20, landing, foulAndDeep, {2, 5}},
        // The fielder 300 away gets there 2 frames before it falls.
        {"a fly he runs under", Match::DEFFENCESTEP_P01_FLY, 1, 1, -2, landing, landing, {2, 50}},
    };
    for (const auto& c : cases) {
        SetRunners({c.start});
        Player& runner = c.start == BOX ? Batter() : RunnerFrom(c.start);
        runner.runP_[Player::RUNP_BASE_ARRIVE] = c.arrive;
        runner.pos_ = Base(c.arrive);
        SetBallTimes({0, 0, 0, 0});
        for (int position = 0; position < Team::PLAYER_NUM; ++position)
            Fielder(position).pos_ = Map::GetPosFromPosition(position);
        Fielder(Fielding().GetNearPosition(c.fall, true)).pos_ = Base(0, -3000, -3000);
        Player& under = Fielder(Match::POSITION_PITCHER);
        under.pos_ = c.fallTime < 0 ? Vector3D{c.fall.x_ + 300, 0, c.fall.z_} : c.fall;
        SetFly(c.fall, c.fallTime < 0 ? play::FramesTo(under, c.fall) - c.fallTime : c.fallTime);
        match.ChangeDeffenceStep(c.defenceStep);
        // Only the first fall counts, and the time still to come.
        ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] = 5;
        ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = 200;
        ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = 0;
        ball->paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM] = 2;
        ball->pos_ = c.ballNow;
        EXPECT_EQ(PlanOf(c.start), c.plan) << c.play;
    }
}

TEST_F(Runners, AStealerRunsOnWhenThePlayStartedFromHisSteal) {
    const struct {
        const char* play;
        bool fromSteal, steals, hasMovedOn;
        int goal;
    } cases[] = {{"his steal", true, true, false, 2},
                 {"a team-mate's steal", true, false, false, 1},
                 {"a ball in play", false, true, false, 1},
                 {"past the base he stole", true, true, true, 2}};
    for (const auto& c : cases) {
        SetRunners({1});
        Player& runner = RunnerFrom(1);
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = c.fromSteal;
        runner.runP_[Player::RUNP_STEALBASE_ACT] = c.steals;
        if (c.hasMovedOn) {
            runner.runP_[Player::RUNP_BASE_ARRIVE] = 2;
            runner.pos_ = Base(2);
        }
        // The ball will beat him to the next base.
        SetBallTimes({0, 0, 0, 0});
        EXPECT_EQ(PlanOf(1).first, c.goal) << c.play;
    }
    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 0;
}

TEST_F(Runners, TheDefencesTimeCountsFromTheFielderWhoseSpotIsNearestAndHisOwnIsTimedAfresh) {
    // The ball lies at the left fielder's spot, where the shortstop stands: the throw is the left
    // fielder's, with his slower release.
    const Vector3D leftSpot = Map::GetPosFromPosition(Match::POSITION_LEFT);
    const int release = Fielder(Match::POSITION_LEFT).GetThrowBallReleaseTime();
    ASSERT_GT(release, Fielder(Match::POSITION_SHORT).GetThrowBallReleaseTime());
    const auto goesWithBallTime = [&](int frames, bool hasEstimate) {
        SetRunners({1});
        Fielder(Match::POSITION_LEFT).pos_ = Base(0, -3000, 0);
        Fielder(Match::POSITION_SHORT).pos_ = leftSpot;
        ball->pos_ = leftSpot;
        SetBallTimes({0, 0, frames, 0});
        if (!hasEstimate) RunnerFrom(1).runP_[Player::RUNP_ARRIVETIME_BASE_2] = -1;
        return PlanOf(1).first == Match::BASE_2;
    };
    goesWithBallTime(0, true);
    const int own = RunnerFrom(1).runP_[Player::RUNP_ARRIVETIME_BASE_2];
    int least = 0;
    while (static_cast<int>(static_cast<float>(release + least) * 1.1f) < own) ++least;
    for (const bool hasEstimate : {true, false}) {
        EXPECT_TRUE(goesWithBallTime(least, hasEstimate)) << hasEstimate;
        EXPECT_FALSE(goesWithBallTime(least - 1, hasEstimate)) << hasEstimate;
    }

    // Once the play has made an out, the batter takes no chances for third either.
    SetRunners({BOX});
    Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_2;
    Batter().pos_ = Base(2);
    ball->pos_ = Base(2, 3000, 0);
    match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = 1;
    SetBallTimes({0, 0, 0, 0});
    const int toThird = Batter().runP_[Player::RUNP_ARRIVETIME_BASE_3];
    const int thrower = Fielder(Fielding().GetNearPosition(ball->pos_, true)).GetThrowBallReleaseTime();
    SetBallTimes({0, 0, 0, toThird - thrower - 1});
    EXPECT_EQ(PlanOf(BOX).first, Match::BASE_2);
    match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = 0;
}

TEST_F(Runners, BetweenBasesHeGoesOnWhenHeBeatsTheBallThereOrGoingBackIsWorse) {
    // Half-way from first to second, with the batter on first half a base behind him.
    const Vector3D first = Base(1), second = Base(2);
    const auto at = [&](int leg) {
        const float part = (Map::BASE_TO_BASE_DIS * (100 - leg) / 100 - 0.5f) / play::Distance(first, second);
        return Vector3D{second.x_ + (first.x_ - second.x_) * part, 0,
                        second.z_ + (first.z_ - second.z_) * part};
    };
    const Vector3D halfWay = at(50);
    const int release = Fielder(Match::POSITION_CATCHER).GetThrowBallReleaseTime();
    const auto plan = [&](int toSecond, int toFirst) {
        SetRunners({1});
        RunnerFrom(1).pos_ = halfWay;
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_1;
        Batter().pos_ = at(0);
        SetBallTimes({0, toFirst, toSecond, 0});
        return PlanOf(1).first;
    };
    plan(0, 0);
    const int own = RunnerFrom(1).runP_[Player::RUNP_ARRIVETIME_BASE_2];
    int least = 0;
    while (static_cast<int>(static_cast<float>(release + least) * 1.1f) < own) ++least;
    EXPECT_EQ(plan(least, 500), Match::BASE_2) << "just in time";
    EXPECT_EQ(plan(least - 1, 500), Match::BASE_1) << "just too late, and safe going back";
    EXPECT_EQ(plan(least - 1, 0), Match::BASE_2) << "just too late, but later still going back";

    // The batter on his way to first has nothing to go back to.
    SetRunners({BOX});
    Batter().pos_ = {(Base(0).x_ + first.x_) / 2, 0, (Base(0).z_ + first.z_) / 2};
    SetBallTimes({0, 0, 0, 0});
    EXPECT_EQ(PlanOf(BOX), (Plan{Match::BASE_1, 100}));
    // Nor does anyone press the batter from behind once he is past first.
    Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_1;
    Batter().pos_ = halfWay;
    SetBallTimes({0, 500, 0, 0});
    EXPECT_EQ(PlanOf(BOX).first, Match::BASE_1);
}

TEST_F(Runners, BetweenPitchAndPlayOnlyAStealerMovesOn) {
    const struct {
        int step;
        bool steals;
        Plan plan;
    } cases[] = {{Match::STEP_MAIN_P13_CATCHER_CATCH, true, {2, 100}},
                 {Match::STEP_MAIN_P13_CATCHER_CATCH, false, {1, 100}},
                 {Match::STEP_MAIN_P30_BALL_RETURN, true, {2, 100}},
                 {Match::STEP_MAIN_P30_BALL_RETURN, false, {1, 100}}};
    for (const auto& c : cases) {
        SetRunners({1});
        Player& runner = RunnerFrom(1);
        runner.runP_[Player::RUNP_STEALBASE_ACT] = c.steals;
        // Left at his lead, and with all the time in the world were the ball in play.
        runner.SetRunningNextBase(2, 1, 15);
        SetBallTimes({500, 500, 500, 500});
        match.ChangeStep(c.step);
        EXPECT_EQ(PlanOf(1), c.plan) << c.step << (c.steals ? " stealing" : "");
    }
}

TEST_F(Runners, TheBatterMakesForFirstEvenWhenTheRunnerThereKeepsIt) {
    SetRunners({BOX, 1});
    Player& ahead = RunnerFrom(1);
    ahead.runP_[Player::RUNP_ONBASE_CNT] = 30;
    Batter().pos_ = Base(1, -300, 0);
    SetBallTimes({0, 0, 0, 0});
    EXPECT_EQ(PlanOf(1).first, Match::BASE_1);
    EXPECT_EQ(PlanOf(BOX), (Plan{Match::BASE_1, 100}));
    EXPECT_EQ(Batter().runP_[Player::RUNP_BASE_NEXT_BASE_START], BOX);
}

TEST_F(Runners, TheForceChainSkipsWhoIsThereAlreadyAndEndsAtWhoIsOut) {
    enum Who { BATTER_OUT, FIRST_OUT, FIRST_ON_SECOND, NOBODY };
    const struct {
        const char* play;
        Who who;
        Vector<int> forced;
    } cases[] = {{"all running", NOBODY, {1, 2, 3}},
                 {"the batter out: the others still forced", BATTER_OUT, {2, 3}},
                 {"the runner from first out: nobody ahead of him", FIRST_OUT, {1}},
                 {"the runner from first already on second", FIRST_ON_SECOND, {1, 3}}};
    for (const auto& c : cases) {
        SetRunners({BOX, 1, 2});
        for (Player* member : {&Batter(), &RunnerFrom(1)}) member->OffFlag(Player::FLAG_RUNNER_OUT);
        if (c.who == BATTER_OUT) Batter().OnFlag(Player::FLAG_RUNNER_OUT);
        if (c.who == FIRST_OUT) RunnerFrom(1).OnFlag(Player::FLAG_RUNNER_OUT);
        if (c.who == FIRST_ON_SECOND) RunnerFrom(1).runP_[Player::RUNP_BASE_ARRIVE] = 2;
        EXPECT_EQ(ForceBases(), c.forced) << c.play;
    }

    // After a caught fly, a runner off his base is doubled off only until he is out.
    Fielding().paramI_[Team::PARAMI_FLYOUTGET] = 1;
    for (const bool isOut : {false, true}) {
        SetRunners({1});
        RunnerFrom(1).pos_ = Base(1, 200, 0);
        isOut ? RunnerFrom(1).OnFlag(Player::FLAG_RUNNER_OUT)
              : RunnerFrom(1).OffFlag(Player::FLAG_RUNNER_OUT);
        EXPECT_EQ(ForceBases(), (isOut ? Vector<int>{} : Vector<int>{1})) << isOut;
    }
    Fielding().paramI_[Team::PARAMI_FLYOUTGET] = 0;
    for (Player* member : {&Batter(), &RunnerFrom(1)}) member->OffFlag(Player::FLAG_RUNNER_OUT);

    // An out made takes its record with it; the others stay for the rest of the frame.
    SetRunners({BOX, 1});
    ASSERT_EQ(ForceBases(), (Vector<int>{1, 2}));
    Fielder(Match::POSITION_2).HaveBall(*ball);
    Fielding().Proc_out(Team::OUTYPE_FORCEOUT_BASE_GROUNDER, Match::BASE_2, RunnerFrom(1));
    EXPECT_EQ(Fielding().GetForceOutPlayer(Match::BASE_2), nullptr);
    EXPECT_EQ(Fielding().GetForceOutPlayer(Match::BASE_1).get(), &Batter());
    RunnerFrom(1).OffFlag(Player::FLAG_RUNNER_OUT);

    // A fly caught lifts the forces at once.
    SetRunners({BOX, 1});
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P01_FLY);
    ASSERT_EQ(ForceBases(), (Vector<int>{BOX, 1, 2}));
    Fielding().Proc_out(Team::OUTYPE_FLYOUT, BOX, Fielder(Match::POSITION_CENTER));
    EXPECT_TRUE(Fielding().outInfoList_.IsEmpty());
    EXPECT_FALSE(Fielding().GetThrowOutTarget_outInfo());
    Batter().OffFlag(Player::FLAG_RUNNER_OUT);
}

TEST_F(Runners, OutsCountFromThePitchToTheEndOfTheHalfAndAStealPlayForcesNobody) {
    const struct {
        int step, outs;
    } cases[] = {{Match::STEP_MAIN_P11_PITCHER_SETUP, 0},
                 {Match::STEP_MAIN_P12_BALL_RELEASE, 1},
                 {Match::STEP_MAIN_P30_BALL_RETURN, 1},
                 {Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, 0}};
    for (const auto& c : cases) {
        SetRunners({1});
        RunnerFrom(1).OffFlag(Player::FLAG_RUNNER_OUT);
        match.SetCount(Match::COUNTIDX_OUT, 0);
        match.ChangeStep(c.step);
        Fielding().Proc_out(Team::OUTYPE_TOUCHOUT, BOX, RunnerFrom(1));
        EXPECT_EQ(play::Outs(), c.outs) << c.step;
    }
    RunnerFrom(1).OffFlag(Player::FLAG_RUNNER_OUT);
    match.SetCount(Match::COUNTIDX_OUT, 0);

    SetRunners({BOX, 1});
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 1;
    EXPECT_TRUE(ForceBases().IsEmpty());
    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 0;
    match.ChangeStep(Match::STEP_MAIN_P13_CATCHER_CATCH);
    EXPECT_TRUE(ForceBases().IsEmpty());
}

TEST_F(Runners, AStrikeoutInADigestIsOutWithoutTheUmpireAndThePitcherSaysSo) {
    apdat.frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    // With a runner in scoring position the pitcher was in a pinch.
    const std::pair<Vector<int>, int> cases[] = {{{}, Player::FUKIDASHI_PLAYER_PITCHER_3STRIKE},
                                                 {{2}, Player::FUKIDASHI_PLAYER_PITCHER_PINCH_3STRIKE}};
    for (const auto& [runners, bubble] : cases) {
        SetRunners(runners);
        Player& pitcher = Fielder(Match::POSITION_PITCHER);
        pitcher.fukidashiList_.Clear();
        Batter().fukidashiList_.Clear();
        Batter().OffFlag(Player::FLAG_RUNNER_OUT);
        match.SetCount(Match::COUNTIDX_OUT, 0);
        match.ChangeStep(Match::STEP_MAIN_P13_CATCHER_CATCH);
        // Out of the pinch he says it one time in two: this time he does.
        const int batterLines = Player::GetFukidashiLines(Player::FUKIDASHI_PLAYER_3STRIKE).Size();
        const int pitcherLines = Player::GetFukidashiLines(bubble).Size();
        SetNextDraws({{batterLines, 0, batterLines - 1},
                      {BubbleKind::ALWAYS, 0, BubbleKind::ALWAYS - 1},
                      {pitcherLines, 0, pitcherLines - 1},
                      {BubbleKind::ALWAYS, 0, BubbleKind::ALWAYS / 2 - 1}});
        Fielding().Proc_out(Team::OUTYPE_STRIKEOUT, BOX, Batter());
        EXPECT_EQ(play::Outs(), 1);
        EXPECT_TRUE(Batter().CheckFlag(Player::FLAG_RUNNER_OUT));
        EXPECT_FALSE(std::ranges::any_of(match.refereeList_, [](const auto& umpire) {
            return umpire->refereeP_[Player::REFEREEP_STATE] == Player::REFEREESTATE_CALL;
        }));
        ASSERT_EQ(pitcher.fukidashiList_.Size(), 1);
        EXPECT_EQ(pitcher.fukidashiList_[0][3], bubble);
    }
    Batter().OffFlag(Player::FLAG_RUNNER_OUT);
    apdat.frmRodovoviMatch_ = nullptr;
}

TEST_F(Runners, NobodyStealsATakenBaseButBothMayGoTogether) {
    SetRunners({1, 2});
    for (const int base : {1, 2})
        RunnerFrom(base).GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 500;
    int doubleSteals = 0;
    for (int pitch = 0; pitch < 500; ++pitch) {
        Batting().Update_stealBaseAct();
        if (!RunnerFrom(1).Is_stealBaseAct()) continue;
        ASSERT_TRUE(RunnerFrom(2).Is_stealBaseAct());
        ++doubleSteals;
    }
    EXPECT_GT(doubleSteals, 0);
}

TEST_F(Runners, AStealIsDecidedAfreshForEachPitchAndWaitsItsOwnTime) {
    SetRunners({1});
    PlayerData& runner = *RunnerFrom(1).GetPlayerData();
    // Without any speed he never steals, whatever he did on the pitch before.
    RunnerFrom(1).runP_[Player::RUNP_STEALBASE_ACT] = 1;
    Batting().Update_stealBaseAct();
    EXPECT_FALSE(RunnerFrom(1).Is_stealBaseAct());
    // A fast one who steals waits 2 to 13 frames before he breaks.
    runner.paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 500;
    for (int pitch = 0; pitch < 200 && !RunnerFrom(1).Is_stealBaseAct(); ++pitch)
        Batting().Update_stealBaseAct();
    ASSERT_TRUE(RunnerFrom(1).Is_stealBaseAct());
    EXPECT_GE(RunnerFrom(1).runP_[Player::RUNP_STEALBASE_WAIT], 2);
    EXPECT_LE(RunnerFrom(1).runP_[Player::RUNP_STEALBASE_WAIT], 13);
}

TEST_F(Runners, AStealBreaksWithThePitchOnceItsWaitIsOverAndSlowsTheCatcher) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    runner.GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 500;
    Player& catcher = Fielder(Match::POSITION_CATCHER);
    // A beginner behind the plate fumbles 1 to 10 frames more, a master 1 more at the least.
    const struct {
        int level, fumble, wait;
    } catchers[] = {{0, 0, 7}, {0, 9, 16}, {PlayerConstants::LV_MAX2, 0, 1}};
    for (const auto& c : catchers) {
        SetDefenceLevel(catcher, c.level);
        runner.runP_[Player::RUNP_STEALBASE_ACT] = 0;
        for (int pitch = 0; pitch < 200 && !runner.Is_stealBaseAct(); ++pitch) {
            SetNextDraws({{100, 0}, {100, 0}, {10, c.fumble}});
            Batting().Update_stealBaseAct();
        }
        ASSERT_TRUE(runner.Is_stealBaseAct());
        EXPECT_EQ(catcher.ballHolderP_[Player::BALLHOLDERP_STEALBASE_THROWWAIT], c.wait)
            << c.level << ' ' << c.fumble;
    }

    // Held to his lead until the frame of the pitch that his wait gives.
    runner.runP_[Player::RUNP_STEALBASE_WAIT] = 5;
    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    PlanOf(1);
    match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
    for (const auto& [sincePitch, plan] : {std::pair{4, Plan{2, 15}}, std::pair{5, Plan{2, 100}}}) {
        match.paramI_[Match::PARAMI_STEPCNT] = sincePitch;
        EXPECT_EQ(PlanOf(1), plan) << sincePitch;
    }
}

TEST_F(Runners, ARunnerKeepsHisBaseWhileAnInfielderHasTheBallOrItIsFieldedNearHim) {
    const struct {
        const char* play;
        int defenceStep, flag;
        float ballAway;
        bool goes;
    } cases[] = {{"in play", Match::DEFFENCESTEP_P02_GROUNDER, 0, 100, true},
                 {"an infielder has it", Match::DEFFENCESTEP_P02_GROUNDER,
                  Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH, 2000, false},
                 {"fielded near him", Match::DEFFENCESTEP_P10_CATCH, 0, 499, false},
                 {"fielded just beyond 500", Match::DEFFENCESTEP_P10_CATCH, 0, 500.5f, true},
                 {"fielded away", Match::DEFFENCESTEP_P10_CATCH, 0, 501, true}};
    for (const auto& c : cases) {
        SetRunners({2});
        match.ChangeDeffenceStep(c.defenceStep);
        ball->paramI_[Ball::PARAMI_FLAG] = c.flag;
        ball->pos_ = Base(2, c.ballAway, 0);
        SetBallTimes({0, 0, 0, 500});
        EXPECT_EQ(PlanOf(2).first == Match::BASE_3, c.goes) << c.play;
    }
}

TEST_F(Runners, ARunnerCountsHisTimeOnlyToTheBasesAheadOfWhereHeStarted) {
    SetRunners({2});
    Player& runner = RunnerFrom(2);
    runner.runP_[Player::RUNP_BASE_ARRIVE] = 3;
    // 50 off his bag, running 10 a frame from a standstill: a frame for every 10 to go, the last one part.
    runner.pos_ = Base(2, 30, 40);
    runner.moveSpeedAry_ = {10};
    Batting().Update_allRunnerGoTime();
    for (const int base : {Match::BASE_1, Match::BASE_2, Match::BASE_3, Match::BASE_HOME}) {
        const int time = runner.runP_[Player::RUNP_ARRIVETIME_BASE_H + base];
        const Vector3D to = Base(base);
        const float length = std::hypot(to.x_ - runner.pos_.x_, to.z_ - runner.pos_.z_);
        EXPECT_EQ(time, base == Match::BASE_1 ? -1 : static_cast<int>(std::ceil(length / 10))) << base;
    }
    EXPECT_EQ(runner.runP_[Player::RUNP_ARRIVETIME_BASE_H + Match::BASE_2], 5);
}

TEST_F(Runners, ARunnerDoesNotRunOntoABaseThatTheOneAheadKeeps) {
    // The runner on second keeps his base for a ball fielded near him; the one from first would go.
    SetRunners({1, 2});
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    ball->pos_ = Base(2, 100, 0);
    SetBallTimes({0, 0, 500, 500});
    EXPECT_EQ(PlanOf(2).first, Match::BASE_2);
    EXPECT_EQ(PlanOf(1).first, Match::BASE_1);
    // Once he has gone, the base is free.
    ball->pos_ = Base(0, 0, -3000);
    RunnerFrom(1).runP_[Player::RUNP_GOBASE] = RunnerFrom(2).runP_[Player::RUNP_GOBASE] = -1;
    EXPECT_EQ(PlanOf(1).first, Match::BASE_2);
}

TEST(RunningPlans, APlannedPointCountsInHundredthsOfABaseFromHome) {
    // From the box counting as home, to home plate counting as the fourth base; running back counts down
    // from the base he left.
    const struct {
        int goal, start, process, value;
    } cases[] = {{2, 1, 100, 200}, {0, 3, 100, 400}, {2, 1, 30, 130}, {1, -1, 40, 40},
                 {0, 3, 50, 350},  {1, 2, 30, 170},  {2, 3, 20, 280}};
    for (const auto& c : cases) {
        EXPECT_EQ(Team::GetProcessValue(c.goal, c.start, c.process), c.value)
            << c.goal << " from " << c.start << ", " << c.process;
    }
}

TEST_F(Runners, ARunnerOffBaseAfterACatchIsSentBackAndDoubledOffOnce) {
    SetRunners({2});
    RunnerFrom(2).pos_ = Base(2, -300, 0);
    Fielding().paramI_[Team::PARAMI_FLYOUTGET] = 1;
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    ASSERT_EQ(ForceBases(), Vector{2});
    EXPECT_EQ(PlanOf(2).first, 2);

    // In mid-slide he stays a runner for some frames after the out.
    RunnerFrom(2).AddScript_runnerSliding(Base(2), 2);
    Fielder(3).pos_ = Base(2);
    Fielder(3).HaveBall(*ball);
    for (int frame = 0; frame < 3; ++frame) {
        Fielding().Update_outInfo();
        Fielder(3).Proc_moveAfter();
    }
    EXPECT_EQ(play::Outs(), 1);
}

TEST_F(Runners, NoOutIsMadeBeforeThePitchOrAfterTheThird) {
    const std::pair<int, int> cases[] = {{Match::STEP_MAIN_P11_PITCHER_SETUP, 0},
                                         {Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, 0},
                                         {Match::STEP_MAIN_P50_GAMESET_PRIPARE, 0},
                                         {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 1}};
    SetRunners({1});
    Fielder(2).pos_ = RunnerFrom(1).pos_ = Base(1, 0, 300);
    Fielder(2).HaveBall(*ball);
    for (const auto& [step, outs] : cases) {
        match.ChangeStep(step);
        RunnerFrom(1).Update();
        EXPECT_EQ(play::Outs(), outs) << step;
    }
}

TEST_F(Runners, AFlyCaughtOnABaseForcesNobodyThereButDoublesOffTheRunnerLater) {
    SetRunners({BOX, 1});
    RunnerFrom(1).pos_ = GameUtil::GetPosFrom2Pos_Len(Base(1), Base(2), Map::BASE_TO_BASE_DIS / 2);
    SetPhase(Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P01_FLY);
    Player& first = Fielder(Match::POSITION_1);
    first.pos_ = ball->pos_ = Base(1);
    first.AddScript_catchBall(0);

    // The batter's force at first was on the books when the frame began.
    Fielding().Update_outInfo();
    first.Script();
    first.Proc_moveAfter();
    EXPECT_EQ(play::Outs(), 1);
    EXPECT_FALSE(RunnerFrom(1).CheckFlag(Player::FLAG_RUNNER_OUT));

    Fielding().Update_outInfo();
    first.Script();
    first.Proc_moveAfter();
    EXPECT_EQ(play::Outs(), 2);
    EXPECT_TRUE(RunnerFrom(1).CheckFlag(Player::FLAG_RUNNER_OUT));
}

TEST_F(Runners, ARunnerMayNotCloseOnTheOneAheadButMayDropBack) {
    // From first toward a team-mate on second; in base distances from second, before and after the move.
    const struct {
        float from, to;
        bool moves;
    } cases[] = {{0.5f, 0.3f, true}, {0.3f, 0.15f, false}, {0.15f, 0.1f, false}, {0.1f, 0.13f, true}};
    SetRunners({1, 2});
    Player& runner = RunnerFrom(1);
    runner.ChangeSeb(Player::SEB_CHARA_RUN);
    RunnerFrom(2).Update_baseProcess();
    for (const auto& c : cases) {
        const auto along = [](float part) {
            return GameUtil::GetPosFrom2Pos_Len(Base(1), Base(2), part * Map::BASE_TO_BASE_DIS);
        };
        runner.pos_ = along(c.from);
        runner.Update_baseProcess();
        const Vector3D goal = along(c.to);
        runner.v_ = {(goal.x_ - runner.pos_.x_) / Player::MOVE_A_RATE.x_, 0,
                     (goal.z_ - runner.pos_.z_) / Player::MOVE_A_RATE.z_};
        runner.Move();
        EXPECT_NEAR(play::DistanceToBase(runner.pos_, 2), (c.moves ? c.to : c.from) * Map::BASE_TO_BASE_DIS,
                    0.5f)
            << &c - cases;
    }
}

TEST_F(Runners, ARunnerSentBackAfterACatchGetsHomePastATeamMateOnTheBaseHeHadReached) {
    // He had reached second on the fly; the runner from second is back on it, and both count their
    // progress from second.
    SetRunners({1, 2});
    Player& runner = RunnerFrom(1);
    runner.runP_[Player::RUNP_BASE_ARRIVE] = 2;
    runner.pos_ = GameUtil::GetPosFrom2Pos_Len(Base(1), Base(2), Map::BASE_TO_BASE_DIS / 2);
    Fielding().paramI_[Team::PARAMI_FLYOUTGET] = 1;
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    for (int frame = 0; frame < 100 && !ForceBases().IsEmpty(); ++frame) Batting().Update();
    EXPECT_EQ(runner.runP_[Player::RUNP_BASE_ARRIVE], 1);
    EXPECT_TRUE(ForceBases().IsEmpty());
    EXPECT_TRUE(Batting().IsRunnerAllOnBase());
}

TEST_F(Runners, EveryoneScoresOnAHomeRunThatNeverLands) {
    SetRunners({BOX, 1, 2, 3});
    SetFly(Base(2, 3000, 3000), 80);
    match.paramI_[Match::PARAMI_STEP] = Match::STEP_MAIN_P26_HOMERUN;
    RunFrames(500);
    EXPECT_TRUE(Batting().offencePlayerList_.IsEmpty());
    EXPECT_EQ(match.stockScoreList_.Size(), 4);
}

TEST_F(Runners, WhileTheBallIsDeadEachWaitsOnHisBaseAndTheBatterInHisBox) {
    const Vector3D boxR = Map::GetPosFromPosition(Match::POSITION2_BATTER_R);
    const Vector3D boxL = Map::GetPosFromPosition(Match::POSITION2_BATTER_L);
    const Vector3D firstPoint = Map::RUNNER_MOVEPOINT_POS[0], secondPoint = Map::RUNNER_MOVEPOINT_POS[1];
    ASSERT_NE(firstPoint, secondPoint);
    const struct {
        const char* who;
        bool isBatter, isLeft;
        int step, start, arrive;
        Vector3D goal;
    } cases[] = {
        {"batter before the pitch", true, false, Match::STEP_MAIN_P02_BATTER_SETUP, BOX, BOX, boxR},
        {"left-handed batter", true, true, Match::STEP_MAIN_P02_BATTER_SETUP, BOX, BOX, boxL},
        {"batter who has reached first", true, false, Match::STEP_MAIN_P02_BATTER_SETUP, BOX, 1, boxR},
        {"batter-runner on a foul", true, false, Match::STEP_MAIN_P25_FOUL, 1, 2, Base(1)},
        {"batter-runner as the ball goes back", true, false, Match::STEP_MAIN_P30_BALL_RETURN, 1, 2, Base(2)},
        {"batter off at the runners' set-up", true, false, Match::STEP_MAIN_P04_RUNNER_SETUP, BOX, BOX,
         firstPoint},
        {"left-handed batter off", true, true, Match::STEP_MAIN_P20_MAIN_DEFFENCE, BOX, BOX, secondPoint},
        {"runner on a foul", false, false, Match::STEP_MAIN_P25_FOUL, 1, 2, Base(2)},
        {"runner as the ball goes back", false, false, Match::STEP_MAIN_P30_BALL_RETURN, 1, 2, Base(2)},
        {"runner leading off",
         false,
         false,
         Match::STEP_MAIN_P11_PITCHER_SETUP,
         1,
         1,
         {Base(1).x_ + (Base(2).x_ - Base(1).x_) * 0.15f, 0, Base(1).z_ + (Base(2).z_ - Base(1).z_) * 0.15f}},
    };
    for (const auto& c : cases) {
        SetRunners({BOX, 1});
        // Unlike his place in the order, the batter's school number is no way to tell him.
        Batter().paramI_[Player::PARAMI_SCHOOLID] = 3;
        Player& player = c.isBatter ? Batter() : RunnerFrom(1);
        PlayerData& student = *player.GetPlayerData();
        student.flag_ = c.isLeft ? student.flag_ | PlayerData::FLAG_LEFTHAND_PLAYER
                                 : student.flag_ & ~PlayerData::FLAG_LEFTHAND_PLAYER;
        player.runP_[Player::RUNP_BASE_START] = c.start;
        player.runP_[Player::RUNP_BASE_ARRIVE] = c.arrive;
        if (c.arrive == BOX) player.SetRunningNextBase(Match::BASE_1, Match::BASE_HOME, play::WHOLE_WAY);
        if (c.step == Match::STEP_MAIN_P11_PITCHER_SETUP)
            player.SetRunningNextBase(Match::BASE_2, Match::BASE_1, 15);
        player.pos_ = Base(0, -300, -300);
        match.ChangeStep(c.step);
        player.Proc_instruction_runner();
        EXPECT_EQ(player.goalPos_, c.goal) << c.who;
        EXPECT_NE(player.v_, Vector3D{}) << c.who << " sets off for it";
    }

    // A few steps short of his lead point he stops on it.
    SetRunners({1});
    Player& leader = RunnerFrom(1);
    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    leader.SetRunningNextBase(Match::BASE_2, Match::BASE_1, 15);
    const Vector3D lead = cases[std::size(cases) - 1].goal;
    leader.pos_ = {lead.x_ - 3, 0, lead.z_};
    leader.v_ = {2, 0, 0};
    leader.Proc_instruction_runner();
    EXPECT_EQ(leader.pos_, lead);
    EXPECT_EQ(leader.v_, Vector3D{});
}

// Out of the box the batter runs on through each turn of his path and stops only at its end, on first.
TEST_F(Runners, TheBatterRunsThroughTheTurnsOfHisPathAndStopsOnlyAtItsEnd) {
    constexpr int LAST = decltype(Map::RUNNER_MOVEPOINT_POS)::Size() - 1;
    for (int point = 0; point <= LAST; ++point) {
        SetRunners({BOX});
        Player& batter = Batter();
        PlayerData& student = *batter.GetPlayerData();
        student.flag_ &= ~PlayerData::FLAG_LEFTHAND_PLAYER;
        batter.SetRunningNextBase(Match::BASE_1, Match::BASE_HOME, play::WHOLE_WAY);
        batter.runP_[Player::RUNP_MOVEPOINTINDEX] = point;
        // Within reach of the turn, standing, and not yet past it.
        const Vector3D turn = Map::RUNNER_MOVEPOINT_POS[point];
        const Vector3D near = {turn.x_ + 1, 0, turn.z_ + 1};
        batter.pos_ = near;
        batter.v_ = {};
        match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
        batter.Proc_instruction_runner();
        EXPECT_EQ(batter.goalPos_, turn) << point;
        EXPECT_EQ(batter.pos_, point == LAST ? turn : near) << point;
    }
}

TEST_F(Runners, OnFirstTheBatterTurnsToTheBallOnlyOnceHisPathFromTheBoxIsRun) {
    constexpr int LAST = decltype(Map::RUNNER_MOVEPOINT_POS)::Size() - 1;
    const struct {
        int reached, point;
        bool turns;
    } cases[] = {{BOX, LAST, false},            // still on his path
                 {Match::BASE_1, LAST, false},  // slid onto the bag before the path was done
                 {Match::BASE_1, LAST + 1, true}};
    for (const auto& c : cases) {
        SetRunners({BOX});
        Player& batter = Batter();
        batter.GetPlayerData()->flag_ &= ~PlayerData::FLAG_LEFTHAND_PLAYER;
        batter.SetRunningNextBase(Match::BASE_1, Match::BASE_HOME, play::WHOLE_WAY);
        batter.runP_[Player::RUNP_BASE_ARRIVE] = c.reached;
        batter.runP_[Player::RUNP_MOVEPOINTINDEX] = c.point;
        const Vector3D first = Base(Match::BASE_1);
        batter.pos_ = {first.x_ + 1, 0, first.z_ + 1};  // within reach of the bag, not yet past it
        batter.v_ = {};
        batter.ChangeDirect8(Player::DIRECT_UP_RIGHT);
        ball->posShadow_ = Base(Match::BASE_HOME);  // down and to the left of first
        match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
        batter.Proc_instruction_runner();
        EXPECT_EQ(batter.paramI_[Player::PARAMI_DIRECT8] != Player::DIRECT_UP_RIGHT, c.turns)
            << c.reached << " at point " << c.point;
    }
}

TEST_F(Runners, ProgressCountsFromHomeAndAStandingRunnerIsCountedEveryTenFrames) {
    // {base reached, hundredths of the way to the next, all the way round}
    const struct {
        int arrive, leg, all;
    } places[] = {{BOX, 40, 40}, {1, 40, 140}, {2, 40, 240}, {3, 40, 340}};
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    for (const auto& c : places) {
        const int next = play::NextBase(c.arrive);
        const Vector3D from = Base(std::max(c.arrive, 0)), to = Base(next);
        const float part = (Map::BASE_TO_BASE_DIS * (100 - c.leg) / 100 - 0.5f) / play::Distance(from, to);
        runner.runP_[Player::RUNP_BASE_ARRIVE] = c.arrive;
        runner.pos_ = {to.x_ + (from.x_ - to.x_) * part, 0, to.z_ + (from.z_ - to.z_) * part};
        runner.Update_baseProcess();
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_PROCESS], c.leg) << c.arrive;
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_PROCESS_ALL], c.all) << c.arrive;
    }
    // Standing counts when he has moved 3 hundredths or less since the last count, on every tenth frame only.
    const struct {
        int frame, moved, count;
    } checks[] = {{10, 3, 6}, {20, 4, 0}, {10, 0, 6}, {15, 0, 5}, {9, 0, 5}};
    for (const auto& c : checks) {
        runner.runP_[Player::RUNP_STATECNT] = c.frame;
        runner.runP_[Player::RUNP_UNCHANGEPOS_CNT] = 5;
        runner.runP_[Player::RUNP_BASE_PROCESS_ALL_OLD] = 340 - c.moved;
        runner.Update_baseProcess();
        EXPECT_EQ(runner.runP_[Player::RUNP_UNCHANGEPOS_CNT], c.count) << c.frame << ' ' << c.moved;
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_PROCESS_ALL_OLD], c.frame % 10 == 0 ? 340 : 340 - c.moved);
    }
}

TEST_F(Runners, ARunnerWaitsBehindOneWhoHasSettledOnTheBaseAhead) {
    const struct {
        int apart, onBase;
        bool waits;
    } cases[] = {{50, 30, true}, {50, 29, false}, {99, 30, true}, {100, 30, false}, {-99, 30, true}};
    SetRunners({1, 2});
    Player& runner = RunnerFrom(1);
    Player& ahead = RunnerFrom(2);
    for (const auto& c : cases) {
        runner.runP_[Player::RUNP_BASE_PROCESS_ALL] = 150;
        ahead.runP_[Player::RUNP_BASE_PROCESS_ALL] = 150 + c.apart;
        ahead.runP_[Player::RUNP_ONBASE_CNT] = c.onBase;
        EXPECT_EQ(runner.IsExistFrontRunnerOnBaseWait(), c.waits) << c.apart << ' ' << c.onBase;
        EXPECT_EQ(runner.frontRunner.lock().get(), &ahead);
    }
    EXPECT_FALSE(ahead.IsExistFrontRunnerOnBaseWait());
    EXPECT_TRUE(ahead.frontRunner.expired());
}

TEST_F(Runners, TheRunnerCommandsCarryTheirGoalAndEndInTime) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    runner.ClearScript();
    runner.AddScript_runnerSliding({123.7f, 0, 456.2f}, 2);
    runner.AddScript_runnerHeadSliding({-7.5f, 0, 8.9f}, 3);
    runner.AddScript_changeRunPState(Player::RUNPSTATE_OUT);
    ASSERT_EQ(runner.script_.Size(), 3);
    EXPECT_EQ(*runner.script_[0], (QueuedCommand{Player::SCR_RUNNER_SLIDING, 0, 123, 456, 2}));
    EXPECT_EQ(*runner.script_[1], (QueuedCommand{Player::SCR_RUNNER_HEADSLIDING, 0, -7, 8, 3}));
    EXPECT_EQ(*runner.script_[2], (QueuedCommand{Player::SCR_RUNNER_CHANGESTATE, Player::RUNPSTATE_OUT}));

    // A slide toward a far goal without speed gives up after 40 frames.
    for (const bool isHeadFirst : {false, true}) {
        runner.ClearScript();
        runner.pos_ = Base(2, 0, -300);
        runner.v_ = {};
        isHeadFirst ? runner.AddScript_runnerHeadSliding(Base(2), 2)
                    : runner.AddScript_runnerSliding(Base(2), 2);
        int frames = 0;
        for (; !runner.script_.IsEmpty() && frames < 100; ++frames) runner.Script();
        EXPECT_EQ(frames, 40) << isHeadFirst;
    }

    // Walking off goes at twice the running pace and is over in 20 frames, whether or not he got there.
    runner.pos_ = Base(2);
    runner.v_ = {};
    runner.SetMoveParam(Base(2, 3000, 0));
    const float pace = play::Distance(runner.v_, {});
    for (const bool isOut : {true, false}) {
        runner.ClearScript();
        runner.OffFlag(Player::FLAG_RUNNER_DELETE);
        runner.pos_ = Base(2);
        runner.v_ = {};
        isOut ? runner.AddScript_runnerOut() : runner.AddScript_runnerHomeIn();
        runner.OnFlag(Player::FLAG_MOVE_CHANGEDIRECT);
        runner.OffFlag(Player::FLAG_MOTION_SPEEDUP);
        runner.Script();
        EXPECT_NEAR(play::Distance(runner.v_, {}), 2 * pace, 1e-3f) << isOut;
        EXPECT_TRUE(runner.CheckFlag(Player::FLAG_MOTION_SPEEDUP));
        EXPECT_FALSE(runner.CheckFlag(Player::FLAG_MOVE_CHANGEDIRECT));
        int frames = 1;
        for (; !runner.script_.IsEmpty() && frames < 100; ++frames) {
            runner.pos_ = Base(2);
            runner.Script();
        }
        EXPECT_EQ(frames, 20) << isOut;
        EXPECT_TRUE(runner.CheckFlag(Player::FLAG_RUNNER_DELETE));
    }

    // Out, he walks to the bench on his side of the field; home, to his own bench, and then turns to it.
    const struct {
        int side;
        bool isOut;
        Vector3D from;
        int bench, facing;
    } walks[] = {{0, true, Base(1, 0, 50), 0, -1},
                 {0, true, Base(3, 50, 0), 1, -1},
                 {0, true, Base(0, 0, 30), 1, -1},
                 {1, true, Base(1, 0, 50), 0, -1},
                 {0, false, Base(3, 50, 0), 0, Player::DIRECT_DOWN_RIGHT},
                 {1, false, Base(1, 0, 50), 1, Player::DIRECT_UP_RIGHT}};
    for (const auto& w : walks) {
        Player& walker = *match.teams_[w.side]->playerList_[4];
        walker.ClearScript();
        walker.pos_ = w.from;
        w.isOut ? walker.AddScript_runnerOut() : walker.AddScript_runnerHomeIn();
        EXPECT_EQ((*walker.script_[0])[0], w.isOut ? Player::SCR_RUNNER_OUT : Player::SCR_RUNNER_HOMEIN);
        EXPECT_EQ((*walker.script_[0])[1], 0);
        walker.ChangeDirect8(Player::DIRECT_UP_LEFT);
        walker.Script();
        EXPECT_EQ(walker.goalPos_, Map::GetBenchPosCenter(w.bench)) << w.side << w.isOut;
        Player& probe = Fielder(Match::POSITION_PITCHER);
        probe.SetDirectFrom2Pos(w.from, Map::GetBenchPosCenter(w.bench));
        EXPECT_EQ(walker.paramI_[Player::PARAMI_DIRECT8], probe.paramI_[Player::PARAMI_DIRECT8])
            << "facing his way";
        if (w.isOut) continue;
        for (int frame = 1; frame < 20; ++frame) {
            walker.pos_ = w.from;
            walker.Script();
        }
        EXPECT_TRUE(walker.script_.IsEmpty());
        EXPECT_EQ(walker.paramI_[Player::PARAMI_DIRECT8], w.facing) << w.side;
        EXPECT_EQ(walker.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_RUN);
    }

    // Each slide shows its own figure; one about to pass its goal is set down on it.
    for (const bool isHeadFirst : {false, true}) {
        runner.ClearScript();
        runner.pos_ = Base(2, -8, 0);
        runner.v_ = {6, 0, 0};
        isHeadFirst ? runner.AddScript_runnerHeadSliding(Base(2), 2)
                    : runner.AddScript_runnerSliding(Base(2), 2);
        runner.Script();
        EXPECT_EQ(runner.paramI_[Player::PARAMI_SEB],
                  isHeadFirst ? Player::SEB_CHARA_HEADSLIDING : Player::SEB_CHARA_SLIDING);
        const Vector3D onto = {std::trunc(Base(2).x_) - runner.pos_.x_, 0,
                               std::trunc(Base(2).z_) - runner.pos_.z_};
        EXPECT_EQ(runner.v_, (isHeadFirst ? Vector3D{6 * 1.7f, 0, 0} : onto)) << isHeadFirst;
    }
}

TEST_F(Runners, ASlideFacesTheBaseFromTheSideHeComesAt) {
    // {base, hundredths round the bases, facing}: past the base he faces the way back to it.
    const struct {
        int base, progress, facing;
    } cases[] = {{0, 350, Player::DIRECT_DOWN_LEFT},  {0, 0, Player::DIRECT_DOWN_LEFT},
                 {1, 99, Player::DIRECT_DOWN_RIGHT},  {1, 100, Player::DIRECT_DOWN_LEFT},
                 {2, 199, Player::DIRECT_UP_RIGHT},   {2, 200, Player::DIRECT_DOWN_RIGHT},
                 {3, 299, Player::DIRECT_UP_LEFT},    {3, 300, Player::DIRECT_UP_RIGHT},
                 {BOX, 50, Player::DIRECT_DOWN_RIGHT}};
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    for (const auto& c : cases) {
        runner.ClearScript();
        runner.pos_ = Base(2, 0, -300);
        runner.ChangeDirect8(Player::DIRECT_RIGHT);
        runner.ChangeDirect4(Player::DIRECT_UP_LEFT);
        runner.runP_[Player::RUNP_BASE_PROCESS_ALL] = c.progress;
        runner.v_ = {4, 0, 10};
        runner.OnFlag(Player::FLAG_MOVE_CHANGEDIRECT);
        runner.AddScript_runnerSliding(Base(2, 0.7f, 0.2f), c.base);
        runner.Script();
        // The first frame lifts his speed by 1.7 and turns him; the slide keeps its own course to the goal.
        EXPECT_NEAR(runner.v_.x_, 6.8f, 1e-4f);
        EXPECT_NEAR(runner.v_.z_, 17, 1e-4f);
        EXPECT_FALSE(runner.CheckFlag(Player::FLAG_MOVE_CHANGEDIRECT));
        EXPECT_EQ(runner.goalPos_,
                  (Vector3D{std::trunc(Base(2).x_ + 0.7f), 0, std::trunc(Base(2).z_ + 0.2f)}));
        EXPECT_EQ(runner.paramI_[Player::PARAMI_DIRECT8], c.facing) << c.base << ' ' << c.progress;
        EXPECT_EQ(runner.paramI_[Player::PARAMI_DIRECT4], c.facing) << c.base << ' ' << c.progress;
    }
}

TEST_F(Runners, ARunnerOffHisBaseIsTaggedByAHolderWithinReachButOnlyOnce) {
    const struct {
        const char* how;
        bool wasOnBase, isOut;
        float away;
        bool tagged;
    } cases[] = {{"within reach", false, false, 29.5f, true},
                 {"out of reach", false, false, 30.5f, false},
                 {"on his base as the frame began", true, false, 10, false},
                 {"already out", false, true, 10, false}};
    for (const auto& c : cases) {
        match.SetCount(Match::COUNTIDX_OUT, 0);
        SetRunners({1});
        Player& runner = RunnerFrom(1);
        runner.pos_ = Base(1, 200, 0);
        runner.SetRunningNextBase(2, 1, 100);
        runner.runP_[Player::RUNP_PRIMOVE_ONBASEID] = c.wasOnBase ? Match::BASE_1 : BOX;
        c.isOut ? runner.OnFlag(Player::FLAG_RUNNER_OUT) : runner.OffFlag(Player::FLAG_RUNNER_OUT);
        Player& second = Fielder(Match::POSITION_2);
        second.pos_ = {runner.pos_.x_, 0, runner.pos_.z_ + c.away};
        second.HaveBall(*ball);
        runner.ClearScript();
        runner.Proc_instruction_runner();
        EXPECT_EQ(play::Outs(), c.tagged ? 1 : 0) << c.how;
        EXPECT_EQ(runner.CheckFlag(Player::FLAG_RUNNER_OUT), c.tagged || c.isOut) << c.how;
        second.ReleaseBall();
    }
}

TEST_F(Runners, InADigestARunnerJumpsToHisPointWhereHisRunningCannotMatter) {
    apdat.frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    const struct {
        int step;
        bool steals, jumps;
    } cases[] = {{Match::STEP_MAIN_P04_RUNNER_SETUP, false, true},
                 {Match::STEP_MAIN_P11_PITCHER_SETUP, true, true},
                 {Match::STEP_MAIN_P12_BALL_RELEASE, false, false},
                 {Match::STEP_MAIN_P13_CATCHER_CATCH, false, true},
                 {Match::STEP_MAIN_P13_CATCHER_CATCH, true, false},
                 {Match::STEP_MAIN_P20_MAIN_DEFFENCE, false, false},
                 {Match::STEP_MAIN_P26_HOMERUN, true, true},
                 {Match::STEP_MAIN_P27_HOMERUN_AFTER, false, false},
                 {Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, false, false}};
    for (const auto& c : cases) {
        SetRunners({1});
        Player& runner = RunnerFrom(1);
        runner.runP_[Player::RUNP_STEALBASE_ACT] = c.steals;
        runner.SetRunningNextBase(2, 1, 100);
        runner.pos_ = Base(1);
        match.ChangeStep(c.step);
        runner.ClearScript();
        runner.Proc_instruction_runner();
        EXPECT_EQ(runner.pos_ == Base(2), c.jumps) << c.step << (c.steals ? " stealing" : "");
    }
    apdat.frmRodovoviMatch_ = nullptr;
}

TEST_F(Runners, AChangeOfRunStateRestartsItsCountAndOutOrHomeEndsTheAura) {
    const struct {
        int state;
        bool endsAura;
    } cases[] = {{Player::RUNPSTATE_BATTER, false},
                 {Player::RUNPSTATE_RUNNER, false},
                 {Player::RUNPSTATE_OUT, true},
                 {Player::RUNPSTATE_HOMEIN, true}};
    Player& runner = RunnerFrom(1);
    for (const auto& c : cases) {
        runner.runP_[Player::RUNP_STATECNT] = 12;
        runner.runP_[Player::RUNP_MOVEPOINTINDEX] = 2;
        runner.GetPlayerData()->Start_matchAura(1);
        runner.ChangeRunState(c.state);
        EXPECT_EQ(runner.runP_[Player::RUNP_STATE], c.state);
        EXPECT_EQ(runner.runP_[Player::RUNP_STATECNT], 0) << c.state;
        EXPECT_EQ(runner.runP_[Player::RUNP_MOVEPOINTINDEX], c.state == Player::RUNPSTATE_RUNNER ? 0 : 2);
        if (c.state == Player::RUNPSTATE_RUNNER) {
            // Off from the box, all the way to first.
            const auto& run = runner.runP_;
            EXPECT_EQ((Array<int, 5>{run[Player::RUNP_BASE_START], run[Player::RUNP_BASE_ARRIVE],
                                     run[Player::RUNP_BASE_NEXT], run[Player::RUNP_BASE_NEXT_BASE_START],
                                     run[Player::RUNP_BASE_NEXT_BASE_PROCESS]}),
                      (Array<int, 5>{BOX, BOX, Match::BASE_1, Match::BASE_HOME, 100}));
        }
        EXPECT_EQ(runner.GetPlayerData()->Get_matchAuraId() == PlayerData::AURAID_NONE, c.endsAura)
            << c.state;
    }

    // A new batter-runner takes the lowest number that nobody on the field carries, his own old one included.
    Batting().offencePlayerList_ = {Batting().playerList_[0], Batting().playerList_[1],
                                    Batting().playerList_[2]};
    const Array<int, 3> before = {5, 0, 2};
    for (int i = 0; i < 3; ++i) Batting().playerList_[i]->runP_[Player::RUNP_RUNNERID] = before[i];
    Batter().ChangeRunState(Player::RUNPSTATE_RUNNER);
    EXPECT_EQ(Batter().runP_[Player::RUNP_RUNNERID], 1);
    Batting().playerList_[1]->runP_[Player::RUNP_RUNNERID] = 1;
    Batter().ChangeRunState(Player::RUNPSTATE_RUNNER);
    EXPECT_EQ(Batter().runP_[Player::RUNP_RUNNERID], 0);
}

TEST_F(Runners, AFigureStandsOnABaseWithinFifteenOfIt) {
    const struct {
        int base;
        float away;
        int on;
    } cases[] = {{0, 14.9f, 0}, {0, 15.1f, BOX}, {1, 0, 1}, {2, 10, 2}, {3, 14.9f, 3}, {3, 15.1f, BOX}};
    for (const auto& c : cases) {
        Batter().pos_ = Base(c.base, 0, c.away);
        EXPECT_EQ(Batter().GetOnBaseId(), c.on) << c.base << ' ' << c.away;
        EXPECT_EQ(Batter().IsOnBase(), c.on != BOX);
        EXPECT_EQ(Batter().IsOnBase(c.base), c.on != BOX);
    }
}

TEST_F(Runners, OnlyTheBaseHeStartedFromCountsAsGoneBackToAfterACatch) {
    const struct {
        bool caught;
        int reached, back;
    } cases[] = {{true, 1, 1}, {true, 2, 0}, {false, 1, 0}};
    for (const auto& c : cases) {
        SetRunners({1});
        Player& runner = RunnerFrom(1);
        Fielding().paramI_[Team::PARAMI_FLYOUTGET] = c.caught;
        runner.SetRunnningOnBase(c.reached, false);
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_ARRIVE], c.reached);
        EXPECT_EQ(runner.runP_[Player::RUNP_RETURN_FLYOUT], c.back) << c.caught << ' ' << c.reached;
    }
    Fielding().paramI_[Team::PARAMI_FLYOUTGET] = 0;

    // A batted ball starts his decisions afresh.
    Player& runner = RunnerFrom(1);
    runner.runP_[Player::RUNP_GOBASE] = 1;
    runner.runP_[Player::RUNP_GOBASE_CNT] = 9;
    runner.runP_[Player::RUNP_GOBASE_CHANGENUM] = 1;
    runner.runP_[Player::RUNP_STEALBASE_ACT] = 1;
    runner.Reset_goBaseInfo();
    EXPECT_EQ((Array<int, 4>{runner.runP_[Player::RUNP_GOBASE], runner.runP_[Player::RUNP_GOBASE_CNT],
                             runner.runP_[Player::RUNP_GOBASE_CHANGENUM],
                             runner.runP_[Player::RUNP_STEALBASE_ACT]}),
              (Array<int, 4>{-1, 0, 0, 1}));
}

TEST_F(Runners, AStepClosesOnTheRunnerAheadOnlyWhenItNarrowsTheGapBelowTheLimit) {
    // He has come from 40 hundredths past first to 50; the runner ahead stands at 65.
    SetRunners({1, 2});
    Player& runner = RunnerFrom(1);
    Player& ahead = RunnerFrom(2);
    const Vector3D first = Base(1), second = Base(2);
    const float toGo = Map::BASE_TO_BASE_DIS * 0.6f - 0.5f;
    const float part = toGo / play::Distance(first, second);
    const Vector3D from = {second.x_ + (first.x_ - second.x_) * part, 0,
                           second.z_ + (first.z_ - second.z_) * part};
    runner.runP_[Player::RUNP_BASE_ARRIVE] = 1;
    runner.runP_[Player::RUNP_BASE_PROCESS_ALL] = 150;
    ahead.runP_[Player::RUNP_BASE_PROCESS_ALL] = 165;
    // What the one ahead stood at ten frames ago does not matter.
    ahead.runP_[Player::RUNP_BASE_PROCESS_ALL_OLD] = 150;
    Batter().runP_[Player::RUNP_BASE_PROCESS_ALL] = 0;
    EXPECT_TRUE(runner.IsClosingOnRunner(from, 20));
    EXPECT_FALSE(runner.IsClosingOnRunner(from, 15));
    ahead.runP_[Player::RUNP_BASE_PROCESS_ALL] = 135;
    EXPECT_FALSE(runner.IsClosingOnRunner(from, 20)) << "moving away from him";
}

TEST_F(Runners, TheBatterRunsThroughThePointsOfHisPathAndTurnsToTheBallOnlyAtFirst) {
    // He is all but at the point he makes for, standing, facing right; the ball lies toward third.
    const struct {
        int pointIndex;
        Vector3D at;
        bool turns;
        int arrived;
    } cases[] = {{0, Map::RUNNER_MOVEPOINT_POS[0], false, BOX},
                 {1, Map::RUNNER_MOVEPOINT_POS[1], false, BOX},
                 {3, Base(1), true, Match::BASE_1}};
    for (const auto& c : cases) {
        SetRunners({BOX});
        Player& batter = Batter();
        batter.runP_[Player::RUNP_MOVEPOINTINDEX] = c.pointIndex;
        batter.pos_ = {c.at.x_ - 3, 0, c.at.z_};
        batter.v_ = {};
        batter.ChangeDirect8(Player::DIRECT_RIGHT);
        ball->posShadow_ = Base(3);
        match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
        batter.Proc_instruction_runner();
        EXPECT_EQ(batter.paramI_[Player::PARAMI_DIRECT8] != Player::DIRECT_RIGHT, c.turns) << c.pointIndex;
        EXPECT_EQ(batter.runP_[Player::RUNP_BASE_ARRIVE], c.arrived) << c.pointIndex;
    }
}

TEST_F(Runners, ARunnerSlidesJustShortOfTheBaseIntoACloseOrNearbyPlay) {
    const struct {
        int from, to, progress, runnerFrames;
        bool isBallNear, slides;
    } cases[] = {{1, 2, 85, 0, true, true},    {1, 2, 82, 0, true, false}, {1, 2, 88, 0, true, false},
                 {2, 1, 15, 0, true, true},    {2, 1, 85, 0, true, false}, {1, 2, 85, 60, false, true},
                 {1, 2, 85, 61, false, false}, {1, 2, 85, 20, false, true}};
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    ball->paramI_[Ball::PARAMI_MOVE_GOPOSITION] = Match::POSITION_2;
    Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_2] = 40;
    Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_1] = 40;
    for (const auto& c : cases) {
        runner.SetRunningNextBase(c.to, c.from, 100);
        runner.runP_[Player::RUNP_BASE_PROCESS] = c.progress;
        runner.runP_[Player::RUNP_BASE_PROCESS_ALL] = 100 + c.progress;
        runner.runP_[Player::RUNP_ARRIVETIME_BASE_H + c.to] = c.runnerFrames;
        ball->pos_ = c.isBallNear ? runner.pos_ : Base(Match::BASE_HOME);
        EXPECT_EQ(runner.IsActSliding(), c.slides) << &c - cases;
    }

    // Not while he only leads off, nor with a team-mate right beside him.
    runner.SetRunningNextBase(2, 1, 15);
    EXPECT_FALSE(runner.IsActSliding());
    runner.SetRunningNextBase(2, 1, 100);
    Batter().runP_[Player::RUNP_BASE_PROCESS_ALL] = runner.runP_[Player::RUNP_BASE_PROCESS_ALL] - 24;
    EXPECT_FALSE(runner.IsActSliding());

    // Without a close play the ball must be nearer than 200; a team-mate 25 behind leaves him room.
    Batter().runP_[Player::RUNP_BASE_PROCESS_ALL] = 0;
    runner.runP_[Player::RUNP_BASE_PROCESS] = 85;
    runner.runP_[Player::RUNP_ARRIVETIME_BASE_2] = 200;
    for (const auto& [away, slides] : {std::pair{199.5f, true}, std::pair{200.5f, false}}) {
        ball->pos_ = {runner.pos_.x_ + away, 0, runner.pos_.z_};
        EXPECT_EQ(runner.IsActSliding(), slides) << away;
    }
    Batter().runP_[Player::RUNP_BASE_PROCESS_ALL] = runner.runP_[Player::RUNP_BASE_PROCESS_ALL] - 25;
    ball->pos_ = runner.pos_;
    EXPECT_TRUE(runner.IsActSliding());

    // A close play needs the ball on its way to that base, and a base to slide into.
    ball->pos_ = Base(Match::BASE_HOME);
    runner.runP_[Player::RUNP_ARRIVETIME_BASE_2] = 40;
    EXPECT_TRUE(runner.IsActSliding());
    ball->paramI_[Ball::PARAMI_MOVE_GOPOSITION] = Match::POSITION_3;
    EXPECT_FALSE(runner.IsActSliding());
    runner.SetRunningNextBase(BOX, 1, 100);
    runner.runP_[Player::RUNP_BASE_PROCESS] = 15;
    EXPECT_FALSE(runner.IsActSliding());
}

TEST_F(Runners, ARunnerInTheWindowSlidesIntoTheBaseOnHisWay) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    runner.SetRunningNextBase(2, 1, 100);
    runner.runP_[Player::RUNP_BASE_PROCESS] = 85;
    runner.runP_[Player::RUNP_BASE_PROCESS_ALL] = 185;
    runner.pos_ = GameUtil::GetPosFrom2Pos_Len(Base(1), Base(2), Map::BASE_TO_BASE_DIS * 0.85f);
    ball->pos_ = runner.pos_;
    runner.ClearScript();
    runner.Proc_instruction_runner();
    ASSERT_EQ(runner.script_.Size(), 1);
    EXPECT_EQ((*runner.script_[0])[0], Player::SCR_RUNNER_SLIDING);
    EXPECT_EQ((*runner.script_[0])[4], Match::BASE_2);
}

TEST_F(Runners, AChangeOfRunStateIsDoneAtOnceAndAnOutOrARunWalksOffTheField) {
    SetRunners({2});
    Player& runner = RunnerFrom(2);
    // The change lets the next command run in the same frame.
    runner.ClearScript();
    runner.AddScript_changeRunPState(Player::RUNPSTATE_OUT);
    runner.AddScript_runnerOut();
    runner.Script();
    EXPECT_EQ(runner.runP_[Player::RUNP_STATE], Player::RUNPSTATE_OUT);
    ASSERT_EQ(runner.script_.Size(), 1);
    EXPECT_EQ(*runner.script_[0], (QueuedCommand{Player::SCR_RUNNER_OUT, 1}));

    // Left to their instructions, a runner put out and one who has scored walk off within 20 frames.
    for (const int state : {Player::RUNPSTATE_OUT, Player::RUNPSTATE_HOMEIN}) {
        SetRunners({2});
        runner.ClearScript();
        runner.ChangeRunState(state);
        RunFrames(25);
        EXPECT_FALSE(Batting().offencePlayerList_.Contains(runner.shared_from_this())) << state;
    }
}

TEST_F(Runners, ARunnerStopsOnTheBaseHeReachesUnlessHeSlidesOntoIt) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    for (const bool stops : {true, false}) {
        runner.pos_ = Base(2);
        runner.v_ = {4, 0, 0};
        runner.SetRunnningOnBase(2, stops);
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_ARRIVE], 2);
        EXPECT_EQ(runner.v_, (stops ? Vector3D{} : Vector3D{4, 0, 0}));
    }
}

TEST_F(Runners, AScorerEndsHisWalkOffRunningWithoutTheHighFive) {
    // Already at his bench, he is done on the first frame.
    SetRunners({3});
    Player& scorer = RunnerFrom(3);
    scorer.ClearScript();
    scorer.pos_ = Map::GetBenchPosCenter(0);
    scorer.OnFlag(Player::FLAG_HIGHTOUCHRUN);
    scorer.ChangeSeb(Player::SEB_CHARA_HIGHTOUCH);
    scorer.AddScript_runnerHomeIn();
    scorer.Script();
    EXPECT_TRUE(scorer.script_.IsEmpty());
    EXPECT_FALSE(scorer.CheckFlag(Player::FLAG_HIGHTOUCHRUN));
    EXPECT_EQ(scorer.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_RUN);
}

TEST_F(Runners, OnlyAFeetFirstSlideIsHeardOnceAndEndsAtRestOnItsGoal) {
    apdat.resSound_ = CountedSounds();
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    for (const bool isHeadFirst : {false, true}) {
        SCOPED_TRACE(isHeadFirst);
        apdat.resSound_ = CountedSounds();
        runner.ClearScript();
        runner.pos_ = Base(2, 0, -60);
        runner.v_ = {0, 0, 3};
        isHeadFirst ? runner.AddScript_runnerHeadSliding(Base(2), 2)
                    : runner.AddScript_runnerSliding(Base(2), 2);
        // On his first frame, and only then.
        for (int frame = 1; frame <= 3; ++frame) {
            runner.Script();
            EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_SLIDING_B).starts, isHeadFirst ? 0 : 1)
                << frame;
        }
    }
    // A feet-first slide that reaches its goal leaves him still there.
    runner.ClearScript();
    runner.pos_ = Base(2, 0, -2);
    runner.v_ = {0, 0, 3};
    runner.AddScript_runnerSliding(Base(2), 2);
    runner.Script();
    EXPECT_TRUE(runner.script_.IsEmpty());
    EXPECT_EQ(runner.v_, Vector3D{});
}

TEST_F(Runners, OnlyAFeetFirstSlideStopsOnTheBaseAndReachesIt) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    for (const bool isHeadFirst : {true, false}) {
        runner.pos_ = Base(2, 0, -100);
        runner.v_ = {0, 0, 9};
        runner.SetRunningNextBase(2, 1, 100);
        isHeadFirst ? runner.AddScript_runnerHeadSliding(Base(2), 2)
                    : runner.AddScript_runnerSliding(Base(2), 2);
        while (!runner.script_.IsEmpty()) runner.Update();
        EXPECT_EQ(runner.runP_[Player::RUNP_BASE_ARRIVE], isHeadFirst ? 1 : 2);
    }
    EXPECT_LT(play::DistanceToBase(runner.pos_, 2), Player::MOVE_GOAL_LEN);
}

}  // namespace
}  // namespace game
