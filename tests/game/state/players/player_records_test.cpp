/*
 * Checks how a player's results are counted and what is worked out from them: averages, the
 * highlight snapshot, achievements, match experience, rankings, popularity and trophies. Match
 * records keep a running total beside today's figures, while the career record is a separate store
 * with five recent rows. Several results combine the stores, such as a batting average that adds
 * today's at-bats to the career. Counts accumulate, so a test that reuses a player clears the day
 * first.
 */
#include "game/match/game_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using PlayerRecords = StudentTest;

TEST_F(PlayerRecords, AveragesAddTodayToTheCareerAndNeverDivideByZero) {
    P& student = AddStudent();
    EXPECT_EQ(student.Get_batter_battingRate(), 0.f);
    EXPECT_EQ(student.Get_pitcher_deffenceRate(), 0.f);
    // With no outs at all, a run given up yields the ceiling of 99.99 instead of a division by
    // zero; with no runs either, the rate is 0.
    EXPECT_EQ(student.Get_pitcher_deffenceRate(0, 1), 99.99f);
    student.Add_allRecord(P::ALLRECORD_PITCHER_OUTNUM, 20);
    // The rate is runs x 27 / outs, with the arguments as today's outs and runs added to the
    // career: 20 + 7 = 27 outs and 3 runs give 3.0. Six more career runs make it 9.0.
    EXPECT_EQ(student.Get_pitcher_deffenceRate(7, 3), 3.f);
    // Runs given up over the career count; strikeouts do not.
    student.Add_allRecord(P::ALLRECORD_PITCHER_ENEMYSCORENUM, 6);
    student.Add_allRecord(P::ALLRECORD_PITCHER_STRIKE3OUTNUM, 4);
    EXPECT_EQ(student.Get_pitcher_deffenceRate(7, 3), 9.f);

    student.Add_allRecord(P::ALLRECORD_BATTER_BATTINGNUM, 1);
    student.AddMatchRecord(P::MATCHRECORD_BATTINGNUM, 2);
    student.AddMatchRecord(P::MATCHRECORD_HITNUM, 1);
    student.Update_digestParam();
    // One career at-bat and two of today with one hit make 1/3, stored in thousandths and
    // truncated to 333.
    EXPECT_EQ(student.digestP_, (Array{333, 0, 0, 0, 2, 1, 0, 0}));
}

TEST_F(PlayerRecords, TheHighlightSnapshotTakesEachFigureFromItsOwnRecord) {
    P& student = AddStudent();
    for (int id = 0; id < P::MATCHRECORD_MAX; ++id) {
        // Every id gets its own value within a record, so a figure read from the wrong id shows up
        // as a wrong number.
        student.totalRecord_[id] = 100 + id;
        student.todayRecord_[id] = 200 + id;
    }
    // Set after the loop, which would overwrite them. The rate of 2/3 becomes 666 and comes from
    // the empty career plus today, not from the total record filled above.
    student.todayRecord_[P::MATCHRECORD_BATTINGNUM] = 3;
    student.todayRecord_[P::MATCHRECORD_HITNUM] = 2;
    student.Update_digestParam();
    const struct {
        int slot, value;
    } rows[] = {
        {P::DIGESTP_TOTALR_BATTINGRATE, 666},
        {P::DIGESTP_TOTALR_HOMERUNNUM, 100 + P::MATCHRECORD_HOMERUNNUM},
        {P::DIGESTP_TOTALR_STOLENBASENUM, 100 + P::MATCHRECORD_STOLENBASENUM},
        {P::DIGESTP_TOTALR_GETSCORE, 100 + P::MATCHRECORD_GETSCORE},
        {P::DIGESTP_TODAYR_BATTINGNUM, 3},
        {P::DIGESTP_TODAYR_HITNUM, 2},
        {P::DIGESTP_TODAYR_GETSCORE, 200 + P::MATCHRECORD_GETSCORE},
        {P::DIGESTP_TODAYR_BONTAI, 200 + P::MATCHRECORD_BONTAI},
    };
    for (const auto& row : rows) EXPECT_EQ(student.digestP_[row.slot], row.value) << row.slot;
}

TEST_F(PlayerRecords, AnAuraStartsWithItsCountsAtZeroAndEndsAsNone) {
    P& student = AddStudent();
    // Counts left from before, so that the zeros expected later prove that starting an aura clears
    // them. The school year is kept to show that the start leaves it alone.
    student.paramI_[P::PARAMI_AURA_FUKIDASHI] = 4;
    student.paramI_[P::PARAMI_AURA_PITCHER_MATCHNUM] = 3;
    const int schoolYear = student.paramI_[P::PARAMI_SCHOOLYEAR];
    student.Start_matchAura(P::AURAID_BLUE);
    EXPECT_EQ(
        std::tuple(student.Get_matchAuraId(), student.paramI_[P::PARAMI_AURA_FUKIDASHI],
                   student.paramI_[P::PARAMI_AURA_PITCHER_MATCHNUM], student.paramI_[P::PARAMI_SCHOOLYEAR]),
        std::tuple(2, 0, 0, schoolYear));
    student.End_matchAura();
    EXPECT_EQ(std::tuple(student.Get_matchAuraId(), student.paramI_[P::PARAMI_AURA_FUKIDASHI]),
              std::tuple(0, 0));
}

TEST_F(PlayerRecords, RecentRowsAreSnapshotsOfTheCareer) {
    P& student = AddStudent();
    for (const int hits : {1, 2, 4}) {
        // Rotation comes before the day's hits are added. Row 0 follows the running career and
        // older states move down: 1, then 3 over 1, then 7 over 3 over 1. Rotating after each
        // addition instead would show 7 in both of the first two rows.
        P::Rotate_allRecordRecentData();
        student.Add_allRecord(P::ALLRECORD_BATTER_HITNUM, hits);
    }
    Vector<int> rows;
    for (const auto& row : student.allRecord_recent_) rows.Add(row[P::ALLRECORD_BATTER_HITNUM]);
    EXPECT_EQ(rows, (Vector{7, 3, 1, 0, 0}));
}

TEST_F(PlayerRecords, TheTotalRunsOverMatchesWhileTodayStartsAgain) {
    P& student = AddStudent();
    student.AddMatchRecord(P::MATCHRECORD_HOMERUNNUM, 2);
    student.AddMatchRecord(P::MATCHRECORD_PITCHER_OUTNUM, 9);
    student.Proc_updatePitcherWinInfo(1);
    // Only today's record is emptied; the total must carry on, so home runs end at 2 + 1 + 3 = 6
    // in total and 4 today.
    student.todayRecord_ = {};  // as the next match starts
    student.AddMatchRecord(P::MATCHRECORD_HOMERUNNUM, 1);
    student.AddMatchRecord(P::MATCHRECORD_HOMERUNNUM, 3);
    student.SetMatchRecord(P::MATCHRECORD_BATTINGNUM, 5);
    student.Proc_updatePitcherWinInfo(2);
    const auto both = [&](int id) { return std::pair(student.totalRecord_[id], student.todayRecord_[id]); };
    EXPECT_EQ(both(P::MATCHRECORD_HOMERUNNUM), std::pair(6, 4));
    EXPECT_EQ(both(P::MATCHRECORD_PITCHER_OUTNUM), std::pair(9, 0));
    EXPECT_EQ(both(P::MATCHRECORD_BATTINGNUM), std::pair(5, 5));
    // The win info is replaced and not summed: 1 and then 2 leave 2 in the total, where adding
    // would give 3.
    EXPECT_EQ(both(P::MATCHRECORD_PITCHER_WININFO), std::pair(2, 2));
}

TEST_F(PlayerRecords, TheCareerAddsUpAndAllFiveRecentRowsFill) {
    P& student = AddStudent();
    // Set once before any rotation and never again, yet expected in all five rows: a rotation
    // carries the career forward instead of starting a row at zero.
    student.Set_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, 3);
    for (const int hits : {1, 2, 4, 8, 16, 32}) {
        P::Rotate_allRecordRecentData();
        student.Add_allRecord(P::ALLRECORD_BATTER_HITNUM, hits);
    }
    EXPECT_EQ(student.Get_allRecord(P::ALLRECORD_BATTER_HITNUM), 63);
    Vector<int> hits, homeRuns;
    for (const auto& row : student.allRecord_recent_) {
        hits.Add(row[P::ALLRECORD_BATTER_HITNUM]);
        homeRuns.Add(row[P::ALLRECORD_BATTER_HOMERUNNUM]);
    }
    // Six rotations overrun the five rows, so the oldest state, 1 hit, has dropped off the end.
    EXPECT_EQ(hits, (Vector{63, 31, 15, 7, 3}));
    EXPECT_EQ(homeRuns, (Vector{3, 3, 3, 3, 3}));
}

TEST_F(PlayerRecords, AchievementsReadTodaysAtBats) {
    P& leadoff = *AddMembers(1)[0];
    // Cycle, grand slam, first home run, leadoff home run.
    const struct {
        // Result codes in batting order. The leadoff achievement looks at the first entry, so {4,
        // 5} earns it and {10, 7, 4} does not.
        Vector<int> results;
        // The career count already includes today. With {10, 7, 4} and a career of 2, both home
        // runs are today's and the first one counts; {4, 5} with a career of 3 holds an older one.
        int careerHomeRuns;
        Array<bool, 4> achieved;
    } cases[] = {{{}, 0, {}},
                 {{0, 1, 2, 8}, 0, {}},
                 {{2, 3, 0, 1}, 5, {true, false, false, false}},
                 {{10, 7, 4}, 2, {false, true, true, false}},
                 {{4, 5}, 3, {false, false, false, true}},
                 // A cycle wants a single, a double, a triple and a home run of any kind.
                 {{1, 2, 6}, 2, {false, false, false, false}},
                 {{0, 2, 6}, 2, {false, false, false, false}},
                 {{0, 1, 6}, 2, {false, false, false, false}},
                 {{6, 2, 1, 0}, 1, {true, false, true, true}}};
    for (const auto& c : cases) {
        // Results are appended to the list, so those of the previous case must go first.
        leadoff.todayRecord_aryList_.Clear();
        for (const int result : c.results) leadoff.AddTodayRecord(result, 0);
        leadoff.Set_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, c.careerHomeRuns);
        EXPECT_EQ((Array{leadoff.IsAchive_cycleHits(), leadoff.IsAchive_grandSlam(),
                         leadoff.IsAchive_homerun_first(), leadoff.IsAchive_homerun_topBatter()}),
                  c.achieved)
            << &c - cases;
    }
}

TEST_F(PlayerRecords, AMatchGivesMoreAgainstAStrongerSchoolAndForABetterDay) {
    // A base from the opponent's strength, raised by the day's hits and runs batted in by up to 2.5 times; a
    // loss keeps 30 percent of it, a draw half.
    const struct {
        int opponent, hits, runsBattedIn;
        // Each hit and each run batted in adds 0.15 to the factor, and fractions are cut: 5 hits
        // on a base of 3273 give 3273 x 1.75 = 5727, and 5 of both reach the full 2.5. At 1500 the
        // base falls to 7700 / 2.5 = 3080.
        Array<int, 3> wonLostDrawn;
    } cases[] = {{700, 0, 0, {1540, 462, 770}},
                 // Just below the elite rule the base goes on rising, to 3273.
                 {1499, 5, 0, {5727, 1718, 2863}},
                 {1500, 5, 5, {7700, 2310, 3850}},
                 {5750, 2, 3, {9432, 2829, 4716}},
                 // The least base, 130, times 1.45.
                 {40, 1, 2, {188, 56, 94}}};
    const auto members = AddMembers(3);
    for (const auto& c : cases) {
        MeetOpponent(300, c.opponent);
        // The day of one member is the given one; the others had other days.
        for (int i = 0; i < 3; ++i) {
            members[i]->todayRecord_.Fill(0);
            // The remainder keeps every figure between 0 and 5. Member 0 gets exactly the case's
            // numbers, and the others get different ones, so reading the wrong member's day would
            // alter the result.
            members[i]->AddMatchRecord(P::MATCHRECORD_HITNUM, (c.hits + i) % 6);
            members[i]->AddMatchRecord(P::MATCHRECORD_GETSCORE, (c.runsBattedIn + 2 * i) % 6);
        }
        const P& member = *members[0];
        const Array<int, 3> exp = {member.Get_matchExp(SubForm::MATCHRESULT_WON),
                                   member.Get_matchExp(SubForm::MATCHRESULT_LOST),
                                   member.Get_matchExp(SubForm::MATCHRESULT_DRAWN)};
        EXPECT_EQ(exp, c.wonLostDrawn) << c.opponent;
    }
}

TEST_F(PlayerRecords, ADayOfMoreThanFiveHitsIsWorthNoMoreThanFive) {
    P& member = *AddMembers(1)[0];
    MeetOpponent(300, 1499);
    // A sixth hit would otherwise raise the factor from 1.75 to 1.9 and the experience to about
    // 6218.
    for (const int hits : {5, 6, 8}) {
        member.todayRecord_.Fill(0);
        member.AddMatchRecord(P::MATCHRECORD_HITNUM, hits);
        EXPECT_EQ(member.Get_matchExp(SubForm::MATCHRESULT_WON), 5727) << hits;
    }
}

TEST_F(PlayerRecords, RankingPutsTheBestFirst) {
    const auto members = AddMembers(3);
    // Places count from 0 for the best. The two players with one home run are tied, and their
    // order is not kept: the second member comes out ahead of the first.
    const Array homeRuns{1, 1, 4};
    for (int i = 0; i < 3; ++i) members[i]->Add_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, homeRuns[i]);
    // The exchange carries the first member past the second.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(P::Get_battingRecord_order(P::BATTINGRECORD_ORDER_HOMERUN, *members[i]), 2 - i);
}

TEST_F(PlayerRecords, TheBattingRankingPutsTheBestAverageFirst) {
    const auto members = AddMembers(3);
    // Averages of .250, .500 and .333. The first and third have one hit each, so at-bats must
    // decide between them.
    const Array<std::pair<int, int>, 3> atBatsAndHits{{{4, 1}, {4, 2}, {3, 1}}};
    for (int i = 0; i < 3; ++i) {
        members[i]->Add_allRecord(P::ALLRECORD_BATTER_BATTINGNUM, atBatsAndHits[i].first);
        members[i]->Add_allRecord(P::ALLRECORD_BATTER_HITNUM, atBatsAndHits[i].second);
    }
    const Array places{2, 0, 1};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(P::Get_battingRecord_order(P::BATTINGRECORD_ORDER_BATTINGRATE, *members[i]), places[i]);
}

TEST_F(PlayerRecords, AFirstHomeRunIsTodaysOneWhenTheCareerHoldsJustIt) {
    P& student = AddStudent();
    // An ordinary result before the home run shows that a first home run need not come in the
    // first at-bat.
    student.AddTodayRecord(0, 0);
    student.AddTodayRecord(GameManager::BATTERRESULT_HOMERUN1, 1);
    student.Set_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, 1);
    EXPECT_TRUE(student.IsAchive_homerun_first());
    // A career of 2 against one home run today means that an earlier one exists.
    student.Set_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, 2);
    EXPECT_FALSE(student.IsAchive_homerun_first());
}

TEST_F(PlayerRecords, PopularityAddsUpInTheYearAndOverThreeYears) {
    P& student = AddStudent();
    student.paramI_[P::PARAMI_POPULAR] = 10;
    student.paramI_[P::PARAMI_POPULAR_3YEAR] = 40;
    student.Add_popoular(5);
    student.Add_popoular(7);
    // Each gain goes to both counters: 10 + 5 + 7 = 22 for the year and 40 + 12 = 52 over three
    // years.
    EXPECT_EQ(student.paramI_[P::PARAMI_POPULAR], 22);
    EXPECT_EQ(student.paramI_[P::PARAMI_POPULAR_3YEAR], 52);
}

TEST_F(PlayerRecords, TrophiesFillFourWordsAndNoMore) {
    P& student = AddStudent();
    // Each word holds 32 trophies: 63 is word 63 / 32 = 1, bit 63 % 32 = 31, the sign bit, hence
    // INT32_MIN. Trophy 31 is the same bit of word 0 and must stay off.
    student.On_archiveTrophy(63);
    EXPECT_EQ(student.paramI_[P::PARAMI_ARCHIVETROPHY_FLAG01], INT32_MIN);
    EXPECT_TRUE(student.Check_archiveTrophy(63));
    EXPECT_FALSE(student.Check_archiveTrophy(31));
    // Four words hold the numbers 0 to 127. 128 would need a fifth word and is refused with an
    // exception.
    EXPECT_THROW(student.On_archiveTrophy(128), std::out_of_range);
}

}  // namespace
}  // namespace game
