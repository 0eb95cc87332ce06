#pragma once
// The frame that every tile-map file shares: width, height, and the tile ids from the top row down. What
// follows depends on the kind of map. Every number is a big-endian 16-bit integer.
#include <string>
#include <utility>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/bytes.h"
#include "framework/base/exceptions.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

/// Throws an IOException for data that ends early or makes no sense.
class TileMapFile {
public:
    struct Tile {
        Point address;
        int id = 0;
    };

    /// The bytes of the packaged map of that name.
    static Bytes ReadPackaged(const std::string& name);
    /// Runs `load`, which reads a packaged map; any failure names the maps' file.
    template <typename Load>
    static void LoadPackaged(Load&& load) {
        ReadingContentFile(PackFileName(), std::forward<Load>(load));
    }
    static std::string PackFileName();

    /// Reads the frame. `tileTypeNum` is the size of the table that the ids index.
    TileMapFile(ByteView source, int tileTypeNum);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// In the order of the file.
    const Vector<Tile>& Tiles() const { return tiles_; }
    bool Contains(Point address) const;

    // The body, read piece by piece.
    int ReadValue();
    int ReadCount();
    /// The file counts rows from the top; the address counts them from the bottom.
    Point ReadAddress();

private:
    ByteArrayInputStream stream_;
    int width_ = 0;
    int height_ = 0;
    Vector<Tile> tiles_;
};

}  // namespace game
