/*
 * Plays practice matches and whole tournaments to their close and checks what the close leaves
 * behind: strength, results, trophies, prizes, events and the entry list. Play enters and closes a
 * single match, while Run starts a cup, enters it once and then updates and closes it round by
 * round. The tests share the fixture's club and event counts, so those that play several cups in a
 * row put the counts back to zero or measure against an earlier value. Some set win or victory
 * counts by hand where the close reads them.
 */
#include "game/state/club/event_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/tournaments/match_dates.h"
#include "game/subwindow/core/window_kit.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

constexpr MatchScore WIN = {3, 1}, DRAW = {2, 2}, LOSS = {0, 5};

class FinishMatchTest : public TournamentTest {
protected:
    // Event rows come first because the run counts take their length from them; the members are
    // added before Save_startMemberList is called.
    FinishMatchTest() {
        for (int id = 0; id <= AppData::EVENT_REVIEW_PLEASE; ++id) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        AddMembers(9);
        udat.Save_startMemberList();
        AddSchools(15, 10);
    }

    // Always uses the slot of year 1, April, 10 o'clock, so a test that needs a second entry to
    // survive must book it at another time.
    void Play(T& match, MatchScore score) {
        udat.Entry_tournament(match, 1, 4, 10, 0);
        CloseMatch(udat, score);
    }

    /// Enters, wins `wins` rounds, and loses the next if there is one.
    void Run(T& cup, int wins) {
        cup.Proc_startTournamentBattle();
        udat.Entry_tournament(cup, 1, cup.hold_month_[0], 10, 0);
        // With wins at 2 the loop wins rounds 0 and 1 and loses round 2. With wins equal to the
        // number of rounds the second condition ends it after the final, and nothing is lost.
        for (int round = 0; round <= wins && round < cup.tournamentRoundNum_; ++round) {
            // A failed ASSERT returns from this helper only; the calling test carries on.
            ASSERT_EQ(udat.Get_matchTournamentData(), &cup);
            cup.Proc_updateTournamentBattle(round < wins, round < wins ? WIN : LOSS);
            CloseMatch(udat, round < wins ? WIN : LOSS);
        }
        // A finished run leaves no entry and the round back at 0, which is what lets a test run
        // the same cup again.
        EXPECT_TRUE(udat.tournamentEntryList_.IsEmpty());
        EXPECT_EQ(cup.paramI_[T::PARAMI_ROUND], 0);
    }
};

TEST_F(FinishMatchTest, StrengthMovesWithTheSurpriseOfTheResult) {
    const struct {
        // The lead is the club's strength of 100 less the opponent's, so -60 stands for an
        // opponent of 160. The rows at 50 and 60 agree on either side, which pins the limit of the
        // change; -1 and 0 differ only in the cost of a loss.
        int lead, win, draw, loss;
    } cases[] = {{-60, 30, 15, 0}, {-50, 30, 15, 0}, {-1, 5, 2, -2}, {0, 5, 2, -3},
                 {13, 4, 2, -3},   {50, 1, 0, -6},   {60, 1, 0, -6}};
    for (const auto& c : cases) {
        T& match = AddPractice(100 - c.lead);
        for (const auto& [score, change] : {std::pair{WIN, c.win}, {DRAW, c.draw}, {LOSS, c.loss}}) {
            // The match before has moved the strength, so it is put back to 100; otherwise the
            // lead would no longer be that of the row.
            Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 100;
            Play(match, score);
            EXPECT_EQ(Club().Get_warPotential(), 100 + change) << c.lead;
        }
    }
}

TEST_F(FinishMatchTest, HowFarTheClubCameIsRecorded) {
    const struct {
        // Indexed by rounds won, 0 to 4. This cup has four rounds, so 3 wins means a lost final
        // and silver, and 4 means the title.
        int result, trophy, joinInfo;
    } byWins[] = {{4, T::TROPHY_JOIN, T::JOININFO_LOSE},
                  {3, T::TROPHY_JOIN, T::JOININFO_LOSE},
                  {2, T::TROPHY_COPPER, T::JOININFO_LOSE},
                  {1, T::TROPHY_SILVER, T::JOININFO_LOSE_LASTMATCH},
                  {5, T::TROPHY_GOLD, T::JOININFO_VICTORY}};
    T& cup = Cup(AUTUMN3);
    cup.prize_ = {500, 0};
    for (int wins = 0; wins <= 4; ++wins) {
        Run(cup, wins);
        EXPECT_EQ(udat.Get_tournamentInfo_result(cup, 2), byWins[wins].result) << wins;
        EXPECT_EQ(cup.paramI_[T::PARAMI_TROPHY], byWins[wins].trophy) << wins;
        EXPECT_EQ(cup.paramI_[T::PARAMI_THISYEAR_JOININFO], byWins[wins].joinInfo) << wins;
    }
    // Only the last of the five runs wins the title, so the prize of 500 is added once to the 7000
    // the club starts with.
    EXPECT_EQ(Money(), 7500);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_FIRST], 1);
    // Four of the five runs end in a loss: the first tells the first-time words, the next three
    // the later ones, and the title neither.
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_SECOND], 3);
    EXPECT_EQ(udat.Get_tournamentInfo_result(cup, 1), 0);
    // Clearing the results on behalf of the first autumn cup also clears the one recorded for the
    // third.
    udat.Init_tournamentJoin_result(&Cup(AUTUMN1));
    EXPECT_EQ(udat.Get_tournamentInfo_result(cup, 2), 0);
}

TEST_F(FinishMatchTest, EveryWonFinalPaysItsPrizeAndEverySummerNationalLossGivesSoil) {
    ItemData& towel = AddRow(apdat.itemData_);
    ItemData& soil = AddRow(apdat.itemData_);
    soil.name_ = "Soil";
    ItemData::data_soilKoushien = &soil;
    T& cup = Cup(AUTUMN3);
    cup.prize_ = {500, 0};
    cup.xls_prizeItemDataId_ = towel.id_;
    cup.paramI_[T::PARAMI_PRIZE_ITEMDATAID] = towel.id_;
    const int64_t money = Money();
    // Two titles and one lost final: the money and the towel are each given twice, and the third
    // run adds nothing.
    Run(cup, 4);
    Run(cup, 4);
    Run(cup, 3);
    EXPECT_EQ(Money() - money, 1000);
    EXPECT_EQ(udat.records_[3][UserData::RECORD_ID_TOURNAMENT].income, 1000);
    EXPECT_EQ(towel.paramI_[ItemData::PARAMI_HAVENUM], 2);
    // The cup still names the towel as its prize after giving it away, so a later title can give
    // it again.
    EXPECT_EQ(cup.Get_prizeItemDataId(), towel.id_);

    for (int losses = 1; losses <= 2; ++losses) {
        // The first pass loses in round 0 and the second after one win, so the soil does not
        // depend on how far the club came.
        Run(Cup(SUMMER3), losses - 1);
        EXPECT_EQ(soil.paramI_[ItemData::PARAMI_HAVENUM], losses);
        EXPECT_EQ(apdat.popupMessages_.LastElement().id, UserData::POPUPID_GET_ITEM);
    }
    EXPECT_EQ(towel.paramI_[ItemData::PARAMI_HAVENUM], 2);
}

TEST_F(FinishMatchTest, TheAutumnAreaTitleEarnsAPlaceInSpring) {
    // Three wins take the title here. The same result in AUTUMN1 opens nothing, while in AUTUMN2
    // it opens the spring tournament.
    Run(Cup(AUTUMN1), 3);
    EXPECT_FALSE(apdat.CheckAlreadyEvent(AppData::EVENT_TOURNAMENT_SPRING3_JOINABLE));
    Run(Cup(AUTUMN2), 3);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_TOURNAMENT_SPRING3_JOINABLE));
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_TOURNAMENT_LASTVICTORY], AUTUMN2);
}

TEST_F(FinishMatchTest, EachFormalTournamentLostTellsItsOwnWordsTheFirstTimeAndLater) {
    ItemData::data_soilKoushien = &AddRow(apdat.itemData_);
    const struct {
        Formal cup;
        // Where both columns hold the same event, the cup has no separate words for a first loss.
        int first, later;
    } cases[] = {
        {SUMMER1, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT},
        {SUMMER2, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT},
        {SUMMER3, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT},
        {AUTUMN1, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_FIRST,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_SECOND},
        {AUTUMN2, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_FIRST,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_SECOND},
        {AUTUMN3, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_FIRST,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_SECOND},
        {SPRING3, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SPRING_FIRST,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SPRING_SECOND},
        {WORLD_CUP, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_WORLD_FIRST,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_WORLD_SECOND},
        {TOP_CUP, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_ORVANE_FIRST,
         AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_ORVANE_SECOND},
    };
    for (const auto& c : cases) {
        // The three autumn cups share their events, so without this reset AUTUMN2 would already
        // count as a later loss.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        Run(Cup(c.cup), 0);
        EXPECT_EQ(apdat.eventNum_[c.first], 1) << c.cup;
        Run(Cup(c.cup), 0);
        // When both losses run the same event its count reaches 2; otherwise the later event has
        // run once.
        EXPECT_EQ(apdat.eventNum_[c.later], c.first == c.later ? 2 : 1) << c.cup;
    }
}

TEST_F(FinishMatchTest, OnlyTheTitlesThatQualifyOpenALaterTournament) {
    for (int which = SUMMER1; which <= TOP_CUP; ++which) Cup(Formal(which)).prize_ = {0, 0};
    const struct {
        Formal cup;
        int opened;  ///< -1 for none.
    } cases[] = {{SUMMER1, -1},
                 {SUMMER2, -1},
                 {SUMMER3, AppData::EVENT_TOURNAMENT_WORLD_JOINABLE},
                 {AUTUMN1, -1},
                 {AUTUMN2, AppData::EVENT_TOURNAMENT_SPRING3_JOINABLE},
                 {AUTUMN3, -1},
                 {SPRING3, -1},
                 {WORLD_CUP, AppData::EVENT_TOURNAMENT_ORVANE_JOINABLE},
                 {TOP_CUP, -1}};
    constexpr int OPENINGS[] = {AppData::EVENT_TOURNAMENT_SPRING3_JOINABLE,
                                AppData::EVENT_TOURNAMENT_WORLD_JOINABLE,
                                AppData::EVENT_TOURNAMENT_ORVANE_JOINABLE};
    for (const auto& c : cases) {
        // Cleared for each cup, so that an opening earned by an earlier title is not taken for
        // this one's.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        Run(Cup(c.cup), Cup(c.cup).tournamentRoundNum_);
        // All three openings are checked after each title, so a cup that opens the wrong
        // tournament fails as well as one that opens none.
        for (const int opening : OPENINGS)
            EXPECT_EQ(apdat.eventNum_[opening], opening == c.opened ? 1 : 0) << c.cup << " " << opening;
    }
}

TEST_F(FinishMatchTest, AnAreaTitleNamesTheNextGradeAndTheNationalOneAsksForAReview) {
    // The talk prints its two arguments around a bar, which makes them readable from the window. A
    // placeholder without an argument stays as it is, hence <1> after SUMMER3, which has no next
    // grade.
    AppData::talks_ = {"0\t0\t0\t-1\t<0>|<1>"};
    for (int which = SUMMER1; which <= SUMMER3; ++which) {
        Cup(Formal(which)).name_ = "cup" + std::to_string(which);
        // Both victory scripts are set, so the talk appears whichever of them the win picks.
        Cup(Formal(which)).execsScript_victory_first_ =
            Cup(Formal(which)).execsScript_victory_second_ = {{EventData::SCR_TALK, 0}};
    }
    const struct {
        Formal cup;
        const char* said;
        int reviewAsked;
    } cases[] = {{SUMMER1, "cup0|cup1", 0}, {SUMMER2, "cup1|cup2", 0}, {SUMMER3, "cup2|<1>", 1}};
    for (const auto& c : cases) {
        Run(Cup(c.cup), Cup(c.cup).tournamentRoundNum_);
        const auto talk = window_kit::TopWindow();
        ASSERT_TRUE(talk && !talk->textAry_.IsEmpty()) << c.cup;
        EXPECT_EQ(talk->textAry_[0], c.said);
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_REVIEW_PLEASE], c.reviewAsked) << c.cup;
    }
}

TEST_F(FinishMatchTest, AMatchPlayedKeepsItsRoundItsMonthAndEndsTheClubsIdleness) {
    T& cup = Cup(AUTUMN1);
    // Starts above zero so that the reset to 0 can be seen.
    udat.paramI_[UserData::PARAMI_NOTJOINMATCH_CONTINUEMONTH] = 3;
    const int amount = udat.paramI_[UserData::PARAMI_PRACTICE_AMOUNTLV];
    cup.Proc_startTournamentBattle();
    udat.Entry_tournament(cup, 1, cup.hold_month_[0], 10, 0);
    for (int round = 0; round < 2; ++round) {
        cup.Proc_updateTournamentBattle(true, WIN);
        CloseMatch(udat, WIN);
        // After the close the round already points at the next one, while PARAMI_ROUND_EVENT keeps
        // the one just played: 1 and 0, then 2 and 1.
        EXPECT_EQ((Array{cup.paramI_[T::PARAMI_ROUND], cup.paramI_[T::PARAMI_ROUND_EVENT]}),
                  (Array{round + 1, round}));
    }
    EXPECT_EQ(cup.paramI_[T::PARAMI_MATCH_MONTHINFO], CalendarMonth());
    EXPECT_EQ((Array{udat.paramI_[UserData::PARAMI_NOTJOINMATCH_CONTINUEMONTH],
                     udat.paramI_[UserData::PARAMI_PRACTICE_AMOUNTLV]}),
              (Array{0, amount}));
}

TEST_F(FinishMatchTest, TheFirstVictoryHasItsOwnScript) {
    T& match = AddPractice(50);
    match.execsScript_victory_first_ = {{EventData::SCR_MONEY, 100}};
    match.execsScript_victory_second_ = {{EventData::SCR_MONEY, 1}};
    for (int victories = 1; victories <= 3; ++victories) {
        // The victory count is written by hand: 1 picks the first script, 2 and 3 the second, so
        // 7000 grows by 100 + 1 + 1.
        match.paramI_[T::PARAMI_VICTORY_NUM] = victories;
        Play(match, WIN);
    }
    EXPECT_EQ(Money(), 7102);
}

TEST_F(FinishMatchTest, OnlyThePlayedOneOfTwoEntriesInAMonthEnds) {
    T& match = AddPractice(50);
    // Same match and same month, but at 15 o'clock; Play books 10 o'clock. Ending entries by id
    // and month alone would remove both.
    udat.Entry_tournament(match, 1, 4, 15, 0);
    Play(match, LOSS);
    EXPECT_EQ(udat.tournamentEntryList_, (Vector<TournamentEntry>{{match.id_, 1, 4, 15, 0}}));
}

TEST_F(FinishMatchTest, TheFirstChallengerComesBackUntilBeaten) {
    T& challenger = AddPractice(50, T::SPPROCTYPE_CHALLENGER_FIRST);
    SetDate(0, 11);
    Play(challenger, LOSS);
    Play(challenger, LOSS);
    // Both losses fall in December of year 1, and together they leave a single offer for January
    // of year 2, not two.
    EXPECT_EQ(udat.tournamentScheduleAry_[0], (Vector<TournamentEntry>{{challenger.id_, 2, 1, 17, 0}}));
    SetDate(1, 0);
    // The close is given a win already counted, and then no offer for February follows.
    challenger.paramI_[T::PARAMI_MATCH_WINNUM] = 1;
    Play(challenger, WIN);
    EXPECT_FALSE(udat.IsExist_tournamentSchedule(challenger, 2));
}

TEST_F(FinishMatchTest, APracticeMatchNotWonGivesAdviceOnceEachThenTheUsualWord) {
    T& match = AddPractice(50);
    const struct {
        MatchScore score;
        bool activitiesOpen;
        int event;
    } steps[] = {
        {DRAW, false, AppData::EVENT_TOURNAMENT_DRAW},
        {LOSS, false, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST},
        {LOSS, false, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND},
        {LOSS, true, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST_OPEN_SCHOOLACTIVITY},
        {LOSS, true, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND},
    };
    // The order of the rows matters, because whether a piece of advice was already given is read
    // from the matches before.
    for (const auto& step : steps) {
        if (step.activitiesOpen) udat.Open_menu(UserData::MENUOPENID_03_SCHOOL_ACTIVITY, false, false);
        const int before = apdat.eventNum_[step.event];
        udat.Entry_tournament(match, 1, 4, 10, 0);
        CloseMatch(udat, step.score);
        EXPECT_EQ(apdat.eventNum_[step.event], before + 1) << step.event;
    }
    // One event for each of the five matches, so the advice takes the place of the usual word and
    // is not added to it.
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TOURNAMENT_DRAW] +
                  apdat.eventNum_[AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST] +
                  apdat.eventNum_[AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST_OPEN_SCHOOLACTIVITY] +
                  apdat.eventNum_[AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND],
              5);
}

TEST_F(FinishMatchTest, TheFirstRoundEverWonHasItsOwnScript) {
    T& cup = Cup(AUTUMN3);
    cup.execsScript_win_first_ = {{EventData::SCR_MONEY, 100}};
    cup.execsScript_win_second_ = {{EventData::SCR_MONEY, 1}};
    const int64_t money = Money();
    cup.Proc_startTournamentBattle();
    udat.Entry_tournament(cup, 1, cup.hold_month_[0], 10, 0);
    // The match counts its win before it closes.
    for (const int wins : {1, 2, 3}) {
        // Raised before the close, since the count at that moment chooses the script: 1 pays 100,
        // 2 and 3 pay 1 each.
        cup.paramI_[T::PARAMI_MATCH_WINNUM] = wins;
        cup.Proc_updateTournamentBattle(true, WIN);
        CloseMatch(udat, WIN);
    }
    EXPECT_EQ(Money() - money, 100 + 1 + 1);
}

}  // namespace
}  // namespace game
