// Running speeds, the push toward a goal, and the places that fielders run to.
#include "game/world/map.h"
#include "tests/support/game/figure_fixture.h"

namespace game {
namespace {

using Running = FigureTest;

TEST_F(Running, SpeedFollowsTheEvaluationWithinItsEnds) {
    // The expected speeds fit 6 + eva / 250 held between 6 and 10, so 250 gives 7, while -5 and
    // 1200 land on the ends.
    const std::pair<int, float> cases[] = {{-5, 6}, {0, 6}, {250, 7}, {1000, 10}, {1200, 10}};
    for (const auto& [eva, speed] : cases) {
        EXPECT_FLOAT_EQ(figure->GetMoveSpeed(eva), speed) << eva;
        EXPECT_FLOAT_EQ(figure->GetMoveSpeedMax(eva), speed * 2.5f) << eva;
    }
}

TEST_F(Running, TheSpeedProfileForetellsARunFromStandstill) {
    figure->Set_moveSpeedAry();
    ASSERT_EQ(figure->moveSpeedAry_.Size(), 30);
    for (const float foretold : figure->moveSpeedAry_) {
        // The goal is too far for thirty steps to reach, so each call must return false and the
        // steps show pure acceleration.
        ASSERT_FALSE(figure->SetMoveParam({5000, 0, 0}, 1, false));
        figure->Move();
        EXPECT_NEAR(figure->pos_.x_ - figure->old_pos_.x_, foretold, 0.001);
    }
    EXPECT_TRUE(figure->IsSeb(Player::SEB_CHARA_RUN));
}

TEST_F(Running, AStoppingRunStartsAtFullSpeedAndEndsOnTheGoal) {
    // The goal is 500 away, so a speed of 30 splits into 30 * 300 / 500 = 18 and 30 * 400 / 500 =
    // 24.
    figure->SetMoveParam({300, 0, 400}, 2, true, 0);
    EXPECT_EQ(figure->v_, (Vector3D{18, 0, 24}));

    figure->AddScript_moveGoalPos(300, 400, true, 2);
    // Sixty frames is a ceiling: the script must have removed itself by then.
    for (int frame = 0; frame < 60; ++frame) {
        figure->Script();
        figure->Move();
    }
    EXPECT_TRUE(figure->script_.IsEmpty());
    EXPECT_EQ(figure->pos_, (Vector3D{300, 0, 400}));
}

TEST_F(Running, PassingAGoalKeepsTheSpeed) {
    figure->v_ = {7, 0, 0};
    // The goal lies nearer than one step of 7, which counts as arrival; velocity and position stay
    // untouched.
    EXPECT_TRUE(figure->SetMoveParam({4.9f, 0, 0}, 1, false));
    EXPECT_EQ(figure->v_.x_, 7);
    EXPECT_EQ(figure->pos_.x_, 0);
}

TEST_F(Running, AChaseFollowsOnlyATargetThatRecurs) {
    // The most frequent target wins and a tie keeps the current goal: 5 draws level with 3 at two
    // each, then wins on its third appearance.
    const std::pair<float, float> targetsAndGoals[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                       {3, 3}, {5, 3}, {5, 3}, {5, 5}};
    for (const auto& [target, goal] : targetsAndGoals) {
        figure->Update_deffencePos({target, 9, 0});
        EXPECT_EQ(figure->goalPos_, (Vector3D{goal, 0, 0})) << figure->deffencePosList.Size();
    }
    // Twelve updates leave ten entries, and four sixes outnumber three fives.
    for (int i = 0; i < 4; ++i) figure->Update_deffencePos({6, 0, 0});
    EXPECT_EQ(figure->deffencePosList.Size(), 10);
    EXPECT_EQ(figure->goalPos_.x_, 6);
}

TEST_F(Running, EachSideSitsAlongItsOwnBench) {
    Map::benchParam_[Map::BENCHPARAM_BENCHNUM] = 11;
    figure->paramI_[Player::PARAMI_PLAYERID] = 2;
    // Player and bench count stay fixed, so only the side changes the offset's axis.
    for (const auto& [side, offset] : {std::pair{0, Vector3D{0, 0, 225}}, {1, Vector3D{225, 0, -25}}}) {
        figure->paramI_[Player::PARAMI_TEAMID] = side;
        Vector3D seat = Map::GetBenchPos(side);
        seat.Add(offset);
        EXPECT_EQ(figure->GetMyBenchPos(), seat) << side;
    }
}

}  // namespace
}  // namespace game
