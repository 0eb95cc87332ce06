/*
 * Checks how the language configuration is read from its text and how its entries change the
 * built-in settings of a language. Each text goes through `Loaded`, with English as the priority
 * language for the length of the test, because that language decides which sections apply.
 */
#include "framework/text/language_config.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/text/language.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

/// Call in English.
LanguageConfig Loaded(const std::string& text) {
    LanguageConfig config;
    // Has to be set before the text is loaded; a configuration left as constructed reports
    // `Disable` for a language.
    config.enable_ = true;
    config.Load(StringEx::GetBytes(text));
    return config;
}

// "not read" has no "=" and would throw if the Japanese section were read. Section names, keys and
// codes ignore case, and an entry for `zh` reaches `zh-TW`, while `!ko-KR` changes `ko-kr` and
// leaves `ko` at its default.
TEST(LanguageConfig, MergesItsEntriesWithTheDefaults) {
    const test::ValueScope english(Language::priorityLanguage_, Language::ENGLISH);
    const LanguageConfig config = Loaded(
        "before any header\n[Language Settings ja]\nnot read\n[languagesettings-mu]\n; a comment\n"
        "code = zh\npriority = 2\ncode = !ko-KR\nflag = switch|\nCode=fr\npriority=2\nflag = Create\n"
        "[language settings]\ncode = !en\n");
    const struct {
        const char* code;
        int priority, flag;
    } cases[] = {{"zh-TW", 203, 3}, {"ko-kr", 1, 5},   {"ko", 0, 3},
                 {"fr", 201, 2},    {"en-US", 200, 3}, {"ja-JP", 100, 3}};
    for (const auto& c : cases) {
        const auto settings = config.GetLanguageSettings(c.code);
        EXPECT_EQ(settings.priority_, c.priority) << c.code;
        EXPECT_EQ(settings.flag_, c.flag) << c.code;
    }
    EXPECT_TRUE(LanguageConfig().GetLanguageSettings("ja").Check(LanguageConfig::Disable));
}

// The faults are a version with a fraction, a line without "=", an unknown flag beside a known
// one, and a priority with no code before it.
TEST(LanguageConfig, RefusesMalformedLines) {
    const test::ValueScope english(Language::priorityLanguage_, Language::ENGLISH);
    for (const char* text : {"[config]\nversion = 1.5", "[config]\nno key",
                             "[global settings]\nflag = switch|foo", "[language settings]\npriority = 1"})
        EXPECT_THROW(Loaded(text), FormatException) << text;
}

}  // namespace
}  // namespace framework
