/*
 * Checks names against a list of banned words read from a text file, first with files written for
 * the test and then with the shipped one. Loading runs in steps, and a name is then either let
 * through, refused for a word in it, or refused because the list could not be read.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/state/club/streaming_data.h"
#include "platform/assets.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class BannedWords : public GameTest {
protected:
    // LoadBanWordData only hands back the work as a callable; the list is complete once a call
    // returns false, so the loop must run to its end before a name is checked.
    void Load() {
        const auto step = words.LoadBanWordData();
        while (step()) {
        }
    }

    StreamingData words;
};

// Points the asset folder at a temporary one. Members are initialised before the constructor's
// body runs, so shipped_ holds the earlier folder by the time SetFolder replaces it, and the
// destructor can put it back.
class WordFile : public BannedWords {
protected:
    WordFile() {
        std::filesystem::create_directories(folder_ / "Data");
        platform::Assets::SetFolder(folder_);
    }
    ~WordFile() override {
        platform::Assets::SetFolder(shipped_);
        std::filesystem::remove_all(folder_);
    }

    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path folder_ =
        std::filesystem::path(testing::TempDir()) / ("banned-words-" + std::to_string(getpid()));
    const std::filesystem::path file_ = folder_ / "Data/banwords.txt";
    const std::string shipped_ = platform::Assets::GetFolder();
};

TEST_F(WordFile, GivesWordsThatAreFoundAnywhereInAName) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Load. Only the mark 、 separates words: the line break stays part of the second, which is why
    // "x\ncd" is refused and "cd" passes. Empty and blank pieces are dropped, or "a b" would be
    // refused for its space.
    std::ofstream(file_) << "ab、\ncd、、 、　";
    Load();
    for (const char* name : {"xaby", "x\ncd"})
        EXPECT_EQ(words.RefusalOf(name), StreamingData::BANNED_WORD_MESSAGE) << name;
    for (const char* name : {"cd", "AB", "a b", "山田　太郎", ""})
        EXPECT_EQ(words.RefusalOf(name), std::nullopt) << name;
}

TEST_F(WordFile, ThatCannotBeReadLetsNoNameThrough) {
    const struct {
        const char* fault;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"missing", [](const auto&) {}},
        {"empty", [](const auto& file) { std::ofstream{file}; }},
        {"not a file", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"not UTF-8", [](const auto& file) { std::ofstream(file) << "ab、\xFF\xFE"; }},
    };
    for (const auto& c : cases) {
        // remove_all also takes away the directory that one of the cases puts in the file's place.
        std::filesystem::remove_all(file_);
        c.make(file_);
        Load();
        for (const char* name : {"Persio High", "ab"})
            EXPECT_EQ(words.RefusalOf(name), StreamingData::UNCHECKED_MESSAGE) << c.fault << ": " << name;
    }
    std::filesystem::remove_all(file_);
    std::ofstream(file_) << "ab";
    Load();
    EXPECT_EQ(words.RefusalOf("Persio High"), std::nullopt) << "once the file can be read again";
}

TEST_F(BannedWords, AreTheOneListThatEveryNameIsCheckedAgainst) {
    StreamingData& shared = StreamingData::GetInstance();
    // The list is shared by the whole process, so it is copied here and put back for the tests
    // that follow.
    const Vector<std::string> kept = shared.A_banWords;
    shared.A_banWords = {"ab"};
    EXPECT_TRUE(StreamingData::GetInstance().CheckIfHaveBanWord("xaby"));
    shared.A_banWords = kept;
}

TEST_F(BannedWords, ShipWithTheGame) {
    Load();
    // More than one word shows that the shipped text was also split, not merely read.
    EXPECT_GT(words.A_banWords.Size(), 1);
    EXPECT_FALSE(words.CheckIfHaveBanWord("Persio High"));
}

}  // namespace

}  // namespace game
