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

    std::shared_ptr<SubForm> Ask(int defaultSelect) {
        auto question = SubForm::MakeDialog("?", SubForm::LT("はい\tいいえ"), defaultSelect);
        FormManager::GetInstance().Push(question);
        Step(3);
        return question;
    }

    static bool IsOpen(const std::shared_ptr<SubForm>& question) {
        return FormManager::GetInstance().GetTopForm() == question;
    }

    /// Over the message, which lies between y 91 and 169 of the window, at a quarter of its width from the
    /// middle; nowhere near a button, which stands at y 164 and below.
    static Point OverMessage(int side) {
        const int x = View().GetGameWidth() / 2 + side * 50;
        const int y = (View().GetGameHeight() - 240) / 2 - 11 + 120;
        return {x, y};
    }
};

constexpr int LEFT_HALF = -1, RIGHT_HALF = 1;

TEST_F(DialogTaps, TheSelectedButtonAnswersItsFirstTapAndAnotherIsOnlySelected) {
    const struct {
        int defaultSelect;
        std::vector<int> taps;  ///< the halves of the message tapped, the last of them answering
        int answer;
    } cases[] = {
        {DialogScreen::NO, {LEFT_HALF, LEFT_HALF}, DialogScreen::YES},
        // The button that the question opens on is drawn selected, and a tap in its column answers.
        {DialogScreen::NO, {RIGHT_HALF}, DialogScreen::NO},
        {DialogScreen::YES, {LEFT_HALF}, DialogScreen::YES},
        // A tap on the other side moves the selection, and the next there answers.
        {DialogScreen::NO, {LEFT_HALF, RIGHT_HALF, RIGHT_HALF}, DialogScreen::NO},
        {DialogScreen::YES, {RIGHT_HALF, LEFT_HALF, RIGHT_HALF, RIGHT_HALF}, DialogScreen::NO},
    };
    for (const auto& c : cases) {
        const auto question = Ask(c.defaultSelect);
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) {
            const Point at = OverMessage(c.taps[i]);
            Tap(at.x, at.y);
            ASSERT_TRUE(IsOpen(question)) << "tap " << i << " answered";
            EXPECT_EQ(question->select_, c.taps[i] == LEFT_HALF ? DialogScreen::YES : DialogScreen::NO);
        }
        const Point last = OverMessage(c.taps.back());
        Tap(last.x, last.y);
        EXPECT_FALSE(IsOpen(question)) << "the last tap did not answer";
        EXPECT_EQ(question->result_, c.answer);
        Step(3);
    }
}

TEST_F(DialogTaps, OneTapCannotAnswerYesToACarefulQuestion) {
    const auto question = DialogScreen::MakeCarefulQuestion("データを保存せず<br>ゲームを終了しますか");
    FormManager::GetInstance().Push(question);
    Step(3);
    const Point yes = OverMessage(LEFT_HALF);
    Tap(yes.x, yes.y);
    EXPECT_TRUE(IsOpen(question));
    EXPECT_EQ(question->select_, DialogScreen::YES);
}

TEST_F(DialogTaps, ANoticeAnswersItsFirstTap) {
    const auto notice = SubForm::MakeDialog("!", "");
    FormManager::GetInstance().Push(notice);
    Step(3);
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
    const Point yes = OverMessage(LEFT_HALF);
    Tap(yes.x, yes.y);
    EXPECT_FALSE(IsOpen(question));
    EXPECT_EQ(question->result_, DialogScreen::YES);
}

}  // namespace
}  // namespace game
