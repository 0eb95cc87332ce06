#include "game/legacy/publisher/forbidden_words.h"

#include "game/legacy/publisher/text_resource.h"
#include "game/legacy/util/lib.h"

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
    return util::Lib::MaskWords(words, ListOrNone());
}

}  // namespace legacy::publisher
