// `matches`: whether the simulation finishes its matches, and whether they look like baseball.
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/fault.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/match_series.h"
#include "tools/bench/scratch_game.h"

namespace bench {
namespace {

using Match = game::GameManager;

constexpr int LEVEL_MATCHES = 500;
constexpr int UNEVEN_MATCHES = 134;
/// In percent of the opponent.
constexpr int CLEARLY_STRONGER = 200;
// Nine innings of three outs, for one side.
constexpr int OUTS_PER_NINE = 27;

// Rounds to three decimals: 1 of 3 becomes 333.3, then 333, then 0.333. An empty whole gives 0
// instead of a division by zero.
double Ratio(int part, int whole) {
    return whole == 0 ? 0 : std::round(1000.0 * part / whole) / 1000;
}

// The ranges rely on the order of the BATTERRESULT_ values: free passes, hits and home runs must
// each stay contiguous, or other results would slip into the sums.
void Describe(const MatchTotals& totals, Json& figures) {
    const int appearances = totals.Count(0, Match::BATTERRESULT_MAX - 1);
    const int freePasses = totals.Count(Match::BATTERRESULT_FOURBALL, Match::BATTERRESULT_DEADBALL);
    const int hits = totals.Count(Match::BATTERRESULT_HIT1, Match::BATTERRESULT_HOMERUN4);
    const int homeRuns = totals.Count(Match::BATTERRESULT_RUNNINGHOMERUN, Match::BATTERRESULT_HOMERUN4);
    figures["batting_average"] = Ratio(hits, appearances - freePasses);
    // Runs and outs both cover the two sides, so this is the figure for one side: 10 runs in 54
    // outs make 27 * 10 / 54 = 5.
    figures["runs_per_nine"] = Ratio(OUTS_PER_NINE * totals.runs, totals.outs);
    figures["home_runs_per_nine"] = Ratio(OUTS_PER_NINE * homeRuns, totals.outs);
    figures["strikeout_rate"] = Ratio(totals.results[Match::BATTERRESULT_3STRIKE], appearances);
    figures["walk_rate"] = Ratio(freePasses, appearances);
    figures["steal_success_rate"] = Ratio(totals.stolenBases, totals.stolenBases + totals.caughtStealing);
}

}  // namespace

void Matches(Json& figures) {
    MatchSeries level, uneven;
    uneven.clubStrength = CLEARLY_STRONGER;
    // Both series share one game, since a process can start only one. The second goes on from the
    // match screen where the first stopped.
    PlayScratchGame(1, platform::Display::None, [&](drive::Driver& driver) -> drive::Task<> {
        co_await StartNewGame(driver);
        co_await level.Play(driver, LEVEL_MATCHES);
        co_await uneven.Play(driver, UNEVEN_MATCHES);
    });

    figures["played"] = level.played;
    figures["finished"] = level.finished;
    Describe(level.totals, figures);
    // Win rates are taken over finished matches, so that a stall does not pass for a defeat. Of
    // the uneven series only this rate and the troubles are reported.
    figures["level_win_rate"] = Ratio(level.wins, level.finished);
    figures["stronger_win_rate"] = Ratio(uneven.wins, uneven.finished);
    for (const std::string& trouble : level.troubles) platform::ReportFault("level " + trouble);
    for (const std::string& trouble : uneven.troubles) platform::ReportFault("uneven " + trouble);
}

}  // namespace bench
