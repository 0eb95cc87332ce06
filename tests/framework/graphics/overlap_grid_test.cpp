/*
 * Files boxes in a grid one after another and checks which earlier boxes it reports for each new
 * one. The grid may report neighbours that do not overlap, but it must not miss an overlapping box
 * or name one twice. MetByLast clears the grid before filing a case, so one grid serves the whole
 * table and its box numbers restart at 0.
 */
#include "framework/graphics/overlap_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace framework {
namespace {

using Box = OverlapGrid::Box;

/// The earlier boxes that the last of `boxes` meets when they are filed in turn; a box met twice is kept
/// twice.
std::multiset<int> MetByLast(OverlapGrid& grid, const std::vector<Box>& boxes) {
    grid.Clear();
    std::multiset<int> met;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const bool last = i + 1 == boxes.size();
        const int number = grid.Add(boxes[i], [&](int earlier) {
            // The callback also runs for the boxes filed before the last, whose meetings are not
            // part of the result.
            if (last) met.insert(earlier);
        });
        EXPECT_EQ(number, static_cast<int>(i));
    }
    return met;
}

TEST(OverlapGrid, ABoxMeetsEachEarlierOneThatItOverlapsOnce) {
    constexpr float NaN = NAN;
    const struct {
        const char* name;
        std::vector<Box> boxes;
        /// Those that the last overlaps; it may meet others near them, but no box twice.
        std::set<int> overlapped;
        // Also the answer expected from IsWide for the last box. When false, the number of boxes
        // met is left open.
        bool meetsAll;
    } cases[] = {
        {"apart by many cells", {{0, 0, 10, 10}, {500, 500, 510, 510}}, {}, false},
        {"across a cell edge below 0", {{-10, -10, 10, 10}, {-70, 5, -5, 20}}, {0}, false},
        {"spans many cells of the one below", {{0, 0, 600, 40}, {300, 20, 310, 30}}, {0}, false},
        {"only touching", {{0, 0, 64, 64}, {64, 0, 128, 64}}, {}, false},
        {"two of three",
         {{0, 0, 100, 100}, {200, 0, 300, 100}, {50, 50, 60, 60}, {55, 0, 250, 58}},
         {0, 1, 2},
         false},
        {"wide earlier", {{0, 0, 2000, 2000}, {5, 5, 6, 6}}, {0}, false},
        {"wide earlier, not overlapped", {{0, 0, 2000, 2000}, {3000, 3000, 3001, 3001}}, {}, false},
        {"too large", {{0, 0, 10, 10}, {900, 900, 910, 910}, {0, 0, 2000, 2000}}, {0, 1}, true},
        {"far out", {{0, 0, 10, 10}, {100, 100, 110, 110}, {2e9f, 0, 2e9f + 10, 10}}, {}, true},
        {"with a NaN edge", {{0, 0, 10, 10}, {100, 100, 110, 110}, {NaN, 0, 10, 10}}, {}, true},
    };
    OverlapGrid grid;
    for (const auto& c : cases) {
        const std::multiset<int> met = MetByLast(grid, c.boxes);
        const int earlier = static_cast<int>(c.boxes.size()) - 1;
        for (const int box : c.overlapped) EXPECT_EQ(met.count(box), 1u) << c.name << ": box " << box;
        for (const int box : met) {
            EXPECT_EQ(met.count(box), 1u) << c.name << ": box " << box;
            EXPECT_LT(box, earlier) << c.name;
        }
        if (c.meetsAll) {
            EXPECT_EQ(static_cast<int>(met.size()), earlier) << c.name;
        }
        EXPECT_EQ(OverlapGrid::IsWide(c.boxes.back()), c.meetsAll) << c.name;
    }
}

TEST(OverlapGrid, ClearingForgetsEveryBoxAndTheGridGrowsWithTheCellsInUse) {
    OverlapGrid grid;
    // More cells in use than the grid keeps at first, each box meeting the one before it.
    for (int i = 0; i < 2000; ++i) {
        int metBefore = 0;
        // Boxes start 60 apart and are 61 wide, so box 1 from 60 to 121 overlaps box 0 by one
        // unit. Other neighbours that are reported are not counted.
        grid.Add({i * 60.0f, 0, i * 60.0f + 61, 10}, [&](int earlier) { metBefore += earlier == i - 1; });
        ASSERT_EQ(metBefore, i > 0 ? 1 : 0) << i;
    }
    grid.Clear();
    int met = 0;
    // This box spans the places of over 1600 earlier ones, so anything left behind by Clear would
    // be met here.
    EXPECT_EQ(grid.Add({0, 0, 1e5f, 10}, [&](int) { ++met; }), 0);
    EXPECT_EQ(met, 0);
}

}  // namespace
}  // namespace framework
