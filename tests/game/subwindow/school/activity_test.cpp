/*
 * Follows a club activity from the list that offers it, through payment and animation, to the
 * summary that hands out the gains. Run drives the real windows, so a test adds its activity first
 * and then looks at which window is left on top. A run in which nobody gained returns to the list
 * without a summary. The last test skips the animation and gives the summary its icons directly.
 */
#include "game/state/players/club_activity_data.h"
#include "tests/game/subwindow/school/school_window_fixture.h"

namespace game {
namespace {

using A = ClubActivityData;

class Activities : public SchoolWindowTest {
protected:
    /// Costs 1,000 and adds 3 to the sports point.
    A& AddActivity(int listUpType = A::LISTUPTYPE_YEAR, int semester = 0, int icon = 0) {
        A& activity = AddRow(apdat.clubActivityData_);
        activity.state_ = A::STATE_FINDED;
        activity.listUpType_ = listUpType;
        activity.listUpTypeValue_ = semester;
        activity.icon2_ = icon;
        activity.cost_ = {1000, 0};
        activity.addParam_schoolPoint_ = {0, 3, 0, 0};
        return activity;
    }

    /// Runs the first activity of the list up to its summary.
    void Run() {
        Open(SubForm::TYPE_SCHOOLACTIVITY_SELECT);
        Press({DECIDE, DECIDE});
        ASSERT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_ANIME);
        Wait(300);
        UpdatesToTapThrough();
        forms.ExecuteInitAndFinish();
    }
};

// The rows are added in the reverse of the expected order, so the result cannot come from the
// order of adding.
TEST_F(Activities, AreOfferedOneTimeThenManagerThenYearlyThenBySemesterIcon) {
    A& lateIcon = AddActivity(A::LISTUPTYPE_SEMESTER, 1, 9);
    A& earlyIcon = AddActivity(A::LISTUPTYPE_SEMESTER, 1, 7);
    A& yearly = AddActivity();
    A& managers = AddActivity(A::LISTUPTYPE_MANAGER);
    // The manager's own activities are offered even while unfound, unlike the unfound yearly one
    // below.
    managers.state_ = A::STATE_UNFINDED;
    udat.Get_managerData().clubActivityDatas_ = {managers.id_};
    A& once = AddActivity(A::LISTUPTYPE_SEMESTER, 1);
    once.procType_ = A::PROCTYPE_ONETIMEONLY;

    // None of these five may appear: two belong to the other semester, one has icon 11, one is not
    // among the manager's activities and one is unfound.
    AddActivity(A::LISTUPTYPE_SEMESTER, 2).procType_ = A::PROCTYPE_ONETIMEONLY;
    AddActivity(A::LISTUPTYPE_SEMESTER, 2, 7);
    AddActivity(A::LISTUPTYPE_SEMESTER, 1, 11);
    AddActivity(A::LISTUPTYPE_MANAGER);
    AddActivity().state_ = A::STATE_UNFINDED;
    EXPECT_EQ(SubForm::Create_clubActivityList(),
              (Vector<A*>{&once, &managers, &yearly, &earlyIcon, &lateIcon}));
}

TEST_F(Activities, OneIsPaidForAndRunsOnceASemester) {
    AddActivity();
    Run();
    EXPECT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_SELECT) << "nobody gained, so there is no summary";
    EXPECT_EQ(Money(), 6000);
    EXPECT_EQ(udat.Get_researchSchoolPoint_value(UserData::RESEARCHP_SPORTS), 3);

    // The same activity is chosen again, and the event is raised in place of a second run.
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_SELECT);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_CLUBACTIVITY_TERM_ACTNUM1));
}

TEST_F(Activities, AnEmptyListOrPurseOpensNothing) {
    Open(SubForm::TYPE_SCHOOLACTIVITY_SELECT);
    Press({DECIDE, BACK});
    AddActivity();
    // One short of the cost of 1,000.
    Money() = 999;
    Open(SubForm::TYPE_SCHOOLACTIVITY_SELECT);
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_SELECT);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY], 1);
}

TEST_F(Activities, EveryMembersGainsArriveWhenTheSummaryCloses) {
    A& activity = AddActivity();
    // This and the parameter bonus set the run apart from the one above that ended without a
    // summary.
    activity.bonus_iconAppearMulti_ = 10000;
    activity.bonus_paramUp_ = {{0}, {PlayerData::PARAM_STATUS_02_POWER}, {1}};
    Run();
    ASSERT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_AFTER);
    // The gains are held back while the summary is open and reach the records when it is tapped
    // through.
    EXPECT_EQ(members[0]->paramStatus_add_[PlayerData::PARAM_STATUS_02_POWER], 0);
    EXPECT_EQ(UpdatesToTapThrough(), 5);
    for (const PlayerData* member : members)
        EXPECT_GT(member->paramStatus_add_[PlayerData::PARAM_STATUS_02_POWER], 0);
}

TEST_F(Activities, TheSummaryTotalsItemsAndMegaphones) {
    A& activity = AddActivity();
    activity.bonus_type_ = A::BONUSITEM_TYPE_ITEM;
    auto summary = std::make_shared<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_AFTER);
    summary->clubActivityData_ = &activity;
    // Filled in before the window is opened. Two icons of item 1 must add up to 2 in stock, and
    // the megaphone between them is counted apart, on the activity.
    summary->schoolActivity_anime_getIconObj = {
        {SubForm::ICON_ITEMDATA, 1}, {SubForm::ICON_ASSIST_MEGAPHONE, 0}, {SubForm::ICON_ITEMDATA, 1}};
    Open(summary);
    UpdatesToTapThrough();
    EXPECT_EQ(apdat.itemData_[1].paramI_[ItemData::PARAMI_HAVENUM], 2);
    EXPECT_EQ(activity.paramI_[A::PARAMI_ADD_ASSISTVALUE], 1);
}

}  // namespace
}  // namespace game
