/*
 * Pins down how text is measured, converted, split, filled in and escaped. Strings are held as
 * UTF-8, yet the positions in StringEx count UTF-16 units, while CountLetters counts what a reader
 * sees as one letter. Byte input comes from the Hex and Ascii helpers, so the encoding under test
 * is spelled out and does not hang on the source file. Bad input either turns into U+FFFD or
 * throws, depending on the function.
 */
#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_decoder.h"
#include "framework/base/url_encoder.h"
#include "framework/base/utf8.h"
#include "framework/text/language.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/language_scope.h"

namespace framework {
namespace {

using Texts = Vector<std::string>;

TEST(StringEx, CountsUtf16Units) {
    // In UTF-16 units 'a' is 0, 'あ' is 1, the emoji takes 2 and 3, and 'z' is 4, hence a length of
    // 5.
    const std::string text = "aあ😀z";
    EXPECT_EQ(StringEx::Length(text), 5);
    EXPECT_EQ(StringEx::CharAt(text, 1), u'あ');
    EXPECT_EQ(StringEx::SubstringJ(text, 1, 4), "あ😀");
    // Unit 3 is the second half of the emoji's surrogate pair. Alone it has no UTF-8 form and
    // comes out as U+FFFD.
    EXPECT_EQ(StringEx::SubstringJ(text, 3), "\uFFFDz");
    EXPECT_EQ(StringEx::SubstringJ(text, 5), "");
    EXPECT_EQ(StringEx::IndexOf(text, u'z'), 4);
    EXPECT_EQ(StringEx::IndexOf(text, "あ", 2), -1);
    EXPECT_TRUE(StringEx::StartsWith(text, "😀z", 2));
    EXPECT_FALSE(StringEx::StartsWith(text, "😀zz", 2));
    EXPECT_THROW(StringEx::CharAt(text, 5), std::out_of_range);
    EXPECT_THROW(StringEx::SubstringJ(text, 3, 2), std::out_of_range);
}

TEST(Letters, CountALetterWithTheMarksThatCombineWithItAsOne) {
    // A mark joins the letter before it, so two marks on one 'e' still give 1, but a mark with
    // nothing before it counts by itself. A stray byte such as 8C also counts as a letter.
    const std::pair<std::string, int> cases[] = {
        {"Jou\u00E9r", 5},   {"Joue\u0301r", 5},  {"c\u0327a", 2}, {"e\u0301\u0308", 1}, {"\u0301e", 2},
        {"\u304B\u3099", 1}, {"\u8FBA\uFE00", 1}, {"a\x8C", 2},    {"aあ😀z", 4},         {"", 0}};
    for (const auto& [text, letters] : cases) EXPECT_EQ(CountLetters(text), letters) << text;
}

TEST(StringEx, FoldsCaseBeyondAscii) {
    EXPECT_EQ(StringEx::ToLowerCase("ÉCOLE Ａ野"), "école ａ野");
    EXPECT_TRUE(StringEx::EqualsIgnoreCase("shift_jis", "Shift_JIS"));
    EXPECT_FALSE(StringEx::EqualsIgnoreCase("a", "ab"));
}

TEST(JString, ReplacesInvalidUtf8) {
    // A sequence that breaks off gives one U+FFFD for all its bytes: e3 81 before 41. Bytes that
    // can never begin or continue a valid sequence give one each, as in c0 80 and the encoded
    // surrogate ed a0 80. A byte order mark is kept.
    const struct {
        const char *bytes, *text;
    } cases[] = {
        {"ef bb bf 41", "\uFEFFA"},         {"e3 81 41", "\uFFFDA"},
        {"41 f0 9f 98", "A\uFFFD"},         {"c0 80", "\uFFFD\uFFFD"},
        {"ed a0 80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(JString::New(Hex(c.bytes)), c.text) << c.bytes;
}

TEST(JString, DecodesCodePage932) {
    // A unit of 0 is the answer for a code that has no character.
    const struct {
        int code;
        char16_t unit;
    } cases[] = {
        {0x5C, u'\\'}, {0x7E, u'~'}, {0xB1, 0xFF71}, {0x889F, 0x4E9C}, {0x8740, u'①'},
        {0x80, 0},     {0xA0, 0},    {0x875E, 0},    {0xF040, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(JString::GetUnicode(c.code), c.unit) << c.code;
    EXPECT_EQ(JString::New(Hex("82 a0 41"), "shift_jis"), "あA");
    EXPECT_EQ(JString::GetSJIS(Hex("fb fc ed 40")), "髙纊") << "vendor extensions are two-byte codes too";
    EXPECT_THROW(JString::GetSJIS(Hex("41 82")), std::out_of_range);
}

TEST(JString, ConvertsNamedEncodings) {
    // The emoji does not exist in Shift_JIS and becomes a single 3f, '?', although it is two
    // UTF-16 units.
    EXPECT_EQ(StringEx::GetBytes("あ😀\\", "Shift_JIS"), Hex("82 a0 3f 5c"));
    EXPECT_EQ(JString::New(Hex("e9"), "ISO-8859-1"), "é");
    EXPECT_THROW(JString::New(Hex("41"), "no-such-encoding"), ArgumentException);
}

TEST(StringUtil, GuessesTheEncoding) {
    EXPECT_EQ(StringUtil::GetCode({}), "UTF-8");
    EXPECT_EQ(StringUtil::GetCode(Hex("e3 81 82")), "UTF-8");
    EXPECT_EQ(StringUtil::GetCode(Hex("82 a0")), "Shift_JIS");
    EXPECT_EQ(StringUtil::GetString(Hex("82 a0")), "あ");
    EXPECT_EQ(StringUtil::GetString(Hex("41 82")), "A\uFFFD") << "a dangling lead byte falls back to UTF-8";
}

TEST(StringUtil, Splits) {
    // Empty text gives no pieces at all, while a lone separator gives two empty ones. With escape
    // on, a backslash protects a separator, a doubled one stands for itself, \t becomes a tab, and
    // an unknown escape or a trailing backslash vanishes.
    const struct {
        const char* text;
        bool trim, dropEmpty, escape;
        Texts pieces;
    } cases[] = {
        {"", true, false, false, {}},
        {"a, b ,,c", true, false, false, {"a", "b", "", "c"}},
        {"a, b ,,c", true, true, false, {"a", "b", "c"}},
        {" , ", true, false, false, {"", ""}},
        {"1, 2,", false, false, false, {"1", " 2", ""}},
        {R"(x\,y,z)", true, false, true, {"x,y", "z"}},
        {R"(x\\,y,z)", true, false, true, {"x\\", "y", "z"}},
        {R"(a\tb\あc\)", true, false, true, {"a\tbc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::Split(c.text, ",", c.trim, c.dropEmpty, c.escape), c.pieces) << c.text;
    EXPECT_EQ(StringUtil::SplitIntegers("3, 4 ,,5", ","), (Vector<int>{3, 4, 5}));
    EXPECT_THROW(StringUtil::SplitIntegers("3,x", ","), FormatException);
}

TEST(StringUtil, ReplacesUntilNothingIsLeftAndAlwaysEnds) {
    // Replacing repeats on its own result: "abbb" goes to "abb", "ab" and "a". Where the new text
    // contains the old, as "x<0>" does, one pass has to be enough, or it would never end. An empty
    // search text changes nothing.
    const struct {
        const char *text, *from, *to, *result;
    } cases[] = {
        {"&&&&", "&&", "&", "&"}, {"abbb", "ab", "a", "a"},
        {"aabb", "ab", "", ""},   {"<0>-<0>", "<0>", "x<0>", "x<0>-x<0>"},
        {"abc", "", "x", "abc"},  {"abb", "ab", "xxa", "xxxxa"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::Replace(c.text, c.from, c.to), c.result) << c.text;

    // Each insert forms a new placeholder with its neighbour, without holding one itself.
    EXPECT_LT(StringUtil::Replace("<0>0>0>", "<0>", "0>0><<").size(), 100u);
}

TEST(StringUtil, FillsPlaceholdersWithTranslatedArguments) {
    const LanguageScope english(Language::ENGLISH);
    Language::SetTextTable({{"青空", "Blue Sky"}});
    // The tab separates the arguments and the second keeps its leading space. There is no third,
    // so <2> stays.
    EXPECT_EQ(StringUtil::Replace("<0> vs<1><2>", "青空\t B"), "Blue Sky vs B<2>");
    EXPECT_EQ(StringUtil::Replace("<0>!", "<0>"), "<0>!");
}

TEST(StringUtil, PadsToALengthInBytes) {
    EXPECT_EQ(StringUtil::FormatString("7", 3), "  7");
    // The last argument puts the padding behind the text.
    EXPECT_EQ(StringUtil::FormatString("7", 3, '0', true), "700");
    EXPECT_EQ(StringUtil::FormatString("1234", 3), "1234");
    EXPECT_EQ(StringUtil::FormatString("ab", 6, u'＊'), "＊＊ab");
}

TEST(StringUtil, LoadsLinesUntrimmed) {
    ByteArrayInputStream stream(Ascii("a \r\n\nb\n"));
    // Only \n ends a line, so \r stays, and the final \n leaves one more empty line.
    EXPECT_EQ(StringUtil::LoadStringArray(stream, false), (Texts{"a \r", "", "b", ""}));
    stream.Reset();
    EXPECT_EQ(StringUtil::LoadStringArray(stream, true), (Texts{"a \r", "b"}));
}

TEST(Url, EscapesAllButFiveCharacters) {
    // Letters are escaped as well. The space is kept and does not become '+', though decoding
    // turns '+' into a space.
    EXPECT_EQ(URLEncoder::Encode("a.b_c-d*e f"), "%61.%62_%63-%64*%65 %66");
    EXPECT_EQ(URLEncoder::Encode("あ"), "%E3%81%82");
    EXPECT_EQ(URLEncoder::Encode("あ", "Shift_JIS"), "%82%A0");
    EXPECT_EQ(URLDecoder::Decode("%e3%81%82+%2B%41é"), "あ +Aé");
    EXPECT_THROW(URLDecoder::Decode("%4"), std::out_of_range);
    EXPECT_THROW(URLDecoder::Decode("%ZZ"), FormatException);
}

}  // namespace
}  // namespace framework
