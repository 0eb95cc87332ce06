// Where the words and the phrases of a Japanese text begin: the places that a line may break at without
// tearing a word apart or starting a line with a particle that belongs to the word before.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace framework {

/// How fit a place between two letters is for a line break, the least fit first.
enum class BreakFitness : uint8_t {
    /// Inside a word, or before a particle, an ending or a suffix that leans on the word before.
    InsideWord,
    /// Between the words of one phrase: "全国|大会", "今日の|選手".
    BetweenWords,
    /// Before a phrase that goes with the one before it, as a noun goes with the "の" before it.
    BeforeBoundPhrase,
    /// Before a phrase of its own: after a case particle or a verb.
    BeforePhrase,
    /// Before the first phrase of a clause or a sentence: after "、" or "。".
    BeforeClause,
};

/// For each byte of a laid-out source (Typesetter::SourceOf), how fit it is for a line break before it.
class PhraseStarts {
public:
    /// Each line of the source read as Japanese, tags left out; nothing when no words can be found in it.
    static std::optional<PhraseStarts> Of(std::string_view source);

    /// InsideWord past the end.
    BreakFitness At(size_t byte) const;
    /// Follows the source as `replaced` bytes at `at` become one newline.
    void Replace(size_t at, size_t replaced);

private:
    std::vector<BreakFitness> fitness_;
};

}  // namespace framework
