// `memory`: resident memory with a game loaded two and seven years in, and at each April of a long game.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bench/benchmarks.h"
#include "tools/bench/long_game.h"
#include "tools/bench/scratch_game.h"

namespace bench {
namespace {

/// Frames after the load, for the caches to fill.
constexpr int SETTLING_FRAMES = 100;

double LoadedMegabytes(int year) {
    const std::filesystem::path answer = RunFolder() / ("loaded_year" + std::to_string(year) + ".json");
    InOwnProcess([&] {
        PlayScratchGame(
            1, platform::Display::Offscreen,
            [&](drive::Driver& driver) -> drive::Task<> {
                co_await ContinueSavedGame(driver);
                co_await driver.Wait(SETTLING_FRAMES);
                std::ofstream(answer) << ResidentMegabytes();
            },
            GameInYear(year));
    });
    return Json::parse(std::ifstream(answer)).get<double>();
}

}  // namespace

void Memory(Json& figures) {
    figures["year2_mb"] = LoadedMegabytes(2);
    figures["year7_mb"] = LoadedMegabytes(7);
    figures["april_mb"] = AprilResidentMegabytes();
}

}  // namespace bench
