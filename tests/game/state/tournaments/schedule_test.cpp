/*
 * Checks how offers and entries move through the club's calendar: offers wait in one list per
 * month, entering moves a match into a single list kept in playing order, and withdrawing takes it
 * out again along with its announcements. The tests also cover the rules that refuse a slot,
 * automatic entry, and the monthly update that makes new offers. Dates come in two forms: SetDate
 * and the schedule's index count years and months from 0, while entries and offers count them from
 * 1. Tests of chance either repeat many trials or queue the draws, whose order must then follow
 * the code under test.
 */
#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"
#include "game/state/club/event_data.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

class ScheduleTest : public TournamentTest {
protected:
    // Gives the ids in list order, so one comparison checks both who is entered and who plays
    // first.
    Vector<int> Entered() {
        Vector<int> ids;
        for (const TournamentEntry& entry : udat.tournamentEntryList_) ids.Add(entry.dataId);
        return ids;
    }
};

TEST_F(ScheduleTest, EntriesAreKeptInMatchOrder) {
    T& early = AddPractice(50);
    T& late = AddPractice(50);
    // Entered in the reverse of playing order: January of year 2 goes in first and must end up
    // last, although its month number is the lowest.
    udat.Entry_tournament(late, 2, 1, 10, 0);
    udat.Entry_tournament(early, 1, 6, 12, 0);
    udat.Entry_tournament(Cup(SUMMER1), 1, 6, 10, 0);
    EXPECT_EQ(Entered(), (Vector<int>{SUMMER1, early.id_, late.id_}));

    // Later rounds start two hours apart, and come first on a tie.
    Cup(SUMMER1).paramI_[T::PARAMI_ROUND] = 1;
    // Writing the round directly does not sort the list, so the test asks for the new order
    // itself.
    udat.Update_entryListOrder();
    EXPECT_EQ(Entered(), (Vector<int>{SUMMER1, early.id_, late.id_}));
    Cup(SUMMER1).paramI_[T::PARAMI_ROUND] = 2;
    udat.Update_entryListOrder();
    EXPECT_EQ(Entered(), (Vector<int>{early.id_, SUMMER1, late.id_}));
    EXPECT_EQ(udat.Get_tournamentEntry_first_tournamentFormal(), &Cup(SUMMER1));

    udat.CancelEntry_tournament(early, 6, 12);
    // The entry is found by the hour it was booked for, 10, although round 2 would start at 14.
    udat.CancelEntry_tournament(Cup(SUMMER1), 6, 10);
    EXPECT_EQ(Entered(), (Vector<int>{late.id_}));
    EXPECT_FALSE(udat.IsExist_tournamentSchedule(early));
    // The withdrawn formal tournament is on offer again in its month, whereas the practice match
    // is gone from the schedule.
    EXPECT_TRUE(udat.IsExist_tournamentSchedule(Cup(SUMMER1), 6));
}

TEST_F(ScheduleTest, AWithdrawnEntryTakesItsWaitingAnnouncementAlong) {
    T& twice = AddPractice(50);
    T& kept = AddPractice(50);
    udat.Entry_tournament(twice, 1, 5, 10, 0);
    udat.Entry_tournament(twice, 1, 7, 10, 0);
    udat.Entry_tournament(kept, 1, 6, 10, 0);
    for (T* entered : {&twice, &twice, &kept}) UserData::Announce_tournamentEntry(*entered);
    // Lists the waiting popups by the tournament id they carry, with -1 for one that carries none.
    const auto announced = [&] {
        Vector<int> ids;
        for (const PopupMessage& popup : apdat.popupMessages_)
            ids.Add(popup.intAry.IsEmpty() ? -1 : popup.intAry[0]);
        return ids;
    };
    apdat.AddPopupMessage(UserData::POPUPID_ADD_NEWPLAYER, "1");

    // One of two entries withdrawn: the other still stands, and so does the news of it.
    udat.CancelEntry_tournament(twice, 5, 10);
    EXPECT_EQ(announced(), (Vector<int>{twice.id_, twice.id_, kept.id_, -1}));
    udat.CancelEntry_tournament(twice, 7, 10);
    // With the last entry gone both of its announcements go at once, while the unrelated popup
    // stays.
    EXPECT_EQ(announced(), (Vector<int>{kept.id_, -1}));
}

TEST_F(ScheduleTest, EnteringAFormalTournamentJoinsItAndAPracticeMatchDoesNot) {
    // A reference, so each check below reads the state as it is after the entry just made.
    const auto& join = udat.tournamentJoinInfo_;
    udat.Entry_tournament(AddPractice(50), 1, 5, 10, 0);
    EXPECT_EQ(join[UserData::TOURNAMENTJOININFO_00_JOINSTATE], UserData::TOURNAMENTJOININFO_JOINSTATE_NONE);
    udat.Entry_tournament(Cup(AUTUMN2), 1, 10, 10, 0);
    EXPECT_EQ(join[UserData::TOURNAMENTJOININFO_00_JOINSTATE], UserData::TOURNAMENTJOININFO_JOINSTATE_JOIN);
    EXPECT_EQ(join[UserData::TOURNAMENTJOININFO_01_JOINTOURNAMENTDATAID], Cup(AUTUMN2).id_);
}

TEST_F(ScheduleTest, ASlotIsRefusedWhenPastTakenOrChained) {
    const int match = AddPractice(50).id_;
    udat.Entry_tournament(AddPractice(50), 1, 5, 14, 0);
    SetHour(12);
    const struct {
        int id, month, hour;
        // The clock stands at 12 in April: a slot at 12 is already too late and 13 is open. In May
        // 14 is taken by another match but 10 is free. SUMMER2 and SPRING3 are refused because the
        // title they depend on has not been won.
        bool open;
    } cases[] = {{match, 4, 12, false},  {match, 4, 13, true},   {match, 5, 10, true},
                 {match, 5, 14, false},  {SUMMER1, 6, 10, true}, {SUMMER2, 7, 10, false},
                 {SPRING3, 3, 10, false}};
    for (const auto& c : cases) {
        // The pointer difference is the index of the row, which tells a failing case apart.
        EXPECT_EQ(T::Check_joinAble(false, {c.id, 1, c.month, c.hour, 0}), c.open) << &c - cases;
    }
}

TEST_F(ScheduleTest, ARefusalAskedToExplainItselfRunsTheEventForItsFirstReasonOnly) {
    // Each refusal event pauses at once, so that the text it was given stays readable.
    while (apdat.eventData_.Size() <= AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY) AddRow(apdat.eventData_);
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    for (int id = AppData::EVENT_TOURNAMENT_JOIN_TERM1; id <= AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY;
         ++id)
        apdat.eventData_[id].execsScript_ = {{EventData::SCR_DELAY, 100}};
    const int match = AddPractice(50).id_;
    udat.Entry_tournament(AddPractice(50), 1, 5, 14, 0);
    SetHour(12);
    // The text as it stands before anything is explained, expected wherever a refusal passes no
    // names.
    const std::string noText = apdat.Save().strs[AppData::SAVES_NAME];
    const struct {
        int id, month, hour, event;
        // Rows that break two rules fix their order. SUMMER2 at 11 in April is both past and
        // unearned, and is told it is past; SUMMER3 in a taken slot is told it is taken. Only then
        // comes the missing title, with the wanted cup named first and the one to win second, as
        // T6 and T4 for SPRING3.
        std::string text;
    } cases[] = {{match, 4, 12, AppData::EVENT_TOURNAMENT_JOIN_ENTRY_PASS, noText},
                 {SUMMER2, 4, 11, AppData::EVENT_TOURNAMENT_JOIN_ENTRY_PASS, noText},
                 {match, 5, 14, AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY, noText},
                 {SUMMER3, 5, 14, AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY, noText},
                 {SUMMER2, 7, 10, AppData::EVENT_TOURNAMENT_JOIN_TERM1, "T1\tT0"},
                 {SUMMER3, 8, 10, AppData::EVENT_TOURNAMENT_JOIN_TERM1, "T2\tT1"},
                 {AUTUMN2, 10, 10, AppData::EVENT_TOURNAMENT_JOIN_TERM1, "T4\tT3"},
                 {AUTUMN3, 11, 10, AppData::EVENT_TOURNAMENT_JOIN_TERM1, "T5\tT4"},
                 {SPRING3, 3, 10, AppData::EVENT_TOURNAMENT_JOIN_TERM2, "T6\tT4"},
                 {match, 4, 13, -1, ""},
                 {SUMMER1, 6, 10, -1, ""},
                 {AUTUMN1, 9, 10, -1, ""}};
    for (const auto& c : cases) {
        const auto before = apdat.eventNum_;
        // Drops the event still paused from the row before, so that the entry at index 0 belongs
        // to this one.
        apdat.delayEvents_.Clear();
        EXPECT_EQ(T::Check_joinAble(false, {c.id, 1, c.month, c.hour, 0}), c.event == -1) << &c - cases;
        EXPECT_EQ(apdat.eventNum_, before) << "not asked to explain";
        EXPECT_EQ(T::Check_joinAble(true, {c.id, 1, c.month, c.hour, 0}), c.event == -1) << &c - cases;
        // Collects each event whose count changed, so a second explanation would fail the test
        // just as a wrong one would.
        Vector<int> ran;
        for (int id = 0; id < before.Size(); ++id) {
            if (apdat.eventNum_[id] != before[id]) ran.Add(id);
        }
        EXPECT_EQ(ran, c.event == -1 ? Vector<int>{} : Vector<int>{c.event}) << &c - cases;
        if (c.event != -1 && ran.Size() == 1) {
            ASSERT_EQ(apdat.delayEvents_.Size(), 1) << &c - cases;
            EXPECT_EQ(apdat.delayEvents_[0].args_, c.text) << &c - cases;
        }
    }
}

TEST_F(ScheduleTest, TheMenuCountsOffersAtRisingHours) {
    // In list order the hours run 10, 12, 11. The 11 does not rise above the 12 before it, so two
    // are counted; the July offer lies beyond the months shown from April.
    for (const int hour : {10, 12, 11}) udat.Add_tournamentSchedule(AddPractice(50), 1, 5, hour, 0);
    udat.Add_tournamentSchedule(AddPractice(50), 1, 7, 10, 0);
    EXPECT_EQ(udat.Get_joinAbleTournamentNum(), 2);
    udat.Entry_tournament(Cup(SUMMER1), 1, 6, 10, 0);
    // One formal entry in June brings the count to 0, though the offers counted before were for
    // May.
    EXPECT_EQ(udat.Get_joinAbleTournamentNum(), 0);
}

TEST_F(ScheduleTest, EveryMonthBringsAnOfferTwoMonthsAheadAndDropsPastOnes) {
    T& known = AddPractice(50);
    // A match not yet found must not be offered, so the single offer each month has to be the
    // known one.
    AddPractice(50).state_ = T::STATE_UNFINDED;
    // Two years of months carry the offer over the turn of the year twice: at 10, November, it
    // lands in slot 0 with year 2.
    for (int now = 0; now < 24; ++now) {
        SetDate(now / 12, now % 12);
        udat.Update_tournamentScheduleMonth();
        const auto& offers = udat.tournamentScheduleAry_[(now + 2) % 12];
        ASSERT_EQ(offers.Size(), 1) << now;
        EXPECT_EQ(offers[0].dataId, known.id_);
        EXPECT_EQ(offers[0].year, (now + 2) / 12 + 1);
        EXPECT_TRUE(offers[0].hour >= 10 && offers[0].hour <= 17);
        // Adding 11 modulo 12 gives the month before, which has to be empty by now.
        EXPECT_TRUE(udat.tournamentScheduleAry_[(now + 11) % 12].IsEmpty());
    }
}

TEST_F(ScheduleTest, APracticeMatchIsOfferedByTheGapInStrengthItsTrophyAndEarlierOffers) {
    // The club's strength is 100. A month that already holds three offers gets no more than chance gives.
    const auto practice = [&](int strength, bool isGold) -> T& {
        T& match = AddPractice(strength);
        if (isGold) match.paramI_[T::PARAMI_TROPHY] = T::TROPHY_GOLD;
        return match;
    };
    const struct {
        T& match;
        bool alreadyOffered;
        int percent;
    } cases[] = {
        {practice(400, false), false, 50}, {practice(400, true), false, 10},
        {practice(100, false), false, 80}, {practice(200, true), false, 25},
        {practice(300, false), true, 5},
    };
    T& filler = AddPractice(50);
    filler.state_ = T::STATE_UNFINDED;
    constexpr int TRIALS = 1000;
    // Counted from 0: February, and April two months on. Offers count months from 1, hence the
    // TARGET + 1 below.
    constexpr int MONTH = 1, TARGET = MONTH + 2;
    int offered[std::size(cases)] = {};
    for (int trial = 0; trial < TRIALS; ++trial) {
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        // Three offers fill the month, so no top-up adds to what chance gives. The last argument
        // lets them stand side by side.
        for (int hour = 10; hour < 13; ++hour)
            udat.Add_tournamentSchedule(filler, 1, TARGET + 1, hour, 0, true);
        // MONTH + 1 is the current month in the offers' numbering, so this match counts as offered
        // shortly before.
        for (const auto& c : cases)
            if (c.alreadyOffered) udat.Add_tournamentSchedule(c.match, 1, MONTH + 1, 10, 0, true);
        SetDate(0, MONTH);
        udat.Update_tournamentScheduleMonth();
        for (size_t i = 0; i < std::size(cases); ++i)
            offered[i] += udat.IsExist_tournamentSchedule(cases[i].match, TARGET + 1);
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(offered[i] * 100.0 / TRIALS, cases[i].percent, 5) << "case " << i;
}

TEST_F(ScheduleTest, AutomaticEntryBooksTheNextHoldingOfAnOpenTournament) {
    SetDate(0, 10);
    // Neither a call without a tournament nor one for SUMMER3, which has no place won, books
    // anything.
    udat.Proc_tournamentAutoEntry();
    udat.Proc_tournamentAutoEntry(false, &Cup(SUMMER3));
    EXPECT_TRUE(Entered().IsEmpty());
    udat.Proc_tournamentAutoEntry(false, &Cup(SUMMER2));
    // From November of year 1 the next July is in year 2.
    EXPECT_EQ(udat.tournamentEntryList_, (Vector<TournamentEntry>{{SUMMER2, 2, 7, 10, 0}}));
}

TEST_F(ScheduleTest, AutomaticEntryIntoTheNationalsAndTheAutumnGradesUsesUpAPlace) {
    // Summer G3 and autumn G1 and G2 need a place won by a script and use it up; the rest need none.
    const struct {
        Formal cup;
        bool needsPlace;
    } rows[] = {{SUMMER3, true},  {AUTUMN1, true},    {AUTUMN2, true}, {AUTUMN3, false},
                {SPRING3, false}, {WORLD_CUP, false}, {TOP_CUP, false}};
    SetDate(0, 10);
    for (const auto& row : rows) {
        T& cup = Cup(row.cup);
        for (const int places : {0, 1}) {
            // The list is emptied before each try, so an entry made for the row before cannot be
            // taken for a new one.
            udat.tournamentEntryList_.Clear();
            cup.paramI_[T::PARAMI_JOINABLE_NUM] = places;
            udat.Proc_tournamentAutoEntry(false, &cup);
            const bool entered = Entered() == Vector<int>{row.cup};
            EXPECT_EQ(entered, places > 0 || !row.needsPlace) << row.cup << " " << places;
            // A place is used up only by a cup that needs one: SUMMER3 goes from 1 to 0, while
            // AUTUMN3 keeps its 1. A count of 0 stays at 0 and never turns negative.
            EXPECT_EQ(cup.paramI_[T::PARAMI_JOINABLE_NUM], row.needsPlace && places > 0 ? places - 1 : places)
                << row.cup;
        }
    }
}

TEST_F(ScheduleTest, AnEntryLaterInTheDayGoesBehindTheEarlierOnesOfItsMonth) {
    T& morning = AddPractice(50);
    T& afternoon = AddPractice(50);
    udat.Entry_tournament(morning, 1, 6, 12, 0);
    udat.Entry_tournament(afternoon, 1, 6, 14, 0);
    EXPECT_EQ(Entered(), (Vector<int>{morning.id_, afternoon.id_}));
}

TEST_F(ScheduleTest, ALoadOnAnAugustMorningRestoresAPlaceInTheNationals) {
    SetDate(0, 7);
    udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] =
        UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    udat.Proc_returnSummerG3TournamentEntry();
    // The earlier summer title alone is not enough; the club must also be entered in AUTUMN1.
    EXPECT_TRUE(Entered().IsEmpty());
    udat.Entry_tournament(Cup(AUTUMN1), 1, 9, 10, 0);
    udat.Proc_returnSummerG3TournamentEntry();
    // The second call finds the nationals already entered and adds no double.
    udat.Proc_returnSummerG3TournamentEntry();
    EXPECT_EQ(Entered(), (Vector<int>{SUMMER3, AUTUMN1}));
}

TEST_F(ScheduleTest, APracticeMatchIsOfferedWhenTheDrawFallsBelowItsChance) {
    // The club's strength is 100. The target month already holds three offers, so only chance adds one.
    const struct {
        int strength;
        bool isGold, alreadyOffered;
        int percent;
    } cases[] = {{400, false, false, 50}, {400, true, false, 10}, {100, false, false, 80},
                 {0, false, false, 65},   {200, true, false, 25}, {294, true, false, 10},
                 {300, false, true, 5},   {100, false, true, 8}};
    T& filler = AddPractice(50);
    filler.state_ = T::STATE_UNFINDED;
    // Here TARGET counts months from 1, so the list it belongs to is at TARGET - 1.
    constexpr int MONTH = 1, TARGET = MONTH + 3;
    for (const auto& c : cases) {
        T& match = AddPractice(c.strength);
        if (c.isGold) match.paramI_[T::PARAMI_TROPHY] = T::TROPHY_GOLD;
        // Both sides of the limit: with a chance of 50 a draw of 49 makes the offer and a draw of
        // 50 does not.
        for (const int draw : {c.percent - 1, c.percent}) {
            for (auto& month : udat.tournamentScheduleAry_) month.Clear();
            for (int hour = 10; hour < 13; ++hour)
                udat.Add_tournamentSchedule(filler, 1, TARGET, hour, 0, true);
            if (c.alreadyOffered) udat.Add_tournamentSchedule(match, 1, MONTH + 1, 10, 0, true);
            SetDate(0, MONTH);
            // The chance, then the hour of the offer.
            SetNextDraws({{100, draw}, {8, 5}});
            udat.Update_tournamentScheduleMonth();
            const auto& offers = udat.tournamentScheduleAry_[TARGET - 1];
            if (draw < c.percent) {
                ASSERT_EQ(offers.Size(), 4) << c.strength << ", draw " << draw;
                EXPECT_EQ(offers[3], (TournamentEntry{match.id_, 1, TARGET, 15, 0}));
            } else {
                EXPECT_EQ(offers.Size(), 3) << c.strength << ", draw " << draw;
            }
        }
        // Taken out of play, since each known match uses a draw of its own and would shift those
        // queued for the next row.
        match.state_ = T::STATE_UNFINDED;
    }
}

TEST_F(ScheduleTest, AnOfferByChanceStandsBesideTheSameMatchsOfferInThatMonth) {
    T& match = AddPractice(100);
    constexpr int MONTH = 1, TARGET = MONTH + 3;
    // The same match already has an offer at 11 in the target month; the one that chance adds at
    // 15 must not replace it.
    udat.Add_tournamentSchedule(match, 1, TARGET, 11, 0);
    SetDate(0, MONTH);
    SetNextDraws({{100, 0}, {8, 5}});
    udat.Update_tournamentScheduleMonth();
    EXPECT_EQ(udat.tournamentScheduleAry_[TARGET - 1],
              (Vector<TournamentEntry>{{match.id_, 1, TARGET, 11, 0}, {match.id_, 1, TARGET, 15, 0}}));
}

TEST_F(ScheduleTest, AMonthThatChanceLeftBareIsToppedUpToTheDrawnNumberOfOffers) {
    // Each match, gold against a far stronger school and offered already this month, has a chance of one in
    // a hundred, and misses it. Then 1 offer is wanted below a draw of 30, 2 up to 98 and 3 at 99; the passes
    // stop once the offers added and those in the month reach it, so an empty month wanting 3 gets 2.
    const struct {
        // Tracing the last three rows: {3, 0, 98} wants 2 and stops after one, as 1 added and 1 in
        // the month make 2. {3, 0, 99} wants 3 and needs a second pass, reaching 2 and 2. {3, 1,
        // 99} stops after one, at 1 and 2.
        int matches, fillers, draw, added;
    } cases[] = {{1, 0, 0, 1},  {1, 1, 29, 0}, {1, 1, 30, 1}, {1, 2, 98, 0},
                 {1, 2, 99, 1}, {3, 0, 98, 1}, {3, 0, 99, 2}, {3, 1, 99, 1}};
    T& filler = AddPractice(50);
    filler.state_ = T::STATE_UNFINDED;
    constexpr int MONTH = 1, TARGET = MONTH + 3;
    Vector<T*> matches;
    for (int i = 0; i < 3; ++i) {
        T& match = AddPractice(400);
        match.paramI_[T::PARAMI_TROPHY] = T::TROPHY_GOLD;
        matches.Add(&match);
    }
    for (const auto& c : cases) {
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        for (int i = 0; i < 3; ++i) {
            // Only the first c.matches are known and can be offered; the others keep their offer
            // of this month but take no part.
            matches[i]->state_ = i < c.matches ? T::STATE_FINDED : T::STATE_UNFINDED;
            udat.Add_tournamentSchedule(*matches[i], 1, MONTH + 1, 10, 0, true);
        }
        for (int i = 0; i < c.fillers; ++i) udat.Add_tournamentSchedule(filler, 1, TARGET, 10 + i, 0, true);
        SetDate(0, MONTH);
        const Draw miss(100, 1, 99);
        // One miss must be queued for each known match, or the number meant for the top-up would
        // be read as the chance of a match.
        if (c.matches == 1)
            SetNextDraws({miss, {100, c.draw}});
        else
            SetNextDraws({miss, miss, miss, {100, c.draw}});
        udat.Update_tournamentScheduleMonth();
        EXPECT_EQ(udat.tournamentScheduleAry_[TARGET - 1].Size(), c.fillers + c.added) << &c - cases;
    }
}

TEST_F(ScheduleTest, TheTopUpPicksAnyKnownMatchAlike) {
    T& first = AddPractice(400);
    T& second = AddPractice(400);
    constexpr int MONTH = 1, TARGET = MONTH + 3, TRIALS = 1000;
    int firstPicked = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        for (T* match : {&first, &second}) {
            // Set up as in the test before, gold and offered this month, so chance hardly ever
            // decides and the top-up makes nearly all the picks.
            match->paramI_[T::PARAMI_TROPHY] = T::TROPHY_GOLD;
            udat.Add_tournamentSchedule(*match, 1, MONTH + 1, 10, 0, true);
        }
        SetDate(0, MONTH);
        udat.Update_tournamentScheduleMonth();
        const auto& offers = udat.tournamentScheduleAry_[TARGET - 1];
        firstPicked += !offers.IsEmpty() && offers[0].dataId == first.id_;
    }
    // An even choice between two gives 50 percent, with a standard deviation of about 1.6 points
    // over 1000 trials.
    EXPECT_NEAR(firstPicked * 100.0 / TRIALS, 50, 6);
}

TEST_F(ScheduleTest, APracticeMatchAnHourBeforeAFormalRoundIsPlayedFirst) {
    T& practice = AddPractice(50);
    udat.Entry_tournament(Cup(SUMMER1), 1, 6, 10, 0);
    udat.Entry_tournament(practice, 1, 6, 11, 0);
    // The second round starts at 12.
    Cup(SUMMER1).paramI_[T::PARAMI_ROUND] = 1;
    // By its booked hour of 10 the cup would lead the match at 11; the order has to go by the hour
    // of its current round.
    udat.Update_entryListOrder();
    EXPECT_EQ(Entered(), (Vector<int>{practice.id_, SUMMER1}));
}

TEST_F(ScheduleTest, AnEntryIsBookedOnTheTournamentAndSlidesItsBannerInAnew) {
    T& match = AddPractice(50);
    // A reference, so it shows the counter as it is after each call.
    const auto& banner = udat.paramI_[UserData::PARAMI_ENTRY_DISPCNT];
    udat.paramI_[UserData::PARAMI_ENTRY_DISPCNT] = 30;
    udat.Entry_tournament(match, 1, 5, 12, 300);
    EXPECT_EQ(banner, 0);
    EXPECT_EQ(match.entryInfoList_, (Vector<Array<int, T::ENTRYINFO_MAX>>{{1, 5, 12, 300}}));
    // Raised again so that the withdrawal is seen to reset the banner by itself.
    udat.paramI_[UserData::PARAMI_ENTRY_DISPCNT] = 30;
    udat.CancelEntry_tournament(match, 5, 12);
    EXPECT_EQ(banner, 0);
    EXPECT_TRUE(match.entryInfoList_.IsEmpty());
}

TEST_F(ScheduleTest, TheEntryNewsNamesTheTournamentWithoutItsRound) {
    T& match = AddPractice(50);
    T& cup = Cup(AUTUMN1);
    // In a later round the two forms of the name differ, which the next line makes sure of;
    // otherwise the text check at the end could not tell which was used.
    cup.paramI_[T::PARAMI_ROUND] = 1;
    ASSERT_NE(cup.Get_name(true), cup.Get_name(false));
    // In English a single match has a sentence of its own.
    const struct {
        int language;
        T& tournament;
        int popup;
    } cases[] = {{Language::JAPANESE, match, UserData::POPUPID_TOURNAMENT_ENTRY},
                 {Language::JAPANESE, cup, UserData::POPUPID_TOURNAMENT_ENTRY},
                 {Language::ENGLISH, match, UserData::POPUPID_TOURNAMENT_ENTRY_1MATCH},
                 {Language::ENGLISH, cup, UserData::POPUPID_TOURNAMENT_ENTRY}};
    for (const auto& c : cases) {
        Language::language_ = c.language;
        apdat.ClearPopupMessages();
        UserData::Announce_tournamentEntry(c.tournament);
        ASSERT_EQ(apdat.popupMessages_.Size(), 1);
        EXPECT_EQ(apdat.popupMessages_[0].id, c.popup) << &c - cases;
        EXPECT_EQ(apdat.popupMessages_[0].intAry, Vector<int>{c.tournament.id_});
    }
    // The language is shared by the whole program, so it is put back to Japanese, which the text
    // below also expects.
    Language::language_ = Language::JAPANESE;
    apdat.ClearPopupMessages();
    UserData::Announce_tournamentEntry(cup);
    EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
              "<co=0064ff>" + cup.Get_name(false) + "</co>にｴﾝﾄﾘｰしました!");
}

TEST_F(ScheduleTest, AnOfferReplacesOnlyTheOffersItOverlaps) {
    // A formal tournament replaces its offers of the month in any year; a practice match its offers of the
    // same month and year, unless overlapping is allowed. Each case adds an offer for June of year 3 at 12.
    T& match = AddPractice(50);
    const struct {
        T& tournament;
        bool overlapOk;
        Vector<int> hours;
    } cases[] = {{Cup(SUMMER1), false, {12}},
                 {Cup(SUMMER1), true, {12}},
                 {match, false, {10, 12}},
                 {match, true, {10, 11, 12}}};
    for (const auto& c : cases) {
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        // Year 1 at 10 and year 3 at 11 share June's list, so the offer at 12 shows which of them
        // it replaces. The practice match loses only the 11 and keeps 10 and 12; the formal
        // tournament keeps just the 12, even when overlapping is allowed.
        udat.Add_tournamentSchedule(c.tournament, 1, 6, 10, 0, true);
        udat.Add_tournamentSchedule(c.tournament, 3, 6, 11, 0, true);
        udat.Add_tournamentSchedule(c.tournament, 3, 7, 10, 0, true);
        udat.Add_tournamentSchedule(c.tournament, 3, 6, 12, 0, c.overlapOk);
        Vector<int> hours;
        for (const TournamentEntry& offer : udat.tournamentScheduleAry_[5]) hours.Add(offer.hour);
        EXPECT_EQ(hours, c.hours) << &c - cases;
        // The July offer belongs to the same tournament and must survive each case.
        EXPECT_EQ(udat.tournamentScheduleAry_[6].Size(), 1);
    }
}

TEST_F(ScheduleTest, AnOfferInAnyMonthCountsAsInTheSchedule) {
    T& match = AddPractice(50);
    // The first and last months reach the two ends of the schedule, where a search without a month
    // could fall one short.
    for (const int month : {1, 6, 12}) {
        for (auto& offers : udat.tournamentScheduleAry_) offers.Clear();
        EXPECT_FALSE(udat.IsExist_tournamentSchedule(match));
        udat.Add_tournamentSchedule(match, 1, month, 10, 0);
        EXPECT_TRUE(udat.IsExist_tournamentSchedule(match)) << month;
    }
}

TEST_F(ScheduleTest, TheMenuCountsTheOffersOfThisMonthAndTheNextTwoWithoutAskingWhyOthersAreClosed) {
    while (apdat.eventData_.Size() <= AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY) AddRow(apdat.eventData_);
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    SetDate(0, 3);
    SetHour(12);
    // April is this month: its offer at 11 is past, and March's was last month; June, the last month shown,
    // has two at rising hours.
    const struct {
        // Four remain from these seven: April at 13, May at 10, and June at 10 and 12. April at 11
        // is past, and March and July lie outside the three months.
        int month, hour;
    } offers[] = {{3, 10}, {4, 11}, {4, 13}, {5, 10}, {6, 10}, {6, 12}, {7, 10}};
    for (const auto& offer : offers)
        udat.Add_tournamentSchedule(AddPractice(50), 1, offer.month, offer.hour, 0);
    const auto events = apdat.eventNum_;
    EXPECT_EQ(udat.Get_joinAbleTournamentNum(), 4);
    // Unchanged counts show that the refused offers were tested without running their explaining
    // events.
    EXPECT_EQ(apdat.eventNum_, events);
}

TEST_F(ScheduleTest, OnlyAnAugustLoadBeforeSevenOfAClubInTheAutumnCupAndQualifiedRestoresTheNationals) {
    const struct {
        int month, hour;
        // The first row meets all the conditions, and each of the others breaks exactly one.
        // Months count from 0, so 7 is August.
        bool inAutumnCup, qualified, abstains, restored;
    } cases[] = {{7, 6, true, true, false, true},   {7, 7, true, true, false, false},
                 {6, 6, true, true, false, false},  {8, 6, true, true, false, false},
                 {7, 6, false, true, false, false}, {7, 6, true, false, false, false},
                 {7, 6, true, true, true, false}};
    for (const auto& c : cases) {
        udat.tournamentEntryList_.Clear();
        SetDate(0, c.month);
        SetHour(c.hour);
        // A club outside the first autumn cup is entered in the second instead, so the row shows
        // that it takes this cup and not just some formal entry.
        udat.Entry_tournament(Cup(c.inAutumnCup ? AUTUMN1 : AUTUMN2), 1, c.inAutumnCup ? 9 : 10, 10, 0);
        udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] =
            c.qualified ? UserData::TOURNAMENTJOININFO_RESULT_VICTORY : 0;
        Cup(SUMMER3).paramI_[T::PARAMI_THISYEAR_APSTENTION] = c.abstains;
        udat.Proc_returnSummerG3TournamentEntry();
        EXPECT_EQ(udat.Is_tournamentEntry(SUMMER3), c.restored) << &c - cases;
    }
}

TEST_F(ScheduleTest, TheJoinInformationStartsBlank) {
    udat.Change_tournamentJoinInfo_joinState(UserData::TOURNAMENTJOININFO_JOINSTATE_JOIN, &Cup(AUTUMN1));
    // Both the join state and a result are filled in first, so that clearing only one of them
    // would show.
    udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] = 5;
    udat.Init_tournamentJoinInfo();
    EXPECT_EQ(udat.tournamentJoinInfo_, decltype(udat.tournamentJoinInfo_){});
}

TEST_F(ScheduleTest, TheSchoolInformationShowsAWorldEntryOnceTheClubHasMetOneOfItsSchools) {
    // Known from the start, and with a left-handed ace, but not of the top tournament.
    TeamData& world = AddSchool(500, WORLD, TeamData::FLAG_INIT | TeamData::FLAG_TEAMDATA_LEFTY_ACE);
    TeamData& top = AddSchool(900, WORLD, TeamData::FLAG_TEAMDATA_ORVANE);
    TeamData& home = AddSchool(100, NORTH);
    const struct {
        TeamData& school;
        int field;
        bool worldShown, topShown;
    } cases[] = {{home, TeamData::PARAMI_USER_WINNUM, false, false},
                 {world, TeamData::PARAMI_USER_WINNUM, true, false},
                 {world, TeamData::PARAMI_USER_LOSENUM, true, false},
                 {top, TeamData::PARAMI_USER_LOSENUM, false, true},
                 {top, TeamData::PARAMI_USER_WINNUM, false, true}};
    EXPECT_FALSE(udat.Is_dispTournamentInfo(UserData::DISPTOURNAMENTINFO_ID_WORLD));
    for (const auto& c : cases) {
        // All the records are cleared first, so a single win or loss against one school decides
        // what is shown.
        for (TeamData* school : {&world, &top, &home}) {
            school->paramI_[TeamData::PARAMI_USER_WINNUM] = 0;
            school->paramI_[TeamData::PARAMI_USER_LOSENUM] = 0;
        }
        c.school.paramI_[c.field] = 1;
        EXPECT_EQ(udat.Is_dispTournamentInfo(UserData::DISPTOURNAMENTINFO_ID_WORLD), c.worldShown)
            << &c - cases;
        EXPECT_EQ(udat.Is_dispTournamentInfo(UserData::DISPTOURNAMENTINFO_ID_ORVANE), c.topShown)
            << &c - cases;
        // Ids outside the two entries show nothing, whichever schools the club has met.
        EXPECT_FALSE(udat.Is_dispTournamentInfo(2));
        EXPECT_FALSE(udat.Is_dispTournamentInfo(-1));
    }
}

}  // namespace
}  // namespace game
