/*
 * Pins down the exact results of the game's helper library, odd cases included, because callers
 * and stored data depend on them. The tests cover arithmetic, ratios, curves, random numbers,
 * texts, array records in byte streams, masked numbers, word masking and addresses. Most are
 * tables of input and expected output run through one static function. Language, application type
 * and host are static settings shared by the whole program, so tests that change the language or
 * type set them back to the usual values.
 */
#include "game/legacy/util/lib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/text/language.h"
#include "tests/support/framework/byte_literals.h"

namespace legacy::util {
namespace {

using framework::ByteArrayInputStream;
using framework::ByteArrayOutputStream;
using framework::Config;
using framework::Hex;

TEST(LibArithmetic, FollowsItsOperatorCodes) {
    // OVER accepts equal values and OVER_UP does not, while LESS holds for 6 against 5. The
    // unknown code 6 answers false.
    EXPECT_FALSE(Lib::Comp(5, Lib::COMPARA_OVER_UP, 5));
    EXPECT_TRUE(Lib::Comp(5, Lib::COMPARA_OVER, 5));
    EXPECT_TRUE(Lib::Comp(6, Lib::COMPARA_LESS, 5));
    EXPECT_TRUE(Lib::Comp(5, Lib::COMPARA_NOT_EQUAL, 6));
    EXPECT_FALSE(Lib::Comp(1, 6, 2));

    // Division cuts towards zero, so -7 / 2 is -3 and the remainder keeps the sign of the -7. The
    // unknown code 7 returns the original value, and an overflowing sum wraps.
    const struct {
        int ope, original, value, result;
    } cases[] = {
        {Lib::COL_ADD, 2, 3, 5},
        {Lib::COL_SUB, 2, 3, -1},
        {Lib::COL_MUL, 4, -3, -12},
        {Lib::COL_DIV, -7, 2, -3},
        {Lib::COL_MOD, -7, 3, -1},
        {7, 1, 2, 1},
        {Lib::COL_ADD, INT32_MAX, 1, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(Lib::Col(c.ope, c.original, c.value), c.result) << c.ope;
    EXPECT_THROW(Lib::Col(Lib::COL_DIV, 1, 0), framework::ArithmeticException);
    // A random range of 0 gives 0, whereas a divisor of 0 throws.
    EXPECT_EQ(Lib::Col(Lib::COL_RND, 99, 0), 0);

    // The exponent comes first: Pow(3, 2) is 2 * 2 * 2. Exponent 0 gives the base, the same as
    // exponent 1, and not 1.
    EXPECT_EQ(Lib::Pow(0, 5), 5);
    EXPECT_EQ(Lib::Pow(1, 5), 5);
    EXPECT_EQ(Lib::Pow(3, 2), 8);
    EXPECT_EQ(Lib::Pow(32, 2), 0);  // wraps
    // The second argument is a mask, not a bit number. Sharing one bit is enough for the check: 6
    // and 3 have the 2 in common.
    EXPECT_TRUE(Lib::BitCheck(6, 3));
    EXPECT_EQ(Lib::BitOFF(7, 2), 5);
    EXPECT_EQ(Lib::BitON(4, 1), 5);
}

TEST(LibRatios, LimitAndRoundAsWritten) {
    // A page that is begun counts as a whole one, and there is at least one page even with no
    // items or a page size of 0.
    EXPECT_EQ(Lib::GetPageMax(0, 10), 1);
    EXPECT_EQ(Lib::GetPageMax(10, 0), 1);
    EXPECT_EQ(Lib::GetPageMax(21, 10), 3);
    EXPECT_EQ(Lib::GetPageMax(20, 10), 2);

    // Percentages are capped at 100, and a maximum of 0 gives 0 instead of dividing by it.
    const struct {
        int64_t now, max;
        int ratio;
    } plain[] = {{50, 200, 25}, {300, 200, 100}, {0, 200, 0}, {5, 0, 0}};
    for (const auto& c : plain) EXPECT_EQ(Lib::GetRatio(c.now, c.max), c.ratio) << c.now << "/" << c.max;
    EXPECT_EQ(Lib::GetRatio(50.9, 200.9), 25);

    // Anything past the range rounded down to whole hundreds snaps to the range.
    const struct {
        int64_t now, max;
        int range, ratio;
    } ranged[] = {{50, 100, 150, 75}, {70, 100, 150, 150}, {120, 100, 100, 100},
                  {2, 100, 50, 50},   {1, 100, 50, 0},     {5, 100, 0, 0}};
    for (const auto& c : ranged)
        EXPECT_EQ(Lib::GetRatio(c.now, c.max, c.range), c.ratio) << c.now << " " << c.range;

    EXPECT_EQ(Lib::GetNumWidth(0), 1);
    // The sign is not counted. INT64_MIN has no positive counterpart in 64 bits, so it is the case
    // that a plain negation would get wrong.
    EXPECT_EQ(Lib::GetNumWidth(-100), 3);
    EXPECT_EQ(Lib::GetNumWidth(INT64_MIN), 19);
    // The result is the squared distance, 9 + 16, with no root taken.
    EXPECT_EQ(Lib::Length(int64_t{0}, 0, 3, 4), 25);
}

TEST(LibCurves, TableSineBezierAndDirections) {
    const struct {
        // Angles are whole degrees, may be negative and wrap after 360. The sine of 1 degree is
        // expected as 0.0175, which is the value rounded to four decimals.
        int angle;
        float sin;
    } sines[] = {{90, 1.0f}, {-90, -1.0f}, {360, 0.0f}, {30, 0.5f}, {210, -0.5f}, {540, 0.0f}, {1, 0.0175f}};
    for (const auto& c : sines) EXPECT_FLOAT_EQ(Lib::Sin(c.angle), c.sin) << c.angle;
    EXPECT_FLOAT_EQ(Lib::Cos(0), 1.0f);

    // The last argument is the position on the curve, with 4096 as its end. At 2048 the middle
    // point weighs one half, so 4096 gives 2048; positions outside the range are held at the end
    // points.
    EXPECT_EQ(Lib::Bezier(0, 4096, 0, 2048), 2048);
    EXPECT_EQ(Lib::Bezier(17, 300, 900, -5), 17);
    EXPECT_EQ(Lib::Bezier(17, 300, 900, 5000), 900);

    // Minus y is up, as on the screen. A diagonal step has no direction and gives ERR_NUM.
    EXPECT_EQ(Lib::GetDir(0, -1), Lib::DIR_UP);
    EXPECT_EQ(Lib::GetDir(-1, 0), Lib::DIR_LEFT);
    EXPECT_EQ(Lib::GetDir(1, 1), Lib::ERR_NUM);
    EXPECT_EQ(Lib::GetDIRString(Lib::DIR_DOWN), "DOWN");
}

TEST(LibRandom, StaysInsideItsBoundsAndNeverHangs) {
    Lib::SetSeed(7);
    EXPECT_EQ(Lib::Random(0), 0);
    EXPECT_THROW(Lib::GetRand(0), framework::ArithmeticException);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Although the lower bound is -3, the results are 0, 1 and 2, and 300 draws are enough to
        // meet all three.
        const int v = Lib::GetRand(-3, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        seen.insert(v);
        ASSERT_LT(Lib::Random(-4), 4);
    }
    EXPECT_EQ(seen.size(), 3u);
    // Equal bounds return that number even below zero, but a true range lying wholly below zero
    // throws.
    EXPECT_EQ(Lib::GetRand(-5, -5), -5);
    EXPECT_THROW(Lib::GetRand(-5, -2), framework::ArgumentException);

    // The table holds the offsets 0 to 8 - 5 - 1 in random order, not the numbers from 5, so it is
    // sorted before comparing. Equal bounds give the bound itself.
    std::vector<int> table = Lib::GetRandTable(5, 8);
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Lib::GetRandTable(4, 4), std::vector<int>{4});

    // With both bounds at 50, chance has no say. Half of 1 would be cut to 0 but is kept at 1, and
    // likewise -1; only a true 0 stays 0.
    EXPECT_EQ(Lib::GetRatioValue(1, 50, 50), 1);
    EXPECT_EQ(Lib::GetRatioValue(-1, 50, 50), -1);
    EXPECT_EQ(Lib::GetRatioValue(0, 50, 50), 0);
    EXPECT_EQ(Lib::GetRatioValue(1000, 50, 50), 500);
}

TEST(LibBounds, AnswerFalseForWhatIsMissing) {
    const std::vector<int> one{1};
    const std::vector<int> none;
    EXPECT_TRUE(Lib::CheckLength(&one, 0));
    EXPECT_FALSE(Lib::CheckLength(&one, 1));
    EXPECT_FALSE(Lib::CheckLength(&one, -1));
    EXPECT_FALSE(Lib::CheckLength(&none, 0));
    EXPECT_FALSE(Lib::CheckLength(static_cast<const std::vector<int>*>(nullptr), 0));

    // The column comes before the row: row 0 has columns 0 and 1, row 1 is absent and row 2 does
    // not exist.
    const std::vector<std::optional<std::vector<int>>> rows{std::vector<int>{1, 2}, std::nullopt};
    EXPECT_TRUE(Lib::CheckLength(&rows, 1, 0));
    EXPECT_FALSE(Lib::CheckLength(&rows, 2, 0));
    EXPECT_FALSE(Lib::CheckLength(&rows, 0, 1));
    EXPECT_FALSE(Lib::CheckLength(&rows, 0, 2));
}

TEST(LibTexts, YesNoAndTagRemoval) {
    EXPECT_EQ(Lib::GetYesNoStr(0), "YES");
    EXPECT_EQ(Lib::GetYesNoStr(1), "NO");
    EXPECT_EQ(Lib::GetYesNoStr(-1), "NO");
    const struct {
        // A stray > is dropped, and a < that is never closed takes the rest of the text with it. A
        // number in a tag stands for the argument at that place in the tab-separated list.
        const char* value;
        const char* args;
        const char* text;
    } cases[] = {{"a<co=FF0000>b</co>c", "", "abc"},
                 {"x>y", "", "xy"},
                 {"a<b", "", "a"},
                 {"<0>と<1>", "犬\t猫", "犬と猫"}};
    for (const auto& c : cases) EXPECT_EQ(Lib::GetEraseTagStr(c.value, c.args), c.text) << c.value;
}

TEST(LibTexts, SplitsAndWordsDurations) {
    const struct {
        // Hours are not carried into days, so 90000 seconds are 25 hours, and a negative time
        // counts as zero.
        int64_t time;
        std::array<int, 3> split;
    } splits[] = {{-10, {0, 0, 0}}, {86399, {23, 59, 59}}, {90000, {25, 0, 0}}, {3725, {1, 2, 5}}};
    for (const auto& c : splits) EXPECT_EQ(Lib::GetTimeSplit(c.time), c.split) << c.time;

    Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
    // Minutes and hours appear once they are reached, and the units below them are then still
    // written out. Minutes and seconds have two digits, hours have no leading zero.
    const struct {
        int64_t time;
        const char* text;
    } words[] = {{0, "00秒"},
                 {59, "59秒"},
                 {60, "01分00秒"},
                 {65, "01分05秒"},
                 {3600, "1時間00分00秒"},
                 {3725, "1時間02分05秒"}};
    for (const auto& c : words) EXPECT_EQ(Lib::GetTimeStr(c.time), c.text) << c.time;
    Config::LANGUAGE = Config::LANGUAGE_OF_DEVICE;
}

TEST(LibArrayRecords, WriteTheDocumentedBytes) {
    ByteArrayOutputStream os;
    Lib::WriteIntArray(os, std::vector<int32_t>{1, -2});
    Lib::WriteIntArray(os, std::nullopt);
    Lib::WriteIntArray(os, std::vector<int32_t>{});
    Lib::WriteIntDoubleArray(os, Nullable<Nullable<int32_t>>{{std::vector<int32_t>{7}, std::nullopt}});
    Lib::WriteExIntArray(os, std::vector<ExInt>{ExInt(-1)});
    Lib::WriteShortArray(os, std::vector<int16_t>{-2});
    Lib::WriteByteArray(os, std::vector<uint8_t>{0xFF});
    // A record is a flag byte, 00 for an array and 01 for none, then a four-byte count with the
    // high byte first, then the elements. Nested rows repeat this whole form, and an ExInt is
    // written as its plain number.
    EXPECT_EQ(os.ToByteArray(), Hex("00 00000002 00000001 FFFFFFFE"
                                    "01"
                                    "00 00000000"
                                    "00 00000002 00 00000001 00000007 01"
                                    "00 00000001 FFFFFFFF"
                                    "00 00000001 FFFE"
                                    "00 00000001 FF"));

    ByteArrayInputStream is(os.ToByteArray());
    EXPECT_EQ(Lib::ReadIntArray(is), (std::vector<int32_t>{1, -2}));
    EXPECT_EQ(Lib::ReadIntArray(is), std::nullopt);
    EXPECT_EQ(Lib::ReadIntArray(is), std::vector<int32_t>{});
    EXPECT_EQ(Lib::ReadIntDoubleArray(is),
              (Nullable<Nullable<int32_t>>{{std::vector<int32_t>{7}, std::nullopt}}));
    EXPECT_EQ(Lib::ReadExIntArray(is)->at(0).Get(), -1);
    EXPECT_EQ(Lib::ReadShortArray(is), std::vector<int16_t>{-2});
    // Bytes are written unsigned and read back signed, so 0xFF returns as -1.
    EXPECT_EQ(Lib::ReadByteArray(is), std::vector<int8_t>{-1});
    // With nothing left over, the readers took exactly what the writers wrote.
    EXPECT_EQ(is.Available(), 0);
}

TEST(LibArrayRecords, LongRecordsRoundTrip) {
    ByteArrayOutputStream os;
    const Nullable<Nullable<int64_t>> rows{{std::vector<int64_t>{INT64_MIN, 3}, std::nullopt}};
    Lib::WriteLongDoubleArray(os, rows);
    Lib::WriteExLongArray(os, std::vector<ExLong>{ExLong(INT64_MAX)});
    Lib::WriteByteDoubleArray(os, Nullable<Nullable<uint8_t>>{{std::vector<uint8_t>{0x80}}});
    ByteArrayInputStream is(os.ToByteArray());
    EXPECT_EQ(Lib::ReadLongDoubleArray(is), rows);
    EXPECT_EQ(Lib::ReadExLongArray(is)->at(0).Get(), INT64_MAX);
    EXPECT_EQ(Lib::ReadByteDoubleArray(is), (Nullable<Nullable<int8_t>>{{std::vector<int8_t>{-128}}}));
}

TEST(LibArrayRecords, AnyFlagButZeroIsNoArray) {
    ByteArrayInputStream is(Hex("02 00000001"));
    EXPECT_EQ(Lib::ReadIntArray(is), std::nullopt);
    // Just the flag was consumed, so the four bytes after it are still there for the next reader.
    EXPECT_EQ(is.Available(), 4);
}

TEST(LibArrayRecords, FitToTheDefaultAndSkipTheSurplus) {
    // A second record follows the first, so that reading it shows where the stream was left.
    const auto stored =
        Hex("00 00000002 00000005 00000006"
            "00 00000001 00000009");
    {
        ByteArrayInputStream is(stored);
        // The default sets the length, and where the stored array is shorter its own values
        // remain: here the 3.
        EXPECT_EQ(Lib::ReadIntArrayLength(is, {1, 2, 3}), (std::vector<int32_t>{5, 6, 3}));
        EXPECT_EQ(Lib::ReadIntArray(is), std::vector<int32_t>{9});
    }
    {
        // The 6 beyond the default is passed over, so the next record still reads from its start.
        ByteArrayInputStream is(stored);
        EXPECT_EQ(Lib::ReadIntArrayLength(is, {1}), std::vector<int32_t>{5});
        EXPECT_EQ(Lib::ReadIntArray(is), std::vector<int32_t>{9});
    }
    ByteArrayInputStream absent(Hex("01"));
    EXPECT_EQ(Lib::ReadIntArrayLength(absent, {1, 2}), std::nullopt);
}

TEST(LibArrayRecords, RefuseCountsTheInputCannotHold) {
    // In turn: a count far beyond the data, a negative count, an inner row with a huge count, and
    // a first row whose own count is cut short.
    const char* records[] = {"00 7FFFFFFF 00000001", "00 FFFFFFFF", "00 00000001 00 7FFFFFFF",
                             "00 00000002 0000"};
    for (const char* record : records) {
        ByteArrayInputStream is(Hex(record));
        EXPECT_ANY_THROW(Lib::ReadIntDoubleArray(is)) << record;
    }
    // Multiplied by the element size in 32 bits, these counts would overflow: 0x10000000 longs
    // make 2^31 bytes, and 0x40000000 ints make 2^32, which wraps to 0. Asking for one element
    // does not make the second acceptable.
    ByteArrayInputStream longs(Hex("00 10000000 00"));
    EXPECT_ANY_THROW(Lib::ReadLongArray(longs));
    ByteArrayInputStream fitted(Hex("00 40000000 00000001"));
    EXPECT_ANY_THROW(Lib::ReadIntArrayLength(fitted, {1}));
}

TEST(MaskedNumbers, WrapAndKeepIdentity) {
    ExInt top(INT32_MAX);
    top.Add(1);
    EXPECT_EQ(top.Get(), INT32_MIN);
    const ExInt minusOne(-1);
    EXPECT_EQ(minusOne.GetLong(), -1);
    EXPECT_EQ(minusOne.ToString(), "-1");
    ExLong big(INT64_MAX);
    big.Add(1);
    EXPECT_EQ(big.Get(), INT64_MIN);
    const ExInt a(5), b(5);
    // The hash goes by object and not by value: two fives differ.
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}

class BlockedWords : public testing::Test {
protected:
    ~BlockedWords() override { Config::LANGUAGE = Config::LANGUAGE_OF_DEVICE; }
};

TEST_F(BlockedWords, MaskExactFormsInTheJapaneseEditionOnly) {
    // The size of the list is pinned, so adding or losing an entry must be matched here.
    EXPECT_EQ(Lib::BlockedWords().size(), 505u);
    Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
    // Each masked character becomes one asterisk. Lower and upper case forms match in both widths,
    // but a mixed form such as the eighth case is left alone.
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"アナル", "***"},
        {"ｱﾅﾙ", "***"},
        {"アナルあなる", "******"},
        {"sex", "***"},
        {"SEX", "***"},
        {"ｓｅｘ", "***"},
        {"ＳＥＸ", "***"},
        {"Sex", "Sex"},
        {"やきゅう部", "やきゅう部"},
        {"", ""},
        {"ＡＶ男優", "****"},
        // An earlier entry takes the letters that a later one would have needed.
        {"ちんこすぷれ", "ちん****"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lib::ConvBlockWord(std::string(c.text)), c.masked) << c.text;

    Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
    EXPECT_EQ(Lib::ConvBlockWord(std::string("アナル")), "アナル");
    EXPECT_EQ(Lib::ConvBlockWord(std::nullopt), "");
}

class CgiAddresses : public testing::Test {
protected:
    ~CgiAddresses() override { Config::APPLI_TYPE = Config::APPLI_TYPE_ANDROID; }
};

TEST_F(CgiAddresses, JoinHostPlatformAndProduct) {
    // A host may be given with or without its closing slash; GetHost returns the same address for
    // both.
    Lib::SetHost("maker.test/");
    EXPECT_EQ(Lib::GetHost(), "http://maker.test/");
    Lib::SetHost("maker.test");
    EXPECT_EQ(Lib::GetHost(), "http://maker.test/");
    const std::string pid = std::to_string(Config::PID);
    EXPECT_EQ(Lib::GetCgiUrl("a.php?x=1"), "http://maker.test/android/gm" + pid + "/cgi/a.php?x=1");
    // Type 3 has no platform folder, so the product folder follows the host directly.
    Config::APPLI_TYPE = 3;
    EXPECT_EQ(Lib::GetCgiUrl("a.php"), "http://maker.test/gm" + pid + "/cgi/a.php");
}

TEST(NotesPage, FollowsThePlayersLanguage) {
    const std::string page = std::to_string(Config::PID) + "_kiyaku.html";
    // The expected folder follows the language in force, so the test holds whichever one the run
    // uses.
    const std::string folder =
        framework::Language::Japanese() ? "/android/policy/app_gm" : "/android/policy/en/app_gm";
    EXPECT_EQ(Lib::GetNotesUrl(), Lib::PORTAL_BASE + folder + page);
}

}  // namespace
}  // namespace legacy::util
