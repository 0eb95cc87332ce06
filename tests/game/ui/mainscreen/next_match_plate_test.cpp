// The plate of the next match at the top right of the school screen.
#include "game/ui/mainscreen/screen_parts.h"

#include <gtest/gtest.h>

namespace game::mainscreen {
namespace {

// The label begins 35 pixels in and the plate keeps 10 after it; the opponent's name begins 60 in and is
// followed, 2 further, by its rank, 13 wide, with the same room after it.
TEST(NextMatchPlate, HoldsTheLabelAndTheOpponentsLineUnderIt) {
    const struct {
        const char* what;
        int label;
        std::optional<int> name;
        int width;
    } cases[] = {
        {"a practice match, with no opponent's line", 80, std::nullopt, 125},
        {"a short name under a long label", 80, 30, 125},
        {"a name that ends with its rank where the label ends", 80, 40, 125},
        {"a long name under a shorter label", 80, 60, 145},
    };
    for (const auto& c : cases) EXPECT_EQ(NextMatchPlateWidth(c.label, c.name), c.width) << c.what;
}

}  // namespace
}  // namespace game::mainscreen
