// The language as a test found it, put back when the test ends.
#pragma once

#include "framework/text/language.h"
#include "framework/text/pack_checkpoint.h"
#include "tests/support/platform/value_scope.h"

namespace framework {

/// Restores the language, its pack and every table of texts, the built-in ones included.
class LanguageScope {
    const test::ValueScope<std::atomic<int>> language_{Language::language_};
    const Language::Checkpoint checkpoint_{};
};

}  // namespace framework
