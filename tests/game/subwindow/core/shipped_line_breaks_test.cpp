// Where the shipped talks and manual pages wrap in Japanese.

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "framework/base/string_util.h"
#include "framework/base/utf8.h"
#include "framework/graphics/phrase_starts.h"
#include "framework/graphics/text_layout.h"
#include "framework/graphics/typesetter.h"
#include "framework/text/language.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "platform/japanese_words.h"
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

/// Cuts that players met: words of kana torn apart, and lines that start with the particle or the ending of
/// the word before. Each is the end of one line and the start of the next.
constexpr std::pair<std::u32string_view, std::u32string_view> TORN_WORDS[] = {
    {U"でた", U"まります"}, {U"にな", U"ります"},     {U"まと", U"まる"},     {U"あり", U"ます"},
    {U"うまさで", U"す"},   {U"ふりお", U"くれます"}, {U"するどさで", U"す"}, {U"いいです", U"ね。"},
    {U"最初の", U"分は"},   {U"整列", U"のしかた"},
};

/// The torn word that a break between two lines, the text's own or a wrap, leaves, or nothing.
std::string TornWord(const std::u32string& before, const std::u32string& after) {
    for (const auto& [end, start] : TORN_WORDS) {
        if (before.ends_with(end) && after.starts_with(start)) return "torn word";
    }
    return "";
}

/// Why the wrap between two lines splits what the dictionary takes for one word, or starts a line with a
/// particle or an ending that belongs to the word before; nothing when it does neither.
std::string SplitByDictionary(const std::string& before, const std::string& after) {
    const std::string joined = before + after;
    const auto words = platform::SplitJapaneseWords(joined);
    if (!words) return "no dictionary";
    for (const platform::JapaneseWord& word : *words) {
        if (word.at + word.size <= before.size()) continue;
        if (word.at < before.size()) return "inside a word";
        using platform::PartOfSpeech;
        const PartOfSpeech leaning[] = {PartOfSpeech::Particle, PartOfSpeech::GenitiveParticle,
                                        PartOfSpeech::Auxiliary, PartOfSpeech::Suffix};
        if (std::find(std::begin(leaning), std::end(leaning), word.part) != std::end(leaning))
            return "leaning word";
        return "";
    }
    return "";
}

/// Why a break that the text makes itself, where any place could have been chosen, splits a word, starts a
/// line with a word that leans on the one before, or parts the nouns of a compound ("向き / 不向き"); nothing
/// when it does none of these.
std::string SplitOwnBreak(const std::string& before, const std::string& after) {
    // After a stop or a closing mark anything may start a line; the dictionary may read "!" as a noun.
    const std::u32string letters = CodePoints(before);
    if (letters.empty() ||
        !(IsKanji(letters.back()) || IsHiragana(letters.back()) || IsKatakana(letters.back())))
        return "";
    if (std::string why = SplitByDictionary(before, after); !why.empty()) return why;
    const auto words = platform::SplitJapaneseWords(before + after);
    if (!words) return "no dictionary";
    using platform::PartOfSpeech;
    const auto noun = [](PartOfSpeech part) {
        return part == PartOfSpeech::Noun || part == PartOfSpeech::NounTakingSuru;
    };
    for (size_t i = 1; i < words->size(); ++i) {
        if ((*words)[i].at == before.size())
            return noun((*words)[i - 1].part) && noun((*words)[i].part) ? "inside a compound" : "";
    }
    return "";
}

/// Why the wrap between two lines cuts a word by the kinds of its letters, or nothing: "申 / しこみ",
/// "ポイン / ト", "LV / UP", and the cuts that players met.
std::string CutWord(const std::u32string& before, const std::u32string& after) {
    if (before.empty() || after.empty()) return "";
    if (const std::string torn = TornWord(before, after); !torn.empty()) return torn;
    const char32_t last = before.back(), first = after.front();
    const bool loneKanji = before.size() < 2 || !IsKanji(before[before.size() - 2]);
    // Unless the dictionary reads the kana as a word of their own, as after a counter ("12人 / います").
    const auto utf8 = [](const std::u32string& letters) {
        std::string text;
        for (const char32_t letter : letters) framework::AppendCodePoint(text, letter);
        return text;
    };
    if (IsKanji(last) && loneKanji && IsHiragana(first) &&
        !SplitByDictionary(utf8(before), utf8(after)).empty())
        return "kanji and its kana";
    if (IsKatakana(last) && IsKatakana(first)) return "katakana";
    // A run of Latin letters or figures is one word, or two joined by a space, as "LV UP" is; the wrap
    // leaves the space at the end of the line.
    const auto latin = [](char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); };
    const size_t end = before.find_last_not_of(U' ');
    if (end != std::u32string::npos && latin(before[end]) && latin(first)) return "Latin letters";
    return "";
}

/// The engine is open, so that the letters are measured in the faces that the game draws them in.
class ShippedLineBreaks : public GameTest, public framework::GlScreenTest {
protected:
    ShippedLineBreaks() { LoadShippedTables(); }

    /// Every place where a laid-out page wraps inside a word, with the two lines. The breaks that the text
    /// itself makes, as after a heading, are its own; with `chosenBreaks` they were put where they read best,
    /// as the content build breaks a talk, and are held to the rules of a wrap, and to keep compounds whole.
    static std::vector<std::string> CutWords(framework::TextLayout& layout, const std::string& text,
                                             bool chosenBreaks) {
        layout.SetText(text);
        std::map<float, std::string> lines;
        for (const auto& block : layout.textBlocks_) lines[block.y_] += block.text_;
        const std::vector<std::string> paragraphs = Paragraphs(text);
        size_t paragraph = 0;
        std::string sofar;
        std::vector<std::string> cuts;
        const std::string* previous = nullptr;
        std::string lastLine;
        for (const auto& [y, line] : lines) {
            if (previous) {
                std::string why = CutWord(CodePoints(*previous), CodePoints(line));
                if (why.empty()) why = SplitByDictionary(*previous, line);
                if (!why.empty()) cuts.push_back(why + ": " + *previous + " / " + line);
            } else if (!lastLine.empty()) {
                // The text breaks here itself.
                std::string why = TornWord(CodePoints(lastLine), CodePoints(line));
                if (why.empty() && chosenBreaks) why = SplitOwnBreak(lastLine, line);
                if (!why.empty()) cuts.push_back(why + ": " + lastLine + " / " + line);
            }
            previous = &line;
            lastLine = line;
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

    /// Every line of a laid-out page that starts with a mark that may not start one: a comma, a full stop, a
    /// closing bracket, a long-vowel mark or a small kana; or with the space after a "!", which the break
    /// takes the place of.
    static std::vector<std::string> LinesStartingWithAMark(framework::TextLayout& layout,
                                                           const std::string& text) {
        constexpr std::u32string_view MARKS = U" 、。，．）」』！？!?ーぁぃぅぇぉっゃゅょァィゥェォッャュョ…";
        layout.SetText(text);
        layout.Flush();
        std::map<float, std::string> lines;
        for (const auto& block : layout.textBlocks_) lines[block.y_] += block.text_;
        std::vector<std::string> found;
        for (const auto& [y, line] : lines) {
            const std::u32string letters = CodePoints(line);
            if (!letters.empty() && MARKS.find(letters.front()) != std::u32string_view::npos)
                found.push_back(line);
        }
        return found;
    }

    /// Every wrapped line of a laid-out page that ends before a phrase that would have fitted on it: the
    /// first phrase of the next line, with the marks that may not start a line after it. The lines that end a
    /// paragraph of the text are its own.
    static std::vector<std::string> LinesEndingEarly(framework::TextLayout& layout, const std::string& text) {
        layout.SetText(text);
        std::map<float, std::string> lines;
        std::map<float, float> widths;
        for (const auto& block : layout.textBlocks_) {
            lines[block.y_] += block.text_;
            widths[block.y_] += block.width_;
        }
        if (layout.textBlocks_.empty()) return {};
        const framework::Font& font = layout.textBlocks_.front().font_;
        const std::vector<std::string> paragraphs = Paragraphs(text);
        size_t paragraph = 0;
        std::string sofar;
        std::vector<std::string> early;
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            while (paragraph < paragraphs.size() && sofar.empty() && paragraphs[paragraph].empty())
                ++paragraph;
            sofar += WithoutSpaces(line->second);
            if (paragraph < paragraphs.size() && sofar == paragraphs[paragraph]) {
                ++paragraph;
                sofar.clear();
                continue;
            }
            const auto next = std::next(line);
            if (next == lines.end()) break;
            // On one line, a "!" or a "?" is parted from the next sentence by a space, which a break takes
            // the place of.
            const std::u32string letters = CodePoints(line->second);
            const bool spaced = !letters.empty() && std::u32string_view(U"!?！？").find(letters.back()) !=
                                                        std::u32string_view::npos;
            const std::string phrase = (spaced ? " " : "") + FirstPhrase(next->second);
            const float room = font.StringWidthF(line->second + phrase) - font.StringWidthF(line->second);
            if (widths[line->first] + room <= layout.width_)
                early.push_back(line->second + " / " + next->second);
        }
        return early;
    }

    /// The letters of a line up to where its second phrase starts, with the marks that may not start a line.
    static std::string FirstPhrase(const std::string& line) {
        constexpr std::u32string_view NEVER_START =
            U"、。，．！？!?」』）…ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
        const std::optional<framework::PhraseStarts> phrases = framework::PhraseStarts::Of(line);
        constexpr std::u32string_view NEVER_END = U"「『（([{【〔〈《“‘｢";
        std::string_view rest = line;
        bool started = false;
        char32_t previous = 0;
        while (!rest.empty()) {
            const size_t at = line.size() - rest.size();
            std::string_view after = rest;
            const char32_t letter = TakeCodePoint(after);
            const auto fitness = phrases ? phrases->At(at) : framework::BreakFitness::InsideWord;
            const bool phraseStart = fitness == framework::BreakFitness::BeforePhrase ||
                                     fitness == framework::BreakFitness::BeforeClause;
            if (started && phraseStart && NEVER_START.find(letter) == std::u32string_view::npos &&
                NEVER_END.find(previous) == std::u32string_view::npos)
                break;
            started = true;
            previous = letter;
            rest = after;
        }
        return line.substr(0, line.size() - rest.size());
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
                     CutWords(layout, window_kit::FillPlaceholders(fields[page], args), true))
                    ADD_FAILURE() << "talk " << record << ", page " << page - 3 << " " << cut;
            }
        }
    }
}

TEST_F(ShippedLineBreaks, EveryPageFillsEachLineUpToTheLastPhraseThatFits) {
    const char* const names[] = {"清水涼", "長谷川一郎", "ひかり"};
    for (int record = 0; record < AppData::talks_.Size(); ++record) {
        const Vector<std::string> fields = StringUtil::Split(AppData::talks_[record], "\t", false);
        for (int page = 4; page < fields.Size(); ++page) {
            for (const char* name : names) {
                const std::string args = std::string(name) + "\t" + name + "\t" + name + "\t" + name;
                framework::TextLayout layout;
                SetUpTalkPage(layout);
                for (const std::string& early :
                     LinesEndingEarly(layout, window_kit::FillPlaceholders(fields[page], args)))
                    ADD_FAILURE() << "talk " << record << ", page " << page - 3
                                  << " ends a line early: " << early;
            }
        }
    }
    // The manual's pages, with 6 between their lines, and the news, with their own spacing.
    for (int page = 0; page < apdat.manualTexts_.Size(); ++page) {
        framework::TextLayout layout(false, true);
        SetUpManualPage(layout);
        for (const std::string& early : LinesEndingEarly(layout, apdat.manualTexts_[page]))
            ADD_FAILURE() << "manual page " << page + 1 << " ends a line early: " << early;
    }
    for (int id = 0; id < apdat.newsTexts_.Size(); ++id) {
        framework::TextLayout layout(false, true);
        SetUpNewsPage(layout);
        const std::string text = window_kit::FillPlaceholders(apdat.newsTexts_[id], "ひなた高校");
        for (const std::string& early : LinesEndingEarly(layout, text))
            ADD_FAILURE() << "news " << apdat.newsTitles_[id] << " ends a line early: " << early;
    }
}

TEST_F(ShippedLineBreaks, NoManualPageWrapsInsideAWord) {
    ASSERT_GT(apdat.manualTexts_.Size(), 1);
    for (int page = 0; page < apdat.manualTexts_.Size(); ++page) {
        framework::TextLayout layout(false, true);
        SetUpManualPage(layout);
        for (const std::string& cut : CutWords(layout, apdat.manualTexts_[page], false))
            ADD_FAILURE() << "page " << page + 1 << " " << cut;
    }
}

TEST_F(ShippedLineBreaks, NoNewsPageWrapsInsideAWord) {
    ASSERT_GT(apdat.newsTexts_.Size(), 5);
    for (int id = 0; id < apdat.newsTexts_.Size(); ++id) {
        framework::TextLayout layout(false, true);
        SetUpNewsPage(layout);
        const std::string text = window_kit::FillPlaceholders(apdat.newsTexts_[id], "ひなた高校");
        for (const std::string& cut : CutWords(layout, text, false))
            ADD_FAILURE() << "news " << apdat.newsTitles_[id] << " " << cut;
    }
}

TEST_F(ShippedLineBreaks, NoLineStartsWithAMarkThatEndsTheLineBefore) {
    // The news pages are taller than their box, so a fitter break may reach further down than the box.
    ASSERT_GT(apdat.newsTexts_.Size(), 5);
    for (int id = 0; id < apdat.newsTexts_.Size(); ++id) {
        framework::TextLayout layout(false, true);
        SetUpNewsPage(layout);
        for (const std::string& line :
             LinesStartingWithAMark(layout, window_kit::FillPlaceholders(apdat.newsTexts_[id], "ひなた高校")))
            ADD_FAILURE() << "news " << apdat.newsTitles_[id] << ": " << line;
    }
    for (int page = 0; page < apdat.manualTexts_.Size(); ++page) {
        framework::TextLayout layout(false, true);
        SetUpManualPage(layout);
        for (const std::string& line : LinesStartingWithAMark(layout, apdat.manualTexts_[page]))
            ADD_FAILURE() << "manual page " << page + 1 << ": " << line;
    }
    for (int record = 0; record < AppData::talks_.Size(); ++record) {
        const Vector<std::string> fields = StringUtil::Split(AppData::talks_[record], "\t", false);
        for (int page = 4; page < fields.Size(); ++page) {
            framework::TextLayout layout;
            SetUpTalkPage(layout);
            const std::string text =
                window_kit::FillPlaceholders(fields[page], "長谷川一郎\t長谷川一郎\t長谷川一郎\t長谷川一郎");
            for (const std::string& line : LinesStartingWithAMark(layout, text))
                ADD_FAILURE() << "talk " << record << ", page " << page - 3 << ": " << line;
        }
    }
}

}  // namespace
}  // namespace game
