// A question answered by the mouse, in the real engine: which button a click over the message picks, and
// when a click answers.

#include <gtest/gtest.h>

#include "game/shell/form_manager.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/core/sub_form.h"
#include "platform/fault.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

class DialogTaps : public ViewTest {
protected:
    // The desktop's first window, whose view is 426 x 240.
    void SetUp() override { Start(1280, 720); }
    void TearDown() override {
        EXPECT_TRUE(platform::ReportedFaults().empty());
        ViewTest::TearDown();
    }

    /// Long enough to be seen: a window that comes up on its own takes no tap before.
    void Show(const std::shared_ptr<SubForm>& window) {
        FormManager::GetInstance().Push(window);
        Step(10);
    }

    std::shared_ptr<SubForm> Ask(int defaultSelect) {
        auto question = SubForm::MakeDialog("?", SubForm::LT("はい\tいいえ"), defaultSelect);
        Show(question);
        return question;
    }

    static bool IsOpen(const std::shared_ptr<SubForm>& question) {
        return FormManager::GetInstance().GetTopForm() == question;
    }

    /// Where a tap lands: over the message, at a quarter of its width from the middle, or on a button.
    enum Spot { YES_BUTTON = -2, LEFT_HALF = -1, RIGHT_HALF = 1, NO_BUTTON = 2, BESIDE_YES_BUTTON = -3 };

    /// The message lies between y 91 and 169 of the window, nowhere near a button at a quarter of its width
    /// from the middle; the two buttons stand at y 164 and below, their middles 51 from the window's.
    static Point At(Spot spot) {
        const int middle = View().GetGameWidth() / 2;
        const int windowTop = (View().GetGameHeight() - 240) / 2 - 11;
        switch (spot) {
            case YES_BUTTON: return {middle - 51, windowTop + 174};
            case NO_BUTTON: return {middle + 51, windowTop + 174};
            // Level with the buttons, in the reach of the first alone.
            case BESIDE_YES_BUTTON: return {middle - 51 - 36 - 20, windowTop + 174};
            default: return {middle + spot * 50, windowTop + 120};
        }
    }
    static Point OverMessage(int side) { return At(side < 0 ? LEFT_HALF : RIGHT_HALF); }
    static int ButtonOn(Spot spot) { return spot < 0 ? DialogScreen::YES : DialogScreen::NO; }
};

TEST_F(DialogTaps, TheSelectedButtonAnswersItsFirstTapAndAnotherIsOnlySelected) {
    const struct {
        int defaultSelect;
        std::vector<Spot> taps;  ///< the last of them answering
        int answer;
    } cases[] = {
        {DialogScreen::NO, {LEFT_HALF, LEFT_HALF}, DialogScreen::YES},
        // The button that the question opens on is drawn selected, and a tap on it answers.
        {DialogScreen::NO, {NO_BUTTON}, DialogScreen::NO},
        {DialogScreen::YES, {YES_BUTTON}, DialogScreen::YES},
        // Over the message its column only takes the first tap as a choice, and the next there answers.
        {DialogScreen::YES, {LEFT_HALF, LEFT_HALF}, DialogScreen::YES},
        {DialogScreen::NO, {RIGHT_HALF, RIGHT_HALF}, DialogScreen::NO},
        {DialogScreen::YES, {LEFT_HALF, YES_BUTTON}, DialogScreen::YES},
        // A tap on the other side moves the selection, and the next there answers.
        {DialogScreen::NO, {LEFT_HALF, RIGHT_HALF, RIGHT_HALF}, DialogScreen::NO},
        {DialogScreen::YES, {RIGHT_HALF, LEFT_HALF, RIGHT_HALF, RIGHT_HALF}, DialogScreen::NO},
        {DialogScreen::NO, {YES_BUTTON, YES_BUTTON}, DialogScreen::YES},
    };
    for (const auto& c : cases) {
        const auto question = Ask(c.defaultSelect);
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) {
            const Point at = At(c.taps[i]);
            Tap(at.x, at.y);
            ASSERT_TRUE(IsOpen(question)) << "tap " << i << " answered";
            EXPECT_EQ(question->select_, ButtonOn(c.taps[i]));
        }
        const Point last = At(c.taps.back());
        Tap(last.x, last.y);
        EXPECT_FALSE(IsOpen(question)) << "the last tap did not answer";
        EXPECT_EQ(question->result_, c.answer);
        Step(3);
    }
}

TEST_F(DialogTaps, OneTapOffTheButtonsCannotAnswerAQuestionThatOpensOnYes) {
    for (const Spot spot : {LEFT_HALF, RIGHT_HALF, BESIDE_YES_BUTTON}) {
        const auto question = Ask(DialogScreen::YES);
        const Point at = At(spot);
        Tap(at.x, at.y);
        EXPECT_TRUE(IsOpen(question)) << "a tap at " << spot << " answered";
        EXPECT_EQ(question->result_, -1);
        EXPECT_EQ(question->select_, ButtonOn(spot));
        FormManager::GetInstance().Pop();
        Step(3);
    }
}

TEST_F(DialogTaps, OneTapCannotAnswerYesToACarefulQuestion) {
    const auto question = DialogScreen::MakeCarefulQuestion("データを保存せず<br>ゲームを終了しますか");
    Show(question);
    const Point yes = OverMessage(LEFT_HALF);
    Tap(yes.x, yes.y);
    EXPECT_TRUE(IsOpen(question));
    EXPECT_EQ(question->select_, DialogScreen::YES);
}

TEST_F(DialogTaps, ANoticeAnswersItsFirstTap) {
    const auto notice = SubForm::MakeDialog("!", "");
    Show(notice);
    const Point over = OverMessage(RIGHT_HALF);
    Tap(over.x, over.y);
    EXPECT_FALSE(IsOpen(notice));
}

TEST_F(DialogTaps, AKeyTakesTheMarkAwaySoTheNextTapOnlySelects) {
    const auto question = Ask(DialogScreen::NO);
    const Point yes = OverMessage(LEFT_HALF);
    Tap(yes.x, yes.y);
    platform::Input::InjectKey(platform::KeyCode::RightArrow, true);
    Step(2);
    platform::Input::InjectKey(platform::KeyCode::RightArrow, false);
    Step(2);
    EXPECT_EQ(question->select_, DialogScreen::NO);
    Tap(yes.x, yes.y);
    ASSERT_TRUE(IsOpen(question));
    EXPECT_EQ(question->select_, DialogScreen::YES);
    platform::Input::InjectKey(platform::KeyCode::Return, true);
    Step(2);
    platform::Input::InjectKey(platform::KeyCode::Return, false);
    Step(2);
    EXPECT_FALSE(IsOpen(question));
    EXPECT_EQ(question->result_, DialogScreen::YES);
}

TEST_F(DialogTaps, TheButtonAKeySelectsAnswersTheNextTap) {
    const auto question = Ask(DialogScreen::NO);
    platform::Input::InjectKey(platform::KeyCode::LeftArrow, true);
    Step(2);
    platform::Input::InjectKey(platform::KeyCode::LeftArrow, false);
    Step(2);
    const Point yes = At(YES_BUTTON);
    Tap(yes.x, yes.y);
    EXPECT_FALSE(IsOpen(question));
    EXPECT_EQ(question->result_, DialogScreen::YES);
}

}  // namespace
}  // namespace game
