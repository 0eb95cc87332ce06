/*
 * Checks how a wanted window size is fitted into the room of a desktop, how the picture size
 * follows from the window size and the narrowest aspect ratio, and how key events turn into key
 * states per frame. The first two tests run tables of numbers through static functions. The last
 * opens an offscreen engine on a virtual clock, pushes events into SDL's queue and steps the
 * engine by hand, so what is pushed between two steps belongs to the next frame.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace platform {
namespace {

TEST(WindowFitInRoom, ShrinksInItsProportionsOnlyWhereTheDesktopIsSmaller) {
    const struct {
        Window::Size wanted, room, fitted;
    } cases[] = {
        {{1280, 720}, {1920, 1050}, {1280, 720}}, {{1280, 720}, {1280, 720}, {1280, 720}},
        {{1920, 1080}, {1600, 976}, {1600, 900}}, {{1920, 1080}, {1366, 700}, {1244, 700}},
        {{700, 900}, {1600, 600}, {466, 600}},    {{1280, 720}, {300, 200}, {320, 240}},
    };
    for (const auto& c : cases) {
        // The tighter side sets the scale and fractions are cut: 1920x1080 in 1366x700 is bound by
        // its height, and 1920 * 700 / 1080 gives 1244. The last argument is a floor that wins
        // over the room, so a room of 300x200 still gives 320x240.
        const Window::Size fitted = Window::FitInRoom(c.wanted, c.room, {320, 240});
        EXPECT_EQ(fitted.width, c.fitted.width) << c.wanted.width << "x" << c.wanted.height;
        EXPECT_EQ(fitted.height, c.fitted.height) << c.wanted.width << "x" << c.wanted.height;
    }
}

TEST(WindowPicture, IsNeverNarrowerThanTheApplicationLaysOutAndFillsTheRestOfTheWindow) {
    const struct {
        std::optional<AspectRatio> narrowest;
        int windowWidth, windowHeight, width, height;
    } cases[] = {
        {AspectRatio{4, 3}, 1280, 720, 1280, 720}, {AspectRatio{4, 3}, 960, 720, 960, 720},
        {AspectRatio{4, 3}, 2400, 600, 2400, 600}, {AspectRatio{4, 3}, 800, 720, 800, 600},
        {AspectRatio{4, 3}, 801, 720, 801, 600},   {AspectRatio{4, 3}, 320, 1000, 320, 240},
        {std::nullopt, 800, 720, 800, 720},        {AspectRatio{0, 0}, 320, 1000, 320, 1000},
    };
    for (const auto& c : cases) {
        // Screen keeps its state between cases, so each one opens anew with its own narrowest
        // ratio. At 4:3 a window of 801x720 is too narrow: the width stays and the height becomes
        // 801 * 3 / 4, cut to 600. No ratio, or 0:0, sets no limit.
        Screen::OnWindowOpened(EngineOptions::DEFAULT_WIDTH, EngineOptions::DEFAULT_HEIGHT, c.narrowest);
        Screen::OnWindowResized(c.windowWidth, c.windowHeight);
        const auto size = std::pair(Screen::GetWidth(), Screen::GetHeight());
        EXPECT_EQ(size, std::pair(c.width, c.height)) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(std::pair(Screen::GetAreaWidth(), Screen::GetAreaHeight()), size);
    }
}

/// One character a frame: 'P' where the key went down in that frame, '#' where it is held, '.' where it is
/// up.
class HeldKeys : public testing::Test {
protected:
    HeldKeys() {
        Clock::UseVirtual(1);
        Engine::Open({.width = 64, .height = 64, .display = Display::Offscreen, .sound = false});
        Engine::Start(app_);
    }
    ~HeldKeys() override {
        Engine::Stop();
        Engine::Close();
    }

    // The event can be a local because SDL_PushEvent copies it into the queue; nothing reaches
    // Input until the next Frame().
    static void Send(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static char Frame() {
        Engine::Step();
        // The press is asked for first, so a frame in which the key both went down and is held
        // shows 'P'.
        if (Input::GetKeyDown(KeyCode::DownArrow)) return 'P';
        return Input::GetKey(KeyCode::DownArrow) ? '#' : '.';
    }

    // As a member it outlives the destructor's body, so the engine is stopped and closed before
    // the application goes.
    Application app_;
};

TEST_F(HeldKeys, AKeyHeldAgainstTheSystemsRepeatsIsOnePressUntilItIsLetGo) {
    std::string frames;
    Send(SDL_KEYDOWN, SDLK_DOWN);
    frames += Frame();
    // The system repeats a held key faster than the frames come, several repeats a frame.
    for (int i = 0; i < 14; ++i) {
        for (int repeat = 0; repeat < 3; ++repeat) Send(SDL_KEYDOWN, SDLK_DOWN, true);
        frames += Frame();
    }
    Send(SDL_KEYUP, SDLK_DOWN);
    frames += Frame();
    frames += Frame();
    // One press, 14 held frames despite 42 repeats, then two frames up: a repeat taken for a new
    // press would show as a second 'P'.
    EXPECT_EQ(frames, "P##############..");
}

}  // namespace
}  // namespace platform
