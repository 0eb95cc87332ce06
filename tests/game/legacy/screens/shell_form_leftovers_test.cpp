/*
 * Checks small pieces of the boot and title screens by calling them directly: a ball thrown
 * between two characters, a clamped mapping, a waving flag, a depth sort and the entry of a name.
 * The ball keeps its whole state in arrays indexed by constants, so the tests write a state, call
 * Update_ball once per frame and read the arrays back. Only the name entry needs the game fixture.
 */
#include "game/legacy/screens/shell_form_leftovers.h"

#include <gtest/gtest.h>

#include "framework/app/form_base.h"
#include "game/state/club/streaming_data.h"
#include "tests/support/game/game_fixture.h"

namespace legacy::screens {
namespace {

using Ball = BootCatchBall;

/// A plain flight of `time` frames in `direct`, from (0, 100) to (100, 120).
Ball Flight(int direct, int time, int shots = 1) {
    Ball ball;
    ball.paramI_[Ball::PARAMI_DIRECT] = direct;
    ball.paramI_[Ball::PARAMI_TIME_START_END] = time;
    // With the centre time equal to the end time, the flight has no bounce on the way.
    ball.paramI_[Ball::PARAMI_TIME_START_CENTER] = time;
    ball.paramI_[Ball::PARAMI_SHOTNUM] = shots;
    ball.paramF_[Ball::PARAMF_HEIGHT] = 30;
    ball.paramV3_[Ball::PARAMV3_START].Set(0, 100, 0);
    ball.paramV3_[Ball::PARAMV3_END].Set(100, 120, 0);
    return ball;
}

TEST(BootCatchBall, HoldsTheEndAcrossButLetsTheHeightRunOn) {
    Ball ball = Flight(Ball::TOWARD_CHARA2, 20);
    ball.paramI_[Ball::PARAMI_MOVECNT] = 25;
    ball.Update_ball();
    // Past the end the arc is spent, and y goes on falling by one pixel a frame.
    EXPECT_EQ(ball.paramV3_[Ball::PARAMV3_POS].x_, 100);
    // Count 25 is 5 frames past the flight's 20, so y is 120 + 5 while x is held at 100.
    EXPECT_EQ(ball.paramV3_[Ball::PARAMV3_POS].y_, 125);
}

TEST(BootCatchBall, TheCatcherSwingsJustBeforeTheNextThrow) {
    const struct {
        // The character at the receiving end swings, one frame before the ball turns round. Throws
        // in direction 2 do both a frame earlier than those in direction 1. The third case differs
        // from the first by its shot number alone, which changes the swing from 3 to 2.
        int direct, swingAt, throwAt, swinger, shots, swing;
    } cases[] = {
        {1, 19, 20, Ball::PARAMI_SWINGCNT_CHARA2, 1, 3},
        {2, 18, 19, Ball::PARAMI_SWINGCNT_CHARA1, 1, 3},
        {1, 19, 20, Ball::PARAMI_SWINGCNT_CHARA2, 15, 2},
    };
    for (const auto& c : cases) {
        Ball ball = Flight(c.direct, 20, c.shots);
        for (int n = 1; n < c.swingAt; ++n) ball.Update_ball();
        EXPECT_EQ(ball.paramI_[c.swinger], 0);
        ball.Update_ball();
        EXPECT_EQ(ball.paramI_[c.swinger], c.swing) << c.direct;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_DIRECT], c.direct);
        for (int n = c.swingAt + 1; n <= c.throwAt; ++n) ball.Update_ball();
        // 3 - direct swaps the directions 1 and 2.
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_DIRECT], 3 - c.direct) << c.direct;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVECNT], 0);
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_SHOTNUM], c.shots + 1);
    }
}

TEST(BootCatchBall, EveryFifthThrowBouncesOnTheWay) {
    Ball ball;
    for (int shot = 1; shot <= 5; ++shot) ball.SetBallMove(framework::Vector3D(60, 200, 0), 1);
    EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVETYPE], Ball::BALL_MOVETYPE_BOUND);
    const int bounce = ball.paramI_[Ball::PARAMI_TIME_START_CENTER];
    // An update places the ball for the count it finds and then moves the count on, so reaching
    // the bounce from 0 takes bounce + 1 updates.
    for (int n = 0; n <= bounce; ++n) ball.Update_ball();
    EXPECT_EQ(ball.paramV3_[Ball::PARAMV3_POS].x_, ball.paramV3_[Ball::PARAMV3_CENTER].x_);
}

TEST(ClampedMap, HoldsBothEndsInEitherDirection) {
    EXPECT_EQ(ClampedMap(-1, 10, 5, 15), 5);
    // Half of the range gives the middle of the output: 5 + 10 * 5 / 10 = 10. For a negative range
    // the value runs downwards from 0, and a range of 0 gives the start instead of dividing by it.
    EXPECT_EQ(ClampedMap(5, 10, 5, 15), 10);
    EXPECT_EQ(ClampedMap(11, 10, 5, 15), 15);
    EXPECT_EQ(ClampedMap(1, -10, 5, 15), 5);
    EXPECT_EQ(ClampedMap(-11, -10, 5, 15), 15);
    EXPECT_EQ(ClampedMap(3, 0, 5, 15), 5);
}

TEST(TitleFlag, WavesThroughItsSixSteps) {
    const struct {
        // After the wait, six steps of five frames repeat. Frame 39 less the wait of 10 is 29, and
        // 29 / 5 is step 5; an offset of 30 is a full round and gives step 0 again.
        int frame, wait, initAdd, index;
    } cases[] = {{3, 10, 0, 0},   {13, 10, 0, 0},  {39, 10, 0, 5},
                 {10, 10, 29, 5}, {10, 10, 30, 0}, {20, 10, 12, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(Draw_flag(c.frame, c.wait, c.initAdd), c.index) << c.frame << " " << c.initAdd;
}

TEST(TitleWalkers, SortByHeightOnTheScreen) {
    TitleWalkers walkers;
    // The heights run 0, 7, 14, 1, 8 and so on, out of order. Walker 3 gets 21 % 20 = 1 and must
    // come second; a sorted row holds the walker's index and then its height.
    for (int k = 0; k < TitleWalkers::COUNT; ++k) walkers.ta_data[k][TitleWalkers::HOBJP_PY] = (k * 7) % 20;
    walkers.Draw_titleAnime();
    for (int k = 1; k < TitleWalkers::COUNT; ++k)
        EXPECT_LE(walkers.zsort_mhobj[k - 1][1], walkers.zsort_mhobj[k][1]);
    EXPECT_EQ(walkers.zsort_mhobj[0][0], 0);
    EXPECT_EQ(walkers.zsort_mhobj[1][0], 3);
}

using TitleNameEntry = game::GameTest;

TEST_F(TitleNameEntry, RefusesABannedDefaultWithoutStartingThePanel) {
    game::StreamingData::GetInstance().A_banWords = {"bad"};
    // The banned word is a part of the default text, not the whole of it. The labels are set so
    // that a panel which had started would show by changing them.
    framework::FormBase form(7);
    form.leftSoftLabel_ = "left";
    form.rightSoftLabel_ = "right";
    bool named = false;
    EXPECT_EQ(SetName("Name", "so bad", 8, true, form, [&](const std::string&) { named = true; }), "");
    EXPECT_FALSE(named);
    EXPECT_EQ(form.GetLeftSoftLabel(), "left");
    EXPECT_EQ(form.GetRightSoftLabel(), "right");
    // The ban list belongs to a shared instance and would otherwise reach later tests.
    game::StreamingData::GetInstance().A_banWords = {};
}

}  // namespace
}  // namespace legacy::screens
