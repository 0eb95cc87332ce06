// The built-in blocked-word masking of the older utility class. Matching is exact: no folding of case,
// kana or width, and a word that overlaps one masked before it is not found any more.
#include "framework/base/string_ex.h"
#include "framework/io/config.h"
#include "game/legacy/util/lib.h"

namespace legacy::util {

namespace {

constexpr std::string_view BLOCKED_WORD_TEXT =
#include "game/legacy/util/blocked_words.inc"
    ;

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

const std::vector<std::string>& Lib::BlockedWords() {
    static const std::vector<std::string> words = SplitLines(BLOCKED_WORD_TEXT);
    return words;
}

std::string Lib::ConvBlockWord(const std::optional<std::string>& str) {
    if (!str) return {};
    if (framework::Config::LANGUAGE != framework::Config::LANGUAGE_JAPANESE) return *str;
    return MaskWords(*str, BlockedWords());
}

std::string Lib::MaskWords(std::string_view text, const std::vector<std::string>& words) {
    std::string masked(text);
    for (const std::string& word : words) {
        if (word.empty()) continue;
        const std::string mask(static_cast<size_t>(framework::StringEx::Length(word)), '*');
        for (size_t at = 0; (at = masked.find(word, at)) != std::string::npos; at += mask.size())
            masked.replace(at, word.size(), mask);
    }
    return masked;
}

}  // namespace legacy::util
