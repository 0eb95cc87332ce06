// `boot`: the work from start-up to the title screen, apart from the frames that it shows meanwhile.
#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "tools/bench/benchmarks.h"
#include "tools/bench/frame_times.h"
#include "tools/bench/scratch_game.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// Frames of the idle title screen that tell what one frame costs.
constexpr int IDLE_FRAMES = 100;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void Boot(Json& figures) {
    const Clock::time_point start = Clock::now();
    double wall = 0;
    int64_t frames = 0;
    std::vector<double> idle;
    PlayScratchGame(1, platform::Display::Offscreen, [&](drive::Driver& driver) -> drive::Task<> {
        co_await driver.WaitText("Start");
        wall = MillisecondsSince(start);
        frames = driver.GetFrames();
        driver.TimeFrames([&](double milliseconds) { idle.push_back(milliseconds); });
        co_await driver.Wait(IDLE_FRAMES);
        driver.TimeFrames(nullptr);
    });
    const double idleFrame =
        std::accumulate(idle.begin(), idle.end(), 0.0) / static_cast<double>(idle.size());
    figures["wall_ms"] = Tenths(wall);
    figures["frames"] = frames;
    figures["idle_frame_ms"] = Tenths(idleFrame);
    figures["work_ms"] = Tenths(wall - static_cast<double>(frames) * idleFrame);
}

}  // namespace bench
