/*
 * Tests how a tournament picks its schools, builds the bracket and carries the club through it.
 * Each test fills the school table with known strengths, so a school can be told by its strength
 * alone. Starting a tournament draws the field with the club in first place and opens round 0;
 * each update then plays one round after a win, or all the rest after a loss. Random draws are
 * checked either by what must hold in any order or by counts over many draws against a computed
 * chance.
 */
#include <algorithm>
#include <cmath>

#include "framework/base/exceptions.h"
#include "game/match/game_manager.h"
#include "game/state/tournaments/school_lists.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

class BracketTest : public TournamentTest {
protected:
    /// The strengths of the rivals drawn, in bracket order.
    Vector<int> Draw(Formal which) {
        T& cup = Cup(which);
        cup.Proc_startTournamentBattle();
        EXPECT_EQ(cup.tournamentJoinDataList_[0], &Club());
        Vector<int> strengths;
        for (const TeamData* school : cup.tournamentJoinDataList_) strengths.Add(school->Get_warPotential());
        // The club always stands first, so its own strength is dropped and only the rivals' are
        // left.
        strengths.RemoveElementAt(0);
        return strengths;
    }

    Vector<int> RoundSizes(const T& cup) {
        Vector<int> sizes;
        for (const auto& round : cup.tournamentJoinDataList_round_) sizes.Add(round.Size());
        return sizes;
    }
};

TEST_F(BracketTest, EachGradeDrawsFromItsOwnEndOfTheRanking) {
    // Strengths rise in steps of 10 from the given start: 10 and 20 at home, 30 to 90 in the
    // north, 200 to 270 in the south, 500 to 550 and 900 to 950 in the world.
    AddSchools(2, 10, HOME);
    AddSchools(7, 30, NORTH);
    AddSchools(8, 200, SOUTH);
    AddSchools(6, 500, WORLD);
    AddSchools(6, 900, WORLD, TeamData::FLAG_TEAMDATA_ORVANE);
    EXPECT_NO_THROW(T::CheckFields());

    // AUTUMN1 takes the 7 weakest of the nine home and northern schools, SUMMER2 the 7 strongest.
    // SPRING3 takes the 15 strongest of the 17 in the country, which leaves out 10 and 20. The two
    // world fields take all six schools of their own kind and one outsider, 270 or 500.
    const struct {
        Formal cup;
        Vector<int> strengths;
    } cases[] = {
        {AUTUMN1, {10, 20, 30, 40, 50, 60, 70}},
        {SUMMER2, {30, 40, 50, 60, 70, 80, 90}},
        {SPRING3, {30, 40, 50, 60, 70, 80, 90, 200, 210, 220, 230, 240, 250, 260, 270}},
        {WORLD_CUP, {270, 500, 510, 520, 530, 540, 550}},
        {TOP_CUP, {500, 900, 910, 920, 930, 940, 950}},
    };
    for (const auto& c : cases) {
        Vector<int> drawn = Draw(c.cup);
        // The place in the bracket is a matter of chance, so the fields are compared sorted.
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, c.strengths) << c.cup;
    }
    EXPECT_EQ(Draw(SUMMER1), (Vector<int>{40, 60, 30, 10, 50, 20, 70})) << "the first summer is not shuffled";

    // A seventh unflagged world school, with the club and one outsider, makes nine where eight are
    // allowed.
    AddSchool(600, WORLD);
    EXPECT_THROW(T::CheckFields(), FormatException) << "nine schools for the world tournament";
}

TEST_F(BracketTest, ALowChanceStillFillsTheField) {
    AddSchools(9, 10);
    // At a chance of 1 percent one pass over the nine schools seldom takes even one of them, so
    // the draw must go on until 7 are in.
    Cup(AUTUMN2).tournamentListUpValue_ = 1;
    Vector<int> drawn = Draw(AUTUMN2);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn.Size(), 7);
    // Equal strengths would be neighbours once sorted, so finding none shows that no school was
    // taken twice.
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
}

// In each pass every school left gets one draw, so the pass in which a school is taken is geometric and the
// same for all: the school left out is the one taken in the latest pass, the later in the pass on a tie.
double ChanceLeftOut(int position, int schools, double chance) {
    // The school is taken in exactly this pass, those before it by this pass, and those after it
    // by the pass before. With two schools and a chance of one half, position 0 is left out with
    // 1/3 and position 1 with 2/3. For the last position no school follows, and the power of 0
    // counts as 1, as it must in pass 1. A thousand passes leave nothing that matters even at 20
    // percent.
    const double miss = 1 - chance;
    double sum = 0;
    for (int pass = 1; pass < 1000; ++pass) {
        const double byThisPass = 1 - std::pow(miss, pass), beforeThisPass = 1 - std::pow(miss, pass - 1);
        sum += chance * std::pow(miss, pass - 1) * std::pow(byThisPass, position) *
               std::pow(beforeThisPass, schools - 1 - position);
    }
    return sum;
}

TEST_F(BracketTest, AtEveryChanceOfTheTablesTheSchoolsAtTheDrawnEndAreLeftOutLeast) {
    // Eight schools compete for the 7 places beside the club, so each draw leaves out exactly one.
    constexpr int SCHOOLS = 8, DRAWS = 2000;
    AddSchools(SCHOOLS, 10);
    for (const int chance : {20, 35, 45, 50, 60, 70, 80, 90}) {
        for (const Formal which : {AUTUMN1, AUTUMN2}) {
            T& cup = Cup(which);
            cup.tournamentListUpValue_ = chance;
            Array<int, SCHOOLS> leftOut{};
            for (int draw = 0; draw < DRAWS; ++draw) {
                cup.Proc_setTournamentJoinDataList2();
                ASSERT_EQ(cup.tournamentJoinDataList_.Size(), SCHOOLS);
                int strengths = 0;
                for (const TeamData* school : cup.tournamentJoinDataList_)
                    strengths += school->Get_warPotential();
                // The strengths 10 to 80 add up to 360, the club's is 100.
                const int missing = (360 + 100 - strengths) / 10 - 1;
                // Checked before the value is used as an index, as a wrong field could give any
                // sum.
                ASSERT_TRUE(missing >= 0 && missing < SCHOOLS) << strengths;
                // A G1 draws from the weak end, a G2 from the strong one.
                ++leftOut[which == AUTUMN1 ? missing : SCHOOLS - 1 - missing];
            }
            // The two ends and one place between them are compared. The tolerance of 0.03 allows
            // 60 draws of the 2000 either way.
            for (const int position : {0, 3, SCHOOLS - 1}) {
                EXPECT_NEAR(leftOut[position] / double(DRAWS),
                            ChanceLeftOut(position, SCHOOLS, chance / 100.0), 0.03)
                    << "chance " << chance << ", cup " << which << ", position " << position;
            }
        }
    }
}

TEST_F(BracketTest, TheOneOutsiderOfEachWorldFieldIsDrawnFromTheFrontOfItsPool) {
    constexpr int DRAWS = 2000;
    AddSchools(3, 10, NORTH);
    AddSchools(3, 500, WORLD);
    AddSchools(3, 900, WORLD, TeamData::FLAG_TEAMDATA_ORVANE);
    // The world tournament ranks the schools of the country, strongest first; the top tournament takes the
    // unflagged world schools in table order. Each is taken with chance p after k misses in a row.
    const struct {
        // The northern schools were added weakest first, so 30, 20, 10 shows the ranking turned
        // round, while 500, 510, 520 is the plain order of the table.
        Formal cup;
        int chance;
        Array<int, 3> candidates;
    } cases[] = {{WORLD_CUP, 60, {30, 20, 10}}, {TOP_CUP, 50, {500, 510, 520}}};
    for (const auto& c : cases) {
        T& cup = Cup(c.cup);
        cup.tournamentListUpValue_ = c.chance;
        Array<int, 3> drawn{};
        for (int draw = 0; draw < DRAWS; ++draw) {
            cup.Proc_setTournamentJoinDataList2();
            // The club, the three schools of the field's own kind and one outsider.
            ASSERT_EQ(cup.tournamentJoinDataList_.Size(), 5);
            for (const TeamData* school : cup.tournamentJoinDataList_) {
                // Adds one for the candidate that was drawn. The strengths differ between all the
                // pools, so no other school is counted.
                for (int k = 0; k < 3; ++k) drawn[k] += school->Get_warPotential() == c.candidates[k];
            }
        }
        // Passes repeat until someone is taken, so the chances are divided by the chance that one
        // pass takes anybody. At 60 percent they are 0.6, 0.24 and 0.096 over 0.936, or about
        // 0.64, 0.26 and 0.10.
        const double p = c.chance / 100.0, all = 1 - std::pow(1 - p, 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(drawn[k] / double(DRAWS), p * std::pow(1 - p, k) / all, 0.03) << c.cup << ", " << k;
    }
}

TEST_F(BracketTest, OnlyTheFirstYearsSummerDistrictCupSkipsTheShuffle) {
    AddSchools(9, 10);
    const Vector<int> firstSummer = {40, 60, 30, 10, 50, 20, 70};
    const struct {
        Formal cup;
        int year;
        bool shuffled;
    } cases[] = {{SUMMER1, 0, false}, {SUMMER1, 1, true}, {AUTUMN1, 0, true}};
    for (const auto& c : cases) {
        SetDate(c.year, 3);
        // Holds each different order once, so its size tells whether the order ever changed.
        Vector<Vector<int>> orders;
        for (int draw = 0; draw < 20; ++draw) {
            Vector<int> drawn = Draw(c.cup);
            if (!orders.Contains(drawn)) orders.Add(drawn);
            // Sorting comes after the order was noted. It shows that the shuffle changes only the
            // places and never which seven schools take part.
            std::ranges::sort(drawn);
            EXPECT_EQ(drawn, (Vector<int>{10, 20, 30, 40, 50, 60, 70})) << c.cup << ", " << c.year;
        }
        if (c.shuffled) {
            // Seven rivals can stand in 5040 orders, so 20 shuffles that all come out alike are as
            // good as impossible.
            EXPECT_GT(orders.Size(), 1) << c.cup << ", " << c.year;
        } else {
            // Without the shuffle all 20 draws must give this one order.
            EXPECT_EQ(orders, (Vector<Vector<int>>{firstSummer})) << c.cup << ", " << c.year;
        }
    }
}

TEST_F(BracketTest, TooFewSchoolsLeaveTheBracketUnstarted) {
    // Six rivals and the club make seven, one short of the eight that this cup needs.
    AddSchools(6, 10);
    // Draw has already taken the club off, so an empty result means that the club stood alone in
    // the list.
    EXPECT_TRUE(Draw(SUMMER1).IsEmpty());
    Cup(SUMMER1).Proc_initTournamentBattle();
    EXPECT_EQ(Cup(SUMMER1).matchTeamData_, Schools::Filled(3, &apdat.teamData_[0]))
        << "every round's opponent stays the first school of the table";
    // With no round to play on from, the update must leave the bracket empty instead of reading a
    // first round.
    Cup(SUMMER1).Proc_updateTournamentBattle(false, {});
    EXPECT_TRUE(RoundSizes(Cup(SUMMER1)).IsEmpty());
    EXPECT_THROW(T::CheckFields(), FormatException);
}

// A practice match has no bracket: starting the year leaves its one opponent as the table names him.
TEST_F(BracketTest, APracticeMatchKeepsItsOpponentAndDrawsNoBracket) {
    AddSchools(15, 10);
    T& practice = AddPractice(50);
    // Kept before the start, so the check below would notice a replaced opponent.
    TeamData* const opponent = practice.matchTeamData_[0];
    practice.Proc_startTournamentBattle();
    EXPECT_EQ(practice.matchTeamData_, Schools{opponent});
    EXPECT_TRUE(RoundSizes(practice).IsEmpty());
}

// The club and one rival are a bracket, the rival the club's first opponent; each school of a new round, the
// first or a later one, starts at no runs.
TEST_F(BracketTest, TwoSchoolsAreABracketAndEveryNewRoundStartsAtNoRuns) {
    const auto scores = [](const T& cup, int round) {
        Vector<int> runs;
        for (const T::RoundScore& entry : cup.tournamentJoinDataList_round_intAry_[round])
            runs.Add(entry.score);
        return runs;
    };
    TeamData& rival = AddSchool(10);
    T& cup = Cup(SUMMER3);
    // A world school is not drawn for this cup, so the field stays at two. It fills the opponents'
    // places beforehand to show which of them the start writes to.
    TeamData& lastYears = AddSchool(30, WORLD);
    cup.matchTeamData_ = Schools::Filled(4, &lastYears);
    cup.Proc_startTournamentBattle();
    ASSERT_EQ(RoundSizes(cup), Vector<int>{2});
    EXPECT_EQ(cup.tournamentJoinDataList_round_[0][1], &rival);
    // A bracket of two has a single match, so only the first of the four places changes.
    EXPECT_EQ(cup.matchTeamData_, (Schools{&rival, &lastYears, &lastYears, &lastYears}))
        << "the rival is the first opponent, and the later rounds' are not drawn yet";
    EXPECT_EQ(scores(cup, 0), (Vector<int>{0, 0}));

    // With the rival from before there are now 15, which fills the bracket of 16.
    AddSchools(14, 20);
    cup.Proc_startTournamentBattle();
    EXPECT_EQ(scores(cup, 0), Vector<int>::Filled(16, 0));
    // A win plays round 0 only, and the 8 schools that go on start again from 0 runs.
    cup.Proc_updateTournamentBattle(true, {2, 1});
    EXPECT_EQ(scores(cup, 1), Vector<int>::Filled(8, 0));
}

TEST_F(BracketTest, EachWinPlaysOneRoundAndNamesTheNextOpponent) {
    AddSchools(15, 10);
    T& cup = Cup(SUMMER3);
    cup.Proc_startTournamentBattle();
    for (int round = 0; round < 4; ++round) {
        // The test moves the round on by hand, as the opponent is looked up by it.
        cup.paramI_[T::PARAMI_ROUND] = round;
        EXPECT_EQ(cup.Get_matchTeamData(), cup.tournamentJoinDataList_round_[round][1]);
        cup.Proc_updateTournamentBattle(true, {2, 1});
        ASSERT_EQ(cup.tournamentJoinDataList_round_.Size(), round + 2);
        // The club is first in its pair, and a winner goes to half its place, so the club stays at
        // place 0 in every round.
        EXPECT_EQ(cup.tournamentJoinDataList_round_[round + 1][0], &Club());
    }
    // After four wins the club is the only school left. One more update, even for a loss, must add
    // no further round.
    cup.Proc_updateTournamentBattle(false, {});
    EXPECT_EQ(RoundSizes(cup), (Vector<int>{16, 8, 4, 2, 1}));
}

TEST_F(BracketTest, OnlyTheWinnerOfASecondPairIsNamedAsTheNextOpponent) {
    AddSchools(15, 10);
    T& cup = Cup(SUMMER3);
    cup.Proc_startTournamentBattle();
    const Schools field = cup.tournamentJoinDataList_;
    // The last school of the field is in none of the short rounds below, so it can only show up as
    // an opponent that was left untouched.
    TeamData* const earlier = field.LastElement();
    for (const int size : {3, 4, 5}) {
        Schools schools;
        // The two lists describe the same round and must agree in order and size, as the update
        // reads a school from one and its runs from the other.
        Vector<T::RoundScore> scores;
        for (int i = 0; i < size; ++i) {
            schools.Add(field[i]);
            scores.Add({field[i]->id_, 0});
        }
        // Replaces the drawn round 0 with one of 3, 4 or 5 schools, sizes that a normal draw does
        // not give.
        cup.tournamentJoinDataList_round_.Clear();
        cup.tournamentJoinDataList_round_.Add(schools);
        cup.tournamentJoinDataList_round_intAry_.Clear();
        cup.tournamentJoinDataList_round_intAry_.Add(scores);
        cup.paramI_[T::PARAMI_ROUND] = 0;
        cup.matchTeamData_[1] = earlier;
        cup.Proc_updateTournamentBattle(true, {2, 1});
        ASSERT_EQ(cup.tournamentJoinDataList_round_.Size(), 2) << size;
        const Schools& next = cup.tournamentJoinDataList_round_[1];
        // With 3 schools the third has nobody to play, so the old opponent stays. With 4 or 5 the
        // second pair has a winner, who is named. The next round's second place is read only in
        // those cases.
        EXPECT_EQ(cup.matchTeamData_[1], size == 3 ? earlier : next[1]) << size;
    }
}

TEST_F(BracketTest, ALossPlaysAllRoundsAndShowsTheClubBehind) {
    AddSchools(15, 10);
    T& cup = Cup(SUMMER3);
    // A lost match must show the club behind. A score of 1 to 7 stays as it is, while at 3 to 3
    // and 5 to 2 the opponent is shown with one run more than the club, 4 and 6.
    const struct {
        MatchScore played;
        int opponentShown;
    } cases[] = {{{1, 7}, 7}, {{3, 3}, 4}, {{5, 2}, 6}};
    for (const auto& c : cases) {
        cup.Proc_startTournamentBattle();
        cup.Proc_updateTournamentBattle(false, c.played);
        const auto& scores = cup.tournamentJoinDataList_round_intAry_;
        ASSERT_EQ(RoundSizes(cup), (Vector<int>{16, 8, 4, 2, 1}));
        EXPECT_EQ(scores[0][0].score, c.played.club);
        EXPECT_EQ(scores[0][1].score, c.opponentShown);
        // The only school in the last round must be the winner of the final.
        EXPECT_EQ(scores[4][0].team, scores[3][scores[3][0].score > scores[3][1].score ? 0 : 1].team);
        // The club is out after round 0, so it may not be named as an opponent in any later round.
        EXPECT_FALSE(cup.matchTeamData_.Contains(&Club()));
    }
}

// After a match the engine's score goes into the bracket: the club shown with its own runs.
TEST_F(BracketTest, TheEnginesScoreOfTheClubsMatchGoesIntoTheBracket) {
    AddSchools(15, 10);
    T& cup = Cup(SUMMER3);
    cup.Proc_startTournamentBattle();
    // Side 0 is the club and side 1 its opponent, as the bracket's first pair shows below.
    GameManager::GetInstance().SetScore(0, 0, 5);
    GameManager::GetInstance().SetScore(0, 1, 2);
    // Without a score as argument the update takes the engine's.
    cup.Proc_updateTournamentBattle(true);
    EXPECT_EQ(RoundSizes(cup), (Vector<int>{16, 8}));
    EXPECT_EQ(cup.tournamentJoinDataList_round_intAry_[0][0].score, 5);
    EXPECT_EQ(cup.tournamentJoinDataList_round_intAry_[0][1].score, 2);
}

// Each tournament is offered at an hour from 10 to 17, drawn again each time.
TEST_F(BracketTest, EveryTournamentsEntryHourIsDrawnFromTenToFive) {
    Vector<int> hours;
    for (int draw = 0; draw < 40; ++draw) {
        T::Proc_updateEntryHour();
        for (const T& tournament : apdat.tournamentData_) {
            const int hour = tournament.paramI_[T::PARAMI_ENTRYHOUR];
            EXPECT_TRUE(hour >= 10 && hour <= 17) << hour;
            if (!hours.Contains(hour)) hours.Add(hour);
        }
    }
    // From 10 to 17, both included, there are 8 hours, and each must have come up at least once
    // over the 40 draws of all tournaments.
    EXPECT_EQ(hours.Size(), 8);
}

}  // namespace
}  // namespace game
