#include "framework/graphics/phrase_starts.h"

#include <algorithm>
#include <span>
#include <string>

#include "framework/base/utf8.h"
#include "framework/graphics/typesetter.h"
#include "framework/text/latin_letters.h"
#include "platform/japanese_words.h"

namespace framework {
namespace {

using platform::JapaneseWord;
using platform::PartOfSpeech;

/// The letters of one line of the source without its tags, and the source byte of each of their bytes.
struct PlainLine {
    std::string text;
    std::vector<size_t> sourceAt;
};

PlainLine PlainLineOf(std::string_view source, size_t from, size_t to) {
    PlainLine line;
    for (size_t at = from; at < to;) {
        if (const size_t tag = Typesetter::TagLengthAt(source, at)) {
            at += tag;
            continue;
        }
        line.text += source[at];
        line.sourceAt.push_back(at++);
    }
    return line;
}

bool IsLetter(char32_t code) {
    // Kana, kanji, their full-width and half-width forms, and the marks that lengthen or repeat a letter.
    return IsLatinLetter(code) || (code >= U'0' && code <= U'9') ||
           (code >= U'\u3040' && code <= U'\u30FF') || (code >= U'\u3400' && code <= U'\u9FFF') ||
           code == U'々' || (code >= U'\uFF10' && code <= U'\uFF5A') ||
           (code >= U'\uFF66' && code <= U'\uFF9F');
}

/// A word made of marks only is a mark, whatever the dictionary takes it for: "[" may be read as a noun.
PartOfSpeech PartOf(const JapaneseWord& word, std::string_view text) {
    std::string_view letters = text.substr(word.at, word.size);
    while (!letters.empty()) {
        if (IsLetter(TakeCodePoint(letters))) return word.part;
    }
    return PartOfSpeech::Mark;
}

/// Marks that open a bracket or a quotation, before which a phrase begins.
constexpr std::u32string_view OPENING_MARKS = U"([{（［｛「『【〔〈《〘〖〚〝｟“‘｢";

bool Opens(std::string_view text, const JapaneseWord& word) {
    std::string_view letters = text.substr(word.at, word.size);
    return OPENING_MARKS.find(TakeCodePoint(letters)) != std::u32string_view::npos;
}

bool IsNoun(PartOfSpeech part) {
    return part == PartOfSpeech::Noun || part == PartOfSpeech::NounTakingSuru || part == PartOfSpeech::Suffix;
}

/// Marks after which a clause begins afresh.
constexpr std::u32string_view CLAUSE_ENDS = U"、。，．！？!?…‥";

bool EndsClause(std::string_view text, const JapaneseWord& word) {
    std::string_view letters = text.substr(word.at, word.size);
    while (!letters.empty()) {
        if (CLAUSE_ENDS.find(TakeCodePoint(letters)) == std::u32string_view::npos) return false;
    }
    return true;
}

/// The particle that quotes what comes before it, and the beginnings of the verb of saying after it: the two
/// read as one ending, "忘れたという", "言ったと言う" ("忘れたと|いう" reads badly).
constexpr std::string_view QUOTING[] = {"と"};       // letters, so untranslated
constexpr std::string_view SAYING[] = {"い", "言"};  // letters, so untranslated

bool IsOneOf(std::string_view text, const JapaneseWord& word, std::span<const std::string_view> forms,
             bool whole) {
    const std::string_view letters = text.substr(word.at, word.size);
    return std::any_of(forms.begin(), forms.end(), [&](std::string_view form) {
        return whole ? letters == form : letters.starts_with(form);
    });
}

/// What a word is to the words around it.
struct Word {
    PartOfSpeech part;
    bool opens;
    bool endsClause;
    /// The particle that quotes, or a verb of saying.
    bool quotes, says;
};

/// How fit the place before word `i` is for a break, from the parts of speech of the words around it.
BreakFitness FitnessBefore(const std::vector<Word>& words, size_t i) {
    const PartOfSpeech before = words[i - 1].part, part = words[i].part;
    const auto phrase = [&] {
        if (words[i - 1].endsClause) return BreakFitness::BeforeClause;
        return before == PartOfSpeech::GenitiveParticle ? BreakFitness::BeforeBoundPhrase
                                                        : BreakFitness::BeforePhrase;
    };
    if (before == PartOfSpeech::Prefix) return BreakFitness::InsideWord;
    switch (part) {
        case PartOfSpeech::Particle:
        case PartOfSpeech::GenitiveParticle:
        case PartOfSpeech::Auxiliary:
        case PartOfSpeech::Suffix: return BreakFitness::InsideWord;
        case PartOfSpeech::Mark:
            // Closing marks and stops are kept off the start of a line by rules of their own.
            return words[i].opens ? phrase() : BreakFitness::InsideWord;
        case PartOfSpeech::DependentVerb:
        case PartOfSpeech::DependentAdjective:
            // "して|ください", "見直しても|いい"; without the particle it is an ending.
            return before == PartOfSpeech::Particle ? BreakFitness::BeforePhrase : BreakFitness::InsideWord;
        case PartOfSpeech::Suru: return IsNoun(before) ? BreakFitness::InsideWord : phrase();
        case PartOfSpeech::Verb:
            // A verb joined to the one before: "ふり|おくれる".
            if (before == PartOfSpeech::Verb) return BreakFitness::InsideWord;
            if (words[i - 1].quotes && words[i].says) return BreakFitness::BeforeBoundPhrase;
            return phrase();
        case PartOfSpeech::Noun:
        case PartOfSpeech::NounTakingSuru: return IsNoun(before) ? BreakFitness::BetweenWords : phrase();
        default: return phrase();
    }
}

}  // namespace

std::optional<PhraseStarts> PhraseStarts::Of(std::string_view source) {
    PhraseStarts starts;
    starts.fitness_.assign(source.size(), BreakFitness::InsideWord);
    for (size_t from = 0; from < source.size();) {
        const size_t end = std::min(source.find('\n', from), source.size());
        const PlainLine line = PlainLineOf(source, from, end);
        const auto words = platform::SplitJapaneseWords(line.text);
        if (!words) return std::nullopt;
        std::vector<Word> read;
        for (const JapaneseWord& word : *words) {
            PartOfSpeech part = PartOf(word, line.text);
            // A dependent noun of one letter is an ending: "の" and "ん" of "のです", "んです"; a longer one,
            // such as "こと", is a word of its own.
            if (part == PartOfSpeech::DependentNoun)
                part = word.size <= 3 ? PartOfSpeech::Suffix : PartOfSpeech::Noun;
            const bool mark = part == PartOfSpeech::Mark;
            read.push_back({part, mark && Opens(line.text, word), mark && EndsClause(line.text, word),
                            part == PartOfSpeech::Particle && IsOneOf(line.text, word, QUOTING, true),
                            part == PartOfSpeech::Verb && IsOneOf(line.text, word, SAYING, false)});
        }
        for (size_t i = 1; i < read.size(); ++i)
            starts.fitness_[line.sourceAt[(*words)[i].at]] = FitnessBefore(read, i);
        from = end + 1;
    }
    return starts;
}

BreakFitness PhraseStarts::At(size_t byte) const {
    return byte < fitness_.size() ? fitness_[byte] : BreakFitness::InsideWord;
}

void PhraseStarts::Replace(size_t at, size_t replaced) {
    fitness_.erase(fitness_.begin() + at, fitness_.begin() + at + replaced);
    fitness_.insert(fitness_.begin() + at, BreakFitness::InsideWord);
}

}  // namespace framework
