// The fielders' roles, their catches, and what the ball holder does.
#include <set>

#include "tests/support/game/diamond_fixture.h"

namespace game {
namespace {

class Fielders : public DiamondTest {
protected:
    /// The positions that field the ball, cover home, first, second and third, and relay; -1 for nobody.
    using Roles = Array<int, 6>;

    Roles AssignRoles() {
        Fielding().Update_deffenceRole();
        const auto positionOf = [](const auto& fielder) { return fielder ? play::PositionOf(*fielder) : -1; };
        Roles roles;
        roles[0] = positionOf(Fielding().GetDeffenceRolePlayer(Team::DEFFENCEROLEFLAG_MAIN));
        for (int base = 0; base < Match::BASE_MAX; ++base)
            roles[1 + base] = positionOf(Fielding().GetBaseCoverPlayer(base));
        roles[5] = positionOf(Fielding().GetDeffenceRolePlayer(Team::DEFFENCEROLEFLAG_RELAY));
        return roles;
    }

    /// Gives the fielder the ball with every base manned, and lets him decide.
    Player& Decide(int position) {
        match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
        for (int base = 0; base < Match::BASE_MAX; ++base)
            Fielder(Match::BASE_TO_POSITION_ID[base]).pos_ = Base(base);
        Player& holder = Fielder(position);
        holder.ClearScript();
        holder.HaveBall(*ball);
        Batting().Update_runningPlan();
        Batting().Update_allRunnerGoTime();
        Fielding().Update_outInfo();
        Fielding().Update_deffenceRole();
        Fielding().Update_baseArriveTime();
        holder.Proc_ballHolder();
        return holder;
    }
};

TEST_F(Fielders, AFlyGoesToTheNearestAndTheOthersCoverForHim) {
    const std::pair<Vector3D, Roles> cases[] = {
        {Base(1, 0, 150), {2, 1, 2, 5, 4, -1}},  {Base(1, 250, 0), {2, 1, 3, 5, 4, -1}},
        {Base(0, -100, 0), {1, 1, 2, 3, 4, -1}}, {Base(0, -200, 0), {1, 0, 2, 3, 4, -1}},
        {Base(3, 0, 250), {4, 1, 2, 3, 5, -1}},  {Fielder(6).pos_, {6, 1, 2, 3, 4, 5}},
        {Fielder(8).pos_, {8, 1, 2, 5, 4, 3}}};
    for (const auto& c : cases) {
        SetFly(c.first, 200);
        EXPECT_EQ(AssignRoles(), c.second) << &c - cases;
    }
}

TEST_F(Fielders, TheRelayManStandsOutFromTheBaseLineTowardTheBall) {
    const auto midway = [](const Vector3D& a, const Vector3D& b) {
        return Vector3D{(a.x_ + b.x_) / 2, 0, (a.z_ + b.z_) / 2};
    };
    const std::pair<int, Vector3D> cases[] = {{Match::POSITION_2, midway(Base(1), Base(2))},
                                              {Match::POSITION_SHORT, midway(Base(2), Base(3))}};
    for (const auto& [relayMan, onLine] : cases) {
        // Twice as far out as the base line, on the line from home plate.
        const Vector3D deep = {2 * onLine.x_ - Base(0).x_, 0, 2 * onLine.z_ - Base(0).z_};
        const Vector3D relay = Fielding().GetRelayPos(relayMan, deep);
        EXPECT_NEAR(relay.x_, onLine.x_ + (deep.x_ - onLine.x_) / 5, 0.01f) << relayMan;
        EXPECT_NEAR(relay.z_, onLine.z_ + (deep.z_ - onLine.z_) / 5, 0.01f) << relayMan;
    }

    // Half-way between two fielding points the second position is the nearer and the farther one.
    const Vector3D between =
        midway(Map::POSITION_POS[Match::POSITION_2], Map::POSITION_POS[Match::POSITION_SHORT]);
    EXPECT_EQ(Team::GetNearPositionFrom2Pos(between, Match::POSITION_2, Match::POSITION_SHORT),
              Match::POSITION_SHORT);
    EXPECT_EQ(Team::GetFarPositionFrom2Pos(between, Match::POSITION_2, Match::POSITION_SHORT),
              Match::POSITION_SHORT);
}

TEST_F(Fielders, AFlyThatNobodyReachesInTimeIsPlayedAsAGrounder) {
    const Vector3D gap = Base(2, 300, 300);
    const int run = play::FramesTo(Fielder(Fielding().GetNearPosition(gap, false)), gap);
    SetFly(gap, run + 3);
    EXPECT_FALSE(Fielding().IsCatchMode_FlyToGrounder());
    SetFly(gap, run + 2);
    EXPECT_TRUE(Fielding().IsCatchMode_FlyToGrounder());
}

TEST_F(Fielders, AGrounderGoesToWhoeverCanMeetItFirst) {
    SetPath(Base(0, 20, 200), {0, 0, 30}, 100);
    // He meets it too far from his bag to cover that, so the pitcher does.
    Fielder(4).pos_ = Base(0, 20, 1300);
    EXPECT_EQ(AssignRoles(), (Roles{4, 1, 2, 3, 0, -1}));

    // Overhead all the way: the nearest goes.
    SetPath({Fielder(0).pos_.x_ + 50, 26, Fielder(0).pos_.z_}, {30, 0, 0}, 100);
    Fielder(0).pos_.Add(10, 0, 0);
    EXPECT_EQ(AssignRoles(), (Roles{0, 1, 2, 5, 4, -1}));
    EXPECT_TRUE(Fielding().CheckDeffenceRoleFlag(Match::POSITION_2, Team::DEFFENCEROLEFLAG_SUPORT));
}

TEST_F(Fielders, ASlowRollerIsChasedThoughItNeverLiesStill) {
    Player& catcher = Fielder(Match::POSITION_CATCHER);
    catcher.goalPos_ = catcher.pos_;
    SetPath(Base(0, 150, 150), {0.1f, 0, 0.1f}, 400);
    // The targets of an earlier chase, no two alike.
    for (int i = 0; i < Player::DEFFENCEPOSLIST_SIZE; ++i) catcher.deffencePosList.Add(Base(0, i, 0));
    for (int frame = 0; frame < 40; ++frame) {
        ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = frame;
        ball->pos_ = ball->movePosData_[frame];
        catcher.Proc_catchBall_grounder_ver2();
        catcher.Move();
    }
    EXPECT_LT(play::Distance(catcher.pos_, ball->pos_), Player::BALL_CATCH_ABLE_LEN);
}

TEST_F(Fielders, ArrivalTimeFollowsTheSpeedTableUpToItsCap) {
    Fielder(0).moveSpeedAry_ = {2, 4, 10};
    const std::pair<float, int> cases[] = {{0, 1},  {6, 2},      {16, 3},    {16.5f, 4},
                                           {36, 5}, {2976, 299}, {9000, 300}};
    for (const auto& [distance, frames] : cases)
        EXPECT_EQ(Fielder(0).GetMoveArriveTime(distance), frames) << distance;
}

TEST_F(Fielders, AThrowIsMetAtTheBaseOnlyWhenItComesWithinReach) {
    const struct {
        float wide, height;
        int type, nearIndex;
    } cases[] = {{29.9f, 24.9f, Player::DEFFENCE_CATCHTYPE_BASE, 4},
                 {31, 10, Player::DEFFENCE_CATCHTYPE_BASE_AROUND, 4},
                 {0, 25, Player::DEFFENCE_CATCHTYPE_BASE_AROUND, -1}};
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    ball->paramI_[Ball::PARAMI_MOVE_SETTYPE] = Ball::SETTYPE_BASE;
    ball->paramI_[Ball::PARAMI_MOVE_GOPOSITION] = Match::POSITION_1;
    for (const auto& c : cases) {
        Vector3D start = Base(1, -200, c.wide);
        start.y_ = c.height;
        SetPath(start, {50, 0, 0}, 10);
        EXPECT_EQ(Fielder(2).GetDeffenceCatchType(*ball), c.type) << c.wide;
        EXPECT_EQ(Fielder(2).paramI_[Player::PARAMI_DEFFENCE_CATCH_NEARINDEX], c.nearIndex) << c.wide;
    }
}

TEST_F(Fielders, CatchingAFlyIsOneOutUnlessTheBallIsDead) {
    const std::pair<int, int> cases[] = {{Match::STEP_MAIN_P25_FOUL, 0},
                                         {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 1}};
    SetRunners({BOX});
    for (const auto& [step, outs] : cases) {
        SetPhase(step, Match::DEFFENCESTEP_P01_FLY);
        Fielding().Update_outInfo();
        Player& centre = Fielder(Match::POSITION_CENTER);
        centre.AddScript_catchBall(0);
        centre.AddScript_catchBall(0);
        int frames = 0;
        for (; !centre.script_.IsEmpty(); ++frames) centre.Script();

        EXPECT_EQ(frames, 20);
        EXPECT_EQ(play::Outs(), outs);
        EXPECT_EQ(Batter().CheckFlag(Player::FLAG_RUNNER_OUT), outs == 1);
        EXPECT_EQ(ball->havePlayer_.lock().get(), &centre);
    }
}

TEST_F(Fielders, ARunnerTaggedOutIsNotForcedOutToo) {
    SetRunners({BOX, 1});
    Fielding().Update_outInfo();
    Fielding().Proc_out(Team::OUTYPE_TOUCHOUT, BOX, RunnerFrom(1));
    Fielding().Proc_out(Team::OUTYPE_FORCEOUT_BASE_GROUNDER, Match::BASE_2, RunnerFrom(1));
    EXPECT_EQ(play::Outs(), 1);
    Fielding().Proc_out(Team::OUTYPE_FORCEOUT_BASE_GROUNDER, Match::BASE_1, Batter());
    EXPECT_EQ(play::Outs(), 2);
}

TEST_F(Fielders, CatchAndThrowTakeLessTimeForABetterFielder) {
    const struct {
        int position, level, catchTime;
        Array<int, 4> cellEnds;
    } cases[] = {{Match::POSITION_SHORT, 0, 15, {4, 8, 12, 20}},
                 {Match::POSITION_SHORT, PlayerConstants::LV_MAX2, 3, {2, 4, 6, 9}},
                 {Match::POSITION_CENTER, 0, 20, {5, 10, 15, 25}},
                 {Match::POSITION_CENTER, PlayerConstants::LV_MAX2, 10, {3, 6, 9, 14}}};
    for (const auto& c : cases) {
        Player& fielder = Fielder(c.position);
        SetDefenceLevel(fielder, c.level);
        EXPECT_EQ(fielder.GetCatchBallTime(), c.catchTime) << c.position << " at " << c.level;
        EXPECT_EQ(fielder.GetThrowBallReleaseAnime(), c.cellEnds) << c.position << " at " << c.level;
        EXPECT_EQ(fielder.GetThrowBallReleaseTime(), c.cellEnds[2]);
        EXPECT_EQ(fielder.GetThrowBallReleaseTime(true), c.cellEnds[3]);
        EXPECT_FLOAT_EQ(fielder.GetThrowDisMax(), (c.level == 0 ? 1.1f : 2.2f) * Map::BASE_TO_BASE_DIS);
    }
}

TEST_F(Fielders, TheCatcherHurriesHisThrowOnASteal) {
    Player& catcher = Fielder(Match::POSITION_CATCHER);
    SetDefenceLevel(catcher, 0);
    SetParams(catcher, 0);
    EXPECT_FLOAT_EQ(catcher.GetThrowSpeed(), 25);

    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 1;
    EXPECT_FLOAT_EQ(catcher.GetThrowSpeed(), 25 * 1.15f);
    EXPECT_EQ(catcher.GetThrowBallReleaseAnime(), (Array{3, 6, 8, 15}));

    // He holds the pitch only as long as the runner's start allows.
    match.ChangeStep(Match::STEP_MAIN_P13_CATCHER_CATCH);
    catcher.ballHolderP_[Player::BALLHOLDERP_STEALBASE_THROWWAIT] = 7;
    EXPECT_EQ(catcher.GetCatchBallTime(), 9);
}

TEST_F(Fielders, ABuntHalvesTheFieldersStartBeforeTheCommonHalving) {
    // A beginner starts 12 to 15 frames late, at random; the catcher 5 more.
    const struct {
        int position;
        bool isBunt;
        std::set<int> waits;
    } cases[] = {{Match::POSITION_CATCHER, false, {8, 9, 10}},
                 {Match::POSITION_CATCHER, true, {4, 5}},
                 {Match::POSITION_SHORT, false, {6, 7}},
                 {Match::POSITION_SHORT, true, {3}}};
    for (int position = 0; position < Team::PLAYER_NUM; ++position) SetDefenceLevel(Fielder(position), 0);
    for (const auto& c : cases) {
        ball->paramI_[Ball::PARAMI_THROW_BATTING_BUNT] = c.isBunt;
        for (int pitch = 0; pitch < 20; ++pitch) {
            Fielder(c.position).ClearScript();
            Fielding().SetDeffenceMainStartWait();
            const auto& wait = *Fielder(c.position).script_[0];
            ASSERT_EQ(wait[0], Player::SCR_WAITSTOP);
            EXPECT_TRUE(c.waits.contains(wait[1])) << c.position << (c.isBunt ? " bunt: " : ": ") << wait[1];
        }
    }
}

TEST_F(Fielders, ACatchStillQueuedWhenTheSidesChangedTakesNothing) {
    // The catcher of the side that has just come in to bat was sent for a last throw.
    Player& lastCatcher = *Batting().deffencePlayerAry_[Match::POSITION_CATCHER];
    lastCatcher.AddScript_catchBall(0);
    Fielder(Match::POSITION_PITCHER).HaveBall(*ball);
    lastCatcher.Script();
    EXPECT_TRUE(lastCatcher.script_.IsEmpty());
    EXPECT_EQ(ball->havePlayer_.lock().get(), &Fielder(Match::POSITION_PITCHER));
}

TEST_F(Fielders, TheHolderGoesForTheForceOutThatIsWorthMost) {
    SetRunners({BOX, 1});
    RunnerFrom(1).pos_ = Base(1, 0, 100);
    EXPECT_EQ(Decide(Match::POSITION_SHORT).GetThrowBallInfo(), (Array{3, 3, Ball::SETTYPE_BASE}));

    // Too late for the lead runner.
    RunnerFrom(1).pos_ = Base(2, 0, -50);
    EXPECT_EQ(Decide(Match::POSITION_SHORT).GetThrowBallInfo(), (Array{2, 2, Ball::SETTYPE_BASE}));

    // The first baseman stays on his bag rather than throw.
    EXPECT_TRUE(Decide(Match::POSITION_1).script_.IsEmpty());
}

TEST_F(Fielders, AnOutfieldersRelayReachesTheRelayManWithinHisRange) {
    Player& holder = Fielder(Match::POSITION_LEFT);
    holder.pos_ = Base(0, 400, 1300);
    Decide(Match::POSITION_LEFT);
    ASSERT_EQ(holder.GetThrowBallInfo(), (Array{Match::POSITION_SHORT, 3, Ball::SETTYPE_CHARA}));

    holder.ClearScript();
    holder.AddScript_throwBall(false);
    int frames = 0;
    for (; !holder.haveBall_.expired(); ++frames, ball->Update(true)) holder.Script();
    EXPECT_EQ(frames, 15);
    for (int frame = 0; frame < 40 && Fielder(Match::POSITION_SHORT).script_.IsEmpty(); ++frame)
        ball->Update(true);
    EXPECT_FALSE(Fielder(Match::POSITION_SHORT).script_.IsEmpty());
}

}  // namespace
}  // namespace game
