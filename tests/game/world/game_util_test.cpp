/*
 * Pins the results of GameUtil's arithmetic: range conversion, weighted draws, curves, motion
 * formulas and geometry on the ground. Most tests are tables of inputs and expected values, with
 * the borders and degenerate inputs next to the ordinary ones. The tests of chance switch to a
 * virtual clock before they draw, and Setting is called before Sin and Cos are used.
 */
#include "game/world/game_util.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/base/exceptions.h"
#include "platform/clock.h"

namespace game {
namespace {

TEST(RateConvert, MapsRisingAndFallingRangesAndClampsOnRequest) {
    // The offset is cut toward zero before it is added to 10: x 5 gives 10 + 1.5, so 11, and x -5
    // gives 10 - 1.5, so 9 and not 8. An empty range, 4 to 4, gives the start value and no
    // division by zero.
    const struct {
        int x, from, to;
        bool limit;
        int expected;
    } cases[] = {{5, 0, 10, true, 11},   {-5, 0, 10, false, 9}, {-5, 0, 10, true, 10},
                 {20, 0, 10, false, 16}, {20, 0, 10, true, 13}, {12, 10, 0, true, 10},
                 {-3, 10, 0, true, 13},  {2, 10, 0, true, 12},  {99, 4, 4, true, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameUtil::RateConvert(c.x, c.from, c.to, 10, 13, c.limit), c.expected)
            << c.x << " from " << c.from;
    }
    // RateConvert would cut 2 * 4 / 10 = 0.8 down to 0.
    EXPECT_EQ(GameUtil::RateConvertArea(2, 0, 10, 0, 4, true), 1);
    EXPECT_EQ(GameUtil::RateConvertArea(10, 0, 10, 0, 4, true), 4);
}

TEST(RateConvert, FollowsACurveFromTheOriginThroughItsPoints) {
    // The values fit straight lines through (0, 0), (256, 80) and (1000, 100), cut to whole
    // numbers: 255 gives 79.7, so 79, and 628 is halfway along the second line, so 90. Outside the
    // curve the end values hold.
    const Point cases[] = {{-1, 0}, {128, 40}, {255, 79}, {256, 80}, {628, 90}, {1000, 100}, {5000, 100}};
    for (const auto [param, rating] : cases) EXPECT_EQ(GameUtil::ConvertGameEva(param), rating) << param;
    EXPECT_EQ(GameUtil::GetConvertAry2Value(7, {}), 0);
}

TEST(Chance, DrawsInProportionToTheWeights) {
    platform::Clock::UseVirtual(1);
    Array<int, 4> weighted, banded;
    for (int i = 0; i < 4000; ++i) {
        // This one takes weights and the next takes running totals. Both describe the same odds, 1
        // in 4 for index 1 and 3 in 4 for index 3.
        ++weighted[GameUtil::GetAryRateIndex2({0, 1, 0, 3})];
        ++banded[GameUtil::GetAryRateIndex({0, 1, 1, 4})];
    }
    for (const auto& counts : {weighted, banded}) {
        // The standard deviation is about 27, so 120 leaves ample room. The sum of 4000 proves
        // that the indices of weight 0 were not drawn.
        EXPECT_NEAR(counts[1], 1000, 120);
        EXPECT_EQ(counts[1] + counts[3], 4000);
    }
    EXPECT_EQ(GameUtil::GetAryRateIndex2({0, 0}), 0);
    EXPECT_THROW(GameUtil::Random(0), ArithmeticException);
}

TEST(Chance, ScattersCellsApartAndReopensAFullGrid) {
    platform::Clock::UseVirtual(1);
    // Repeated because a single draw could keep its distance by luck.
    for (int round = 0; round < 50; ++round) {
        // Of seven cells in a row, 0 and 1 are too near the one that is taken.
        const Vector<int> picks = GameUtil::Get_notOverLapPosList({Point{0, 0}, Point{7, 0}}, 7, 1, 2, 1);
        EXPECT_GE(std::min(picks[0], picks[1]), 2);
        EXPECT_GE(std::abs(picks[0] - picks[1]), 2);
    }
    // With a distance of 5, the first pick closes the whole 2 by 2 grid, yet three cells are still
    // returned.
    EXPECT_EQ(GameUtil::Get_notOverLapPosList({}, 2, 2, 3, 5).Size(), 3);
}

TEST(Curves, TakeTheirWorkedValues) {
    // The arc covers frames 0 to 9 and is symmetrical, so frames 4 and 5 share the top. At frame
    // 10 it would be at -5, which is held at 0 unless the last argument is false.
    const float jump[] = {0, 4, 7, 9, 10, 10, 9, 7, 4, 0, 0};
    for (int frame = 0; frame < 11; ++frame)
        EXPECT_EQ(GameUtil::GetParabolaValue(10, 10, frame), jump[frame]);
    EXPECT_EQ(GameUtil::GetParabolaValue(10, 10, 10, false), -5);

    EXPECT_EQ(GameUtil::Get_sinRateValue(0, 10, 20, 25), 10);
    EXPECT_EQ(GameUtil::Get_sinRateValue(0, 10, 20, -5), 5);
    EXPECT_EQ(GameUtil::Get_sinRateValue(0, 10, 20, 10, true), 0);
    // Halfway along, the curve is at 0.5 * 100 + 0.25 * 200 = 100 and 0.5 * 40 = 20, so 2048
    // stands for one half.
    EXPECT_EQ(GameUtil::Bezier(0, 0, 100, 40, 200, 0, 2048), (Point{100, 20}));

    GameUtil::Setting();
    for (const int angle : {30, 150, 390, -210}) EXPECT_FLOAT_EQ(GameUtil::Sin(angle), 0.5f) << angle;
    for (const int angle : {120, 240, -120}) EXPECT_FLOAT_EQ(GameUtil::Cos(angle), -0.5f) << angle;
}

TEST(Motions, CoverTheirDistance) {
    const struct {
        float v, a;
        int frames;
        float expected;
    } cases[] = {{GameUtil::SetVStop(90, 10), GameUtil::SetAStop(90, 10), 9, 90},
                 {GameUtil::SetVReturn(90, 10), GameUtil::SetAReturn(90, 10), 9, 0},
                 {GameUtil::SetVdecreV(0.5f, 90, 10), GameUtil::SetAdecreV(0.5f, 90, 10), 10, 90},
                 {GameUtil::SetV(-2, 90, 10), -2, 10, 90},
                 {3, GameUtil::GetA_fixV0DIS(3, 90, 10), 10, 90}};
    // Taken by value, because the loop below changes v.
    for (auto [v, a, frames, expected] : cases) {
        float pos = 0;
        // The speed changes before the position does, so n frames cover n * v + a * n * (n + 1) /
        // 2. With v 20 and a -2, ten frames give 200 - 110 = 90.
        for (int i = 0; i < frames; ++i) pos += v += a;
        EXPECT_NEAR(pos, expected, 0.001);
    }
    EXPECT_NEAR(GameUtil::Convert_return(5, 10, 90), 90, 0.001);
}

TEST(Geometry, MeasuresDirectionsInWholeDegrees) {
    // The angle is rounded but not wrapped, so 359.94 comes out as 360 and callers must expect 0
    // to 360 inclusive. A vector of almost no length gives 0, although this one points at 45
    // degrees.
    const struct {
        float x, y;
        int degrees;
    } cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -0.001f, 360}, {0.0001f, 0.0001f, 0}};
    for (const auto& c : cases) EXPECT_EQ(GameUtil::GetDegressFromVec(c.x, c.y), c.degrees);
    EXPECT_EQ(GameUtil::GetRotateVec(1, 0, -90), Vector3D(0, -1, 0));
    EXPECT_FLOAT_EQ(GameUtil::GetRotateVec(2, 0, 30).y_, 1);
}

TEST(Geometry, RelatesPointsAndSegmentsOnTheGround) {
    // The height of 9 must not matter: the point 2 away on the ground is at distance 2.
    const Vector3D a{0, 9, 0}, b{10, 0, 0};
    EXPECT_EQ(GameUtil::GetDistanceFromPos(a, b, {5, 0, 2}), 2);
    EXPECT_EQ(GameUtil::GetDistanceFromPos(a, b, {13, 0, 4}), 5);
    EXPECT_TRUE(GameUtil::ChCrossLine(a, b, {4, 0, -1}, {4, 0, 3}));
    // Segments that merely share an end do not cross.
    EXPECT_FALSE(GameUtil::ChCrossLine(a, b, b, {4, 0, 3}));
    EXPECT_EQ(GameUtil::GetCrossPoint(a, b, {5, 0, -1}, {5, 0, 3}), Vector3D(5, 0, 0));
    EXPECT_EQ(GameUtil::GetCrossPoint(a, b, {15, 0, 3}, true), b);
    // The length is measured back from the second point. When both points are the same there is no
    // direction, and that point is returned.
    EXPECT_EQ(GameUtil::GetPosFrom2Pos_Len(a, b, 3), Vector3D(7, 0, 0));
    EXPECT_EQ(GameUtil::GetPosFrom2Pos_Len(b, b, 3), b);
    // Reaching the goal's x is enough, though z is only at 1 of 50.
    EXPECT_TRUE(GameUtil::Ch_movePointOver(a, {10, 0, 1}, {10, 0, 50}));
    EXPECT_FALSE(GameUtil::Ch_movePointOver(a, {9, 0, 1}, {10, 0, 50}));
    // The width is measured along z, not at right angles to the line. At z 7.5 the offset is 2.5,
    // over half of 4, while the shortest distance would be only 1.8.
    EXPECT_TRUE(GameUtil::ChOnLine(a, {10, 0, 10}, 4, {5, 0, 7}));
    EXPECT_FALSE(GameUtil::ChOnLine(a, {10, 0, 10}, 4, {5, 0, 7.5f}));
    EXPECT_TRUE(GameUtil::ChOnLine(Point{0, 0}, Point{0, 10}, 4, Point{2, 5}));
    EXPECT_FALSE(GameUtil::ChOnLine(Point{0, 0}, Point{10, 0}, 4, Point{5, 2}));
}

}  // namespace
}  // namespace game
