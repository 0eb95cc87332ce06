/*
 * Plays the debug menu by key presses on top of the shipped tables and checks the cursor, the
 * pages and a few rows. The menu's page, cursor and scroll position are static, so they outlive a
 * form; the fixture clears them before each test, and tests set them directly to jump to a row.
 */
#include "game/debug/debug_form.h"

#include <gtest/gtest.h>

#include "framework/io/config.h"
#include "game/state/club/user_data.h"
#include "game/ui/game_view.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class DebugMenu : public WindowDriver<GameTest> {
protected:
    DebugMenu() {
        LoadShippedTables();
        DebugForm::state_ = DebugForm::select_ = DebugForm::scrollValue_ = 0;
        forms.Push(menu);
        forms.ExecuteInitAndFinish();
    }

    // Compares identity, so another form opened on top counts as not open too.
    bool IsOpen() const { return forms.GetTopForm().get() == menu.get(); }

    std::shared_ptr<DebugForm> menu = std::make_shared<DebugForm>();
};

TEST_F(DebugMenu, TheCursorWrapsRoundThePageAndTheViewFollows) {
    Press({UP});
    // Up from row 0 lands on the last of 78 rows, and the view moves to row 63 to keep it in
    // sight.
    EXPECT_EQ(DebugForm::select_, 77);
    EXPECT_EQ(DebugForm::scrollValue_, 63);
    Press({DOWN});
    EXPECT_EQ(DebugForm::select_, 0);
    EXPECT_EQ(DebugForm::scrollValue_, 0);
}

TEST_F(DebugMenu, TheFirstRowTurnsThePagesAndFireOnlyOnTheFirstFour) {
    Press({LEFT});
    // Left from page 0 wraps to 9, so there are ten pages; Right returns to 0 and Decide moves on
    // to 1.
    EXPECT_EQ(DebugForm::state_, 9);
    Press({RIGHT, DECIDE});
    EXPECT_EQ(DebugForm::state_, 1);
    DebugForm::state_ = 4;
    Press({DECIDE});
    // Fire there starts a test match, which needs nine players to bat.
    EXPECT_EQ(DebugForm::state_, 4);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(UserData::GetInstance().tournamentEntryList_.IsEmpty());
}

TEST_F(DebugMenu, TheMoneyRowAddsAndTakesTenThousand) {
    const int64_t before = Money();
    DebugForm::select_ = 4;
    Press({RIGHT});
    EXPECT_EQ(Money(), before + 10000);
    // The first Left undoes the Right above; the second goes below the starting sum.
    Press({LEFT, LEFT});
    EXPECT_EQ(Money(), before - 10000);
}

TEST_F(DebugMenu, APageOutOfRangeDoesNothingButTheBackKeyStillCloses) {
    menu->SetTouchValue(GameView::VALUE_PAGE, 12);
    Press({DOWN});
    EXPECT_EQ(DebugForm::select_, 0);
    EXPECT_TRUE(IsOpen());
    Press({BACK});
    EXPECT_FALSE(IsOpen());
}

TEST_F(DebugMenu, TheMonthsRowLogsThePlayDataWhileOtherPrintingIsOff) {
    // The switch is global, so it is put back before the checks.
    const bool menuSwitch = Config::DEBUG_CMD;
    Config::DEBUG_CMD = true;
    Config::PRINT = false;
    UserData::GetInstance().recordMonthPlayDataList_ = {"month 4: 3 wins"};
    DebugForm::select_ = 49;
    testing::internal::CaptureStderr();
    Press({DECIDE});
    const std::string logged = testing::internal::GetCapturedStderr();
    Config::DEBUG_CMD = menuSwitch;
    EXPECT_NE(logged.find("month 4: 3 wins"), std::string::npos) << logged;
    EXPECT_FALSE(Config::PRINT);
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace game
