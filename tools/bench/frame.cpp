// `frame`: how long a frame takes to update and draw, GL finished, on the school map and in a live match,
// seven years into a game. Beside the times, which depend on what else the machine does, it gives what the
// GPU was asked to draw, which does not. Counting that is work of its own on the main thread, so it is done
// in frames between the timed ones.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "game/shell/app_constants.h"
#include "game/shell/app_data.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/texture.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/frame_times.h"
#include "tools/bench/long_game.h"
#include "tools/bench/scratch_game.h"
#include "tools/drive/commands.h"

namespace bench {
namespace {

/// Timed frames of each screen.
constexpr size_t SCHOOL_FRAMES = 200;
/// The first timed frames of a screen, which draw its pictures for the first time.
constexpr size_t FIRST_FRAMES = 20;
constexpr size_t MATCH_FRAMES = 2000;
/// One frame in this many is counted instead of timed. A prime, so that the counted frames do not keep step
/// with the game's own cycles of 2, 4, 8 or 10 frames, which would leave the same frames of each cycle out of
/// every timed set.
constexpr int COUNTED_EVERY = 7;

/// The frames of one screen.
struct Run {
    std::vector<double> times;
    std::vector<platform::DrawCounts> counts;
    int frames = 0;
    bool counting = false;

    /// Takes the frame that has just ended, and has the next one counted or timed.
    void Add(double milliseconds) {
        if (counting) {
            counts.push_back(platform::Gpu::TakeDrawCounts());
        } else {
            times.push_back(milliseconds);
        }
        counting = ++frames % COUNTED_EVERY == 0;
        platform::Gpu::CountDraws(counting);
    }

    /// Leaves out the frame that has just ended; the next is timed.
    void Skip() {
        counting = false;
        platform::Gpu::CountDraws(false);
        platform::Gpu::TakeDrawCounts();
    }

    /// Adds the times' figures and the mean counts of a frame, the shaded pixels also in screens of 1280 x
    /// 720, and of those the ones only copied.
    void Describe(const std::string& prefix, Json& figures) const {
        DescribeFrameTimes(prefix, times, figures);
        if (times.size() >= FIRST_FRAMES) {
            const auto first = times.begin() + FIRST_FRAMES;
            figures[prefix + "_first_mean_ms"] =
                Tenths(std::accumulate(times.begin(), first, 0.0) / static_cast<double>(FIRST_FRAMES));
            figures[prefix + "_first_max_ms"] = Tenths(*std::max_element(times.begin(), first));
        }
        if (counts.empty()) return;
        const auto mean = [&](int64_t platform::DrawCounts::*count) {
            const double sum =
                std::accumulate(counts.begin(), counts.end(), 0.0,
                                [&](double total, const auto& frame) { return total + frame.*count; });
            return sum / static_cast<double>(counts.size());
        };
        constexpr double SCREEN = 1280.0 * 720.0;
        figures[prefix + "_draws"] = std::round(mean(&platform::DrawCounts::draws));
        figures[prefix + "_screens_shaded"] =
            std::round(100 * mean(&platform::DrawCounts::pixels) / SCREEN) / 100;
        figures[prefix + "_screens_copied"] =
            std::round(100 * mean(&platform::DrawCounts::copiedPixels) / SCREEN) / 100;
        figures[prefix + "_screens_cleared"] =
            std::round(100 * mean(&platform::DrawCounts::clearedPixels) / SCREEN) / 100;
        figures[prefix + "_framebuffer_switches"] =
            std::round(10 * mean(&platform::DrawCounts::framebufferSwitches)) / 10;
        figures[prefix + "_hand_overs"] = std::round(10 * mean(&platform::DrawCounts::handOvers)) / 10;
    }
};

}  // namespace

void Frame(Json& figures) {
    Run school, match;
    PlayScratchGame(
        1, platform::Display::Offscreen,
        [&](drive::Driver& driver) -> drive::Task<> {
            co_await ContinueSavedGame(driver);
            school.Skip();
            const uint64_t decodes = platform::Texture2D::FileDecodes();
            driver.TimeFrames([&](double milliseconds) { school.Add(milliseconds); });
            co_await driver.WaitUntil([&] { return school.times.size() == SCHOOL_FRAMES; },
                                      static_cast<int>(SCHOOL_FRAMES) * 2);
            school.Skip();
            figures["school_pictures_decoded"] = platform::Texture2D::FileDecodes() - decodes;

            driver.TimeFrames([&](double milliseconds) {
                const bool inMatch =
                    game::AppData::GetInstance().GetTopFormId() == game::AppConstants::FORMID_RODOVOVI_MATCH;
                if (match.times.size() < MATCH_FRAMES && inMatch) {
                    match.Add(milliseconds);
                    // The rest of the match and of the month would tell nothing more.
                    if (match.times.size() == MATCH_FRAMES) platform::Engine::Quit();
                } else {
                    match.Skip();
                }
            });
            Json reply;
            drive::Call open{driver, "match", reply};
            co_await drive::Open(open);
            drive::Call autoplay{driver, "1 live", reply};
            try {
                co_await drive::Autoplay(autoplay);
            } catch (const drive::CommandError&) {
                if (match.times.size() < MATCH_FRAMES) throw;
            }
            driver.TimeFrames(nullptr);
        },
        GameInYear(7));
    school.Describe("school", figures);
    match.Describe("match", figures);
    if (match.times.empty()) throw std::runtime_error("no match was played");
}

}  // namespace bench
