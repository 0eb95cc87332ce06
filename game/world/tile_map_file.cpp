/*
 * Fetches a packaged map from the resource store and decodes the part that map files have in
 * common. Construction reads the size and the tile ids and leaves the stream at the body, which
 * callers then read piece by piece in the order of the file. Bad sizes, unknown tile types and
 * negative counts end in an IOException.
 */
#include "game/world/tile_map_file.h"

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "game/shell/app_constants.h"
#include "game/shell/save_layout.h"

namespace game {

Bytes TileMapFile::ReadPackaged(const std::string& name) {
    const JarInflater pack(
        RecordStore::ReadRecord(SaveLayout::RS_RESOURCE, AppConstants::RSRES_RODOVOVI_MAP));
    const std::string entry = name + ".gmap";
    auto data = pack.GetData(entry);
    if (!data) throw IOException(fmt::format("{} is missing from the maps", entry));
    return std::move(*data);
}

std::string TileMapFile::PackFileName() {
    return std::string(AppConstants::RSFILENAMESS[AppConstants::RSRES_RODOVOVI_MAP]) + ".dat";
}

TileMapFile::TileMapFile(ByteView source, int tileTypeNum) : stream_(source) {
    width_ = ReadValue();
    height_ = ReadValue();
    if (width_ <= 0 || height_ <= 0) {
        throw IOException(fmt::format("a map cannot be {} x {} tiles", width_, height_));
    }
    // The file starts with the top row while y grows upwards: in a map 3 tiles high the first row
    // read gets y = 2, the last y = 0.
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const int id = ReadValue();
            if (id < 0 || id >= tileTypeNum) {
                throw IOException(fmt::format("the map's tile ({}, {}) has the unknown type {}", x, y, id));
            }
            tiles_.Add({{x, y}, id});
        }
    }
}

bool TileMapFile::Contains(Point address) const {
    return address.x >= 0 && address.x < width_ && address.y >= 0 && address.y < height_;
}

int TileMapFile::ReadValue() {
    return StreamUtil::ReadShort(stream_);
}

int TileMapFile::ReadCount() {
    const int count = ReadValue();
    if (count < 0) throw IOException("the map has a list of negative length");
    return count;
}

// The result is not checked against the map; Contains does that. In a map 10 tiles high, file row
// 0 becomes y = 9.
Point TileMapFile::ReadAddress() {
    const int x = ReadValue();
    const int rowFromTop = ReadValue();
    return {x, height_ - 1 - rowFromTop};
}

}  // namespace game
