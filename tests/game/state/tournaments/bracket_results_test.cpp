// The rounds that the computer plays out between other schools.
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

using BracketResults = TournamentTest;

TEST_F(BracketResults, EveryComputerPairIsPlayedAndItsWinnerGoesOn) {
    AddSchools(15, 10);
    // The club and 15 rivals make 16 schools. A loss lets the computer play out all that is left,
    // which gives the five rounds 16, 8, 4, 2 and 1.
    T& cup = Cup(SUMMER3);
    cup.Proc_startTournamentBattle();
    cup.Proc_updateTournamentBattle(false, {1, 7});
    const auto& rounds = cup.tournamentJoinDataList_round_intAry_;
    ASSERT_EQ(rounds.Size(), 5);
    for (int round = 0; round + 1 < rounds.Size(); ++round) {
        // Neighbours meet, and the winner moves to half the place: those at 6 and 7 play for place
        // 3 of the next round.
        for (int i = 0; i + 1 < rounds[round].Size(); i += 2) {
            const auto& first = rounds[round][i];
            const auto& second = rounds[round][i + 1];
            // A tied score would leave no winner to send on.
            EXPECT_NE(first.score, second.score) << round << " " << i;
            EXPECT_EQ(rounds[round + 1][i / 2].team, first.score > second.score ? first.team : second.team)
                << round << " " << i;
        }
    }
}

TEST_F(BracketResults, TheClubNeverStandsAsItsOwnOpponent) {
    AddSchools(15, 10);
    T& cup = Cup(SUMMER3);
    cup.Proc_startTournamentBattle();
    // The club itself is offered as the opponent of the third round, which must be refused.
    cup.Set_matchTeamData(2, &Club());
    // The first rival in the latest round stands in.
    EXPECT_EQ(cup.matchTeamData_[2], cup.tournamentJoinDataList_round_[0][1]);
}

TEST_F(BracketResults, CancellingAnEntryRemovesOnlyThatMonthAndHour) {
    T& cup = Cup(SUMMER3);
    cup.entryInfoList_.Clear();
    cup.Add_entryInfo(1, 4, 10, 0);
    cup.Add_entryInfo(1, 4, 15, 0);
    cup.Add_entryInfo(1, 5, 10, 0);
    // The other two entries share either the month or the hour with this one, so both must match
    // for an entry to go.
    cup.Remove_entryInfo(4, 10);
    ASSERT_EQ(cup.entryInfoList_.Size(), 2);
    EXPECT_EQ((Array{cup.entryInfoList_[0][T::ENTRYINFO_HOUR], cup.entryInfoList_[1][T::ENTRYINFO_MONTH]}),
              (Array{15, 5}));
}

}  // namespace
}  // namespace game
