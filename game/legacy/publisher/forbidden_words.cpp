#include "game/legacy/publisher/forbidden_words.h"

#include "framework/base/string_ex.h"
#include "game/legacy/publisher/text_resource.h"

namespace legacy::publisher {
namespace {

const std::vector<std::string>& ListOrNone() {
    static const std::vector<std::string> none;
    return ForbiddenWords::smForbiddenWords ? *ForbiddenWords::smForbiddenWords : none;
}

}  // namespace

void ForbiddenWords::EnsureLoaded() {
    if (smForbiddenWords) return;
    const auto text = LoadTextResource(RESOURCE);
    if (!text) return;
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        words.push_back(text->substr(start, end - start));
    words.push_back(text->substr(start));
    smForbiddenWords = std::move(words);
}

std::optional<std::string> ForbiddenWords::HasForbiddenWords(std::string_view words) {
    EnsureLoaded();
    for (const std::string& word : ListOrNone())
        if (!word.empty() && words.find(word) != std::string_view::npos) return word;
    return std::nullopt;
}

std::string ForbiddenWords::ProcessForbiddenWords(std::string_view words) {
    EnsureLoaded();
    std::string text(words);
    for (const std::string& word : ListOrNone()) {
        if (word.empty()) continue;
        const std::string mask(framework::StringEx::Length(word), '*');
        // The search goes on after each mask, so a word of asterisks cannot find its own mask again.
        for (size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += mask.size())
            text.replace(at, word.size(), mask);
    }
    return text;
}

}  // namespace legacy::publisher
