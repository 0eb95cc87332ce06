// What the end of a club match leaves in the recent records and in the semester report.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using MatchEndRecords = RulesTest;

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
        tournament.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG] = 0;
        SetScore(2, 1);
        match.Set_matchEndInfo();
        ASSERT_EQ(tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM], victories);
        EXPECT_EQ(tournament.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG],
                  victories == 1 ? TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST : 0);
    }
}

}  // namespace
}  // namespace game
