/*
 * Keeps the list of banned words and decides whether an entered name is refused. LoadBanWordData
 * returns a step to be called until it gives false: the first call reads the file, the second
 * splits it into words and stores them. If the file could not be used, RefusalOf refuses every
 * name.
 */
#include "game/state/club/streaming_data.h"

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/utf8.h"
#include "framework/io/asset_reader.h"
#include "game/shell/online_layer.h"

namespace game {
namespace {

constexpr const char* WORD_SEPARATOR = "、";

// Created by the first GetInstance and then kept for the rest of the run.
constinit StreamingData* instance = nullptr;

/// The words as written, or nothing when the file cannot serve: the reason is logged with its name.
std::optional<std::string> ReadWordFile() {
    const bool isReviewBuild = OnlineLayer::GetInstance().GetOptions().ISForShenHe;
    const std::string file = isReviewBuild ? "banwordstishen.txt" : "banwords.txt";
    const auto refuse = [&](const std::string& reason) {
        Log::DebugLog(file + " " + reason + "; entered names are refused until it can be read");
        return std::nullopt;
    };
    try {
        const auto bytes = AssetReader::GetData(file);
        if (!bytes) return refuse("is missing");
        // The shipped list is never empty; one that is was cut to nothing.
        if (bytes->empty()) return refuse("is empty");
        std::string text(bytes->begin(), bytes->end());
        if (!framework::IsUtf8(text)) return refuse("is not UTF-8 text");
        return text;
    } catch (const std::exception& e) {
        return refuse("cannot be read: " + framework::DescribeException(e));
    }
}

}  // namespace

StreamingData& StreamingData::GetInstance() {
    if (!instance) instance = new StreamingData;
    return *instance;
}

std::function<bool()> StreamingData::LoadBanWordData() {
    // The outer optional is empty until the file has been read; the inner one is empty when the
    // reading failed. The lambda is mutable because it keeps the text from the first call to the
    // second, and it holds `this`, so the object must outlive it.
    return [this, text = std::optional<std::optional<std::string>>()]() mutable {
        if (!text) {
            text = ReadWordFile();
            return true;
        }
        // Set anew by each load, so a later successful one lets names through again.
        unreadable_ = !*text;
        Log::Info(text->value_or(""));
        A_banWords = StringUtil::Split(text->value_or(""), WORD_SEPARATOR, false);
        return false;
    };
}

bool StreamingData::CheckIfHaveBanWord(const std::string& str) const {
    return std::ranges::any_of(A_banWords, [&](const std::string& word) {
        // A blank word would be found in nearly any name, and an empty one in all of them, so both
        // are skipped. Full-width spaces become plain ones first so that a word made only of them
        // counts as blank too.
        const bool isBlank = StringEx::Trim(StringUtil::Replace(word, "　", " ")).empty();
        return !isBlank && str.find(word) != std::string::npos;
    });
}

std::optional<std::string> StreamingData::RefusalOf(const std::string& name) const {
    // This must come first: after a failed load the list has no words to match, and the name would
    // pass the check below.
    if (unreadable_) return UNCHECKED_MESSAGE;
    if (CheckIfHaveBanWord(name)) return BANNED_WORD_MESSAGE;
    return std::nullopt;
}

}  // namespace game
