// What the end of a club match leaves in the recent records and in the semester report.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using MatchEndRecords = RulesTest;

// Entry 0 holds the totals with the match just ended and entry 1 those from before it: a career of
// 10 hits and a day of 2 give 12 and 10.
TEST_F(MatchEndRecords, EachMatchKeepsASnapshotOfTheCareerBeforeIt) {
    PlayerData& batter = Member(3);
    batter.Add_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, 10);
    batter.todayRecord_[PlayerData::MATCHRECORD_HITNUM] = 2;
    SetScore(1, 0);
    match.Set_matchEndInfo();
    EXPECT_EQ(batter.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_HITNUM], 12);
    EXPECT_EQ(batter.allRecord_recent_[1][PlayerData::ALLRECORD_BATTER_HITNUM], 10);
}

TEST_F(MatchEndRecords, TheFirstWinOfAPracticeMatchWithATrophyIsMarkedForTheReport) {
    tournament.flag_ |= TournamentData::FLAG_TROPHY_WINFIRST;
    for (const int victories : {1, 2}) {
        // The mark is cleared before each match while the victory count runs on. Without this, the
        // mark left by the first win would still stand after the second and hide whether that win
        // set it again.
        tournament.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG] = 0;
        SetScore(2, 1);
        match.Set_matchEndInfo();
        ASSERT_EQ(tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM], victories);
        EXPECT_EQ(tournament.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG],
                  victories == 1 ? TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST : 0);
    }
}

TEST_F(MatchEndRecords, TheClubAndTheManagerCountEveryWinAndLoss) {
    auto& club = udat.paramI_;
    const auto counts = [&] {
        return Array{club[UserData::PARAMI_TEAM_WINNUM], club[UserData::PARAMI_TEAM_WINNUM_MANAGER],
                     club[UserData::PARAMI_TEAM_LOSENUM], club[UserData::PARAMI_TEAM_LOSENUM_MANAGER],
                     tournament.paramI_[TournamentData::PARAMI_MATCH_LOSENUM]};
    };
    // Only the differences are compared, so the test does not depend on the values the fixture
    // starts the counters with.
    const Array<int, 5> before = counts();
    for (const auto& [us, them] : {std::pair{2, 1}, {3, 0}, {0, 1}}) {
        SetScore(us, them);
        match.Set_matchEndInfo();
    }
    const Array<int, 5> after = counts();
    Array<int, 5> added{};
    for (int i = 0; i < 5; ++i) added[i] = after[i] - before[i];
    // Two wins and one loss: 2 for the club's and the manager's wins, then 1 for each of the three
    // loss counters, in the order that counts() lists them.
    EXPECT_EQ(added, (Array{2, 2, 1, 1, 1}));

    // A loss ends the run of wins and any slump that a win had just ended.
    club[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP] = 1;
    SetScore(0, 2);
    match.Set_matchEndInfo();
    EXPECT_EQ(
        (Array{club[UserData::PARAMI_TEAM_CONTINUE_WINNUM], club[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP]}),
        (Array{0, 0}));
}

}  // namespace
}  // namespace game
