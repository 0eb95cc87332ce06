// `save`: how long the game takes to write and to read its save, seven years in.
#include <chrono>
#include <nlohmann/json.hpp>

#include "game/shell/app_data.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/frame_times.h"
#include "tools/bench/long_game.h"
#include "tools/bench/scratch_game.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 5;
/// The slot that a new game of the long game takes.
constexpr int SLOT = 0;

template <typename Work>
double MeanMilliseconds(Work work) {
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < ROUNDS; ++round) work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / ROUNDS;
}

}  // namespace

void Save(Json& figures) {
    PlayScratchGame(
        1, platform::Display::None,
        [&](drive::Driver& driver) -> drive::Task<> {
            co_await ContinueSavedGame(driver);
            game::AppData& apdat = game::AppData::GetInstance();
            figures["save_ms"] = Tenths(MeanMilliseconds([&] { apdat.SaveGame(false); }));
            figures["load_ms"] = Tenths(MeanMilliseconds([&] { apdat.LoadGame(SLOT, false); }));
        },
        GameInYear(7));
}

}  // namespace bench
