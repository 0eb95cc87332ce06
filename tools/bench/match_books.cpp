/*
 * Audits a match in play by comparing figures that the engine keeps apart: the score, the out
 * count, the team counters and the students' records of the day. Follow acts on the step it finds.
 * A half is closed when the sides change or, if that step went by unseen, at the next pitcher
 * set-up; game set then settles the totals of both sides. closedHalves_ and closedAppearances_
 * carry the state between calls, so one object serves one match, followed in order. MatchTotals
 * stands apart and only sums up matches that have ended.
 */
#include "tools/bench/match_books.h"

#include <fmt/format.h>

#include <numeric>

#include "game/match/base_runners.h"
#include "game/match/match_rules.h"

namespace bench {
namespace {

using namespace game;
using namespace game::rules;

int TeamRecord(const Team& team, int record) {
    int sum = 0;
    for (const auto& figure : team.playerList_) sum += StudentOf(*figure).todayRecord_[record];
    return sum;
}

/// Those who batted and are neither out nor credited with a run.
int LeftOnBase(const GameManager& match) {
    // What waits in stockScoreList_ is counted here because CloseHalf adds this number to the
    // score and needs a place for each batter of the half.
    int left = match.stockScoreList_.Size();
    for (const auto& figure : match.GetOffenceTeam().offencePlayerList_) {
        const bool isStillToRun = figure->runP_[Player::RUNP_STATE] == Player::RUNPSTATE_BATTER &&
                                  !match.Is_deffence_from_stealBase();
        left += (figure->IsRunner() || isStillToRun) && !figure->CheckFlag(Player::FLAG_RUNNER_OUT);
    }
    return left;
}

// Innings count from zero. In the bottom of the third, inning 2 and turn 1, five halves lie
// behind: 2 * 2 + 1.
int HalvesBefore(const GameManager& match) {
    return GameManager::TEAM_NUM * match.Get_inning() + match.Get_inningTern();
}

}  // namespace

void MatchTotals::Add(const GameManager& finishedMatch) {
    for (const auto& team : finishedMatch.teams_) {
        for (const auto& figure : team->playerList_) {
            for (const auto& appearance : StudentOf(*figure).todayRecord_aryList_)
                ++results[appearance.result];
        }
        runs += finishedMatch.GetScoreSum(team->paramI_[Team::PARAMI_TEAMID]);
        // Outs come from the pitchers' records, so a team adds the outs it made in the field while
        // its runs are those it scored at bat. Over both teams the two sums cover the same halves.
        outs += TeamRecord(*team, PlayerData::MATCHRECORD_PITCHER_OUTNUM);
        stolenBases += team->paramI_[Team::PARAMI_STEALBASE_SUCCESS_NUM];
        caughtStealing += team->paramI_[Team::PARAMI_STEALBASE_FAIL_NUM];
    }
}

// `last` is included, hence the + 1 for the end iterator; it may be at most BATTERRESULT_MAX - 1.
int MatchTotals::Count(int first, int last) const {
    return std::accumulate(results.begin() + first, results.begin() + last + 1, 0);
}

void MatchBooks::Follow() {
    CheckBatter();
    switch (match_.GetStep()) {
        case GameManager::STEP_MAIN_P11_PITCHER_SETUP:
            // Being exactly one half behind means that the change of sides was not seen. A wider
            // gap is not made up, and the next line reports it.
            if (closedHalves_ + 1 == HalvesBefore(match_)) SkipUnseenHalf();
            Expect("halves played out", closedHalves_, HalvesBefore(match_));
            return CheckBases();
        case GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE:
            // The step can be seen several times in a row. Closing puts closedHalves_ one ahead of
            // the match, say 5 against 4, so the same half is not closed again.
            if (closedHalves_ == HalvesBefore(match_)) CloseHalf();
            return;
        // The last half never passes through CloseHalf; its outs enter by way of the current out
        // count. CloseSide changes no state but the discrepancy, so seeing game set repeatedly
        // does no harm.
        case GameManager::STEP_MAIN_P50_GAMESET_PRIPARE: CloseSide(CLUB); return CloseSide(OPPONENT);
    }
}

void MatchBooks::Expect(const char* what, int found, int expected) {
    // The first mismatch stays, since later ones may merely follow from it.
    if (found == expected || discrepancy_) return;
    discrepancy_ =
        fmt::format("{} of inning {}: {}: {}, not {}", match_.Get_inningTern() == CLUB ? "top" : "bottom",
                    match_.Get_inning() + 1, what, found, expected);
}

void MatchBooks::CheckBases() {
    const BaseRunners runners(match_.GetOffenceTeam());
    Expect("bases taken", runners.occupied[GameManager::BASE_1] + runners.InScoringPosition(), runners.count);
}

/// The batter's card shows the one called up, or the one whose at-bat has just ended, never a runner.
void MatchBooks::CheckBatter() {
    const Team& batting = match_.GetOffenceTeam();
    const auto shown = batting.GetBatter();
    if (!shown) return;
    const auto& atBat = match_.batterResultP_;
    // Once the next batter is called up, the card may still show the last one. He is recognised by
    // side and player id together, as the result of the last at-bat records both.
    const bool isUp = shown == batting.Get_batterCallPlayer() ||
                      (SideOf(*shown) == atBat[GameManager::BATTERRESULTP_TEAMID] &&
                       shown->paramI_[Player::PARAMI_PLAYERID] == atBat[GameManager::BATTERRESULTP_PLAYERID]);
    Expect("batters shown who are not up", !isUp, 0);
}

void MatchBooks::CloseHalf() {
    const int side = match_.Get_inningTern();
    const int appearances = TeamRecord(match_.GetOffenceTeam(), PlayerData::MATCHRECORD_BATTINGNUM_ALL);
    Expect("outs", match_.GetCount(GameManager::COUNTIDX_OUT), OUTS_PER_HALF);
    // Whoever came to bat is out, home or still on base. With 3 outs, 2 runs and 1 left on base,
    // the records must have grown by 6, for instance from 9 to 15. The exchange yields the old
    // total and stores the new one for this side's next half.
    Expect("batters out, home or left on base",
           OUTS_PER_HALF + match_.GetScore(match_.Get_inning(), side) + LeftOnBase(match_),
           appearances - std::exchange(closedAppearances_[side], appearances));
    ++closedHalves_;
}

/// A digest that is chosen during a half's last play runs on to the next batter in one go. The half's outs
/// are still checked at game set, in the pitchers' totals.
void MatchBooks::SkipUnseenHalf() {
    // The turn has already passed on, so the side that has just batted is now in the field. Its
    // total is still brought up to date, or its next half would be charged with these appearances
    // too.
    closedAppearances_[OtherSide(match_.Get_inningTern())] =
        TeamRecord(match_.GetDeffenceTeam(), PlayerData::MATCHRECORD_BATTINGNUM_ALL);
    ++closedHalves_;
}

void MatchBooks::CloseSide(int side) {
    const Team& team = *match_.teams_[side];
    const Team& pitchers = team.GetEnemyTeam();
    const bool batsNow = side == match_.Get_inningTern();
    // A side that bats earlier in the inning has one more half behind it. At game set in the
    // bottom of the ninth, inning 8 and turn 1, side 0 has had 9 full halves and side 1 has had 8
    // plus the outs of the current one.
    const int fullHalves = match_.Get_inning() + (side < match_.Get_inningTern());
    Expect("outs credited to the pitchers", TeamRecord(pitchers, PlayerData::MATCHRECORD_PITCHER_OUTNUM),
           OUTS_PER_HALF * fullHalves + (batsNow ? match_.GetCount(GameManager::COUNTIDX_OUT) : 0));
    Expect("runs allowed", TeamRecord(pitchers, PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE),
           match_.GetScoreSum(side));
    Expect("the batters' hits", TeamRecord(team, PlayerData::MATCHRECORD_HITNUM),
           team.paramI_[Team::PARAMI_MATCH_HITNUM]);

    // The order goes round without gaps, so the slots differ by one turn at most. With 38
    // appearances and nine slots, 38 / 9 gives 4 turns to each and the remainder of 2 gives a
    // fifth to slots 0 and 1.
    const int appearances = TeamRecord(team, PlayerData::MATCHRECORD_BATTINGNUM_ALL);
    for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) {
        Expect("turns of a batting slot",
               StudentOf(*team.battingOrderPlayerAry_[slot]).todayRecord_aryList_.Size(),
               appearances / Team::PLAYER_NUM + (slot < appearances % Team::PLAYER_NUM));
    }
}

}  // namespace bench
