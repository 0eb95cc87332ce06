// Which event starts when, and the values that event conditions read off the school screen.
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/ui/game_view.h"
#include "game/world/school/school_manager.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"

namespace game {
namespace {

// Steps the school screen's event code by hand and judges it by the counts in eventNum_, the
// delays left in delayEvents_ and the money paid. An event falls due either by a condition in its
// termsScript_ or through Delay, which queues its script with a wait. Update_chEvent starts at
// most one of them a call and returns true when that used up the step. Other tests call
// Proc_setTermScriptParam and read the termScriptParam_ values, with AddAreas laying out the
// schools for the rankings. The last test runs the form's command queue.
class SchoolEvents : public SchoolScreenTest {
protected:
    /// Makes the event pay `money`, and delays it.
    void Delay(int eventId, int wait, int money) {
        // Overwrites the event's script and keeps a reference to the row's own copy, from which
        // the delay id is then looked up.
        Script& script = apdat.eventData_[eventId].execsScript_ = {{EventData::SCR_MONEY, money}};
        DelayEvent event;
        event.delayId_ = apdat.GetDelayId(script);
        event.wait_ = wait;
        // Added at the back, so the order of the Delay calls is the order in which the delays are
        // gone through.
        apdat.delayEvents_.Add(event);
    }

    /// The club, of strength 600, in the north of 200 schools, whose strongest rival has 1000; the south has
    /// 100 schools and a rival of 3000.
    void AddAreas() {
        AddRows(apdat.areaData_, {"0\t北\t0&5&15&0\t0\t\t200\t0\t1&1&1\tNorth\t16",
                                  "1\t南\t5&0&15&0\t0\t\t100\t0\t1&1&1\tSouth\t16",
                                  "2\t世界\t15&15&0&0\t0\t\t0\t0\t1&1&1\tWorld\t4",
                                  "3\t地元\t0&0&0&0\t0\t\t0\t0\t1&1&1\tHome\t8"});
        AreaData::Setting();
        const struct {
            int area, strength, flag;
        } schools[] = {{3, 600, TeamData::FLAG_TEAMDATA_HERO}, {0, 1000, 0}, {1, 3000, 0}};
        for (const auto& school : schools) {
            TeamData& team = AddRow(apdat.teamData_);
            team.xls_belongArea_ = school.area;
            team.flag_ = school.flag;
            team.Init();
            // Set after Init, so that the strength from the table above is the one that stands.
            team.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = school.strength;
        }
        TeamData::Setting();
        // The hero's team belongs to row 3; it is this setting that puts the club's tournaments in
        // row 0, the north.
        udat.paramI_[UserData::PARAMI_TOURNAMENT_AREA] = 0;
    }
};

TEST_F(SchoolEvents, OneDueEventStartsPerStepAndOnlyOnce) {
    // Both conditions hold from the start and go on holding, so the third call returns false only
    // because each event has already run.
    apdat.eventData_[7].termsScript_ = apdat.eventData_[5].termsScript_ = {{0, EventData::TERM_MONEY, 1}};
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_EQ(apdat.eventNum_[5], 1);
    EXPECT_EQ(apdat.eventNum_[7], 0);
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_FALSE(form.Update_chEvent());
    EXPECT_EQ(apdat.eventNum_[7], 1);
}

TEST_F(SchoolEvents, DelayedEventHoldsUpThoseBehindIt) {
    Delay(5, 2, 100);
    Delay(6, 2, 10);
    EXPECT_FALSE(form.Update_chEvent());
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_EQ(Money(), 7100);
    // Both waits go from 2 to 1 in the first step. The second step ends when event 5 pays its 100,
    // before it reaches event 6, which keeps its 1.
    EXPECT_EQ(apdat.delayEvents_[0].wait_, 1);
}

TEST_F(SchoolEvents, DelayWithoutAScriptIsDroppedAndEndsTheStep) {
    // Ids that lead to no script. The first step drops the lost delay and still returns true,
    // leaving the one behind it at 1; the second step pays that one. Three cases of 100 on top of
    // 7000 make the 7300 at the end.
    const struct { int delayId; } cases[] = {{-1}, {139999}, {140000}};
    for (const auto& c : cases) {
        DelayEvent lost;
        lost.delayId_ = c.delayId;
        lost.wait_ = 1;
        apdat.delayEvents_.Add(lost);
        Delay(5, 1, 100);
        EXPECT_TRUE(form.Update_chEvent()) << c.delayId;
        ASSERT_EQ(apdat.delayEvents_.Size(), 1) << c.delayId;
        EXPECT_EQ(apdat.delayEvents_[0].wait_, 1) << c.delayId;
        EXPECT_TRUE(form.Update_chEvent()) << c.delayId;
        EXPECT_TRUE(apdat.delayEvents_.IsEmpty()) << c.delayId;
    }
    EXPECT_EQ(Money(), 7300);
}

// The delay ids of the event table's scripts below 40000 name their row in their last four digits.
TEST_F(SchoolEvents, BuildModeCountsDownOnlyTheDelaysOfTheAdviceAfterTheFirstBuilding) {
    form.ChangeState(RodovoviForm::STATE_BUILD);
    const struct {
        int delayId;
        bool countsDown;
    } cases[] = {{162, true},  {10162, true},  {20162, true}, {30162, true},
                 {163, false}, {40162, false}, {161, false}};
    for (const auto& c : cases) {
        apdat.delayEvents_.Clear();
        DelayEvent event;
        event.delayId_ = c.delayId;
        // A wait of 2 can lose 1 without falling due, so the step returns false in every case and
        // only the wait tells a counted delay from a frozen one. 10162 leaves 162 after its ten
        // thousands and counts down; 40162 ends alike but is not below 40000.
        event.wait_ = 2;
        apdat.delayEvents_.Add(event);
        EXPECT_FALSE(form.Update_chEvent()) << c.delayId;
        EXPECT_EQ(apdat.delayEvents_[0].wait_, c.countsDown ? 1 : 2) << c.delayId;
    }
}

TEST_F(SchoolEvents, BuildModeFreezesAllDelaysButItsOwnAdvice) {
    Delay(163, 1, 100);
    Delay(162, 1, 10);
    form.ChangeState(RodovoviForm::STATE_BUILD);
    // The frozen delay of 163 stands first in the list, yet does not keep 162 from paying its 10.
    // It is still there with its wait of 1 when the main state returns, and falls due in that
    // first step.
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_FALSE(form.Update_chEvent());
    EXPECT_EQ(Money(), 7010);
    form.ChangeState(RodovoviForm::STATE_MAIN);
    EXPECT_TRUE(form.Update_chEvent());
}

TEST_F(SchoolEvents, AButtonClickedAsEventsFallDueOpensItsWindowFirst) {
    apdat.eventData_[5].termsScript_ = {{0, EventData::TERM_MONEY, 1}};
    Delay(6, 1, 100);
    form.SetTouchValue(GameView::VALUE_MAINMENU, RodovoviForm::MAINMENU_05_SOFTKEY1);
    Press(Canvas::KEY_SOFT1);
    EXPECT_TRUE(form.Update_main());
    EXPECT_EQ(TakeWindow(), SubForm::TYPE_SAVE);
    // Neither kind of event has moved: the condition's event is uncounted and the delay is still
    // queued, although its wait of 1 would have run out in this step.
    EXPECT_EQ(apdat.eventNum_[5], 0);
    EXPECT_EQ(apdat.delayEvents_.Size(), 1);
    // Once the window has closed, the events start.
    canvas.DecideKeyState();
    // The event due by its condition goes first and takes up the step, so the delay is reached
    // only in the next one.
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_EQ(apdat.eventNum_[5], 1);
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_TRUE(apdat.delayEvents_.IsEmpty());
}

TEST_F(SchoolEvents, AClickOnEitherSoftKeyHoldsTheEventsBack) {
    apdat.eventData_[5].termsScript_ = {{0, EventData::TERM_MONEY, 1}};
    for (const int key : {Canvas::KEY_SOFT1, Canvas::KEY_SOFT2}) {
        Press(key);
        EXPECT_FALSE(form.Update_chEvent()) << key;
    }
    EXPECT_EQ(apdat.eventNum_[5], 0);
    Press(Canvas::KEY_SOFT3);
    EXPECT_TRUE(form.Update_chEvent());
}

TEST_F(SchoolEvents, APressThatNoDispatchHasReadYetHoldsTheEvents) {
    apdat.eventData_[5].termsScript_ = {{0, EventData::TERM_MONEY, 1}};
    GameView& view = GameView::GetInstance();
    form.view_ = &view;
    view.OnReceiveTouchEvent({MotionEvent::ACTION_DOWN, {0}, {10, 10}, {}, true});
    // The step ends at once, before the clock.
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(form.Update_main());
    EXPECT_EQ(apdat.eventNum_[5], 0);
    // Once the press has been dispatched, onto the map itself, the school goes on.
    view.DoBegin();
    view.DoEnd();
    EXPECT_TRUE(form.Update_main());
    EXPECT_EQ(apdat.eventNum_[5], 1);
    // The view is shared by the whole process, so the finger is lifted and the release dispatched
    // before the test ends.
    view.OnReceiveTouchEvent({MotionEvent::ACTION_UP, {0}, {10, 10}, {}, true});
    view.DoBegin();
    view.DoEnd();
}

TEST_F(SchoolEvents, AFingerHeldOnAButtonHoldsTheEvents) {
    apdat.eventData_[5].termsScript_ = {{0, EventData::TERM_MONEY, 1}};
    GameView& view = GameView::GetInstance();
    form.view_ = &view;
    // A finger on the map itself does not hold them, but going down on the map picks what lies under it,
    // and no map is laid here.
    for (const int region : {GameView::ID_RECT}) {
        apdat.eventNum_[5] = 0;
        view.ClearTouchComponent();
        view.registTouch_ = true;
        TouchComponent& pressed = Require(view.AddTouchComponent(region, 0, 0, 50, 50, 0, nullptr));
        view.registTouch_ = false;
        // The point 10, 10 lies inside the component registered above, so the press belongs to it
        // when DoEvent runs between DoBegin and DoEnd.
        view.OnReceiveTouchEvent({MotionEvent::ACTION_DOWN, {0}, {10, 10}, {}, true});
        view.DoBegin();
        view.DoEvent(pressed);
        view.DoEnd();
        form.Update_main();
        EXPECT_EQ(apdat.eventNum_[5], region == GameView::ID_CAMERA ? 1 : 0) << region;
        // The release goes through the same component before the components are cleared; `pressed`
        // must not be used after that.
        view.OnReceiveTouchEvent({MotionEvent::ACTION_UP, {0}, {10, 10}, {}, true});
        view.DoBegin();
        view.DoEvent(pressed);
        view.DoEnd();
        view.ClearTouchComponent();
    }
}

TEST_F(SchoolEvents, TheClubsRankingsAndTheExtensionsMadeAreRefreshedEveryStep) {
    AddAreas();
    for (const int act : {1, 0, 1}) AddRow(apdat.extendData_).paramI_[ExtendData::PARAMI_ACT] = act;
    // Two passes over the same rows must both give 2, which shows that the extensions are counted
    // afresh and not added to the last count.
    for (int step = 0; step < 2; ++step) {
        form.Proc_setTermScriptParam();
        EXPECT_EQ(form.termScriptParam_extendNum_, 2) << step;
    }
    const int area = AreaData::Get_order(0), country = AreaData::Get_order(-1);
    // With equal rankings the checks below would pass even if the two fields were swapped.
    ASSERT_NE(area, country);
    EXPECT_EQ(form.termScriptParam_areaRanking_, area);
    EXPECT_EQ(form.termScriptParam_countryRanking_, country);
    apdat.extendData_[1].paramI_[ExtendData::PARAMI_ACT] = 1;
    form.Proc_setTermScriptParam();
    EXPECT_EQ(form.termScriptParam_extendNum_, 3);
}

TEST_F(SchoolEvents, AFacilityIsLeftToBuildWhenTheBuildMenuOffersATypeThatIsNotOnTheMapYet) {
    // The refresh sets the rankings as well, so areas and schools are laid out although no ranking
    // is checked here.
    AddAreas();
    SchoolManager::GetInstance().tenantList_.Clear();
    // OFFERED meets every condition and each other shape breaks just one, so a wrong result points
    // to the condition at fault. A failure prints the shape as its number, from 0 for OFFERED to 6
    // for MENU_CLOSED.
    enum Shape { OFFERED, UNFOUND, NOT_BUILDABLE, SCHOOL, EQUIPMENT, PLACED, MENU_CLOSED };
    const struct {
        Shape shape;
        bool left;
    } cases[] = {{OFFERED, true},    {UNFOUND, false}, {NOT_BUILDABLE, false}, {SCHOOL, false},
                 {EQUIPMENT, false}, {PLACED, false},  {MENU_CLOSED, false}};
    for (const auto& c : cases) {
        apdat.tenantData_.Clear();
        SchoolManager::GetInstance().tenantList_.Clear();
        TenantData& type = AddRow(apdat.tenantData_);
        type.state_ = c.shape == UNFOUND ? TenantData::STATE_UNFINDED : TenantData::STATE_FINDED;
        type.flag_ = c.shape == NOT_BUILDABLE ? 0 : TenantData::FLAG_BUILDABLE;
        type.spProcTypeFlag_ = c.shape == SCHOOL ? TenantData::SPPROCTYPE_SCHOOL : 0;
        type.buildCategory_ =
            c.shape == EQUIPMENT ? TenantData::BUILD_CATEGORY_EQUIPMENT : TenantData::BUILD_CATEGORY_NATURE;
        if (c.shape == PLACED) {
            const auto placed = std::make_shared<Tenant>();
            // The facility on the map is tied to its type by this id alone.
            placed->param_.ints[Tenant::PARAMI_DATAID] = type.id_;
            SchoolManager::GetInstance().tenantList_.Add(placed);
        }
        if (c.shape == MENU_CLOSED) {
            udat.Off_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD, false);
        } else {
            // Opened again for each case, because the flag is kept in udat from one case to the
            // next.
            udat.On_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD, false);
        }
        form.Proc_setTermScriptParam();
        EXPECT_EQ(form.termScriptParam_exist_buildAble_tenant_, c.left) << c.shape;
    }
    SchoolManager::GetInstance().tenantList_.Clear();
}

TEST_F(SchoolEvents, TheAssociationShopHasGoodsForTheConditionsOnlyOnceItIsOpen) {
    AddAreas();
    udat.Init();
    for (const int semester : {1, 2}) {
        udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = semester;
        // The shop's list has goods in both semesters, so the false expected in semester 1 can't
        // come from an empty list.
        ASSERT_TRUE(SubForm::IsExist_shopAssociationList());
        form.Proc_setTermScriptParam();
        EXPECT_EQ(form.termScriptParam_exist_associationShop_list_, semester > 1) << semester;
    }
}

TEST_F(SchoolEvents, QueueSkipsSceneMarksAndRunsOneCommand) {
    form.AddCommandScene(1);
    form.AddCommandScene(0);
    form.AddCommandEvent(5);
    form.AddCommandWait(3);
    // Passes over both scene marks and runs the event, then stops: no window is open yet, so the
    // wait is still queued for the second call. After that one the queue is empty.
    form.Script();
    EXPECT_EQ(apdat.eventNum_[5], 1);
    EXPECT_EQ(TakeWindow(), NO_WINDOW);
    form.Script();
    EXPECT_EQ(TakeWindow(), SubForm::TYPE_WAIT);
    EXPECT_FALSE(form.GetFirstScript());
}

}  // namespace
}  // namespace game
