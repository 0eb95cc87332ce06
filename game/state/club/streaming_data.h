// The words that an entered name must not contain.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class StreamingData {
public:
    static constexpr const char* BANNED_WORD_MESSAGE = "不可使用禁用词，请重试";
    static constexpr const char* UNCHECKED_MESSAGE = "禁止語の一覧が読めないため、名前を確かめられません。";

    static StreamingData& GetInstance();

    /// A task to step once per frame; it answers true while there is more to do.
    std::function<bool()> LoadBanWordData();
    bool CheckIfHaveBanWord(const std::string& str) const;
    /// The message that refuses `name`: it holds a banned word, or the list could not be read, so that no
    /// name can be checked. Nothing when the name may be taken.
    std::optional<std::string> RefusalOf(const std::string& name) const;

    Vector<std::string> A_banWords;  ///< Empty until the file has been read.
    /// The file was missing, empty, could not be read or was not UTF-8; names are then refused, never let
    /// through.
    bool unreadable_ = false;
};

}  // namespace game
