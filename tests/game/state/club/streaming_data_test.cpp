#include <filesystem>
#include <fstream>

#include "framework/base/scope_exit.h"
#include "game/state/club/streaming_data.h"
#include "platform/assets.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class BannedWords : public GameTest {
protected:
    void Load() {
        const auto step = words.LoadBanWordData();
        while (step()) {
        }
    }

    StreamingData words;
};

TEST_F(BannedWords, AreFoundAnywhereInAName) {
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("banned-words-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Data");
    const std::string shipped = platform::Assets::GetFolder();
    platform::Assets::SetFolder(folder);
    const framework::ScopeExit restore([&] { platform::Assets::SetFolder(shipped); });
    Load();
    EXPECT_FALSE(words.CheckIfHaveBanWord("ab"));

    std::ofstream(folder / "Data/banwords.txt") << "ab、\ncd、、 、　";
    Load();
    std::filesystem::remove_all(folder);
    for (const char* name : {"xaby", "x\ncd"}) EXPECT_TRUE(words.CheckIfHaveBanWord(name)) << name;
    for (const char* name : {"cd", "AB", "a b", "山田　太郎", ""})
        EXPECT_FALSE(words.CheckIfHaveBanWord(name)) << name;
}

TEST_F(BannedWords, ShipWithTheGame) {
    Load();
    EXPECT_GT(words.A_banWords.Size(), 1);
    EXPECT_FALSE(words.CheckIfHaveBanWord("Persio High"));
}

}  // namespace

}  // namespace game
