#pragma once

// The school map: loading, the refresh after every change, and drawing. The tiles themselves are
// AppData::mapchipMain_, indexed [y][x].

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class MapMain {
public:
    static constexpr int STEP_W = 60;
    static constexpr int STEP_H = 30;
    static inline int LIGHT_ALPHA = 170;

    static constexpr int MAID_COAT1 = 0;
    static constexpr int MAID_COAT2 = 1;
    static constexpr int MAID_COAT3 = 2;
    static constexpr int MAID_COAT4 = 3;
    static constexpr int MAID_BUS_GO = 4;
    static constexpr int MAID_BUS_STOP = 5;
    static constexpr int MAID_SVISOR_P1 = 6;
    static constexpr int MAID_SVISOR_P2 = 7;
    static constexpr int MAID_MAX = 8;

    static constexpr int MAP_GROUND_NORMAL = 0;
    static constexpr int MAP_GROUND_GROUND = 1;
    static constexpr int MAP_GROUND_SNOW = 2;
    static constexpr int MAP_GROUND_GRASS1 = 3;
    static constexpr int MAP_GROUND_GRASS2 = 4;
    // untranslated: names for developers
    static constexpr Array<const char*, 5> MAP_GROUND_NAME = {"芝", "土", "雪", "砂利", "芝２"};

    /// One piece of kerb: its offset from the tile and its source rectangle in the kerb picture.
    struct RoadEdge {
        int x = 0, y = 0;
        int u = 0, v = 0, w = 0, h = 0;
    };

    static inline AppData* apdat_ = nullptr;
    static inline int MAPCHIP_FIELD_WNUM = 0;
    static inline int MAPCHIP_FIELD_HNUM = 0;
    /// Screen position of every tile, [y][x].
    static inline Vector<Vector<Point>> MAPCHIP_SPOS;
    static inline Array<Point, MAID_MAX> LOAD_MOVEPOINT{};
    static inline Vector<Point> APPEAR_POINT;
    /// Where walkers enter the map; the first entry starts the reachability fill.
    static inline Vector<Point> APPEAR_POINT_LIST_FRONT;
    static inline Vector<Point> praticeCoatAddressList;
    /// Two tiles beside each school gate.
    static inline Vector<Point> greetAddressList_;
    /// The base tiles of the left-bottom and the right-bottom site extensions.
    static inline Vector<Point> extendBaseAddressList_;
    static inline int MAP_GROUND = MAP_GROUND_NORMAL;

    UserData* udat_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;

    // ---- Loading: map_main_load.cpp ----

    MapMain();
    /// Replaces AppData's map and grid. Throws when the map file is missing or malformed.
    static void CreateMap();
    void Init();
    void LoadMap(ByteView source);
    void LoadMap_buildObj(int addressX, int addressY, int mapchipDataId);
    void Create_extendBaseAddressList();

    // ---- Queries and the refresh: map_main.cpp ----

    static bool IsInMap(int ax, int ay);
    static bool IsInMap(Point address) { return IsInMap(address.x, address.y); }
    static bool Is_inSchool(int ax, int ay);
    static bool Is_inSchool(Point address) { return Is_inSchool(address.x, address.y); }
    static bool IsSchoolGateAddress(int ax, int ay);
    static bool IsSchoolGateAddress(Point address) { return IsSchoolGateAddress(address.x, address.y); }
    static bool Is_outSchool(int addressX, int addressY);
    /// Throws outside the map.
    static MapchipMain& GetMapchip(Point address);

    /// Has the school screen, if there is one, paint its static picture of the map again.
    static void RequestStaticRedraw();
    static void UpdateMapGround();
    static void Update_seasonMapchip();
    static void Proc_updateInSchoolInfo();
    /// The refresh that ends every change of the map. `buildTenant` is the facility just built, or null.
    static void Update_mapchipBaseInfo(bool effect, Tenant* buildTenant);

    // ---- Drawing: map_main_draw.cpp ----

    void Draw(Graphics& g, bool isStaticRender);
    /// Whether what lies under the map may show on the facility's tiles: a building site has only its
    /// scaffolding drawn there, and a facility that draws itself no ground under it.
    static bool ShowsUnderMap(const Tenant& tenant);
    void Draw_tenantAround(Graphics& g);

    // ---- Kerbs: map_main_kerbs.cpp ----
    static void Update_roadEdgeFlag();
    static void Draw_roadEdge(Graphics& g, int ox, int oy, int dataId, const MapchipMain& mapchipMain);
    static RoadEdge Get_roadEdge_aroundAry(int baseIndex, bool left_short, bool right_short);
};

}  // namespace game
