/*
 * Exercises the club's state in UserData: the start of a new game, payments and the ledger, points
 * and fame, menus and popups, the school calendar and the month report. The tests on NewGameStart
 * run NewGame or StartShippedGame over the shipped tables and read what it left behind, while
 * those on Club add the table rows they need by hand. UserData and apdat are shared objects, so
 * money, counters, events and popups changed through one are checked through the other. Where a
 * loop needs each case to start from nothing, it calls Init or ClearPopupMessages first, and where
 * a test builds on earlier steps, their order matters.
 */
#include "game/state/club/user_data.h"

#include <algorithm>

#include "framework/base/string_util.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/state/club/event_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "resources/sound.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

// Starts without the shipped tables, so a test that pays or raises events must first add the rows
// that those calls look up.
class Club : public GameTest {
protected:
    // Reads how often a payment of this cost type was refused. The counters lie side by side in
    // paramI_ in the order of the cost types, so the type serves as an offset from the money
    // counter.
    int Shortfalls(int costType) { return udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY + costType]; }

    UserData& udat = UserData::GetInstance();
};

// Leaves loading to each test, because one of them has to alter the shipped tables between loading
// them and starting the game.
class NewGameStart : public GameTest {
protected:
    UserData& udat = UserData::GetInstance();
};

// Sets up by hand the forms and tables that NewGame works on, so that the flags in the tables can
// be moved to other rows before the game begins.
TEST_F(NewGameStart, TheClubStartsAtSixWithItsFirstStandingPointsTraineesAndForcedTournaments) {
    constexpr int AREA = 2;
    LoadShippedTables();
    apdat.camera = &GameCamera::GetInstance();
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    BootForm::Setting();
    FormManager::GetInstance().Push(apdat.frmRodovovi_);
    // The home area has to be chosen before NewGame, which takes it from here both for the
    // tournament area and for the share of the first fame that stays at home.
    SubForm::workI_newGameTop_[SubForm::WORKI_NEWGAMETOP_AREA] = AREA;
    // The shipped tables name their first rows; later ones show that the flag, not the place, decides.
    for (PlayerData& student : apdat.playerData_) student.flag_ &= ~PlayerData::FLAG_INIT_CAPTAINDATA;
    // With the flag cleared everywhere and set on the third row alone, a captain taken simply from
    // the top of the table would fail the check further down.
    apdat.playerData_[2].flag_ |= PlayerData::FLAG_INIT_CAPTAINDATA;
    // The second manager gets the flag below, so the table must hold at least two.
    ASSERT_GT(apdat.managerData_.Size(), 1);
    for (ManagerData& manager : apdat.managerData_) manager.flag_ &= ~ManagerData::FLAG_INIT_MANAGER;
    apdat.managerData_[1].flag_ |= ManagerData::FLAG_INIT_MANAGER;
    apdat.NewGame(0, "Hilltop");
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MONTHCNT], 6 * 200);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MONTHCNT_OLD], 6 * 200);
    EXPECT_EQ((Array{udat.paramI_[UserData::PARAMI_YEAROFFINFO1], udat.paramI_[UserData::PARAMI_YEAROFFINFO2],
                     udat.paramI_[UserData::PARAMI_YEAROFFINFO3]}),
              (Array{0, 1, 2}));
    EXPECT_EQ(udat.researchPoint_, (Array<int, UserData::RESEARCHP_MAX>{0, 0, 5, 5}));
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_FAN), 30);
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_ASSIST), 10);
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE), 10);
    // The total of 10 above is asked for without an area and so covers them all; 8 of it lies in
    // the home area, the same split that a gain of 10 gets in FameStaysMostlyWhereItWasEarned.
    EXPECT_EQ(udat.nameValueArea_[AREA], 8) << "most of the first fame is at home";
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_TOURNAMENT_AREA], AREA);
    const auto& students = apdat.playerData_;
    // The trainees are the second, first and third rows in that order, not the order of the table.
    EXPECT_EQ(
        (Array{udat.paramI_[UserData::PARAMI_TRAINING_CHARA1], udat.paramI_[UserData::PARAMI_TRAINING_CHARA2],
               udat.paramI_[UserData::PARAMI_TRAINING_CHARA3]}),
        (Array{students[1].id_, students[0].id_, students[2].id_}));
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_TOURNAMENT_LASTVICTORY], -1);
    EXPECT_EQ(udat.Get_practice_amountLv(), 2);
    EXPECT_EQ(udat.Get_practice_policyId(), 0);
    EXPECT_EQ(udat.Get_clubIncome(), 1000);
    for (const PlayerData& student : students) {
        // Compares two truths, so a student who carries the flag but is not listed fails, and so
        // does one who is listed without it.
        EXPECT_EQ(udat.playerDataList_.Contains(&student), student.Check(PlayerData::FLAG_INITAPPEAR))
            << student.id_;
    }
    // Counts the forced tournaments, since the loop alone would also pass over a table that has
    // none.
    int forced = 0;
    for (const TournamentData& tournament : apdat.tournamentData_) {
        if (!tournament.Is_forceJoinTournament()) continue;
        ++forced;
        const int month = tournament.hold_month_[0];
        // Months in the tournament table count from 1 and the schedule from 0, so an April
        // tournament, month 4, is looked up at index 3.
        const auto& offers = udat.tournamentScheduleAry_[month - 1];
        // A month can hold several offers. One of them must be this tournament, at hour 10 and
        // free of charge.
        const bool booked = std::ranges::any_of(offers, [&](const TournamentEntry& offer) {
            return offer.dataId == tournament.id_ && offer.hour == 10 && offer.joinCost == 0;
        });
        EXPECT_TRUE(booked) << tournament.id_;
    }
    EXPECT_GT(forced, 0);

    EXPECT_EQ(udat.paramI_[UserData::PARAMI_CAPTAIN_DATAID], students[2].id_);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MANAGERDATAID], apdat.managerData_[1].id_);
    // Every kind of training starts at level 1, untried.
    ASSERT_FALSE(udat.trainingP_.IsEmpty());
    // The check for an empty list above matters, because this loop would pass without looking at
    // anything.
    for (const auto& training : udat.trainingP_) {
        EXPECT_EQ(training[UserData::TRAININGP_LV], 1);
        EXPECT_EQ(training[UserData::TRAININGP_ACTNUM], 0);
    }
}

// The schedule is read month by month rather than tournament by tournament, so an offer booked
// into the wrong year shows up wherever it lies.
TEST_F(NewGameStart, AForcedTournamentFirstHeldInJanuaryFallsInTheSecondYearAndTheRestInTheFirst) {
    // The game opens in April; only a month before March counts as gone by.
    StartShippedGame(0);
    int seen = 0;
    for (int month = 1; month <= 12; ++month) {
        for (const TournamentEntry& offer : udat.tournamentScheduleAry_[month - 1]) {
            // The offer's dataId is used as a row number in the tournament table. Offers that are
            // not forced are passed over, as nothing is claimed about their year.
            if (!apdat.tournamentData_[offer.dataId].Is_forceJoinTournament()) continue;
            ++seen;
            EXPECT_EQ(offer.year, month == 1 ? 2 : 1) << month;
        }
    }
    EXPECT_GT(seen, 1);
}

class ClubRows : public GameTest {
protected:
    UserData& udat = UserData::GetInstance();
};

// Each case builds a stack of two forms and asks the club what it finds there. A line-up counts
// whether it was opened from the map or from the match, but another window or another kind of form
// does not.
TEST_F(ClubRows, TheClubKnowsAMatchOnTheStackAndALineUpOpenedFromTheMapOrTheMatch) {
    auto& stack = FormManager::GetInstance().formStack_;
    const struct {
        int form, type;
        bool match, lineUp;
    } cases[] = {{AppData::FORMID_RODOVOVI, 0, false, false},
                 {AppData::FORMID_RODOVOVI_MATCH, 0, true, false},
                 {AppData::FORMID_SUB, SubForm::TYPE_PLAYER_EDIT, false, true},
                 {AppData::FORMID_SUB, SubForm::TYPE_PLAYER_EDIT_FROM_MATCH, false, true},
                 {AppData::FORMID_SUB, SubForm::TYPE_PLAYER_INFO, false, false},
                 {AppData::FORMID_DEBUG, SubForm::TYPE_PLAYER_EDIT, false, false}};
    for (const auto& c : cases) {
        stack.Clear();
        // Only a SubForm is given the type. For the other forms it is just part of the row, so the
        // debug form listed with the line-up's type must not be taken for a line-up.
        if (c.form == AppData::FORMID_SUB) {
            stack.Add(std::make_shared<SubForm>(c.type));
        } else {
            stack.Add(std::make_shared<FormBase>(c.form));
        }
        // The title form goes on top so that the form in question is never the topmost one: the
        // club has to search down the stack.
        stack.Add(std::make_shared<FormBase>(AppData::FORMID_TITLE));
        // Both answers are read after this update, so a change to the stack is put to the club
        // before it is asked.
        udat.Update_common();
        EXPECT_EQ(udat.IsMatchForm(), c.match) << c.form << " " << c.type;
        EXPECT_EQ(udat.IsInclude_playerEdit(), c.lineUp) << c.form << " " << c.type;
    }
    // The form manager is shared, so the forms of the last case are taken off here instead of
    // being left on its stack.
    stack.Clear();
}

// Counts starts of both tunes, so that playing the title's tune instead of the school's, or along
// with it, fails.
TEST_F(ClubRows, TheSchoolTuneIsTheSchools) {
    apdat.resSound_ = CountedSounds();
    udat.Play_schoolBgm();
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_BGM_SCHOOL).starts, 1);
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_BGM_TITLE_USHIRO).starts, 0);
}

TEST_F(Club, PaysMoneyOnlyWhenItCanAndIsToldTo) {
    // A cost of 0 can be paid even at -5, and holding exactly the cost is enough. The two rows
    // with 500 differ only in whether to pay: the third keeps its 500 and the fourth ends at 0.
    const struct {
        int money, cost;
        bool pay, affordable;
        int left;
    } cases[] = {{-5, 0, true, true, -5},
                 {499, 500, true, false, 499},
                 {500, 500, false, true, 500},
                 {500, 500, true, true, 0}};
    for (const auto& c : cases) {
        // Clears the ledger and the shortfall counters. Without it the refusal in the second case
        // would still be counted in the third, which expects 0.
        udat.Init();
        Money() = c.money;
        EXPECT_EQ(udat.CheckPay_costType_value(UserData::COSTYTPE_MONEY, c.cost, false, c.pay,
                                               UserData::RECORD_ID_SHOP),
                  c.affordable);
        EXPECT_EQ(Money(), c.left);
        // Months count from 0, so entry 3 is April, where the test's payments are booked. The
        // expense equals the money that really left: 500 in the last case and 0 in the others.
        EXPECT_EQ(udat.records_[3][UserData::RECORD_ID_SHOP].expense, c.money - c.left);
        // A refusal is counted even though the third argument asks for no event.
        EXPECT_EQ(Shortfalls(UserData::COSTYTPE_MONEY), c.affordable ? 0 : 1);
    }
}

TEST_F(Club, EachCostTypeIsPaidFromItsOwnPocket) {
    while (apdat.eventData_.Size() <= AppData::EVENT_NOT_RP_NATURE) AddRow(apdat.eventData_);
    // Each event row needs its own counter, so the list of counters is brought to the size of the
    // table once the rows have been added.
    apdat.eventNum_.SetSize(apdat.eventData_.Size());
    const struct {
        int costType;
        int64_t money;
        Array<int, 4> points;  ///< Study, sports, play and nature, after paying 10.
    } cases[] = {{UserData::COSTYTPE_MONEY, 90, {20, 20, 20, 20}},
                 {UserData::COSTYTPE_RP_STUDY, 100, {10, 20, 20, 20}},
                 {UserData::COSTYTPE_RP_SPORTS, 100, {20, 10, 20, 20}},
                 {UserData::COSTYTPE_RP_PLAY, 100, {20, 20, 10, 20}},
                 {UserData::COSTYTPE_RP_NATURE, 100, {20, 20, 20, 10}}};
    // Money and points are refilled for each case, so a payment shows up in one pocket only and
    // does not add to the one before.
    for (const auto& c : cases) {
        Money() = 100;
        udat.researchPoint_ = {20, 20, 20, 20};
        // Asking comes before paying to show that it takes nothing: if it did, 20 points would
        // fall to 0 instead of 10.
        EXPECT_TRUE(udat.CanPay_costType_value(c.costType, 10)) << c.costType;
        EXPECT_TRUE(udat.CheckPay_costType_value(c.costType, 10, false, true, 0)) << c.costType;
        EXPECT_EQ(Money(), c.money) << c.costType;
        EXPECT_EQ(udat.researchPoint_, c.points) << c.costType;
    }
    // A number outside the known cost types is refused even at a cost of 0, so a wrong type never
    // passes as something free.
    for (const int unknown : {-1, 5}) {
        EXPECT_FALSE(udat.CanPay_costType_value(unknown, 0)) << unknown;
        EXPECT_FALSE(udat.CheckPay_costType_value(unknown, 0, false, true, 0)) << unknown;
    }
}

// Books several amounts under two months, then reads single cells of the ledger, so a sum that
// slips into another month or kind is noticed.
TEST_F(Club, TheLedgerAddsUpEachKindInEachMonthApartUntilItIsReset) {
    Money() = 10000;
    SetDate(0, 4);
    apdat.AddMoney(300, UserData::RECORD_ID_TENANT);
    apdat.AddMoney(500, UserData::RECORD_ID_TENANT);
    apdat.SubMoney(70, UserData::RECORD_ID_TENANT);
    apdat.SubMoney(200, UserData::RECORD_ID_SHOP);
    apdat.SubMoney(45, UserData::RECORD_ID_SHOP);
    SetDate(0, 11);
    apdat.AddMoney(1000, UserData::RECORD_ID_CLUBINCOME);
    apdat.SubMoney(60, UserData::RECORD_ID_TENANT);
    EXPECT_EQ(Money(), 10000 + 300 + 500 - 70 - 200 - 45 + 1000 - 60);

    // In month 4 the tenant row takes 300 + 500 = 800 in and 70 out, and the shop 200 + 45 = 245
    // out. The 60 paid in month 11 stays in its own row, and month 5 was never used.
    const struct {
        int month, kind, income, expense;
    } cases[] = {{4, UserData::RECORD_ID_TENANT, 800, 70},  {4, UserData::RECORD_ID_SHOP, 0, 245},
                 {4, UserData::RECORD_ID_CLUBINCOME, 0, 0}, {11, UserData::RECORD_ID_CLUBINCOME, 1000, 0},
                 {11, UserData::RECORD_ID_TENANT, 0, 60},   {11, UserData::RECORD_ID_SHOP, 0, 0},
                 {5, UserData::RECORD_ID_TENANT, 0, 0}};
    for (const auto& c : cases) {
        const UserData::MoneyRecord& record = udat.records_[c.month][c.kind];
        EXPECT_EQ(std::pair(record.income, record.expense), std::pair(c.income, c.expense))
            << c.month << ", " << c.kind;
    }
    // The reset covers every month, not only the current one, so the whole ledger is walked.
    udat.recordReset();
    for (const auto& month : udat.records_) {
        for (const UserData::MoneyRecord& record : month)
            EXPECT_EQ(std::pair(record.income, record.expense), std::pair(0, 0));
    }
}

TEST_F(Club, PaysPointsOfTheRightKindAndExplainsAShortfall) {
    while (apdat.eventData_.Size() <= AppData::EVENT_NOT_RP_NATURE) AddRow(apdat.eventData_);
    apdat.eventNum_.SetSize(apdat.eventData_.Size());
    // Sports has exactly the 10 that is asked for and play is one point short, which puts the two
    // payments on either side of the limit.
    udat.researchPoint_ = {0, 10, 9, 0};

    EXPECT_TRUE(udat.CheckPay_costType_value(UserData::COSTYTPE_RP_SPORTS, 10, true, true, 0));
    // Play is refused twice, first without the event and then with it. Both refusals are counted,
    // giving 2, but the event is raised once.
    EXPECT_FALSE(udat.CheckPay_costType_value(UserData::COSTYTPE_RP_PLAY, 10, false, true, 0));
    EXPECT_FALSE(udat.CheckPay_costType_value(UserData::COSTYTPE_RP_PLAY, 10, true, true, 0));
    // An unknown type is refused here too, and with events asked for. The points and counters
    // checked next show that it changes neither.
    EXPECT_FALSE(udat.CheckPay_costType_value(5, 0, true, true, 0));
    EXPECT_EQ(udat.researchPoint_, (Array{0, 0, 9, 0}));
    EXPECT_EQ(Shortfalls(UserData::COSTYTPE_RP_PLAY), 2);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_RP_PLAY], 1);
}

TEST_F(Club, AMoneyShortfallRaisesItsEventOnlyWhenAsked) {
    while (apdat.eventData_.Size() <= AppData::EVENT_NOT_ENOUGH_MONEY) AddRow(apdat.eventData_);
    apdat.eventNum_.SetSize(apdat.eventData_.Size());
    Money() = 100;
    // One more than is held, first without asking for the event and then with it, so the event
    // count goes from 0 to 1 while the shortfall count reaches 2.
    EXPECT_FALSE(udat.CheckPay_costType_value(UserData::COSTYTPE_MONEY, 101, false, true, 0));
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_ENOUGH_MONEY], 0);
    EXPECT_FALSE(udat.CheckPay_costType_value(UserData::COSTYTPE_MONEY, 101, true, true, 0));
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_ENOUGH_MONEY], 1);
    EXPECT_EQ(Shortfalls(UserData::COSTYTPE_MONEY), 2);
    EXPECT_EQ(Money(), 100);
}

TEST_F(Club, TellsWhatCanBePaidWithoutPayingOrCountingAShortfall) {
    Money() = 300;
    udat.researchPoint_ = {0, 10, 9, 0};
    // The rows sit on the limit: 300 of 300 passes and 301 fails, a cost of 0 passes with no
    // points at all, and the number just after the last cost type fails even at 0.
    const struct {
        int costType, value;
        bool affordable;
    } cases[] = {{UserData::COSTYTPE_MONEY, 300, true},       {UserData::COSTYTPE_MONEY, 301, false},
                 {UserData::COSTYTPE_RP_SPORTS, 10, true},    {UserData::COSTYTPE_RP_PLAY, 10, false},
                 {UserData::COSTYTPE_RP_STUDY, 0, true},      {UserData::COSTYTPE_RP_NATURE, 1, false},
                 {UserData::COSTYTPE_RP_NATURE + 1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(udat.CanPay_costType_value(c.costType, c.value), c.affordable)
            << c.costType << ", " << c.value;
    // This call goes by the kind of point, not the cost type. Money is one of its kinds and is
    // judged against the money held, again without taking any.
    EXPECT_TRUE(udat.ChPayResearchPoint(UserData::RESEARCHP_MONEY, 300));
    EXPECT_FALSE(udat.ChPayResearchPoint(UserData::RESEARCHP_MONEY, 301));
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(udat.researchPoint_, (Array{0, 10, 9, 0}));
    // The refusals above would have left their mark here if asking counted as trying to pay.
    for (int costType = UserData::COSTYTPE_MONEY; costType <= UserData::COSTYTPE_RP_NATURE; ++costType)
        EXPECT_EQ(Shortfalls(costType), 0);
}

// The fixed and variable points of each kind are added before they are compared, and a tie goes to
// the kind that comes first, so all zeros give study.
TEST_F(Club, TheTopSchoolPointIsTheFirstOfTheHighestSums) {
    // In the second row sports and play both reach 30 and sports wins by coming first. In the
    // third the sums are 2, 1, 3 and 0, so play wins through its fixed points alone.
    const struct {
        Array<int, 4> fixed, variable;
        int top;
    } cases[] = {{{0, 0, 0, 0}, {0, 0, 0, 0}, UserData::RESEARCHP_STUDY},
                 {{0, 0, 0, 0}, {5, 30, 30, 12}, UserData::RESEARCHP_SPORTS},
                 {{0, 0, 3, 0}, {2, 1, 0, 0}, UserData::RESEARCHP_PLAY},
                 {{9, 0, 0, 0}, {0, 3, 0, 0}, UserData::RESEARCHP_STUDY},
                 {{0, 0, 0, 0}, {0, 1, 0, 0}, UserData::RESEARCHP_SPORTS},
                 {{0, 0, 0, 4}, {0, 0, 0, 3}, UserData::RESEARCHP_NATURE}};
    for (const auto& c : cases) {
        udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX] = c.fixed;
        udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE] = c.variable;
        EXPECT_EQ(udat.Get_topResearchPointId(), c.top) << &c - cases;
    }
}

TEST_F(Club, PointsAndFansStayInRange) {
    // Without a limit of its own, a gain stops at 999, and a loss larger than what is held stops
    // at 0.
    udat.AddResearchPoint(2, 1000);
    EXPECT_EQ(udat.researchPoint_[2], 999);
    udat.SubResearchPoint(2, 2000);
    EXPECT_EQ(udat.researchPoint_[2], 0);

    // Bought coins may pass 999; nothing earned or spent afterwards takes them away.
    const struct {
        // The third number is the limit for that gain. 1950 + 100 stops at 2000, but 1400 + 1
        // under a limit of 999 stays at 1400 instead of dropping to it, and a loss of 600 is taken
        // from the full 1400.
        int held, add, most, points;
    } coins[] = {
        {900, 500, 2000, 1400}, {1950, 100, 2000, 2000}, {1400, 1, 999, 1400}, {1400, -600, 999, 800}};
    for (const auto& c : coins) {
        udat.researchPoint_[2] = c.held;
        udat.AddResearchPoint(2, c.add, c.most);
        EXPECT_EQ(udat.researchPoint_[2], c.points) << c.held << " + " << c.add;
    }

    // The steps build on one another: 30, then 0 and not -20, then the largest value an int32_t
    // holds, where one more must not wrap round to a negative number.
    const struct { int add, fans; } steps[] = {{30, 30}, {-50, 0}, {INT32_MAX, INT32_MAX}, {1, INT32_MAX}};
    for (const auto& step : steps) {
        udat.Add_teamParam(UserData::TEAMPARAMID_FAN, step.add);
        EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_FAN), step.fans);
    }
}

// Fame earned in an area is split between that area and the entry for the whole country, which is
// entry 0 here.
TEST_F(Club, FameStaysMostlyWhereItWasEarned) {
    // The row that stands for all areas has to exist before fame is added, as the country's share
    // is booked under it.
    AreaData::data_allArea = &AddRow(apdat.areaData_);
    // A gain of 10 in area 3 splits into 8 and 2, while a single point stays local. A loss in an
    // area without fame leaves both at 0, but a loss given without an area takes the country's
    // entry down to -5.
    const struct {
        int add;
        std::optional<int> area;
        int local, country;
    } cases[] = {{10, 3, 8, 2}, {1, 3, 1, 0}, {-5, 3, 0, 0}, {-5, {}, 0, -5}};
    for (const auto& c : cases) {
        udat.Init();
        udat.Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, c.add, c.area);
        EXPECT_EQ(udat.nameValueArea_, (Array<int, 12>{c.country, 0, 0, c.local})) << c.add;
    }
    udat.nameValueArea_ = {60, 0, 0, 40};
    // Without an area the answer is the sum, 60 + 40. For area 3 it is 50, which is neither the 40
    // earned there nor the full sum.
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE), 100);
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE, 3), 50);
}

TEST_F(Club, AMenuOpensOnceWithItsOwnPopup) {
    // Each menu owns two neighbouring bits, starting at twice its number: menu 9 sets bits 18 and
    // 19, hence 3 << 18. A popup of -1 marks a menu that opens without one.
    const struct {
        int menu, bits, popup;
    } cases[] = {{0, 3, UserData::POPUPID_ADD_MENU},
                 {9, 3 << 18, -1},
                 {13, 3 << 26, UserData::POPUPID_ADD_EDITCOMMAND}};
    for (const auto& c : cases) {
        udat.Init();
        apdat.ClearPopupMessages();
        udat.Open_menu(c.menu, true, true);
        EXPECT_EQ(udat.paramI_[UserData::PARAMI_MENUOPENFLAG], c.bits);

        // Takes back only one of the menu's two flags. The menu still counts as open, so opening
        // it again neither restores that flag nor adds a second popup.
        udat.Off_menuOpenFlag(c.menu, true);
        udat.Open_menu(c.menu, true, true);
        EXPECT_FALSE(udat.Is_menuOpenFlag(c.menu, true));
        // The messages were cleared before the first opening and not since, so this count covers
        // both openings.
        ASSERT_EQ(apdat.popupMessages_.Size(), c.popup < 0 ? 0 : 1);
        if (c.popup >= 0) {
            EXPECT_EQ(apdat.popupMessages_[0].id, c.popup);
        }
    }
}

TEST_F(Club, EachMenuOpenedNamesItselfInItsPopup) {
    // The colour tags are written with small letters because the text is compared as the layout
    // returns it.
    const struct {
        int menu;
        int id;             ///< The number that event scripts name the menu by.
        const char* shown;  ///< Null for a menu that opens without a popup.
    } cases[] = {
        {UserData::MENUOPENID_00_TOURNAMENT, 0, "ﾒﾆｭｰ <co=0064ff>大会</co>が追加されました!"},
        {UserData::MENUOPENID_01_PLAYER_DORMITORY, 1, "ﾒﾆｭｰ <co=0064ff>部員寮</co>が追加されました!"},
        {UserData::MENUOPENID_02_SCHOOL_BUILD, 2, "ﾒﾆｭｰ <co=0064ff>建設</co>が追加されました!"},
        {UserData::MENUOPENID_03_SCHOOL_ACTIVITY, 3, "ﾒﾆｭｰ <co=0064ff>校内活動</co>が追加されました!"},
        {UserData::MENUOPENID_04_SCHOOL_SPONSOR, 4, "ﾒﾆｭｰ <co=0064ff>地元協力</co>が追加されました!"},
        {UserData::MENUOPENID_05_SCHOOL_OFFICE, 5, "ﾒﾆｭｰ <co=0064ff>校長室</co>が追加されました!"},
        {UserData::MENUOPENID_06_SCHOOL_SHOP, 6, "ﾒﾆｭｰ <co=0064ff>ショップ</co>が追加されました!"},
        {UserData::MENUOPENID_07_PLAYER_TRAINING, 7, "ﾒﾆｭｰ <co=0064ff>特別練習</co>が追加されました!"},
        {UserData::MENUOPENID_08_PLAYER_EDIT, 8, "ﾒﾆｭｰ <co=0064ff>編成</co>が追加されました!"},
        {UserData::MENUOPENID_09_TENANT_USEITEM, 9, nullptr},
        {UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, 10,
         "ﾒﾆｭｰ <co=0064ff>専門ｺｰﾅｰ辞典</co>が追加されました!"},
        {UserData::MENUOPENID_11_PLAYER_ITEM, 11, "ﾒﾆｭｰ <co=0064ff>ｱｲﾃﾑを使う</co>が追加されました!"},
        {UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, 12,
         "編成の<co=0064ff>おすすめ編成ﾎﾞﾀﾝ</co>が使用可能になりました!"},
        {UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, 13,
         "編成の<co=0064ff>ﾁｰﾑ編成ﾎﾞﾀﾝ</co>が使用可能になりました!"},
    };
    for (const auto& c : cases) {
        udat.Init();
        apdat.ClearPopupMessages();
        // Opens by the plain number and checks by the constant, so renumbering the constants,
        // which would turn event scripts to the wrong menu, fails here.
        udat.Open_menu(c.id, true, true);
        EXPECT_TRUE(udat.Is_menuOpenFlag(c.menu)) << c.id;
        ASSERT_EQ(apdat.popupMessages_.Size(), c.shown ? 1 : 0) << c.menu;
        if (c.shown) EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(), c.shown) << c.menu;
    }
}

TEST_F(Club, EveryPopupShowsItsOwnTextAfterItsOwnWaitForItsOwnTime) {
    // Wait 1 frame and time 60 unless the row says otherwise; <0>, <1> and <2> take the popup's words.
    const struct {
        int id;
        const char* text;
        int wait, time;
    } rows[] = {
        {UserData::POPUPID_MATCH_FOUL, "ファールボールにご注意ください", 5, 36},
        {UserData::POPUPID_MATCH_HOMERUN, "ホームランです!!", 5, 60},
        {UserData::POPUPID_TOURNAMENT_ENTRY, "<co=0064FF><0></co>にｴﾝﾄﾘｰしました!", 1, 60},
        {UserData::POPUPID_TOURNAMENT_ENTRY_AUTO, "<co=0064FF><0></co>にｴﾝﾄﾘｰしました!", 21, 60},
        {UserData::POPUPID_TOURNAMENT_JOINABLE, "今年度の<co=0064FF><0></co>に出場可能です!", 1, 60},
        {UserData::POPUPID_TOURNAMENT_JOINABLE_ONEMATCH, "<co=0064FF><0></co>と対戦可能になりました!", 1, 60},
        {UserData::POPUPID_TOURNAMENT_RESULT, "<0><co=0064FF><1></co>は<2>が優勝!", 10, 60},
        {UserData::POPUPID_ADD_NEWPLAYER, "新入部員が<co=0064FF><0></co>人増えました!", 1, 60},
        {UserData::POPUPID_ADD_NEWPLAYER2, "<0>君が入部しました!", 1, 60},
        {UserData::POPUPID_PLAYER_LVUP, "<0>君が<1>Lv<co=0064FF><2></co>になりました!", 1, 60},
        {UserData::POPUPID_ADD_MENU, "ﾒﾆｭｰ <co=0064FF><0></co>が追加されました!", 1, 60},
        {UserData::POPUPID_ADD_MONEY, "<co=0064FF><0></co>を入手しました", 1, 60},
        {UserData::POPUPID_UPKEEPCOST, "維持費 <0>支払いました", 1, 60},
        {UserData::POPUPID_GET_CLUBINCOME, "部費 <co=0064FF><0></co>GET!", 1, 60},
        {UserData::POPUPID_START_SEMESTER, "<0><co=0064FF><1></co>が始まりました!", 1, 60},
        {UserData::POPUPID_CLUBINCOME_ANNOUNCE, "部費が<co=0064FF><0></co>になりました!", 1, 60},
        {UserData::POPUPID_GET_RESEARCHPOINT, "<0>を<co=0064FF><1></co>入手しました!", 1, 60},
        {UserData::POPUPID_ACTABLE_EXTEND, "<co=0064FF>敷地拡張</co>が可能になりました!", 1, 60},
        {UserData::POPUPID_ACTABLE_TENANTMOVE, "<co=0064FF>配置替え</co>が可能になりました!", 1, 60},
        {UserData::POPUPID_CHANGE_MANAGER, "<co=0064FF>ﾏﾈｰｼﾞｬｰ</co>が代わりました!", 1, 60},
        {UserData::POPUPID_CHANGE_CAPTAIN, "<co=0064FF>新ｷｬﾌﾟﾃﾝ</co>が誕生しました!", 1, 60},
        {UserData::POPUPID_WITHDRAWALCLUB, "3年生の<co=FF032D><0></co>人が引退しました", 1, 60},
        {UserData::POPUPID_SEASONAL_CHANGE_CLOTHES, "衣替えの時期になりました", 1, 60},
        {UserData::POPUPID_EDIT_CHANGE_BATTER, "ﾊﾞｯﾀｰを交代しました。", 1, 60},
        {UserData::POPUPID_EDIT_CHANGE_PITCHER, "投手を交代しました。", 1, 60},
        {UserData::POPUPID_EDIT_CHANGE_DEFFENCE, "守備位置を変更しました。", 1, 60},
        {UserData::POPUPID_ADD_SCHOOLYEAR, "生徒たちが進級しました。", 1, 60},
        {UserData::POPUPID_ADD_CLUBACTIVITY, "<co=0064FF><0></co>を実行可能になりました!", 1, 60},
        {UserData::POPUPID_ADD_CLUBACTIVITY_WELCOMEPARTY, "<co=0064FF><0></co>を開きましょう!", 1, 60},
        {UserData::POPUPID_ADD_TRAINING, "<co=0064FF><0></co>を実行可能になりました!", 1, 60},
        {UserData::POPUPID_ADD_TENANT, "<co=0064FF><0></co>を建設可能になりました!", 1, 60},
        {UserData::POPUPID_TENANT_LVUP, "<0> <co=0064FF><1></co>にｱｯﾌﾟ", 1, 60},
        {UserData::POPUPID_GET_ITEM, "<co=0064FF><0></co>を入手しました!", 1, 60},
        {UserData::POPUPID_GET_ITEM_MULTI, "<co=0064FF><0></co>を<co=0064FF><1></co>個入手しました!", 1, 60},
        {UserData::POPUPID_GET_ITEM_ALL, "施設から<co=0064FF>ｱｲﾃﾑ</co>を<co=0064FF><0></co>個獲得しました!",
         5, 60},
        {UserData::POPUPID_VACATION_SUMMER, "<pic=season16_01>夏休みになりました!", 1, 60},
        {UserData::POPUPID_PRACTICE_AMOUNT, "練習量を<0><1>に変更", 1, 60},
        {UserData::POPUPID_PRACTICE_POLICY, "練習内容を<0>に変更", 1, 60},
        {UserData::POPUPID_SEMESTER_TEST_ANOUNCE, "今月は<0>学期末テストがあります!", 1, 60},
        {UserData::POPUPID_SEMESTER_TEST_ANOUNCE2, "テストの<co=FF032D>赤点ライン</co>は<0><1>が目安です", 77,
         60},
        {UserData::POPUPID_SCHOOLACTIVITY_TENANTPOPULAR, "<0>部門の施設が利用率UPです!", 1, 60},
        {UserData::POPUPID_ADD_EDITCOMMAND, "編成の<co=0064FF><0></co>が使用可能になりました!", 1, 60},
        {UserData::POPUPID_TOURNAMENT_ENTRY_1MATCH, "練習試合ｴﾝﾄﾘｰﾎﾟｯﾌﾟｱｯﾌﾟ", 1, 60},
    };
    // Ties the table to the number of popups, so adding one without a row here stops the build.
    static_assert(std::size(rows) == UserData::POPUP_MEM.Size());
    // Lowers the colour tags only, as the layout does: the 10 characters cover "<co=" and six
    // digits, so "<co=0064FF" becomes "<co=0064ff" while words such as "Lv" and "GET!" keep their
    // capitals. Each search starts one past the last tag, or it would find the same one forever.
    const auto lowered = [](std::string text) {
        for (size_t at = text.find("<co="); at != std::string::npos; at = text.find("<co=", at + 1))
            for (size_t i = at; i < at + 10; ++i) text[i] = static_cast<char>(std::tolower(text[i]));
        return text;
    };
    for (const auto& row : rows) {
        apdat.ClearPopupMessages();
        // The words are passed in one string with tabs between them. Every popup gets all three,
        // and a text with fewer places leaves the rest unused.
        apdat.AddPopupMessage(row.id, "A\tB\tC");
        ASSERT_EQ(apdat.popupMessages_.Size(), 1) << row.id;
        const PopupMessage& shown = apdat.popupMessages_[0];
        std::string text = row.text;
        for (const auto& [mark, word] : {std::pair{"<0>", "A"}, {"<1>", "B"}, {"<2>", "C"}})
            text = StringUtil::Replace(text, mark, word);
        EXPECT_EQ(shown.textLayout->GetText(), lowered(text)) << row.id;
        // The wait is held as a negative count, so a popup that waits 21 frames starts at -21.
        EXPECT_EQ(shown.cnt, -row.wait) << row.id;
        EXPECT_EQ(shown.time, row.time) << row.id;
    }
}

TEST_F(Club, OpeningAMenuPreparesWhatItNeeds) {
    // Both counters start above zero so that opening the build menu can be seen to clear them.
    udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY] = udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_RP03] =
        4;
    udat.Open_menu(UserData::MENUOPENID_02_SCHOOL_BUILD, false, false);
    EXPECT_EQ(Shortfalls(UserData::COSTYTPE_MONEY) + Shortfalls(UserData::COSTYTPE_RP_NATURE), 0);

    udat.Open_menu(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, false, false);
    // Reads nine neighbouring entries from here on, so the formation weights must stay together
    // and in this order in paramI_.
    const int* weights = &udat.paramI_[UserData::PARAMI_FORMATION_W_BATTING_A];
    EXPECT_EQ(std::vector(weights, weights + 9), (std::vector{0, 1, 2, 0, 1, 2, 2, 1, 0}));
}

TEST_F(Club, FollowsTheSchoolCalendar) {
    // Indexed from January at 0: the first semester starts at 3, April, the second at 8,
    // September, and January to March still belong to the third.
    constexpr Array SEMESTERS{3, 3, 3, 1, 1, 1, 1, 1, 2, 2, 2, 2};
    for (int month = 0; month < 12; ++month) {
        SetDate(0, month);
        EXPECT_EQ(udat.Get_semesterNumber(), SEMESTERS[month]) << month;
        EXPECT_EQ(udat.Is_summerVacation(), month == 7) << month;
    }
    SetDate(0, 7);
    // August alone does not make it the summer vacation: once a victory is recorded for this
    // tournament, the same month no longer counts.
    udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] =
        UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    EXPECT_FALSE(udat.Is_summerVacation());
}

// A member in the first year moves to the second and one in the third stays there, while the
// manager goes from 3 to 4.
TEST_F(Club, MembersMoveUpToTheThirdYearAndTheManagerBeyond) {
    for (const int year : {1, 3}) {
        udat.playerDataList_.Add(&AddRow(apdat.playerData_));
        udat.playerDataList_.LastElement()->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = year;
    }
    ManagerData& manager = AddRow(apdat.managerData_);
    manager.paramI_[ManagerData::PARAMI_SCHOOLYEAR] = 3;
    udat.Add_schoolYear();
    EXPECT_EQ(apdat.playerData_[0].paramI_[PlayerData::PARAMI_SCHOOLYEAR], 2);
    EXPECT_EQ(apdat.playerData_[1].paramI_[PlayerData::PARAMI_SCHOOLYEAR], 3);
    EXPECT_EQ(manager.paramI_[ManagerData::PARAMI_SCHOOLYEAR], 4);
    EXPECT_EQ(apdat.popupMessages_.LastElement().id, UserData::POPUPID_ADD_SCHOOLYEAR);
}

TEST_F(Club, BadgeColoursMoveUpWithTheirYear) {
    // The three badge entries are neighbours in paramI_ and are handled as one run, one for each
    // year.
    int* badges = &udat.paramI_[UserData::PARAMI_YEAROFFINFO1];
    std::ranges::copy(Array{0, 1, 2}, badges);
    // Each year takes over the colour of the year below it, and the third year's colour comes
    // round to the first: 0, 1, 2 becomes 2, 0, 1.
    udat.Proc_rotate_yearOffInfo();
    EXPECT_EQ(std::vector(badges, badges + 3), (std::vector{2, 0, 1}));
}

TEST_F(Club, TheMonthReportShowsThisMonthAndTheChangeSinceTheLast) {
    udat.Add_teamParam(UserData::TEAMPARAMID_FAN, 30);
    apdat.AddMoney(5000, UserData::RECORD_ID_CLUBINCOME);
    // The first report is made only to give the second something to compare with.
    udat.Set_monthReport();

    SetDate(0, 4);
    udat.Add_teamParam(UserData::TEAMPARAMID_FAN, 12);
    apdat.AddMoney(100, UserData::RECORD_ID_CLUBINCOME);
    apdat.SubMoney(250, UserData::RECORD_ID_TENANT);
    udat.Set_monthReport();
    // The 5,000 earned before the month changed stays out, leaving 100 in, 250 out and a balance
    // of -150. Fans stand at 30 + 12 = 42, and the 12 appears again as the change since the last
    // report.
    EXPECT_EQ(udat.monthReport_, (Array{0, 0, 100, 250, -150, 42, 0, 0, 12, 0, 0}));
}

TEST_F(Club, TheMonthReportFollowsFansCheeringAndFameEachInItsOwnRow) {
    // The ceiling of cheering comes from the sports level.
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    udat.Add_teamParam(UserData::TEAMPARAMID_FAN, 30);
    udat.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 7);
    udat.nameValueArea_ = {20, 0, 0, 0};
    udat.Set_monthReport();
    udat.Add_teamParam(UserData::TEAMPARAMID_FAN, 12);
    udat.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 3);
    // The extra 5 goes to another area than the first 20. The report has to show 25 and a change
    // of 5, so it follows the sum over the areas.
    udat.nameValueArea_ = {20, 5, 0, 0};
    udat.Set_monthReport();
    // Then, fan by cheering by fame, and the change since the last report of each.
    EXPECT_EQ((std::vector(udat.monthReport_.begin() + UserData::MONTHREPORT_P2_TEAMPARAM_OLD_FAN,
                           udat.monthReport_.end())),
              (std::vector{42, 10, 25, 12, 3, 5}));
}

}  // namespace

}  // namespace game
