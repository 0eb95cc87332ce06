// Which windows still show when another form stands above them.

#include <memory>
#include <string>

#include "framework/graphics/drawn_texts.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

// Draws windows into a test picture and judges them by the texts recorded in the last frame, so a
// window counts as shown when its caption was drawn.
class WindowsBelowTheTop : public WindowDriver<GameTest>, public framework::GlScreenTest {
protected:
    WindowsBelowTheTop() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        framework::DrawnTexts::SetEnabled(true);
    }
    // The recording is a global switch, so it is turned off again for the tests that follow.
    ~WindowsBelowTheTop() override { framework::DrawnTexts::SetEnabled(false); }

    /// Whether the window, drawn as the form manager draws a form below the top, shows `caption`.
    bool Shows(SubForm& window, const std::string& caption) {
        // The window is drawn directly, not through the form manager, so the answer is its own
        // decision, made from what stands above it on the stack.
        Paint([&](Graphics& g) { window.Draw(g); });
        return LastFrameShows(caption);
    }

    static bool LastFrameShows(const std::string& caption) {
        for (const auto& drawn : framework::DrawnTexts::LastFrame()) {
            if (drawn.text == caption) return true;
        }
        return false;
    }

    // The top window is looked up anew in each round, because a pop is carried through by
    // ExecuteInitAndFinish(). The loop ends as soon as no window is on top.
    void CloseAll() {
        while (window_kit::TopWindow()) {
            window_kit::TopWindow()->Pop();
            forms.ExecuteInitAndFinish();
        }
    }
};

// The two windows behave in opposite ways. The school menu shows under a question only; the info
// menu shows under another menu or a form that is no window, but not under a question or a talk.
TEST_F(WindowsBelowTheTop, OnlyAMenuUnderAMenuOrAFormThatIsNoWindowOrTheWindowThatAsksAQuestionShows) {
    const auto talk = [] { return SubForm::MakeTalkForm2("Hello", {}, 0, 0, 0); };
    const auto question = [] { return SubForm::MakeDialog("Quit?", "Yes\tNo"); };
    const auto noWindow = [] { return std::make_shared<FormBase>(AppData::FORMID_TITLE); };
    const struct {
        int below;
        const char* caption;
        // A function, not a finished form, so that each form is made when its case runs.
        std::function<std::shared_ptr<FormBase>()> above;
        bool shown;
    } cases[] = {
        {SubForm::TYPE_SCHOOL_MENU, "設定変更", question, true},
        {SubForm::TYPE_SCHOOL_MENU, "設定変更", talk, false},
        {SubForm::TYPE_SCHOOL_MENU, "設定変更", noWindow, false},
        {SubForm::TYPE_MENU_INFO, "選手一覧", question, false},
        {SubForm::TYPE_MENU_INFO, "選手一覧", talk, false},
        {SubForm::TYPE_MENU_INFO, "選手一覧",
         [] { return std::make_shared<SubForm>(SubForm::TYPE_MENU_SYSTEM); }, true},
        {SubForm::TYPE_MENU_INFO, "選手一覧", noWindow, true},
    };
    for (const auto& c : cases) {
        const auto below = Open(c.below);
        // Without this check a caption that is not drawn at all would pass for a covered window.
        ASSERT_TRUE(Shows(*below, c.caption)) << c.below << " on top";
        forms.Push(c.above());
        forms.ExecuteInitAndFinish();
        EXPECT_EQ(Shows(*below, c.caption), c.shown) << c.below << " below " << forms.GetTopForm()->GetId();
        // The form above may be no window, and CloseAll() stops at such a form, so it is popped on
        // its own first.
        forms.GetTopForm()->Pop();
        forms.ExecuteInitAndFinish();
        CloseAll();
    }
}

// A question stands over the window that asked it, frame after frame, and what that window covered stays
// covered.
TEST_F(WindowsBelowTheTop, AQuestionKeepsTheWindowThatAskedItInSight) {
    // Three layers are stacked here: the school menu, the settings over it and then the question.
    // Drawing through the form manager, the settings must hide the menu at first.
    Open(SubForm::TYPE_SCHOOL_MENU);
    Open(SubForm::TYPE_CONFIG);
    Paint([&](Graphics& g) { forms.Draw(g); });
    ASSERT_TRUE(LastFrameShows("効果音"));
    ASSERT_FALSE(LastFrameShows("遊び方"));

    Open(SubForm::MakeDialog("Quit?", "Yes\tNo"));
    // Several frames are drawn because the choice of what shows must hold beyond the first. The
    // question brings back the settings under it, but must not uncover the menu one layer further
    // down.
    for (int frame = 0; frame < 3; ++frame) {
        Wait(1);
        Paint([&](Graphics& g) { forms.Draw(g); });
        EXPECT_TRUE(LastFrameShows("Quit?")) << frame;
        EXPECT_TRUE(LastFrameShows("効果音")) << frame;
        EXPECT_FALSE(LastFrameShows("遊び方")) << frame;
    }
    CloseAll();
}

}  // namespace
}  // namespace game
