#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using Situation = RulesTest;

TEST_F(Situation, AChanceNeedsARunnerOnSecondOrThird) {
    for (const int base : {1, 2, 3}) {
        SetRunners({base});
        EXPECT_EQ(match.IsUserChance(), base > 1);
        EXPECT_EQ(match.Is_playerPinch(Fielder(Match::POSITION_PITCHER)), base > 1);
        EXPECT_FALSE(match.IsUserPinch());
    }
}

TEST_F(Situation, NoticesAreFiveOutsApart) {
    // With the bases loaded, nobody out and the score level, no draw can turn the first notice down.
    match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = 1;
    SetRunners({1, 2, 3});
    for (int outs = 1; outs <= 6; ++outs) {
        match.Add_chancePinchOutCnt();
        match.Update_chancePinchFlag();
        EXPECT_EQ(match.Is_chanceFlag(), outs == 5) << outs;
    }
}

TEST_F(Situation, AHomeRunTurnsTheMatchOnlyWithEnoughRunners) {
    SetRunners({1, 2});
    for (const int deficit : {0, 1, 2, 3}) {
        SetScore(0, deficit);
        EXPECT_EQ(match.Is_reversedHomeRun_able(Batter()), deficit == 1 || deficit == 2) << deficit;
    }
}

}  // namespace
}  // namespace game
