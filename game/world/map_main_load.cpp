// Builds the school map from its file.
#include <fmt/format.h>

#include <optional>

#include "framework/base/exceptions.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"
#include "game/world/tile_map_file.h"

namespace game {
namespace {

/// The points that follow the tiles in the file.
struct MapPoints {
    // This list has a fixed length and no count in the file, unlike the three after it.
    Array<Point, MapMain::MAID_MAX> moves;
    Vector<Point> facilities;
    Vector<Point> appearances;
    Vector<Point> courts;
};

// `type` points into AppData's table of facility types, and `index` counts within that type's
// mapchipDataId_.
struct FootprintCell {
    TenantData* type;
    int index;
};

// The list starts with its count; a count of zero gives an empty list.
Vector<Point> ReadPointList(TileMapFile& file) {
    Vector<Point> points;
    for (int left = file.ReadCount(); left > 0; --left) {
        points.Add(file.ReadAddress());
        file.ReadValue();  // Each point has a third value without a meaning.
    }
    return points;
}

// The order of these reads is the order in the file, so moving one would make all later ones take
// the wrong numbers.
MapPoints ReadPoints(TileMapFile& file) {
    MapPoints points;
    for (Point& point : points.moves) point = file.ReadAddress();
    points.facilities = ReadPointList(file);
    points.appearances = ReadPointList(file);
    points.courts = ReadPointList(file);

    if (points.appearances.IsEmpty()) throw IOException("the school map has no point where walkers appear");
    for (const Point point : points.appearances) {
        if (file.Contains(point)) continue;
        throw IOException(fmt::format("walkers appear at ({}, {}), off the school map", point.x, point.y));
    }
    return points;
}

// The table is indexed [y][x]. One step in x adds half a STEP_W and takes off half a STEP_H, and
// one step in y adds both halves. Tile (2, 1) therefore lies three half widths along and at height
// 0, since 1 - 2 + 1 = 0.
Vector<Vector<Point>> TileScreenPositions(int width, int height) {
    auto positions = Vector<Vector<Point>>::Filled(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            positions[y].Add({MapMain::STEP_W / 2 * (x + y), MapMain::STEP_H / 2 * (y - x + 1)});
        }
    }
    return positions;
}

// Types are compared by address, so both must come from AppData's own table. The test runs one
// way: the candidate may be a seasonal variant of the listed type, but not the reverse.
bool IsSameOrVariant(const MapchipMainData& candidate, const MapchipMainData& listed) {
    if (&candidate == &listed) return true;
    for (const MapchipMainData* variant : listed.seasonMapchipData_) {
        if (variant == &candidate) return true;
    }
    return false;
}

/// The last facility type that uses the tile type, and the first cell in which it does.
std::optional<FootprintCell> FindFootprintCell(const AppData& apdat, const MapchipMainData& tileType) {
    std::optional<FootprintCell> found;
    for (TenantData& type : apdat.tenantData_) {
        for (int index = 0; index < type.mapchipDataId_.Size(); ++index) {
            if (IsSameOrVariant(tileType, apdat.mapchipMainData_[type.mapchipDataId_[index]])) {
                found = {&type, index};
                // Ends the search in this facility type only. The outer loop goes on, so if type A
                // matches at cell 0 and a later type B at cells 1 and 2, the result is B with
                // index 1.
                break;
            }
        }
    }
    return found;
}

/// A facility is built at the last cell of its footprint, which the file lists after all the others.
bool IsAnchor(FootprintCell cell) {
    const int pattern = cell.type->mapchipPattern_;
    // The pattern for one tile, and any value outside the size table, counts as a single tile,
    // which is its own anchor.
    const bool isSpread =
        pattern > TenantData::MAPCHIPPATTERN_1_1 && pattern < TenantData::SETMAPCHIP_SIZE.Size();
    // With a size of 4, only index 3 is the anchor. Since FindFootprintCell reports the first
    // matching cell, the last cell's tile type must not occur earlier in the footprint, or the
    // facility would not be built.
    return !isSpread || cell.index == TenantData::SETMAPCHIP_SIZE[pattern] - 1;
}

}  // namespace

MapMain::MapMain() : udat_(&UserData::GetInstance()), schoolManager_(&SchoolManager::GetInstance()) {
    apdat_ = &AppData::GetInstance();
}

void MapMain::CreateMap() {
    TileMapFile::LoadPackaged([] {
        // Read before the old map is replaced, so if reading throws, mapMain_ is still the former
        // one. LoadMap gets only a view of these bytes, which live until the callback ends.
        const Bytes source = TileMapFile::ReadPackaged(MyConfig::DEBUG_MAPMAIN_FILENAME);
        AppData& apdat = AppData::GetInstance();
        apdat.mapMain_ = std::make_unique<MapMain>();
        apdat.mapMain_->Init();
        apdat.mapMain_->LoadMap(source);
    });
}

void MapMain::Init() {
    greetAddressList_.Clear();
    extendBaseAddressList_.Clear();
    MAP_GROUND = MAP_GROUND_NORMAL;
}

// Takes over the size and the points, makes a new grid, then lays the tiles and builds on them one
// by one. The calls at the end look at the finished grid and so have to stay after the loop.
void MapMain::LoadMap(ByteView source) {
    // The whole file is read and checked before anything is replaced.
    TileMapFile file(source, apdat_->mapchipMainData_.Size());
    const MapPoints points = ReadPoints(file);

    MAPCHIP_FIELD_WNUM = file.Width();
    MAPCHIP_FIELD_HNUM = file.Height();
    MAPCHIP_SPOS = TileScreenPositions(file.Width(), file.Height());
    LOAD_MOVEPOINT = points.moves;
    Tenant::MAINMAP_ADDRESS = points.facilities;
    APPEAR_POINT = points.appearances;
    APPEAR_POINT_LIST_FRONT = points.appearances;
    praticeCoatAddressList = points.courts;

    // GetMapchip in the loop below needs this grid, and its size must match MAPCHIP_SPOS.
    apdat_->mapchipMain_ = MakeTileGrid<MapchipMain>(file.Width(), file.Height());
    for (const auto& [address, id] : file.Tiles()) {
        // The tile gets its id before anything is built on it. As a footprint's anchor comes last,
        // the other cells are laid by then and no later SetDataId overwrites the new facility.
        GetMapchip(address).SetDataId(id);
        LoadMap_buildObj(address.x, address.y, id);
    }

    Update_mapchipBaseInfo(false, nullptr);
    schoolManager_->Init_schoolGate();
    Create_extendBaseAddressList();
}

// A tile type that belongs to no facility stays as laid. A road is set tile by tile, while
// anything else is built once, at its anchor, and its other cells return early.
void MapMain::LoadMap_buildObj(int addressX, int addressY, int mapchipDataId) {
    const auto cell = FindFootprintCell(*apdat_, apdat_->mapchipMainData_[mapchipDataId]);
    if (!cell) return;

    const Point address{addressX, addressY};
    TenantData& type = *cell->type;
    if (type.type_ != TenantData::TYPE_ROAD) {
        if (!IsAnchor(*cell)) return;
        const int inversion = type.IsSpProc(TenantData::SPPROCTYPE_INITMAP_INVERSION) ? 1 : 0;
        TenantData::Build(address, type.id_, inversion, false, false);
        type.ChangeState(TenantData::STATE_HAVE);
    }
    // For a road this writes the type's first tile id, whichever variant the file held. For a
    // building it touches only the ground slot, and only if the building shows its ground.
    GetMapchip(address).BuildRoad(type.id_);
}

// Finds the two walls and stores them left first, then right.
void MapMain::Create_extendBaseAddressList() {
    std::optional<Point> leftBottom, rightBottom;
    VisitTiles(apdat_->mapchipMain_, [&](const MapchipMain& tile) {
        const MapchipMainData& type = Require(tile.GetMapchipMainData());
        const Point address = tile.address_;
        if (type.IsSpProc(MapchipMainData::SPPROCTYPE_EXTEND_LEFTBTM) &&
            address.x > leftBottom.value_or(Point{}).x) {
            leftBottom = address;
        }
        // Rows are visited from y = 0, so the first wall met is the lowest.
        if (type.IsSpProc(MapchipMainData::SPPROCTYPE_EXTEND_RIGHTBTM) && !rightBottom) rightBottom = address;
    });
    if (!leftBottom || !rightBottom) throw IOException("the school map lacks a wall to extend the site from");
    extendBaseAddressList_ = {*leftBottom, *rightBottom};
}

}  // namespace game
