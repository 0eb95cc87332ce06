/*
 * Checks streams that cut a text at a separator and hand out the pieces in order as strings,
 * numbers, counted arrays or nested streams. Reads advance a shared position, so the expectations
 * within a test hold only in the order written.
 */
#include "game/legacy/util/string_array_stream.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"

namespace legacy::util {
namespace {

using Ints = std::vector<int32_t>;

TEST(StringArrayStreams, CutAtEverySeparatorWithoutTrimming) {
    StringArrayStream empty(std::string(""));
    EXPECT_FALSE(empty.IsRead());
    EXPECT_THROW(empty.GetString(), std::out_of_range);
    StringArrayStream missing(std::nullopt);
    EXPECT_FALSE(missing.IsRead());

    StringArrayStream pieces(std::string("a\t\t b \t"));
    EXPECT_EQ(pieces.GetString(), "a");
    EXPECT_EQ(pieces.GetString(), "");
    EXPECT_EQ(pieces.GetString(), " b ");
    EXPECT_EQ(pieces.GetString(), "");
    EXPECT_FALSE(pieces.IsRead());
    // A failed read has moved on all the same.
    EXPECT_THROW(pieces.GetString(), std::out_of_range);
    EXPECT_EQ(pieces.Position(), 5);
}

TEST(StringArrayStreams, ReadNumbersFromTrimmedPieces) {
    StringArrayStream numbers(std::string(" 12 \t255\t200\t40000\tx\t-1"));
    EXPECT_EQ(numbers.GetInt(), 12);
    // GetByte wraps into the signed range, 255 - 256 = -1 and 200 - 256 = -56, whereas GetShort
    // refuses 40000 because it passes 32767.
    EXPECT_EQ(numbers.GetByte(), -1);
    EXPECT_EQ(numbers.GetByte(), -56);
    EXPECT_ANY_THROW(numbers.GetShort());
    EXPECT_ANY_THROW(numbers.GetInt());
    // The two refused reads used up 40000 and x, which leaves -1 for this one.
    EXPECT_EQ(numbers.GetShort(), -1);
}

TEST(StringArrayStreams, ArraysTakeACountFirst) {
    StringArrayStream arrays(std::string("3\t10\t20\t30\t-1\t0\t2\t2\t1\t2\t1\t5\t2\tp\tq"));
    EXPECT_EQ(arrays.GetIntArray(), (Ints{10, 20, 30}));
    // A count of -1 gives no array at all, which differs from the empty array that a count of 0
    // gives.
    EXPECT_EQ(arrays.GetIntArray(), std::nullopt);
    EXPECT_EQ(arrays.GetShortArray(), std::vector<int16_t>{});
    EXPECT_EQ(arrays.GetDoubleArray(), (std::vector<Ints>{{1, 2}, {5}}));
    EXPECT_EQ(arrays.GetStringArray(), (std::vector<std::string>{"p", "q"}));
    EXPECT_FALSE(arrays.IsRead());
}

TEST(StringArrayStreams, RefuseCountsThePiecesCannotHold) {
    // In turn: a count far beyond the pieces, a count of 4 with three pieces left, a row whose own
    // count is -1, and a second row that claims 9 with nothing left.
    const char* texts[] = {"2147483647\t1", "4\t1\t2\t3", "1\t-1", "2\t1\t5\t9"};
    for (const char* text : texts) {
        StringArrayStream stream{std::string(text)};
        EXPECT_THROW(stream.GetDoubleArray(), std::out_of_range) << text;
    }
    StringArrayStream bytes(std::string("900000000\t1"));
    EXPECT_THROW(bytes.GetByteArray(), std::out_of_range);
}

TEST(StringArrayStreams, NestedStreamsAndClosing) {
    StringArrayStream outer(std::string("x,y,,z\tnext"));
    StringArrayStream inner = outer.GetStringArrayStream(",");
    for (const char* piece : {"x", "y", "", "z"}) EXPECT_EQ(inner.GetString(), piece);
    EXPECT_FALSE(inner.IsRead());
    EXPECT_EQ(outer.GetString(), "next");

    ExtStringArrayStream reused(std::string("1"));
    reused.Init(std::string("7;8"), ";");
    EXPECT_EQ(reused.GetInt(), 7);
    reused.Close();
    EXPECT_FALSE(reused.IsRead());
    // Reading after Close throws a different type than running out of pieces does.
    EXPECT_THROW(reused.GetInt(), framework::InvalidOperationException);
    reused.Show();
}

}  // namespace
}  // namespace legacy::util
