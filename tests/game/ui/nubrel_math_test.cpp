#include "game/ui/nubrel_math.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(NubrelMath, ARayEntersTheFrustumAtItsNearestFace) {
    // The cube of side 2 around (5, 0, 0), seen by a camera that has turned a quarter about y.
    const auto cube = NubrelMath::CalcFrustumPlanes(
        {.position = {5, 0, 0}, .rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))});
    EXPECT_NEAR(cube[0].normal.x, 1, 1e-5);
    const struct {
        NubrelMath::Ray ray;
        bool hits;
        float distance;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}}, true, 4},   {{{5, 0, 0}, {0, 1, 0}}, true, 0},
        {{{0, 0, 0}, {-1, 0, 0}}, false, 0}, {{{0, 3, 0}, {1, 0, 0}}, false, 0},
        {{{0, 0, 0}, {1, 1, 0}}, false, 0},
    };
    for (const auto& c : cases) {
        float distance = -1;
        EXPECT_EQ(NubrelMath::Intersects(c.ray, cube, false, distance), c.hits) << &c - cases;
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4) << &c - cases;
        }
    }
}

}  // namespace
}  // namespace game
