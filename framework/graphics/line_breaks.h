// Where a line of Japanese may wrap. It may at almost any letter, but not so that a closing mark or a small
// kana starts a line or an opening bracket ends one, nor inside a Latin word or a number; and it had better
// not inside a Japanese word when the word starts close by.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/graphics/phrase_starts.h"
#include "framework/graphics/typesetter.h"

namespace framework {

struct LineBreak {
    /// The byte of a laid-out source (Typesetter::SourceOf) before which the line breaks.
    size_t at;
    /// Bytes that the break takes the place of: the space between two words, which no line should start with.
    size_t replaced = 0;
};

/// Where a line that begins at `lineStart` and wraps before the letter at `wrap` had better break: at that
/// letter when it is a space between words, else before an earlier letter of the line: the start of the
/// phrase that the wrap splits, or failing that of the word; nothing when `wrap` is a fit place or the line
/// has none. Words and phrases are the dictionary's when `phrases` are given, else guessed from the kinds of
/// letters, as for a language with no dictionary.
std::optional<LineBreak> BetterWrap(std::string_view source, size_t lineStart, size_t wrap,
                                    const PhraseStarts* phrases = nullptr);
/// BetterWrap's place first, then the next best ones, for a line whose best place would push the text out
/// of its box.
std::vector<LineBreak> BetterWraps(std::string_view source, size_t lineStart, size_t wrap,
                                   const PhraseStarts* phrases);

/// Lays the layout's text out as Typesetter::Run does, with a line break of its own wherever BetterWrap finds
/// a fitter place than the box's edge, unless the text would then reach further out of its box.
Typesetter::Result LayOutWithCleanBreaks(const TextLayout& layout, const Font& font);

}  // namespace framework
