#include "framework/graphics/line_breaks.h"

#include <algorithm>
#include <vector>

#include "framework/base/string_ex.h"
#include "framework/base/utf8.h"
#include "framework/text/language.h"
#include "framework/text/latin_letters.h"
#include "platform/letters.h"

namespace framework {
namespace {

/// Closing marks, small kana and the marks that lengthen or repeat the letter before.
constexpr std::u32string_view NEVER_START =  // letters, so untranslated
    U")]},.:;!?%"
    U"、。，．・：；！？）］｝」』】〕〉》〙〗〛〟｠”’ゝゞヽヾ々ー～〜…‥"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ";
constexpr std::u32string_view NEVER_END = U"([{（［｛「『【〔〈《〘〖〚〝｟“‘｢";
/// Marks that stay inside a word when letters stand on both sides: "O'Neil", "8,416", "3.5".
constexpr std::u32string_view INSIDE_WORDS = U"',.-";

struct Letter {
    size_t at;
    char32_t code;
};

bool IsWordLetter(char32_t code) {
    return IsLatinLetter(code) || (code >= U'0' && code <= U'9');
}

bool Contains(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

/// Whether the letters before and after `i` belong to one word.
bool InsideWord(const std::vector<Letter>& letters, size_t i) {
    const auto word = [&](size_t at) { return at < letters.size() && IsWordLetter(letters[at].code); };
    const auto joins = [&](size_t at) {
        return at < letters.size() && Contains(INSIDE_WORDS, letters[at].code);
    };
    if (word(i - 1) && word(i)) return true;
    if (joins(i - 1) && word(i)) return i >= 2 && word(i - 2);
    return word(i - 1) && joins(i) && word(i + 1);
}

bool MayWrapBefore(const std::vector<Letter>& letters, size_t i) {
    return !Contains(NEVER_START, letters[i].code) && !Contains(NEVER_END, letters[i - 1].code) &&
           !platform::IsCombiningMark(letters[i].code) && !InsideWord(letters, i);
}

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}

bool IsKanji(char32_t code) {
    return (code >= U'\u4E00' && code <= U'\u9FFF') || (code >= U'\u3400' && code <= U'\u4DBF') ||
           code == U'々';
}

/// Full-width and half-width katakana with their long-vowel and sound marks.
bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー' || code == U'ヽ' || code == U'ヾ' ||
           (code >= U'ｦ' && code <= U'ﾟ');
}

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９');
}

/// Whether a wrap before letter `i` splits a Japanese word: a run of kanji ("変化|球"), a lone kanji and the
/// kana that end it ("申|しこみ"; after a longer run of kanji the kana are most often a particle, as in
/// "選手|です"), a katakana word ("ポイン|ト"), or a number and its counter ("3|年").
bool SplitsWord(const std::vector<Letter>& letters, size_t i) {
    const char32_t before = letters[i - 1].code;
    const char32_t after = letters[i].code;
    if (IsKanji(after)) return IsKanji(before) || IsDigit(before);
    if (IsHiragana(after)) return IsKanji(before) && (i < 2 || !IsKanji(letters[i - 2].code));
    return IsKatakana(before) && IsKatakana(after);
}

/// The most that a wrap moved back to the start of a word carries down to the next line, in half-width
/// letters: a name of four kanji with the two of its title ("清水涼選|手" becomes "|清水涼選手").
constexpr size_t MOST_CARRIED_WITH_A_WORD = 12;

/// Whether a letter takes half the room of a kanji: Latin letters, figures, half-width katakana, and the
/// marks and Greek letters before U+1100 ("×", "°", "±"), which the Japanese face draws as narrow as Latin
/// letters. The content build counts letters the same way.
bool IsHalfWidth(char32_t code) {
    return code < U'\u1100' || (code >= U'\uFF61' && code <= U'\uFFDC');
}

/// Whether the letters from `from` up to `to` are few enough to be carried down with a word: a word of
/// half-width katakana as far as one of kanji half its length ("初代ｷｬﾌﾟ|ﾃﾝ" becomes "|初代ｷｬﾌﾟﾃﾝ").
bool MayCarry(const std::vector<Letter>& letters, size_t from, size_t to) {
    size_t room = 0;
    for (size_t i = from; i < to; ++i) room += IsHalfWidth(letters[i].code) ? 1 : 2;
    return room <= MOST_CARRIED_WITH_A_WORD;
}

/// The nearest place before the letter `wrap` that is fit for a wrap and between two words; nothing when no
/// word of the line starts close enough.
std::optional<LineBreak> BeforeWord(const std::vector<Letter>& letters, size_t wrap) {
    for (size_t i = wrap - 1; i >= 1 && MayCarry(letters, i, wrap); --i) {
        if (letters[i].code == U' ' || letters[i - 1].code == U' ') break;
        if (MayWrapBefore(letters, i) && !SplitsWord(letters, i)) return LineBreak{letters[i].at};
    }
    return std::nullopt;
}

/// Marks after which a clause begins afresh, so that the kana after them open a word of their own.
constexpr std::u32string_view CLAUSE_ENDS = U"、。，．！？!?,.…‥・";
/// Kana that make the kanji after them polite, and belong with them: "よろしく|お願いします".
constexpr std::u32string_view POLITE_PREFIXES = U"おご";  // letters, so untranslated
/// The endings of a verb's て form, after which a helping verb begins a word of its own: "して|ください".
constexpr std::u32string_view TE_FORMS = U"てで";  // letters, so untranslated
/// The beginnings of the helping verbs that follow a て form.
// letters, so untranslated
constexpr std::u32string_view HELPING_VERBS[] = {U"くださ", U"いま", U"いる", U"いた", U"おき",
                                                 U"おく",   U"みる", U"みて", U"みま", U"しま"};

/// Whether a helping verb begins at letter `i`, after a て form.
bool StartsHelpingVerb(const std::vector<Letter>& letters, size_t i) {
    if (!Contains(TE_FORMS, letters[i - 1].code)) return false;
    return std::any_of(std::begin(HELPING_VERBS), std::end(HELPING_VERBS), [&](std::u32string_view verb) {
        if (i + verb.size() > letters.size()) return false;
        for (size_t k = 0; k < verb.size(); ++k)
            if (letters[i + k].code != verb[k]) return false;
        return true;
    });
}

/// Kanji, katakana, Latin letters and figures: the letters that carry a phrase's meaning.
bool IsContent(char32_t code) {
    return IsKanji(code) || IsKatakana(code) || IsWordLetter(code) || IsDigit(code);
}

/// Whether a phrase begins at letter `i`: a run of kanji, katakana, Latin letters or figures with the
/// hiragana that end it ("練習内容を", "清水涼選手です", "乗って"), or hiragana that open a clause
/// ("。|よろしく"), follow "を", which always ends one, or begin a helping verb ("して|ください").
bool StartsPhrase(const std::vector<Letter>& letters, size_t i) {
    const char32_t before = letters[i - 1].code;
    const char32_t after = letters[i].code;
    const auto kanjiAt = [&](size_t at) { return at < letters.size() && IsKanji(letters[at].code); };
    if (Contains(NEVER_END, after)) return true;
    if (IsHiragana(after)) {
        if (IsHiragana(before))
            return before == U'を' || (Contains(POLITE_PREFIXES, after) && kanjiAt(i + 1)) ||
                   StartsHelpingVerb(letters, i);
        return Contains(CLAUSE_ENDS, before) || before == U' ';
    }
    if (IsContent(after)) {
        if (IsContent(before)) return false;
        const bool polite =
            Contains(POLITE_PREFIXES, before) && IsKanji(after) && (i < 2 || !IsContent(letters[i - 2].code));
        return !polite;
    }
    return true;
}

/// The nearest place before the letter `wrap` where a phrase begins; nothing when the phrase that the wrap
/// splits began too far back, at the line's start or after a space. The letters that must go down with a
/// mark that cannot start a line ("ました|！") do not count against the most carried.
std::optional<LineBreak> BeforePhrase(const std::vector<Letter>& letters, size_t wrap) {
    size_t fit = wrap;
    while (fit > 1 && !MayWrapBefore(letters, fit)) --fit;
    for (size_t i = wrap - 1; i >= 1 && (i >= fit || MayCarry(letters, i, fit)); --i) {
        if (letters[i].code == U' ' || letters[i - 1].code == U' ') break;
        if (MayWrapBefore(letters, i) && StartsPhrase(letters, i)) return LineBreak{letters[i].at};
    }
    return std::nullopt;
}

/// How fit a place is as the end of a line that has room for more: the start of any phrase of its own, a
/// clause's or another's, as fit as the next, so that each line is filled up to the last one that fits
/// ("監督、ひなた高校に春が|来ましたよ!" rather than "監督、|ひなた高校に春が|来ましたよ!"); then the start
/// of a phrase bound to the one before ("最初の|分は" reads badly), then of a word.
enum class LineEnd { Unfit, WordStart, BoundPhraseStart, PhraseStart };

LineEnd LineEndAt(BreakFitness fitness) {
    switch (fitness) {
        case BreakFitness::BeforeClause:
        case BreakFitness::BeforePhrase: return LineEnd::PhraseStart;
        case BreakFitness::BeforeBoundPhrase: return LineEnd::BoundPhraseStart;
        case BreakFitness::BetweenWords: return LineEnd::WordStart;
        case BreakFitness::InsideWord: return LineEnd::Unfit;
    }
    return LineEnd::Unfit;
}

/// The places fitter for a wrap before the letter `wrap` by the dictionary's words, the fittest first: the
/// last phrase start of the line, then the last start of a bound phrase, then of a word; none when the wrap
/// is at the fittest place already or no word of the line starts close enough.
std::vector<LineBreak> FitterWraps(const std::vector<Letter>& letters, size_t wrap,
                                   const PhraseStarts& phrases) {
    size_t fit = wrap;
    while (fit > 1 && !MayWrapBefore(letters, fit)) --fit;
    const auto fitness = [&](size_t i) {
        return MayWrapBefore(letters, i) ? std::optional(phrases.At(letters[i].at)) : std::nullopt;
    };
    const auto lineEnd = [&](size_t i) { return fitness(i) ? LineEndAt(*fitness(i)) : LineEnd::Unfit; };
    constexpr LineEnd FITTEST_FIRST[] = {LineEnd::PhraseStart, LineEnd::BoundPhraseStart, LineEnd::WordStart};
    std::vector<LineBreak> fitter;
    for (const LineEnd wanted : FITTEST_FIRST) {
        if (lineEnd(wrap) == wanted) break;
        for (size_t i = wrap - 1; i >= 1 && (i >= fit || MayCarry(letters, i, fit)); --i) {
            if (letters[i].code == U' ') break;
            // The space after a "!" or between two words is where a phrase starts, and the break takes its
            // place ("遠征ですね!|向こうでも").
            if (letters[i - 1].code == U' ') {
                if (wanted == LineEnd::PhraseStart && i >= 2 && MayWrapBefore(letters, i))
                    fitter.push_back({letters[i - 1].at, 1});
                break;
            }
            if (lineEnd(i) == wanted) {
                fitter.push_back({letters[i].at});
                break;
            }
        }
    }
    // A word longer than the most carried is carried whole all the same, rather than torn.
    const auto torn = [&](size_t i) {
        return fitness(i).value_or(BreakFitness::InsideWord) == BreakFitness::InsideWord;
    };
    if (fitter.empty() && torn(wrap)) {
        for (size_t i = wrap - 1; i >= 1 && letters[i].code != U' ' && letters[i - 1].code != U' '; --i) {
            if (!torn(i)) return {LineBreak{letters[i].at}};
        }
    }
    return fitter;
}

/// How many letters after the wrap a rule may look at: a helping verb's first three.
constexpr size_t LETTERS_PAST = 3;

/// The letters from `from` on, past tags, up to the LETTERS_PAST after `through` on the same line.
std::vector<Letter> LettersOf(std::string_view source, size_t from, size_t through) {
    std::vector<Letter> letters;
    size_t past = 0;
    for (size_t at = from; at < source.size() && past < LETTERS_PAST;) {
        if (const size_t tag = Typesetter::TagLengthAt(source, at)) {
            at += tag;
            continue;
        }
        if (at > through && source[at] == '\n') break;
        if (at > through) ++past;
        std::string_view rest = source.substr(at);
        letters.push_back({at, TakeCodePoint(rest)});
        at = source.size() - rest.size();
    }
    return letters;
}

/// Where in `letters` the wrap before the byte `wrap` lies; nothing for a wrap before a pictograph, or one
/// that leaves nothing on the line.
std::optional<size_t> WrapIndex(const std::vector<Letter>& letters, size_t wrap) {
    const auto atWrap =
        std::find_if(letters.begin(), letters.end(), [&](const Letter& l) { return l.at == wrap; });
    if (atWrap == letters.end() || atWrap == letters.begin()) return std::nullopt;
    return atWrap - letters.begin();
}

/// Whether a wrap before letter `i` breaks no rule that every line keeps: a space, a closing mark or a small
/// kana would start the next line, an opening bracket end this one, or a Latin word or a number be cut.
bool MayStartLine(const std::vector<Letter>& letters, size_t i) {
    return letters[i].code != U' ' && MayWrapBefore(letters, i);
}

/// The place nearest before letter `i` where a wrap breaks no rule: the space itself, which the break takes
/// the place of, else the last fit letter of the line; nothing when the line has none.
std::optional<LineBreak> NearestFit(const std::vector<Letter>& letters, size_t i) {
    if (letters[i].code == U' ' && i + 1 < letters.size() && MayWrapBefore(letters, i) &&
        MayWrapBefore(letters, i + 1))
        return LineBreak{letters[i].at, 1};
    while (i > 0 && !MayStartLine(letters, i)) --i;
    if (i == 0) return std::nullopt;
    return LineBreak{letters[i].at};
}

/// The places fitter than the wrap before letter `i`, the fittest first; none when it is fit.
std::vector<LineBreak> FitterPlaces(const std::vector<Letter>& letters, size_t i,
                                    const PhraseStarts* phrases) {
    if (letters[i].code == U' ') {
        // No place is fitter than the space itself, which NearestFit gives.
    } else if (phrases) {
        if (std::vector<LineBreak> fitter = FitterWraps(letters, i, *phrases); !fitter.empty()) return fitter;
        if (MayWrapBefore(letters, i)) return {};
    } else if (MayWrapBefore(letters, i) && StartsPhrase(letters, i)) {
        return {};
    } else if (const auto beforePhrase = BeforePhrase(letters, i)) {
        return {*beforePhrase};
    } else if (MayWrapBefore(letters, i) && !SplitsWord(letters, i)) {
        return {};
    } else if (const auto beforeWord = BeforeWord(letters, i)) {
        return {*beforeWord};
    } else if (MayWrapBefore(letters, i)) {
        return {};
    }
    if (const std::optional<LineBreak> nearest = NearestFit(letters, i)) return {*nearest};
    return {};
}

/// How far down the text reaches.
float BottomOf(const Typesetter::Result& result) {
    float bottom = 0;
    for (const TextLayout::TextBlock& block : result.blocks) {
        if (!block.text_.empty()) bottom = std::max(bottom, block.y_ + block.font_.GetHeight());
    }
    return bottom;
}

struct Rewrap {
    /// Where the wrap was.
    size_t wrap;
    /// The better places, the best first.
    std::vector<LineBreak> better;
};

/// The first wrapped line from `from` on whose wrap has a better place.
std::optional<Rewrap> FirstRewrap(std::string_view source, const Typesetter::Result& result, size_t from,
                                  const PhraseStarts* phrases) {
    for (size_t i = 1; i < result.lines.size(); ++i) {
        const Typesetter::Line& line = result.lines[i];
        if (!line.wrapped || line.start < from) continue;
        if (auto better = BetterWraps(source, result.lines[i - 1].start, line.start, phrases);
            !better.empty())
            return Rewrap{line.start, std::move(better)};
    }
    return std::nullopt;
}

/// Whether a layout tried in place of `result` keeps the text inside its box, or reaches no further out of
/// it.
bool KeepsInBox(const TextLayout& layout, const Typesetter::Result& tried, const Typesetter::Result& result) {
    const float bottom = BottomOf(tried);
    return layout.paged_ || layout.height_ == TextLayout::UNBOUNDED || bottom <= layout.height_ ||
           bottom <= BottomOf(result);
}

/// A wrap that breaks a rule which every line keeps (MayStartLine).
struct Fault {
    size_t wrap;
    /// The nearest place where it would break none, if the line has one.
    std::optional<LineBreak> nearest;
};

/// The first wrapped line from `from` on whose wrap breaks a rule that every line keeps.
std::optional<Fault> FirstFault(std::string_view source, const Typesetter::Result& result, size_t from) {
    for (size_t i = 1; i < result.lines.size(); ++i) {
        const Typesetter::Line& line = result.lines[i];
        if (!line.wrapped || line.start < from) continue;
        const std::vector<Letter> letters = LettersOf(source, result.lines[i - 1].start, line.start);
        if (const std::optional<size_t> at = WrapIndex(letters, line.start);
            at && !MayStartLine(letters, *at))
            return Fault{line.start, NearestFit(letters, *at)};
    }
    return std::nullopt;
}

/// The most faults that a break is weighed by: a break upsets the lines after it only as far as its own
/// paragraph and the room left in the box, and each fault weighed costs a layout.
constexpr int MOST_FAULTS_WEIGHED = 4;

/// How many of the wraps from `from` on would still break a rule that every line keeps once each is moved in
/// turn to its nearest fit place, where that keeps the text inside its box; `free` as in
/// LayOutWithCleanBreaks. Counts up to `most`.
int UnmendedFaults(const TextLayout& layout, const Font& font, std::string_view source,
                   const Typesetter::Result& result, size_t from, size_t free,
                   int most = MOST_FAULTS_WEIGHED) {
    if (most <= 0) return 0;
    const std::optional<Fault> fault = FirstFault(source, result, from);
    if (!fault) return 0;
    if (const std::optional<LineBreak> nearest = fault->nearest; nearest && nearest->at > free) {
        std::string mended(source);
        mended.replace(nearest->at, nearest->replaced, "\n");
        const Typesetter::Result tried = Typesetter::Run(layout, font, mended);
        if (KeepsInBox(layout, tried, result))
            return UnmendedFaults(layout, font, mended, tried, nearest->at + 1, nearest->at + 1, most - 1);
    }
    return 1 + UnmendedFaults(layout, font, source, result, fault->wrap + 1, free, most - 1);
}

}  // namespace

std::vector<LineBreak> BetterWraps(std::string_view source, size_t lineStart, size_t wrap,
                                   const PhraseStarts* phrases) {
    const std::vector<Letter> letters = LettersOf(source, lineStart, wrap);
    const std::optional<size_t> i = WrapIndex(letters, wrap);
    if (!i) return {};
    std::vector<LineBreak> better = FitterPlaces(letters, *i, phrases);
    // A fitter place may push the text out of its box where the nearest would not.
    if (!MayStartLine(letters, *i)) {
        const std::optional<LineBreak> nearest = NearestFit(letters, *i);
        if (nearest && std::none_of(better.begin(), better.end(),
                                    [&](const LineBreak& b) { return b.at == nearest->at; }))
            better.push_back(*nearest);
    }
    return better;
}

std::optional<LineBreak> BetterWrap(std::string_view source, size_t lineStart, size_t wrap,
                                    const PhraseStarts* phrases) {
    const std::vector<LineBreak> better = BetterWraps(source, lineStart, wrap, phrases);
    return better.empty() ? std::nullopt : std::optional(better.front());
}

Typesetter::Result LayOutWithCleanBreaks(const TextLayout& layout, const Font& font) {
    std::string source = Typesetter::SourceOf(layout.text_);
    Typesetter::Result result = Typesetter::Run(layout, font, source);
    const auto wrapped = [](const Typesetter::Line& line) { return line.wrapped; };
    if (std::none_of(result.lines.begin(), result.lines.end(), wrapped)) return result;
    // The dictionary is a Japanese one; the other languages laid out alike go by the kinds of letters.
    const bool japanese = StringEx::ToLowerCase(Language::GetLanguageCode()).starts_with("ja");
    std::optional<PhraseStarts> phrases = japanese ? PhraseStarts::Of(source) : std::nullopt;
    const PhraseStarts* words = phrases ? &*phrases : nullptr;
    // Every break made lies past the first letter after the break made before it (`free`), so each pass
    // either ends, passes a wrap for good or puts one more byte of the text in front of a break of its own,
    // whatever the bytes and the box: the loop ends. A break at `free` would start an empty line, and
    // breaking there again and again would never end.
    size_t free = 0;
    for (size_t from = 0; const auto rewrap = FirstRewrap(source, result, from, words);) {
        from = rewrap->wrap + 1;
        std::optional<int> faults;
        // The best place that keeps the text inside its box and leaves no more of the lines after it to
        // start with a closing mark than the wrap would: a word carried down may take the room that a later
        // line needs to carry a letter down with its "、". None when there is no such place.
        for (const LineBreak& better : rewrap->better) {
            if (better.at <= free) continue;
            std::string broken = source;
            broken.replace(better.at, better.replaced, "\n");
            Typesetter::Result tried = Typesetter::Run(layout, font, broken);
            if (!KeepsInBox(layout, tried, result)) continue;
            if (FirstFault(broken, tried, better.at + 1)) {
                if (!faults) faults = UnmendedFaults(layout, font, source, result, rewrap->wrap, free);
                if (UnmendedFaults(layout, font, broken, tried, better.at + 1, better.at + 1) > *faults)
                    continue;
            }
            source = std::move(broken);
            result = std::move(tried);
            if (phrases) phrases->Replace(better.at, better.replaced);
            from = free = better.at + 1;
            break;
        }
    }
    return result;
}

}  // namespace framework
