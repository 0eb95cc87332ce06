// Where the shipped talks and manual pages wrap in Japanese.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/base/string_util.h"
#include "framework/base/utf8.h"
#include "framework/graphics/text_layout.h"
#include "framework/graphics/typesetter.h"
#include "framework/text/language.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

bool IsKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || c == U'々';
}
bool IsHiragana(char32_t c) {
    return c >= U'ぁ' && c <= U'ゖ';
}
bool IsKatakana(char32_t c) {
    return (c >= U'ァ' && c <= U'ヺ') || c == U'ー' || (c >= U'ｦ' && c <= U'ﾟ');
}

std::u32string CodePoints(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeCodePoint(text);
    return letters;
}

/// Letters after which a reader takes a new phrase to begin: the end of a clause, and "を".
constexpr std::u32string_view PHRASE_ENDS = U"、。！？!?…を";

bool EndsPhrase(char32_t c) {
    return PHRASE_ENDS.find(c) != std::u32string_view::npos;
}

/// Verbs that a reader takes as words of their own after a て form: "して / ください", "持って / いません".
constexpr std::u32string_view HELPING_VERBS[] = {U"くださ", U"いま", U"いる", U"いた"};

/// How many letters at the end of the line `before` begin a phrase that the line `after` goes on with: kana
/// that open a clause ("よろし / く"), kanji or katakana with their kana ("乗っ / てください"), or "ください"
/// after a verb ("してくだ / さい"); 0 when the phrase began on an earlier line.
size_t TornPhrase(const std::u32string& before, const std::u32string& after) {
    if (before.empty() || after.empty() || !IsHiragana(after.front())) return 0;
    // A helping verb after a verb's て form begins a word: "タップして / ください", but "してくだ / さい".
    const std::u32string joined = before + after.substr(0, 3);
    const auto helps = [&](size_t at) {
        const bool teForm = before[at - 1] == U'て' || before[at - 1] == U'で';
        return teForm &&
               std::any_of(std::begin(HELPING_VERBS), std::end(HELPING_VERBS), [&](std::u32string_view verb) {
                   return joined.compare(at, verb.size(), verb) == 0;
               });
    };
    if (helps(before.size())) return 0;
    for (size_t at = before.size(); at-- > 1 && IsHiragana(before[at]);) {
        if (helps(at)) return before.size() - at;
    }
    // A polite "お" or "ご" begins the phrase of the kanji after it: "よろしく / お願いします".
    if ((after[0] == U'お' || after[0] == U'ご') && after.size() > 1 && IsKanji(after[1])) return 0;
    size_t start = before.size();
    while (start > 0 && IsHiragana(before[start - 1]) && before[start - 1] != U'を') --start;
    if (start == before.size() || start == 0) return 0;
    if (EndsPhrase(before[start - 1])) return before.size() - start;
    const auto isWord = [](char32_t c) { return IsKanji(c) || IsKatakana(c); };
    if (!isWord(before[start - 1])) return 0;
    while (start > 0 && isWord(before[start - 1])) --start;
    const bool opens = start > 0 && (IsHiragana(before[start - 1]) || EndsPhrase(before[start - 1]));
    return opens ? before.size() - start : 0;
}

/// The most letters of a torn phrase that the line before could have carried down.
constexpr size_t MOST_CARRIED = 6;

/// Why the wrap between two lines cuts a word, or nothing: "変化 / 球", "申 / しこみ", "ポイン / ト",
/// "よろし / くお願いします".
std::string CutWord(const std::u32string& before, const std::u32string& after) {
    if (before.empty() || after.empty()) return "";
    const char32_t last = before.back(), first = after.front();
    const bool loneKanji = before.size() < 2 || !IsKanji(before[before.size() - 2]);
    if (IsKanji(last) && IsKanji(first)) return "kanji";
    if (IsKanji(last) && loneKanji && IsHiragana(first)) return "kanji and its kana";
    if (IsKatakana(last) && IsKatakana(first)) return "katakana";
    if (const size_t torn = TornPhrase(before, after); torn > 0 && torn <= MOST_CARRIED) return "phrase";
    return "";
}

/// The engine is open, so that the letters are measured in the faces that the game draws them in.
class ShippedLineBreaks : public GameTest, public framework::GlScreenTest {
protected:
    ShippedLineBreaks() { LoadShippedTables(); }

    /// Every place where a laid-out page wraps inside a word, with the two lines. The breaks that the text
    /// itself makes, as after a heading, are its own.
    static std::vector<std::string> CutWords(framework::TextLayout& layout, const std::string& text) {
        layout.SetText(text);
        std::map<float, std::string> lines;
        for (const auto& block : layout.textBlocks_) lines[block.y_] += block.text_;
        const std::vector<std::string> paragraphs = Paragraphs(text);
        size_t paragraph = 0;
        std::string sofar;
        std::vector<std::string> cuts;
        const std::string* previous = nullptr;
        for (const auto& [y, line] : lines) {
            if (previous) {
                const std::string why = CutWord(CodePoints(*previous), CodePoints(line));
                if (!why.empty()) cuts.push_back(why + ": " + *previous + " / " + line);
            }
            previous = &line;
            while (paragraph < paragraphs.size() && sofar.empty() && paragraphs[paragraph].empty())
                ++paragraph;
            sofar += WithoutSpaces(line);
            if (paragraph < paragraphs.size() && sofar == paragraphs[paragraph]) {
                ++paragraph;
                sofar.clear();
                previous = nullptr;
            }
        }
        return cuts;
    }

    static std::string WithoutSpaces(std::string text) {
        std::erase(text, ' ');
        return text;
    }

    /// The letters of each line that the text breaks itself, without its tags and spaces.
    static std::vector<std::string> Paragraphs(const std::string& text) {
        const std::string source = framework::Typesetter::SourceOf(text);
        std::vector<std::string> paragraphs(1);
        for (size_t at = 0; at < source.size();) {
            if (const size_t tag = framework::Typesetter::TagLengthAt(source, at)) {
                at += tag;
            } else if (source[at] == '\n') {
                paragraphs.emplace_back();
                ++at;
            } else {
                if (source[at] != ' ') paragraphs.back() += source[at];
                ++at;
            }
        }
        return paragraphs;
    }

    const test::ValueScope<std::atomic<int>> language_{Language::priorityLanguage_, Language::JAPANESE};
    const test::ValueScope<std::string> pack_{Language::langPackCode_, "ja-JP"};
};

TEST_F(ShippedLineBreaks, NoTalkWrapsInsideAWord) {
    // Names of students, schools and tournaments of several lengths, and a count.
    const char* const names[] = {"清水涼", "長谷川一郎", "ひかり", "夏の地区大会", "全国選手権大会", "12"};
    ASSERT_GT(AppData::talks_.Size(), 100);
    for (int record = 0; record < AppData::talks_.Size(); ++record) {
        const Vector<std::string> fields = StringUtil::Split(AppData::talks_[record], "\t", false);
        for (int page = 4; page < fields.Size(); ++page) {
            for (const char* name : names) {
                const std::string args = std::string(name) + "\t" + name + "\t" + name + "\t" + name;
                framework::TextLayout layout;
                SetUpTalkPage(layout);
                for (const std::string& cut :
                     CutWords(layout, window_kit::FillPlaceholders(fields[page], args)))
                    ADD_FAILURE() << "talk " << record << ", page " << page - 3 << " " << cut;
            }
        }
    }
}

TEST_F(ShippedLineBreaks, NoManualPageWrapsInsideAWord) {
    ASSERT_GT(apdat.manualTexts_.Size(), 1);
    for (int page = 0; page < apdat.manualTexts_.Size(); ++page) {
        framework::TextLayout layout(false, true);
        SetUpManualPage(layout);
        for (const std::string& cut : CutWords(layout, apdat.manualTexts_[page]))
            ADD_FAILURE() << "page " << page + 1 << " " << cut;
    }
}

}  // namespace
}  // namespace game
