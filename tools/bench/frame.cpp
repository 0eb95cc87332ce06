// `frame`: how long a frame takes to update and draw, GL finished, on the school map and in a match, seven
// years into a game.
#include <nlohmann/json.hpp>
#include <vector>

#include "game/shell/app_constants.h"
#include "game/shell/app_data.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/frame_times.h"
#include "tools/bench/long_game.h"
#include "tools/bench/scratch_game.h"
#include "tools/drive/commands.h"

namespace bench {
namespace {

constexpr int SCHOOL_FRAMES = 200;
constexpr size_t MATCH_FRAMES = 2000;

}  // namespace

void Frame(Json& figures) {
    std::vector<double> school, match;
    PlayScratchGame(
        1, platform::Display::Offscreen,
        [&](drive::Driver& driver) -> drive::Task<> {
            co_await ContinueSavedGame(driver);
            driver.TimeFrames([&](double milliseconds) { school.push_back(milliseconds); });
            co_await driver.Wait(SCHOOL_FRAMES);

            driver.TimeFrames([&](double milliseconds) {
                if (match.size() < MATCH_FRAMES && game::AppData::GetInstance().GetTopFormId() ==
                                                       game::AppConstants::FORMID_RODOVOVI_MATCH) {
                    match.push_back(milliseconds);
                }
            });
            Json reply;
            drive::Call open{driver, "match", reply};
            co_await drive::Open(open);
            drive::Call autoplay{driver, "1", reply};
            co_await drive::Autoplay(autoplay);
            driver.TimeFrames(nullptr);
        },
        GameInYear(7));
    DescribeFrameTimes("school", school, figures);
    DescribeFrameTimes("match", match, figures);
    if (match.empty()) throw std::runtime_error("no match was played");
}

}  // namespace bench
