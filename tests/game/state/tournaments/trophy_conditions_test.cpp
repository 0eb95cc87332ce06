// Which batting, pitching and team trophies a finished match earns.
#include "game/match/game_manager.h"
#include "game/state/tournaments/trophy_data.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {


using P = PlayerData;

// Sets up a finished match that the club won 1:0, with an entered practice match behind it. The
// tests add trophies, adjust the match or its players, and compare the ids that Earned returns.
// Those ids follow the order of the AddTrophy calls, starting at 0.
class TrophyConditions : public TournamentTest {
protected:
    TrophyConditions() {
        udat.Entry_tournament(AddPractice(100), 1, 4, 10, 0);
        match.score = {1, 0};
        // Ten joined batters: the tenth came on after the starting nine.
        match.players = match.batters = AddMembers(10);
        // The pitcher is also the first batter, and the lists hold pointers, so a record changed
        // through one list is seen through the others.
        match.pitchers = {match.players[0]};
        match.pitcherOfRecord = match.players[0];
    }

    TrophyData& AddTrophy(int termType, int value = 0) {
        TrophyData& trophy = AddRow(apdat.trophyData_);
        trophy.termType_ = termType;
        // The value goes into both fields, so a caller need not know which one a condition reads.
        trophy.termTypeIndex_ = trophy.termValue_ = value;
        // The last element is true for the player trophies, whose types are numbered below
        // TERMTYPE_60_TEAM_WIN, and false for the team ones.
        trophy.gladP_ = {TrophyData::GLADTYPE_CHEER, 3, termType < TrophyData::TERMTYPE_60_TEAM_WIN};
        trophy.bonus_ = {10, 1, -4};
        return trophy;
    }

    Vector<int> Earned() {
        Vector<int> ids;
        for (const auto& earned : TrophyData::Set_trophyAchiveList_all(match)) ids.Add(earned.dataId);
        return ids;
    }

    static void Reset(P& player) {
        player.todayRecord_ = {};
        player.todayRecord_aryList_.Clear();
        player.allRecord_ = {};
    }

    FinishedMatch match;
};

TEST_F(TrophyConditions, EachBattingFeatIsItsOwnTrophy) {
    AddTrophy(TrophyData::TERMTYPE_00_PLAYER_JOINNUM, 5);
    AddTrophy(TrophyData::TERMTYPE_21_BATTER_5RBI_ACTIVE);
    AddTrophy(TrophyData::TERMTYPE_22_BATTER_CYCLE_HITS);
    AddTrophy(TrophyData::TERMTYPE_23_BATTER_GRAND_SLAM);
    AddTrophy(TrophyData::TERMTYPE_25_BATTER_HOMERUN_FIRST);
    using G = GameManager;
    // Pairs of cases mark the limits: exactly 5 matches joined counts but 6 does not, and 5 runs
    // batted in count but 4 do not. A career total of 3 home runs keeps the first-home-run trophy
    // out of the cycle and grand slam cases.
    const struct {
        int joined, runsBattedIn, careerHomeRuns;
        Vector<int> atBats;
        Vector<int> earned;
    } cases[] = {
        {5, 0, 0, {}, {0}},
        {6, 0, 0, {}, {}},
        {0, 5, 0, {}, {1}},
        {0, 4, 0, {}, {}},
        {0, 0, 3, {G::BATTERRESULT_HIT1, G::BATTERRESULT_HIT2, G::BATTERRESULT_HIT3, G::BATTERRESULT_HOMERUN1},
         {2}},
        {0, 0, 3, {G::BATTERRESULT_HOMERUN4}, {3}},
        {0, 0, 1, {G::BATTERRESULT_HOMERUN1}, {4}},
        {0, 0, 2, {G::BATTERRESULT_HOMERUN1}, {}},
    };
    for (const auto& c : cases) {
        // Records live in the players and outlast a case, so they are cleared before the next one
        // is filled in.
        for (P* batter : match.batters) Reset(*batter);
        P& batter = *match.batters[3];
        batter.allRecord_[P::ALLRECORD_PLAYER_JOINNUM] = c.joined;
        // The career total already includes today's home run, so 1 means that today's was the
        // first.
        batter.allRecord_[P::ALLRECORD_BATTER_HOMERUNNUM] = c.careerHomeRuns;
        batter.todayRecord_[P::MATCHRECORD_GETSCORE] = c.runsBattedIn;
        for (const int result : c.atBats) batter.todayRecord_aryList_.Add({.result = result});
        EXPECT_EQ(Earned(), c.earned) << &c - cases;
    }
}

TEST_F(TrophyConditions, AFirstWinIsTheCreditedPitchersFirst) {
    AddTrophy(TrophyData::TERMTYPE_44_PITCHER_WIN_FIRST);
    P& pitcher = *match.pitchers[0];
    const struct {
        MatchScore score;
        int careerWins;
        bool earned;
    } cases[] = {{{1, 0}, 1, true}, {{0, 1}, 1, false}, {{1, 0}, 2, false}};
    // The career count includes this match, so a first win is a won match with a count of 1. A
    // lost match earns nothing even then.
    for (const auto& c : cases) {
        match.score = c.score;
        pitcher.allRecord_[P::ALLRECORD_PITCHER_WINNUM] = c.careerWins;
        EXPECT_EQ(!Earned().IsEmpty(), c.earned) << &c - cases;
    }
}

TEST_F(TrophyConditions, AShutoutEarnsOnlyTheTrophyOfItsKind) {
    AddTrophy(TrophyData::TERMTYPE_40_PITCHER_SHUTOUT_WIN);
    AddTrophy(TrophyData::TERMTYPE_43_PITCHER_PERFECT_GAME);
    auto& today = match.pitchers[0]->todayRecord_;
    // 27 outs with nothing allowed is a perfect game, which takes the place of the shutout trophy
    // instead of adding to it. The outs stay in the record for the second check, where a hit and a
    // walk leave just the shutout.
    today[P::MATCHRECORD_PITCHER_OUTNUM] = 27;
    EXPECT_EQ(Earned(), Vector<int>{1});
    today[P::MATCHRECORD_PITCHER_ENEMY_HITNUM] = 1;
    today[P::MATCHRECORD_PITCHER_FOURBALLNUM] = 1;
    EXPECT_EQ(Earned(), Vector<int>{0});
}

TEST_F(TrophyConditions, TeamFeatsCountTheResultTheRunsOfResultsAndTheStartersHits) {
    AddTrophy(TrophyData::TERMTYPE_62_TEAM_CONTINUE_WIN, 3);
    AddTrophy(TrophyData::TERMTYPE_63_TEAM_CONTINUE_LOSE, 2);
    AddTrophy(TrophyData::TERMTYPE_66_TEAM_CONTINUE_LOSESTOP);
    AddTrophy(TrophyData::TERMTYPE_67_TEAM_REVERSE_WIN);
    AddTrophy(TrophyData::TERMTYPE_80_TEAM_STARTMEMBER_HIT);
    AddTrophy(TrophyData::TERMTYPE_81_TEAM_CONTINUE_HIT5);
    AddTrophy(TrophyData::TERMTYPE_82_TEAM_HIT20);
    // Streak counts matter only with the fitting result: the first case has 2 losses in a row but
    // was won, the second 3 wins but was lost. The 2:2 draw earns no result trophy at all, yet its
    // hits still count.
    const struct {
        MatchScore score;
        int wins, losses, lossesStopped;
        bool trailed;
        int starterHits, benchHits, rally;
        Vector<int> earned;
    } cases[] = {
        {{1, 0}, 3, 2, 0, false, 0, 0, 4, {0}},
        {{0, 1}, 3, 2, 1, true, 1, 0, 5, {1, 4, 5}},
        // The tenth batter's hits do not make twenty.
        {{1, 0}, 2, 2, 1, true, 2, 5, 0, {2, 3, 4}},
        {{2, 2}, 3, 2, 1, true, 3, 1, 6, {4, 5, 6}},
    };
    for (const auto& c : cases) {
        match.score = c.score;
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_WINNUM] = c.wins;
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] = c.losses;
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP] = c.lossesStopped;
        match.clubTrailed = c.trailed;
        match.mostHitsInARow = c.rally;
        // The first nine are the starters. In the third case they make 9 * 2 = 18 hits and the
        // bench 5 more, 23 in all, which must not pass as twenty; in the last they make 27 by
        // themselves.
        for (int i = 0; i < match.batters.Size(); ++i)
            match.batters[i]->todayRecord_[P::MATCHRECORD_HITNUM] = i < 9 ? c.starterHits : c.benchHits;
        EXPECT_EQ(Earned(), c.earned) << &c - cases;
    }
}

TEST_F(TrophyConditions, TournamentFeatsDependOnTheRoundAndTheTitle) {
    T& cup = Cup(AUTUMN3);
    cup.flag_ |= T::FLAG_TROPHY_WINFIRST;
    cup.paramI_[T::PARAMI_VICTORY_NUM] = 1;
    AddTrophy(TrophyData::TERMTYPE_64_TEAM_TOURNAMENT_VICTORY).tournamentDataId_ = AUTUMN3;
    AddTrophy(TrophyData::TERMTYPE_65_TEAM_TOURNAMENT_FIRSTWIN);
    AddTrophy(TrophyData::TERMTYPE_100_YALE_EXCHANGE);
    // The same kind of trophy tied to another tournament. Its id, 3, appears in no expected list,
    // so winning AUTUMN3 must not earn it.
    AddTrophy(TrophyData::TERMTYPE_64_TEAM_TOURNAMENT_VICTORY).tournamentDataId_ = AUTUMN2;
    // The exchange of cheers gathers players of both schools.
    PlayerData::cpuDataList = {match.players[8], match.players[9]};
    // Removes the entry made by the fixture. Without an entered tournament even a won match earns
    // none of these trophies.
    udat.tournamentEntryList_.Clear();
    EXPECT_EQ(Earned(), Vector<int>()) << "no match";

    AddSchools(15, 10);
    cup.Proc_initTournamentBattle();
    // Every round against the same school, so that the bracket does not matter here.
    for (int round = 0; round < cup.tournamentRoundNum_; ++round) cup.Set_matchTeamData(round, &apdat.teamData_[0]);
    udat.Entry_tournament(cup, 1, cup.hold_month_[0], 10, 0);
    // The title needs a win in the last round, while the first win counts in any round won. The
    // exchange goes with round 0, won or lost, and is absent from the final.
    const struct {
        int round;
        MatchScore score;
        Vector<int> earned;
    } cases[] = {
        {cup.tournamentRoundNum_ - 1, {1, 0}, {0, 1}},
        {cup.tournamentRoundNum_ - 1, {0, 1}, {}},
        {0, {1, 0}, {1, 2}},
        {0, {0, 1}, {2}},
    };
    for (const auto& c : cases) {
        cup.paramI_[T::PARAMI_ROUND] = c.round;
        match.score = c.score;
        EXPECT_EQ(Earned(), c.earned) << &c - cases;
    }
    // The list is static and would otherwise carry pointers to this test's players into the next
    // one.
    PlayerData::cpuDataList.Clear();
}

}  // namespace
}  // namespace game
