// The forbidden-word list of the publisher layer: one word a line of the text resource
// Config/fobiddenWords, split at line feeds only and untrimmed, so empty lines give empty words, which
// the checks skip.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace legacy::publisher {

class ForbiddenWords {
public:
    static constexpr std::string_view RESOURCE = "Config/fobiddenWords";

    /// The first listed word found anywhere in `words`, in list order; nothing when none is.
    static std::optional<std::string> HasForbiddenWords(std::string_view words);
    /// Every occurrence of every listed word turned into as many "*" as it has UTF-16 units; a word masked
    /// earlier hides the later words that overlapped it.
    static std::string ProcessForbiddenWords(std::string_view words);

    /// Loads the list while there is none; a missing resource leaves it so, and the checks then find
    /// nothing.
    static void EnsureLoaded();
    static void SetWords(std::vector<std::string> words) { smForbiddenWords = std::move(words); }
    static void Forget() { smForbiddenWords.reset(); }

    static inline std::optional<std::vector<std::string>> smForbiddenWords;
};

}  // namespace legacy::publisher
