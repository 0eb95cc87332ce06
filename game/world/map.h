#pragma once

// The ball park: loading, the places of bases and fielders, its walls, and drawing. The tiles themselves are
// AppData::mapchipMatch_, indexed [y][x].

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"
#include "game/world/map_object.h"

namespace game {

class Map {
public:
    static constexpr int STEP_W = 60;
    static constexpr int STEP_H = 30;

    static constexpr int BENCHPARAM_BENCHNUM = 0;
    static constexpr int BENCHPARAM_B1_ADDRESS_X = 1;
    static constexpr int BENCHPARAM_B1_ADDRESS_Y = 2;
    static constexpr int BENCHPARAM_B2_ADDRESS_X = 3;
    static constexpr int BENCHPARAM_B2_ADDRESS_Y = 4;
    static constexpr int BENCHPARAM_MAX = 5;

    static constexpr int INFIELDCIRCLE_DRAWPATTERN_GRA_SOIL_GRA = 0;
    static constexpr int INFIELDCIRCLE_DRAWPATTERN_GRA_YOKO_ALL = 1;
    static constexpr int INFIELDCIRCLE_DRAWPATTERN_SOIL_INFIELD = 2;
    static constexpr int INFIELDCIRCLE_DRAWPATTERN_SOIL_ALL = 3;
    static constexpr int INFIELDCIRCLE_DRAWPATTERN_MAX = 4;

    static inline AppData* apdat_ = nullptr;
    static inline int MAPCHIP_FIELD_WNUM = 0;
    static inline int MAPCHIP_FIELD_HNUM = 0;
    /// The tile of home base.
    static inline Point COAT_BASEPOINT{};
    static inline Array<int, BENCHPARAM_MAX> benchParam_{};
    /// Where the stadium intro looks at the scoreboard.
    static inline Point scoreBoadWatch_spos_{};

    GameManager* gameManager_ = nullptr;
    int stadiumId_ = 0;
    Vector<MapObject> mapObjects_;
    Vector<Point> benchAddressList_;

    // ---- Loading and benches: map_load.cpp ----

    Map();
    static void Setting();
    /// Builds the park of the coming match. Throws when its map file is missing or malformed.
    static void GameStart();
    static void CreateMap(const StadiumData& stadiumData);
    void Init();
    void LoadMap(const StadiumData& stadiumData, ByteView source);
    void SetBenchParam();
    static Vector3D GetBenchPos(int teamId);
    static Vector3D GetBenchPosCenter(int teamId);

    // ---- Bases and fielding positions: map_positions.cpp ----

    static inline Array<Point, 4> BASE_ADDRESS{};
    /// Tiles along a base line, both ends included.
    static inline int BASE_MAPCHIPNUM = 7;
    static inline float BASE_TO_BASE_DIS = 700.0f;
    /// Standing points by GameManager::POSITION_, followed by the two batter's boxes.
    static inline Array<Vector3D, 11> POSITION_POS{};
    /// The point that each fielding position guards.
    static inline Array<Vector3D, 9> POSITION_BASEPOS{};
    /// The batter's way to first base.
    static inline Array<Vector3D, 3> RUNNER_MOVEPOINT_POS{};
    static constexpr float rate_infield_center = 0.5f;
    static constexpr float rate_infield_len = 1.2f;
    static constexpr float rate_outfield_center = 0.3f;

    static void SetBaseAddress(Point homeBaseAddress, int lineAddressNum);
    static void SetPositionPos();
    static void Set_outFieldPosition();
    /// Base -1 counts as home.
    static Vector3D GetPosFromBase(int baseId);
    static Vector3D GetPosFromPosition(int positionId);
    static bool IsInMap(int ax, int ay);
    static bool IsInMap(Point address) { return IsInMap(address.x, address.y); }
    /// Throws outside the map.
    static MapchipMatch& GetMapchip(Point address);

    // ---- Fences and ground: map_ground.cpp ----

    static inline Vector<MapchipRodovoviMatchData*> mapchipGroundDataList_;
    static inline int infieldCircle_drawPattern_ = INFIELDCIRCLE_DRAWPATTERN_GRA_SOIL_GRA;
    /// Index into mapchipGroundDataList_.
    static inline int infieldCircle_drawGroundPattern_ = 0;

    static void Set_fenceData();
    static MapchipRodovoviMatchData* GetAllMapchipGroundData();
    static bool Is_snowGround();
    /// Whether `pos` lies in the solid part of its tile. `ball` is null when a figure asks.
    static bool IsHitMapchip(const Vector3D& pos, Point address, Point addressInfo, const Ball* ball);
    static void SetInfieldCircleDrawPattern(int drawPattern, int drawGroundPattern);
    static void SetInfieldCircleDrawPattern(int drawPattern);
    static void Update_groundData();

    // ---- Drawing: map_draw.cpp ----

    /// Length of the chalk lines in tiles, by the stadium's file id.
    static constexpr Array<int, 4> STADIUM_LINENUM = {25, 25, 25, 25};

    void Draw(Graphics& g, bool isStaticRender);
    void Draw_mapchipEquipment(Graphics& g, bool isStaticRender);
};

}  // namespace game
