// The soft keys and the buttons that click them.
#include "game/ui/game_view.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"

namespace game {
namespace {

using SchoolInput = SchoolScreenTest;
using Form = RodovoviForm;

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
    for (const auto& step : steps) {
        if (step.touched != NO_TOUCH) form.SetTouchValue(GameView::VALUE_MAINMENU, step.touched);
        Press(step.key);
        form.Proc_pushSoftKey();
        EXPECT_EQ(TakeWindow(), step.window) << &step - steps;
    }
}

TEST_F(SchoolInput, BuildIconWaitsUntilItsMenuIsOpen) {
    for (const int window : {NO_WINDOW, SubForm::TYPE_MAIN_MENU}) {
        form.mainMenu_ = Form::MAINMENU_08_MENU_1;
        form.Proc_pushSoftKey();
        EXPECT_EQ(TakeWindow(), window);
        udat.On_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD, false);
    }
}

}  // namespace
}  // namespace game
