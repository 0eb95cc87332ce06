// The system windows, steered by keys.

#include <filesystem>

#include "framework/base/string_ex.h"
#include "framework/io/record_store.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/event_scene.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "platform/fault.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

using SystemWindows = WindowDriver<GameTest>;

// Each window is checked on both sides of its last update. A wait of 3 must still be on top after
// two updates and be gone after the third; a wait of 0 still takes one update to close.
TEST_F(SystemWindows, TimedWindowsCloseOnTheirLastUpdate) {
    const struct {
        std::shared_ptr<SubForm> window;
        int updates;
    } cases[] = {
        {SubForm::MakeWait(0), 1},
        {SubForm::MakeWait(3), 3},
        {std::make_shared<SubForm>(SubForm::TYPE_FADEOUT), 12},
        {std::make_shared<SubForm>(SubForm::TYPE_FADE_OUT, 2), 90},
    };
    for (const auto& c : cases) {
        Open(c.window);
        Wait(c.updates - 1);
        EXPECT_EQ(TopType(), c.window->type_);
        Wait(1);
        ASSERT_EQ(TopType(), NO_WINDOW) << c.updates;
    }
}

// The number in the message is the value of TYPE_MAX, so the expected text has to follow whenever
// that constant changes.
TEST_F(SystemWindows, AnUnknownTypeIsReportedAndCloses) {
    Open(SubForm::TYPE_MAX);
    Wait(1);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_TRUE(
        Vector<std::string>::From(platform::ReportedFaults()).Contains("No screen for window type 131"));
}

// Labels are split at tabs and results count from 0. One step left from the first of three buttons
// wraps round to the last, which gives 2. Backing out gives -1 even though the cursor had moved to
// the second button.
TEST_F(SystemWindows, ADialogAnswersWithItsButtonOrMinusOne) {
    const auto chosen = Open(SubForm::MakeDialog("?", "a\tb\tc"));
    Press({LEFT, DECIDE});
    EXPECT_EQ(chosen->result_, 2);
    const auto dismissed = Open(SubForm::MakeDialog("?", "a\tb"));
    Press({RIGHT, BACK});
    EXPECT_EQ(dismissed->result_, -1);
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(SystemWindows, TheBackKeyClosesAWindowThatIsOnlyRead) {
    // What the back key does where no soft key says back.
    const auto back = [this] {
        // Goes to the form manager directly instead of pressing BACK, so that its own handling of
        // the key is what runs; the two updates let a closing window leave the stack.
        FormManager::GetInstance().ProcessBackKey();
        Wait(2);
    };
    // A report takes no key while it opens.
    Open(SubForm::TYPE_REPORT);
    Wait(20);
    back();
    EXPECT_EQ(TopType(), NO_WINDOW);
    // A question is not answered by it.
    const auto question = Open(SubForm::MakeDialog("?", "a\tb"));
    Wait(2);
    back();
    EXPECT_EQ(TopType(), SubForm::TYPE_DIALOG);
    // A dismissed dialog would answer -1 as well, so it is the check of the top window that shows
    // the question still waiting.
    EXPECT_EQ(question->result_, -1);
}

TEST_F(SystemWindows, ATalkFinishesTypingThenTurnsIntoItsSequel) {
    // The fourth field of a record is the talk that follows, here 1 and then -1 for none, and the
    // pages come after it.
    AppData::talks_ = {"0\t0\t0\t1\tA page that takes a while to type.",
                       "4\t0\t0\t-1\t\tSo does this one, <0>."};
    // The sequel is loaded into the same window, which is why one pointer serves for both records.
    // The name given here has to be kept for it, since only the second record holds the blank <0>.
    const auto talk = Open(SubForm::MakeTalkForm(0, "Ash"));
    Press({DECIDE});
    // The first press only completes the typing: the window still holds record 0, whose sequel is
    // 1.
    EXPECT_EQ(talk->nextIndex_, 1);
    Press({DECIDE, DECIDE});
    EXPECT_EQ(talk->textAry_.LastElement(), "So does this one, Ash.");
    EXPECT_EQ(talk->humanCharaType_, SubForm::TALK_CHARATYPE_HISHO);
    EXPECT_EQ(TopType(), SubForm::TYPE_TALK);
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(SystemWindows, AnEventsFirstTapShowsItAllAndTheSecondClosesIt) {
    const auto lost = std::make_shared<SubForm>(SubForm::TYPE_EVENT_DATA_YOROKOBI);
    lost->matchResult_.result = SubForm::MATCHRESULT_LOST;
    for (const auto& event :
         {SubForm::MakeEvent("0&0&Hooray", {}), SubForm::MakeEvent("3&0&The end", {}), lost}) {
        // If BACK counted as a tap, it would show everything and the DECIDE after it would close
        // the event, so the checks below would find no window.
        Open(event);
        // Neither shows a back key, so the back key leaves them be.
        Press({BACK, DECIDE});
        EXPECT_GE(event->frame_, EventScene::EVENTMSG_ANIME_TIME) << event->type_;
        EXPECT_EQ(TopType(), event->type_);
        Press({DECIDE});
        EXPECT_EQ(TopType(), NO_WINDOW) << event->type_;
    }
}

TEST_F(SystemWindows, NewsTurnsAPageEverySixLines) {
    apdat.newsTitles_ = {"Six", "Seven"};
    apdat.newsTexts_ = {"1<br>2<br>3<br>4<br>5<br>6", "1<br>2<br>3<br>4<br>5<br>6<br>7"};
    Open(SubForm::MakeNews(0, {}));
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
    // Seven lines make two pages, numbered 0 and 1. The window has to be still open on page 1
    // after these keys; the DECIDE that follows is taken on the last page and closes it.
    const auto longer = Open(SubForm::MakeNews(1, {}));
    Press({RIGHT, RIGHT, DECIDE});
    EXPECT_EQ(longer->page_, 1);
    EXPECT_EQ(TopType(), SubForm::TYPE_NEWS);
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(SystemWindows, AReportIgnoresEarlyTapsAndLetsOneSkipTheEntrance) {
    const auto report = Open(SubForm::TYPE_REPORT);
    report->reportId_ = SubForm::REPORT_SPONSOR_DISCOVER;
    // Setting the frame by hand puts the report inside its entrance. Of the three taps, the first
    // comes too early, the second skips the rest of the entrance and the third closes the window.
    report->frame_ = 12;
    Press({DECIDE, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_REPORT);
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(SystemWindows, TheSaveWindowSaysSavingFirstAndClosesOnlyWhenTold) {
    const auto save = Open(SubForm::TYPE_SAVE);
    // The first update has to leave the text alone and the second does the saving, so that the
    // message is on the screen while the save blocks. Five idle updates then show that the window
    // does not close by itself.
    EXPECT_EQ(save->text_, "ゲームセーブ中");
    Wait(1);
    EXPECT_EQ(save->text_, "ゲームセーブ中") << "drawn once before the save holds everything up";
    Wait(1);
    EXPECT_EQ(save->text_, "ゲームセーブ完了");
    Wait(5);
    EXPECT_EQ(TopType(), SubForm::TYPE_SAVE);
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(SystemWindows, AFailedSaveIsShownAndLoggedWithTheLogKeptShort) {
    // A folder where the slot's record belongs cannot be replaced by a file.
    const std::string record = RecordStore::GetFileName(
        AppData::RS_SYSTEM, AppData::PlaceOf(AppData::currentSaveSlot_, false).record);
    // The extra folder inside keeps the one with the record's name from being empty, so it cannot
    // simply be replaced either.
    std::filesystem::create_directories(dataFolder.path + "/preferences/" + record + "/in-the-way");
    std::string& log = apdat.sysSave_.strs[AppData::SYSSAVES_ERROR];
    log = std::string(2000, 'x');

    const auto save = Open(SubForm::TYPE_SAVE);
    Wait(2);
    EXPECT_TRUE(save->text_.starts_with("セーブに失敗しました【")) << save->text_;
    // The log of 2000 letters loses its oldest part: 1024 remain, and the new message has to stand
    // whole at their end.
    EXPECT_EQ(StringEx::Length(log), 1024);
    EXPECT_TRUE(log.ends_with(":" + save->text_)) << log;
    // Clearing the data in memory first makes the next check read what was stored. The system data
    // could still be written although the slot's record could not.
    apdat.InitSystemSaveData();
    ASSERT_TRUE(apdat.LoadSystem());
    EXPECT_TRUE(apdat.sysSave_.strs[AppData::SYSSAVES_ERROR].ends_with(save->text_)) << "and stored";
    Press({BACK});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(SystemWindows, TheSaveMenuAsksBeforeDeleting) {
    const auto menu = Open(SubForm::TYPE_SAVE_MENU);
    // UP lands on the delete entry, the first DECIDE asks and the second answers no. The cursor
    // stays on that entry, so the next round needs no UP, only LEFT to reach yes.
    Press({UP, DECIDE, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_SAVE_MENU) << "the question starts on no";
    Press({DECIDE, LEFT, DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(menu->result_, SubForm::MENU_DELETE);

    const auto abandoned = Open(SubForm::TYPE_SAVE_MENU);
    Press({DOWN, DECIDE, BACK, BACK});
    EXPECT_EQ(abandoned->result_, -1);
}

TEST_F(SystemWindows, TheMainMenuDecidesTheTappedIconUnlessItIsLocked) {
    const auto tapIcon = [&](int menuId) {
        // The window takes the icon's place, counted from the tournament's as 0. Both it and
        // value2_ are set before the window opens, and the tap is then decided without any key.
        auto menu =
            std::make_shared<SubForm>(SubForm::TYPE_MAIN_MENU, menuId - SubForm::MENU_MAIN_TOURNAMENT);
        menu->value2_ = 1;
        Open(menu);
        Wait(3);
    };
    for (const int locked : {SubForm::MENU_MAIN_BUILD, SubForm::MENU_MAIN_SCHOOL}) {
        tapIcon(locked);
        EXPECT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
        Press({LEFT});
    }
    tapIcon(SubForm::MENU_MAIN_PLAYER);
    ASSERT_EQ(TopType(), SubForm::TYPE_MENU_PLAYER);
    // The third icon has place 2, so 2 * 37 = 74 and the window's top comes to 103.
    EXPECT_EQ(window_kit::TopWindow()->y_, 2 * 37 + 26 + 3) << "one entry, centred on the third icon";
    Press({BACK});
    EXPECT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
}

TEST_F(SystemWindows, VolumesStopAtTheirEndsAndFastNeedsAClear) {
    // These are references, so each check below reads the value as the keys have left it.
    const int& speed = apdat.Save().ints[AppData::SAVEI_GAME_SPEED];
    const int& music = apdat.sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL];
    const int& effects = apdat.sysSave_.ints[AppData::SYSSAVEI_SE_LEVEL];
    apdat.sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL] = 5;
    apdat.sysSave_.ints[AppData::SYSSAVEI_SE_LEVEL] = 0;
    Open(SubForm::TYPE_CONFIG);
    Press({RIGHT});
    EXPECT_EQ(speed, 0);
    apdat.sysSave_.ints[AppData::SYSSAVEI_OPEN_HIGHSPEED] = 1;
    // With the fast speed open, RIGHT turns the speed from 0 to 1, while music at 5 and effects at
    // 0 are already at their ends and stay.
    Press({RIGHT, DOWN, RIGHT, DOWN, LEFT});
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(music, 5) << "louder than the loudest";
    EXPECT_EQ(effects, 0) << "quieter than silent";
    // The same rows are walked back upwards: effects stay at 0, music drops from 5 to 4, and RIGHT
    // on a speed of 1 goes round to 0.
    Press({LEFT, UP, LEFT, UP, RIGHT, BACK});
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(music, 4);
    EXPECT_EQ(speed, 0) << "the speed still turns over";

    // Memory is reset before loading, so the 4 can only come from what the window stored.
    apdat.InitSystemSaveData();
    ASSERT_TRUE(apdat.LoadSystem());
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL], 4);
}

}  // namespace
}  // namespace game
