#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using PlayerRecords = StudentTest;

TEST_F(PlayerRecords, AveragesAddTodayToTheCareerAndNeverDivideByZero) {
    P& student = AddStudent();
    EXPECT_EQ(student.Get_batter_battingRate(), 0.f);
    EXPECT_EQ(student.Get_pitcher_deffenceRate(), 0.f);
    EXPECT_EQ(student.Get_pitcher_deffenceRate(0, 1), 99.99f);
    student.Add_allRecord(P::ALLRECORD_PITCHER_OUTNUM, 20);
    EXPECT_EQ(student.Get_pitcher_deffenceRate(7, 3), 3.f);

    student.Add_allRecord(P::ALLRECORD_BATTER_BATTINGNUM, 1);
    student.AddMatchRecord(P::MATCHRECORD_BATTINGNUM, 2);
    student.AddMatchRecord(P::MATCHRECORD_HITNUM, 1);
    student.Update_digestParam();
    EXPECT_EQ(student.digestP_, (Array{333, 0, 0, 0, 2, 1, 0, 0}));
}

TEST_F(PlayerRecords, RecentRowsAreSnapshotsOfTheCareer) {
    P& student = AddStudent();
    for (const int hits : {1, 2, 4}) {
        P::Rotate_allRecordRecentData();
        student.Add_allRecord(P::ALLRECORD_BATTER_HITNUM, hits);
    }
    Vector<int> rows;
    for (const auto& row : student.allRecord_recent_) rows.Add(row[P::ALLRECORD_BATTER_HITNUM]);
    EXPECT_EQ(rows, (Vector{7, 3, 1, 0, 0}));
}

TEST_F(PlayerRecords, AchievementsReadTodaysAtBats) {
    P& leadoff = *AddMembers(1)[0];
    // Cycle, grand slam, first home run, leadoff home run.
    const struct {
        Vector<int> results;
        int careerHomeRuns;
        Array<bool, 4> achieved;
    } cases[] = {{{}, 0, {}},
                 {{0, 1, 2, 8}, 0, {}},
                 {{2, 3, 0, 1}, 5, {true, false, false, false}},
                 {{10, 7, 4}, 2, {false, true, true, false}},
                 {{4, 5}, 3, {false, false, false, true}}};
    for (const auto& c : cases) {
        leadoff.todayRecord_aryList_.Clear();
        for (const int result : c.results) leadoff.AddTodayRecord(result, 0);
        leadoff.Set_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, c.careerHomeRuns);
        EXPECT_EQ((Array{leadoff.IsAchive_cycleHits(), leadoff.IsAchive_grandSlam(),
                         leadoff.IsAchive_homerun_first(), leadoff.IsAchive_homerun_topBatter()}),
                  c.achieved)
            << &c - cases;
    }
}

TEST_F(PlayerRecords, RankingPutsTheBestFirst) {
    const auto members = AddMembers(3);
    const Array homeRuns{1, 1, 4};
    for (int i = 0; i < 3; ++i) members[i]->Add_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, homeRuns[i]);
    // The exchange carries the first member past the second.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(P::Get_battingRecord_order(P::BATTINGRECORD_ORDER_HOMERUN, *members[i]), 2 - i);
}

TEST_F(PlayerRecords, TrophiesFillFourWordsAndNoMore) {
    P& student = AddStudent();
    student.On_archiveTrophy(63);
    EXPECT_EQ(student.paramI_[P::PARAMI_ARCHIVETROPHY_FLAG01], INT32_MIN);
    EXPECT_TRUE(student.Check_archiveTrophy(63));
    EXPECT_FALSE(student.Check_archiveTrophy(31));
    EXPECT_THROW(student.On_archiveTrophy(128), std::out_of_range);
}

}  // namespace
}  // namespace game
