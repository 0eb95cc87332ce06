#include "game/state/club/streaming_data.h"

#include <algorithm>

#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/asset_reader.h"
#include "game/shell/online_layer.h"

namespace game {
namespace {

constexpr const char* WORD_SEPARATOR = "、";

constinit StreamingData* instance = nullptr;

/// A missing file reads as an empty one, so that every name passes.
std::string ReadWordFile() {
    const bool isReviewBuild = OnlineLayer::GetInstance().GetOptions().ISForShenHe;
    const auto bytes = AssetReader::GetData(isReviewBuild ? "banwordstishen.txt" : "banwords.txt");
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

StreamingData& StreamingData::GetInstance() {
    if (!instance) instance = new StreamingData;
    return *instance;
}

std::function<bool()> StreamingData::LoadBanWordData() {
    return [this, text = std::optional<std::string>()]() mutable {
        if (!text) {
            text = ReadWordFile();
            return true;
        }
        Log::Info(*text);
        A_banWords = StringUtil::Split(*text, WORD_SEPARATOR, false);
        return false;
    };
}

bool StreamingData::CheckIfHaveBanWord(const std::string& str) const {
    return std::ranges::any_of(A_banWords, [&](const std::string& word) {
        const bool isBlank = StringEx::Trim(StringUtil::Replace(word, "　", " ")).empty();
        return !isBlank && str.find(word) != std::string::npos;
    });
}

}  // namespace game
