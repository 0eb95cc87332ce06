/*
 * Checks how Language finds the text to show for a Japanese one, in the tables a game sets or in
 * the built-in ones, and what comes back when no row matches. Tables, language and pack flag are
 * static in Language, so a test that changes them first opens a LanguageScope, through the fixture
 * or in its own body. It then looks texts up and compares the exact strings, tags and line breaks
 * included.
 */
#include "framework/text/language.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_locale.h"
#include "framework/base/string_ex.h"
#include "framework/text/pack_checkpoint.h"
#include "tests/support/framework/language_scope.h"

namespace framework {
namespace {

// The member language_ is constructed before the constructor body runs, so the scope is already
// open when priorityLanguage_ changes.
class EnglishTexts : public testing::Test {
protected:
    EnglishTexts() { Language::priorityLanguage_ = Language::ENGLISH; }

    const LanguageScope language_;
};

TEST(Language, IsJapaneseOnlyForJapanOrPlainJapanese) {
    EXPECT_EQ(Language::Get(JLocale("ja", "JP")), 0);
    EXPECT_EQ(Language::Get(JLocale("ja", "")), 0);
    EXPECT_EQ(Language::Get(JLocale("ja", "US")), 1);
    EXPECT_EQ(Language::Get(JLocale("fr", "JP")), 1);
}

TEST(Language, NamesKnownCodes) {
    // Letter case is ignored. An unlisted region such as en-gb gives no title instead of falling
    // back to its language.
    const struct {
        const char* code;
        std::optional<std::string> title;
    } cases[] = {{"ja-JP", "日本語"},  {"EN-us", "English"}, {"zh-sg", "中文(简体)"}, {"ZH-HK", "中文(繁體)"},
                 {"zh", "中文(繁體)"}, {"ko-KR", "한국어"},  {"en-gb", {}},           {"fr", {}}};
    for (const auto& c : cases) EXPECT_EQ(Language::GetTitle(c.code), c.title) << c.code;
}

TEST_F(EnglishTexts, FindTheirRowHoweverTheyAreWritten) {
    // Of the two rows for 犬 the first must win.
    Language::SetTextTable({{"犬", "dog"},
                            {"犬", "hound"},
                            {"猫", "<po=r><si=9>cat"},
                            {"<co=60,100,200>青</co>", "blue"},
                            {"<co=FF0000>赤", "red"},
                            {"<si=2>大", "big"},
                            {"上<br>下", "up down"},
                            {"左\\t右", "l\\tr"},
                            {"1\uFF5E2", "1 to 2"},
                            {"3\u301C4", "3 to 4"}});
    // A decimal colour row also answers to its hex form in either letter case: 60,100,200 is
    // 3c64c8. A hex row is stricter: FF0000 is found by 255,0,0 but not by ff0000. The po=r of the
    // row for 猫 gives way to the text's own po=c, while its si=9 stays and gets closed.
    const struct {
        const char *text, *expected;
    } cases[] = {{"犬", "dog"},
                 {"犬\b", "犬"},
                 {"\\5", "¥5"},
                 {"<co=00FF00>緑", "<co=00ff00>緑"},
                 {"<co=00Ff00>緑", "<co=00Ff00>緑"},
                 {"<co=60,100,200>青</co>", "blue"},
                 {"<co=3c64c8>青</co>", "blue"},
                 {"<co=3C64C8>青</co>", "blue"},
                 {"<co=255,0,0>赤</co>", "red"},
                 {"<co=ff0000>赤</co>", "<co=ff0000>赤</co>"},
                 {"<si=2>大</si>", "big"},
                 {"上\n下", "up down"},
                 {"上\r\n下", "up down"},
                 {"前\n後", "前\n後"},
                 {"左\t右", "l\tr"},
                 {" 犬\t\tはい ", "dog\t\tYes"},
                 {"<po=c>猫", "<po=c><si=9>cat</si>"},
                 {"1\u301C2", "1 to 2"},
                 {"3\uFF5E4", "3\uFF5E4"},
                 {"ﾆｯｸﾈｰﾑ ", "nickname"},
                 {"設定します", ""},
                 {"円", "¥"},
                 {"<0>さん\nを削除しますか?", "Delete<br><0>?"},
                 {"閉じる", "Close"},
                 {"相性", "Compat."}};
    for (const auto& c : cases) EXPECT_EQ(Language::TranslateText(c.text, true), c.expected) << c.text;
    // With false the text is not split at its tabs, so no row matches the whole and it comes back
    // unchanged.
    EXPECT_EQ(Language::TranslateText("犬\t猫", false), "犬\t猫");
    EXPECT_EQ(Language::TranslateSoftLabel("閉じる"), "Close up");
    // The second argument holds tab-separated values, each translated before it replaces its
    // number. Without values the marker stays.
    EXPECT_EQ(Language::LT("<0>と<1>", "犬\tはい"), "dogとYes");
    EXPECT_EQ(Language::LT("<0>月"), "Mn <0>");
}

TEST_F(EnglishTexts, APacksTextWinsWhereItHasOne) {
    // The column added to the row of 戻る counts only once langPackLoaded_ is set. はい has no such
    // column and keeps its built-in text.
    Language::BUILTIN_SOFTLABEL_TABLE()[2].Add("Zurück");
    EXPECT_EQ(Language::TranslateText("戻る"), "Back");
    Language::langPackLoaded_ = true;
    EXPECT_EQ(Language::TranslateText("戻る"), "Zurück");
    EXPECT_EQ(Language::TranslateText("はい"), "Yes");
}

TEST_F(EnglishTexts, NoBuiltInTextStaysJapanese) {
    for (const auto& table : {Language::BUILTIN_TRANSLATE_TABLE(), Language::BUILTIN_SOFTLABEL_TABLE()}) {
        for (const auto& row : table) {
            for (const char16_t c : StringEx::ToUtf16(Language::TranslateText(row[0]))) {
                // The ranges hold kana with the common kanji, and half-width katakana. Punctuation
                // such as U+3001 lies outside them and may stay.
                ASSERT_FALSE((c >= 0x3040 && c <= 0x9FFF) || (c >= 0xFF66 && c <= 0xFF9F)) << row[0];
            }
        }
    }
}

// Our Japanese texts write round brackets half-width, as the game's own, "学校の名前(全角7文字)" among them.
TEST(Language, BuiltInJapaneseTextsWriteRoundBracketsHalfWidth) {
    for (const auto& table : {Language::BUILTIN_TRANSLATE_TABLE(), Language::BUILTIN_SOFTLABEL_TABLE()}) {
        for (const auto& row : table) {
            EXPECT_FALSE(row[0].find("（") != std::string::npos || row[0].find("）") != std::string::npos)
                << row[0];
        }
    }
}

TEST_F(EnglishTexts, ARowWithoutATranslationIsRefused) {
    EXPECT_THROW(Language::SetTextTable({{"犬", "dog"}, {"猫"}}), ArgumentException);
    // The whole table is refused: the valid row ahead of the short one must not take effect
    // either.
    EXPECT_EQ(Language::TranslateText("犬"), "犬");
}

TEST_F(EnglishTexts, TakeSoftLabelsFromTheGamesFirstRowThenTheBuiltInOnes) {
    Language::SetSoftLabelTable({{"戻る", "Return"}, {"戻る", "Go back"}, {"\\印", "mark"}});
    const struct {
        const char *text, *expected;
    } cases[] = {{"戻る", "Return"}, {"はい", "Yes"}, {"\\印", "mark"}, {"¥印", "mark"}, {"未知", "未知"}};
    for (const auto& c : cases) EXPECT_EQ(Language::TranslateText(c.text), c.expected) << c.text;
    Language::ClearSoftLabelTable();
    EXPECT_EQ(Language::TranslateText("戻る"), "Back");
}

// Each text is looked up before the change as well as after it, so a result remembered from the
// old table or language would fail here.
TEST_F(EnglishTexts, FollowEachChangeOfTableOrLanguageAfterTheyWereLookedUp) {
    Language::SetTextTable({{"犬", "dog"}});
    EXPECT_EQ(Language::TranslateText("犬"), "dog");
    EXPECT_EQ(Language::TranslateText("はい"), "Yes");
    Language::SetTextTable({{"犬", "hound"}});
    EXPECT_EQ(Language::TranslateText("犬"), "hound");
    {
        // Nothing keeps the change made under the checkpoint, so leaving the block must bring back
        // the table with "hound".
        const Language::Checkpoint undone;
        Language::SetTextTable({{"犬", "puppy"}});
        EXPECT_EQ(Language::TranslateText("犬"), "puppy");
    }
    EXPECT_EQ(Language::TranslateText("犬"), "hound");
    Language::ClearTextTable();
    EXPECT_EQ(Language::TranslateText("犬"), "犬");
    Language::priorityLanguage_ = Language::JAPANESE;
    EXPECT_EQ(Language::TranslateText("はい"), "はい");
}

TEST(Language, InJapaneseOnlyTheGamesTablesApply) {
    const LanguageScope language;
    Language::priorityLanguage_ = Language::JAPANESE;
    Language::SetSoftLabelTable({{"戻る", "もどる"}});
    EXPECT_EQ(Language::TranslateText("戻る"), "もどる");
    EXPECT_EQ(Language::TranslateText("はい"), "はい");
}

// The leading closing tag matches nothing and stays. The st tag is already closed, so co and si
// remain, and they are closed first opened first, not innermost first.
TEST(Language, ClosesOpenTagsInTheOrderTheyWereOpened) {
    EXPECT_EQ(Language::AdjustMacroScope("</si><co=1><st=1><si=2>a</st>"),
              "</si><co=1><st=1><si=2>a</st></co></si>");
}

}  // namespace
}  // namespace framework
