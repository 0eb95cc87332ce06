// The soft keys and the buttons that click them.
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/ui/game_view.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"

namespace game {
namespace {

using SchoolInput = SchoolScreenTest;
using Form = RodovoviForm;

// A touch value set on the form decides what the next soft key does and is spent by it: the second
// step touches MAINMENU_08_MENU_4 and gets the main menu, while the third presses the same key
// untouched and gets the save window again. The last step shows that the touched button also wins
// when it opens no window.
TEST_F(SchoolInput, SoftKeyActsOnTheTouchedButtonOnceAndElseOnItsLabel) {
    constexpr int NO_TOUCH = -1;
    const struct {
        int touched, key, window;
    } steps[] = {
        {NO_TOUCH, Canvas::KEY_SOFT1, SubForm::TYPE_SAVE},
        {Form::MAINMENU_08_MENU_4, Canvas::KEY_SOFT1, SubForm::TYPE_MAIN_MENU},
        {NO_TOUCH, Canvas::KEY_SOFT1, SubForm::TYPE_SAVE},
        {Form::MAINMENU_05_SOFTKEY1, Canvas::KEY_SOFT1, SubForm::TYPE_SAVE},
        {NO_TOUCH, Canvas::KEY_SOFT2, SubForm::TYPE_SCHOOL_MENU},
        {Form::MAINMENU_07_TOURNAMENTINFO, Canvas::KEY_SOFT1, NO_WINDOW},
    };
    // The steps share one form, so their order counts: an untouched step after a touched one
    // proves that the touch is gone.
    for (const auto& step : steps) {
        if (step.touched != NO_TOUCH) form.SetTouchValue(GameView::VALUE_MAINMENU, step.touched);
        Press(step.key);
        form.Proc_pushSoftKey();
        // TakeWindow also closes the window, so the next step starts from the bare school screen;
        // the pointer difference prints the step's index.
        EXPECT_EQ(TakeWindow(), step.window) << &step - steps;
    }
}

TEST_F(SchoolInput, BuildIconWaitsUntilItsMenuIsOpen) {
    for (const int window : {NO_WINDOW, SubForm::TYPE_MAIN_MENU}) {
        form.mainMenu_ = Form::MAINMENU_08_MENU_1;
        form.Proc_pushSoftKey();
        EXPECT_EQ(TakeWindow(), window);
        // Set after the check, so the first pass runs with the menu closed and expects no window,
        // and the second runs with it open.
        udat.On_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD, false);
    }
}

TEST_F(SchoolInput, EachMenuIconOpensTheMainMenuOnItsOwnPage) {
    LoadShippedPack(AppData::RSRES_COM);
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    for (const int flag : {UserData::MENUOPENID_00_TOURNAMENT, UserData::MENUOPENID_02_SCHOOL_BUILD,
                           UserData::MENUOPENID_05_SCHOOL_OFFICE}) {
        udat.On_menuOpenFlag(flag, false);
    }
    const struct {
        int icon, page;  ///< The window that the page opens by itself.
    } cases[] = {{Form::MAINMENU_08_MENU_0, SubForm::TYPE_TOURNAMENT_LIST},
                 {Form::MAINMENU_08_MENU_1, SubForm::TYPE_BUILD},
                 {Form::MAINMENU_08_MENU_2, SubForm::TYPE_MENU_PLAYER},
                 {Form::MAINMENU_08_MENU_3, SubForm::TYPE_MENU_SCHOOL},
                 {Form::MAINMENU_08_MENU_4, SubForm::TYPE_MENU_INFO}};
    for (const auto& c : cases) {
        form.mainMenu_ = c.icon;
        form.Proc_pushSoftKey();
        // The cast below checks nothing, so the test must stop here if the school screen itself is
        // still on top.
        ASSERT_EQ(forms.GetFormsNum(), 2) << c.icon;
        const auto menu = std::static_pointer_cast<SubForm>(forms.GetTopForm());
        EXPECT_EQ(menu->type_, SubForm::TYPE_MAIN_MENU);
        EXPECT_EQ(menu->value1_, c.icon - Form::MAINMENU_08_MENU_0) << c.icon;
        forms.ExecuteInitAndFinish();
        // Runs until another form covers the menu; the limit of 40 turns a menu that opens nothing
        // into a failed check instead of an endless loop.
        for (int update = 0; update < 40 && forms.GetTopForm() == menu; ++update) {
            menu->Update();
            forms.ExecuteInitAndFinish();
        }
        EXPECT_EQ(static_cast<SubForm&>(*forms.GetTopForm()).type_, c.page) << c.icon;
        // Cuts the stack back to the school screen, since the next icon's count of 2 assumes only
        // that form below.
        forms.formStack_.SetSize(1);
    }
}

TEST_F(SchoolInput, ClosingWhatTheTournamentOrBuildEntryOpenedLeavesTheMenuToo) {
    LoadShippedPack(AppData::RSRES_COM);
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    for (const int flag : {UserData::MENUOPENID_00_TOURNAMENT, UserData::MENUOPENID_02_SCHOOL_BUILD})
        udat.On_menuOpenFlag(flag, false);
    for (const int icon : {Form::MAINMENU_08_MENU_0, Form::MAINMENU_08_MENU_1}) {
        form.mainMenu_ = icon;
        form.Proc_pushSoftKey();
        const auto menu = std::static_pointer_cast<SubForm>(forms.GetTopForm());
        forms.ExecuteInitAndFinish();
        for (int update = 0; update < 40 && forms.GetTopForm() == menu; ++update) {
            menu->Update();
            forms.ExecuteInitAndFinish();
        }
        // The school screen, the menu and the window that the menu opened.
        ASSERT_EQ(forms.GetFormsNum(), 3) << icon;
        forms.GetTopForm()->Pop();
        forms.ExecuteInitAndFinish();
        ASSERT_EQ(forms.GetTopForm(), menu) << icon;
        // One update with its window gone must be enough for the menu to close.
        menu->Update();
        forms.ExecuteInitAndFinish();
        EXPECT_EQ(forms.GetFormsNum(), 1) << icon;
        forms.formStack_.SetSize(1);
    }
    // Before tournaments open, the entry only says so, and the menu goes with that word.
    udat.Off_menuOpenFlag(UserData::MENUOPENID_00_TOURNAMENT, false);
    form.mainMenu_ = Form::MAINMENU_08_MENU_0;
    form.Proc_pushSoftKey();
    forms.ExecuteInitAndFinish();
    // Updates whichever form is on top, unlike the loops above that drive only the menu, because
    // the menu has to go as well.
    for (int update = 0; update < 40 && forms.GetFormsNum() > 1; ++update) {
        forms.GetTopForm()->Update();
        forms.ExecuteInitAndFinish();
    }
    EXPECT_EQ(forms.GetFormsNum(), 1);
}

TEST_F(SchoolInput, SchoolIconWaitsUntilOneOfItsMenusIsOpen) {
    form.mainMenu_ = Form::MAINMENU_08_MENU_3;
    form.Proc_pushSoftKey();
    EXPECT_EQ(TakeWindow(), NO_WINDOW);
    for (const int flag : {UserData::MENUOPENID_03_SCHOOL_ACTIVITY, UserData::MENUOPENID_04_SCHOOL_SPONSOR,
                           UserData::MENUOPENID_05_SCHOOL_OFFICE, UserData::MENUOPENID_06_SCHOOL_SHOP}) {
        // Starts afresh so that each flag is tried alone: any one of the four is enough.
        udat.Init();
        udat.On_menuOpenFlag(flag, false);
        form.mainMenu_ = Form::MAINMENU_08_MENU_3;
        form.Proc_pushSoftKey();
        EXPECT_EQ(TakeWindow(), SubForm::TYPE_MAIN_MENU) << flag;
    }
}

}  // namespace
}  // namespace game
