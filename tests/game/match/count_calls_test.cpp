// When the count calls a walk or a strike-out, and what an out adds to the at-bat's result.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using CountCalls = RulesTest;

TEST_F(CountCalls, FourBallsWalkAndThreeStrikesStrikeOut) {
    const struct {
        int balls, strikes;
        bool walk, strikeOut;
    } cases[] = {{3, 2, false, false}, {4, 0, true, false}, {0, 3, false, true}};
    for (const auto& c : cases) {
        SetCount(c.balls, c.strikes, 0);
        EXPECT_EQ(match.IsCountFourBall(), c.walk) << c.balls;
        EXPECT_EQ(match.IsCountStrikeOut(), c.strikeOut) << c.strikes;
    }
}

TEST_F(CountCalls, EachOutIsCountedInTheAtBatsResult) {
    SetCount(0, 0, 0);
    match.Set_batterResult_start();
    match.Proc_count(Match::COUNTTYPE_OUT);
    match.Proc_count(Match::COUNTTYPE_OUT);
    EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_GET_OUT], 2);
}

}  // namespace
}  // namespace game
