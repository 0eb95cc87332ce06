// `simulate`: how much faster than real time the game runs when nothing is drawn, seven years in.
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/bench/benchmarks.h"
#include "tools/bench/frame_times.h"
#include "tools/bench/long_game.h"
#include "tools/bench/scratch_game.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int FRAMES = 2000;
/// A frame of real play, at 20 frames a second.
constexpr double REAL_FRAME_MS = 50;

}  // namespace

void Simulate(Json& figures) {
    double wall = 0;
    PlayScratchGame(
        1, platform::Display::None,
        [&](drive::Driver& driver) -> drive::Task<> {
            co_await ContinueSavedGame(driver);
            const Clock::time_point start = Clock::now();
            co_await driver.Wait(FRAMES);
            wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        },
        GameInYear(7));
    figures["frames"] = FRAMES;
    figures["wall_ms"] = Tenths(wall);
    figures["times_real_time"] = std::round(FRAMES * REAL_FRAME_MS / wall);
}

}  // namespace bench
