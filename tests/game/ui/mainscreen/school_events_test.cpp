// Which event starts when.
#include "game/ui/game_view.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"

namespace game {
namespace {

class SchoolEvents : public SchoolScreenTest {
protected:
    /// Makes the event pay `money`, and delays it.
    void Delay(int eventId, int wait, int money) {
        Script& script = apdat.eventData_[eventId].execsScript_ = {{EventData::SCR_MONEY, money}};
        DelayEvent event;
        event.delayId_ = apdat.GetDelayId(script);
        event.wait_ = wait;
        apdat.delayEvents_.Add(event);
    }
};

TEST_F(SchoolEvents, OneDueEventStartsPerStepAndOnlyOnce) {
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
    EXPECT_EQ(apdat.delayEvents_[0].wait_, 1);
}

TEST_F(SchoolEvents, DelayWithoutAScriptIsDroppedAndEndsTheStep) {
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

TEST_F(SchoolEvents, BuildModeFreezesAllDelaysButItsOwnAdvice) {
    Delay(163, 1, 100);
    Delay(162, 1, 10);
    form.ChangeState(RodovoviForm::STATE_BUILD);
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
    EXPECT_EQ(apdat.eventNum_[5], 0);
    EXPECT_EQ(apdat.delayEvents_.Size(), 1);
    // Once the window has closed, the events start.
    canvas.DecideKeyState();
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_EQ(apdat.eventNum_[5], 1);
    EXPECT_TRUE(form.Update_chEvent());
    EXPECT_TRUE(apdat.delayEvents_.IsEmpty());
}

TEST_F(SchoolEvents, QueueSkipsSceneMarksAndRunsOneCommand) {
    form.AddCommandScene(1);
    form.AddCommandScene(0);
    form.AddCommandEvent(5);
    form.AddCommandWait(3);
    form.Script();
    EXPECT_EQ(apdat.eventNum_[5], 1);
    EXPECT_EQ(TakeWindow(), NO_WINDOW);
    form.Script();
    EXPECT_EQ(TakeWindow(), SubForm::TYPE_WAIT);
    EXPECT_FALSE(form.GetFirstScript());
}

}  // namespace
}  // namespace game
