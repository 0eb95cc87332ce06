// The words of a Japanese sentence and what part of speech each is, read with the system's morphological
// dictionary. Line breaking uses them to keep a word, and the particles that lean on it, on one line.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class PartOfSpeech {
    Noun,
    /// A noun that takes する to make a verb: "練習", "タップ".
    NounTakingSuru,
    /// A noun that stands only after another word: "こと", "の" of "のです".
    DependentNoun,
    /// A suffix after a noun or a verb: "年生", "さ" of "うまさ", "れ" of "される".
    Suffix,
    /// "お" and "ご" before a noun.
    Prefix,
    Verb,
    /// A form of する.
    Suru,
    /// A verb that helps the one before: "ください", "いる", "しまう".
    DependentVerb,
    Adjective,
    /// An adjective that helps the word before: "いい" of "てもいい".
    DependentAdjective,
    /// The "の" that joins a noun to the next one.
    GenitiveParticle,
    Particle,
    Auxiliary,
    Mark,
    /// Adverbs, conjunctions, interjections and the like, which stand on their own.
    Other,
};

struct JapaneseWord {
    /// Bytes of the sentence before the word.
    size_t at;
    size_t size;
    PartOfSpeech part;
};

/// The words of a UTF-8 sentence in order; spaces belong to no word. Nothing when the dictionary is not
/// installed. Safe to call from any thread.
std::optional<std::vector<JapaneseWord>> SplitJapaneseWords(std::string_view sentence);

}  // namespace platform
