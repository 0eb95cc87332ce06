// Entering, withdrawing and answering invitations.
#include "game/state/club/event_data.h"
#include "game/state/tournaments/match_dates.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

constexpr int LEFT_SOFT_KEY = Canvas::KEY_SOFT1;
// Months count from 0 here and in the schedule's index, but from 1 inside an entry, so June's own
// entries carry month 6.
constexpr int JUNE = 5;
constexpr int DECEMBER = 11;

class Entries : public WindowDriver<TournamentTest> {
protected:
    // The tests read in eventNum_ how often an event ran, so each row of the event table gets a
    // counter. The two practice matches are members and so exist before this body sets the
    // stronger one's fee and hour.
    Entries() {
        while (apdat.eventData_.Size() <= AppData::EVENT_REVIEW_RECEIVE) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        udat.Set_captainData(AddMembers(9)[0]->id_);
        match.joinCost_ = 500;
        match.paramI_[T::PARAMI_ENTRYHOUR] = 14;
    }

    /// From a list whose tab offers nothing but the row of other opponents, to the strongest of those.
    void OpenStrongestOpponent() {
        // The first decide opens the list of opponents, the second takes its first row, where the
        // strongest stands.
        Open(SubForm::TYPE_TOURNAMENT_LIST);
        Press({DECIDE, DECIDE});
        ASSERT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_INFO);
    }

    void Invite(Formal which) {
        AddSchools(12, 50);
        Cup(which).Proc_initTournamentBattle();
        const auto invitation = std::make_shared<SubForm>(SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM);
        invitation->tournamentData_ = &Cup(which);
        // For this window value1_ is the month and value2_ the hour, and both turn up again in the
        // entry once it is accepted.
        invitation->value1_ = Cup(which).hold_month_[0];
        invitation->value2_ = 10;
        Open(invitation);
    }

    T& weakerMatch = AddPractice(40, T::SPPROCTYPE_CHALLENGER_FIRST);
    T& match = AddPractice(90);
};

TEST_F(Entries, AnEntryTakesTheFeeOnceAndLandsBackOnTheList) {
    SetDate(0, DECEMBER);
    OpenStrongestOpponent();
    Press({DECIDE});
    Wait(1);
    EXPECT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_LIST);
    // An entry holds the match, the year and the month counted from 1, the hour and the fee paid.
    EXPECT_EQ(udat.tournamentEntryList_, (Vector<TournamentEntry>{{match.id_, 2, 1, 14, 500}}))
        << "January of year 2";

    // A second decide on the same match only brings up the event for an entry already made: 7000
    // less one fee of 500 stays 6500.
    Press({DECIDE});
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TOURNAMENT_ENTRY_ALREADY], 1);
    EXPECT_EQ(Money(), 6500);
}

TEST_F(Entries, TheArrowKeysTurnTheTabsAndWalkTheOffers) {
    SetDate(0, DECEMBER);
    Open(SubForm::TYPE_TOURNAMENT_LIST);
    const int tab = window_kit::TopWindow()->value1_;
    Press({RIGHT});
    EXPECT_EQ(window_kit::TopWindow()->value1_, (tab + 1) % 3);
    Press({LEFT, DOWN, DECIDE});
    ASSERT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_LIST_AREA);
    // With two opponents known, down, down and up end on the second row only if the cursor goes
    // round from the last row to the first.
    Press({DOWN, DOWN, UP, DECIDE});
    ASSERT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_INFO);
    EXPECT_EQ(window_kit::TopWindow()->tournamentData_, &weakerMatch);
}

// An offer for today counts only while its hour is still ahead: at 12 a match at 12 has begun. One
// already entered keeps the list on today's tab even so, and with nothing to enter it opens on tab
// 1, the next month.
TEST_F(Entries, TheListOpensOnTheFirstMonthWithAMatchToEnterAndElseOnTheNext) {
    struct Offer {
        int monthsAhead, hour;
    };
    const struct {
        const char* what;
        Vector<Offer> offers;
        int now;
        bool enteredFirst;
        int tab;
    } cases[] = {
        {"a match later today", {{0, 14}}, 6, false, 0},
        {"today's has begun", {{0, 12}, {2, 14}}, 12, false, 2},
        {"today's has begun and was entered", {{0, 12}, {2, 14}}, 13, true, 0},
        {"today's has begun and nothing follows", {{0, 12}}, 12, false, 1},
        {"nothing offered", {}, 6, false, 1},
    };
    for (const auto& c : cases) {
        SetDate(1, JUNE);
        udat.tournamentScheduleAry_ = {};
        udat.tournamentEntryList_.RemoveAllElements();
        for (const Offer& offer : c.offers) {
            const int month = CalendarMonth(offer.monthsAhead);
            // CalendarMonth counts from 1: two months after June is 8, stored at index 7.
            udat.tournamentScheduleAry_[month - 1].Add({match.id_, 2, month, offer.hour, 0});
        }
        if (c.enteredFirst) udat.Entry_tournament(match, 2, CalendarMonth(), c.offers[0].hour, 0);
        SetHour(c.now);
        Open(SubForm::TYPE_TOURNAMENT_LIST);
        EXPECT_EQ(window_kit::TopWindow()->value1_, c.tab) << c.what;
        window_kit::TopWindow()->Pop();
        forms.ExecuteInitAndFinish();
    }
}

TEST_F(Entries, TheFirstYearListsNoSummerDistrictCup) {
    const struct {
        int year, tab, opened;
    } cases[] = {
        {0, 1, SubForm::TYPE_TOURNAMENT_LIST_AREA},
        {1, 0, SubForm::TYPE_TOURNAMENT_INFO},
    };
    for (const auto& c : cases) {
        SetDate(c.year, JUNE);
        udat.tournamentScheduleAry_[JUNE] = {{SUMMER1, c.year + 1, JUNE + 1, 10, 0}};
        Open(SubForm::TYPE_TOURNAMENT_LIST);
        EXPECT_EQ(window_kit::TopWindow()->value1_, c.tab) << "year " << c.year;
        // Forces the current month's tab, so that in the first year too the decide is tried where
        // the cup was scheduled.
        window_kit::TopWindow()->value1_ = 0;
        Press({DECIDE});
        EXPECT_EQ(TopType(), c.opened) << "year " << c.year;
        while (TopType() != NO_WINDOW) {
            window_kit::TopWindow()->Pop();
            forms.ExecuteInitAndFinish();
        }
    }
}

TEST_F(Entries, AnotherEntryAtTheSameHourRefusesTheBooking) {
    SetDate(0, DECEMBER);
    // Same year, month and hour as the strongest opponent's match, so the booking is refused
    // before its details open and no fee is taken.
    const TournamentEntry other{weakerMatch.id_, 2, 1, 14, 0};
    udat.tournamentEntryList_ = {other};
    Open(SubForm::TYPE_TOURNAMENT_LIST);
    Press({DECIDE, DECIDE});
    EXPECT_NE(TopType(), SubForm::TYPE_TOURNAMENT_INFO);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY], 1);
    EXPECT_EQ(udat.tournamentEntryList_, Vector<TournamentEntry>{other});
    EXPECT_EQ(Money(), 7000);
}

TEST_F(Entries, WithoutTheFeeNothingIsBooked) {
    Money() = 499;
    OpenStrongestOpponent();
    Press({DECIDE});
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_ENOUGH_MONEY], 1);
    EXPECT_TRUE(udat.tournamentEntryList_.IsEmpty());
    EXPECT_EQ(Money(), 499);
}

TEST_F(Entries, WithdrawingCostsFansAndKeepsTheFee) {
    match.addClubIncome_ = 250;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = 100;
    OpenStrongestOpponent();
    Press({DECIDE});
    Wait(2);
    // Back declines the question and keeps the entry; the decide below confirms it, which costs 25
    // of the 100 fans and returns none of the 500 paid.
    Press({LEFT_SOFT_KEY, BACK});
    EXPECT_EQ(udat.tournamentEntryList_.Size(), 1);
    Press({LEFT_SOFT_KEY, DECIDE});
    EXPECT_TRUE(udat.tournamentEntryList_.IsEmpty());
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_FAN), 75);
    EXPECT_EQ(Money(), 6500);
}

TEST_F(Entries, WithNoOpponentKnownTheListSaysSoAndCloses) {
    match.state_ = weakerMatch.state_ = T::STATE_UNFINDED;
    Open(SubForm::TYPE_TOURNAMENT_LIST);
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_LIST);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TOURNAMENT_ENTRY_NONE], 1);
}

TEST_F(Entries, TheFirstAutumnsInvitationCanOnlyBeAccepted) {
    Invite(AUTUMN1);
    // Back opens no way to pass here, so the decide after it still accepts.
    Press({BACK, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM_ENEMYINFO);
    EXPECT_EQ(udat.tournamentEntryList_, (Vector<TournamentEntry>{{AUTUMN1, 1, 9, 10, 0}}));
}

TEST_F(Entries, PassingAnInvitationAsksFirst) {
    Invite(SUMMER1);
    Press({BACK, DECIDE});
    ASSERT_EQ(TopType(), SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM) << "the question starts on no";
    // Left moves from no to yes, and only then does the decide mark this year as passed and close
    // the window.
    Press({BACK, LEFT, DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(Cup(SUMMER1).paramI_[T::PARAMI_THISYEAR_APSTENTION], 1);
    EXPECT_TRUE(udat.tournamentEntryList_.IsEmpty());
}

}  // namespace
}  // namespace game
