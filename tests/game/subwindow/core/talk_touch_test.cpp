// A talk read with the mouse, in the real engine: a click while a page types shows the rest of it, and only
// the next click goes on.

#include <gtest/gtest.h>

#include <string>

#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "platform/fault.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

class TalkTaps : public ViewTest {
protected:
    void SetUp() override { Start(1280, 720); }
    void TearDown() override {
        EXPECT_TRUE(platform::ReportedFaults().empty());
        ViewTest::TearDown();
    }

    /// One page that types for several seconds, forty characters a second, and nothing after it.
    std::shared_ptr<SubForm> ShowLongTalk() {
        std::string page;
        for (int i = 0; i < 160; ++i) page += "あ";
        // A student's talk that names nobody, so that no figure has to be drawn.
        AppData::talks_ = {"1\t-1\t0\t-1\t" + page};
        auto talk = SubForm::MakeTalkForm(0, {});
        FormManager::GetInstance().Push(talk);
        // Long enough to be seen: a window that comes up on its own takes no click before.
        Step(12);
        return talk;
    }

    static bool IsOpen(const std::shared_ptr<SubForm>& talk) {
        return FormManager::GetInstance().GetTopForm() == talk;
    }

    /// A desktop mouse sends press and release a few milliseconds apart: both land before the next frame.
    static void Click(int x, int y) {
        Move(x, y);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, true);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, false);
        Step(4);
    }
    /// The button held down for two frames, as a slower hand does.
    static void SlowClick(int x, int y) {
        Move(x, y);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, true);
        Step(2);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, false);
        Step(4);
    }
};

TEST_F(TalkTaps, AClickWhileThePageTypesShowsItAllAndOnlyTheNextGoesOn) {
    const struct {
        const char* name;
        void (*click)(int, int);
    } hands[] = {{"quick", Click}, {"slow", SlowClick}};
    for (const auto& hand : hands) {
        const auto talk = ShowLongTalk();
        const int x = View().GetGameWidth() / 2, y = View().GetGameHeight() / 2;
        hand.click(x, y);
        ASSERT_TRUE(IsOpen(talk)) << hand.name << ": the first click left a page that was still typing";
        // Well before the page could have typed itself out: the first click has shown all of it.
        Step(12);
        hand.click(x, y);
        EXPECT_FALSE(IsOpen(talk)) << hand.name << ": the second click did not go on";
        Step(12);
    }
}

}  // namespace
}  // namespace game
