/*
 * Checks the game's command line and the opening of the platform. Parse turns a list of words into
 * Options and an exit code, while the Launch tests skip it and hand Options straight to
 * OpenPlatform, with no display, to see which starts are refused, in what words, and what becomes
 * of the data folder. A start that succeeds leaves the engine open, so those tests end with
 * Engine::Close.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "platform/folder_lock.h"
#include "platform/screen.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace app {
namespace {

// Returns nothing when the game should go on, else the exit code: 0 after --version, 2 for a
// refused option. The program's name goes in front because the parser takes the first entry of
// argv for it.
std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
    CLI::App commandLine("", "persio");
    AddGameOptions(commandLine, options);
    arguments.insert(arguments.begin(), "persio");
    return ParseCommandLine(commandLine, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreReadOrRefused) {
    Options options;
    EXPECT_EQ(Parse({"--size", "800x600", "--lang", "ja"}, options), std::nullopt);
    EXPECT_EQ(std::tie(options.width, options.height, options.language), std::tuple(800, 600, "ja"));
    EXPECT_EQ(Parse({"--version"}, options), 0);
    for (const char* bad : {"--size=800", "--size=800x600x2", "--size=10x10", "--size=300x600", "--lang=fr",
                            "--assets=/no/such", "--x"}) {
        EXPECT_EQ(Parse({bad}, options), 2) << bad;
    }
}

TEST(Launch, RefusesAnUnusableDataFolderAndMissingContent) {
    const platform::ScratchDataFolder empty;
    // /dev/null is no folder and /proc takes no new files, so neither can hold data. The last two
    // rows have a usable data folder, but assets without a game pack.
    const struct {
        std::string dataDir, assetsDir, complaint;
    } cases[] = {{"/dev/null/saves", "", "cannot use the data folder"},
                 {"/proc", "", "cannot use the data folder"},
                 {empty.path, empty.path, "no game content"},
                 {empty.path, "/proc/sys/kernel", "no game content"}};
    for (const auto& c : cases) {
        const auto open = [&] {
            OpenPlatform({.dataDir = c.dataDir, .assetsDir = c.assetsDir}, platform::Display::None);
        };
        EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.complaint)))
            << c.dataDir << " " << c.assetsDir;
    }
}

TEST(Launch, OpensAWindowNarrowerThanTheNarrowestScreenWithThatScreenInIt) {
    const platform::ScratchDataFolder folder;
    const uint8_t pack[] = {1};
    platform::Files::Write(folder.path + "/assets/Data/pack", pack);
    OpenPlatform({.dataDir = folder.path, .assetsDir = folder.path + "/assets", .width = 800, .height = 720},
                 platform::Display::None);
    // 800 x 720 is narrower than 4:3, so the screen keeps the width and its height becomes 800 * 3
    // / 4 = 600.
    EXPECT_EQ(std::pair(platform::Screen::GetWidth(), platform::Screen::GetHeight()), std::pair(800, 600));
    platform::Engine::Close();
}

TEST(Launch, LeavesADataFolderThatAnotherCopyPlaysOnAsItIs) {
    const platform::ScratchDataFolder folder;
    const uint8_t pack[] = {1};
    platform::Files::Write(folder.path + "/assets/Data/pack", pack);
    const std::string leftover = folder.path + "/preferences/.unfinished-crash";
    platform::Files::Append(leftover, pack);
    const Options options{.dataDir = folder.path, .assetsDir = folder.path + "/assets"};

    auto other = platform::FolderLock::Take(folder.path);
    ASSERT_TRUE(other);
    try {
        OpenPlatform(options, platform::Display::None);
        ADD_FAILURE() << "started on a folder in use";
    } catch (const StartFailure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("another copy of the game is already playing"));
        EXPECT_THAT(failure.Japanese(), testing::HasSubstr("同じデータフォルダで、別のゲームが起動中です"));
    }
    // The lock has to come before the clearing of leftovers: the running copy could still be
    // writing such a file.
    EXPECT_TRUE(platform::Files::Exists(leftover)) << "the refused copy cleaned the other's folder";

    other.reset();
    OpenPlatform(options, platform::Display::None);
    EXPECT_FALSE(platform::Files::Exists(leftover));
    EXPECT_FALSE(platform::FolderLock::Take(folder.path)) << "the game holds its folder";
    // Opening again in the process that holds the lock must not count as another copy; a refusal
    // would throw here.
    OpenPlatform(options, platform::Display::None);
    platform::Engine::Close();
}

}  // namespace
}  // namespace app
