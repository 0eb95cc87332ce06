/*
 * Checks the number helpers: parsing, easing curves, integer and fixed-point limits, vectors, hit
 * tests and random numbers. Most cases sit at an edge, where a value just fits, wraps, is held at
 * an end or throws.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "framework/base/exceptions.h"
#include "framework/base/fast_math.h"
#include "framework/base/graph.h"
#include "framework/base/j_byte.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/j_math.h"
#include "framework/base/j_random.h"
#include "framework/base/j_short.h"
#include "framework/base/orvane_math.h"
#include "framework/base/vector3d.h"

namespace framework {
namespace {

TEST(Parsers, AcceptDecimalTextWithinTheirRange) {
    EXPECT_EQ(JInteger::ParseInt(" 42\r"), 42);
    EXPECT_EQ(JInteger::ParseInt("+7"), 7);
    EXPECT_EQ(JInteger::ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(JLong::ParseLong("9223372036854775807"), INT64_MAX);
    // Text that is no number gives a FormatException, while a number that is too large gives an
    // OverflowException, so callers can tell the two apart.
    for (const char* text : {"", " ", "4.0", "+-1", "++1", "1 2", "-", "0x1"})
        EXPECT_THROW(JInteger::ParseInt(text), FormatException) << text;
    EXPECT_THROW(JInteger::ParseInt("2147483648"), OverflowException);
    EXPECT_THROW(JLong::ParseLong("9223372036854775808"), OverflowException);
    EXPECT_THROW(JShort::ParseShort("32768"), OverflowException);
    EXPECT_THROW(JByte::ParseByte("-129"), OverflowException);
}

TEST(Parsers, ReadHexadecimalAsABitPattern) {
    // Eight hex digits fill all 32 bits, so the top bit makes the result negative. A minus sign is
    // refused here.
    EXPECT_EQ(JInteger::ParseInt("FFffFFff", 16), -1);
    EXPECT_THROW(JInteger::ParseInt("-1", 16), FormatException);
    EXPECT_THROW(JInteger::ParseInt("ff", 8), FormatException);
    EXPECT_EQ(JInteger::ToHexString(-1), "ffffffff");
    EXPECT_EQ(JInteger::ToHexString(255), "ff");
}

TEST(Parsers, ReadFloats) {
    // Commas are skipped: -1250.5 times ten is -12505.
    EXPECT_EQ(JFloat::ParseFloat(" -1,250.5e1 "), -12505);
    EXPECT_THROW(JFloat::ParseFloat("inf"), FormatException);
    EXPECT_THROW(JFloat::ParseFloat("1e39"), OverflowException);
}

// All rows run over 10 frames, so frame 5 is halfway. An edging of 100 lifts the share there from
// 0.5 to 0.8183, which is cut to 81 for whole numbers; -100 mirrors it to 18. Frames -1 and 10 are
// held at the ends.
TEST(Easing, FollowsTheCurveWithinItsEnds) {
    const struct {
        int from, to, frame, edging, value;
    } cases[] = {
        {0, 100, 5, 0, 50},   {0, 100, 5, 100, 81}, {0, 100, 5, -100, 18}, {100, 0, 5, 100, 18},
        {0, 10, 9, 1000, 10}, {0, 10, 1, -1000, 0}, {3, 9, -1, 0, 3},      {3, 9, 10, 0, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Graph::Easing(c.from, c.to, 10, c.frame, c.edging), c.value) << c.frame << " " << c.edging;
    EXPECT_NEAR(Graph::Easing(0.0F, 1.0F, 10, 5, 100), 0.8183, 0.0001);
}

TEST(Math, WrapsAndChecksAtTheLimits) {
    EXPECT_EQ(OrvaneMath::Pow(2, 10), 1024);
    // A negative exponent gives 1, not a fraction.
    EXPECT_EQ(OrvaneMath::Pow(5, -1), 1);
    EXPECT_EQ(OrvaneMath::Pow(2, 31), INT32_MIN);
    EXPECT_EQ(JMath::Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(FastMath::Sin(90), 1);
    EXPECT_EQ(FastMath::Acos(0), 90);
    // The fixed-point form has 4096 steps to the unit: -1.5 * 4096 = -6144. 524288 * 4096 is 2 to
    // the 31st, so 524289 is past what an int holds and throws.
    EXPECT_EQ(FastMath::FloatToInnerInt(-1.5F), -6144);
    EXPECT_EQ(FastMath::FloatToInnerInt(NAN), 0);
    EXPECT_THROW(FastMath::FloatToInnerInt(524289), ArgumentException);
}

TEST(Vector3D, NormalisesAndCrossesInPlace) {
    Vector3D v(3, 0, 4);
    v.Normalize();
    EXPECT_EQ(v, Vector3D(0.6F, 0, 0.8F));
    v.Set(1, 2, 3);
    // The target is also an operand, so all three parts must be worked out before one is written.
    // With x stored first, y would come out as 3 * 4 + 3 * 6 = 30 instead of 6.
    v.Cross(v, {4, 5, 6});
    EXPECT_EQ(v, Vector3D(-3, 6, -3));
    EXPECT_THROW(Vector3D().Normalize(), ArithmeticException);
}

TEST(HitTests, CountTouchingAsAHit) {
    EXPECT_TRUE(OrvaneMath::CheckHitRect(0, 0, 2, 2, 2, 0, 2, 2));
    EXPECT_FALSE(OrvaneMath::CheckHitRect(0, 0, 2, 2, 0, 3, 2, 2));
    EXPECT_TRUE(OrvaneMath::CheckHitLinePlane(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_TRUE(OrvaneMath::CheckHitLinePlane(0, 0, 1, 1, 1, 1, 2, 0));
    EXPECT_FALSE(OrvaneMath::CheckHitLinePlane(0, 0, 1, 0, 2, 0, 3, 0)) << "on one line, but apart";
    // At x = 3 the diagonal is at height 3, above the other line, which ends at 2.
    EXPECT_FALSE(OrvaneMath::CheckHitLinePlane(0, 0, 4, 4, 3, 0, 3, 2)) << "only the boxes overlap";
}

TEST(HitTests, FindWhereAMoveEntersACircle) {
    Vector3D entry;
    // The height of 7 plays no part and the entry has y = 0. The second vector is the way moved,
    // not its end: from x = 0 the move meets the circle at 6 - 2 = 4.
    EXPECT_TRUE(OrvaneMath::CheckHitLineCircle({0, 7, 0}, {8, 0, 0}, {6, 0, 0}, 2, &entry));
    EXPECT_EQ(entry, Vector3D(4, 0, 0));
    EXPECT_FALSE(OrvaneMath::CheckHitLineCircle({0, 0, 0}, {3, 0, 0}, {6, 0, 0}, 2)) << "stops short";
    EXPECT_FALSE(OrvaneMath::CheckHitLineCircle({0, 0, 3}, {8, 0, 0}, {6, 0, 0}, 2)) << "passes by";
    EXPECT_FALSE(OrvaneMath::CheckHitLineCircle({6, 0, 0}, {8, 0, 0}, {6, 0, 0}, 2)) << "starts inside";
}

TEST(JRandom, RepeatsFromTheLow32BitsOfItsSeedAndSpreadsEvenly) {
    JRandom first(7);
    JRandom second(1);
    // Adds only to bit 32, so the low 32 bits are still 7 and both generators must give the same
    // values.
    second.SetSeed(7 + (int64_t{1} << 32));
    int counts[6] = {};
    for (int i = 0; i < 6000; ++i) {
        const int value = first.NextInt(6);
        ASSERT_EQ(value, second.NextInt(6));
        ++counts[value];
    }
    // 6000 draws over six values make 1000 each on average.
    for (const int count : counts) EXPECT_NEAR(count, 1000, 120);
}

}  // namespace
}  // namespace framework
