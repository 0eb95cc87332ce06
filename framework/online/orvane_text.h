// The texts of the service screens in the current language: the language tables first, then a small
// table of the service's own texts for English.
#pragma once

#include <cstdint>
#include <string>

namespace framework {

class OrvaneText {
public:
    static std::string LT(const std::string& text);
    /// Fills "<0>", "<1>" ... with the translations of the tab-separated `args`.
    static std::string LT(const std::string& text, const std::string& args);
    static std::string LT(const std::string& text, int64_t arg);
};

}  // namespace framework
