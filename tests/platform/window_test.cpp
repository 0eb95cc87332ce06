#include "platform/window.h"

#include <gtest/gtest.h>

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
        Screen::OnWindowOpened(EngineOptions::DEFAULT_WIDTH, EngineOptions::DEFAULT_HEIGHT, c.narrowest);
        Screen::OnWindowResized(c.windowWidth, c.windowHeight);
        const auto size = std::pair(Screen::GetWidth(), Screen::GetHeight());
        EXPECT_EQ(size, std::pair(c.width, c.height)) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(std::pair(Screen::GetAreaWidth(), Screen::GetAreaHeight()), size);
    }
}

}  // namespace
}  // namespace platform
