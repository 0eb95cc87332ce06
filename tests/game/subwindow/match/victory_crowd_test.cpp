#include "game/subwindow/match/victory_crowd.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/match/facing.h"
#include "game/subwindow/match/match_kit.h"
#include "platform/clock.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using Crowd = VictoryCrowd;

class VictoryCrowdTest : public GameTest {
protected:
    static constexpr int CENTER = 120;
    static constexpr int GROUND = 191;

    Vector<PlayerData*> Members(int count) {
        while (apdat.playerData_.Size() < count) AddRow(apdat.playerData_);
        Vector<PlayerData*> members;
        for (int i = 0; i < count; ++i) members.Add(&apdat.playerData_[i]);
        return members;
    }
};

TEST_F(VictoryCrowdTest, TheCoachIsRingedByEightAndTheRestSpreadOverAGroundThatGrowsWithTheClub) {
    const struct {
        int members, width, height;
    } cases[] = {{9, 78, 42}, {30, 106, 57}, {48, 130, 70}, {60, 130, 70}};
    for (const auto& c : cases) {
        const Crowd crowd(Members(c.members), CENTER);
        const auto& figures = crowd.Figures();
        ASSERT_EQ(figures.Size(), c.members + 2) << c.members;
        EXPECT_EQ(figures[0].who, Crowd::Who::COACH) << c.members;
        EXPECT_EQ(figures[0].goal, (Point{CENTER, GROUND})) << c.members;
        EXPECT_LE(figures[0].moveCnt, -10) << "the coach sets off last of all";
        const auto count = [&](auto test) { return std::ranges::count_if(figures, test); };
        EXPECT_EQ(count([](const Crowd::Figure& f) { return f.role == Crowd::Role::RING; }), 8) << c.members;
        EXPECT_EQ(count([](const Crowd::Figure& f) { return f.who == Crowd::Who::MANAGER; }), 1) << c.members;
        for (const Crowd::Figure& figure : figures) {
            const int dx = figure.goal.x - CENTER, dy = figure.goal.y - GROUND;
            if (figure.role == Crowd::Role::RING) {
                EXPECT_LE(dx * dx + dy * dy, 17 * 17) << c.members;
            } else if (figure.role == Crowd::Role::CROWD) {
                // A cell's corner, moved by up to 3 either way.
                EXPECT_TRUE(dx >= -c.width / 2 - 3 && dx < c.width / 2 + 3) << c.members << ": " << dx;
                EXPECT_TRUE(dy >= -c.height / 2 - 3 && dy < c.height / 2 + 3) << c.members << ": " << dy;
            }
            // In from the lower corner on the side of the goal.
            const int out = figure.start.x - CENTER;
            EXPECT_TRUE(figure.goal.x > CENTER ? out >= 90 && out <= 140 : out >= -140 && out <= -90)
                << c.members << ": " << out;
            EXPECT_TRUE(figure.start.y >= 210 && figure.start.y <= 226) << c.members;
            EXPECT_TRUE(figure.moveTime >= 15 && figure.moveTime <= 25) << c.members;
        }
    }
}

TEST_F(VictoryCrowdTest, GathersOnceTheLastHasRunItsWay) {
    for (int round = 0; round < 20; ++round) {
        Crowd crowd(Members(9), CENTER);
        int steps = 0;
        while (!crowd.HasGathered() && steps < 100) {
            crowd.Run();
            ++steps;
        }
        int last = 0;
        for (const Crowd::Figure& figure : crowd.Figures()) {
            EXPECT_EQ(figure.at, figure.goal);
            last = std::max(last, figure.moveTime - (figure.moveCnt - steps));
        }
        EXPECT_EQ(steps, last) << "the run ends on the step that the last arrives";
    }
}

/// The column (or row) of a grid of `cells` over `span` pixels whose corner lies at `offset` give or take the
/// jitter of 3 either way (-3 to +2); -1 for none.
int CellAt(int offset, int span, int cells) {
    for (int cell = 0; cell < cells; ++cell) {
        const int jitter = offset - span * cell / cells;
        if (jitter >= -3 && jitter <= 2) return cell;
    }
    return -1;
}

// The crowd's ground is a grid of D by D cells over W by H pixels round the coach, each figure on a cell's
// corner moved by -3 to +2 either way; W, H and D grow with the club, from 9 members to 48.
TEST_F(VictoryCrowdTest, TheCrowdStandsOnTheCornersOfAGridThatGrowsWithTheClub) {
    const struct {
        int members, width, height, cells;
    } cases[] = {{13, 82, 44, 9}, {20, 92, 48, 11}, {28, 102, 54, 13}, {40, 118, 64, 17}, {48, 130, 70, 20}};
    for (const auto& c : cases) {
        int least = 0, most = 0;
        for (int crowd = 0; crowd < 100; ++crowd) {
            for (const Crowd::Figure& figure : Crowd(Members(c.members), CENTER).Figures()) {
                if (figure.role != Crowd::Role::CROWD) continue;
                const int dx = figure.goal.x - (CENTER - c.width / 2),
                          dy = figure.goal.y - (GROUND - c.height / 2);
                ASSERT_NE(CellAt(dx, c.width, c.cells), -1) << c.members << ": " << dx;
                ASSERT_NE(CellAt(dy, c.height, c.cells), -1) << c.members << ": " << dy;
                least = std::min({least, dx, dy});
                most = std::max(most, dx - c.width * (c.cells - 1) / c.cells);
            }
        }
        EXPECT_EQ(least, -3) << c.members << ": the first column and row";
        EXPECT_EQ(most, 2) << c.members << ": the last column";
    }
}

// A small club's crowd keeps a cell clear round the ring and the five by five cells in the middle, which
// leaves it the outer cells of a grid of nine: columns 0 and 8 start at 0 and 72 of 82 pixels, rows 0 and 8
// at 0 and 39 of 44.
TEST_F(VictoryCrowdTest, ASmallCrowdKeepsClearOfTheMiddle) {
    constexpr int WIDTH = 82, HEIGHT = 44;
    for (int crowd = 0; crowd < 100; ++crowd) {
        for (const Crowd::Figure& figure : Crowd(Members(13), CENTER).Figures()) {
            if (figure.role != Crowd::Role::CROWD) continue;
            const int dx = figure.goal.x - (CENTER - WIDTH / 2), dy = figure.goal.y - (GROUND - HEIGHT / 2);
            EXPECT_TRUE(dx <= 2 || dx >= 72 - 3 || dy <= 2 || dy >= 39 - 3) << dx << ", " << dy;
        }
    }
}

// In the crowd a member faces the coach, or, one time in ten, looks down at the camera; the manager faces the
// coach only along a diagonal that turns towards the camera, and otherwise looks down and in from its side.
TEST_F(VictoryCrowdTest, TheCrowdFacesTheCoachButForAFewWhoLookAtTheCamera) {
    const Point centre{CENTER, GROUND};
    int members = 0, lookingAway = 0;
    std::set<int> managerFacings;
    for (int round = 0; round < 100; ++round) {
        for (const Crowd::Figure& figure : Crowd(Members(48), CENTER).Figures()) {
            if (figure.role != Crowd::Role::CROWD) continue;
            const int inward = Get_directFromPos(figure.goal, centre);
            if (figure.who == Crowd::Who::MANAGER) {
                const int aside =
                    figure.goal.x > CENTER ? Player::DIRECT_DOWN_LEFT : Player::DIRECT_DOWN_RIGHT;
                EXPECT_TRUE(figure.goalDirect == aside ||
                            (inward <= Player::DIRECT_UP_LEFT && figure.goalDirect == inward))
                    << figure.goalDirect;
                managerFacings.insert(figure.goalDirect);
                continue;
            }
            if (inward == Player::DIRECT_DOWN) continue;
            ++members;
            if (figure.goalDirect == Player::DIRECT_DOWN) {
                ++lookingAway;
            } else {
                EXPECT_EQ(figure.goalDirect, inward);
            }
        }
    }
    EXPECT_GT(lookingAway * 100, members * 5);
    EXPECT_LT(lookingAway * 100, members * 15);
    EXPECT_GE(managerFacings.size(), 2u);
}

// The coach in the middle of the ground line, and the first eight members on an ellipse of 17 by 13.6 round
// him, each facing him; the places are truncated to whole pixels.
TEST_F(VictoryCrowdTest, TheFirstEightMembersRingTheCoachFacingHim) {
    const Vector<PlayerData*> members = Members(20);
    const Crowd crowd(members, CENTER);
    const struct {
        int dx, dy, direct;
    } ring[] = {{0, 0, Player::DIRECT_DOWN_RIGHT},    {0, -14, Player::DIRECT_DOWN},
                {12, -10, Player::DIRECT_DOWN_LEFT},  {17, 0, Player::DIRECT_LEFT},
                {12, 9, Player::DIRECT_UP_LEFT},      {0, 13, Player::DIRECT_UP},
                {-13, 9, Player::DIRECT_UP_RIGHT},    {-17, 0, Player::DIRECT_RIGHT},
                {-13, -10, Player::DIRECT_DOWN_RIGHT}};
    const auto figureOf = [&](int place) -> const Crowd::Figure& {
        const auto found = std::ranges::find_if(crowd.Figures(), [&](const Crowd::Figure& figure) {
            return place == 0 ? figure.who == Crowd::Who::COACH : figure.member == members[place - 1];
        });
        return *found;
    };
    for (int place = 0; place < 9; ++place) {
        const Crowd::Figure& figure = figureOf(place);
        EXPECT_EQ(figure.role, place == 0 ? Crowd::Role::TOSSED : Crowd::Role::RING) << place;
        EXPECT_EQ(figure.goal, (Point{CENTER + ring[place].dx, GROUND + ring[place].dy})) << place;
        EXPECT_EQ(figure.goalDirect, ring[place].direct) << place;
    }
    for (int place = 9; place <= 20; ++place) EXPECT_EQ(figureOf(place).role, Crowd::Role::CROWD) << place;
    EXPECT_EQ(figureOf(0).moveCnt, -10) << "the coach, nearest, sets off first but ten frames late";
}

// A toss takes 25 frames: 5 of waiting, then the coach flies 15 frames up to 25 pixels above the shoulders he
// rests 4 pixels into, while the ring cheers and the crowd hops 7 pixels for the first 10 of them.
TEST_F(VictoryCrowdTest, EachTossLiftsTheCoachAndTheRingCheersWhileTheCrowdHops) {
    Crowd crowd(Members(20), CENTER);
    const auto& figures = crowd.Figures();
    const auto first = [&](Crowd::Role role) {
        return *std::ranges::find_if(figures, [&](const Crowd::Figure& f) { return f.role == role; });
    };
    const int CARRY = CharaAnimeData::CHARAANIME_OFFSETID_04_CARRY_SHOULDER;
    const int YO = CharaAnimeData::CHARAANIME_OFFSETID_06_YO;
    const int CHEER = CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER;
    const struct {
        int frame;
        int coachFrame, coachRise;
        bool shouts;
        int ringFamily, crowdFrame, crowdRise;
    } cases[] = {{0, 0, -4, false, YO, 0, 0},          {4, 0, -4, false, YO, 0, 0},
                 {5, 1, -4, true, CHEER, 1, 0},        {9, 1, -25, true, CHEER, 1, -7},
                 {12, 1, -29, true, CHEER, 1, -4},     {14, 1, -25, true, CHEER, 1, 0},
                 {15, 1, -21, true, YO, 0, 0},         {19, 1, -4, true, YO, 0, 0},
                 {20, 0, -4, false, YO, 0, 0},         {24, 0, -4, false, YO, 0, 0},
                 {25 + 12, 1, -29, true, CHEER, 1, -4}};
    for (const auto& c : cases) {
        crowd.Celebrate(c.frame, true);
        const Crowd::Figure coach = first(Crowd::Role::TOSSED), ring = first(Crowd::Role::RING),
                            side = first(Crowd::Role::CROWD);
        EXPECT_EQ(coach.pose.family, CARRY) << c.frame;
        EXPECT_EQ(coach.pose.frame, c.coachFrame) << c.frame;
        EXPECT_EQ(coach.rise, c.coachRise) << c.frame;
        EXPECT_EQ(coach.shouts, c.shouts) << c.frame;
        EXPECT_EQ(ring.pose.family, c.ringFamily) << c.frame;
        EXPECT_EQ(ring.pose.frame, 1) << c.frame;
        EXPECT_EQ(ring.rise, 0) << c.frame;
        EXPECT_EQ(side.pose.family, CHEER) << c.frame;
        EXPECT_EQ(side.pose.frame, c.crowdFrame) << c.frame;
        EXPECT_EQ(side.rise, c.crowdRise) << c.frame;
        for (const Crowd::Figure& figure : figures) {
            EXPECT_EQ(figure.pose.direct, figure.goalDirect);
            EXPECT_EQ(figure.pose.flag, Player::FLAG_FACE_GLAD) << c.frame;
        }
    }
    crowd.Celebrate(12, false);
    EXPECT_FALSE(first(Crowd::Role::TOSSED).shouts) << "the coach shouts only while the screen lets him";
}

// Each sets off from (cx - 140, 210) or (cx + 140, 210), on the side of its goal, moved in by q x 50 / 99 and
// down by q x 16 / 99 for a draw q below 100, facing up and inwards; its run takes 15 + R x 10 / 99 frames.
// Nearest the coach first, each sets off a frame after the one before when a draw below 100 falls under 30,
// and the coach, nearest, 10 frames later still. The draws, read ahead: n - 7 cells of the grid; then, in
// the order of the line-up (the coach, the first nine, the manager, the rest), the crowd's two jitters and
// its look, then q and R; then the hesitations, nearest first.
TEST_F(VictoryCrowdTest, EachSetsOffFromTheCornerOnItsSideAtItsDrawnNearness) {
    constexpr int MEMBERS = 20;
    const Vector<PlayerData*> members = Members(MEMBERS);
    const auto restart = [](uint32_t seed) {
        platform::Clock::UseVirtual(seed);
        GameUtil::ForgetRandom();
    };
    const auto lineUpOf = [&](const Crowd::Figure& figure) {
        if (figure.who == Crowd::Who::COACH) return 0;
        if (figure.who == Crowd::Who::MANAGER) return 10;
        const int place = static_cast<int>(std::ranges::find(members, figure.member) - members.begin());
        return place < 9 ? place + 1 : place + 2;
    };
    const auto distance = [](const Crowd::Figure& figure) {
        const int dx = figure.goal.x - CENTER, dy = figure.goal.y - GROUND;
        return dx * dx + dy * dy;
    };
    std::set<int> hesitationDraws;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        restart(seed);
        for (int cell = 0; cell < MEMBERS - 7; ++cell) GameUtil::Random(100);
        struct Drawn {
            int nearness, time;
        };
        std::vector<Drawn> drawn;
        for (int k = 0; k < MEMBERS + 2; ++k) {
            if (k >= 9) {
                for (const int bound : {6, 6, 100}) GameUtil::Random(bound);
            }
            const int nearness = GameUtil::Random(100);
            drawn.push_back({nearness, GameUtil::Random(100)});
        }
        std::vector<int> hesitations;
        for (int k = 0; k < MEMBERS + 2; ++k) hesitations.push_back(GameUtil::Random(100));
        restart(seed);

        const Crowd crowd(members, CENTER);
        const auto& figures = crowd.Figures();
        ASSERT_EQ(figures.Size(), MEMBERS + 2);
        int delay = 0;
        for (int i = 0; i < figures.Size(); ++i) {
            const Crowd::Figure& figure = figures[i];
            const Drawn& d = drawn[lineUpOf(figure)];
            const bool right = figure.goal.x > CENTER;
            const int in = d.nearness * 50 / 99;
            const Point start{right ? CENTER + 140 - in : CENTER - 140 + in, 210 + d.nearness * 16 / 99};
            const std::string label = "seed " + std::to_string(seed) + ", figure " + std::to_string(i);
            EXPECT_EQ(figure.start, start) << label;
            EXPECT_EQ(figure.at, start) << label;
            EXPECT_EQ(figure.pose.direct, right ? Player::DIRECT_UP_LEFT : Player::DIRECT_UP_RIGHT) << label;
            EXPECT_EQ(figure.moveTime, 15 + d.time * 10 / 99) << label;
            EXPECT_EQ(figure.moveCnt, (i == 0 ? -10 : 0) - delay) << label;
            if (i > 0) {
                EXPECT_LE(distance(figures[i - 1]), distance(figure)) << label;
            }
            if (hesitations[i] < 30) ++delay;
            hesitationDraws.insert(hesitations[i]);
        }
    }
    EXPECT_TRUE(hesitationDraws.contains(29) && hesitationDraws.contains(30)) << "draws either side of 30";
}

// Running in, a figure waits out its delay, then moves from its start to its goal in its run time along the
// straight line, in whole pixels, glad, facing the way it runs and striding a frame every 4 steps of a cycle
// of 16; at its goal it turns to its goal facing and stands. Standing still, each keeps its facing, unposed.
TEST_F(VictoryCrowdTest, EachRunsInAlongTheStraightLineAndTurnsAtItsGoal) {
    Crowd crowd(Members(20), CENTER);
    const Vector<Crowd::Figure> before = crowd.Figures();
    const auto expectStanding = [&](int direct(const Crowd::Figure&)) {
        crowd.Stand();
        for (const Crowd::Figure& figure : crowd.Figures()) {
            EXPECT_EQ(figure.pose.family, match_kit::RUN);
            EXPECT_EQ(figure.pose.direct, direct(figure));
            EXPECT_EQ(figure.pose.frame, 0);
            EXPECT_EQ(figure.pose.flag, 0);
        }
    };
    expectStanding([](const Crowd::Figure& figure) { return figure.pose.direct; });
    for (int i = 0; i < before.Size(); ++i) EXPECT_EQ(crowd.Figures()[i].pose.direct, before[i].pose.direct);

    int strides = 0;
    for (int step = 1; step <= 60; ++step) {
        crowd.Run();
        for (int i = 0; i < before.Size(); ++i) {
            const Crowd::Figure& was = before[i];
            const Crowd::Figure& figure = crowd.Figures()[i];
            const int count = was.moveCnt + step;
            const std::string label = "step " + std::to_string(step) + ", figure " + std::to_string(i);
            ASSERT_EQ(figure.moveCnt, count) << label;
            if (count < 0) {
                EXPECT_EQ(figure.at, was.start) << label;
                EXPECT_EQ(figure.pose.flag, 0) << label << ": still standing";
                continue;
            }
            const int along = std::min(count, was.moveTime);
            const auto on = [&](int from, int to) { return from + (to - from) * along / was.moveTime; };
            EXPECT_EQ(figure.at, (Point{on(was.start.x, was.goal.x), on(was.start.y, was.goal.y)})) << label;
            const bool running = count < was.moveTime;
            EXPECT_EQ(figure.pose.family, match_kit::RUN) << label;
            EXPECT_EQ(figure.pose.direct, running ? Get_directFromPos(was.start, was.goal) : was.goalDirect)
                << label;
            EXPECT_EQ(figure.pose.frame, running ? count % 16 / 4 : 0) << label;
            EXPECT_EQ(figure.pose.flag, Player::FLAG_FACE_GLAD) << label;
            if (running && count % 16 / 4 == 3) ++strides;
        }
    }
    EXPECT_GT(strides, 0) << "some run reaches the last frame of its stride";
    EXPECT_TRUE(crowd.HasGathered());
    expectStanding([](const Crowd::Figure& figure) { return figure.goalDirect; });
}

/// Judged by the pixels of the shipped pictures.
class VictoryCrowdDrawing : public VictoryCrowdTest, public framework::GlScreenTest {
protected:
    VictoryCrowdDrawing() {
        StartShippedGame(0);
        LoadFigurePacks();
    }

    std::vector<int> Picture(const Painter& paint) { return PaintedPixels(paint); }
};

// Far figures first, each over its shadow. The coach and the manager are drawn in their own poses: running
// in, then the coach carried on shoulders and the manager cheering (the staff's drawing adds the second
// shadow at their feet, but not under a carried coach); the coach shouts while he flies.
TEST_F(VictoryCrowdDrawing, EachFigureIsDrawnInItsPoseOverItsShadowsNearestLast) {
    Crowd crowd(Members(10), CENTER);
    const struct {
        int runs, tossFrame;
        int coachPose, managerPose;
    } cases[] = {{8, -1, Player::SEB_CHARA_RUN, Player::SEB_CHARA_RUN},
                 {60, 9, Player::SEB_CHARA_CARRYSMB_ONSHOULDER, Player::SEB_CHARA_CHEER}};
    UserData& udat = UserData::GetInstance();
    for (const auto& c : cases) {
        for (int i = 0; i < c.runs; ++i) crowd.Run();
        if (c.tossFrame >= 0) crowd.Celebrate(c.tossFrame, true);
        Vector<Crowd::Figure> figures = crowd.Figures();
        std::ranges::stable_sort(figures, {}, [](const Crowd::Figure& f) { return f.at.y; });
        const auto expected = Picture([&](Graphics& g) {
            for (const Crowd::Figure& f : figures) {
                const int x = f.at.x, y = f.at.y + f.rise;
                Player::Draw_shadow(g, x, f.at.y);
                const match_kit::Pose& pose = f.pose;
                switch (f.who) {
                    case Crowd::Who::COACH:
                        udat.Draw_teacher(g, x, y, pose.direct, c.coachPose, pose.frame, pose.flag);
                        break;
                    case Crowd::Who::MANAGER:
                        udat.Draw_manager(g, x, y, pose.direct, c.managerPose, pose.frame, pose.flag);
                        break;
                    case Crowd::Who::MEMBER: {
                        match_kit::Pose bare = pose;
                        bare.flag |= Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET;
                        match_kit::DrawFigure(g, *f.member, x, y, bare);
                        break;
                    }
                }
                if (f.shouts) SubForm::DrawFukidashi_height18(g, "ばんざーい", x, y - 40);
            }
        });
        EXPECT_TRUE(std::ranges::any_of(crowd.Figures(), [](const Crowd::Figure& f) { return f.shouts; }) ==
                    (c.tossFrame >= 0));
        EXPECT_EQ(Picture([&](Graphics& g) { crowd.Draw(g); }), expected) << c.runs;
    }
}

}  // namespace
}  // namespace game
