/*
 * Checks the colour that LightCast gives for a light level: white from 255 up, led by red at 200,
 * led by blue from 150 down, with small steps in between.
 */
#include "game/ui/light_cast.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb Channels(int color) {
    // Shifts bind tighter than the mask, so each byte is moved down first and then cut out:
    // 0xFF8040 gives 255, 128, 64.
    return {color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
}

TEST(LightCast, LeavesDaylightAloneWarmsTheDuskAndBluesTheNight) {
    const auto white = Channels(LightCast(255));
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
    EXPECT_EQ(LightCast(300), LightCast(255)) << "brighter than daylight";
    EXPECT_EQ(LightCast(40), LightCast(100)) << "darker than the darkest night";

    const auto dusk = Channels(LightCast(200));
    EXPECT_TRUE(dusk.r > dusk.g && dusk.g > dusk.b) << "orange at 5 PM";
    for (const int night : {150, 125, 100}) {
        const auto cast = Channels(LightCast(night));
        EXPECT_TRUE(cast.b == 255 && cast.b > cast.g && cast.g > cast.r) << "blue at light " << night;
    }
}

TEST(LightCast, FadesWithTheLightInsteadOfJumping) {
    // The light falls a step a frame, so each step may change a channel only a little.
    for (int light = 255; light > 100; --light) {
        const auto before = Channels(LightCast(light));
        const auto after = Channels(LightCast(light - 1));
        // The bound is on the three channels' changes together, so 2 in each passes, and so does 6
        // in one.
        EXPECT_LE(std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b),
                  6)
            << light;
    }
}

}  // namespace
}  // namespace game
