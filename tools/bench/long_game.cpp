/*
 * Plays one long game by autoplay, copies its saves at each April, and hands those copies to the
 * benchmarks. SetRunFolder must come first, since all paths are built from that folder.
 */
#include "tools/bench/long_game.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bench/scratch_game.h"
#include "tools/drive/commands.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int FIRST_YEAR = 2;
constexpr int LAST_YEAR = 7;
constexpr int MONTHS_PER_YEAR = 12;
constexpr uint32_t SEED = 1;

fs::path runFolder;

fs::path YearFolder(int year) {
    return runFolder / ("year" + std::to_string(year));
}

fs::path MemoryFile() {
    return runFolder / "april_memory.json";
}

/// Plays from a new game to April of the last year, copying the data folder at each April on the way.
void PlayLongGame() {
    Json memory = Json::array();
    PlayScratchGame(SEED, platform::Display::None, [&](drive::Driver& driver) -> drive::Task<> {
        co_await StartNewGame(driver);
        // The first value is taken right after the new game starts, so the array ends up with
        // seven: this one and one for each of the years 2 to 7.
        memory.push_back(ResidentMegabytes());
        for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
            Json reply;
            drive::Call call{driver, std::to_string(MONTHS_PER_YEAR), reply};
            co_await drive::Autoplay(call);
            CopySaves(YearFolder(year));
            memory.push_back(ResidentMegabytes());
        }
    });
    // Written last, because GameInYear takes this file as the sign that all the year folders are
    // there.
    std::ofstream(MemoryFile()) << memory.dump();
}

}  // namespace

void SetRunFolder(const fs::path& folder) {
    runFolder = folder;
}

const fs::path& RunFolder() {
    return runFolder;
}

fs::path GameInYear(int year) {
    if (year < FIRST_YEAR || year > LAST_YEAR) throw std::out_of_range("no long game in that year");
    if (!fs::exists(MemoryFile())) InOwnProcess(PlayLongGame);
    return YearFolder(year);
}

Json AprilResidentMegabytes() {
    // Called only to make sure that the long game has been played and the file exists.
    GameInYear(LAST_YEAR);
    return Json::parse(std::ifstream(MemoryFile()));
}

}  // namespace bench
