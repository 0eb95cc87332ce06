/*
 * Checks helper functions for arrays, random draws, text parsing, byte records, plane geometry,
 * file names and bit flags, mostly at their edges. The tests build their own data and can be read
 * separately, but the random draws depend on a state kept between calls, so that test seeds it
 * first. Null and empty input can give different results, and some helpers change the list they
 * are given.
 */
#include "game/legacy/util/util.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/base/graph.h"
#include "tests/support/framework/byte_literals.h"

namespace legacy::util {
namespace {

using framework::Hex;
using Ints = std::vector<int>;

TEST(UtilArrays, SearchCountsFromTheOffset) {
    const std::optional<Ints> list = Ints{5, 7, 9, 7};
    // The result counts from the offset, not from the start of the list: from offset 2 the 7 at
    // index 3 comes back as 3 - 2 = 1.
    EXPECT_EQ(Util::Search(list, 7, 2, -1), 1);
    EXPECT_EQ(Util::Search(list, 7, 0, -1), 1);
    EXPECT_EQ(Util::Search(list, 8, 0, -1), -1);
    EXPECT_EQ(Util::Search(std::optional<Ints>(), 7, 0, -1), -1);
    // Five elements from offset 2 would run to index 6 in a list of four, and 8 is absent, so no
    // match can end the search earlier.
    EXPECT_THROW(Util::Search(list, 8, 2, 5), std::out_of_range);
    EXPECT_EQ(Util::SearchLast(list, 7), 3);
    EXPECT_EQ(Util::SearchInteger(list, 7), 1);
    const std::optional<std::vector<std::optional<std::string>>> texts =
        std::vector<std::optional<std::string>>{"a", std::nullopt};
    EXPECT_EQ(Util::Search(texts, std::optional<std::string>(), 0, -1), 1);
}

TEST(UtilArrays, ResizeAndShift) {
    EXPECT_EQ(Util::ArrayExpand({1, 2, 3}, 5, 7), (Ints{1, 2, 3, 7, 7}));
    EXPECT_EQ(Util::ArrayExpand({1, 2, 3}, 2), (Ints{1, 2}));
    EXPECT_EQ(Util::ArrayExpand({1}, 3), (Ints{1, 0, 0}));
    EXPECT_EQ(Util::ArrayRemove({1, 2, 3}, 0), (Ints{2, 3}));
    EXPECT_EQ(Util::ArrayRemove({1, 2, 3}, 2), (Ints{1, 2}));
    EXPECT_THROW(Util::ArrayRemove({1, 2, 3}, 3), std::out_of_range);

    Ints list{1, 2, 3};
    EXPECT_EQ(&Util::ArrayShift(list, true, 9), &list);
    // The length stays fixed: true puts 9 in front and drops the 3, and false then drops the 9 and
    // appends 8.
    EXPECT_EQ(list, (Ints{9, 1, 2}));
    Util::ArrayShift(list, false, 8);
    EXPECT_EQ(list, (Ints{1, 2, 8}));
    Ints empty;
    EXPECT_THROW(Util::ArrayShift(empty, true, 1), std::out_of_range);
}

TEST(UtilArrays, FillCopyAndSwapNestedArrays) {
    Util::Array2<int> rows{Ints{1, 2}, std::nullopt, Ints{3}};
    const auto copy = Util::ArrayCopy(std::optional(rows));
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, rows);
    EXPECT_FALSE((*copy)[1]);
    EXPECT_NE((*copy)[0]->data(), rows[0]->data());
    // A missing inner array cannot be filled.
    EXPECT_THROW(Util::ArrayInit(rows, 4), std::invalid_argument);
    std::vector<std::vector<int64_t>> longs{{1, 2}, {3}};
    Util::ArrayInit(longs, 6);
    EXPECT_EQ(longs, (std::vector<std::vector<int64_t>>{{6, 6}, {6}}));
    Ints swapped{1, 2, 3};
    Util::ArrayChange(swapped, 0, 2);
    EXPECT_EQ(swapped, (Ints{3, 2, 1}));
}

TEST(UtilSums, WrapAndTruncate) {
    EXPECT_EQ(Util::Sum(std::optional<std::vector<int32_t>>({INT32_MAX, 1})), INT32_MIN);
    EXPECT_EQ(Util::Sum(std::optional<std::vector<int64_t>>()), 0);
    EXPECT_EQ(Util::Avg(std::vector<int32_t>{1, 2}), 1);
    EXPECT_EQ(Util::Avg(std::vector<int32_t>{-1, -2}), -1);
    EXPECT_EQ(Util::Avg(std::nullopt), 0);
    // Null averages to 0, but an empty list means a division by its size of zero.
    EXPECT_THROW(Util::Avg(std::vector<int32_t>{}), framework::ArithmeticException);
}

TEST(UtilRandom, WeightedChoiceNeverPicksAZeroWeight) {
    // A fixed seed gives the same draws in each run, so the counts below do not vary by chance.
    Util::Randomize(3);
    EXPECT_THROW(Util::Random(0), framework::ArithmeticException);
    EXPECT_EQ(Util::RandomChoice(Ints{0, 0}, 0), -1);
    EXPECT_EQ(Util::RandomChoice(std::nullopt), -1);
    EXPECT_EQ(Util::RandomChoice(Ints{}), -1);
    int counts[3] = {};
    int beyond = 0;
    for (int i = 0; i < 400; ++i) {
        const int pick = Util::RandomChoice(Ints{1, 0, 3});
        ASSERT_GE(pick, 0);
        ++counts[pick];
        if (Util::RandomChoice(Ints{1, 2}, 10) == -1) ++beyond;
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[2], counts[0]);
    EXPECT_GT(beyond, 200);  // 7 draws in 10 fall past the weights

    Util::Randomize(11);
    const int first = Util::Random(1000);
    Util::Randomize(11);
    EXPECT_EQ(Util::Random(1000), first);
}

TEST(UtilParsers, SplitAtEachLevel) {
    EXPECT_EQ(Util::GetIntArray(" 1, 2 ,3"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Util::GetIntArray("").empty());
    EXPECT_TRUE(Util::GetIntArray(std::nullopt).empty());
    for (const char* bad : {" ", "1,,2", "1,2,", "x"}) EXPECT_ANY_THROW(Util::GetIntArray(bad)) << bad;
    // An empty row between separators is kept, and so is one after a trailing &, while an empty
    // number between commas is refused.
    EXPECT_EQ(Util::GetInt2Array("1,2&&3"), (std::vector<std::vector<int32_t>>{{1, 2}, {}, {3}}));
    EXPECT_EQ(Util::GetInt2Array("1&"), (std::vector<std::vector<int32_t>>{{1}, {}}));
    EXPECT_EQ(Util::GetInt3Array("1,2&3@4"),
              (std::vector<std::vector<std::vector<int32_t>>>{{{1, 2}, {3}}, {{4}}}));
    EXPECT_EQ(Util::GetInt5Array("7")[0][0][0][0], (std::vector<int32_t>{7}));
    EXPECT_EQ(Util::GetByteArray("255"), std::vector<uint8_t>{255});
    EXPECT_ANY_THROW(Util::GetSByteArray("255"));
    EXPECT_EQ(Util::GetSByteArray("-1"), std::vector<int8_t>{-1});
    EXPECT_ANY_THROW(Util::GetShortArray("40000"));
    EXPECT_EQ(Util::GetShort2Array("1&-2"), (std::vector<std::vector<int16_t>>{{1}, {-2}}));
}

TEST(UtilByteRecords, CountedRecordsFitTheAskedSize) {
    EXPECT_EQ(Util::BooleanToByteArray({true, false}), Hex("00000002 01 00"));
    EXPECT_EQ(Util::IntToByteArray({1, -1}), Hex("00000002 00000001 FFFFFFFF"));
    // A big-endian count of four bytes comes first, then one byte per value. The byte 2 reads as
    // false, so this is not a test for nonzero.
    const auto bools = Hex("00000003 01 02 01");
    EXPECT_EQ(Util::SbyteArrayToBoolean(bools), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Util::SbyteArrayToBoolean(bools, 5), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(Util::SbyteArrayToBoolean(bools, 1), std::vector<bool>{true});
    EXPECT_EQ(Util::SbyteArrayToInt(Hex("00000001 00000100")), std::vector<int32_t>{256});
    EXPECT_THROW(Util::SbyteArrayToInt(Hex("00000002 00000005")), framework::EOFException);
    // A count far past the bytes is refused before anything is made for it.
    EXPECT_ANY_THROW(Util::SbyteArrayToInt(Hex("7FFFFFFF 00000005")));
    EXPECT_ANY_THROW(Util::SbyteArrayToBoolean(Hex("FFFFFFFF")));
}

TEST(UtilGeometry, HitTestsOnTheirEdges) {
    const std::vector<float> square{0, 0, 10, 0, 10, 10, 0, 10};
    // The border is not treated alike on all sides: the point at x = 10 counts as inside, the one
    // at z = 0 does not.
    const struct {
        float x, z;
        bool inside;
    } points[] = {{5, 5, true}, {15, 5, false}, {10, 5, true}, {5, 0, false}};
    for (const auto& p : points)
        EXPECT_EQ(Util::IsContainPoint(square, 4, p.x, p.z), p.inside) << p.x << "," << p.z;

    EXPECT_TRUE(Util::CheckHitLinePlane(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_TRUE(Util::CheckHitLinePlane(0, 0, 1, 1, 1, 1, 2, 0));
    EXPECT_FALSE(Util::CheckHitLinePlane(0, 0, 1, 0, 0, 1, 1, 1));

    EXPECT_TRUE(Util::CheckHitLinePoint(2, 1, 0, 0, 4, 2));
    EXPECT_FALSE(Util::CheckHitLinePoint(1, 0, 0, 0, 4, 2));
    // This point is on the line through the segment, but past its end at (4, 2).
    EXPECT_FALSE(Util::CheckHitLinePoint(6, 3, 0, 0, 4, 2));
    // Both ends have x = 3, so a check that divided by the difference in x would divide by zero
    // here.
    EXPECT_TRUE(Util::CheckHitLinePoint(3, 2, 3, 0, 3, 5));
    EXPECT_TRUE(Util::CheckHitCylinder(0, 0, 1, 0, 1, 100, 1));
    EXPECT_FALSE(Util::CheckHitCylinder(0, 0, 1, 0, 1, 100, 2));
}

TEST(UtilGeometry, ArcsAndMovingCircles) {
    framework::Vector3D cross;
    EXPECT_TRUE(Util::CheckHitLineArc(0, 0, 20, -20, 0, 0, 10, 0, 90, &cross));
    // The line runs diagonally from the centre and meets the radius of 10 at 10 / sqrt(2) = 7.07
    // on each axis. The arc from 0 to 90 lies towards negative z.
    EXPECT_NEAR(cross.x_, 7.07f, 0.01f);
    EXPECT_NEAR(cross.z_, -7.07f, 0.01f);
    EXPECT_FALSE(Util::CheckHitLineArc(0, 0, -20, 20, 0, 0, 10, 0, 90));
    EXPECT_FALSE(Util::CheckHitLineArc(0, 0, 1, -1, 0, 0, 10, 0, 90));
    EXPECT_TRUE(Util::CheckHitLineArc(0, 0, 20, -20, 0, 0, 10, 90, -90));

    EXPECT_TRUE(Util::CheckHitCircle(0, 0, 10, 0, 1, 5, 0, 0, 0, 1, &cross));
    // Two circles of radius 1 touch when their centres are 2 apart, so the moving centre has got
    // to 5 - 2 = 3.
    EXPECT_NEAR(cross.x_, 3.0f, 0.001f);
    // With the centres 0.5 apart the circles overlap before the move begins, and that is not
    // reported as a hit.
    EXPECT_FALSE(Util::CheckHitCircle(0, 0, 10, 0, 1, 0.5f, 0, 0, 0, 1));
}

TEST(UtilGeometry, AnglesAndRounding) {
    EXPECT_FLOAT_EQ(Util::VecToAngle(1, 0, 0, 0, 1, 0), 90.0f);
    EXPECT_FLOAT_EQ(Util::VecToAngle(1, 0, 0, -1, 0, 0), 180.0f);
    // Length must not matter: the raw dot product of 0.01, taken as a cosine, would give about
    // 89.4 degrees instead of 0.
    EXPECT_FLOAT_EQ(Util::VecToAngle(0.01f, 0, 0, 1, 0, 0), 0.0f);
    // The difference runs from v1 to v2 the shorter way round: 350 - 10 = 340 becomes 340 - 360 =
    // -20. Exactly half a turn keeps its sign, so both 180 and -180 can come back.
    const struct { int v1, v2, d; } diffs[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {180, 0, -180}};
    for (const auto& c : diffs)
        EXPECT_EQ(Util::GetCircularDifference(c.v1, c.v2, 360), c.d) << c.v1 << "->" << c.v2;
    EXPECT_FLOAT_EQ(Util::GetCircularDifference(10.0f, 350.0f, 360.0f), -20.0f);
    EXPECT_FLOAT_EQ(Util::AdjustAngle(-30.0f), 330.0f);
    EXPECT_FLOAT_EQ(Util::AdjustAngle(725.0f), 5.0f);
    EXPECT_EQ(Util::AdjustAngle(-360), 0);
    EXPECT_EQ(Util::AdjustAngle(-1), 359);
    const struct {
        float v;
        int r;
    } rounds[] = {{2.5f, 3}, {-2.5f, -3}, {2.4f, 2}, {0, 0}};
    for (const auto& c : rounds) EXPECT_EQ(Util::Around(c.v), c.r) << c.v;
    const struct { int frame, value; } easing[] = {{0, 0}, {5, 100}, {10, 0}, {12, 0}};
    for (const auto& c : easing) EXPECT_EQ(Util::Easing2(0, 100, 10, c.frame, 0), c.value) << c.frame;
    // The second half runs the curve backwards, with its edging reversed.
    EXPECT_EQ(Util::Easing2(0, 100, 10, 8, 3), framework::Graph::Easing(100, 0, 5, 3, -3));
}

TEST(UtilGeometry, IsometricCrossingHasAnEvenX) {
    const auto* a = Util::GetCrossIsometriPlane(0, 0, 10, 0, 4, 5);
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (std::array<int, 2>{4, 0}));
    // The x of 5 is lowered to the even 4. The result is a pointer, which is null when x lies
    // outside the segment, as in the last case.
    const auto* b = Util::GetCrossIsometriPlane(1, 0, 11, 0, 5, 3);
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, (std::array<int, 2>{4, 0}));
    EXPECT_FALSE(Util::GetCrossIsometriPlane(0, 0, 1, 0, 3, 3));
}

TEST(UtilFiles, CutNamesAtTheirSeparators) {
    for (const char* path : {"a\\b/c.txt", "a/b\\c.txt", "c.txt"})
        EXPECT_EQ(Util::GetFileName(path), "c.txt") << path;
    EXPECT_EQ(Util::GetFileNameWithoutExtension("x/a.b.c"), "a.b");
    EXPECT_EQ(Util::GetFileNameWithoutExtension(".profile"), "");
    EXPECT_EQ(Util::GetDirectoryName("a\\b\\c.txt"), "a\\b");
    // Only a backslash ends a directory here, although GetFileName above cuts at either kind of
    // slash.
    EXPECT_EQ(Util::GetDirectoryName("a/b/c.txt"), std::nullopt);
    EXPECT_EQ(Util::GetFileName(std::nullopt), std::nullopt);
}

TEST(UtilFiles, IndexedFileListPutsEachNameInItsPlace) {
    using List = std::vector<std::optional<std::string>>;
    const std::optional<std::string> none;
    const struct {
        // An entry may carry its target index before a tab; one without an index, or with -1,
        // keeps its own position. An index past the end lengthens the list, so 5 makes six places
        // with the gaps left null. When two entries name the same index the later one wins, and a
        // list of nothing but blanks comes back empty.
        List entries, result;
    } cases[] = {
        {{"3\tc.png", "a.png", "", "0\tz.png"}, {"z.png", "a.png", none, "c.png"}},
        {{"b.png", "5\tf.png"}, {"b.png", none, none, none, none, "f.png"}},
        {{"0\tx", "0\ty"}, {"y"}},
        {{"-1\ta", "b"}, {"a", "b"}},
        {{"a", "b", "c"}, {"a", "b", "c"}},
        {{" ", none}, {}},
    };
    for (const auto& c : cases) {
        List entries = c.entries;
        EXPECT_EQ(Util::AdjustIndexedFileList(entries), c.result) << c.entries.size();
    }
    List blank{"3\tc.png", "a.png", ""};
    Util::AdjustIndexedFileList(blank);
    EXPECT_EQ(blank[2], none);
    List bad{"-2\tx"};
    // Of the negative indexes, -1 is accepted above as "no index", but -2 is refused.
    EXPECT_THROW(Util::AdjustIndexedFileList(bad), std::out_of_range);
}

TEST(UtilTexts, WidthsFiguresAndBits) {
    EXPECT_EQ(Util::GetStringLength("abc"), 3);
    // Full-width letters count as two columns, while the half-width katakana below count as one
    // each.
    EXPECT_EQ(Util::GetStringLength("ＡＢ"), 4);
    EXPECT_EQ(Util::GetStringLength("ｱｲ"), 2);
    const struct {
        int64_t v;
        int figures;
    } figures[] = {{0, 1}, {-9, 1}, {10, 2}, {-99, 2}, {INT64_MAX, 19}};
    for (const auto& c : figures) EXPECT_EQ(Util::GetNumFigures(c.v), c.figures) << c.v;
    EXPECT_TRUE(Util::Check(6, 2));
    EXPECT_EQ(Util::On(4, 1), 5);
    EXPECT_EQ(Util::Off(7, 2), 5);
    EXPECT_TRUE(Util::Check(int64_t{1} << 40, int64_t{1} << 40));
}

TEST(UtilMemory, LogsKilobytesWithAFraction) {
    EXPECT_EQ(Util::MemoryText("probe", 1536), "probe :     1.50k");
    // The size is divided by 1024 and padded to eight characters, and the sign is dropped: -512 /
    // 1024 shows as 0.50.
    EXPECT_EQ(Util::MemoryText("", -512), "    0.50k");
    EXPECT_THROW(Util::MeasureMemory(10, std::nullopt), std::out_of_range);
}

}  // namespace
}  // namespace legacy::util
