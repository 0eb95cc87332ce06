// The fielders' roles, their catches, and what the ball holder does.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "game/world/bubble_lines.h"
#include "tests/support/game/counted_sound.h"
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

TEST_F(Fielders, TheOthersBackUpAndRelayByWhoFieldsTheBall) {
    // The positions holding each of the roles that the cover table leaves out.
    const auto holders = [&](int role) {
        std::vector<int> positions;
        for (int position = 0; position < Team::PLAYER_NUM; ++position) {
            if (Fielding().CheckDeffenceRoleFlag(position, role)) positions.push_back(position);
        }
        return positions;
    };
    const auto fly = [&](Vector3D landing) { return [=, this] { SetFly(landing, 200); }; };
    const auto held = [&](int position, int defenceStep) {
        return [=, this] {
            match.ChangeDeffenceStep(defenceStep);
            Fielder(position).HaveBall(*ball);
        };
    };
    // The ball came back from the outfield; whoever stands on second covers it.
    const auto fielded = [&](int atSecond) {
        return [=, this] {
            match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
            ball->pos_ = Fielder(Match::POSITION_CENTER).pos_;
            Fielder(atSecond).pos_ = Base(Match::BASE_2);
        };
    };
    const struct {
        const char* play;
        std::function<void()> set;
        std::vector<int> main, backUps, relays, secondChoices, backingTheSecond;
    } cases[] = {
        {"fly to left", fly(Fielder(6).pos_), {6}, {7, 8}, {5}, {}, {}},
        {"fly to right", fly(Fielder(8).pos_), {8}, {6, 7}, {3}, {}, {}},
        {"fly by first base", fly(Base(1, 0, 150)), {2}, {8}, {}, {}, {6, 7}},
        {"grounder held by the first baseman",
         held(2, Match::DEFFENCESTEP_P02_GROUNDER),
         {2},
         {3},
         {},
         {},
         {}},
        {"grounder held by the left fielder",
         held(6, Match::DEFFENCESTEP_P03_GROUNDER_OUTFIELD),
         {6},
         {7, 8},
         {5},
         {},
         {}},
        {"a loose throw is a grounder again",
         [&] {
             held(4, Match::DEFFENCESTEP_P10_CATCH)();
             ball->OnFlag(Ball::FLAG_MOVEOVER);
         },
         {4},
         {},
         {},
         {},
         {}},
        {"a throw off the wall is still fielded",
         [&] {
             held(4, Match::DEFFENCESTEP_P10_CATCH)();
             ball->OnFlag(Ball::FLAG_HIT_WALL);
         },
         {},
         {},
         {},
         {},
         {}},
        {"fielded, second baseman on second", fielded(3), {}, {}, {5}, {}, {}},
        {"fielded, shortstop on second", fielded(5), {}, {}, {3}, {}, {}},
    };
    for (const auto& c : cases) {
        ball->havePlayer_.reset();
        ball->paramI_[Ball::PARAMI_FLAG] = 0;
        for (int position = 0; position < Team::PLAYER_NUM; ++position)
            Fielder(position).pos_ = Map::GetPosFromPosition(position);
        c.set();
        Fielding().Update_deffenceRole();
        EXPECT_EQ(holders(Team::DEFFENCEROLEFLAG_MAIN), c.main) << c.play;
        EXPECT_EQ(holders(Team::DEFFENCEROLEFLAG_SUPORT), c.backUps) << c.play;
        EXPECT_EQ(holders(Team::DEFFENCEROLEFLAG_RELAY), c.relays) << c.play;
        EXPECT_EQ(holders(Team::DEFFENCEROLEFLAG_MAINSUB), c.secondChoices) << c.play;
        EXPECT_EQ(holders(Team::DEFFENCEROLEFLAG_MAINSUB_SUPORT), c.backingTheSecond) << c.play;
    }
}

TEST_F(Fielders, EachKindOfBallGivesEachFielderTheRolesOfItsOwnSet) {
    // The ball flies over the mound toward the right side, too high to be met anywhere, so a grounder
    // goes to whoever is nearest: the pitcher, just off his mark, with the right fielder as the
    // outfielder nearest to the ball. The four base men stand on their bags, so a fielded ball leaves
    // each of them covering his own.
    constexpr int MAIN = Team::DEFFENCEROLEFLAG_MAIN, H = Team::DEFFENCEROLEFLAG_BASECOVER_H,
                  B1 = Team::DEFFENCEROLEFLAG_BASECOVER_1, B2 = Team::DEFFENCEROLEFLAG_BASECOVER_2,
                  B3 = Team::DEFFENCEROLEFLAG_BASECOVER_3, UP = Team::DEFFENCEROLEFLAG_SUPORT,
                  RELAY = Team::DEFFENCEROLEFLAG_RELAY, SUB = Team::DEFFENCEROLEFLAG_MAINSUB,
                  SUB_UP = Team::DEFFENCEROLEFLAG_MAINSUB_SUPORT;
    using Words = Array<int, Team::PLAYER_NUM>;
    // A fly to the left fielder: he takes it, centre and right back him up, the shortstop relays.
    const Words flySet = {0, H, B1, B2, B3, RELAY, MAIN, UP, UP};
    // A ball on the ground that the pitcher meets: the shortstop covers second, the second baseman
    // backs him up, and the right fielder is the second choice with the other two behind him.
    const Words grounderSet = {MAIN, H, B1, UP, B3, B2, SUB_UP, SUB_UP, SUB};
    const Words fieldedSet = {0, H, B1, B2, B3, 0, 0, 0, 0};
    const struct {
        const char* ball;
        int defenceStep, flag;
        Vector3D landing;
        int fallTime;
        Words roles;
    } cases[] = {
        {"a fly within reach", Match::DEFFENCESTEP_P01_FLY, 0, Fielder(6).pos_, 200, flySet},
        {"a fly nobody reaches in time", Match::DEFFENCESTEP_P01_FLY, 0, Base(2, 300, 300), 0, grounderSet},
        {"a grounder", Match::DEFFENCESTEP_P02_GROUNDER, 0, Base(2, 300, 300), 0, grounderSet},
        {"a grounder to the outfield", Match::DEFFENCESTEP_P03_GROUNDER_OUTFIELD, 0, Base(2, 300, 300), 0,
         grounderSet},
        {"a throw that got away", Match::DEFFENCESTEP_P10_CATCH, Ball::FLAG_MOVEOVER, Base(2, 300, 300), 0,
         grounderSet},
        {"a fielded ball", Match::DEFFENCESTEP_P10_CATCH, 0, Base(2, 300, 300), 0, fieldedSet},
        {"no play, from where the ball would land", Match::DEFFENCESTEP_P00_NONE, 0, Fielder(6).pos_, 200,
         flySet},
    };
    for (int base = 0; base < Match::BASE_MAX; ++base)
        Fielder(Match::BASE_TO_POSITION_ID[base]).pos_ = Base(base);
    Fielder(Match::POSITION_PITCHER).pos_.Add(10, 0, 0);
    const Vector3D overMound = Map::GetPosFromPosition(Match::POSITION_PITCHER);
    for (const auto& c : cases) {
        SetPath({overMound.x_ + 50, 26, overMound.z_}, {30, 0, 0}, 100);
        SetFly(c.landing, c.fallTime);
        match.ChangeDeffenceStep(c.defenceStep);
        ball->paramI_[Ball::PARAMI_FLAG] = c.flag;
        Fielding().Update_deffenceRole();
        EXPECT_EQ(Fielding().deffenceRoleFlag_, c.roles) << c.ball;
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

TEST_F(Fielders, EachBaseAndFieldingPointIsNearestToItselfAndAnInfieldBallHasAnOutfielderBehind) {
    for (int base = Match::BASE_HOME; base <= Match::BASE_3; ++base) {
        EXPECT_EQ(Team::GetNearBase(Base(base, 5, 5)), base);
    }
    for (int position = Match::POSITION_PITCHER; position <= Match::POSITION_RIGHT; ++position) {
        EXPECT_EQ(Fielding().GetNearPosition(Map::GetPosFromPosition(position), true), position);
    }
    // The pitcher is ranked with the rest by his distance to the base.
    Fielder(Match::POSITION_PITCHER).pos_ = Base(Match::BASE_HOME, -5000, -5000);
    const auto ranked = Fielding().GetBaseNearList(Match::BASE_1);
    ASSERT_EQ(ranked.Size(), Team::PLAYER_NUM);
    EXPECT_EQ(play::PositionOf(*ranked[Team::PLAYER_NUM - 1]), Match::POSITION_PITCHER);
    // The left fielder has come in behind the short stop, and is sent only to back him up.
    const Vector3D shortStop = Map::GetPosFromPosition(Match::POSITION_SHORT);
    const Vector3D inField = {shortStop.x_ + 3, 0, shortStop.z_};
    ASSERT_TRUE(match.IsInField(inField));
    Fielder(Match::POSITION_SHORT).pos_ = shortStop;
    Fielder(Match::POSITION_LEFT).pos_ = inField;
    const auto choices = Fielding().GetNearPlayerListFromPos(inField);
    ASSERT_EQ(choices.Size(), 2);
    EXPECT_EQ(play::PositionOf(*choices[0]), Match::POSITION_SHORT);
    EXPECT_EQ(play::PositionOf(*choices[1]), Match::POSITION_LEFT);
    // By where they stand, the left fielder is now the nearest; and whoever holds the ball is the only
    // choice.
    EXPECT_EQ(Fielding().GetNearPosition(inField, false), Match::POSITION_LEFT);
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    const auto holder = Fielding().GetNearPlayerListFromPos(inField);
    ASSERT_EQ(holder.Size(), 1);
    EXPECT_EQ(play::PositionOf(*holder[0]), Match::POSITION_CATCHER);
    EXPECT_EQ(play::PositionOf(*Fielding().GetGrounderBall_NearPlayer()), Match::POSITION_CATCHER);
}

TEST_F(Fielders, AFlyThatNobodyReachesInTimeIsPlayedAsAGrounder) {
    const Vector3D gap = Base(2, 300, 300);
    const int run = play::FramesTo(Fielder(Fielding().GetNearPosition(gap, false)), gap);
    SetFly(gap, run + 3);
    EXPECT_FALSE(Fielding().IsCatchMode_FlyToGrounder());
    SetFly(gap, run + 2);
    EXPECT_TRUE(Fielding().IsCatchMode_FlyToGrounder());
    // Ten frames into its flight, it has ten frames less to come down.
    ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = 10;
    ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = 0;
    SetFly(gap, run + 13);
    EXPECT_FALSE(Fielding().IsCatchMode_FlyToGrounder());
    SetFly(gap, run + 12);
    EXPECT_TRUE(Fielding().IsCatchMode_FlyToGrounder());
    // Nor is a fly that is no longer in the air, or one that a fielder already stands under.
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P02_GROUNDER);
    EXPECT_FALSE(Fielding().IsCatchMode_FlyToGrounder());
    SetFly(gap, 0);
    Fielder(Fielding().GetNearPosition(gap, false)).pos_ = gap;
    EXPECT_FALSE(Fielding().IsCatchMode_FlyToGrounder());
    // And so somebody goes for it, as for a grounder.
    SetPath(gap, {0, 0, 0}, 50);
    EXPECT_NE(AssignRoles()[0], -1);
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

TEST_F(Fielders, AGrounderGoesToWhoeverHasMostTimeToSpareAtItsFirstLowPoint) {
    // Each fielder named runs 10 a frame from 10 x (frame + late) - 5 away, so he is `late` frames late
    // there; the others can hardly move. The ball is now on the mound, or deep in centre field.
    const Vector3D point = Base(2, -150, -150);
    const Vector3D mound = Fielder(Match::POSITION_PITCHER).pos_, deep = Fielder(Match::POSITION_CENTER).pos_;
    const auto choose = [&](bool inField, int frame, float height,
                            const std::vector<std::pair<int, int>>& late) {
        for (int position = 0; position < Team::PLAYER_NUM; ++position) {
            Fielder(position).pos_ = Map::GetPosFromPosition(position);
            Fielder(position).moveSpeedAry_ = {0.001f};
        }
        for (const auto& [position, frames] : late) {
            Player& fielder = Fielder(position);
            fielder.moveSpeedAry_ = {10};
            const float away = 10.0f * static_cast<float>(frame + frames) - 5;
            const float angle = 0.6f * static_cast<float>(position);
            fielder.pos_ = {point.x_ + away * std::cos(angle), 0, point.z_ + away * std::sin(angle)};
        }
        SetPath({point.x_, 30, point.z_}, {0, 0, 0}, 80);
        ball->movePosData_[frame].y_ = height;
        ball->pos_ = inField ? mound : deep;
    };
    const auto positions = [](const Vector<std::shared_ptr<Player>>& fielders) {
        std::vector<int> ids;
        for (const auto& fielder : fielders) ids.push_back(play::PositionOf(*fielder));
        return ids;
    };
    const std::vector<int> nearMound = {0, 8}, nearDeep = {7};
    const struct {
        const char* play;
        bool inField;
        int frame;
        float height;
        std::vector<std::pair<int, int>> late;
        std::vector<int> field, justInTime;
    } cases[] = {
        {"ten frames late is in time", true, 20, 0, {{5, 10}}, {5}, {0}},
        {"eleven is not", true, 20, 0, {{5, 11}}, nearMound, {0}},
        {"the one most early", true, 20, 0, {{3, -3}, {5, 0}}, {3}, {5}},
        {"or least late", true, 20, 0, {{3, 2}, {5, 1}}, {5}, {0}},
        {"a tie to the lower", true, 20, 0, {{5, 1}, {3, 1}}, {3}, {0}},
        {"just in time, a tie to the lower", true, 20, 0, {{5, 0}, {3, 0}}, {3}, {3}},
        {"at a height of 25 it counts", true, 20, 25, {{5, 0}}, {5}, {5}},
        {"above it, not", true, 20, 25.5f, {{5, 0}}, nearMound, {0}},
        {"the fiftieth frame ahead is looked at", true, 49, 0, {{5, 0}}, {5}, {5}},
        {"the fifty-first is not", true, 50, 0, {{5, 0}}, nearMound, {0}},
        {"an outfielder backs up an infielder", true, 20, 0, {{5, 0}, {6, 3}}, {5, 6}, {5}},
        {"beyond the infield an infielder has no back-up", false, 20, 0, {{5, 0}, {6, 3}}, {5}, {5}},
        {"beyond it nobody in time: the nearest", false, 20, 0, {}, nearDeep, {7}},
    };
    for (const auto& c : cases) {
        choose(c.inField, c.frame, c.height, c.late);
        const auto field = Fielding().GetGrounderBall_NearPlayer_ver2_field();
        EXPECT_EQ(positions(field), c.field) << c.play;
        if (c.field != nearMound && c.field != nearDeep) {
            EXPECT_EQ(field[0]->grounderCatchPos_, ball->movePosData_[c.frame]) << c.play;
        }
        EXPECT_EQ(positions({Fielding().GetGrounderBall_NearPlayer()}), c.justInTime) << c.play;
    }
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

TEST_F(Fielders, ACatchIsShownHighOrLowByTheBallsHeightAndThePitchMovesTheCycleOn) {
    // The low glove below 7, or below 12.6 for the catcher taking the pitch; the catcher then settles in
    // his crouch and everybody else walks on.
    const int NO_CELL = -1;
    const struct {
        int position, step;
        float height;
        int cell, seb, nextStep;
    } cases[] = {
        {Match::POSITION_CATCHER, Match::STEP_MAIN_P12_BALL_RELEASE, 12.7f, 1, Player::SEB_CHARA_CATCHER,
         Match::STEP_MAIN_P13_CATCHER_CATCH},
        {Match::POSITION_CATCHER, Match::STEP_MAIN_P12_BALL_RELEASE, 12.5f, 0, Player::SEB_CHARA_CATCHER,
         Match::STEP_MAIN_P13_CATCHER_CATCH},
        {Match::POSITION_SHORT, Match::STEP_MAIN_P20_MAIN_DEFFENCE, 7.0f, 1, Player::SEB_CHARA_WALK,
         Match::STEP_MAIN_P20_MAIN_DEFFENCE},
        {Match::POSITION_SHORT, Match::STEP_MAIN_P20_MAIN_DEFFENCE, 6.9f, 0, Player::SEB_CHARA_WALK,
         Match::STEP_MAIN_P20_MAIN_DEFFENCE},
        {Match::POSITION_PITCHER, Match::STEP_MAIN_P30_BALL_RETURN, 10.0f, NO_CELL, Player::SEB_CHARA_WALK,
         Match::STEP_MAIN_P01_INIT_ONEBALL},
        {Match::POSITION_CENTER, Match::STEP_MAIN_P20_MAIN_DEFFENCE, 7.0f, 1, Player::SEB_CHARA_WALK,
         Match::STEP_MAIN_P20_MAIN_DEFFENCE},
        // A throw home is no pitch.
        {Match::POSITION_CATCHER, Match::STEP_MAIN_P20_MAIN_DEFFENCE, 7.0f, 1, Player::SEB_CHARA_WALK,
         Match::STEP_MAIN_P20_MAIN_DEFFENCE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetPhase(c.step, Match::DEFFENCESTEP_P10_CATCH);
        match.OnFlag(Match::FLAG_REMATCH_BATTER);
        Player& fielder = Fielder(c.position);
        SetDefenceLevel(fielder, PlayerConstants::LV_MAX2);
        fielder.ClearScript();
        fielder.paramI_[Player::PARAMI_DIRECT8] = fielder.paramI_[Player::PARAMI_DIRECT4] = Player::DIRECT_UP;
        ball->pos_ = {fielder.pos_.x_, c.height, fielder.pos_.z_};
        ball->paramI_[Ball::PARAMI_MOVE_DIRECT8] = ball->paramI_[Ball::PARAMI_MOVE_DIRECT4] =
            Player::DIRECT_UP;
        ball->OffFlag(Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH);
        match.batterResultP_.Fill(-1);
        fielder.OnFlag(Player::FLAG_MOVE_CHANGEDIRECT);
        apdat.resSound_ = CountedSounds();
        fielder.AddScript_catchBall(0);
        fielder.Script();
        EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_CATCHING).starts, 1);
        EXPECT_EQ(match.GetStep(), c.nextStep);
        EXPECT_FALSE(fielder.CheckFlag(Player::FLAG_MOVE_CHANGEDIRECT));
        // The ball was not batted, so no first catch of the at-bat is noted.
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_FIRSTCATCH_POSITION], -1);
        EXPECT_EQ(ball->CheckFlag(Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH), fielder.IsInFieldPlayer());
        EXPECT_EQ(fielder.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_DEFENCE);
        if (c.cell != NO_CELL) EXPECT_EQ(fielder.paramI_[Player::PARAMI_SEBCNT], c.cell == 0 ? 0 : 4);
        if (c.step == Match::STEP_MAIN_P12_BALL_RELEASE) {
            EXPECT_EQ(fielder.paramI_[Player::PARAMI_DIRECT8], Player::DIRECT_RIGHT);
            EXPECT_EQ(fielder.paramI_[Player::PARAMI_DIRECT4], Player::DIRECT_DOWN_RIGHT);
        } else {
            EXPECT_EQ(fielder.paramI_[Player::PARAMI_DIRECT8], Match::GetReverseDirect(Player::DIRECT_UP));
        }
        for (int frame = 0; frame < 30 && !fielder.script_.IsEmpty(); ++frame) fielder.Script();
        EXPECT_EQ(fielder.paramI_[Player::PARAMI_SEB], c.seb);
    }
}

TEST_F(Fielders, TheFirstToFieldAHitNotesWhereAndCallsAShortHopTakenRightAfterItsOnlyBounce) {
    // Within two frames of the play's step and 80 of where the ball first fell.
    const struct {
        int bounces, framesIn;
        float fromFall;
        bool calls;
    } cases[] = {{1, 2, 80, true}, {1, 3, 0, false}, {1, 0, 81, false}, {2, 0, 0, false}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetPhase(Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P02_GROUNDER);
        match.paramI_[Match::PARAMI_DEFFENCESTEPCNT] = c.framesIn;
        match.batterResultP_.Fill(-1);
        Player& third = Fielder(Match::POSITION_3);
        third.ClearScript();
        third.fukidashiList_.Clear();
        ball->pos_ = third.pos_;
        ball->fallPos_ = {third.pos_.x_ + c.fromFall, 0, third.pos_.z_};
        ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = c.bounces;
        ball->paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM] = 0;
        third.AddScript_catchBall(0);
        third.Script();
        EXPECT_TRUE(match.IsDeffenceStep(Match::DEFFENCESTEP_P10_CATCH));
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_FIRSTCATCH_POSITION], Match::POSITION_3);
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_FIRSTCATCH_POSX],
                  static_cast<int>(third.pos_.x_));
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_FIRSTCATCH_POSZ],
                  static_cast<int>(third.pos_.z_));
        ASSERT_EQ(third.fukidashiList_.Size(), c.calls ? 1 : 0);
        if (c.calls) EXPECT_EQ(third.fukidashiList_[0][3], Player::FUKIDASHI_PLAYER_DEFFENCE_FLY_BOUND_CATCH);
    }
}

TEST_F(Fielders, AFielderQueuesOneCatchForEachBall) {
    Player& centre = Fielder(Match::POSITION_CENTER);
    centre.ClearScript();
    for (const int uid : {0, 1, 1, 0}) centre.AddScript_catchBall(uid);
    ASSERT_EQ(centre.script_.Size(), 2);
    EXPECT_EQ((*centre.script_[0])[2], 0);
    EXPECT_EQ((*centre.script_[1])[2], 1);
}

TEST_F(Fielders, TheBallStopsInTheHandsOfItsOneHolder) {
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    Player& short_ = Fielder(Match::POSITION_SHORT);
    SetPhase(Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P10_CATCH);
    pitcher.HaveBall(*ball);
    ball->v_ = {3, 2, 1};
    ball->a_ = {0, -1, 0};
    ball->OnFlag(Ball::FLAG_FOUL_SKIP);
    short_.HaveBall(*ball);
    EXPECT_FALSE(pitcher.haveBall_.lock());
    EXPECT_EQ(short_.haveBall_.lock(), ball);
    EXPECT_EQ(ball->pos_, short_.pos_);
    EXPECT_EQ(ball->v_, Vector3D{});
    EXPECT_EQ(ball->a_, Vector3D{});
    EXPECT_FALSE(ball->CheckFlag(Ball::FLAG_FOUL_SKIP));
    // Letting go twice is letting go once.
    short_.ReleaseBall();
    short_.ReleaseBall();
    EXPECT_FALSE(short_.haveBall_.lock());
}

TEST_F(Fielders, TakingOrLettingGoOfTheBallLeavesNothingDecided) {
    Player& short_ = Fielder(Match::POSITION_SHORT);
    for (const bool takes : {true, false}) {
        short_.ballHolderP_[Player::BALLHOLDERP_STATE] = Player::BALLHOLDERSTATE_FIXACT;
        short_.ballHolderP_[Player::BALLHOLDERP_STATECNT] = 9;
        short_.ballHolderP_[Player::BALLHOLDERP_GOCHARAID] = 3;
        if (takes) {
            short_.HaveBall(*ball);
        } else {
            short_.ReleaseBall();
        }
        EXPECT_EQ(short_.ballHolderP_[Player::BALLHOLDERP_STATE], Player::BALLHOLDERSTATE_NONE) << takes;
        EXPECT_EQ(short_.ballHolderP_[Player::BALLHOLDERP_STATECNT], 0) << takes;
        EXPECT_EQ(short_.ballHolderP_[Player::BALLHOLDERP_GOCHARAID], 3) << takes;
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

TEST_F(Fielders, EachTakesTheFieldAtHisPointInHisOwnPoseAndFacing) {
    const struct {
        int seb, direct8, direct4;
    } stances[] = {{17, 6, 1}, {35, 7, 0}, {0, 3, 3}, {0, 6, 1}, {0, 1, 1},
                   {0, 6, 1},  {0, 1, 1},  {0, 6, 1}, {0, 3, 1}};
    for (int position = 0; position < Team::PLAYER_NUM; ++position) Fielder(position).pos_ = {};
    Fielding().Test_setPositionPos();
    Fielding().Test_setInitParam_sebAndDirect();
    for (int position = 0; position < Team::PLAYER_NUM; ++position) {
        EXPECT_EQ(Fielder(position).pos_.x_, Map::POSITION_POS[position].x_) << position;
        EXPECT_EQ(Fielder(position).pos_.z_, Map::POSITION_POS[position].z_) << position;
        const auto& s = stances[position];
        EXPECT_EQ(Fielder(position).paramI_[Player::PARAMI_SEB], s.seb) << position;
        EXPECT_EQ(Fielder(position).paramI_[Player::PARAMI_DIRECT8], s.direct8) << position;
        EXPECT_EQ(Fielder(position).paramI_[Player::PARAMI_DIRECT4], s.direct4) << position;
    }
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

TEST_F(Fielders, ThePitcherWaitsHalfHisDrawTheCatcherFiveMoreAndAQuickEarLess) {
    // The lowest draw gives a beginner 12 frames: 6 for the pitcher, (12 + 5) / 2 = 8 for the catcher, and
    // half of 6 for a pitcher whose skill lets him start at 50 percent.
    const int quickEar = AddSkill(SkillData::EFFTYPE_PERSONAL_OTOE, 50).id_;
    for (int position = 0; position < Team::PLAYER_NUM; ++position) SetDefenceLevel(Fielder(position), 0);
    ball->paramI_[Ball::PARAMI_THROW_BATTING_BUNT] = 0;
    const std::pair<bool, Array<int, 2>> cases[] = {{false, {6, 8}}, {true, {3, 8}}};
    for (const auto& [hasQuickEar, waits] : cases) {
        Fielder(Match::POSITION_PITCHER).GetPlayerData()->skillSlot_[1] =
            hasQuickEar ? quickEar : PlayerData::SKILLSLOT_NONE;
        for (const int position : {Match::POSITION_PITCHER, Match::POSITION_CATCHER})
            Fielder(position).ClearScript();
        SetNextDraws({{7, 0}, {7, 0}});
        Fielding().SetDeffenceMainStartWait();
        for (const int position : {Match::POSITION_PITCHER, Match::POSITION_CATCHER}) {
            ASSERT_FALSE(Fielder(position).script_.IsEmpty()) << position;
            EXPECT_EQ((*Fielder(position).script_[0])[1], waits[position]) << position << ' ' << hasQuickEar;
        }
    }
}

TEST_F(Fielders, TheBallCanBeAtEachBaseAsSoonAsItsHolderThrowsItThere) {
    Player& holder = Fielder(Match::POSITION_2);
    holder.pos_ = Base(2, 0, 100);
    holder.HaveBall(*ball);
    Fielding().Update_baseArriveTime();
    for (int base = 0; base < Match::BASE_MAX; ++base) {
        const float distance = play::Distance(holder.pos_, Base(base));
        EXPECT_EQ(Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base],
                  static_cast<int>(distance / holder.GetThrowSpeed()))
            << base;
    }
}

TEST_F(Fielders, ALooseBallCanBeAtEachBaseOnceItIsPickedUpOrItsThrowHasLanded) {
    // The ball rolls to a stop at the shortstop's feet, so he is the one who will throw it.
    Player& shortstop = Fielder(Match::POSITION_SHORT);
    const Vector3D spot = shortstop.pos_;
    const int release = shortstop.GetThrowBallReleaseTime();
    const float speed = shortstop.GetThrowSpeed();
    // {first fall, end of the record, frame he has it}: he has it when he gets there, not before it lands.
    const struct { int fallTime, ableTime, pickUp; } loose[] = {{0, 60, 1}, {5, 60, 5}, {0, 0, 0}};
    for (const auto& c : loose) {
        SetPath(spot, {0, 0, 0}, 60);
        ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = c.ableTime;
        ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] = c.fallTime;
        ball->movePosData_[c.pickUp] = Base(0, 400, 400);
        Fielding().Update_baseArriveTime();
        for (int base = 0; base < Match::BASE_MAX; ++base) {
            const float throwTime = play::Distance(Base(0, 400, 400), Base(base)) / speed;
            EXPECT_EQ(Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base],
                      c.pickUp + shortstop.GetCatchBallTime() + release + static_cast<int>(throwTime))
                << c.fallTime << ' ' << c.ableTime << ' ' << base;
        }
    }

    // A throw on its way: what is left of its flight, then the relay from where it is going.
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    SetPath(spot, {0, 0, 0}, 60);
    ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = 4;
    ball->paramI_[Ball::PARAMI_MOVEPOS_MOVETIME] = 30;
    ball->SetGoalPos(Base(2, 0, 10));
    Fielding().Update_baseArriveTime();
    for (int base = 0; base < Match::BASE_MAX; ++base) {
        const float throwTime = play::Distance(Base(2, 0, 10), Base(base)) / speed;
        EXPECT_EQ(Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base],
                  static_cast<int>(26 + release + throwTime))
            << base;
    }

    // Once a home run has flown for sixty frames the times stay as they were.
    for (const int sinceHit : {59, 60}) {
        match.ChangeStep(Match::STEP_MAIN_P26_HOMERUN);
        match.paramI_[Match::PARAMI_STEPCNT] = sinceHit;
        Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_2] = -7;
        Fielding().Update_baseArriveTime();
        EXPECT_EQ(Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_2] == -7, sinceHit >= 60) << sinceHit;
    }
}

TEST_F(Fielders, OnceAHomeRunHasFlownForSixtyFramesTheFieldersKeepTheirRoles) {
    constexpr int MARK = 1 << 12;  ///< No role of its own: it shows that the roles were left alone.
    const struct {
        int step, sinceStart;
        bool kept;
    } cases[] = {{Match::STEP_MAIN_P26_HOMERUN, 59, false},
                 {Match::STEP_MAIN_P26_HOMERUN, 60, true},
                 {Match::STEP_MAIN_P27_HOMERUN_AFTER, 60, false}};
    for (const auto& c : cases) {
        match.ChangeStep(c.step);
        match.paramI_[Match::PARAMI_STEPCNT] = c.sinceStart;
        Fielding().deffenceRoleFlag_.Fill(MARK);
        Fielding().Update_deffenceRole();
        EXPECT_EQ(Fielding().CheckDeffenceRoleFlag(Match::POSITION_SHORT, MARK), c.kept)
            << c.step << ' ' << c.sinceStart;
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

TEST_F(Fielders, AThrowToBeatARunnerWeighsHisBaseAgainstTheRelay) {
    // The ball is sure to beat the runner to the base he makes for: 30 for the out, 30 for the base he
    // heads for, the base's own weight (home 40, third 30, second 20) and up to 30 for his nearness, full
    // within 0.4 of a base's length and 20 at 0.59 of it, against the deep left fielder's relay of 120, which
    // takes a tie.
    const Array<int, 3> toHome = {Match::POSITION_CATCHER, 1, Ball::SETTYPE_BASE};
    const Array<int, 3> relay = {Match::POSITION_SHORT, 3, Ball::SETTYPE_CHARA};
    const struct {
        int from, to;
        float short_;
        int score;
        Array<int, 3> throwInfo;
    } cases[] = {{Match::BASE_3, Match::BASE_HOME, 0.3f, 130, toHome},
                 {Match::BASE_3, Match::BASE_HOME, 0.59f, 120, relay},
                 {Match::BASE_2, Match::BASE_3, 0.3f, 120, relay},
                 {Match::BASE_1, Match::BASE_2, 0.3f, 110, relay}};
    Player& holder = Fielder(Match::POSITION_LEFT);
    for (const auto& c : cases) {
        SetRunners({c.from});
        Player& runner = RunnerFrom(c.from);
        const Vector3D from = Base(c.from), to = Base(c.to);
        const float way = c.short_ * Map::BASE_TO_BASE_DIS / play::Distance(from, to);
        runner.pos_ = {to.x_ + (from.x_ - to.x_) * way, 0, to.z_ + (from.z_ - to.z_) * way};
        holder.pos_ = Base(0, 400, 1300);
        Decide(Match::POSITION_LEFT);
        runner.runP_[Player::RUNP_BASE_NEXT] = c.to;
        for (int base = 0; base < Match::BASE_MAX; ++base) {
            Fielding().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base] = 0;
            runner.runP_[Player::RUNP_ARRIVETIME_BASE_H + base] = 999;
        }
        holder.ClearScript();
        holder.Proc_ballHolder();
        EXPECT_EQ(holder.GetThrowBallInfo(), c.throwInfo) << c.score;
    }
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

TEST_F(Fielders, ABounceKeepsLessOfALongerHop) {
    // Under a gravity of 1 a bounce keeps 0.4 of the falling speed, and a coming hop of 2 x that many frames
    // is damped once more: by 0.3 from 60 frames, 0.5 from 50, 0.7 from 40 and 0.9 from 30.
    const std::pair<float, float> fallAndRise[] = {{75, 9},  {72.5f, 14.5f}, {62.5f, 12.5f}, {60, 16.8f},
                                                   {50, 14}, {47.5f, 17.1f}, {37.5f, 13.5f}, {35, 14}};
    for (const auto& [fall, rise] : fallAndRise) {
        ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = 1;
        ball->pos_ = Base(2, 0, 0);
        ball->pos_.y_ = fall - 3;
        ball->v_ = {10, 1 - fall, -5};
        ball->a_ = {0, -1, 0};
        ball->Move(false);
        EXPECT_NEAR(ball->pos_.y_, 3, 1e-4f) << fall;
        EXPECT_NEAR(ball->v_.y_, rise, 1e-4f) << fall;
        EXPECT_NEAR(ball->v_.x_, 9.2f, 1e-5f) << fall;
        EXPECT_NEAR(ball->v_.z_, -4.6f, 1e-5f) << fall;
        EXPECT_EQ(ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM], 2) << fall;
    }
    // A ball that is not falling under gravity keeps 0.4 of its speed however long the hop.
    ball->pos_ = Base(2, 0, 0);
    ball->pos_.y_ = 2;
    ball->v_ = {0, -100, 0};
    ball->a_ = {};
    ball->Move(false);
    EXPECT_NEAR(ball->v_.y_, 40, 1e-4f);
}

TEST_F(Fielders, AWallSendsTheBallBackWithAFifthOfItsSpeed) {
    // A wall filling the tile from x 1050 to 1150 and z 750 to 850, and higher than the ball.
    MapchipMatch& wall = Map::GetMapchip({10, 8});
    const auto start = [&](int degrees, float fromX, const Vector3D& v) {
        wall.reflectInfo_ = {MapchipRodovoviMatchData::REFLECTINFO_TYPE_X_UP, 0, 100, degrees};
        ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = ball->paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM] = 0;
        ball->pos_ = {fromX, 30, 800};
        ball->v_ = v;
        ball->a_ = {};
        ball->Move(false);
        ASSERT_EQ(ball->paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM], 0);
        ball->Move(false);
    };
    // Without an angle, straight back: from where it was a frame ago, two frames of the new speed.
    start(-1, 1025, {10, 0, 0});
    EXPECT_NEAR(ball->v_.x_, -2, 1e-4f);
    EXPECT_NEAR(ball->v_.z_, 0, 1e-4f);
    EXPECT_NEAR(ball->pos_.x_, 1035 - 4, 1e-3f);
    EXPECT_NEAR(ball->pos_.y_, 30, 1e-4f);
    EXPECT_EQ(ball->paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM], 1);
    EXPECT_EQ(ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM], 1);

    // A wall that faces -x, met at a slant: pushed out by 1.01 of its speed s, the ball runs along it at a
    // fifth of that speed, keeping its rise.
    start(135, 1035, {5, 2, 3});
    const float s = std::sqrt(34.f);
    const float outX = 5 - 1.01f * s, length = std::sqrt(outX * outX + 9);
    EXPECT_NEAR(ball->v_.x_, 0.2f * s * outX / length, 1e-3f);
    EXPECT_NEAR(ball->v_.z_, 0.2f * s * 3 / length, 1e-3f);
    EXPECT_NEAR(ball->v_.y_, 2, 1e-4f);
    EXPECT_NEAR(ball->pos_.x_, 1040 + 2 * ball->v_.x_, 1e-3f);
    EXPECT_NEAR(ball->pos_.z_, 803 + 2 * ball->v_.z_, 1e-3f);
    EXPECT_NEAR(ball->pos_.y_, 32 + 2 * 2, 1e-3f);
}

TEST_F(Fielders, ABallRollingFoulIsWalkedBackTowardTheCatcher) {
    const Vector3D home = Map::POSITION_BASEPOS[Match::POSITION_CATCHER];
    const auto roll = [&](const Vector3D& from, const Vector3D& v) {
        ball->pos_ = from;
        ball->v_ = v;
        ball->a_ = {};
        ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = 1;
        ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = 0;
        Vector<Vector3D> path;
        // The foul itself is called by the live flight only; the walk is the same in both.
        for (int frame = 0; frame < 6; ++frame, path.Add(ball->pos_)) ball->Move(true);
        return path;
    };
    // Behind home plate, rolling straight away from it.
    const Vector3D from = {home.x_ - 300, 0, home.z_ - 300};
    const float away = std::sqrt(0.5f);
    ASSERT_TRUE(match.IsFoul(from, 1));
    const Vector<Vector3D> foul = roll(from, {-10 * away, 0, -10 * away});
    // Two frames of rolling away; from the third on it steps 3 back each frame, and its speed halves.
    const float expected[] = {10, 20, 27, 29, 28.5f, 26.75f};
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_NEAR(GameUtil::GetLenFrom2Pos(foul[frame], from), expected[frame], 1e-3f) << frame;
        EXPECT_NEAR(foul[frame].x_ - from.x_, foul[frame].z_ - from.z_, 1e-3f) << frame;
    }
    EXPECT_NEAR(ball->v_.x_, -10 * away / 16, 1e-5f);
    EXPECT_EQ(ball->paramI_[Ball::PARAMI_MOVEPOS_FENCEOUT_CNT], 6);

    // A fair ball rolls on.
    const Vector<Vector3D> fair = roll(Base(2), {10, 0, 0});
    EXPECT_NEAR(fair[5].x_ - Base(2).x_, 60, 1e-3f);
    EXPECT_EQ(ball->paramI_[Ball::PARAMI_MOVEPOS_FENCEOUT_CNT], 0);
}

TEST_F(Fielders, AThrowFlatWhenShortLoopsWhenLongAndFallsShortBeyondReach) {
    // A beginner throws 25 a frame and reaches 1.1 x 700 = 770. The ball leaves the hand 20 towards the aim.
    Player& thrower = Fielder(Match::POSITION_3);
    SetDefenceLevel(thrower, 0);
    SetParams(thrower, 0);
    constexpr float B = 700;
    const struct {
        float distance;
        int frames;
        float landing;
        // Highest point above the hand: 40 - 35 x g / 1000 with g = 125 + 750 x (1 - d / 1400) +- 50, d being
        // the distance from the released ball to the landing.
        float lowest, highest;
    } cases[] = {{60, 6, 60, 40 - 35 * 0.902f, 40 - 35 * 0.803f},
                 {700, 28, 700, 40 - 35 * 0.559f, 40 - 35 * 0.460f},
                 {1000, 30, 1.1f * B, 0, 40}};
    for (const auto& c : cases) {
        thrower.pos_ = Base(1, -c.distance, 0);
        ball->pos_ = {thrower.pos_.x_, 15, thrower.pos_.z_};
        ball->SetMoveParam(thrower, Array{2, 2, Ball::SETTYPE_BASE}, false);
        EXPECT_NEAR(ball->v_.x_, c.landing / (c.frames - 1), 1e-3f) << c.distance;
        EXPECT_NEAR(ball->v_.z_, 0, 1e-4f) << c.distance;
        EXPECT_NEAR(ball->pos_.x_, thrower.pos_.x_ + 20, 1e-3f) << c.distance;
        if (c.landing < c.distance) continue;
        // The throw rises for half its flight and comes back to the height of the hand.
        float top = 0;
        for (int frame = 0; frame < c.frames; ++frame) top = std::max(top, ball->movePosData_[frame].y_);
        EXPECT_GE(top - 15, c.lowest - 1e-3f) << c.distance;
        EXPECT_LE(top - 15, c.highest + 1e-3f) << c.distance;
        EXPECT_NEAR(ball->movePosData_[c.frames / 2 - 1].y_, top, 1e-3f) << c.distance;
        EXPECT_NEAR(ball->movePosData_[2 * (c.frames / 2) - 2].y_, 15, 1e-3f) << c.distance;
    }
}

TEST_F(Fielders, AHolderWithNothingBetterThrowsTowardTheMiddleOrThePitcher) {
    using Info = Player::ThrowBallInfo;
    const struct {
        int defenceStep, holder;
        Info info;
    } cases[] = {{Match::DEFFENCESTEP_P10_CATCH, Match::POSITION_LEFT, {5, 3, Ball::SETTYPE_CHARA}},
                 {Match::DEFFENCESTEP_P10_CATCH, Match::POSITION_RIGHT, {3, 3, Ball::SETTYPE_CHARA}},
                 {Match::DEFFENCESTEP_P10_CATCH, Match::POSITION_SHORT, {0, 0, Ball::SETTYPE_CHARA}},
                 {Match::DEFFENCESTEP_P10_CATCH, Match::POSITION_CATCHER, {0, 0, Ball::SETTYPE_CHARA}},
                 {Match::DEFFENCESTEP_P10_CATCH, Match::POSITION_PITCHER, {4, 4, Ball::SETTYPE_BASE}},
                 {Match::DEFFENCESTEP_P02_GROUNDER, Match::POSITION_LEFT, {4, 4, Ball::SETTYPE_BASE}},
                 {Match::DEFFENCESTEP_P02_GROUNDER, Match::POSITION_3, {2, 2, Ball::SETTYPE_BASE}}};
    for (const auto& c : cases) {
        match.ChangeDeffenceStep(c.defenceStep);
        EXPECT_EQ(Fielder(c.holder).GetThrowBallInfo(), c.info) << c.holder << " at " << c.defenceStep;
    }
    // A second baseman standing on his bag is thrown to as the base.
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    Fielder(Match::POSITION_2).pos_ = Base(2);
    EXPECT_EQ(Fielder(Match::POSITION_RIGHT).GetThrowBallInfo(), (Info{3, 3, Ball::SETTYPE_BASE}));

    // With no runner to play on, an outfielder throws it in, an infielder holds it facing home plate, and one
    // out beyond the infield runs it in.
    Player& left = Decide(Match::POSITION_LEFT);
    ASSERT_FALSE(left.script_.IsEmpty());
    EXPECT_EQ((*left.script_[0])[0], Player::SCR_THROW_BALL);
    EXPECT_TRUE(Decide(Match::POSITION_SHORT).script_.IsEmpty());
    EXPECT_EQ(Fielder(Match::POSITION_SHORT).v_, Vector3D{});
    Player& deep = Fielder(Match::POSITION_SHORT);
    deep.pos_ = Base(3, 300, 900);
    Decide(Match::POSITION_SHORT);
    const Vector3D home = Base(0);
    EXPECT_LT(deep.v_.z_, 0);
    EXPECT_NEAR(deep.v_.x_ / deep.v_.z_, (home.x_ - deep.pos_.x_) / (home.z_ - deep.pos_.z_), 1e-3f);
}

TEST_F(Fielders, AFielderWithoutTheBallGoesWhereHisRoleSendsHim) {
    using T = Team;
    // The ball lies still in left field, so whoever fields it runs straight to it.
    const Vector3D loose = Base(3, 400, 400);
    const Vector3D untouched = Base(0, -900, -900);
    const auto reset = [&] {
        Fielding().deffenceRoleFlag_ = {};
        for (int position = 0; position < Team::PLAYER_NUM; ++position) {
            Fielder(position).pos_ = Map::GetPosFromPosition(position);
            Fielder(position).goalPos_ = untouched;
            Fielder(position).deffencePosList.Clear();
        }
        SetPath(loose, {0, 0, 0}, 100);
    };
    const struct {
        const char* role;
        int position, roles;
        /// A back-up's team-mate stands 400 along x from him, and he stops `gap` short of him.
        std::vector<std::pair<int, int>> others;
        Vector3D goal;
        float gap;
    } cases[] = {
        {"fields it", 5, T::DEFFENCEROLEFLAG_MAIN, {}, loose, 0},
        {"second choice", 5, T::DEFFENCEROLEFLAG_MAINSUB, {}, loose, 0},
        {"covers first", 3, T::DEFFENCEROLEFLAG_BASECOVER_1, {}, Base(1), 0},
        {"covers second", 3, T::DEFFENCEROLEFLAG_BASECOVER_2, {}, Base(2), 0},
        {"covers third", 3, T::DEFFENCEROLEFLAG_BASECOVER_3, {}, Base(3), 0},
        {"covers home", 3, T::DEFFENCEROLEFLAG_BASECOVER_H, {}, Base(0), 0},
        {"first before third",
         3,
         T::DEFFENCEROLEFLAG_BASECOVER_1 | T::DEFFENCEROLEFLAG_BASECOVER_3,
         {},
         Base(1),
         0},
        {"third before home",
         3,
         T::DEFFENCEROLEFLAG_BASECOVER_3 | T::DEFFENCEROLEFLAG_BASECOVER_H,
         {},
         Base(3),
         0},
        {"an outfielder backs up the fielder",
         7,
         T::DEFFENCEROLEFLAG_SUPORT,
         {{6, T::DEFFENCEROLEFLAG_MAIN}, {8, T::DEFFENCEROLEFLAG_MAINSUB}},
         {},
         100},
        {"an infielder backs up the fielder",
         3,
         T::DEFFENCEROLEFLAG_SUPORT,
         {{2, T::DEFFENCEROLEFLAG_MAIN}, {5, T::DEFFENCEROLEFLAG_MAINSUB}},
         {},
         50},
        {"backs up the second choice",
         8,
         T::DEFFENCEROLEFLAG_MAINSUB_SUPORT,
         {{6, T::DEFFENCEROLEFLAG_MAINSUB}, {5, T::DEFFENCEROLEFLAG_MAIN}},
         {},
         100},
        {"with no second choice, the back-up",
         8,
         T::DEFFENCEROLEFLAG_MAINSUB_SUPORT,
         {{7, T::DEFFENCEROLEFLAG_SUPORT}, {5, T::DEFFENCEROLEFLAG_MAIN}},
         {},
         100},
        {"waits", 3, T::DEFFENCEROLEFLAG_WAITING, {}, untouched, 0},
        {"cheers", 3, T::DEFFENCEROLEFLAG_CHEER, {}, untouched, 0},
        {"nothing to do", 3, 0, {}, untouched, 0},
    };
    for (const auto& c : cases) {
        reset();
        Player& fielder = Fielder(c.position);
        Fielding().OnDeffenceRoleFlag(c.position, c.roles);
        for (const auto& [position, roles] : c.others) Fielding().OnDeffenceRoleFlag(position, roles);
        Vector3D goal = c.goal;
        if (c.gap > 0) {
            Fielder(c.others[0].first).pos_ = {fielder.pos_.x_ + 400, 0, fielder.pos_.z_};
            goal = {fielder.pos_.x_ + 400 - c.gap, 0, fielder.pos_.z_};
        }
        fielder.Proc_instruction_deffence();
        EXPECT_NEAR(fielder.goalPos_.x_, goal.x_, 1e-3f) << c.role;
        EXPECT_NEAR(fielder.goalPos_.z_, goal.z_, 1e-3f) << c.role;
    }

    // There he runs on the spot, watching; a waiting man stands still.
    for (const int roles : {T::DEFFENCEROLEFLAG_BASECOVER_2, T::DEFFENCEROLEFLAG_WAITING}) {
        reset();
        Player& second = Fielder(Match::POSITION_2);
        second.pos_ = Base(2);
        second.ChangeSeb(Player::SEB_CHARA_DEFENCE);
        second.paramI_[Player::PARAMI_SEBCNT] = 7;
        // Facing the ball's shadow, wherever he faced before: straight along z shows up and to the right.
        ball->posShadow_ = Base(2, 0, 500);
        const int towardTheBall = Player::DIRECT_UP_RIGHT;
        second.ChangeDirect8((towardTheBall + 4) % 8);
        Fielding().OnDeffenceRoleFlag(Match::POSITION_2, roles);
        second.Proc_instruction_deffence();
        EXPECT_EQ(second.paramI_[Player::PARAMI_SEB],
                  roles == T::DEFFENCEROLEFLAG_WAITING ? Player::SEB_CHARA_DEFENCE : Player::SEB_CHARA_RUN);
        EXPECT_EQ(second.paramI_[Player::PARAMI_SEBCNT], 0) << roles;
        EXPECT_EQ(second.paramI_[Player::PARAMI_DIRECT8], towardTheBall) << roles;
    }

    // With nothing to do, an outfielder walks back to his place once an infielder has the ball in the
    // infield.
    const struct {
        int position, defenceStep;
        Vector3D ball;
        bool walksBack;
    } idle[] = {{6, Match::DEFFENCESTEP_P10_CATCH, Base(1, -50, 0), true},
                {6, Match::DEFFENCESTEP_P10_CATCH, loose, false},
                {6, Match::DEFFENCESTEP_P02_GROUNDER, Base(1, -50, 0), false},
                {3, Match::DEFFENCESTEP_P10_CATCH, Base(1, -50, 0), false}};
    for (const auto& c : idle) {
        reset();
        match.ChangeDeffenceStep(c.defenceStep);
        ball->pos_ = c.ball;
        Player& fielder = Fielder(c.position);
        fielder.pos_.Add(0, 0, -200);
        // Otherwise he watches the ball's shadow, up x and z alike, which shows to the right.
        ball->posShadow_ = {fielder.pos_.x_ + 300, 0, fielder.pos_.z_ + 300};
        const int towardTheBall = Player::DIRECT_RIGHT;
        fielder.ChangeDirect8((towardTheBall + 4) % 8);
        fielder.Proc_instruction_deffence();
        EXPECT_EQ(fielder.goalPos_, c.walksBack ? Team::GetDeffencePositionPos(c.position) : untouched)
            << c.position << " at " << c.defenceStep;
        if (!c.walksBack) EXPECT_EQ(fielder.paramI_[Player::PARAMI_DIRECT8], towardTheBall) << c.position;
    }
}

TEST_F(Fielders, TheRelayManMakesForTheLandingThenForTheBallAndRunsOnAFewFrames) {
    Player& relay = Fielder(Match::POSITION_2);
    Fielding().OnDeffenceRoleFlag(Match::POSITION_2, Team::DEFFENCEROLEFLAG_RELAY);
    ball->fallPos_ = Base(2, 600, 300);
    ball->posShadow_ = Base(2, 300, 700);
    ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] = 30;
    for (const int frame : {29, 30}) {
        ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = frame;
        relay.Proc_instruction_deffence();
        EXPECT_EQ(relay.goalPos_,
                  Fielding().GetRelayPos(Match::POSITION_2, frame < 30 ? ball->fallPos_ : ball->posShadow_))
            << frame;
    }
    // Once there, his legs keep their stride for four frames; then he runs on the spot afresh.
    relay.pos_ = relay.goalPos_;
    for (int frame = 1; frame <= 5; ++frame) {
        relay.paramI_[Player::PARAMI_SEBCNT] = 7;
        relay.Proc_instruction_deffence();
        EXPECT_EQ(relay.paramI_[Player::PARAMI_CONTINUE_MOVEFINISHCNT], frame);
        EXPECT_EQ(relay.paramI_[Player::PARAMI_SEBCNT], frame <= 4 ? 7 : 0) << frame;
    }
    relay.pos_.Add(100, 0, 0);
    relay.Proc_instruction_deffence();
    EXPECT_EQ(relay.paramI_[Player::PARAMI_CONTINUE_MOVEFINISHCNT], 0);
}

TEST_F(Fielders, OutsideThePlayTheFieldersGoBackOrStandReadyAndOnlyTheFielderChasesTheBall) {
    const Vector3D loose = Base(3, 400, 400);
    const Vector3D untouched = Base(0, -900, -900);
    const struct {
        int step;
        bool toPlaces, chases;
    } cases[] = {
        {Match::STEP_MAIN_P04_RUNNER_SETUP, true, false},  {Match::STEP_MAIN_P25_FOUL, true, false},
        {Match::STEP_MAIN_P26_HOMERUN, true, false},       {Match::STEP_MAIN_P27_HOMERUN_AFTER, true, false},
        {Match::STEP_MAIN_P11_PITCHER_SETUP, false, true}, {Match::STEP_MAIN_P30_BALL_RETURN, false, true}};
    for (const auto& c : cases) {
        match.ChangeStep(c.step);
        SetPath(loose, {0, 0, 0}, 100);
        Fielding().deffenceRoleFlag_ = {};
        Fielding().OnDeffenceRoleFlag(Match::POSITION_SHORT, Team::DEFFENCEROLEFLAG_MAIN);
        for (const int position :
             {Match::POSITION_PITCHER, Match::POSITION_CATCHER, Match::POSITION_2, Match::POSITION_SHORT}) {
            Player& fielder = Fielder(position);
            fielder.pos_ = Base(0, 300, 300);
            fielder.goalPos_ = untouched;
            fielder.deffencePosList.Clear();
            fielder.ChangeSeb(Player::SEB_CHARA_WALK);
            fielder.paramI_[Player::PARAMI_SEBCNT] = 7;
            fielder.Proc_instruction_deffence();
            const Vector3D goal = c.toPlaces ? Team::GetDeffencePositionPos(position)
                                  : c.chases && position == Match::POSITION_SHORT ? loose
                                                                                  : untouched;
            EXPECT_EQ(fielder.goalPos_, goal) << position << " in step " << c.step;
        }
        if (c.toPlaces) continue;
        EXPECT_EQ(Fielder(Match::POSITION_PITCHER).paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_DEFENCE);
        EXPECT_EQ(Fielder(Match::POSITION_CATCHER).paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_CATCHER);
        EXPECT_EQ(Fielder(Match::POSITION_2).paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_WALK);
        EXPECT_EQ(Fielder(Match::POSITION_2).paramI_[Player::PARAMI_SEBCNT], 0)
            << "standing, in step " << c.step;
    }
}

TEST_F(Fielders, TheCatchTypeFollowsThePhaseOfThePlay) {
    const Vector3D gap = Base(2, 300, 300);
    const int run = play::FramesTo(Fielder(Fielding().GetNearPosition(gap, false)), gap);
    const struct {
        int step, defenceStep, thrower, fallTime, type;
    } cases[] = {
        {Match::STEP_MAIN_P30_BALL_RETURN, Match::DEFFENCESTEP_P02_GROUNDER, Match::POSITION_CATCHER, 0,
         Player::DEFFENCE_CATCHTYPE_CHARA},
        {Match::STEP_MAIN_P30_BALL_RETURN, Match::DEFFENCESTEP_P02_GROUNDER, Match::POSITION_1, 0,
         Player::DEFFENCE_CATCHTYPE_GROUNDER},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P02_GROUNDER, Match::POSITION_CATCHER, 0,
         Player::DEFFENCE_CATCHTYPE_GROUNDER},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P01_FLY, -1, run + 3,
         Player::DEFFENCE_CATCHTYPE_FLY},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P01_FLY, -1, run + 2,
         Player::DEFFENCE_CATCHTYPE_GROUNDER},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P03_GROUNDER_OUTFIELD, -1, 0,
         Player::DEFFENCE_CATCHTYPE_GROUNDER},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P00_NONE, -1, 0,
         Player::DEFFENCE_CATCHTYPE_GROUNDER},
    };
    for (const auto& c : cases) {
        SetFly(gap, c.fallTime);
        SetPhase(c.step, c.defenceStep);
        ball->paramI_[Ball::PARAMI_MOVE_FROMCHARA] = c.thrower;
        ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] = Match::POSITION_PITCHER;
        EXPECT_EQ(Fielder(Match::POSITION_PITCHER).GetDeffenceCatchType(*ball), c.type) << &c - cases;
    }
}

TEST_F(Fielders, UnderAFlyHeCallsForItOnlyWithTwentyFramesToSpare) {
    Player& centre = Fielder(Match::POSITION_CENTER);
    for (const int timeLeft : {19, 20, 21}) {
        SetFly(centre.pos_, 10 + timeLeft);
        // Only the first fall counts, not the catching point, and only the frames still to come.
        ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] = 100;
        ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = 10;
        ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = 0;
        centre.ballHolderP_[Player::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] = 0;
        centre.fukidashiList_.Clear();
        // He says it one time in two: this time he does.
        const int lines = Player::GetFukidashiLines(Player::FUKIDASHI_PLAYER_DEFFENCE_FLYOK).Size();
        SetNextDraws({{lines, 0}, {BubbleKind::ALWAYS, 0}});
        centre.Proc_instruction_ballCatch();
        EXPECT_EQ(centre.ballHolderP_[Player::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK], timeLeft >= 20)
            << timeLeft;
        ASSERT_EQ(centre.fukidashiList_.Size(), timeLeft >= 20 ? 1 : 0) << timeLeft;
        if (timeLeft >= 20) EXPECT_EQ(centre.fukidashiList_[0][3], Player::FUKIDASHI_PLAYER_DEFFENCE_FLYOK);
        EXPECT_EQ(centre.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_DEFENCE);
        EXPECT_EQ(centre.paramI_[Player::PARAMI_SEBCNT], 4) << "the high catching cell";
    }
    // Under it he faces the way it comes from; not yet there, he only runs.
    ball->paramI_[Ball::PARAMI_MOVE_DIRECT8] = 0;
    ball->paramI_[Ball::PARAMI_MOVE_DIRECT4] = 1;
    centre.Proc_instruction_ballCatch();
    EXPECT_EQ(centre.paramI_[Player::PARAMI_DIRECT8], 3);
    EXPECT_EQ(centre.paramI_[Player::PARAMI_DIRECT4], 2);
    ball->catchPos_ = Base(2, 900, 900);
    centre.ballHolderP_[Player::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] = 0;
    centre.ChangeSeb(Player::SEB_CHARA_WALK);
    centre.Proc_instruction_ballCatch();
    EXPECT_EQ(centre.ballHolderP_[Player::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK], 0);
    EXPECT_NE(centre.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_DEFENCE);
    // Nobody runs for a ball that somebody holds.
    const Vector3D goal = centre.goalPos_;
    Fielder(Match::POSITION_LEFT).HaveBall(*ball);
    ball->catchPos_ = Base(2, 950, 950);
    centre.Proc_instruction_ballCatch();
    EXPECT_EQ(centre.goalPos_, goal);
    Fielder(Match::POSITION_LEFT).ReleaseBall();
    ball->catchPos_ = centre.pos_;
    centre.ballHolderP_[Player::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] = 1;
    // He calls once for each ball.
    centre.fukidashiList_.Clear();
    SetNextDraws({{Player::GetFukidashiLines(Player::FUKIDASHI_PLAYER_DEFFENCE_FLYOK).Size(), 0},
                  {BubbleKind::ALWAYS, 0}});
    centre.Proc_instruction_ballCatch();
    EXPECT_TRUE(centre.fukidashiList_.IsEmpty());
}

TEST_F(Fielders, AThrownBallIsAwaitedAtTheBaseOnTheSpotOrWhereItPassesNearest) {
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    Player& first = Fielder(Match::POSITION_1);
    const Vector3D still = Base(0, -300, 0);
    // The throw passes `wide` beside the target, or over it at `height`, in steps of 50 from 200 short of
    // it: step 4 goes by the target itself, and step 5 is the first that moves away again.
    const struct {
        int setType;
        float wide, height;
        int type, nearIndex;
    } cases[] = {{Ball::SETTYPE_BASE, 10, 0, Player::DEFFENCE_CATCHTYPE_BASE, 4},
                 {Ball::SETTYPE_BASE, 60, 0, Player::DEFFENCE_CATCHTYPE_BASE_AROUND, 4},
                 {Ball::SETTYPE_BASE, 0, 30, Player::DEFFENCE_CATCHTYPE_BASE_AROUND, -1},
                 {Ball::SETTYPE_CHARA, 10, 0, Player::DEFFENCE_CATCHTYPE_CHARA, 4},
                 {Ball::SETTYPE_CHARA, 60, 0, Player::DEFFENCE_CATCHTYPE_CHARA_AROUND, 4},
                 {Ball::SETTYPE_CHARA, 0, 30, Player::DEFFENCE_CATCHTYPE_CHARA_AROUND, -1}};
    for (const auto& c : cases) {
        // He stands off his bag; the throw comes along x to the bag or to him.
        first.pos_ = Base(1, 0, 200);
        first.paramI_[Player::PARAMI_SEBCNT] = 7;
        ball->paramI_[Ball::PARAMI_MOVE_SETTYPE] = c.setType;
        ball->paramI_[Ball::PARAMI_MOVE_GOPOSITION] = Match::POSITION_1;
        ball->paramI_[Ball::PARAMI_MOVE_DIRECT8] = 4;
        first.ChangeDirect8(Player::DIRECT_RIGHT);
        const Vector3D target = c.setType == Ball::SETTYPE_BASE ? Base(1) : first.pos_;
        SetPath({target.x_ - 200, c.height, target.z_ + c.wide}, {50, 0, 0}, 10);
        ball->pos_ = still;
        EXPECT_EQ(first.GetDeffenceCatchType(*ball), c.type) << &c - cases;
        EXPECT_EQ(first.paramI_[Player::PARAMI_DEFFENCE_CATCH_NEARINDEX], c.nearIndex) << &c - cases;
        first.goalPos_ = still;
        first.Proc_instruction_ballCatch();
        // On the bag's throw he runs to the bag; to his own he stays; else to where it passes beside the
        // target, or to the ball when it never comes low.
        const Vector3D goal = c.type == Player::DEFFENCE_CATCHTYPE_BASE    ? Base(1)
                              : c.type == Player::DEFFENCE_CATCHTYPE_CHARA ? still
                              : c.height > 0                               ? still
                                             : Vector3D{target.x_, 0, target.z_ + c.wide};
        EXPECT_NEAR(first.goalPos_.x_, goal.x_, 0.01f) << &c - cases;
        EXPECT_NEAR(first.goalPos_.z_, goal.z_, 0.01f) << &c - cases;
        if (c.type == Player::DEFFENCE_CATCHTYPE_CHARA) {
            EXPECT_EQ(first.paramI_[Player::PARAMI_SEBCNT], 0);
            EXPECT_EQ(first.paramI_[Player::PARAMI_DIRECT8], 5);
        }
    }
}

TEST_F(Fielders, TheCatcherAwaitsThePitchOnHisSpotFacingThePitcher) {
    Player& catcher = Fielder(Match::POSITION_CATCHER);
    for (const bool isThere : {false, true}) {
        catcher.pos_ = Map::POSITION_POS[Match::POSITION_CATCHER];
        if (!isThere) catcher.pos_.Add(-100, 0, 0);
        catcher.ChangeDirect8(Player::DIRECT_UP_LEFT);
        catcher.ChangeSeb(isThere ? Player::SEB_CHARA_CATCHER : Player::SEB_CHARA_WALK);
        catcher.paramI_[Player::PARAMI_SEBCNT] = 7;
        catcher.Proc_instruction_ballCatch_pitcherThrow();
        EXPECT_EQ(catcher.goalPos_, Map::POSITION_POS[Match::POSITION_CATCHER]);
        EXPECT_EQ(catcher.paramI_[Player::PARAMI_DIRECT8] == Player::DIRECT_RIGHT, isThere);
        EXPECT_EQ(catcher.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_CATCHER);
        EXPECT_EQ(catcher.paramI_[Player::PARAMI_SEBCNT], 0);
    }
}

TEST_F(Fielders, AGrounderPassingWithinReachIsChasedElseMetWhereHeBeatsItBest) {
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    const Vector3D at = pitcher.pos_;
    const Vector3D still = Base(0);
    const auto goalFor = [&](int now, int frames, const std::function<Vector3D(int)>& point) {
        ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = now;
        ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = frames;
        for (int frame = 0; frame < frames; ++frame) ball->movePosData_[frame] = point(frame);
        ball->pos_ = still;
        pitcher.pos_ = at;
        pitcher.deffencePosList.Clear();
        pitcher.Proc_catchBall_grounder_ver2();
        return pitcher.goalPos_;
    };
    // Far off and low, but for one point that comes by him.
    const Vector3D far = {at.x_ + 150, 0, at.z_};
    const struct {
        int frame;
        float wide, height;
        bool chases;
    } passes[] = {{49, 14.9f, 12.4f, true},
                  {50, 14.9f, 12.4f, false},
                  {10, 15.1f, 0, false},
                  {10, 14.9f, 12.5f, false}};
    for (const auto& c : passes) {
        const Vector3D by = {at.x_, c.height, at.z_ + c.wide};
        const Vector3D goal = goalFor(0, 60, [&](int frame) { return frame == c.frame ? by : far; });
        EXPECT_EQ(goal == still, c.chases) << c.frame << " " << c.wide << " " << c.height;
    }

    // Too high all the way: he makes for where it will be fifty frames on, or stays on it if it ends sooner.
    const auto high = [&](int frame) { return Vector3D{far.x_ + frame, 13, far.z_}; };
    EXPECT_EQ(goalFor(0, 60, high), (Vector3D{far.x_ + 50, 0, far.z_}));
    EXPECT_EQ(goalFor(0, 50, high), still);
    // Rolling away from him faster than he runs: he is least late where it is now.
    const auto away = [&](int frame) { return Vector3D{at.x_ + 20 + 40 * frame, 0, at.z_}; };
    EXPECT_EQ(goalFor(10, 60, away), away(10));
    // Creeping along 195 away from a fielder who runs 10 a frame, it is beaten from frame 21 on, by one frame
    // there: he meets it at the first such point.
    pitcher.moveSpeedAry_ = {10};
    const auto creeping = [&](int frame) { return Vector3D{at.x_ + 195 + 0.01f * frame, 0, at.z_}; };
    EXPECT_EQ(goalFor(0, 60, creeping), creeping(21));
    pitcher.Set_moveSpeedAry();
    // A goal that the last ten goals do not agree on waits until three of them do.
    const auto still_ = [&](int) { return Vector3D{at.x_ + 20, 0, at.z_ + 40}; };
    ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = 0;
    ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = 60;
    for (int frame = 0; frame < 60; ++frame) ball->movePosData_[frame] = still_(frame);
    pitcher.pos_ = at;
    pitcher.deffencePosList.Clear();
    for (int i = 0; i < Player::DEFFENCEPOSLIST_SIZE; ++i) pitcher.deffencePosList.Add(far);
    pitcher.Proc_catchBall_grounder_ver2();
    EXPECT_EQ(pitcher.goalPos_, far);
    // One point left is still a point to meet it.
    const auto last = [&](int frame) { return Vector3D{at.x_ + 20, 0, at.z_ + frame}; };
    EXPECT_EQ(goalFor(59, 60, last), last(59));
}

class ChangeOfSides : public Fielders {
protected:
    ChangeOfSides() {
        // Benches of 11 tiles, so that seat k lies 25 + 100 x k along: the club's from (200, 0, 950) down the
        // z axis, the other side's from (2050, 0, 1050) along x and 25 in front of it.
        Map::benchParam_ = {11, 1, 10, 20, 10};
        match.ChangeStep(Match::STEP_MAIN_P41_TERNCHANGE);
    }

    void SetPhase(int phase) { match.paramI_[Match::PARAMI_STEPVALUE] = phase; }

    /// The figure's speed after one frame of the walk, and whether it went along +x, -x, +z or -z.
    static std::pair<float, char> Walk(Player& figure) {
        figure.v_ = {};
        figure.Proc_instruction_ternChange();
        const Vector3D v = figure.v_;
        const char axis = std::abs(v.x_) > std::abs(v.z_) ? (v.x_ > 0 ? 'X' : 'x') : (v.z_ > 0 ? 'Z' : 'z');
        return {std::sqrt(v.x_ * v.x_ + v.z_ * v.z_), axis};
    }
};

TEST_F(ChangeOfSides, APositionFartherFromTheBenchIsWalkedFaster) {
    // A beginner runs at most 15 a frame; the walk multiplies that by 1.3 up to half a base distance (350)
    // from the bench to the position, by 2.6 from three (2100) on, and in between in proportion.
    ASSERT_FLOAT_EQ(Fielder(0).GetMoveSpeedMax(), 15);
    const struct {
        int position;
        Vector3D standard;
        float speed;
    } fielding[] = {{Match::POSITION_PITCHER, {2075, 0, 1325}, 15 * 1.3f},  // 300 from seat 0
                    {Match::POSITION_1, {2275, 0, 1725}, 15 * 1.56f},       // 700 from seat 2
                    {Match::POSITION_2, {2375, 0, 2250}, 15 * 1.95f},       // 1225 from seat 3
                    {Match::POSITION_CENTER, {2775, 0, 3625}, 15 * 2.6f}};  // 2600 from seat 7
    for (const auto& c : fielding) Map::POSITION_POS[c.position] = c.standard;
    const struct {
        int position;
        Vector3D standard;
        float speed;
    } batting[] = {{Match::POSITION_3, {1775, 0, 1375}, 15 * 2.21f},     // 1575 from seat 4
                   {Match::POSITION_RIGHT, {300, 0, 1775}, 15 * 1.3f}};  // 100 from seat 8
    for (const auto& c : batting) Map::POSITION_POS[c.position] = c.standard;

    for (const int phase : {0, 1}) {
        SetPhase(phase);
        // The side coming in walks to its bench in both phases, by how far its positions lie from it,
        // wherever each fielder stands now: here 400 out from his seat.
        for (const auto& c : fielding) {
            Player& fielder = Fielder(c.position);
            fielder.pos_ = {2075 + 100.f * c.position, 0, 1025 + 400};
            const auto [speed, axis] = Walk(fielder);
            EXPECT_NEAR(speed, c.speed, 1e-3f) << c.position << " in phase " << phase;
            EXPECT_EQ(axis, 'z') << c.position;
        }
    }

    // The side going out first leaves the field for its bench at 1.69 whatever its positions, from 1000 out.
    SetPhase(0);
    for (const auto& c : batting) {
        Player& player = *Batting().deffencePlayerAry_[c.position];
        player.pos_ = {1200, 0, 975 + 100.f * c.position};
        const auto [speed, axis] = Walk(player);
        EXPECT_NEAR(speed, 15 * 1.69f, 1e-3f) << c.position;
        EXPECT_EQ(axis, 'x') << c.position;
    }
    // Then it goes from its bench to its positions at the speed of each one's distance.
    SetPhase(1);
    for (const auto& c : batting) {
        Player& player = *Batting().deffencePlayerAry_[c.position];
        player.pos_ = {200, 0, 975 + 100.f * c.position};
        const auto [speed, axis] = Walk(player);
        EXPECT_NEAR(speed, c.speed, 1e-3f) << c.position;
        EXPECT_EQ(axis, 'X') << c.position;
    }
}

TEST_F(ChangeOfSides, EachSideTurnsTowardTheFieldOnItsBenchAndTheManagerWaitsForIt) {
    SetPhase(0);
    // Within 5 of his seat a figure stands on it and turns: the club down and to the right, the other side up
    // and to the right.
    const std::pair<Player*, Vector3D> arrivals[] = {{&Fielder(3), {2375, 0, 1025}},
                                                     {&Batter(), {200, 0, 975}}};
    for (const auto& [figure, seat] : arrivals) {
        figure->pos_ = {seat.x_ + 3, 0, seat.z_ - 3};
        figure->paramI_[Player::PARAMI_SEBCNT] = 7;
        figure->Proc_instruction_ternChange();
        const int facing = figure == &Batter() ? Player::DIRECT_DOWN_RIGHT : Player::DIRECT_UP_RIGHT;
        EXPECT_EQ(figure->pos_, seat);
        EXPECT_EQ(figure->v_, Vector3D{});
        EXPECT_EQ(figure->paramI_[Player::PARAMI_DIRECT8], facing);
        EXPECT_EQ(figure->paramI_[Player::PARAMI_DIRECT4], facing);
        EXPECT_EQ(figure->paramI_[Player::PARAMI_SEBCNT], 0);
    }

    // Out on his position a figure of the side going out faces the catcher's standard point, here straight
    // on along his walk rather than toward home plate.
    SetPhase(1);
    Map::POSITION_POS[Match::POSITION_RIGHT] = {300, 0, 1775};
    Map::POSITION_POS[Match::POSITION_CATCHER] = {1300, 0, 1775};
    Player& right = *Batting().deffencePlayerAry_[Match::POSITION_RIGHT];
    // Straight along x shows down and to the right.
    for (const float x : {200.0f, 297.0f}) {
        right.ChangeDirect8(Player::DIRECT_UP_LEFT);
        right.pos_ = {x, 0, 1775};
        right.Proc_instruction_ternChange();
        EXPECT_EQ(right.paramI_[Player::PARAMI_DIRECT8], Player::DIRECT_DOWN_RIGHT) << x;
    }
    EXPECT_EQ(right.pos_, (Vector3D{300, 0, 1775}));

    // The first phase waits only for the batting side's figures on the field, each closer than 5 to his seat.
    const struct {
        float off;
        bool finished;
    } cases[] = {{4.9f, true}, {5, false}};
    for (const auto& c : cases) {
        Batter().pos_ = {200 + c.off, 0, 975};
        EXPECT_EQ(Batting().IsFinish_ternChangeMove(0), c.finished) << c.off;
        EXPECT_FALSE(Fielding().IsFinish_ternChangeMove(0));
    }
    Batting().offencePlayerList_.Clear();
    EXPECT_TRUE(Batting().IsFinish_ternChangeMove(0));

    // The second waits for all nine of the batting side on their positions and of the other side on its
    // bench.
    for (int position = 0; position < Team::PLAYER_NUM; ++position) {
        Batting().deffencePlayerAry_[position]->pos_ = Map::POSITION_POS[position];
        Fielder(position).pos_ = {2075 + 100.f * position, 0, 1025};
    }
    EXPECT_TRUE(Batting().IsFinish_ternChangeMove(1));
    EXPECT_TRUE(Fielding().IsFinish_ternChangeMove(1));
    Batting().deffencePlayerAry_[Match::POSITION_CENTER]->pos_.Add(0, 0, 5);
    Fielder(Match::POSITION_RIGHT).pos_.Add(5, 0, 0);
    EXPECT_FALSE(Batting().IsFinish_ternChangeMove(1));
    EXPECT_FALSE(Fielding().IsFinish_ternChangeMove(1));
    // The first phase's test does not look at the positions.
    EXPECT_TRUE(Batting().IsFinish_ternChangeMove(0));
}

}  // namespace
}  // namespace game
