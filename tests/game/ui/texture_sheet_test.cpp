// How the controls' pieces are cut before they are stretched.
#include <gtest/gtest.h>

#include "game/ui/texture_sheet.h"

namespace game {
namespace {

// A frame's outline lies in its top and bottom bands, which must stay as thick on a tall selected cell as
// on a list row, or it covers the cell's own text.
TEST(CapBands, KeepTheCapsAndStretchOnlyTheMiddle) {
    const TextureRow piece{0, 0, 0, 70, 1, 7, 26};
    const struct {
        float y, h;
        float capH;
    } cases[] = {{10, 22, 3}, {10, 56, 3}, {-4, 100, 3}, {0, 4, 2}};
    for (const auto& c : cases) {
        const auto bands = CapBands(piece, 4, 0.75f, c.y, c.h);
        EXPECT_EQ(bands[0].row.v, 1) << c.h;
        EXPECT_EQ(bands[0].row.h, 4) << c.h;
        EXPECT_EQ(bands[1].row.v, 5) << c.h;
        EXPECT_EQ(bands[1].row.h, 18) << c.h;
        EXPECT_EQ(bands[2].row.v, 23) << c.h;
        EXPECT_EQ(bands[2].row.h, 4) << c.h;
        EXPECT_FLOAT_EQ(bands[0].y, c.y) << c.h;
        EXPECT_FLOAT_EQ(bands[0].h, c.capH) << c.h;
        EXPECT_FLOAT_EQ(bands[1].y, c.y + c.capH) << c.h;
        EXPECT_FLOAT_EQ(bands[1].h, c.h - 2 * c.capH) << c.h;
        EXPECT_FLOAT_EQ(bands[2].y, c.y + c.h - c.capH) << c.h;
        EXPECT_FLOAT_EQ(bands[2].h, c.capH) << c.h;
    }
}

}  // namespace
}  // namespace game
