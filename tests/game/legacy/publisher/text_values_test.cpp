/*
 * Exercises the parsers that turn table cells into numbers, lists, colours, vectors and enum
 * indices. A cell may be absent, which is different from empty text, and many cases turn on that
 * difference. Scalars and lists answer a bad cell with the caller's default, whereas the
 * structures throw on one and return a fixed value when there are too few cells.
 */
#include "game/legacy/publisher/text_values.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/base/exceptions.h"

namespace legacy::publisher::text_values {
namespace {

TEST(TextValueScalars, FallBackToTheDefaultOutsideTheirForm) {
    const struct {
        Cell text;
        // The same text is read in both bases, with -1 as the default. Nine characters are too
        // many for the hexadecimal "100000000", which needs more than 32 bits, yet "0000000ff"
        // gives 255, as leading zeros do not count. A "0x" prefix is refused, and 2147483648 is
        // one above the largest int32_t.
        int32_t dec, hex;
    } cases[] = {
        {" +12 ", 12, -1},      {"-7", -7, -1},
        {"1.5", -1, -1},        {"ff", -1, 255},
        {"FFFFFFFF", -1, -1},   {"7fffffff", -1, 0x7fffffff},
        {"0x10", -1, -1},       {"100000000", 100000000, -1},
        {"0000000ff", -1, 255}, {"", -1, -1},
        {std::nullopt, -1, -1}, {"2147483648", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDecInt(c.text, -1), c.dec) << c.text.value_or("(none)");
        EXPECT_EQ(ParseHexInt(c.text, -1), c.hex) << c.text.value_or("(none)");
    }
    // All bits set reads as -1, which the table above cannot tell from its default; a default of 5
    // shows that the text was accepted.
    EXPECT_EQ(ParseHexInt("ffffffff", 5), -1);
}

TEST(TextValueScalars, FloatsTakeAnyNumberStyle) {
    const struct {
        Cell text;
        // Parentheses and a trailing minus both negate, and commas and a currency sign are
        // skipped. A value beyond the range of double, such as 1e400, falls back to the default of
        // -9 and does not become infinity.
        double value;
    } cases[] = {
        {" 1.5 ", 1.5}, {"(2)", -2}, {"3-", -3}, {"1,000.25", 1000.25}, {"2e3", 2000}, {"\u00a45", 5},
        {"+.5", 0.5},   {"x", -9},   {"", -9},   {std::nullopt, -9},    {"1e400", -9}, {"--1", -9},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text, -9), c.value) << c.text.value_or("(none)");
    // 1e39 fits a double but not a float, so the narrower parser returns its default.
    EXPECT_EQ(ParseFloat("1e39", -1), -1.0f);
    EXPECT_EQ(ParseFloat("0.25", -1), 0.25f);
}

TEST(TextValueScalars, BooleansAreOnlyTheTwoWords) {
    EXPECT_TRUE(ParseBool("  TRUE ", false));
    EXPECT_FALSE(ParseBool("False", true));
    EXPECT_TRUE(ParseBool("1", true));
    EXPECT_FALSE(ParseBool("yes", false));
    EXPECT_TRUE(ParseBool(std::nullopt, true));
}

TEST(TextValueLists, KeepEveryCellAndDefaultTheBadOnes) {
    // Empty text is one bad cell and yields one default; an absent cell yields no elements.
    EXPECT_EQ(ParseDecIntList("", -1), (std::vector<int32_t>{-1}));
    EXPECT_TRUE(ParseDecIntList(std::nullopt, -1).empty());
    EXPECT_EQ(ParseDecIntList("1,,2", -1), (std::vector<int32_t>{1, -1, 2}));
    EXPECT_EQ(ParseDecIntList(" 3 ,+4,5.0", 0), (std::vector<int32_t>{3, 4, 0}));
    EXPECT_EQ(ParseHexIntList("a,zz", 0), (std::vector<int32_t>{10, 0}));
    EXPECT_EQ(ParseFloatList("1.5,q", 0), (std::vector<float>{1.5f, 0}));
    const std::vector<std::string> names{"a", "b", "b"};
    // "c" is unknown and takes the default 9, while "b" takes the first of its two indices.
    EXPECT_EQ(ParseEnumList("b,c,a", 9, names), (std::vector<int32_t>{1, 9, 0}));
}

TEST(TextValueStructures, NeedTheirCellsAndFailOnBadOnes) {
    // Three cells are too few and give the marker colour. With enough cells the extra ones are
    // ignored, and 255 is scaled to 1.
    EXPECT_EQ(ParseColor("255,0,0"), INVALID_COLOR);
    EXPECT_EQ(ParseColor(std::nullopt), INVALID_COLOR);
    EXPECT_EQ(ParseColor("255,0,0,255,9"), (Color{1, 0, 0, 1}));
    EXPECT_THROW(ParseColor("255,x,0,255"), framework::FormatException);
    EXPECT_THROW(ParseRect("1,2,3,1e39"), framework::OverflowException);
    EXPECT_EQ(ParseRect(" 1, -2,3e1,4"), (Rect{1, -2, 30, 4}));
    EXPECT_EQ(ParseVec3("1,2"), (Vec3{}));
    EXPECT_EQ(ParseVec3("1,2,3"), (Vec3{1, 2, 3}));
    EXPECT_EQ(ParseVec2("1.5,2,7"), (Vec2{1.5f, 2}));
}

TEST(TextValueEnums, MatchExactlyAndNameByIndex) {
    const std::vector<std::string> names{"a", "b", "b"};
    EXPECT_EQ(ParseEnum("b", -1, names), 1);
    EXPECT_EQ(ParseEnum("B", -1, names), -1);
    EXPECT_EQ(ParseEnum("a", -1, std::nullopt), -1);
    // Index 2 names the second "b", so going from index to name and back gives 1, not 2.
    EXPECT_EQ(ParseEnumStr(2, names), "b");
    EXPECT_EQ(ParseEnumStr(3, names), "");
    // An index past the end adds an empty name, leaving the type and the dot.
    EXPECT_EQ(ParseEnumFullStr(5, names, "Kind"), "Kind.");
    EXPECT_EQ(ParseEnumFullStr(0, names, std::nullopt), ".a");
}

TEST(TextValueTexts, ReplaceTheTokensOneAfterAnother) {
    EXPECT_EQ(ParseStr("#lt#b#gt#", "", true), "<b>");
    // The two tokens share the middle "#". "#lt#" is replaced first and uses it up, so "#amp#" is
    // no longer there to be found.
    EXPECT_EQ(ParseStr("#amp#lt#", "", true), "#amp<");
    EXPECT_EQ(ParseStr("#quot#", "", false), "#quot#");
    EXPECT_EQ(ParseStr(std::nullopt, "d", true), "d");
    EXPECT_EQ(Null2Empty(std::nullopt), "");
}

}  // namespace
}  // namespace legacy::publisher::text_values
