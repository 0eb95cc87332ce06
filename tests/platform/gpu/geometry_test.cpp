#include "platform/gpu/geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FitInside, KeepsThePictureShapeAndCentresIt) {
    const struct {
        float pictureWidth, pictureHeight, areaWidth, areaHeight;
        Rect box;
    } cases[] = {
        {426, 240, 1278, 720, {0, 0, 1278, 720}},    // the same shape fills the area
        {427, 240, 1280, 720, {0, 0, 1280, 720}},    // so does one that is a unit off
        {1280, 720, 1500, 500, {305, 0, 889, 500}},  // a wider area: bars left and right
        {1280, 720, 700, 850, {0, 228, 700, 394}},   // a taller one: bars above and below
        {0, 0, 640, 480, {0, 0, 640, 480}},          // no picture yet
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitInside(c.pictureWidth, c.pictureHeight, c.areaWidth, c.areaHeight), c.box)
            << c.pictureWidth << "x" << c.pictureHeight << " in " << c.areaWidth << "x" << c.areaHeight;
    }
}

}  // namespace
}  // namespace platform
