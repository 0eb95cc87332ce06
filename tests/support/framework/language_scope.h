// The language as a test found it, put back when the test ends.
#pragma once

#include "framework/text/language.h"
#include "framework/text/pack_checkpoint.h"
#include "tests/support/platform/value_scope.h"

namespace framework {

/// Restores the language, its pack and every table of texts, the built-in ones included.
class LanguageScope {
public:
    LanguageScope() = default;
    /// Plays the test in `language`, Language::JAPANESE or ENGLISH, with no pack switched to, whatever an
    /// earlier test of the process decided.
    explicit LanguageScope(int language) {
        Language::language_ = language;
        Language::priorityLanguage_ = Language::UNDECIDED;
    }

private:
    const test::ValueScope<std::atomic<int>> language_{Language::language_};
    const Language::Checkpoint checkpoint_{};
};

}  // namespace framework
