#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "tests/support/framework/test_app.h"

namespace framework {
namespace {

using platform::Input;
using platform::InputEvent;
using platform::KeyCode;
using testing::ElementsAre;

class CanvasInput : public testing::Test {
protected:
    void SetUp() override {
        app.root->onDraw = [&](Graphics&) { app.surface.AddTouchComponent(1, 0, 0, 480, 240, 0, nullptr); };
        app.surface.onTouch = [&](const TouchEvent& evt) { touches.push_back(evt); };
        app.Start();
    }
    /// One character per step: '#' where `query` holds.
    std::string Trace(int steps, const std::function<bool(Canvas&)>& query) {
        std::string trace;
        app.root->onUpdate = [&] { trace += query(Canvas::GetInstance()) ? '#' : '.'; };
        app.Step(steps);
        app.root->onUpdate = [] {};
        return trace;
    }
    std::vector<int> Of(int type, int TouchEvent::*field) const {
        std::vector<int> values;
        for (const TouchEvent& evt : touches) {
            if (evt.type == type) values.push_back(evt.*field);
        }
        return values;
    }

    TestApp app;
    std::vector<TouchEvent> touches;
};

TEST_F(CanvasInput, AHeldKeyPulsesOnceAndRepeatsOnlyWhileAlone) {
    const auto repeats = [](Canvas& c) { return c.CheckKeyRepeat(Canvas::KEY_DOWN); };
    Input::InjectKey(KeyCode::DownArrow, true);
    EXPECT_EQ(Trace(13, repeats), "#.........###");
    Input::InjectKey(KeyCode::Z, true);
    EXPECT_EQ(Trace(3,
                    [](Canvas& c) {
                        return c.CheckKeyPulse(Canvas::KEY_SELECT) && !c.CheckKeyPulse(Canvas::KEY_SELECT);
                    }),
              "#..");
    EXPECT_EQ(Trace(2, repeats), "..");
}

TEST_F(CanvasInput, EveryKeyPressPulsesOnceHoweverShort) {
    // Each frame samples the platform once and runs one step. A window that opens or closes around the press
    // must not swallow it, nor see it twice.
    int pulses = 0;
    const auto countPulses = [&] { pulses += Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT); };
    app.root->onUpdate = countPulses;
    const auto window = [&] {
        auto form = std::make_shared<TestForm>();
        form->onUpdate = countPulses;
        return form;
    };
    const struct {
        const char* name;
        std::vector<int> framesBetween;  ///< from the press to the release, one entry per press
        std::function<void()> whilePressed;
    } cases[] = {
        {"down and up in one sample", {0}, [] {}},
        {"down and up a frame apart", {1}, [] {}},
        {"three quick presses", {0, 0, 0}, [] {}},
        {"as a window opens", {0}, [&] { app.forms.Push(window()); }},
        {"as a window closes",
         {0},
         [&] {
             app.forms.Push(window());
             app.Step(3);
             app.forms.Pop();
         }},
    };
    for (const auto& c : cases) {
        pulses = 0;
        c.whilePressed();
        for (const int frames : c.framesBetween) {
            Input::InjectKey(KeyCode::Return, true);
            app.Step(frames);
            Input::InjectKey(KeyCode::Return, false);
        }
        app.Step(8);
        EXPECT_EQ(pulses, static_cast<int>(c.framesBetween.size())) << c.name;
        while (app.forms.GetTopForm() != app.root) {
            app.forms.Pop();
            app.Step(2);
        }
    }
}

TEST_F(CanvasInput, VirtualPressesLastAsLongAsTheirKind) {
    Canvas& canvas = Canvas::GetInstance();
    const auto anyHeld = [](Canvas& c) { return c.CheckKeyState(~0); };
    canvas.KeyClick(Canvas::KEY_SELECT);
    EXPECT_EQ(Trace(2, anyHeld), "#.");
    canvas.KeyDown(Canvas::KEY_SOFT1, true);
    EXPECT_EQ(Trace(2, anyHeld), "#.");
    canvas.KeyDown(Canvas::KEY_LEFT, false);
    EXPECT_EQ(Trace(1, [](Canvas& c) { return c.CheckKeyPulse(Canvas::KEY_LEFT); }), ".");
    EXPECT_EQ(Trace(2, anyHeld), "##");
    canvas.KeyUp(Canvas::KEY_LEFT);
    EXPECT_EQ(Trace(1, anyHeld), ".");
}

TEST_F(CanvasInput, EscapePressesTheSoftKeyThatSaysBack) {
    const struct {
        std::string left, right, third;
        int key;
    } cases[] = {{"", "戻る", "", Canvas::KEY_SOFT2},
                 {"BACK", "", "", Canvas::KEY_SOFT1},
                 {"", "", "Back", Canvas::KEY_SOFT3}};
    for (const auto& c : cases) {
        app.root->SetSoftLabel(c.left, c.right, c.third);
        app.Step();
        Input::InjectKey(KeyCode::Escape, true);
        Input::InjectKey(KeyCode::Escape, false);
        EXPECT_EQ(Trace(3, [&](Canvas& canvas) { return canvas.CheckKeyState(c.key); }), "#..") << c.key;
    }
}

TEST_F(CanvasInput, AClickBetweenTwoFramesReachesTheRegionInLocalUnits) {
    Input::InjectMouseMove(101, 60);
    Input::InjectMouseButton(platform::MouseButton::Left, true);
    Input::InjectMouseButton(platform::MouseButton::Left, false);
    app.Step(4);
    EXPECT_THAT(Of(TouchEvent::TYPE_CLICK, &TouchEvent::x), ElementsAre(50));
    EXPECT_THAT(Of(TouchEvent::TYPE_CLICK, &TouchEvent::y), ElementsAre(30));
}

TEST_F(CanvasInput, AClickWithinOneFrameIsPressedHeldAndReleased) {
    const auto types = [&] {
        std::string seen;
        for (const TouchEvent& evt : std::exchange(touches, {})) seen += "DUELMCXG.....O"[evt.type];
        return seen;
    };
    const struct {
        const char* name;
        platform::InputEvent::Type down, up;
    } pointers[] = {{"mouse", InputEvent::Type::MouseDown, InputEvent::Type::MouseUp},
                    {"finger", InputEvent::Type::FingerDown, InputEvent::Type::FingerUp}};
    app.Step(10);
    for (const auto& pointer : pointers) {
        Input::InjectMouseMove(101, 60);
        Input::Inject({.type = pointer.down, .x = 101, .y = 60});
        Input::Inject({.type = pointer.up, .x = 101, .y = 60});
        std::vector<std::string> steps;
        for (int step = 0; step < 5; ++step) {
            app.Step();
            steps.push_back(types());
        }
        // Entered, held and down; held once more; then clicked, lifted, left and lost.
        EXPECT_THAT(steps, ElementsAre("", "EOD", "O", "CULX", "")) << pointer.name;
    }
}

TEST_F(CanvasInput, ATouchReachesOnlyTheFormItWentDownOn) {
    // A picture over the root that the first touch on it puts away.
    constexpr int ROOT = 'r', WINDOW = 'w';
    const auto window = std::make_shared<TestForm>(1);
    window->onDraw = [&](Graphics&) { app.surface.AddTouchComponent(WINDOW, 0, 0, 480, 240, 0, nullptr); };
    app.root->onDraw = [&](Graphics&) { app.surface.AddTouchComponent(ROOT, 0, 0, 480, 240, 0, nullptr); };
    bool rootOpensWindow = false, windowClosesOnTouch = true;
    std::string seen;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type == TouchEvent::TYPE_CANCEL) return;
        seen += fmt::format(" {:c}{}", evt.component->id, "DUELMCXG.....O"[evt.type]);
        if (evt.type != TouchEvent::TYPE_DOWN) return;
        if (evt.component->id == WINDOW && windowClosesOnTouch) window->Pop();
        if (evt.component->id == ROOT && rootOpensWindow) app.forms.Push(window);
    };
    const auto lift = [&] {
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        app.Step(3);
        seen.clear();
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(3);
        return std::exchange(seen, "");
    };
    Input::InjectMouseMove(101, 60);
    app.Step(10);

    // Long enough for the window to be seen: before that, it takes no press.
    app.forms.Push(window);
    app.Step(10);
    EXPECT_EQ(lift(), "") << "the window closed under the finger, and the root does not get the rest";
    // The root's region, uncovered, takes a press once half a second has passed.
    app.Step(10);
    rootOpensWindow = true;
    EXPECT_EQ(lift(), "") << "the root opened a window under the finger, which does not get the rest";
    rootOpensWindow = windowClosesOnTouch = false;
    EXPECT_EQ(lift(), " wO wC wU wL wX") << "the next touch is the window's";
}

TEST_F(CanvasInput, APressMadeBeforeAWindowOpenedIsNotTheWindows) {
    // A talk over the whole screen that a step of the root opens, as a story that starts at an hour does,
    // and that pages when the finger lifts. The press falls just before the step that opens it, or in the
    // first moments of the talk, before anyone could have seen it come.
    constexpr int ROOT = 'r', TALK = 't';
    const auto talk = std::make_shared<TestForm>(1);
    talk->onDraw = [&](Graphics&) { app.surface.AddTouchComponent(TALK, 0, 0, 480, 240, 0, nullptr); };
    app.root->onDraw = [&](Graphics&) {
        if (app.forms.GetTopForm() == app.root)
            app.surface.AddTouchComponent(ROOT, 0, 0, 480, 240, 0, nullptr);
    };
    bool opensTalk = false;
    app.root->onUpdate = [&] {
        if (std::exchange(opensTalk, false)) app.forms.Push(talk);
    };
    std::string seen;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type == TouchEvent::TYPE_UP || evt.type == TouchEvent::TYPE_CLICK)
            seen += fmt::format(" {:c}{}", evt.component->id, "DUELMCXG.....O"[evt.type]);
    };
    const auto press = [&](int framesHeld) {
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        app.Step(framesHeld);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(3);
        return std::exchange(seen, "");
    };
    Input::InjectMouseMove(101, 60);
    app.Step(10);

    const struct {
        int framesShown;  ///< from the step that opens the talk to the press
        int framesHeld;
        std::string seen;
        bool atAKey = false;  ///< the step opens it on reading the player's key, as a menu's entry does
    } cases[] = {
        {0, 1, ""},
        {0, 3, ""},
        {0, 20, ""},
        // The press reaches the regions a frame after it was made, 50 ms more than the frames shown.
        {1, 1, ""},
        {1, 20, ""},
        {4, 1, ""},
        {8, 1, ""},        // 450 ms: the last of its first moments
        {9, 1, " tC tU"},  // 500 ms: the talk has been seen
        {1, 1, " tC tU", true},
    };
    for (const auto& c : cases) {
        if (c.atAKey) Input::InjectKey(KeyCode::Return, true), Input::InjectKey(KeyCode::Return, false);
        opensTalk = true;
        app.Step(c.framesShown);
        EXPECT_EQ(press(c.framesHeld), c.seen)
            << c.framesShown << " frames shown, held for " << c.framesHeld << (c.atAKey ? ", at a key" : "");
        EXPECT_EQ(talk, app.forms.GetTopForm());
        app.Step(20);
        EXPECT_EQ(press(1), " tC tU") << "the next press is the talk's";
        app.forms.Pop();
        app.Step(20);
    }

    // A talk that opens while the finger drags over the root has come on its own all the same: the finger's
    // moves are no bidding.
    Input::InjectMouseButton(platform::MouseButton::Left, true);
    app.Step(10);
    for (const float x : {110, 120, 130, 140}) {
        Input::InjectMouseMove(x, 60);
        opensTalk = x == 140;
        app.Step();
    }
    Input::InjectMouseButton(platform::MouseButton::Left, false);
    app.Step(2);
    EXPECT_EQ(press(1), "") << "a press just after a drag that a talk opened over";
    EXPECT_EQ(talk, app.forms.GetTopForm());
}

TEST_F(CanvasInput, ASecondClickMeantForAClosingWindowsButtonIsNoClickOnWhatItUncovers) {
    // A window whose Back stands where the root's menu button stands. As on the game's screens, only the top
    // form registers its buttons, and a button answers when the finger lifts: the menu button opens the
    // window and Back closes it.
    constexpr int MENU = 'm', BACK = 'b', NEXT_BACK = 'n';
    const auto button = [&](const FormBase& form, int id) {
        if (app.forms.GetTopForm().get() == &form)
            app.surface.AddTouchComponent(id, 380, 180, 80, 50, 0, nullptr);
    };
    const auto window = std::make_shared<TestForm>(1);
    window->onDraw = [&](Graphics&) { button(*window, BACK); };
    app.root->onDraw = [&](Graphics&) { button(*app.root, MENU); };
    std::shared_ptr<TestForm> opensOnBack;
    std::string lifted;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type != TouchEvent::TYPE_UP) return;
        lifted += static_cast<char>(evt.component->id);
        if (evt.component->id == MENU) app.forms.Push(window);
        if (evt.component->id != BACK && evt.component->id != NEXT_BACK) return;
        app.forms.Pop();
        if (opensOnBack) app.forms.Push(std::exchange(opensOnBack, nullptr));
    };
    /// A click in the middle of Back's place, or at its corner, pressed for `framesHeld`.
    const auto click = [&](int framesHeld, int framesAfter, bool middle = true) {
        Input::InjectMouseMove(middle ? 840 : 770, middle ? 400 : 450);
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        app.Step(framesHeld);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(framesAfter);
        return std::exchange(lifted, "");
    };
    app.Step(10);

    EXPECT_EQ(click(0, 5), "m");
    EXPECT_EQ(click(0, 5), "b") << "a window that comes up over its screen's button answers at once";
    EXPECT_EQ(click(0, 20), "") << "the second click of a double-click on Back";
    EXPECT_EQ(click(0, 5), "m") << "once the moment has passed";
    EXPECT_EQ(click(1, 3), "b");
    EXPECT_EQ(click(2, 20), "") << "a second click held a little";
    EXPECT_EQ(click(0, 5), "m");
    EXPECT_EQ(click(0, 5), "b");
    EXPECT_EQ(click(0, 20, false), "m") << "a click apart from the first is no double-click";
    // The moment counts from the window going, not from the first press: a Back held for 400 ms leaves the
    // second click the same half second as a quick one.
    EXPECT_EQ(click(8, 4), "b");
    EXPECT_EQ(click(0, 20), "")
        << "the second click 200 ms after the window went, 600 ms after the first press";
    EXPECT_EQ(click(0, 5), "m");
    EXPECT_EQ(click(8, 11), "b");
    EXPECT_EQ(click(0, 5), "m") << "550 ms after the window went";

    EXPECT_EQ(click(0, 20), "b");
    EXPECT_EQ(click(0, 5), "m");
    app.forms.Pop();
    app.Step(3);
    EXPECT_EQ(click(0, 5), "m") << "a click where Back stood, when something else closed the window";
    app.forms.Pop();
    app.Step(20);

    // Back leads on to another window, whose own Back stands there too: what a click opens is new, and
    // answers at once, as a list does whose first row stands where the menu entry that opened it stood.
    const auto next = std::make_shared<TestForm>(2);
    next->onDraw = [&](Graphics&) { button(*next, NEXT_BACK); };
    opensOnBack = next;
    EXPECT_EQ(click(0, 5), "m");
    EXPECT_EQ(click(0, 5), "b");
    EXPECT_EQ(click(0, 5), "n");
}

TEST_F(CanvasInput, TheSecondClickOfADoubleClickThatOpenedAMenuLeavesItOpen) {
    // The root's button opens a menu whose entry stands beside the finger; a click anywhere else on the
    // menu, its lowest region over the whole view, closes it, as beside a game's menu.
    constexpr int BUTTON = 'o', ENTRY = 'e', BESIDE = 'x';
    const auto menu = std::make_shared<TestForm>(1);
    menu->onDraw = [&](Graphics&) {
        if (app.forms.GetTopForm() != menu) return;
        app.surface.AddTouchComponent(ENTRY, 340, 180, 100, 40, 0, nullptr);
        app.surface.AddTouchComponent(BESIDE, 0, 0, 480, 240, 0,
                                      TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    };
    app.root->onDraw = [&](Graphics&) {
        if (app.forms.GetTopForm() == app.root)
            app.surface.AddTouchComponent(BUTTON, 0, 0, 480, 240, 0, nullptr);
    };
    std::string lifted;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type != TouchEvent::TYPE_UP) return;
        lifted += static_cast<char>(evt.component->id);
        if (evt.component->id == BUTTON) app.forms.Push(menu);
        if (evt.component->id != BUTTON) app.forms.Pop();
    };
    const auto click = [&](float x, float y, int framesAfter) {
        Input::InjectMouseMove(x, y);
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        app.Step(1);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(framesAfter);
        return std::exchange(lifted, "");
    };
    app.Step(10);

    // Each click that closes the menu is followed by the quiet time of a click that closed a window.
    EXPECT_EQ(click(400, 400, 8), "o");
    EXPECT_EQ(click(400, 400, 20), "") << "the second click of a double-click";
    EXPECT_EQ(menu, app.forms.GetTopForm());
    EXPECT_EQ(click(400, 400, 20), "x") << "once the moment has passed, beside the menu closes it";

    EXPECT_EQ(click(400, 400, 3), "o");
    EXPECT_EQ(click(200, 300, 20), "x") << "a click apart from the first is no double-click";
    EXPECT_EQ(click(700, 400, 3), "o");
    EXPECT_EQ(click(700, 400, 20), "e")
        << "the menu's entry, where the opening click went down, answers at once";
    EXPECT_EQ(click(400, 400, 12), "o");
    EXPECT_EQ(click(400, 400, 20), "x") << "550 ms after the menu opened";
}

TEST_F(CanvasInput, ASecondClickOnAClosingTalkIsNoClickThoughNothingStoodUnderItWhenItWentDown) {
    // A talk over the whole screen goes when the finger lifts from it. The screen below registers nothing in
    // the frame that the talk goes in, and its arrow from the next: a press that lands in between takes
    // nothing, and it must not lift onto the arrow as a click either.
    constexpr int TALK = 't', ARROW = 'a';
    const auto talk = std::make_shared<TestForm>(1);
    talk->onDraw = [&](Graphics&) { app.surface.AddTouchComponent(TALK, 0, 0, 480, 240, 0, nullptr); };
    bool rootSettling = false;
    app.root->onDraw = [&](Graphics&) {
        if (app.forms.GetTopForm() != app.root || std::exchange(rootSettling, false)) return;
        app.surface.AddTouchComponent(ARROW, 380, 180, 80, 50, 0, nullptr);
    };
    std::string lifted;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type != TouchEvent::TYPE_UP) return;
        lifted += static_cast<char>(evt.component->id);
        if (evt.component->id != TALK) return;
        app.forms.Pop();
        rootSettling = true;
    };
    /// Two quick clicks, the second `framesApart` and `millisMore` after the first and at (x, y), as a mouse
    /// that sends each button's press and release together.
    const auto doubleClick = [&](int framesApart, int millisMore, float x, float y) {
        app.forms.Push(talk);
        app.Step(10);
        Input::InjectMouseMove(840, 400);
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(framesApart);
        platform::Clock::Advance(millisMore);
        Input::InjectMouseMove(x, y);
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(20);
        return std::exchange(lifted, "");
    };
    app.Step(10);

    const struct {
        int framesApart, millisMore;
        float x, y;
        std::string lifted;
    } cases[] = {
        {3, 0, 840, 400, "t"},    {8, 0, 840, 400, "t"},  // a slow double-click, as a desktop counts one
        {3, 0, 770, 450, "ta"},                           // a click apart from the first is no double-click
        {11, 0, 840, 400, "t"},    // 450 ms after the talk went, though 550 ms after the first click
        {11, 49, 840, 400, "t"},   // 499 ms after: the last moment of the quiet time
        {11, 50, 840, 400, "ta"},  // 500 ms after: the moment has passed
        {13, 0, 840, 400, "ta"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doubleClick(c.framesApart, c.millisMore, c.x, c.y), c.lifted)
            << c.framesApart << " frames and " << c.millisMore << " ms, " << c.x;
    }
}

TEST_F(CanvasInput, TheWheelPinchesAnywhereInTheWindow) {
    for (const float x : {10.0f, 480.0f, 950.0f}) {
        touches.clear();
        Input::InjectMouseMove(x, 100);
        Input::InjectWheel(2);
        app.Step(15);
        EXPECT_THAT(Of(TouchEvent::TYPE_PINCH, &TouchEvent::pinch), ElementsAre(200)) << x;
        EXPECT_THAT(Of(TouchEvent::TYPE_CLICK, &TouchEvent::x), ElementsAre());
        EXPECT_FALSE(app.surface.IsTouch());
    }
}

// A wheel sends its notches one at a time, a frame or more apart: each moves the fingers 200 pixels, 100
// units here, apart, or together until they meet, when a new pinch takes the next notch.
TEST_F(CanvasInput, EachNotchOfTheWheelPinchesByTwoHundredPixels) {
    const struct {
        int notch;
        std::vector<int> pinches;
        int starts;
    } turns[] = {{1, {100, 100, 100, 100, 100}, 1}, {-1, {-100, -100, -50, -100, -100}, 2}};
    for (const auto& turn : turns) {
        touches.clear();
        Input::InjectMouseMove(300, 100);
        for (int i = 0; i < 5; ++i) {
            Input::InjectWheel(turn.notch);
            app.Step(2);
        }
        app.Step(15);
        EXPECT_EQ(Of(TouchEvent::TYPE_PINCH, &TouchEvent::pinch), turn.pinches) << turn.notch;
        EXPECT_EQ(Of(TouchEvent::TYPE_PINCH_START, &TouchEvent::pinch).size(), turn.starts) << turn.notch;
        EXPECT_THAT(Of(TouchEvent::TYPE_CLICK, &TouchEvent::x), ElementsAre()) << turn.notch;
        EXPECT_FALSE(app.surface.IsTouch()) << turn.notch;
    }
}

TEST_F(CanvasInput, TheWheelScrollsTheTopWindowsNearestListAndNeverReachesTheScreenBelow) {
    // A map with a button and a list of its own at its left; over the rest of it a window with a tall list, a
    // short one at its top right and, over part of the tall list, a region that lets touches through.
    constexpr int MAP = 'M', MAP_BUTTON = 'X', MAP_LIST = 'R', WINDOW = 'B', LIST = 'L', SHORT_LIST = 'S',
                  THROUGH = 'T', PLAIN_WINDOW = 'C';
    struct Area {
        int x, y, width, height;
    };
    const auto add = [&](int id, Area area, int flags) {
        app.surface.AddTouchComponent(id, area.x, area.y, area.width, area.height, 0,
                                      flags ? TouchOption::Create(flags) : nullptr);
    };
    app.root->onDraw = [&](Graphics&) {
        add(MAP, {0, 0, 480, 240}, 0);
        add(MAP_LIST, {0, 0, 60, 240}, TouchOption::FLAG_WHEEL);
        add(MAP_BUTTON, {60, 0, 60, 240}, 0);
    };
    const auto drawWindow = [&](Graphics&) {
        add(WINDOW, {150, 0, 330, 240}, 0);
        add(LIST, {200, 0, 60, 240}, TouchOption::FLAG_WHEEL);
        add(SHORT_LIST, {380, 0, 60, 60}, TouchOption::FLAG_WHEEL);
        add(THROUGH, {230, 0, 30, 240}, TouchOption::FLAG_THROUGH);
    };
    // A window from y 20 down of rows with a rule between them that no region covers, where the map shows
    // through, and a list beside the lower row.
    const auto drawRows = [&](Graphics&) {
        add(WINDOW, {180, 110, 300, 130}, 0);
        add(WINDOW, {180, 20, 300, 80}, 0);
        add(LIST, {150, 110, 20, 130}, TouchOption::FLAG_WHEEL);
    };
    // A slider whose knob at x 300 to 310, y 100 to 110 is dragged over a bar from x 250 to 370, y 80 to 130,
    // with a list to its left and a short list above and below the bar.
    constexpr int KNOB = 'K', ABOVE = 'A', BELOW = 'U';
    const auto drawSlider = [&](Graphics&) {
        add(WINDOW, {150, 0, 330, 240}, 0);
        add(LIST, {200, 0, 40, 240}, TouchOption::FLAG_WHEEL);
        add(ABOVE, {290, 60, 30, 15}, TouchOption::FLAG_WHEEL);
        add(BELOW, {290, 135, 30, 15}, TouchOption::FLAG_WHEEL);
        app.surface.AddTouchComponent(KNOB, 300, 100, 10, 10, 0,
                                      TouchOption::Drag(250, 80, 120, 50, 5, 1, TouchOption::FLAG_WHEEL));
    };
    const auto drawPlainWindow = [&](Graphics&) { add(PLAIN_WINDOW, {150, 0, 330, 240}, 0); };
    std::string seen;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type == TouchEvent::TYPE_WHEEL) {
            seen += fmt::format(" {:c}W{}", evt.component->id, evt.dy);
        } else if (evt.type == TouchEvent::TYPE_DOWN || evt.type == TouchEvent::TYPE_PINCH_START) {
            seen += fmt::format(" {:c}{}", evt.component->id, evt.type == TouchEvent::TYPE_DOWN ? 'D' : 'P');
        }
    };
    const struct {
        const char* name;
        std::function<void(Graphics&)> top;  ///< the window over the map; none for the map alone
        float x, y;
        int notches;
        const char* seen;
    } cases[] = {
        {"a notch away scrolls the list up", drawWindow, 220, 100, 1, " LW-1"},
        {"two towards the player scroll it down", drawWindow, 220, 100, -2, " LW2"},
        {"a region letting touches through leaves it to the list", drawWindow, 245, 100, 1, " LW-1"},
        {"beside the lists, the nearest scrolls", drawWindow, 330, 150, 1, " LW-1"},
        {"nearer the short list, that one does", drawWindow, 350, 40, 1, " SW-1"},
        {"the map's list is out of reach of the window's wheel", drawWindow, 30, 100, 1, ""},
        {"and so is a button of the map", drawWindow, 90, 100, 1, ""},
        {"a window with no list is pinched", drawPlainWindow, 200, 150, 1, " CD CP"},
        {"the rule between a window's rows scrolls its list", drawRows, 300, 105, 1, " LW-1"},
        {"and the map beside the window still does not", drawRows, 100, 105, 1, ""},
        {"the gap between the window's list and its rows scrolls it too", drawRows, 175, 105, 1, " LW-1"},
        {"but the map above the window does not", drawRows, 300, 10, 1, ""},
        {"the bar left of a slider's knob turns the slider", drawSlider, 260, 105, 1, " KW-1"},
        {"and so does the bar above the knob", drawSlider, 305, 85, 1, " KW-1"},
        {"and below it", drawSlider, 305, 125, 1, " KW-1"},
        {"the map alone scrolls its list", nullptr, 30, 100, 1, " RW-1"},
        {"and is pinched elsewhere", nullptr, 300, 100, 1, " MD MP"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<TestForm> window;
        if (c.top) {
            window = std::make_shared<TestForm>(1);
            window->onDraw = c.top;
            app.forms.Push(window);
        }
        Input::InjectMouseMove(2 * c.x, 2 * c.y);
        app.Step(10);
        seen.clear();
        Input::InjectWheel(c.notches);
        app.Step(15);
        EXPECT_EQ(seen, c.seen) << c.name;
        EXPECT_FALSE(app.surface.IsTouch()) << c.name;
        if (window) app.forms.Pop(window);
        app.Step(2);
    }
}

TEST_F(CanvasInput, AClickFollowedAtOnceByTheWheelIsStillAClick) {
    for (const int framesToTheWheel : {0, 1, 2, 3}) {
        touches.clear();
        Input::InjectMouseMove(101, 60);
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(framesToTheWheel);
        Input::InjectWheel(2);
        app.Step(15);
        EXPECT_THAT(Of(TouchEvent::TYPE_CLICK, &TouchEvent::x), ElementsAre(50)) << framesToTheWheel;
        EXPECT_THAT(Of(TouchEvent::TYPE_PINCH, &TouchEvent::pinch), ElementsAre(200)) << framesToTheWheel;
    }
}

TEST_F(CanvasInput, AClickRightAfterTheWheelReachesTheButtonUnderIt) {
    // As on a match's field: a touch that began on the view holds it, and it then grows over the buttons.
    constexpr int VIEW = 'v', BUTTON = 'b';
    app.root->onDraw = [&](Graphics&) {
        const bool held = app.surface.CheckFirstTouch(VIEW);
        app.surface.AddTouchComponent(
            VIEW, 0, 0, 480, 240, 0,
            TouchOption::Create(held ? TouchOption::FLAG_TOP_PRIORITY : TouchOption::FLAG_MIN_PRIORITY));
        app.surface.AddTouchComponent(BUTTON, 400, 100, 40, 40, 0, nullptr);
    };
    std::string clicked;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        if (evt.type == TouchEvent::TYPE_CLICK) clicked += static_cast<char>(evt.component->id);
    };
    for (const int framesAfterTheWheel : {1, 3, 12}) {
        Input::InjectMouseMove(200, 200);
        Input::InjectWheel(2);
        app.Step(framesAfterTheWheel);
        Input::InjectMouseMove(840, 240);
        Input::InjectMouseButton(platform::MouseButton::Left, true);
        Input::InjectMouseButton(platform::MouseButton::Left, false);
        app.Step(15);
        EXPECT_EQ(std::exchange(clicked, ""), "b") << framesAfterTheWheel;
        EXPECT_FALSE(app.surface.IsTouch()) << framesAfterTheWheel;
    }
}

TEST_F(CanvasInput, FingersCountOnlyAfterStartUpAndNotAcrossAChangeOfScreen) {
    const auto tapClicks = [&](const std::function<void()>& whileDown) {
        touches.clear();
        Input::Inject({.type = InputEvent::Type::FingerDown, .x = 100, .y = 200});
        app.Step();
        whileDown();
        Input::Inject({.type = InputEvent::Type::FingerUp, .x = 100, .y = 200});
        app.Step(3);
        return !Of(TouchEvent::TYPE_CLICK, &TouchEvent::x).empty();
    };
    EXPECT_FALSE(tapClicks([] {}));
    app.Step(10);
    EXPECT_TRUE(tapClicks([] {}));
    EXPECT_FALSE(tapClicks([] { Canvas::GetInstance().ClearKeyBuffer(); }));
}

TEST_F(CanvasInput, ATouchLastsUntilItsLastFingerLifts) {
    // A pinch on the view, whose second finger lifts over a button.
    constexpr int VIEW = 'v', BUTTON = 'b';
    app.root->onDraw = [&](Graphics&) {
        app.surface.AddTouchComponent(VIEW, 0, 0, 480, 240, 0, nullptr);
        app.surface.AddTouchComponent(BUTTON, 300, 0, 100, 240, 0, nullptr);
    };
    const auto finger = [](InputEvent::Type type, long id, float x) {
        Input::Inject({.type = type, .x = x, .y = 200, .finger = id});
    };
    std::string lifted;
    app.surface.onTouch = [&](const TouchEvent& evt) {
        touches.push_back(evt);
        if (evt.type == TouchEvent::TYPE_UP || evt.type == TouchEvent::TYPE_CLICK)
            lifted += evt.component->id;
    };
    app.Step(10);
    for (const bool firstMovesMeanwhile : {false, true}) {
        finger(InputEvent::Type::FingerDown, 7, 200);
        app.Step(2);
        finger(InputEvent::Type::FingerDown, 9, 500);
        app.Step(2);
        for (const float spread : {40, 80}) {
            finger(InputEvent::Type::FingerMove, 7, 200 - spread / 2);
            finger(InputEvent::Type::FingerMove, 9, 500 + spread / 2);
            app.Step(2);
        }
        EXPECT_FALSE(Of(TouchEvent::TYPE_PINCH, &TouchEvent::pinch).empty());
        touches.clear();

        if (firstMovesMeanwhile) finger(InputEvent::Type::FingerMove, 7, 150);
        finger(InputEvent::Type::FingerUp, 9, 700);
        app.Step(3);
        EXPECT_EQ(std::exchange(lifted, ""), "") << firstMovesMeanwhile;
        EXPECT_TRUE(app.surface.IsTouch()) << firstMovesMeanwhile;
        EXPECT_TRUE(app.surface.CheckTouch(VIEW, 0)) << firstMovesMeanwhile;

        finger(InputEvent::Type::FingerUp, 7, 150);
        app.Step(3);
        EXPECT_EQ(std::exchange(lifted, ""), "v") << firstMovesMeanwhile;
        EXPECT_FALSE(app.surface.IsTouch()) << firstMovesMeanwhile;
    }
}

}  // namespace
}  // namespace framework
