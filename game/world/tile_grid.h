#pragma once
// What the school's and the ball park's grids have in common. Both are rows of tiles, indexed [y][x].
#include <memory>

#include "framework/base/point.h"
#include "framework/base/require.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

template <class Tile>
using TileGrid = Vector<Vector<std::unique_ptr<Tile>>>;

/// What is added to a tile's view y to give its drawing depth: upright things stand in front of all the
/// ground around them.
constexpr int TILE_DEPTH_GROUND = 15;
constexpr int TILE_DEPTH_UPRIGHT = 415;

/// Frames of the cliff that closes a map along its front row and its right column.
constexpr int CLIFF_FRAME_FRONT = 0;
constexpr int CLIFF_FRAME_RIGHT = 1;

template <class Tile>
TileGrid<Tile> MakeTileGrid(int width, int height) {
    TileGrid<Tile> grid;
    grid.SetSize(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) grid[y].Add(std::make_unique<Tile>(x, y));
    }
    return grid;
}

template <class Tile>
int GridWidth(const TileGrid<Tile>& grid) {
    return grid.IsEmpty() ? 0 : grid[0].Size();
}

template <class Tile>
bool IsInGrid(const TileGrid<Tile>& grid, Point address) {
    return address.x >= 0 && address.x < GridWidth(grid) && address.y >= 0 && address.y < grid.Size();
}

/// Row by row, from y = 0.
template <class Tile, class Visit>
void VisitTiles(const TileGrid<Tile>& grid, Visit visit) {
    for (const auto& row : grid) {
        for (const auto& tile : row) visit(Require(tile));
    }
}

/// From the last row down to y = 0: the order in which tiles of equal depth are drawn.
template <class Tile, class Visit>
void VisitTilesBackToFront(const TileGrid<Tile>& grid, Visit visit) {
    for (int y = grid.Size() - 1; y >= 0; --y) {
        for (const auto& tile : grid[y]) visit(Require(tile));
    }
}

/// The first tile in the order of VisitTiles that meets the test, or null.
template <class Tile, class Test>
Tile* FindTile(const TileGrid<Tile>& grid, Test test) {
    for (const auto& row : grid) {
        for (const auto& tile : row) {
            if (test(Require(tile))) return tile.get();
        }
    }
    return nullptr;
}

}  // namespace game
