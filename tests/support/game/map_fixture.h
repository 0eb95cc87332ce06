// Tiny maps for the tests of tiles, routes and the camera.
#pragma once

#include <string_view>

#include "framework/base/byte_array_output_stream.h"
#include "framework/io/stream_util.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"
#include "tests/support/game/game_fixture.h"

namespace game {

/// The bytes of a tile-map file that holds these numbers.
inline Bytes TileMapBytes(const Vector<int>& values) {
    ByteArrayOutputStream os;
    for (const int value : values) StreamUtil::WriteShort(os, value);
    return os.ToByteArray();
}

/// A few tile types and a road to lay; a school is drawn with the letters of LEGEND.
class SchoolMapTest : public GameTest {
protected:
    static constexpr std::string_view LEGEND = ".*=-,+LR";
    static constexpr int LAWN = 0;        ///< The base ground; costs 5.
    static constexpr int SNOW = 1;        ///< The lawn in winter.
    static constexpr int ROAD = 2;        ///< Has kerbs; costs 1.
    static constexpr int CROSSING = 3;    ///< Another type of the same road.
    static constexpr int PATH = 4;        ///< Has kerbs inside the school only.
    static constexpr int CORNER = 5;      ///< The front corner of the wall.
    static constexpr int LEFT_WALL = 6;   ///< Towards lower y.
    static constexpr int RIGHT_WALL = 7;  ///< Towards greater x.
    static constexpr int ROAD_FACILITY = 0;

    SchoolMapTest() {
        // The school outlives a test: facilities placed by the last one would stand on this one's map.
        SchoolManager::GetInstance().tenantList_.Clear();
        using Type = MapchipMainData;
        for (int id = 0; id < static_cast<int>(LEGEND.size()); ++id)
            AddRow(apdat.mapchipMainData_).routeCost_ = 5;
        TypeOf(LAWN).flag_ = Type::FLAG_GROUND | Type::FLAG_BASE_MAPCHIPDATA |
                             Type::FLAG_SCHOOL_LOADMAP_GROUND | Type::FLAG_SEASONMAPCHIP_SPRING;
        TypeOf(SNOW).flag_ = Type::FLAG_GROUND | Type::FLAG_SEASONMAPCHIP_WINTER;
        TypeOf(LAWN).seasonMapchipType_ = TypeOf(SNOW).seasonMapchipType_ = 0;
        TypeOf(ROAD).routeCost_ = 1;
        TypeOf(ROAD).flag_ = Type::FLAG_GROUND;
        TypeOf(ROAD).spProcType_ = TypeOf(CROSSING).spProcType_ = Type::SPPROCTYPE_DRAW_ROADEDGE;
        TypeOf(PATH).spProcType_ =
            Type::SPPROCTYPE_DRAW_ROADEDGE | Type::SPPROCTYPE_DRAW_ROADEDGE_NOTSCHOOLOUT;
        TypeOf(PATH).dataIndex_ = 1;
        TypeOf(CORNER).spProcType_ = Type::SPPROCTYPE_SCHOOL_RB_CONNER;
        TypeOf(LEFT_WALL).spProcType_ = Type::SPPROCTYPE_EXTEND_LEFTBTM;
        TypeOf(RIGHT_WALL).spProcType_ = Type::SPPROCTYPE_EXTEND_RIGHTBTM;
        Type::Setting();

        TenantData& road = AddRow(apdat.tenantData_);
        road.type_ = TenantData::TYPE_ROAD;
        road.mapchipDataId_ = {ROAD};
    }

    MapchipMainData& TypeOf(int id) { return apdat.mapchipMainData_[id]; }
    static MapchipMain& TileAt(int x, int y) { return MapMain::GetMapchip({x, y}); }

    /// The last row given is y = 0.
    void LayOut(const Vector<std::string_view>& rows) {
        apdat.mapchipMain_ = MakeTileGrid<MapchipMain>(static_cast<int>(rows[0].size()), rows.Size());
        MapMain::MAPCHIP_SPOS = Vector<Vector<Point>>::Filled(rows.Size());
        VisitTiles(apdat.mapchipMain_, [&](MapchipMain& tile) {
            const auto [x, y] = tile.address_;
            tile.SetDataId(static_cast<int>(LEGEND.find(rows[rows.Size() - 1 - y][x])));
            MapMain::MAPCHIP_SPOS[y].Add({30 * (x + y), 15 * (y - x + 1)});
        });
    }
};

}  // namespace game
