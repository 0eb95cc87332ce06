// TeamData: a match between two computer teams, decided one plate appearance at a time and without innings.
#include "game/state/tournaments/cpu_match.h"
#include "framework/base/graph.h"
#include "game/shell/app_constants.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

constexpr int EVA_MAX = AppConstants::EVA_MAX;
// Counted over the whole half in one run, not by threes. The limit is checked between plate
// appearances, so a double play at 26 outs ends a half on 28.
constexpr int OUTS_PER_MATCH = 27;
/// A side that has scored more than this stops batting.
constexpr int ENOUGH_RUNS = 14;

// Batting strength counts twice towards home runs: once as the rating itself and once more through
// this spread, which runs from -150 for a rating of 0 to 150 for EVA_MAX.
constexpr int POWER_RANGE = 150;
/// The batter's lead over the fielders, either way, at which a chance reaches its bound.
constexpr int LEAD_RANGE = 200;
// The two weights add up to 1, which keeps the blend on the scale of a single rating: pitching 100
// and defence 200 give 30 + 140 = 170.
constexpr float PITCHER_WEIGHT = 0.3f;
constexpr float DEFENCE_WEIGHT = 0.7f;
// Applied in whole numbers, so small chances suffer most: 27 becomes 24, and a chance of 1 becomes
// 0.
constexpr int UNDERDOG_PERCENT = 90;

struct PercentRange {
    int low, high;
};
constexpr PercentRange HIT_CHANCE = {5, 50};
constexpr PercentRange HOME_RUN_CHANCE = {1, 15};
constexpr PercentRange DOUBLE_PLAY_CHANCE = {1, 12};
constexpr int DOUBLE_PLAY_EDGING = 80;

struct Play {
    int runs = 0;
    int outs = 0;
};

}  // namespace

CpuChances CpuPlateChances(const TeamData& batting, int slot, const TeamData& fielding) {
    const int bat = batting.cpu_batter_[slot][TeamData::CPU_BATTER_EVA];
    const int pitch = fielding.cpu_pitcher_[TeamData::CPU_PITCHER_EVA];
    const int defence = fielding.cpu_pitcher_[TeamData::CPU_PITCHER_DEFFENCE_EVA];
    const int power = GameUtil::RateConvert(bat, 0, EVA_MAX, -POWER_RANGE, POWER_RANGE, true);
    // The comparison is strict, so at most one side of a match is cut and two equal teams both
    // keep their full chances.
    const bool underdog = batting.Get_warPotential() < fielding.Get_warPotential();

    // The slot factor is applied after the conversion, so a result may leave its range. Both steps
    // drop the fraction: a base of 25 with a factor of 1.5 gives 37, and an underdog then gets 37
    // * 90 / 100 = 33.
    const auto chance = [&](int lead, PercentRange range, float slotFactor) {
        const int base = GameUtil::RateConvert(lead, -LEAD_RANGE, LEAD_RANGE, range.low, range.high, true);
        const int percent = static_cast<int>(base * slotFactor);
        return underdog ? percent * UNDERDOG_PERCENT / 100 : percent;
    };
    const auto& factors = TeamData::CAPUBATTLE_ORDER_INFO[slot];
    // A hit is contested by pitching and defence together, while a home run is contested by the
    // pitcher alone.
    return {chance(bat - static_cast<int>(pitch * PITCHER_WEIGHT + defence * DEFENCE_WEIGHT), HIT_CHANCE,
                   factors[0]),
            chance(bat + power - pitch, HOME_RUN_CHANCE, factors[1])};
}

int DrawCpuHitRuns() {
    // The drawn index is itself the number of runs, so the order of the weight table matters: its
    // first weight belongs to a hit that scores nobody.
    return GameUtil::GetAryRateIndex2(TeamData::CPUBATTLE_HIT_SCORE_RATE);
}

int DrawCpuHomeRunRuns() {
    return GameUtil::GetAryRateIndex2(TeamData::CPUBATTLE_HOMERUN_SCORE_RATE);
}

namespace {

int DrawOuts(const TeamData& fielding) {
    const int doublePlay =
        Graph::Easing(DOUBLE_PLAY_CHANCE.low, DOUBLE_PLAY_CHANCE.high, EVA_MAX,
                      fielding.cpu_pitcher_[TeamData::CPU_PITCHER_DEFFENCE_EVA], DOUBLE_PLAY_EDGING);
    return GameUtil::Random(100) < doublePlay ? 2 : 1;
}

Play PlayPlateAppearance(TeamData& batting, int slot, TeamData& fielding) {
    const CpuChances chances = CpuPlateChances(batting, slot, fielding);
    // The home run is tried only after the hit has failed, so its real share is smaller than its
    // chance: 30 for a hit and 10 for a home run give about 7 home runs in 100 plate appearances.
    const int hitDraw = GameUtil::Random(100);
    const int homeRunDraw = GameUtil::Random(100);

    auto& batter = batting.cpu_batter_[slot];
    Play play;
    if (hitDraw < chances.hit) {
        play.runs = DrawCpuHitRuns();
        ++batter[TeamData::CPU_BATTER_HITNUM];
    } else if (homeRunDraw < chances.homeRun) {
        play.runs = DrawCpuHomeRunRuns();
        ++batter[TeamData::CPU_BATTER_HRNUM];
    } else {
        play.outs = DrawOuts(fielding);
    }
    ++batter[TeamData::CPU_BATTER_BATTINGNUM];
    batter[TeamData::CPU_BATTER_SCORE] += play.runs;
    fielding.cpu_pitcher_[TeamData::CPU_PITCHER_OUTNUM] += play.outs;
    fielding.cpu_pitcher_[TeamData::CPU_PITCHER_LOST_SCORE] += play.runs;
    return play;
}

/// All of one side's batting; gives its runs.
int PlayHalf(TeamData& batting, TeamData& fielding) {
    Play total;
    // The batting order wraps round by the remainder. Runs are also checked only between plays, so
    // a side with 14 still bats and may finish well above 15.
    for (int turn = 0; total.outs < OUTS_PER_MATCH && total.runs <= ENOUGH_RUNS; ++turn) {
        const Play play = PlayPlateAppearance(batting, turn % batting.cpu_batter_.Size(), fielding);
        total.runs += play.runs;
        total.outs += play.outs;
    }
    return total.runs;
}

// The scores are overwritten, but the win and loss counts add up over matches. Equal runs would
// count as a loss for both sides, so the tie must be broken before this is called.
void RecordResult(TeamData& team, int ownRuns, int otherRuns) {
    team.cpu_result_[TeamData::CPU_RESULT_MY_SCORE] = ownRuns;
    team.cpu_result_[TeamData::CPU_RESULT_ENEMY_SCORE] = otherRuns;
    ++team.cpu_result_[ownRuns > otherRuns ? TeamData::CPU_RESULT_WINNUM : TeamData::CPU_RESULT_LOSENUM];
}

}  // namespace

// Splits the war potential by the three shares, which must not add up to zero. Multiplying before
// dividing keeps the precision, and the remainder is dropped: 100 split 1:1:1 gives 33 each. All
// batters get the same rating. The tallies of earlier matches are cleared, but cpu_result_ is left
// alone.
void TeamData::Init_cpuData() {
    const Vector<int>& shares = xls_warPotential_distribute_;
    const auto part = [&](int index) {
        return xls_warPotential_ * shares[index] / (shares[0] + shares[1] + shares[2]);
    };
    cpu_batter_ = {};
    cpu_pitcher_ = {};
    for (auto& batter : cpu_batter_) batter[CPU_BATTER_EVA] = part(WARPOTENTIAL_DISTRIBUTE_IDX_BATTING);
    cpu_pitcher_[CPU_PITCHER_EVA] = part(WARPOTENTIAL_DISTRIBUTE_IDX_PITCHER);
    cpu_pitcher_[CPU_PITCHER_DEFFENCE_EVA] = part(WARPOTENTIAL_DISTRIBUTE_IDX_DEFFENCE);
}

void TeamData::Proc_cpuBattle(TeamData& teamData1, TeamData& teamData2) {
    int runs1 = PlayHalf(teamData1, teamData2);
    int runs2 = PlayHalf(teamData2, teamData1);
    // A tie goes to the team with more war potential, and to teamData2 when those are equal too.
    // The extra run appears only in the results, not in the tallies of batters or pitcher.
    if (runs1 == runs2) ++(teamData1.Get_warPotential() > teamData2.Get_warPotential() ? runs1 : runs2);
    RecordResult(teamData1, runs1, runs2);
    RecordResult(teamData2, runs2, runs1);
}

}  // namespace game
