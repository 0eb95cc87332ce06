#include <gmock/gmock.h>

#include "framework/base/j_thread.h"
#include "framework/graphics/balloon_room.h"
#include "framework/io/save_recorder.h"
#include "framework/online/orvane_base.h"
#include "platform/fault.h"
#include "platform/overlay.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FormStack : public testing::Test {
protected:
    void SetUp() override { app.Start(); }

    std::shared_ptr<TestForm> Pushed(int id) {
        auto form = std::make_shared<TestForm>(id);
        forms.Push(form);
        return form;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& form : forms.formStack_) ids.push_back(form->GetId());
        return ids;
    }
    std::vector<int> UpdatesPerStep(int steps) {
        std::vector<int> counts;
        for (int i = 0; i < steps; ++i) {
            app.root->updates = 0;
            app.Step();
            counts.push_back(app.root->updates);
        }
        return counts;
    }

    TestApp app;
    FormManagerBase& forms = app.forms;
};

TEST_F(FormStack, PushPlacesAFormRelativeToALivePosition) {
    const auto one = Pushed(1);
    const auto two = Pushed(2);
    forms.Push(one.get(), std::make_shared<TestForm>(3));
    EXPECT_THAT(Ids(), ElementsAre(0, 1, 2, 3)) << "a new position counts as none";
    app.Step();
    forms.Push(one.get(), std::make_shared<TestForm>(4));
    forms.Push(two.get(), std::make_shared<TestForm>(5), true);
    forms.Push(nullptr, std::make_shared<TestForm>(6), true);
    forms.Push(one);
    app.Step();
    EXPECT_THAT(Ids(), ElementsAre(6, 0, 4, 5, 2, 3, 1));
    EXPECT_EQ(one->inits, 1) << "a moved form is not restarted";
}

TEST_F(FormStack, OnlyTheTopFormIsUpdatedAndOnlyMainWindowsShowBelowIt) {
    const auto middle = Pushed(1);
    middle->mainWindow = false;
    const auto top = Pushed(2);
    app.Step(3);
    EXPECT_EQ(app.root->updates, 1);
    EXPECT_EQ(app.root->draws, 4);
    EXPECT_EQ(middle->updates, 0);
    EXPECT_EQ(middle->draws, 1) << "only in the full redraw after the push";
    EXPECT_EQ(top->updates, 3);
    EXPECT_EQ(top->continuousUpdate_, 3);
}

TEST(FormStackWithoutFocus, KeepsThePictureOfTheLastFrameWhilePlayStandsStill) {
    for (const bool topAsksForAll : {true, false}) {
        TestApp app;
        app.Start();
        const auto middle = std::make_shared<TestForm>(1);
        middle->mainWindow = false;
        app.forms.Push(middle);
        const auto top = std::make_shared<TestForm>(2);
        top->mainWindow = false;
        // As a talk over a window does: each of its updates asks for the forms below.
        if (topAsksForAll) top->onUpdate = [&] { app.forms.DrawAllForms(); };
        app.Step(2);
        app.forms.Push(top);
        app.Step(2);
        const int shown = middle->draws;
        app.EngineFocus(false);
        app.Step(3);
        EXPECT_EQ(top->updates, 2) << topAsksForAll;
        EXPECT_EQ(middle->draws, shown + (topAsksForAll ? 3 : 0)) << topAsksForAll;
    }
}

TEST_F(FormStack, AFormThatPopsItselfUncoversTheOneBelowInTheSameStep) {
    app.root->SetSoftLabel("Save", "Menu");
    const auto top = Pushed(1);
    top->onUpdate = [&] { top->Pop(); };
    app.Step();
    EXPECT_THAT(Ids(), ElementsAre(0));
    EXPECT_EQ(top->finishes, 1);
    EXPECT_EQ(app.root->updates, 2);
    EXPECT_EQ(Canvas::GetInstance().GetSoftLabelR(), "Menu");
}

TEST_F(FormStack, ChangingKeepsADeeperFormButRestartsTheRunningOne) {
    const auto top = Pushed(1);
    top->onUpdate = [&] { forms.ChangeCurrentForm(app.root); };
    app.Step();
    EXPECT_THAT(Ids(), ElementsAre(0));
    EXPECT_EQ(app.root->inits, 1);

    app.root->onUpdate = [&] {
        if (app.root->inits == 1) forms.ChangeCurrentForm(app.root);
    };
    app.Step();
    EXPECT_EQ(app.root->inits, 2);
    EXPECT_EQ(app.root->finishes, 0);
}

TEST_F(FormStack, AnInitThatDeclinesIsAskedAgainAndWarnedAboutOnce) {
    const auto slow = Pushed(1);
    slow->onInit = [&] { return slow->inits > 3; };
    app.Step();
    EXPECT_EQ(slow->updates + slow->draws, 0);
    app.Step();
    EXPECT_EQ(slow->updates, 1);
    const auto toasts = platform::Overlay::GetTexts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_THAT(toasts[0].text, HasSubstr("TestForm の Init() で false"));
}

TEST_F(FormStack, AFormsOwnUpdateRateCarriesTheRemainder) {
    const struct {
        int rate;
        std::vector<int> counts;
    } cases[] = {{30, {1, 2, 1, 2}}, {20, {1, 1, 1, 1}}, {40, {3, 3, 3, 3}}, {10, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        forms.Deactivate();
        app.root->updateFrameRate_ = c.rate;
        EXPECT_EQ(UpdatesPerStep(4), c.counts) << c.rate;
    }
}

TEST_F(FormStack, FrameSkipCatchesUpOnAtMostOneFrame) {
    app.root->frameSkip_ = true;
    const struct { int gap, updates; } cases[] = {{75, 1}, {96, 2}, {999, 2}, {1000, 1}};
    for (const auto& c : cases) {
        platform::Clock::Advance(c.gap - platform::Clock::VIRTUAL_FRAME_MILLIS);
        EXPECT_THAT(UpdatesPerStep(1), ElementsAre(c.updates)) << c.gap;
    }
}

TEST_F(FormStack, AnExceptionWhileDrawingIsAFaultButPlayGoesOn) {
    app.root->onDraw = [](Graphics&) { throw std::runtime_error("smudge"); };
    const auto above = Pushed(1);
    EXPECT_TRUE(app.Step(2));
    EXPECT_EQ(above->draws, 0);
    EXPECT_THAT(platform::ReportedFaults(), ElementsAre(HasSubstr("smudge")));
}

// Each form's speaker stands under a button of the other: the window's button covers the speaker below it,
// who keeps his place, while the window's speaker moves off the button of the screen below.
TEST_F(FormStack, ABalloonGoesUnderTheButtonsOfAFormOverItAndKeepsOffThoseBelow) {
    PointF belowMove, aboveMove;
    app.root->onDraw = [&](Graphics& g) {
        BalloonRoom::KeepOff(g, 200, 100, 40, 30);
        belowMove = BalloonRoom::MoveClear(g, 10, 10, 100, 20);
    };
    const auto above = Pushed(1);
    above->onDraw = [&](Graphics& g) {
        BalloonRoom::KeepOff(g, 0, 0, 40, 40);
        aboveMove = BalloonRoom::MoveClear(g, 180, 100, 100, 20);
    };
    app.Step(3);
    EXPECT_EQ(belowMove, PointF{});
    EXPECT_NE(aboveMove, PointF{});
}

// A bar of the screen below runs across the view under a window: the window's speech over the covered part of
// the bar keeps its place, one over the part beside the window moves off it onto the window.
TEST_F(FormStack, ABalloonKeepsOffOnlyWhatNoWindowOverItCovers) {
    app.root->onDraw = [](Graphics& g) { BalloonRoom::KeepOff(g, 0, 100, 240, 20); };
    const auto above = Pushed(1);
    PointF onTheWindow, besideIt, underAWindowBelow;
    above->onDraw = [&](Graphics& g) {
        BalloonRoom::Cover(g, 40, 40, 160, 160);
        onTheWindow = BalloonRoom::MoveClear(g, 60, 100, 100, 20);
        besideIt = BalloonRoom::MoveClear(g, 10, 100, 60, 20);
        // A window of the speaker's own layer or below covers nothing of what he keeps off.
        BalloonRoom::KeepOff(g, 60, 150, 100, 10);
        underAWindowBelow = BalloonRoom::MoveClear(g, 60, 145, 100, 10);
    };
    app.Step(3);
    EXPECT_EQ(onTheWindow, PointF{});
    EXPECT_EQ(besideIt, (PointF{30, 0}));
    EXPECT_NE(underAWindowBelow, PointF{});
}

// A speech beside a button of its own window, while a talk over them covers the button and once the talk has
// closed: from the first repaint without the talk, what the talk covered is in sight again and kept off.
TEST_F(FormStack, WhatAClosedWindowCoveredIsKeptOffFromTheFirstRepaintWithoutIt) {
    const auto list = Pushed(1);
    std::vector<PointF> moves;
    list->onDraw = [&](Graphics& g) {
        BalloonRoom::KeepOff(g, 0, 100, 40, 20);
        moves.push_back(BalloonRoom::MoveClear(g, 10, 100, 60, 20));
    };
    const auto talk = Pushed(2);
    talk->onDraw = [](Graphics& g) { BalloonRoom::Cover(g, 0, 0, 240, 240); };
    app.Step(3);
    EXPECT_EQ(moves.back(), PointF{});
    forms.Pop(talk);
    moves.clear();
    app.Step(1);
    EXPECT_THAT(moves, ElementsAre(PointF{30, 0}));
}

// A menu gives way to the window chosen from it in one step: the new window's speech, where a button of the
// menu stood, keeps its place from the first repaint, as nothing of the window's own stands there.
TEST_F(FormStack, AWindowThatTakesAClosedMenusPlaceKeepsOffNoneOfItsButtons) {
    const auto menu = Pushed(1);
    menu->onDraw = [](Graphics& g) { BalloonRoom::KeepOff(g, 0, 100, 40, 20); };
    app.Step(3);
    forms.Pop(menu);
    std::vector<PointF> moves;
    Pushed(2)->onDraw = [&](Graphics& g) { moves.push_back(BalloonRoom::MoveClear(g, 10, 100, 60, 20)); };
    app.Step(1);
    EXPECT_THAT(moves, ElementsAre(PointF{}));
}

// Speeches of the screen below, by a window over it as the last repaint drew it: one that runs under the
// window's edge comes out from under it, one that stands wholly under the window is not seen and stays.
TEST_F(FormStack, ASpeechBelowComesOutFromUnderTheEdgeOfAWindowOverIt) {
    std::optional<BalloonRoom::Speech> underTheEdge, underTheWindow;
    app.root->onDraw = [&](Graphics& g) {
        underTheEdge = BalloonRoom::PlaceSpeech(g, {20, 100, 60, 120}, {50, 130}, 45, 55);
        underTheWindow = BalloonRoom::PlaceSpeech(g, {80, 100, 120, 120}, {100, 130}, 95, 105);
    };
    const auto above = Pushed(1);
    above->onDraw = [&](Graphics& g) { BalloonRoom::Cover(g, 40, 40, 160, 160); };
    app.Step(3);
    ASSERT_TRUE(underTheEdge && underTheWindow);
    // No way sideways keeps its tail under it: it goes above the window, the nearer way.
    EXPECT_EQ(underTheEdge->move, (PointF{0, -80}));
    EXPECT_EQ(underTheWindow->move, PointF{});
}

TEST_F(FormStack, AnAsynchronousChangeStartsTheFormOnAWorker) {
    const auto next = std::make_shared<TestForm>(1);
    next->onInit = [&] {
        EXPECT_FALSE(app.CheckUiThread());
        JThread::Sleep(200);
        return true;
    };
    forms.ChangeCurrentForm(next, true);
    app.Step(2);
    EXPECT_EQ(forms.GetTargetFps(), 120);
    EXPECT_EQ(next->updates + next->draws, 0);
    app.Step(5);
    EXPECT_THAT(Ids(), ElementsAre(1));
    EXPECT_GT(next->updates, 0);
    EXPECT_THAT(platform::ReportedFaults(), ElementsAre());
}

TEST_F(FormStack, AWorkerMayChangeTheFormWhileTheStepIsParked) {
    JThread([&] { forms.ChangeCurrentForm(std::make_shared<TestForm>(1)); }).Start();
    app.Step(3);
    EXPECT_THAT(Ids(), ElementsAre(1));
}

TEST_F(FormStack, AGameSaveReservedInAnUpdateIsWrittenAtTheEndOfTheStep) {
    struct Recorder : SaveRecorder {
        void OnSaveGame(bool) override { ++saves; }
        int saves = 0;
    } recorder;
    const test::ValueScope current(SaveRecorder::objectInstance_, &recorder);
    app.root->onUpdate = [&] {
        recorder.SaveGame(true, false);
        EXPECT_EQ(recorder.saves, 0);
    };
    app.Step();
    EXPECT_EQ(recorder.saves, 1);
}

TEST_F(FormStack, TheServiceIsUpdatedOncePerStepBeforeTheTopForm) {
    struct Service : OrvaneBase {
        explicit Service(const TestForm& top) : top(top) { instance_ = this; }
        ~Service() override { instance_ = nullptr; }
        void Update() override { topUpdatesSeen.push_back(top.updates); }
        void Save() override {}
        void SaveAll() override {}
        const TestForm& top;
        std::vector<int> topUpdatesSeen;
    } service(*app.root);
    const int before = app.root->updates;
    app.Step(3);
    EXPECT_THAT(service.topUpdatesSeen, ElementsAre(before, before + 1, before + 2));
}

struct SaveToast {
    const char* language;
    const char* locale;
    const char* text;
};

void PrintTo(const SaveToast& toast, std::ostream* out) {
    *out << toast.language;
}

class ReservedSave : public testing::TestWithParam<SaveToast> {};

TEST_P(ReservedSave, AServiceSaveThatFailsThreeTimesIsShownToThePlayer) {
    TestApp app(GetParam().locale);
    app.Start();
    // Gone before the application quits, so that quitting tries no save of its own.
    struct Service : OrvaneBase {
        Service() { instance_ = this; }
        void Save() override { FAIL() << "the reservation was lowered"; }
        void SaveAll() override { ++attempts, throw std::runtime_error("disk full"); }
        int attempts = 0;
    } service;
    service.SetReserveSave(true);
    service.SetReserveSave(false);
    EXPECT_TRUE(app.Step(2));
    EXPECT_EQ(service.attempts, 3);
    EXPECT_EQ(platform::Overlay::GetTexts().at(0).text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(, ReservedSave,
                         testing::Values(SaveToast{"Japanese", "ja_JP", "セーブに失敗しました。"},
                                         SaveToast{"English", "en_US", "The game could not be saved."}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace framework
