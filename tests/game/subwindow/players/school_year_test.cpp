// The reviews that end a semester, and the ceremonies that begin and end a student's time in the club.
#include <algorithm>

#include "framework/graphics/text_layout.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/subwindow/players/budget_report.h"
#include "game/subwindow/players/leavers.h"
#include "game/world/game_util.h"
#include "game/world/school/school_manager.h"
#include "platform/clock.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/game/counted_sound.h"

namespace game {
namespace {

// Runs the semester reviews and the joining and leaving ceremonies as real windows on the form
// stack, then checks what they leave in the game state. A test first prepares members, money or
// table rows, then opens a form, steps it with Wait and key presses, and reads members, stock,
// events, messages and the form now on top. The fixture supplies the rows that the ceremonies
// reach through static pointers, so it must be built before a form opens. Tests that repeat a case
// cut the form stack back, so that each pass starts from the same windows.
class SchoolYear : public PlayerWindowTest {
protected:
    // Row 0 of the items becomes the present that leavers hand over, and row 1 the photo of the
    // year. Tests below count the stock of both rows, so they must stay separate. The dormitory
    // goes into the table before any facility that a test adds.
    SchoolYear() {
        ItemData& gift = apdat.itemData_[0];
        gift.flag_ = ItemData::FLAG_GENERAL_ITEM;
        gift.xls_baseParam_ = {0, 0, 0};
        ItemData::data_memoryPhoto = &apdat.itemData_[1];
        TenantData::data_dormitoryData = &AddRow(apdat.tenantData_);
        TenantData::data_dormitoryData->flag_ = TenantData::FLAG_DORMITORY | TenantData::FLAG_BUILD_PIECE;
        ClubActivityData::data_schoolYear1_welcomeParty = &party;
    }

    // Turns the first count members into third-years, the ones who leave this year. The captain
    // comes first, so even MakeSeniors(1) makes him leave, and he may then give a dormitory
    // instead of an item. count must not exceed the size of members.
    void MakeSeniors(int count) {
        for (int i = 0; i < count; ++i) members[i]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    }

    ClubActivityData party;
};

// The hits over 100 at-bats give .250, .300, .200 and .250. The .300 ranks 1, both .250s rank 2,
// and the .200 takes 3, not 4, because a shared rank uses up one number. The fifth member, given
// no at-bats here, follows at 4.
TEST_F(SchoolYear, EqualAveragesShareARankAndNoneIsSkipped) {
    const Vector<int> hits{25, 30, 20, 25};
    for (int i = 0; i < hits.Size(); ++i) {
        members[i]->Set_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM, 100);
        members[i]->Set_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, hits[i]);
    }
    Open(SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER);
    Press({DECIDE});
    const Vector<int> ranks{2, 1, 3, 2, 4};
    for (int i = 0; i < ranks.Size(); ++i) {
        EXPECT_EQ(members[i]->paramI_[PlayerData::PARAMI_SEMESTER_ORDER_BATTINGRATE], ranks[i]) << i;
    }
}

TEST_F(SchoolYear, TenGoodTestsAreRewardedAndFailuresGetHomework) {
    // The twelve clever members join behind the fixture's own, who keep their ordinary marks. That
    // makes more good tests than the ten that are rewarded, and leaves members[0] among the
    // failures.
    for (PlayerData* member : AddMembers(12))
        member->Add_paramStatus(PlayerData::PARAM_STATUS_07_CLEVER, 900);
    Open(SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER);
    // The marks are counted from what the opened review stored, so the expected reward follows
    // whatever scores came out.
    int perfect = 0;
    for (const PlayerData* member : udat.playerDataList_) {
        perfect += member->paramI_[PlayerData::PARAMI_SEMESTER_TEMP_TESTSCORE] == 100;
    }
    Press({DECIDE});
    // Ten good tests earn 3 points each however many more there are, and at most three perfect
    // ones add 2 each: five perfect scores give 30 + 6 = 36, a single one 32.
    EXPECT_EQ(udat.researchPoint_[UserData::RESEARCHP_STUDY], 10 * 3 + 2 * std::min(perfect, 3));
    ASSERT_EQ(TopType(), SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER_REDSCORE);
    // Homework is handed out when the window of failures is dismissed, not when it opens, hence
    // the same check before and after the second press.
    EXPECT_FALSE(members[0]->Is_haveHomework());
    Press({DECIDE});
    EXPECT_TRUE(members[0]->Is_haveHomework());
    EXPECT_FALSE(udat.playerDataList_.LastElement()->Is_haveHomework());
}

TEST_F(SchoolYear, TheBudgetIsPaidOnlyAfterItsAnimation) {
    udat.paramI_[UserData::PARAMI_CLUBINCOME_BASE] = 600;
    const int64_t before = Money();
    Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    const int total = udat.Get_clubIncome();
    // Other sources may add to the base of 600, so the sum to be paid is read from the game rather
    // than assumed.
    ASSERT_GE(total, 600);
    // One update short of the 93 after which the amounts stand and the soft label changes. The
    // first press therefore must not pay, and the second one does.
    Wait(92);
    Press({DECIDE});
    EXPECT_EQ(Money(), before);
    Press({DECIDE});
    EXPECT_EQ(Money(), before + total);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_SEMESTERREPORT_ADD_CLUBINCOME));
    EXPECT_EQ(TopType(), SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER);
}

// Three facilities of one type hold 2, 0 and 3 of item 0. Together they bring 5, so a stock of 1
// becomes 6, their stores are emptied, and a single message names the sum.
TEST_F(SchoolYear, PayingTheBudgetCollectsTheItemsThatTheFacilitiesHold) {
    TenantData& type = AddRow(apdat.tenantData_);
    type.meterMaxBonus_itemDataId_ = 0;
    int& stock = apdat.itemData_[0].paramI_[ItemData::PARAMI_HAVENUM];
    stock = 1;
    // This is the singleton's own list, not a copy, so what is added here would outlast the test
    // if it were not cleared at the end.
    Vector<std::shared_ptr<Tenant>>& placed = SchoolManager::GetInstance().tenantList_;
    for (const int waiting : {2, 0, 3}) {
        const auto facility = std::make_shared<Tenant>();
        placed.Add(facility);
        // The parameters must be sized before they are written by index.
        facility->param_.ints.SetSize(Tenant::PARAMI_MAX);
        facility->param_.ints[Tenant::PARAMI_DATAID] = type.id_;
        facility->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = waiting;
    }
    Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    Wait(93);
    Press({DECIDE});
    EXPECT_EQ(stock, 1 + 5);
    for (const auto& facility : placed)
        EXPECT_EQ(facility->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM], 0);
    // The first message announces the budget, the second the collected items.
    ASSERT_EQ(apdat.popupMessages_.Size(), 2);
    EXPECT_EQ(apdat.popupMessages_[1].textLayout->GetText(),
              "施設から<co=0064ff>ｱｲﾃﾑ</co>を<co=0064ff>5</co>個獲得しました!");
    placed.Clear();
}

TEST_F(SchoolYear, TheBudgetIsBookedAndAnnouncedAndARiseIsToldOnlyWhenThereIsOne) {
    udat.paramI_[UserData::PARAMI_CLUBINCOME_BASE] = 1200;
    int& lastBudget =
        udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE][UserData::SEMESTERREPORTPIDX2_TOTAL];
    // Sums the club income over the whole book, so the check doesn't depend on the month in which
    // the budget is entered.
    const auto booked = [&] {
        int income = 0;
        for (const auto& month : udat.records_) income += month[UserData::RECORD_ID_CLUBINCOME].income;
        return income;
    };
    // The last budget, against the one now: one more, the same, more.
    for (const auto& [below, rise] : {std::pair{1, true}, {0, false}, {-100, false}}) {
        // The income is worked out afresh before it is read, because the last budget is then set
        // relative to it.
        udat.Update_clubIncome();
        const int total = udat.Get_clubIncome();
        ASSERT_GE(total, 1200);
        // With below at 1 the last budget is total - 1, so the new one is a rise. With 0 they are
        // equal, and with -100 the last was 100 higher, a fall; neither may set the event of a
        // rise.
        lastBudget = total - below;
        udat.paramI_[UserData::PARAMI_SEMESTERREPORT_DISP_SPONSOR] = 0;
        // Events and messages of the previous pass are wiped. Otherwise the rise told in the first
        // pass would still count in the second, and message 0 would be an old one.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        apdat.ClearPopupMessages();
        const int64_t money = Money();
        const int before = booked();
        const int windows = forms.GetFormsNum();

        Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
        Wait(93);
        Press({DECIDE});
        EXPECT_EQ(apdat.CheckAlreadyEvent(AppData::EVENT_SEMESTERREPORT_ADD_CLUBINCOME), rise) << below;
        EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_SEMESTERREPORT_BATTINGRATE_ORDER)) << below;
        EXPECT_EQ(Money(), money + total) << below;
        EXPECT_EQ(booked(), before + total) << below;
        ASSERT_GE(apdat.popupMessages_.Size(), 1) << below;
        EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
                  "部費 <co=0064ff>" + SubForm::YEN(UserData::STR_UNITS_OF_MONEY, total) + "</co>GET!")
            << below;
        EXPECT_EQ(lastBudget, total) << "the budget paid is the next review's reference";
        EXPECT_EQ(udat.Get_semesterReport_sponsorDataId(), -1);
        EXPECT_EQ(TopType(), SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER);
        // One window more than before: the ranking was added and the review is gone. The ranking
        // is then dropped so that the next pass starts from the same stack.
        EXPECT_EQ(forms.GetFormsNum(), windows + 1) << "the review has closed under the ranking";
        forms.formStack_.SetSize(windows);
    }
}

TEST_F(SchoolYear, TheBudgetsAnimationCuesItsTuneItsSlideAndItsLabelOnTheirFrames) {
    apdat.resSound_ = CountedSounds();
    const auto window = Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    int tune = 0, slide = 0, labelled = 0;
    // Steps one update at a time and keeps the first update on which each cue is seen, 0 meaning
    // not yet. The 100 updates reach past the last cue, at 93.
    for (int update = 1; update <= 100; ++update) {
        Wait(1);
        if (!tune && Counted(*apdat.resSound_, RESSOUND_SND_BGM_FANFARE_USHIRO).starts) tune = update;
        if (!slide && Counted(*apdat.resSound_, RESSOUND_SND_SE_PURIN_A).starts) slide = update;
        if (!labelled && window->GetLeftSoftLabel() == AppData::softLabels_[AppData::SOFT_CHANGE]) {
            labelled = update;
            EXPECT_EQ(window->GetRightSoftLabel(), AppData::softLabels_[AppData::SOFT_NONE]);
        }
    }
    EXPECT_EQ(tune, 1);
    // Three flashes of the changes with a pause after each, then the amounts slide in and stand.
    EXPECT_EQ(slide, 12 + 8 + 10 + 8 + 20 + 4);
    // The flashes take 12, 10 and 20 updates with pauses of 8, 8 and 4, so the slide starts at 62.
    // Sliding for 16 and standing for 15 brings the label at 93, the wait that the budget tests
    // use before their key.
    EXPECT_EQ(labelled, 12 + 8 + 10 + 8 + 20 + 4 + 16 + 15);
}

TEST_F(SchoolYear, ThePrincipalSpeaksOfTheBestNews) {
    EXPECT_EQ(BudgetReport::Compile().comment.text, "部員が増えてうれしいね!");
    // Stores the present values as the reference for the next review. The growth in members is
    // then no longer news, and the principal falls back to his general encouragement.
    udat.Update_semesterReportValue();
    EXPECT_EQ(BudgetReport::Compile().comment.text, "もっとがんばろう!");

    // A win in one cup and a lost final in the other: the principal congratulates on the second
    // place in T1, while the win in T0 stands as the last row of the report.
    udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_10_RESULT_T_SU1] =
        UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_11_RESULT_T_SU2] =
        UserData::TOURNAMENTJOININFO_RESULT_LOSE_LASTMATCH;
    Cup(SUMMER1).paramI_[T::PARAMI_SEMESTERREPORT_FLAG] = T::SEMESTERREPORT_FLAG_WIN_TOURNAMENT;
    SetDate(0, 6);
    const BudgetReport report = BudgetReport::Compile();
    EXPECT_EQ(report.comment.text, "T1準優勝おめでとう!");
    EXPECT_EQ(report.rows.LastElement().name, "T0優勝");
    // Compiling changes state: a second report has one row fewer. Code that needs the report again
    // must keep the first one.
    EXPECT_EQ(BudgetReport::Compile().rows.Size(), report.rows.Size() - 1);
}

TEST_F(SchoolYear, SkippingTheWelcomeStillLetsEveryoneJoin) {
    PlayerData& applicant = AddStudent();
    applicant.ChangeAppearState(PlayerData::APPEARSTATE_APPEAR);
    // Appearance years count from 1 while SetDate counts from 0, so 1 is the opening year.
    applicant.init_param_[PlayerData::INITPARAM_APPEAR_YEAR] = 1;
    Open(SubForm::TYPE_FORMULA_JOINCLUB);
    // Opening the ceremony enrols nobody yet; the applicant joins once it is skipped.
    EXPECT_FALSE(udat.playerDataList_.Contains(&applicant));
    Press({Canvas::KEY_SOFT2});
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_INFOALL_JOINCLUB);
    EXPECT_TRUE(udat.playerDataList_.Contains(&applicant));
    // The window that follows lists the newcomer alone, not the whole club.
    EXPECT_EQ(window_kit::TopWindow()->playerDataList_, Vector<PlayerData*>{&applicant});
    EXPECT_EQ(party.state_, ClubActivityData::STATE_FINDED);
    EXPECT_FALSE(party.new_) << "the first year's party is offered quietly";
}

TEST_F(SchoolYear, TheFacilityThatAPresentIsSoughtAmongIsOwnedWhateverTheLeaverGives) {
    TenantData& statue = AddRow(apdat.tenantData_);
    statue.spProcTypeFlag_ = TenantData::SPPROCTYPE_WITHDRAWAL;
    statue.xls_setParam_ = {0};
    // Not the captain, whose present could be a dormitory and would upset the draws rehearsed
    // below.
    PlayerData& senior = *members[1];
    senior.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    senior.paramI_[PlayerData::PARAMI_POPULAR_3YEAR] = 0;
    // The order matters, since the farewell is picked by its index in a draw of 0 to 4.
    const Array<std::string, 5> farewells = {"ばいちゃ", "今までありがとう", "さようなら", "楽しかったよ!",
                                             "しくしく"};
    int statues = 0;
    int items = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Each pass ends with the statue owned, so it must be made unfound again or later seeds
        // would have no facility to find.
        statue.ChangeState(TenantData::STATE_UNFINDED);
        statue.new_ = false;
        // The draws in their order: the chance of a facility, the lookup among its one type, the item
        // when the chance fails, the farewell line.
        platform::Clock::UseVirtual(seed);
        // Dropping the generator after setting the clock makes the draws start over from the seed.
        // The same two steps before ThisYear let the real code repeat the rehearsed draws.
        GameUtil::ForgetRandom();
        // Draws 0 to 14 out of 100 give a facility, a chance of 15 in 100.
        const bool givesFacility = GameUtil::Random(100) < 15;
        // The result is thrown away, but the draw must be made: the lookup uses one even with a
        // single facility to choose from, and without it the farewell would come from the wrong
        // draw.
        GameUtil::Random(20);
        // Called for its effect on the sequence of draws, and just when the chance of a facility
        // has failed, as the real code does.
        if (!givesFacility) ItemData::Get_itemData_fromWarPotensial(0);
        const std::string farewell = farewells[GameUtil::Random(5)];

        platform::Clock::UseVirtual(seed);
        GameUtil::ForgetRandom();
        const Vector<Leaver> leavers = Leaver::ThisYear();
        ASSERT_EQ(leavers.Size(), 1);
        EXPECT_EQ(leavers[0].facility == &statue, givesFacility) << seed;
        EXPECT_EQ(leavers[0].item != nullptr, !givesFacility) << seed;
        EXPECT_EQ(leavers[0].farewell, farewell) << seed;
        // The lookup itself makes the statue owned and new, even when the leaver hands over an
        // item instead.
        EXPECT_EQ(statue.state_, TenantData::STATE_HAVE) << seed;
        EXPECT_TRUE(statue.new_) << seed;
        (givesFacility ? statues : items) += 1;
    }
    // Makes sure that the forty seeds covered both outcomes; otherwise half of the checks above
    // would prove nothing.
    EXPECT_GT(statues, 0);
    EXPECT_GT(items, 0);
}

TEST_F(SchoolYear, AFacilityFoundForOneLeaverIsNoPresentOfTheNext) {
    TenantData& statue = AddRow(apdat.tenantData_);
    statue.spProcTypeFlag_ = TenantData::SPPROCTYPE_WITHDRAWAL;
    statue.xls_setParam_ = {0};
    MakeSeniors(9);
    // The passes repeat the same date, year being a mere counter, because the presents are drawn
    // at random.
    for (int year = 0; year < 5; ++year) {
        statue.ChangeState(TenantData::STATE_UNFINDED);
        const Vector<Leaver> leavers = Leaver::ThisYear();
        // Starts at the second leaver: the first may receive the statue, and from then on it is
        // owned and cannot be found again.
        for (int i = 1; i < leavers.Size(); ++i) EXPECT_NE(leavers[i].facility, &statue) << i;
        EXPECT_EQ(statue.state_, TenantData::STATE_HAVE);
        EXPECT_EQ(std::ranges::count(Leaver::ThisYear(), &statue, &Leaver::facility), 0);
    }
}

TEST_F(SchoolYear, CaptainsGiveOneDormitoryEveryTwoYearsUpToTen) {
    MakeSeniors(1);
    const struct {
        int year, held;
        // The cases fit held < min(10, (year + 1) / 2) in whole numbers, years counting from 0.
        // Year 2 allows one, so a club holding 1 gets none; year 3 allows two, so it gets another.
        // By year 40 the limit of ten decides.
        bool gives;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 1, false}, {3, 1, true}, {40, 9, true}, {40, 10, false}};
    for (const auto& c : cases) {
        SetDate(c.year, 7);
        TenantData::data_dormitoryData->paramI_[TenantData::PARAMI_HAVENUM] = c.held;
        EXPECT_EQ(Leaver::ThisYear()[0].facility != nullptr, c.gives) << c.year << " " << c.held;
    }
}

TEST_F(SchoolYear, LeaversWaitForAKeyAndDeliverTheirPresentsAtTheEnd) {
    // Eleven members less two seniors leave nine, enough for the club to need no recruit.
    AddMembers(2);
    MakeSeniors(2);
    udat.Get_managerData().paramI_[ManagerData::PARAMI_SCHOOLYEAR] = 3;
    Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    // However long the wait, the ceremony stands at the first farewell until a key comes. One
    // press moves it on, but the members are removed at its end, so there are still eleven.
    Wait(1000);
    Press({DECIDE});
    EXPECT_EQ(udat.playerDataList_.Size(), 11);

    PressThrough();
    EXPECT_EQ(udat.playerDataList_.Size(), 9);
    // One present from each of the two players and one from the manager, who is not in the player
    // list. The photo comes once for the whole ceremony.
    EXPECT_EQ(apdat.itemData_[0].paramI_[ItemData::PARAMI_HAVENUM], 3);
    EXPECT_EQ(ItemData::data_memoryPhoto->paramI_[ItemData::PARAMI_HAVENUM], 1);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_WITHDRAWALCLUB_FINISH_MANAGER));
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_NEW_CAPTAIN_NOMINATE1));
}

TEST_F(SchoolYear, ALeaverSpeaksPresentsAndLeavesOnTheFramesOfHisSteps) {
    MakeSeniors(1);
    ItemData::data_memoryPhoto->name_ = "Photo";
    // A tap holds the key for its update, which then runs three frames of the ceremony; only a tap whose
    // frames reach the end of a step that waits for it is taken.
    const auto tap = [&] {
        canvas.KeyClick(DECIDE);
        Wait(1);
        canvas.DecideKeyState();
    };
    // The ceremony opens in 10 + 30 + 10 frames; the leaver then waits, comes in, stands, walks up, stands
    // and says his farewell in 5 + 10 + 5 + 10 + 10 + 30 frames. After the tap he stands 10 frames, and his
    // present shows in the first frame of the next step.
    constexpr int FAREWELL_SAID = 10 + 30 + 10 + 5 + 10 + 5 + 10 + 10 + 30;
    // The present is held out for 30 frames; after the tap that takes it he stands 10, walks out in 30 and
    // is gone in 5, and the ceremony closes in 10.
    constexpr int PRESENT_HELD = 30;
    constexpr int CLOSED = 10 + 30 + 5 + 10;
    // The farewell ends at frame 120. A tap after 116 updates covers frames 117 to 119 and is
    // lost; after 117 it covers 118 to 120 and is taken. The leaver then stands for 10 frames, so
    // the present shows on the 11th update.
    const struct {
        int tapAfter, present;  // updates before the tap; after it, until the present shows (0: never)
    } farewells[] = {{FAREWELL_SAID - 4, 0}, {FAREWELL_SAID - 3, 10 + 1}};
    for (const auto& c : farewells) {
        const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
        Wait(c.tapAfter);
        tap();
        int present = 0;
        for (int updates = 1; updates <= 100 && !present; ++updates) {
            Wait(1);
            if (!ceremony->effect_.IsEmpty()) present = updates;
        }
        EXPECT_EQ(present, c.present) << c.tapAfter;
        // The ceremony is dropped halfway, before anyone has left, so the next case can play it
        // again with the same senior.
        forms.formStack_.SetSize(forms.GetFormsNum() - 1);
    }
    for (const auto& [tapAfter, left] : {std::pair{CLOSED - 4, false}, {CLOSED - 3, true}}) {
        const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
        Wait(FAREWELL_SAID - 3);
        tap();
        // 37 updates and the tap's three frames make 40: the 10 he stands and the 30 the present
        // is held out, so the tap lands on the last of them.
        Wait(10 + 1 + PRESENT_HELD - 1 - 3);
        tap();
        // CLOSED is 55. Waiting 51 and tapping reaches frame 54, with the ceremony still open and
        // nine members; waiting 52 reaches 55, where it closes and eight remain.
        Wait(tapAfter);
        tap();
        EXPECT_EQ(udat.playerDataList_.Size(), left ? 8 : 9) << tapAfter;
        EXPECT_EQ(TopType() != SubForm::TYPE_FORMULA_WITHDRAWALCLUB, left) << tapAfter;
        if (left) {
            // The count of leavers at once, then the photo of the year after a wait.
            ASSERT_GE(apdat.popupMessages_.Size(), 2);
            EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
                      "3年生の<co=ff032d>1</co>人が引退しました");
            EXPECT_EQ(apdat.popupMessages_.LastElement().textLayout->GetText(),
                      "<co=0064ff>Photo</co>を入手しました!");
            EXPECT_EQ(apdat.popupMessages_.LastElement().cnt, -35);
        }
        // A ceremony that has closed has already left the stack, so just the unfinished one is
        // removed.
        forms.formStack_.SetSize(forms.GetFormsNum() - (left ? 0 : 1));
    }
}

TEST_F(SchoolYear, LeaversDressForTheirFarewellShowTheirPresentAndTheFirstMakeTheNews) {
    MakeSeniors(1);
    PlayerData& senior = *members[0];
    senior.paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE] = PlayerData::CHANGEBODYIMG_TYPE_PRACTICE;
    // The first students of the game's first two years, by the table's order.
    members[4]->init_param_[PlayerData::INITPARAM_SCHOOL_YEAR] = 2;
    members[4]->name1_ = "Sato";
    // A second student of that year, further down the table, so the news must pick the earlier
    // one, Sato.
    members[6]->init_param_[PlayerData::INITPARAM_SCHOOL_YEAR] = 2;
    members[0]->name1_ = "Abe";
    apdat.Save().strs[AppData::SAVES_NAME] = "Kita";
    apdat.newsTitles_ = {"News"};
    apdat.newsTexts_ = {"<0>,<1>,<2>"};
    // Ties the first retirement to news entry 0, whose three marks are filled with the school's
    // name and the two students.
    apdat.eventData_[AppData::EVENT_NEWS_FIRST_WITHDRAWAL].execsScript_ = {{EventData::SCR_NEWS, 0}};

    const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    EXPECT_EQ(senior.paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE], PlayerData::CHANGEBODYIMG_TYPE_SCHOOL);
    Vector<Vector<int>> shown;
    // Taps on each update until the ceremony gives way. The limit of 1000 ends the loop if it
    // hangs.
    for (int updates = 0; updates < 1000 && TopType() == SubForm::TYPE_FORMULA_WITHDRAWALCLUB; ++updates) {
        canvas.KeyClick(DECIDE);
        Wait(1);
        canvas.DecideKeyState();
        // Keeps a copy of the first effects seen, as the ceremony clears them again once the
        // present is taken.
        if (shown.IsEmpty()) shown = SubForm::effect_;
    }
    // The present, an item, held up still, and the sparkle over it.
    ASSERT_EQ(shown.Size(), 2);
    // Field 6 is 1 for an item and 0 for a facility, as the dormitory test below finds, and field
    // 7 is the row's id in the matching table.
    EXPECT_EQ((Vector<int>{shown[0][0], shown[0][6], shown[0][7]}),
              (Vector<int>{AppData::EFID_SUBWINDOW_WITHDRAWALCLUB_BONUS, 1, apdat.itemData_[0].id_}));
    EXPECT_EQ(shown[1][0], AppData::EFID_SUBWINDOW_KIRAN_SE);

    bool news = false;
    // Other windows may lie over the news, so the whole stack is searched. A form of another class
    // casts to null and is passed over.
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const auto window = std::dynamic_pointer_cast<SubForm>(forms.GetForm(i));
        if (window && window->type_ == SubForm::TYPE_NEWS) news = window->text_ == "Kita,Sato,Abe";
    }
    EXPECT_TRUE(news);
}

TEST_F(SchoolYear, ACaptainsDormitoryIsIntroducedAndTheCeremonyEndsWithItsEventsAndNineMembers) {
    // The leaving captain is not the first row of the table, as the dormitory is.
    PlayerData& senior = *members[2];
    senior.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    udat.Set_captainData(senior.id_);
    // If the two ids were equal, a scene that mixed up the giver and the gift would still pass the
    // checks below.
    ASSERT_NE(senior.id_, TenantData::data_dormitoryData->id_);
    // The second year, with no dormitory held yet, is one in which a leaving captain gives one.
    SetDate(1, 3);
    ClubActivityData& choir = AddRow(apdat.clubActivityData_);
    choir.state_ = ClubActivityData::STATE_FINDED;
    choir.procType_ = ClubActivityData::PROCTYPE_ONETIMEONLY;
    // Once new students have joined in a spring, a club left with fewer than nine takes one of this year's.
    PlayerData& recruit = AddStudent();
    // Appearance year 2 is the year that SetDate calls 1, so this student counts as one of this
    // year's.
    recruit.init_param_[PlayerData::INITPARAM_APPEAR_YEAR] = 2;
    apdat.eventNum_[AppData::EVENT_INIT_JOINCLUB] = 1;
    TenantData& dormitory = *TenantData::data_dormitoryData;
    dormitory.name_ = "Dorm";
    dormitory.ChangeState(TenantData::STATE_UNFINDED);
    Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    std::shared_ptr<SubForm> introduction;
    Vector<Vector<int>> shown;
    for (int updates = 0; updates < 1000 && TopType() == SubForm::TYPE_FORMULA_WITHDRAWALCLUB; ++updates) {
        canvas.KeyClick(DECIDE);
        Wait(1);
        canvas.DecideKeyState();
        if (shown.IsEmpty()) shown = SubForm::effect_;
        // The introduction opens over the ceremony. It is kept through its pointer and taken off
        // the stack within the same pass, because the loop would end if the ceremony were not on
        // top again.
        if (!introduction && TopType() == SubForm::TYPE_GETOBJ_EVENT) {
            // The present, held up as a facility, gives way to the scene that introduces it.
            ASSERT_EQ(shown.Size(), 2);
            EXPECT_EQ((Vector<int>{shown[0][6], shown[0][7]}),
                      (Vector<int>{0, TenantData::data_dormitoryData->id_}));
            EXPECT_TRUE(SubForm::effect_.IsEmpty());
            introduction = std::dynamic_pointer_cast<SubForm>(forms.GetTopForm());
            EXPECT_EQ(dormitory.state_, TenantData::STATE_HAVE);
            EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_INIT_DORMITORY_GET));
            forms.formStack_.SetSize(forms.GetFormsNum() - 1);
        }
    }
    // The leaving captain hands the dormitory over himself, as a facility.
    ASSERT_TRUE(introduction);
    EXPECT_EQ(introduction->getObjEventType_, SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET);
    EXPECT_EQ(std::tie(introduction->prize_.prizeType, introduction->prize_.value1,
                       introduction->prize_.charaValue),
              std::make_tuple(SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, dormitory.id_, senior.id_));
    // The activities draw their applicants from the members who stay.
    EXPECT_EQ(choir.applicantList_.Size(), 3);
    EXPECT_FALSE(choir.applicantList_.Contains(&senior));

    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_WITHDRAWALCLUB_FINISH));
    // The manager stays this time, so her own closing event must not be set.
    EXPECT_FALSE(apdat.CheckAlreadyEvent(AppData::EVENT_WITHDRAWALCLUB_FINISH_MANAGER));
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_WITHDRAWALCLUB_FINISH_BGMSCHOOL));
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_WITHDRAW_NUM], 1);
    // Nine less the captain is eight, and the recruit makes up the ninth.
    EXPECT_EQ(udat.playerDataList_.Size(), 9);
    EXPECT_TRUE(udat.playerDataList_.Contains(&recruit));
}

}  // namespace
}  // namespace game
