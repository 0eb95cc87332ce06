/*
 * Injects input events and checks what each frame sees of them. Events wait in a queue, and a call
 * to Input::Sample hands out as many as one frame may show, so a press and release that fall
 * between two frames still appear in separate ones. Input's state is static and outlives a test,
 * so a test has to let go of what it pressed.
 */
#include "platform/input.h"

#include <gmock/gmock.h>

#include "platform/screen.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Type = InputEvent::Type;

template <class Look>
auto Frames(int count, Look look) {
    std::vector<decltype(look())> seen;
    for (int i = 0; i < count; ++i) {
        // The look comes after the sample, so entry 0 is the state of the first frame, not the one
        // before it.
        Input::Sample(0.05f);
        seen.push_back(look());
    }
    return seen;
}

TEST(Input, ClicksAndDragsBetweenTwoFramesArePressedHeldAndReleasedWhereTheyHappened) {
    for (const float x : {10.0f, 20.0f}) {
        Input::InjectMouseMove(x, 100);
        Input::InjectMouseButton(MouseButton::Left, true);
        if (x == 20) Input::InjectMouseMove(30, 100);
        Input::InjectMouseButton(MouseButton::Left, false);
    }
    const auto look = [] {
        return std::pair(Input::GetMouseButton(MouseButton::Left), Input::GetMousePosition().x);
    };
    using Seen = std::pair<bool, float>;
    // A press is held for one more frame before its release is seen, so the click takes frames 1
    // to 3. In the drag the move to 30 fills that held frame, and the release follows in frame 6.
    EXPECT_THAT(Frames(6, look), ElementsAre(Seen(true, 10), Seen(true, 10), Seen(false, 10), Seen(true, 20),
                                             Seen(true, 30), Seen(false, 30)));
    EXPECT_EQ(Input::GetMousePosition().y, Screen::GetHeight() - 100);
}

TEST(Input, AButtonHeldForAFrameIsLetGoAtOnce) {
    Input::InjectMouseButton(MouseButton::Right, true);
    EXPECT_THAT(Frames(2, [] { return Input::GetMouseButton(MouseButton::Right); }), ElementsAre(true, true));
    Input::InjectMouseButton(MouseButton::Right, false);
    EXPECT_THAT(Frames(1, [] { return Input::GetMouseButton(MouseButton::Right); }), ElementsAre(false));
}

TEST(Input, QuickKeyPressesAreNotMerged) {
    for (const bool down : {true, false, true, false}) Input::InjectKey(KeyCode::Return, down);
    EXPECT_THAT(Frames(4, [] { return Input::GetKey(KeyCode::Return); }),
                ElementsAre(true, false, true, false));
}

// What is held as each event comes, whether a frame's sample or the overlay took the events.
TEST(Input, TheKeysNowFollowEveryEventHandedOut) {
    Input::InjectKey(KeyCode::LeftControl, true);
    Input::Sample(0.05f);
    EXPECT_TRUE(Input::GetKeyNow(KeyCode::LeftControl));
    Input::InjectKey(KeyCode::LeftControl, false);
    Input::InjectKey(KeyCode::A, true);
    InputEvent taken;
    // Take removes only the oldest event, the control release, and leaves the press of A for the
    // next sample.
    ASSERT_TRUE(Input::Take(taken));
    EXPECT_FALSE(Input::GetKeyNow(KeyCode::LeftControl)) << "let go as the overlay took its release";
    Input::Sample(0.05f);
    EXPECT_TRUE(Input::GetKeyNow(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Input::ReleaseAll();
    EXPECT_FALSE(Input::GetKeyNow(KeyCode::A));
}

TEST(Input, FingersAreNumberedFromZeroAndGoThroughTheirPhases) {
    Input::Inject({.type = Type::FingerDown, .finger = 71});
    Input::Inject({.type = Type::FingerDown, .finger = 94});
    Input::Inject({.type = Type::FingerUp, .finger = 71});
    Input::Inject({.type = Type::FingerDown, .finger = 95});
    using Seen = std::vector<std::pair<int, TouchPhase>>;
    const auto look = [] {
        Seen seen;
        for (const Touch& touch : Input::GetTouches()) seen.emplace_back(touch.fingerId, touch.phase);
        return seen;
    };
    using enum TouchPhase;
    // The lift of 71 waits a frame, as a button's does. Finger 95 takes over number 0, so it
    // begins in the frame after that number Ended, and it is listed behind finger 1 because it
    // came later.
    EXPECT_THAT(Frames(4, look),
                ElementsAre(Seen{{0, Began}, {1, Began}}, Seen{{0, Stationary}, {1, Stationary}},
                            Seen{{0, Ended}, {1, Stationary}}, Seen{{1, Stationary}, {0, Began}}));
    Input::ReleaseAll();
    EXPECT_THAT(Frames(2, look), ElementsAre(Seen{{1, Canceled}, {0, Canceled}}, Seen{}));
}

}  // namespace
}  // namespace platform
