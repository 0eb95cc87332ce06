#include "game/subwindow/match/victory_crowd.h"

#include <algorithm>

#include "game/state/players/player_data.h"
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

}  // namespace
}  // namespace game
