// Plays whole matches on the game's match screen, without drawing them, and keeps the totals.
#pragma once

#include <string>
#include <vector>

#include "tools/bench/match_books.h"
#include "tools/drive/driver.h"

namespace bench {

struct MatchSeries {
    /// The club as strong as each opponent.
    static constexpr int EVEN_STRENGTH = 100;

    /// The club's strength, in percent of each opponent's.
    int clubStrength = EVEN_STRENGTH;

    int played = 0;
    /// Those that reached game set.
    int finished = 0;
    int wins = 0;
    MatchTotals totals;
    /// A line for each match that stalled or whose books did not balance.
    std::vector<std::string> troubles;

    /// From the school map, or after another series. The club visits every rival school in turn, for nine
    /// innings on the school's own ground. Matches are watched live, as a digest, and switching between the
    /// two, also in turn.
    drive::Task<> Play(drive::Driver& driver, int matches);
};

}  // namespace bench
