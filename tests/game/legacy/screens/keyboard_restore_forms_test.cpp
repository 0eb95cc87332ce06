/*
 * Runs the restore screen where no store can be reached, and checks what it leaves on the form
 * stack. A background result ends the wait, and the following frame closes the screen and puts up
 * a message dialog, with the follow-up form above it if one was given. A last test checks the
 * values that a new keyboard form starts with.
 */
#include "game/legacy/screens/keyboard_restore_forms.h"

#include <gtest/gtest.h>

#include "game/subwindow/core/sub_form.h"
#include "platform/threads.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/game/window_driver.h"

namespace legacy::screens {
namespace {

using RestoreScreen = game::WindowDriver<game::GameTest>;

TEST_F(RestoreScreen, WithoutAStoreShowsItsMessageBelowTheFollowUpForm) {
    auto next = std::make_shared<game::MyFormBase>(1234);
    auto restore = std::make_shared<RestoreForm>(next);
    forms.Push(restore);
    forms.ExecuteInitAndFinish();
    // The result is -1 until the attempt ends, so the test polls for it instead of counting
    // frames.
    ASSERT_TRUE(platform::Threads::WaitUntil([&] { return restore->Result() != -1; }, 5000));
    EXPECT_EQ(restore->Result(), 0);
    // Having a result does not close the form; the frame run by Wait(1) does.
    EXPECT_TRUE(restore->IsAlive());
    Wait(1);
    EXPECT_FALSE(restore->IsAlive());
    ASSERT_EQ(forms.GetTopForm(), next);
    // The follow-up form is the top one, so the dialog beneath it is at count - 2.
    const auto below = forms.GetForm(forms.GetFormsNum() - 2);
    EXPECT_NE(std::dynamic_pointer_cast<game::SubForm>(below), nullptr);
    EXPECT_EQ(restore->Message(), "通信に失敗しました");
}

TEST_F(RestoreScreen, TellsOfAMissingStoreInTheGamesLanguage) {
    const framework::LanguageScope language;
    framework::Language::language_ = framework::Language::ENGLISH;
    auto restore = std::make_shared<RestoreForm>(nullptr);
    forms.Push(restore);
    forms.ExecuteInitAndFinish();
    ASSERT_TRUE(platform::Threads::WaitUntil([&] { return restore->Result() != -1; }, 5000));
    EXPECT_EQ(restore->Message(), framework::Language::LT("通信に失敗しました"));
    // The check above would also pass if LT gave its key back untouched; this one proves that a
    // translation was found.
    EXPECT_NE(restore->Message(), "通信に失敗しました");
}

TEST_F(RestoreScreen, WithoutAFollowUpFormOnlyTheDialogComes) {
    auto restore = std::make_shared<RestoreForm>(nullptr);
    forms.Push(restore);
    forms.ExecuteInitAndFinish();
    ASSERT_TRUE(platform::Threads::WaitUntil([&] { return restore->Result() != -1; }, 5000));
    Wait(1);
    EXPECT_NE(std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm()), nullptr);
}

TEST(KeyboardFormMaking, KeepsTheCallersTagAndText) {
    const auto form = KeyboardForm::MakeKeyboardForm(7, "Name", "Taro", 8);
    EXPECT_EQ(form->inputID_, 7);
    EXPECT_EQ(form->text_, "Taro");
    EXPECT_EQ(form->maxLength_, 8);
    EXPECT_FALSE(form->resultText_);
    EXPECT_FALSE(form->isChange_);
}

}  // namespace
}  // namespace legacy::screens
