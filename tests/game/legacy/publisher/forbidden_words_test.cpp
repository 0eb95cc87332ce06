/*
 * Runs a word filter whose list is shared static state, set directly or read on demand from a
 * resource file. Queries report the first listed match or replace matches with asterisks. The
 * fixture forgets the list after a test so that it cannot leak into the next.
 */
#include "game/legacy/publisher/forbidden_words.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets.h"
#include "platform/files.h"

namespace legacy::publisher {
namespace {

class ForbiddenWordList : public testing::Test {
protected:
    void TearDown() override { ForbiddenWords::Forget(); }
};

TEST_F(ForbiddenWordList, FindsTheFirstListedWordAndMasksInListOrder) {
    // The empty entry must match nothing. Masking "ab" first turns "xabcx" into "x**cx", so "bc"
    // has nothing left to match.
    ForbiddenWords::SetWords({"", "ab", "bc"});
    EXPECT_EQ(ForbiddenWords::HasForbiddenWords("xabcx"), "ab");
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("xabcx"), "x**cx");
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("ab-ab"), "**-**");
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("none"), "none");
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords(""), "");
    EXPECT_EQ(ForbiddenWords::HasForbiddenWords("none"), std::nullopt);
}

TEST_F(ForbiddenWordList, MasksByUtf16UnitsAndEndsOnAWordOfAsterisks) {
    ForbiddenWords::SetWords({"**", "\u99ac\u9e7f"});
    // Masking "**" gives back the same text, so the search has to move past a replacement or it
    // would never finish.
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("a**b***"), "a**b***");
    // Two characters of three UTF-8 bytes apiece become two asterisks, not six.
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("\u99ac\u9e7f!"), "**!");
}

TEST_F(ForbiddenWordList, ReadsTheResourceLinesUntrimmedAndTreatsNoneAsEmpty) {
    const auto folder = std::filesystem::temp_directory_path() / "forbidden_words_assets";
    const std::string previous = platform::Assets::GetFolder();
    platform::Assets::SetFolder(folder.string());
    // With no file yet, text passes unchanged and the list stays unset, which lets a later query
    // load it.
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("abc"), "abc");
    EXPECT_FALSE(ForbiddenWords::smForbiddenWords);

    const std::string text = "bad\r\n\nworse";
    platform::Files::Write((folder / "Data/Config/fobiddenWords.txt").string(),
                           std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // Lines are cut at the line feed alone, so the entry is "bad" plus a carriage return and plain
    // "bad" does not match.
    EXPECT_EQ(ForbiddenWords::HasForbiddenWords("bad words"), std::nullopt);
    EXPECT_EQ(ForbiddenWords::HasForbiddenWords("bad\r\n"), "bad\r");
    EXPECT_EQ(ForbiddenWords::ProcessForbiddenWords("worse"), "*****");
    platform::Assets::SetFolder(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace legacy::publisher
