#include "platform/window.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowFitInRoom, ShrinksInItsProportionsOnlyWhereTheDesktopIsSmaller) {
    const struct {
        Window::Size wanted, room, fitted;
    } cases[] = {
        {{1280, 720}, {1920, 1050}, {1280, 720}}, {{1280, 720}, {1280, 720}, {1280, 720}},
        {{1920, 1080}, {1600, 976}, {1600, 900}}, {{1920, 1080}, {1366, 700}, {1244, 700}},
        {{700, 900}, {1600, 600}, {466, 600}},    {{1280, 720}, {300, 200}, {300, 240}},
    };
    for (const auto& c : cases) {
        const Window::Size fitted = Window::FitInRoom(c.wanted, c.room);
        EXPECT_EQ(fitted.width, c.fitted.width) << c.wanted.width << "x" << c.wanted.height;
        EXPECT_EQ(fitted.height, c.fitted.height) << c.wanted.width << "x" << c.wanted.height;
    }
}

}  // namespace
}  // namespace platform
