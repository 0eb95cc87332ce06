// How an at-bat is classed by how far the batter got, and how its runs add up.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using AtBatResults = RulesTest;

TEST_F(AtBatResults, TheBaseReachedOrTheCallNamesTheResult) {
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING;
    const struct {
        int value, runs, base, result;
    } cases[] = {
        {RUNNING, 0, Match::BASE_3, Match::BATTERRESULT_HIT3},
        {RUNNING, 2, Match::BASE_HOME, Match::BATTERRESULT_HOMERUN1 + 1},
        {Match::BATTERRESULTVALUE_RUNNINGHOMERUN, 1, Match::BASE_HOME, Match::BATTERRESULT_RUNNINGHOMERUN},
        // A home run is one however far the batter has yet got round.
        {Match::BATTERRESULTVALUE_HOMERUN, 3, Match::BASE_1, Match::BATTERRESULT_HOMERUN1 + 2},
        {Match::BATTERRESULTVALUE_DEADBALL, 0, 1, Match::BATTERRESULT_DEADBALL},
    };
    for (const auto& c : cases) {
        match.Set_batterResult_start();
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = c.base;
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, c.runs);
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        EXPECT_EQ(Member(0).todayRecord_aryList_.LastElement().result, c.result) << &c - cases;
    }
}

TEST_F(AtBatResults, RunsScoredDuringAnAtBatAddUp) {
    match.Set_batterResult_start();
    match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, 1);
    match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, 2);
    EXPECT_EQ((Array{match.batterResultP_[Match::BATTERRESULTP_GET_SCORE],
                     match.batterResultP_[Match::BATTERRESULTP_GET_SCORE_STOCK]}),
              (Array{3, 3}));
}

}  // namespace
}  // namespace game
