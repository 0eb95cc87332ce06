/*
 * Checks how a tournament row is parsed, named, ranked, rewarded and saved. The tests take a
 * formal row from Cup or a practice match from AddPractice, write its public fields and paramI_
 * slots directly, then call a method and compare what it returns or leaves behind. The save tests
 * use a second fixture that has already started a bracket. Their round trips write the row to
 * bytes, wipe it with NewGame and load it again, so that leftover values cannot pass for loaded
 * ones.
 */
#include <utility>

#include "framework/base/exceptions.h"
#include "game/state/facilities/item_data.h"
#include "game/world/school/school_manager.h"
#include "tests/support/game/saved_bytes.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

// Builds one tab-separated row and leaves three columns open. The fixed tail is read back by the
// first test: "7,8" becomes the months 7 and 8, "0,5" a script holding the pair {0, 5}, and the
// closing 65 the flag. Columns are found by position, so adding or dropping a tab here shifts
// everything after it.
std::string Line(const std::string& opponents, int rounds, int chance) {
    return "\t\t\t\t0\tcup\tc\t0\t0\t" + opponents + "\t" + std::to_string(rounds) + "\t" +
           std::to_string(chance) +
           "\t7,8\t10\t0\t500&0\t-1\t0\t0&0\t0\t0\t0\t0\t0\t0\t0\tpark\t0\t0,5\t\t\t\t2\ttext\t65";
}

TEST_F(TournamentTest, RowsThatCouldNotBePlayedAreRefused) {
    const T row(Line("", 3, 50));
    EXPECT_EQ(row.hold_month_, (Vector<int>{7, 8}));
    EXPECT_EQ(row.execsScript_victory_first_, (Script{{0, 5}}));
    EXPECT_EQ(row.flag_, 65);
    // Each line differs from the accepted row above in one argument, so a refusal can be traced to
    // it: chance 0, one round, the opponents "1&2" against three rounds, and no rounds.
    for (const std::string& line : {Line("", 3, 0), Line("", 1, 50), Line("1&2", 3, 50), Line("", 0, 50)}) {
        EXPECT_THROW(T{line}, FormatException) << line;
    }
}

TEST_F(TournamentTest, NamesCarryTheAreaAndTheRound) {
    T& cup = Cup(SUMMER3);
    cup.name_ = cup.name_short_ = "<ｴﾘｱ>大会";
    // The area parameter picks the text that replaces the <ｴﾘｱ> mark, here 南 for SOUTH.
    udat.paramI_[UserData::PARAMI_TOURNAMENT_AREA] = SOUTH;
    EXPECT_EQ(cup.Get_name(false), "南大会");
    // The second argument is a zero-based round: in this cup 2 is the semifinal and 3 the final.
    // The long name puts a space before the round and the short name does not.
    EXPECT_EQ(cup.Get_name(true, 2), "南大会 準決勝");
    EXPECT_EQ(cup.Get_name_short(true, 3), "南大会決勝戦");
    EXPECT_EQ(cup.Get_winMatch_titleStr(), "南大会 1回戦を突破!");
    // A practice match has no round to show, so asking for one leaves the name as it is.
    EXPECT_EQ(AddPractice(50).Get_name(true), "T9");
}

TEST_F(TournamentTest, APracticeMatchIsRankedByItsOpponent) {
    // A school's grade, whichever screen shows it, rises at 30, 80, 170, 310, 510 and 780: a school of
    // strength 40 is an E in the match preview as it is on the way to the match.
    const int thresholds[] = {30, 80, 170, 310, 510, 780};
    // Both sides of each limit are tried, because the limit itself belongs to the higher grade: 29
    // gives 0 and 30 gives 1, up to 779 giving 5 and 780 giving 6.
    for (int rank = 0; rank < 6; ++rank) {
        EXPECT_EQ(AddPractice(thresholds[rank] - 1).Get_rankIndex(), rank) << thresholds[rank];
        EXPECT_EQ(AddPractice(thresholds[rank]).Get_rankIndex(), rank + 1) << thresholds[rank];
    }
    EXPECT_EQ(AddPractice(40).Get_rankIndex(), 1);
    const T& match = AddPractice(200);
    // With an index, the grade is that of one share of the strength. A plain split of 200 by 6:3:1
    // is 120, 60 and 20, which would grade 2, 1 and 0; the expected 4, 3 and 1 fit 360, 180 and
    // 60, the same split of three times 200.
    match.Get_matchTeamData()->xls_warPotential_distribute_ = {6, 3, 1};
    EXPECT_EQ(match.Get_rankIndex(0), 4);
    EXPECT_EQ(match.Get_rankIndex(1), 3);
    EXPECT_EQ(match.Get_rankIndex(2), 1);
}

// A formal tournament returns dispRank_ unchanged, with or without a share index, and its
// opponents' strength plays no part.
TEST_F(TournamentTest, AFormalTournamentShowsTheGradeItIsGiven) {
    T& cup = Cup(SUMMER3);
    cup.dispRank_ = 5;
    EXPECT_EQ(cup.Get_rankIndex(), 5);
    EXPECT_EQ(cup.Get_rankIndex(0), 5);
}

TEST_F(TournamentTest, FindingAMatchMakesItsSchoolKnownUnlessItIsOutOfUse) {
    T& match = AddPractice(50);
    EXPECT_TRUE(match.IsNew());
    EXPECT_EQ(match.Get_matchTeamData()->state_, TeamData::STATE_FINDED);

    // The flag goes in before NewGame and ChangeState, so the row is already out of use when the
    // change to found is tried. The change is then ignored and the row is not marked as new
    // either.
    match.flag_ = T::FLAG_NOT_USE;
    match.NewGame();
    match.ChangeState(T::STATE_FINDED);
    EXPECT_EQ(match.state_, T::STATE_UNFINDED);
    EXPECT_FALSE(match.IsNew());
}

TEST_F(TournamentTest, EachRoundIsNamedByItsDistanceFromTheFinal) {
    // A national cup of four rounds, whose last round announced lags behind the one being played.
    T& cup = Cup(SUMMER3);
    cup.name_ = "cup";
    const char* rounds[] = {"1回戦", "2回戦", "準決勝", "決勝戦"};
    for (int round = 0; round < 4; ++round) {
        cup.paramI_[T::PARAMI_ROUND] = round;
        // The announced round stays at 0 while the played round moves, which shows that the names
        // and both last-match checks follow PARAMI_ROUND. With four rounds, index 2 is the last
        // but one and index 3 the last.
        cup.paramI_[T::PARAMI_ROUND_EVENT] = 0;
        EXPECT_EQ(cup.Get_roundNumStr(), rounds[round]);
        EXPECT_EQ(cup.Get_name(true), std::string("cup ") + rounds[round]);
        EXPECT_EQ(cup.IsTournamentPriLastMatch(), round == 2) << round;
        EXPECT_EQ(cup.IsTournamentLastMatch(), round == 3) << round;
    }
}

// Rows are compared by address, so this holds the order of the nine places and also that they
// point at the table's own rows instead of copies.
TEST_F(TournamentTest, EachFormalTournamentStandsInItsOwnPlace) {
    EXPECT_EQ(SchoolManager::TOURNAMENTJOIN_CHECK_DATAS,
              (Array<T*, 9>{&Cup(SUMMER1), &Cup(SUMMER2), &Cup(SUMMER3), &Cup(AUTUMN1), &Cup(AUTUMN2),
                            &Cup(AUTUMN3), &Cup(SPRING3), &Cup(WORLD_CUP), &Cup(TOP_CUP)}));
    EXPECT_EQ((Vector<T*>{T::data_world_tournamet, T::data_orvane_tournamet}),
              (Vector<T*>{&Cup(WORLD_CUP), &Cup(TOP_CUP)}));
}

// A formal row is marked for a title if it carries the victory flag. A practice match is marked if
// it carries the first-win flag and its victory count is exactly 1; a second win, or the victory
// flag alone, leaves no mark.
TEST_F(TournamentTest, TheSemesterReportMarksATitleOrAFirstWinByItsKind) {
    // The marks feed the raise of the club's income for a first win.
    const struct {
        bool formal;
        int flags, victories, marks;
    } cases[] = {{true, T::FLAG_TROPHY_VICTORY, 1, T::SEMESTERREPORT_FLAG_WIN_TOURNAMENT},
                 {true, 0, 1, 0},
                 {false, T::FLAG_TROPHY_WINFIRST, 1, T::SEMESTERREPORT_FLAG_WIN_FIRST},
                 {false, T::FLAG_TROPHY_WINFIRST, 2, 0},
                 {false, T::FLAG_TROPHY_VICTORY, 1, 0}};
    for (const auto& c : cases) {
        T& row = c.formal ? Cup(AUTUMN1) : AddPractice(100);
        row.flag_ = c.flags;
        row.paramI_[T::PARAMI_VICTORY_NUM] = c.victories;
        // The first two cases share the AUTUMN1 row, so the mark left by the first must be cleared
        // or the second would find it instead of 0.
        row.paramI_[T::PARAMI_SEMESTERREPORT_FLAG] = 0;
        row.Achieve_semesterReposrt_winTournament();
        EXPECT_EQ(row.paramI_[T::PARAMI_SEMESTERREPORT_FLAG], c.marks) << &c - cases;
    }
}

TEST_F(TournamentTest, ATrophyWonStaysAndTheLaterRoundsStartLater) {
    T& cup = Cup(SUMMER1);
    cup.Set_trophy(T::TROPHY_SILVER);
    // A lesser trophy does not replace a better one, so silver stays.
    cup.Set_trophy(T::TROPHY_COPPER);
    EXPECT_EQ(cup.paramI_[T::PARAMI_TROPHY], T::TROPHY_SILVER);
    cup.Add_entryInfo(1, 6, 9, 0);
    // The hour entered, 9, applies to the first round; the next two give 12 and 14.
    const struct { int round, hour; } cases[] = {{0, 9}, {1, 12}, {2, 14}};
    for (const auto& c : cases) {
        cup.paramI_[T::PARAMI_ROUND] = c.round;
        EXPECT_EQ(cup.Get_holdTime(), c.hour) << c.round;
    }
}

// The check looks across the tournaments for a set mark, and removal clears that mark while the
// row's other parameters, such as its round, stay.
TEST_F(TournamentTest, ANewScheduleIsMarkedUntilSeen) {
    EXPECT_FALSE(T::Is_existScheduleNew());
    Cup(AUTUMN2).paramI_[T::PARAMI_SCHEDULE_NEW] = 1;
    Cup(AUTUMN2).paramI_[T::PARAMI_ROUND] = 1;
    EXPECT_TRUE(T::Is_existScheduleNew());
    T::Remove_scheduleNew();
    EXPECT_FALSE(T::Is_existScheduleNew());
    EXPECT_EQ(Cup(AUTUMN2).paramI_[T::PARAMI_ROUND], 1);
}

TEST_F(TournamentTest, ANewGameKnowsTheFirstTournamentsAndTheirPrizes) {
    // This filler row keeps the towel from being the first item, so a prize that merely fell back
    // to the first row would show up.
    AddRow(apdat.itemData_);
    const ItemData& towel = AddRow(apdat.itemData_);
    T& known = Cup(SUMMER1);
    known.flag_ = T::FLAG_INIT;
    for (T* cup : {&known, &Cup(SUMMER2)}) {
        cup->xls_prizeItemDataId_ = towel.id_;
        cup->NewGame();
        // No month of a match yet.
        EXPECT_EQ((Array{cup->Get_prizeItemDataId(), cup->paramI_[T::PARAMI_MATCH_MONTHINFO]}),
                  (Array{towel.id_, -1}));
        // Wiping the prize shows that the update takes it from the row's table value again.
        cup->paramI_[T::PARAMI_PRIZE_ITEMDATAID] = -1;
        cup->Proc_update_prizeItemDataId();
        EXPECT_EQ(cup->Get_prizeItemDataId(), towel.id_);
    }
    // FLAG_INIT decides the state after NewGame: the row with it starts as found, the one without
    // it as unfound.
    EXPECT_EQ((Array{known.state_, Cup(SUMMER2).state_}), (Array{T::STATE_FINDED_INIT, T::STATE_UNFINDED}));
}

TEST_F(TournamentTest, APracticeMatchPrizesAGiftOfItsOpponentsLevel) {
    ItemData& gift = AddRow(apdat.itemData_);
    gift.flag_ = ItemData::FLAG_GENERAL_ITEM;
    gift.xls_baseParam_ = {0, 0, 0};
    // Called once the gift has its flag and parameters, and before a prize is chosen from the
    // items.
    ItemData::Setting();
    T& match = AddPractice(10);
    // Month 0 is a real value here, unlike the -1 that stands for no month, and the prize update
    // must leave it alone.
    match.paramI_[T::PARAMI_MATCH_MONTHINFO] = 0;
    match.Proc_update_prizeItemDataId();
    EXPECT_EQ((Array{match.Get_prizeItemDataId(), match.paramI_[T::PARAMI_MATCH_MONTHINFO]}),
              (Array{gift.id_, 0}));
}

TEST_F(TournamentTest, JoiningClearsAnAbstentionAndNothingElse) {
    T& cup = Cup(AUTUMN1);
    cup.paramI_[T::PARAMI_THISYEAR_APSTENTION] = 1;
    cup.paramI_[T::PARAMI_SCHEDULE_NEW] = 1;
    cup.Set_thisYearJoinInfo(T::JOININFO_LOSE);
    EXPECT_EQ((Array{cup.paramI_[T::PARAMI_THISYEAR_JOININFO], cup.paramI_[T::PARAMI_THISYEAR_APSTENTION],
                     cup.paramI_[T::PARAMI_SCHEDULE_NEW]}),
              (Array{T::JOININFO_LOSE, 0, 1}));
}

TEST_F(TournamentTest, EntriesAreKeptInTheOrderOfTheirDates) {
    T& cup = Cup(SUMMER1);
    // Each later entry belongs before one already stored, so appending would fail. The year
    // outranks the month: 1/12 comes before 2/1, although 12 is greater than 1.
    const std::pair<int, int> entered[] = {{2, 4}, {1, 11}, {2, 1}, {1, 12}, {1, 3}};
    for (const auto& [year, month] : entered) cup.Add_entryInfo(year, month, 10, 0);
    const std::pair<int, int> expected[] = {{1, 3}, {1, 11}, {1, 12}, {2, 1}, {2, 4}};
    ASSERT_EQ(cup.entryInfoList_.Size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& entry = cup.entryInfoList_[i];
        EXPECT_EQ(std::pair(entry[T::ENTRYINFO_YEAR], entry[T::ENTRYINFO_MONTH]), expected[i]) << i;
    }
}

class TournamentSaveTest : public TournamentTest {
protected:
    // Seven schools and the club make a field of eight. One update after the start leaves two
    // rounds on record, of eight and of four teams. The reference cup is initialized before this
    // body runs, although it is declared below it.
    TournamentSaveTest() {
        AddSchools(7, 10);
        cup.Proc_startTournamentBattle();
        cup.Proc_updateTournamentBattle(true, {4, 2});
        cup.Add_entryInfo(1, 6, 10, 0);
    }
    T& cup = Cup(SUMMER1);
};

TEST_F(TournamentSaveTest, ABracketSurvivesALoad) {
    const Bytes saved = SavedBytes(cup);
    // Head, 3 opponents, the field, rounds of 8 and 4 with their scores, one entry.
    EXPECT_EQ(saved.size(), 63u + 8 + 18 + (2 + 18 + 10) + (2 + 34 + 18) + 18);
    const auto rounds = cup.tournamentJoinDataList_round_;
    cup.NewGame();
    LoadBytes(cup, saved);
    EXPECT_EQ(cup.tournamentJoinDataList_round_, rounds);
    EXPECT_EQ(SavedBytes(cup), saved);
}

TEST_F(TournamentSaveTest, EveryFieldComesBackInItsOwnPlace) {
    const auto school = [&](int id) { return &apdat.teamData_[id]; };
    int next = 1;
    // Distinct numbers make two swapped fields visible. The slots that a load checks against a
    // range are then overwritten with values it accepts.
    FillDistinct(cup.paramI_, next);
    cup.paramI_[T::PARAMI_ROUND] = 2;
    cup.paramI_[T::PARAMI_ROUND_EVENT] = 1;
    cup.paramI_[T::PARAMI_TROPHY] = T::TROPHY_SILVER;
    cup.paramI_[T::PARAMI_PRIZE_ITEMDATAID] = 1;
    cup.state_ = T::STATE_FINDED;
    cup.new_ = true;
    cup.matchTeamData_ = {school(3), school(5), school(1)};
    cup.tournamentJoinDataList_ = {school(7), school(2), school(4), school(6)};
    cup.tournamentJoinDataList_round_ = {{school(1), school(2), school(6)}, {school(4)}};
    // Scores name their team by id and stand in another order than the teams of the round above,
    // so a load that matched them by position would fail. Braced lists are evaluated left to
    // right, so each next++ gives a new, higher score.
    cup.tournamentJoinDataList_round_intAry_ = {{{2, next++}, {6, next++}, {1, next++}}, {{4, next++}}};
    cup.entryInfoList_.SetSize(2);
    FillDistinct(cup.entryInfoList_, next);
    cup.entryInfoList_[0][T::ENTRYINFO_MONTH] = 12;
    cup.entryInfoList_[1][T::ENTRYINFO_MONTH] = 3;
    const int secondScore = cup.tournamentJoinDataList_round_intAry_[0][1].score;
    const Bytes saved = SavedBytes(cup);

    cup.NewGame();
    LoadBytes(cup, saved);
    EXPECT_EQ(SavedBytes(cup), saved);
    const auto& second = cup.tournamentJoinDataList_round_intAry_[0][1];
    EXPECT_EQ(std::pair(second.team, second.score), std::pair(6, secondScore));
}

TEST_F(TournamentSaveTest, AGoldTrophyComesBack) {
    cup.paramI_[T::PARAMI_TROPHY] = T::TROPHY_GOLD;
    const Bytes saved = SavedBytes(cup);
    cup.NewGame();
    LoadBytes(cup, saved);
    EXPECT_EQ(cup.paramI_[T::PARAMI_TROPHY], T::TROPHY_GOLD);
}

TEST_F(TournamentSaveTest, DamagedIndexesFailTheLoad) {
    TeamData stranger;
    stranger.id_ = 99;
    // Each change breaks one rule of the load: a round past the last, an unknown prize, too few
    // opponents, a team outside the table, fewer scores than teams, a negative team id, and a
    // month above 12.
    const std::function<void(T&)> damages[] = {
        [](T& row) { row.paramI_[T::PARAMI_ROUND] = 3; },
        [](T& row) { row.paramI_[T::PARAMI_PRIZE_ITEMDATAID] = 2; },
        [](T& row) { row.matchTeamData_.SetSize(2); },
        [&](T& row) { row.tournamentJoinDataList_[3] = &stranger; },
        [](T& row) { row.tournamentJoinDataList_round_intAry_[1].SetSize(3); },
        [](T& row) { row.tournamentJoinDataList_round_intAry_[0][0].team = -1; },
        [](T& row) { row.entryInfoList_[0][T::ENTRYINFO_MONTH] = 13; },
    };
    for (const auto& damage : damages) {
        // A fresh copy for each case keeps one damage from hiding the next.
        T damaged = cup;
        damage(damaged);
        EXPECT_THROW(LoadBytes(damaged, SavedBytes(damaged)), IOException) << &damage - damages;
    }
}

}  // namespace
}  // namespace game
