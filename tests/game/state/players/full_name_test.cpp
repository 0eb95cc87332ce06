/*
 * Checks when FullName puts a space between family and given name, with the language set anew for
 * each case.
 */
#include "game/state/players/full_name.h"

#include <gtest/gtest.h>

#include "framework/text/language.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using framework::Language;

// ë and É lie outside ASCII, so a plain ASCII check would run Zoë and Élan together. Half-width
// kana do not count as Latin, and an empty given name leaves no trailing space.
TEST(FullName, RunsTogetherInJapaneseUnlessLatinLettersMeet) {
    const struct {
        int language;
        const char *family, *given, *full;
    } cases[] = {
        {Language::JAPANESE, "山田", "太郎", "山田太郎"},
        {Language::JAPANESE, "Ozora", "Kyuji", "Ozora Kyuji"},
        {Language::JAPANESE, "Zoë", "Élan", "Zoë Élan"},
        {Language::JAPANESE, "Ozora", "球児", "Ozora球児"},
        {Language::JAPANESE, "山田", "Ken", "山田Ken"},
        {Language::JAPANESE, "ﾏﾈ", "子", "ﾏﾈ子"},
        {Language::JAPANESE, "Ozora", "", "Ozora"},
        {Language::ENGLISH, "山田", "太郎", "山田 太郎"},
        {Language::ENGLISH, "Ozora", "Kyuji", "Ozora Kyuji"},
    };
    for (const auto& c : cases) {
        // Named so that it lives until the end of the loop body; an unnamed temporary would be
        // gone before the check.
        const test::ValueScope<std::atomic<int>> language(Language::language_, c.language);
        EXPECT_EQ(FullName(c.family, c.given), c.full) << c.family << c.given;
    }
}

}  // namespace
}  // namespace game
