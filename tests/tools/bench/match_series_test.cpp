/*
 * Plays nine matches in one scratch game without a display, then checks the totals gathered over
 * them and the faults reported meanwhile.
 */
#include "tools/bench/match_series.h"

#include <gmock/gmock.h>

#include "platform/fault.h"
#include "tools/bench/scratch_game.h"

namespace bench {
namespace {

using Match = game::GameManager;
using testing::IsEmpty;

TEST(WholeMatches, ReachGameSetWithBalancedBooksHoweverTheyAreWatched) {
    constexpr int MATCHES = 9;
    MatchSeries series;
    PlayScratchGame(1, platform::Display::None, [&](drive::Driver& driver) -> drive::Task<> {
        co_await StartNewGame(driver);
        co_await series.Play(driver, MATCHES);
    });

    // The series lives outside the coroutine, which only refers to it, so its totals can still be
    // read once the game has ended.
    EXPECT_EQ(series.finished, MATCHES);
    EXPECT_THAT(series.troubles, IsEmpty());
    EXPECT_THAT(platform::ReportedFaults(), IsEmpty());
    // Each outcome must occur at least once, so fewer matches could leave a rare one at 0.
    for (const int result : {Match::BATTERRESULT_HIT1, Match::BATTERRESULT_HIT2, Match::BATTERRESULT_FOURBALL,
                             Match::BATTERRESULT_OUT, Match::BATTERRESULT_3STRIKE}) {
        EXPECT_GT(series.totals.results[result], 0) << Match::BATTERRESULT_NAME[result];
    }
    EXPECT_GT(series.totals.stolenBases + series.totals.caughtStealing, 0);
}

}  // namespace
}  // namespace bench
