// The tiles that a facility covers, as offsets from its anchor. Reach them through TenantData.
#pragma once

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "game/forward.h"

namespace game {

// A pattern number indexes each table here, so a new pattern needs a row in all of them as well as
// in the offset tables that the drawing code keeps. Inversion swaps and negates the axes, turning
// (x, y) into (-y, -x): a left-right mirror on screen. Both lists keep the same cell order, so
// entry k of a facility's tile ids fits either one.
struct Footprints {
    static constexpr int MAPCHIPPATTERN_1_1 = 0;
    static constexpr int MAPCHIPPATTERN_1_2 = 1;
    static constexpr int MAPCHIPPATTERN_2_2 = 2;
    // Uninverted, this covers four cells along x and two along y, whereas 1_2 covers one along x
    // and two along y. Take extents from SETMAPCHIP_ADDRESS rather than from the digits.
    static constexpr int MAPCHIPPATTERN_2_4 = 3;
    static constexpr int MAPCHIPPATTERN_3_3 = 4;
    static constexpr int MAPCHIPPATTERN_4_4 = 5;
    // The same two shapes as 1_2 with the inversions exchanged.
    static constexpr int MAPCHIPPATTERN_2_1 = 6;
    // Must equal the length of the matching cell lists, because GetMoundMapchipIndex subtracts 1
    // from it to find the anchor.
    static constexpr Array<int, 7> SETMAPCHIP_SIZE = {1, 2, 4, 8, 9, 16, 2};

    using Cells = SmallList<Point, 16>;
    /// By pattern, then inversion. The anchor is always the last cell.
    static constexpr Array<Array<Cells, 2>, 7> SETMAPCHIP_ADDRESS = {
        // clang-format off
        {{{0, 0}},
         {{0, 0}}},
        {{{0, 1}, {0, 0}},
         {{-1, 0}, {0, 0}}},
        {{{-1, 1}, {-1, 0}, {0, 1}, {0, 0}},
         {{-1, 1}, {0, 1}, {-1, 0}, {0, 0}}},
        {{{-3, 1}, {-3, 0}, {-2, 1}, {-2, 0}, {-1, 1}, {-1, 0}, {0, 1}, {0, 0}},
         {{-1, 3}, {0, 3}, {-1, 2}, {0, 2}, {-1, 1}, {0, 1}, {-1, 0}, {0, 0}}},
        {{{-2, 2}, {-2, 1}, {-2, 0}, {-1, 2}, {-1, 1}, {-1, 0}, {0, 2}, {0, 1}, {0, 0}},
         {{-2, 2}, {-1, 2}, {0, 2}, {-2, 1}, {-1, 1}, {0, 1}, {-2, 0}, {-1, 0}, {0, 0}}},
        {{{-3, 3}, {-3, 2}, {-3, 1}, {-3, 0}, {-2, 3}, {-2, 2}, {-2, 1}, {-2, 0},
          {-1, 3}, {-1, 2}, {-1, 1}, {-1, 0}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
         {{-3, 3}, {-2, 3}, {-1, 3}, {0, 3}, {-3, 2}, {-2, 2}, {-1, 2}, {0, 2},
          {-3, 1}, {-2, 1}, {-1, 1}, {0, 1}, {-3, 0}, {-2, 0}, {-1, 0}, {0, 0}}},
        {{{-1, 0}, {0, 0}},
         {{0, 1}, {0, 0}}},
        // clang-format on
    };

    /// By pattern, then inversion: the four corner cells, the anchor third.
    static constexpr Array<Array<Cells, 2>, 7> MAPCHIPPATTERN_CONNER = {
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {{{0, 1}, {0, 1}, {0, 0}, {0, 0}}, {{-1, 0}, {0, 0}, {0, 0}, {-1, 0}}},
        {{{-1, 1}, {0, 1}, {0, 0}, {-1, 0}}, {{-1, 1}, {0, 1}, {0, 0}, {-1, 0}}},
        {{{-3, 1}, {0, 1}, {0, 0}, {-3, 0}}, {{-1, 3}, {0, 3}, {0, 0}, {-1, 0}}},
        {{{-2, 2}, {0, 2}, {0, 0}, {-2, 0}}, {{-2, 2}, {0, 2}, {0, 0}, {-2, 0}}},
        {{{-3, 3}, {0, 3}, {0, 0}, {-3, 0}}, {{-3, 3}, {0, 3}, {0, 0}, {-3, 0}}},
        {{{-1, 0}, {0, 0}, {0, 0}, {-1, 0}}, {{0, 1}, {0, 1}, {0, 0}, {0, 0}}},
    };

    // Columns of a fence piece of a practice ground
    static constexpr int PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_X = 0;
    // Compared with x against an entry of SETMAPCHIP_ADDRESS, so a piece whose offset is not a
    // cell of the footprint never appears.
    static constexpr int PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_Y = 1;
    // Frame number within the fence Seb, handed straight to DrawFrame.
    static constexpr int PRACTICEGROUND_FENCEIDX_FENCE_SEBF = 2;
    static constexpr int PRACTICEGROUND_FENCEIDX_OFF_DEPTH = 3;
    static constexpr int PRACTICEGROUND_FENCEIDX_IMG = 4;
    static constexpr int PRACTICEGROUND_FENCEIDX_LIGHTIMG = 5;
    // Also the capacity of FencePiece, so a new column has to raise it.
    static constexpr int PRACTICEGROUND_FENCEIDX_MAX = 6;
    using FencePiece = SmallList<int, PRACTICEGROUND_FENCEIDX_MAX>;
    // Added to the anchor tile's position for 3x3 grounds, before the half tile width and MOUND_Y.
    static constexpr Point PRACTICEGROUND_MOUND_OFFPOS{-9, -1};
    static constexpr Point PRACTICEGROUND_MOUND_OFFPOS_4{-29, 0};
};

}  // namespace game
