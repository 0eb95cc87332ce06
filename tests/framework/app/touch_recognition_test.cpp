/*
 * Feeds made-up pointer events to a surface manager and compares the touch events that come out
 * with strings such as "A.ENTER A.ON A.DOWN". Each dispatch registers the regions anew through the
 * regions function, hands over the pointers, runs the queued events and returns what the surface's
 * handler logged. What is pressed or held carries over from one dispatch to the next, so the order
 * of calls counts and a press left open would spill into the next case. Tests of time limits step
 * a virtual clock between dispatches. One test works a measuring tool directly, on a surface of
 * its own.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tests/support/framework/test_app.h"

namespace framework {
namespace {

constexpr int DOWN = MotionEvent::ACTION_DOWN;
constexpr int MOVE = MotionEvent::ACTION_MOVE;
constexpr int UP = MotionEvent::ACTION_UP;

// Only y has a default. 5 lies within the height of 200 that Add gives its regions, so a test
// needs to name just an action and an x.
struct Pointer {
    int action;
    float x, y = 5;
};

/// Region ids are letters, so that a dispatch reads "A.ENTER A.ON".
class TouchRecognition : public testing::Test, public SurfaceManagerBase {
protected:
    void SetUp() override {
        Config::DEBUG = false;
        surfaceList_.Add(&surface);
        surface.onTouch = [&](const TouchEvent& evt) {
            // The event's name is cut out between the first underscore and the first space, so a
            // name with an underscore of its own stays whole, as in GRID_DRAG. Without an
            // underscore, npos + 1 wraps to 0 and the text is kept from its start.
            const std::string text = evt.ToString();
            const size_t name = text.find('_') + 1;
            log += fmt::format(" {:c}.{}", evt.component->id, text.substr(name, text.find(' ') - name));
            // An expected string without brackets therefore also states that both deltas were 0.
            if (evt.dx != 0 || evt.dy != 0) log += fmt::format("({},{})", evt.dx, evt.dy);
        };
    }
    void AdjustSurfaceLayout() override {}

    void Add(char id, int x, int width, TouchOption* option = nullptr) {
        surface.AddTouchComponent(id, x, 0, width, 200, 0, option);
    }
    /// One draw pass, the pointer events, and one dispatch.
    std::string Dispatch(const std::vector<Pointer>& pointers) {
        // The regions are rebuilt before the pointers come in, so a region that the function no
        // longer adds has already gone when this dispatch's events are worked out.
        ClearTouchComponent();
        BeginTouchRegist(g);
        regions();
        EndTouchRegist(g);
        for (const Pointer& p : pointers) OnReceiveTouchEvent({p.action, {0}, {p.x, p.y}, {}, true});
        // Drops what earlier dispatches logged, so that the result holds only the events DoEvents
        // reports.
        log.clear();
        DoEvents();
        // Each entry is logged with a space before it. This takes off the first one, and does
        // nothing to an empty log.
        return log.erase(0, 1);
    }

    Graphics g;
    TestSurface surface;
    // Called again in each Dispatch. A test makes a region come, move or go by assigning another
    // function between two dispatches.
    std::function<void()> regions = [this] { Add('A', 0, 100); };
    std::string log;
};

// The rows are one continuous run, each starting from the state the row before it left. A lift at
// 24 after a press at 10 is still a click, but once the pointer has been dragged to 40, a lift at
// 25 is none. Drag deltas count from the press: 25 - 10 gives 15. The region from 0 to 100 does
// not include its right edge, so 100 leaves it and 99 enters it again, after which the lift brings
// neither CLICK nor LOST.
TEST_F(TouchRecognition, GesturesGiveTheirEventsInOrder) {
    const struct {
        std::vector<Pointer> pointers;
        const char* events;
    } dispatches[] = {
        {{{DOWN, 10}}, "A.ENTER A.ON A.DOWN"},
        {{}, "A.ON"},
        {{{UP, 24}}, "A.CLICK A.UP A.LEAVE A.LOST"},

        {{{DOWN, 10}}, "A.ENTER A.ON A.DOWN"},
        {{{MOVE, 40}}, "A.DRAG(30,0) A.ON"},
        {{{UP, 25}}, "A.DRAG(15,0) A.UP A.LEAVE A.LOST"},

        {{{DOWN, 10}, {UP, 10}}, "A.DOWN A.CLICK A.UP A.LEAVE A.LOST"},

        {{{DOWN, 10}, {MOVE, 13}}, "A.ENTER A.ON A.DOWN A.DRAG(3,0)"},
        {{{MOVE, 100}}, "A.LEAVE A.LOST"},
        {{{MOVE, 99}}, "A.ENTER A.ON"},
        {{{MOVE, 90}}, "A.MOVE A.ON"},
        {{{UP, 90}}, "A.UP A.LEAVE"},

        {{{DOWN, 10}}, "A.ENTER A.ON A.DOWN"},
        {{{MotionEvent::ACTION_POINTER_2_DOWN, 10}}, "A.LEAVE A.LOST"},
        {{}, ""},
    };
    // The pointer difference is the row's index, which tells a failing row from others with the
    // same events.
    for (const auto& d : dispatches) EXPECT_EQ(Dispatch(d.pointers), d.events) << &d - dispatches;
}

TEST_F(TouchRecognition, AHeldRegionKeepsItsIdentityWhenThePoolIsReused) {
    Dispatch({{DOWN, 10}});
    // B takes A's turn as the first region registered, while A is still pressed. The cancels must
    // nevertheless carry A's id, and they come one dispatch late.
    regions = [this] { Add('B', 100, 100); };
    EXPECT_EQ(Dispatch({}), "") << "the lift that the device holds back may still come";
    EXPECT_EQ(Dispatch({}), "A.CANCEL A.CANCEL");
    EXPECT_FALSE(surface.CheckFirstTouch('A'));
}

TEST_F(TouchRecognition, AQuickClickOnARegionThatGoesRightAfterItsPressClicksIt) {
    // The device holds a lift back until the second sample after the press.
    platform::Clock::UseVirtual(1);
    // Two frames make 100 ms, well inside the 250 ms that the last loop of this test finds to be
    // the limit for a quick click.
    constexpr int64_t FRAME = 50;
    const struct {
        const char* name;
        std::vector<std::vector<Pointer>> after;  ///< one dispatch each, a frame apart, once A has gone
        const char* events;                       ///< of the last of them
    } cases[] = {
        {"lifted as the device lets it", {{}, {{UP, 12}}}, "A.CLICK A.UP A.LEAVE A.LOST"},
        {"lifted in the next frame", {{{UP, 10}}}, "A.CLICK A.UP A.LEAVE A.LOST"},
        {"moved a little, then lifted", {{{MOVE, 12}}, {{UP, 12}}}, "A.CLICK A.UP A.LEAVE A.LOST"},
        {"held on", {{}, {}}, "A.CANCEL A.CANCEL"},
        {"lifted after that", {{}, {}, {{UP, 10}}}, ""},
        {"moved away", {{{MOVE, 40}}}, "A.CANCEL A.CANCEL"},
        {"lifted away", {{}, {{UP, 40}}}, "A.CANCEL A.CANCEL"},
    };
    // A goes in the frame after the press, or in the one after that, while the device may still hold the lift
    // back.
    for (const int shownAfterPress : {0, 1}) {
        for (const auto& c : cases) {
            regions = [this] { Add('A', 0, 100); };
            platform::Clock::Advance(1000);
            // With A shown for one frame after the press, the first entry of the list is used up
            // while A still stands. A list of one would leave no dispatch to check once A has
            // gone.
            if (shownAfterPress == 1 && c.after.size() < 2) continue;
            Dispatch({{DOWN, 10}});
            for (int frame = 0; frame < shownAfterPress; ++frame) {
                platform::Clock::Advance(FRAME);
                Dispatch(c.after[frame]);
            }
            regions = [] {};
            std::string events;
            // Goes on in the list where the loop above stopped, now without A. Each pass
            // overwrites the events, so only the last dispatch is compared. "Held on" is cancelled
            // in the second frame after the press whether A went in the first or in the second.
            for (size_t frame = shownAfterPress; frame < c.after.size(); ++frame) {
                platform::Clock::Advance(FRAME);
                events = Dispatch(c.after[frame]);
            }
            EXPECT_EQ(events, c.events) << c.name << ", shown for " << shownAfterPress;
            // A click or a cancel must not be reported again in the next frame.
            EXPECT_EQ(Dispatch({}), "") << c.name << ", shown for " << shownAfterPress;
            // Ends the press for the cases that never lift, so that the next case starts with
            // nothing held.
            Dispatch({{UP, 10}});
        }
    }
    // Frames so slow that the lift comes late were no quick click.
    for (const auto& [millis, events] :
         {std::pair{250, "A.CLICK A.UP A.LEAVE A.LOST"}, std::pair{251, "A.CANCEL A.CANCEL"},
          std::pair{300, "A.CANCEL A.CANCEL"}}) {
        regions = [this] { Add('A', 0, 100); };
        platform::Clock::Advance(1000);
        Dispatch({{DOWN, 10}});
        regions = [] {};
        platform::Clock::Advance(millis);
        // The lift comes in the first dispatch without A, so only the time since the press
        // decides: 250 ms still clicks and 251 ms cancels.
        EXPECT_EQ(Dispatch({{UP, 10}}), events) << millis << " ms";
    }
}

TEST_F(TouchRecognition, AHeldRegionThatGoesIsCancelledWhileTheOthersStayHeld) {
    // B lets the touch through to A; then B's window closes under the finger.
    const auto both = [this] {
        // B is added last and so lies on top of A. The flag lets one press reach both.
        Add('A', 0, 100), Add('B', 0, 100, TouchOption::Create(TouchOption::FLAG_THROUGH));
    };
    const struct {
        Pointer pointer;
        const char* events;
    } cases[] = {{{MOVE, 12}, "A.DRAG(2,0) A.ON B.CANCEL"},
                 {{UP, 12}, "A.CLICK A.UP A.LEAVE A.LOST B.CANCEL"}};
    for (const auto& c : cases) {
        regions = both;
        Dispatch({{DOWN, 10}});
        regions = [this] { Add('A', 0, 100); };
        EXPECT_EQ(Dispatch({c.pointer}), c.events);
        // A goes on by itself after B's cancel, and B must not be cancelled a second time.
        EXPECT_EQ(Dispatch({}), c.pointer.action == UP ? "" : "A.ON");
        // Lifts the pointer in the case that only moved; otherwise the next DOWN would meet a
        // press still held.
        Dispatch({{UP, 12}});
    }
}

TEST_F(TouchRecognition, ARegionThatGoesIsCancelledOnceForThePressAndOnceForTheHold) {
    // B lets the touch through to A and reaches beyond it.
    const auto both = [this] {
        Add('A', 0, 100), Add('B', 0, 200, TouchOption::Create(TouchOption::FLAG_THROUGH));
    };
    // A covers 0 to 100 and B 0 to 200, so 50 lies on both, 150 on B alone and 250 on neither. A
    // press at 250 that moves to 150 holds B without having pressed it, which costs one CANCEL. A
    // press at 150 both presses and holds B, which costs two. Where A shares the hold, one is
    // left.
    const struct {
        const char* name;
        std::vector<std::vector<Pointer>> before;  ///< one dispatch each, with A and B registered
        const char* events;                        ///< once B has gone, at a move to 40
    } cases[] = {
        {"held only", {{{DOWN, 250}}, {{MOVE, 150}}}, "B.CANCEL A.ENTER A.ON"},
        {"pressed alone", {{{DOWN, 150}}}, "B.CANCEL B.CANCEL A.ENTER A.ON"},
        {"pressed, then held with A", {{{DOWN, 150}}, {{MOVE, 50}}}, "B.CANCEL A.MOVE A.ON"},
        {"pressed with A", {{{DOWN, 50}}}, "A.DRAG(-10,0) A.ON B.CANCEL"},
    };
    for (const auto& c : cases) {
        regions = both;
        for (const auto& pointers : c.before) Dispatch(pointers);
        regions = [this] { Add('A', 0, 100); };
        // 40 lies on A, which stays, so A takes the touch over or keeps it in the same dispatch
        // that cancels B. After a press at 50 the drag is 40 - 50 = -10.
        EXPECT_EQ(Dispatch({{MOVE, 40}}), c.events) << c.name;
        Dispatch({{UP, 40}});
    }
}

TEST_F(TouchRecognition, TheTopRegionTakesTheTouchUnlessItsFlagsSayOtherwise) {
    const struct {
        int flag;
        const char* events;
    } cases[] = {{0, "B.ENTER B.UP B.LEAVE"},
                 {TouchOption::FLAG_MIN_PRIORITY, "A.ENTER A.UP A.LEAVE"},
                 {TouchOption::FLAG_THROUGH, "B.ENTER B.UP B.LEAVE A.ENTER A.UP A.LEAVE"}};
    for (const auto& c : cases) {
        regions = [&] { Add('A', 0, 100), Add('B', 0, 100, TouchOption::Create(c.flag)); };
        // A lift without a press gives ENTER, UP and LEAVE but no CLICK, and leaves nothing held
        // for the next row.
        EXPECT_EQ(Dispatch({{UP, 10}}), c.events);
    }
}

TEST_F(TouchRecognition, SlidingEntersTheNextRegionUnlessItWantsItsOwnKind) {
    regions = [this] {
        Add('A', 0, 50), Add('B', 50, 50), Add('C', 100, 50, TouchOption::Create(TouchOption::FLAG_SAME_ID));
    };
    // The pressed kind is remembered only while the engine reports the button as held.
    platform::Input::InjectMouseButton(platform::MouseButton::Left, true);
    // The injected button is sampled before the press is dispatched, so that it already reads as
    // held when the press is handled.
    platform::Input::Sample(0);
    Dispatch({{DOWN, 10}});
    EXPECT_EQ(Dispatch({{MOVE, 60}}), "B.ENTER B.ON A.LEAVE A.LOST");
    // 110 lies on C, which accepts only a press of its own kind, and this one began on A. B is
    // left and nothing is entered. B gets no LOST, since that went to A, where the press was.
    EXPECT_EQ(Dispatch({{MOVE, 110}}), "B.LEAVE");
}

TEST_F(TouchRecognition, AGridDragCountsWholeSteps) {
    // Reaches from -50 to 100, so the press at 0 and the moves after it all stay inside.
    regions = [this] { Add('A', -50, 150, TouchOption::Drag(10, 0)); };
    Dispatch({{DOWN, 0}});
    // 25 holds two steps of 10, and the remaining 5 is carried on: the next step counts from 20.
    // At 29 only 9 have gathered, so a plain DRAG with the whole way from the press comes instead.
    // At 31 there are 11, which is one step, counted up to 30. Back at 15 the way is -15, which is
    // cut towards zero to -1.
    EXPECT_EQ(Dispatch({{MOVE, 25}}), "A.GRID_DRAG(2,0) A.ON");
    EXPECT_EQ(Dispatch({{MOVE, 29}}), "A.DRAG(29,0) A.ON");
    EXPECT_EQ(Dispatch({{MOVE, 31}}), "A.GRID_DRAG(1,0) A.ON");
    EXPECT_EQ(Dispatch({{MOVE, 15}}), "A.GRID_DRAG(-1,0) A.ON");
}

TEST_F(TouchRecognition, ACellDragCountsAMergedRunAsOneCell) {
    regions = [this] {
        TouchOption* option = TouchOption::Create();
        option->dragCell = {0, 0, 10, 100, 1, 10, 4, 3};
        Add('A', 0, 100, option);
    };
    Dispatch({{DOWN, 5}});
    // Both 45 and 65 fall in the merged run and give row 4. Rows behind it move up by two: 75
    // would be row 7 by tens but counts as 5, and 95 counts as 7. 190 lies far past the last row
    // and is held at 9.
    const struct {
        float y;
        int row;
    } cases[] = {{35, 3}, {45, 4}, {65, 4}, {75, 5}, {95, 7}, {190, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(Dispatch({{MOVE, 5, c.y}}), fmt::format("A.CELL_DRAG(0,{}) A.ON", c.row));
}

TEST_F(TouchRecognition, AHandlerSeesAheadAndItsOwnPointerEventsWait) {
    std::vector<bool> upAhead;
    surface.onTouch = [&](const TouchEvent& evt) {
        // Asks at each of the five events, DOWN, CLICK, UP, LEAVE and LOST, whether A's UP is
        // still to come. By the time UP itself is handled it no longer counts as ahead.
        upAhead.push_back(surface.GetTouchEventId('A', TouchEvent::TYPE_UP) != nullptr);
        // Sends a new press from inside the handler. It must wait for the next dispatch, so
        // IsTouch is still false after this one, and the empty dispatch that follows makes it A's
        // first touch.
        if (evt.type == TouchEvent::TYPE_CLICK) OnReceiveTouchEvent({DOWN, {0}, {20, 5}, {}, true});
    };
    Dispatch({{DOWN, 10}, {UP, 10}});
    EXPECT_EQ(upAhead, (std::vector{true, true, false, false, false}));
    EXPECT_FALSE(surface.IsTouch());
    Dispatch({});
    EXPECT_TRUE(surface.CheckFirstTouch('A', 0));
}

TEST_F(TouchRecognition, AButtonThatTakesAnothersPlaceIsDeafForAMoment) {
    platform::Clock::UseVirtual(1);
    constexpr const char* TAP = "B.DOWN B.CLICK B.UP B.LEAVE B.LOST";
    // B covers 0 to 100 and is tapped at 60. It is deaf only if 60 lies where a button went, that
    // button went at most a moment before, and B has stood for less than 500 ms. A at 50 to 150
    // covers the point; A at 70 to 100 overlaps B but does not.
    const struct {
        const char* name;
        std::function<void()> before;  ///< what stood there first
        int64_t gap;                   ///< milliseconds from when it went to when B came
        int64_t wait;                  ///< from when B came to the tap
        const char* events;
    } cases[] = {
        {"over the button that went", [&] { Add('A', 10, 80); }, 0, 0, ""},
        {"over part of it", [&] { Add('A', 50, 100); }, 0, 499, ""},
        {"once the moment has passed", [&] { Add('A', 10, 80); }, 0, 500, TAP},
        {"a moment after it went", [&] { Add('A', 10, 80); }, 300, 0, ""},
        {"long after it went", [&] { Add('A', 10, 80); }, 501, 0, TAP},
        {"beside it", [&] { Add('A', 100, 100); }, 0, 0, TAP},
        // The newcomer overlaps where the one that went stood, but the press falls beside that place.
        {"on the newcomer, beside where it stood", [&] { Add('A', 70, 30); }, 0, 0, TAP},
        {"below it", [&] { surface.AddTouchComponent('A', 0, 200, 100, 50, 0, nullptr); }, 0, 0, TAP},
        {"where nothing stood", [] {}, 0, 0, TAP},
        {"the same button in another look",
         [&] { surface.AddTouchComponent('B', 0, 0, 100, 200, 7, nullptr); }, 0, 0, TAP},
    };
    for (const auto& c : cases) {
        regions = [] {};
        // Longer than both limits, so nothing from the case before still counts as just gone.
        platform::Clock::Advance(1000);
        Dispatch({});
        regions = c.before;
        Dispatch({});
        regions = [] {};
        // The clock moves before the dispatch without A, so the gap runs from the last dispatch
        // that showed A to the one that shows B.
        platform::Clock::Advance(c.gap);
        Dispatch({});
        regions = [&] { Add('B', 0, 100); };
        Dispatch({});
        platform::Clock::Advance(c.wait);
        EXPECT_EQ(Dispatch({{DOWN, 60}, {UP, 60}}), c.events) << c.name;
    }
    // A press held from before the swap is no tap on the newcomer either, however long it waits.
    regions = [&] { Add('A', 0, 100); };
    platform::Clock::Advance(1000);
    Dispatch({{DOWN, 60}});
    regions = [&] { Add('B', 0, 100); };
    // Far over the 250 ms of a quick click, so A is cancelled, not clicked, when the lift comes.
    platform::Clock::Advance(1000);
    EXPECT_EQ(Dispatch({{UP, 60}}), "A.CANCEL A.CANCEL B.ENTER B.UP B.LEAVE");
    // A newcomer that lets touches through stays deaf but leaves the press to what stands under it.
    regions = [&] { Add('C', 0, 200); };
    platform::Clock::Advance(1000);
    Dispatch({});
    // Lets C stand long enough to be past any deaf moment of its own. The tap then tests only B,
    // which takes A's place above it.
    platform::Clock::Advance(1000);
    regions = [&] { Add('C', 0, 200), Add('A', 10, 80); };
    Dispatch({});
    regions = [&] { Add('C', 0, 200), Add('B', 0, 100, TouchOption::Create(TouchOption::FLAG_THROUGH)); };
    Dispatch({});
    EXPECT_EQ(Dispatch({{DOWN, 60}, {UP, 60}}), "C.DOWN C.CLICK C.UP C.LEAVE C.LOST");
}

TEST_F(TouchRecognition, WhichButtonsAreDeafDoesNotHangOnTheOrderOfRegistration) {
    platform::Clock::UseVirtual(1);
    struct Button {
        char id;
        int x, width, value = 0;
    };
    using Buttons = std::vector<Button>;
    // A tap is deaf when its point lies in the place of a button that went. G at 120 falls within
    // H's old 100 to 140, so G is deaf. C at 50 to 90 has exactly B's old rectangle and is not. A
    // changed value with the same id is still the same button.
    const struct {
        const char* name;
        Buttons before, after;
        const char* deaf;  ///< of `after`, tapped each in turn
    } cases[] = {
        {"two buttons trade places", {{'A', 0, 40}, {'B', 50, 40}}, {{'A', 50, 40}, {'B', 0, 40}}, ""},
        {"a button moves onto the place of one that moves on",
         {{'A', 0, 40}, {'B', 50, 40}},
         {{'B', 0, 40}, {'A', 60, 40}},
         ""},
        // A button that moves leaves no place behind: a press aimed at it finds it where it went.
        {"a newcomer where a button stood before it moved",
         {{'A', 0, 40}},
         {{'A', 50, 40}, {'C', 0, 40}},
         ""},
        {"a newcomer over part of a button that went, beside one that stays",
         {{'A', 0, 40}, {'H', 100, 40}},
         {{'A', 0, 40}, {'G', 120, 40}},
         "G"},
        {"a button in another look, beside a newcomer over part of a button that went",
         {{'E', 0, 40}, {'B', 50, 40}},
         {{'E', 0, 40, 7}, {'C', 60, 40}, {'F', 200, 40}},
         "C"},
        {"a newcomer on the rectangle of a button that moves on",
         {{'A', 0, 40}, {'B', 50, 40}},
         {{'A', 0, 40}, {'C', 50, 40}, {'B', 100, 40}},
         ""},
        // As a list's row shows another entry.
        {"a newcomer on the rectangle of a button that went", {{'B', 50, 40}}, {{'C', 50, 40}}, ""},
        {"a newcomer over part of a button that went, where another stands now",
         {{'A', 0, 40}, {'B', 50, 40}},
         {{'B', 0, 20}, {'C', 25, 40}},
         "C"},
    };
    const auto reversed = [](Buttons b) { return Buttons(b.rbegin(), b.rend()); };
    // Turns three buttons 1, 2, 3 into 2, 3, 1 and then into 1, 3, 2. Two buttons simply change
    // places, as in reversed. The list must not be empty, or begin() + 1 would run past its end.
    const auto shuffled = [](Buttons b) {
        std::rotate(b.begin(), b.begin() + 1, b.end());
        if (b.size() > 2) std::swap(b[0], b[2]);
        return b;
    };
    const std::function<Buttons(Buttons)> orders[] = {[](Buttons b) { return b; }, reversed, shuffled};
    const auto show = [&](const Buttons& buttons) {
        // The buttons are captured by copy because the function outlives this call: the Dispatch
        // that taps registers them again.
        regions = [&, buttons] {
            for (const Button& b : buttons)
                surface.AddTouchComponent(b.id, b.x, 0, b.width, 200, b.value, nullptr);
        };
        Dispatch({});
    };
    for (const auto& c : cases) {
        for (const auto& order : orders) {
            std::string deaf;
            // Each button gets a whole run of its own, from an empty surface on, since a tap
            // changes what is held and time has passed.
            for (const Button& tapped : c.after) {
                regions = [] {};
                platform::Clock::Advance(1000);
                Dispatch({});
                show(order(c.before));
                platform::Clock::Advance(1000);
                // Shows the old buttons once more after the wait, so that they have stood for a
                // while and yet go at the very moment the new ones come.
                show(order(c.before));
                show(order(c.after));
                // Still well within the 500 ms for which a newcomer can be deaf.
                platform::Clock::Advance(100);
                // On its left edge, which lies on the place of the button that went where there is one.
                const float x = static_cast<float>(tapped.x);
                if (Dispatch({{DOWN, x}, {UP, x}}).empty()) deaf += tapped.id;
            }
            EXPECT_EQ(deaf, c.deaf) << c.name << ", in the order " << &order - orders;
        }
    }
    // A button that goes from under a newcomer once it has come left it no place to take.
    regions = [] {};
    platform::Clock::Advance(1000);
    Dispatch({});
    show({{'A', 0, 100}});
    platform::Clock::Advance(1000);
    show({{'A', 0, 100}, {'C', 40, 40}});
    show({{'C', 40, 40}});
    platform::Clock::Advance(100);
    // 79 is the last whole position on C, which covers 40 to 80, and lies on A's old place too. C
    // came while A was still there, so it hears the tap.
    EXPECT_EQ(Dispatch({{DOWN, 79}, {UP, 79}}), "C.DOWN C.CLICK C.UP C.LEAVE C.LOST");
}

TEST(MeasuringTool, DrawsResizesAndDeletesARectangle) {
    TestSurface surface;
    surface.SetSize(100, 100);
    MeasuringTool tool;
    const auto drag = [&](PointF from, PointF to) {
        // Press, move and release: the last update leaves out the flag, which ends the drag.
        tool.Update(surface, {from, true});
        tool.Update(surface, {to, true});
        tool.Update(surface, {to});
        const auto r = MeasuringTool::GetPaintRect(tool.paintRects_.LastElement());
        return std::vector{r.left, r.top, r.width, r.height};
    };
    // The end at 150 is held to the surface's width of 100, which leaves 100 - 10 = 90.
    EXPECT_EQ(drag({10, 20}, {150, 50}), (std::vector{10, 20, 90, 30}));
    // The press at (12, 52) is only near the corner at (10, 50), yet the corner goes to the
    // pointer itself: left becomes 30 and the bottom 80, while the top stays at 20 and the right
    // side at 100.
    EXPECT_EQ(drag({12, 52}, {30, 80}), (std::vector{30, 20, 70, 60})) << "by its bottom-left corner";
    tool.Update(surface, {.position = {}, .right = true});
    EXPECT_TRUE(tool.paintRects_.IsEmpty());
}

TEST_F(TouchRecognition, APressIsHeldOnTheRegionItWentDownOnUntilItLeavesOrLifts) {
    regions = [this] {
        Add('A', 0, 100);
        Add('B', 100, 100);
    };
    Dispatch({{DOWN, 10}});
    // True when the press is held on a region other than the one named, so the same press on A
    // answers yes for B and no for A.
    EXPECT_TRUE(surface.HoldsPressBesides('B'));
    EXPECT_FALSE(surface.HoldsPressBesides('A'));
    Dispatch({{MOVE, 150}});
    EXPECT_FALSE(surface.HoldsPressBesides('B'));
    Dispatch({{UP, 150}});
    Dispatch({{DOWN, 10}});
    Dispatch({{UP, 12}});
    EXPECT_FALSE(surface.HoldsPressBesides('B'));
}

}  // namespace
}  // namespace framework
