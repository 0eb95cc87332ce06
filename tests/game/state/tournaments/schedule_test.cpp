#include "game/state/club/event_data.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

class ScheduleTest : public TournamentTest {
protected:
    Vector<int> Entered() {
        Vector<int> ids;
        for (const TournamentEntry& entry : udat.tournamentEntryList_) ids.Add(entry.dataId);
        return ids;
    }
};

TEST_F(ScheduleTest, EntriesAreKeptInMatchOrder) {
    T& early = AddPractice(50);
    T& late = AddPractice(50);
    udat.Entry_tournament(late, 2, 1, 10, 0);
    udat.Entry_tournament(early, 1, 6, 12, 0);
    udat.Entry_tournament(Cup(SUMMER1), 1, 6, 10, 0);
    EXPECT_EQ(Entered(), (Vector<int>{SUMMER1, early.id_, late.id_}));

    // Later rounds start two hours apart, and come first on a tie.
    Cup(SUMMER1).paramI_[T::PARAMI_ROUND] = 1;
    udat.Update_entryListOrder();
    EXPECT_EQ(Entered(), (Vector<int>{SUMMER1, early.id_, late.id_}));
    Cup(SUMMER1).paramI_[T::PARAMI_ROUND] = 2;
    udat.Update_entryListOrder();
    EXPECT_EQ(Entered(), (Vector<int>{early.id_, SUMMER1, late.id_}));
    EXPECT_EQ(udat.Get_tournamentEntry_first_tournamentFormal(), &Cup(SUMMER1));

    udat.CancelEntry_tournament(early, 6, 12);
    udat.CancelEntry_tournament(Cup(SUMMER1), 6, 10);
    EXPECT_EQ(Entered(), (Vector<int>{late.id_}));
    EXPECT_FALSE(udat.IsExist_tournamentSchedule(early));
    EXPECT_TRUE(udat.IsExist_tournamentSchedule(Cup(SUMMER1), 6));
}

TEST_F(ScheduleTest, AWithdrawnEntryTakesItsWaitingAnnouncementAlong) {
    T& twice = AddPractice(50);
    T& kept = AddPractice(50);
    udat.Entry_tournament(twice, 1, 5, 10, 0);
    udat.Entry_tournament(twice, 1, 7, 10, 0);
    udat.Entry_tournament(kept, 1, 6, 10, 0);
    for (T* entered : {&twice, &twice, &kept}) UserData::Announce_tournamentEntry(*entered);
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
    EXPECT_EQ(announced(), (Vector<int>{kept.id_, -1}));
}

TEST_F(ScheduleTest, EnteringAFormalTournamentJoinsItAndAPracticeMatchDoesNot) {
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
        bool open;
    } cases[] = {{match, 4, 12, false},  {match, 4, 13, true},   {match, 5, 10, true},
                 {match, 5, 14, false},  {SUMMER1, 6, 10, true}, {SUMMER2, 7, 10, false},
                 {SPRING3, 3, 10, false}};
    for (const auto& c : cases) {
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
    const std::string noText = apdat.Save().strs[AppData::SAVES_NAME];
    const struct {
        int id, month, hour, event;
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
        apdat.delayEvents_.Clear();
        EXPECT_EQ(T::Check_joinAble(false, {c.id, 1, c.month, c.hour, 0}), c.event == -1) << &c - cases;
        EXPECT_EQ(apdat.eventNum_, before) << "not asked to explain";
        EXPECT_EQ(T::Check_joinAble(true, {c.id, 1, c.month, c.hour, 0}), c.event == -1) << &c - cases;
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
    for (const int hour : {10, 12, 11}) udat.Add_tournamentSchedule(AddPractice(50), 1, 5, hour, 0);
    udat.Add_tournamentSchedule(AddPractice(50), 1, 7, 10, 0);
    EXPECT_EQ(udat.Get_joinAbleTournamentNum(), 2);
    udat.Entry_tournament(Cup(SUMMER1), 1, 6, 10, 0);
    EXPECT_EQ(udat.Get_joinAbleTournamentNum(), 0);
}

TEST_F(ScheduleTest, EveryMonthBringsAnOfferTwoMonthsAheadAndDropsPastOnes) {
    T& known = AddPractice(50);
    AddPractice(50).state_ = T::STATE_UNFINDED;
    for (int now = 0; now < 24; ++now) {
        SetDate(now / 12, now % 12);
        udat.Update_tournamentScheduleMonth();
        const auto& offers = udat.tournamentScheduleAry_[(now + 2) % 12];
        ASSERT_EQ(offers.Size(), 1) << now;
        EXPECT_EQ(offers[0].dataId, known.id_);
        EXPECT_EQ(offers[0].year, (now + 2) / 12 + 1);
        EXPECT_TRUE(offers[0].hour >= 10 && offers[0].hour <= 17);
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
    constexpr int MONTH = 1, TARGET = MONTH + 2;
    int offered[std::size(cases)] = {};
    for (int trial = 0; trial < TRIALS; ++trial) {
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        for (int hour = 10; hour < 13; ++hour)
            udat.Add_tournamentSchedule(filler, 1, TARGET + 1, hour, 0, true);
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
    udat.Proc_tournamentAutoEntry();
    udat.Proc_tournamentAutoEntry(false, &Cup(SUMMER3));
    EXPECT_TRUE(Entered().IsEmpty());
    udat.Proc_tournamentAutoEntry(false, &Cup(SUMMER2));
    EXPECT_EQ(udat.tournamentEntryList_, (Vector<TournamentEntry>{{SUMMER2, 2, 7, 10, 0}}));
}

TEST_F(ScheduleTest, ALoadOnAnAugustMorningRestoresAPlaceInTheNationals) {
    SetDate(0, 7);
    udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] =
        UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    udat.Proc_returnSummerG3TournamentEntry();
    EXPECT_TRUE(Entered().IsEmpty());
    udat.Entry_tournament(Cup(AUTUMN1), 1, 9, 10, 0);
    udat.Proc_returnSummerG3TournamentEntry();
    udat.Proc_returnSummerG3TournamentEntry();
    EXPECT_EQ(Entered(), (Vector<int>{SUMMER3, AUTUMN1}));
}

}  // namespace
}  // namespace game
