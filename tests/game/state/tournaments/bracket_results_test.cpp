// The rounds that the computer plays out between other schools.
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

using BracketResults = TournamentTest;

TEST_F(BracketResults, EveryComputerPairIsPlayedAndItsWinnerGoesOn) {
    AddSchools(15, 10);
    T& cup = Cup(SUMMER3);
    cup.Proc_startTournamentBattle();
    cup.Proc_updateTournamentBattle(false, {1, 7});
    const auto& rounds = cup.tournamentJoinDataList_round_intAry_;
    ASSERT_EQ(rounds.Size(), 5);
    for (int round = 0; round + 1 < rounds.Size(); ++round) {
        for (int i = 0; i + 1 < rounds[round].Size(); i += 2) {
            const auto& first = rounds[round][i];
            const auto& second = rounds[round][i + 1];
            EXPECT_NE(first.score, second.score) << round << " " << i;
            EXPECT_EQ(rounds[round + 1][i / 2].team, first.score > second.score ? first.team : second.team)
                << round << " " << i;
        }
    }
}

}  // namespace
}  // namespace game
