// What a change of sides clears, and what the start of an inning remembers.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using SideChange = RulesTest;

TEST_F(SideChange, TheOutsAWaitingRunAndAReservedInstructionGoWithTheHalf) {
    // The end of a top half keeps the inning and turns the half to 1; the end of a bottom half
    // goes on to the next inning, from 3 to 4, with half 0.
    const struct { int inning, half, nextInning, nextHalf; } cases[] = {{3, 0, 3, 1}, {3, 1, 4, 0}};
    for (const auto& c : cases) {
        SetHalf(c.inning, c.half);
        SetCount(0, 0, 3);
        // The run is stocked and left unsettled, so that the change of sides finds one to drop.
        match.Stock_score(1);
        match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION] = 2;
        match.ChangeInningTern();
        EXPECT_EQ((Array{match.Get_inning(), match.Get_inningTern()}), (Array{c.nextInning, c.nextHalf}));
        EXPECT_EQ(Count()[Match::COUNTIDX_OUT], 0);
        EXPECT_TRUE(match.stockScoreList_.IsEmpty());
        EXPECT_EQ(match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION], 0);
    }
}

TEST_F(SideChange, AnInningRemembersTheScoreItStartedFrom) {
    SetHalf(2, 0);
    SetScore(3, 1);
    match.Init_inning();
    EXPECT_EQ((Array{match.paramI_[Match::PARAMI_INNINGSTART_SCORE1],
                     match.paramI_[Match::PARAMI_INNINGSTART_SCORE2]}),
              (Array{3, 1}));
}

TEST_F(SideChange, EachSideShowsOnlyItsOwnBatterUntilTheNextOneStepsUp) {
    // The last batter of the top half is out and has left the field.
    Batting().offencePlayerList_.Clear();
    SetCount(0, 0, 3);
    EXPECT_EQ(match.GetOffenceTeam().GetBatter(), Batting().playerList_[0]) << "before the change";
    match.ChangeInningTern();
    // The helpers name the two teams, not their roles, so after the change the side at bat is the
    // one Fielding() returns.
    ASSERT_EQ(&match.GetOffenceTeam(), &Fielding());
    EXPECT_EQ(match.GetOffenceTeam().GetBatter(), nullptr) << "the new batting side has nobody up yet";
    EXPECT_EQ(Batting().GetBatter(), Batting().playerList_[0]) << "the side that batted keeps its own";
    match.Init_batter();
    const auto leadOff = match.GetOffenceTeam().GetBatter();
    ASSERT_NE(leadOff, nullptr);
    EXPECT_EQ(&leadOff->GetTeam(), &Fielding());
}

}  // namespace
}  // namespace game
