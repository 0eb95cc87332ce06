/*
 * Describes one kind of tile and gives quick access to the rows with a special role. The life of
 * the data has two steps: Load() per row, then one Setting() for the whole table, which fills the
 * static pointers and the seasonal links. flag_ and spProcType_ are separate bit masks, tested
 * with Check() and IsSpProc(), and their equal numbers mean different things. The pointers own
 * nothing; the rows belong to the table in AppData.
 */
#pragma once

// A tile type of the school map: one row of mapchip_main.txt.

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/state/club/base_data.h"

namespace game {

class MapchipMainData : public BaseData {
public:
    // Bits of flag_, which is read as a number from the table, so giving a flag another value
    // changes the meaning of the rows already written.
    static constexpr int FLAG_GROUND = 1;
    static constexpr int FLAG_GROUND_SEASON_CHANGE = 2;
    static constexpr int FLAG_CHANGEWINTER = 4;
    static constexpr int FLAG_ISROUTE_UP = 8;
    static constexpr int FLAG_ISROUTE_RIGHT = 16;
    static constexpr int FLAG_ISROUTE_DOWN = 32;
    static constexpr int FLAG_ISROUTE_LEFT = 64;
    // The four season flags must stay consecutive and in season order, because LinkSeasonGroups()
    // gets each one by shifting this value left by the season.
    static constexpr int FLAG_SEASONMAPCHIP_SPRING = 128;
    static constexpr int FLAG_SEASONMAPCHIP_SUMMER = 256;
    static constexpr int FLAG_SEASONMAPCHIP_AUTUMN = 512;
    static constexpr int FLAG_SEASONMAPCHIP_WINTER = 1024;
    static constexpr int FLAG_BASE_MAPCHIPDATA = 2048;
    static constexpr int FLAG_BASE_MAPCHIPDATA_OUT = 4096;
    static constexpr int FLAG_BASE_MAPCHIPDATA_PLAIN = 8192;
    static constexpr int FLAG_SCHOOL_OUT = 16384;
    static constexpr int FLAG_SCHOOL_LOADMAP_GROUND = 32768;

    // Bits of spProcType_. NONE is a bit of its own and not 0: a row that holds 0 answers false
    // even to IsSpProc(SPPROCTYPE_NONE).
    static constexpr int SPPROCTYPE_NONE = 1;
    static constexpr int SPPROCTYPE_SCHOOLGATE_LB_LEFT = 2;
    static constexpr int SPPROCTYPE_DRAWGROUND_OUTROAD = 4;
    static constexpr int SPPROCTYPE_DRAWGROUND_SCHOOLROAD = 8;
    static constexpr int SPPROCTYPE_OBJECT_NOTROUTE = 16;
    static constexpr int SPPROCTYPE_DRAW_ROADEDGE = 32;
    static constexpr int SPPROCTYPE_EXTEND_RIGHTBTM = 64;
    static constexpr int SPPROCTYPE_EXTEND_LEFTBTM = 128;
    static constexpr int SPPROCTYPE_DRAW_ROADEDGE_NOTSCHOOLOUT = 256;
    static constexpr int SPPROCTYPE_DRAW_EXTEND_CONNER_DOWN = 512;
    static constexpr int SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTBTM_RIGHTBTM = 1024;
    static constexpr int SPPROCTYPE_EXTEND_LEFTTOP = 2048;
    static constexpr int SPPROCTYPE_EXTEND_CONVERT_WALL = 4096;
    static constexpr int SPPROCTYPE_DRAW_EXTEND_CONNER_LEFT = 8192;
    static constexpr int SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTTOP_LEFTBTM = 16384;
    static constexpr int SPPROCTYPE_EXTEND_RIGHTTOP = 32768;
    static constexpr int SPPROCTYPE_DRAW_EXTEND_CONNER_RIGHT = 65536;
    static constexpr int SPPROCTYPE_DRAW_EXTEND_BOTHWALL_RIGHTTOP_RIGHTBTM = 131072;
    static constexpr int SPPROCTYPE_SCHOOLGATE_RB_LEFT = 262144;
    static constexpr int SPPROCTYPE_DRAWGROUND_PLAIN = 524288;
    static constexpr int SPPROCTYPE_OVERLAP_DORMITORY = 1048576;
    static constexpr int SPPROCTYPE_SCHOOL_RB_CONNER = 2097152;

    // Sizes seasonMapchipData_ and bounds the loop that fills it; a season number is an index
    // below this.
    static constexpr int SEASON_NUM = 4;

    // Rows with a role of their own, found by Setting(); null when the table has none.
    static inline MapchipMainData* data_baseMapchipData = nullptr;
    static inline MapchipMainData* data_outBaseMapchipData = nullptr;
    static inline MapchipMainData* data_plainMapchipData = nullptr;
    static inline MapchipMainData* data_school_loadMap_ground = nullptr;
    static inline MapchipMainData* data_extendRightBtm = nullptr;
    static inline MapchipMainData* data_extendRightTop = nullptr;
    static inline MapchipMainData* data_extendLeftBtm = nullptr;
    static inline MapchipMainData* data_extendLeftTop = nullptr;
    static inline MapchipMainData* data_draw_extend_conner_down = nullptr;
    static inline MapchipMainData* data_draw_extend_conner_left = nullptr;
    static inline MapchipMainData* data_draw_extend_conner_right = nullptr;
    static inline MapchipMainData* data_draw_extend_bothWall_leftBtm_rightBtm = nullptr;
    static inline MapchipMainData* data_draw_extend_bothWall_leftTop_leftBtm = nullptr;
    static inline MapchipMainData* data_draw_extend_bothWall_rightTop_rightBtm = nullptr;
    // Found by its own bit, while the right half below is simply the row that follows it, so the
    // right one is null whenever this is.
    static inline MapchipMainData* data_schoolGate_rb_left = nullptr;
    static inline MapchipMainData* data_schoolGate_rb_right = nullptr;
    // Keeps the matching rows in table order and may be empty; Setting() rebuilds it from scratch.
    static inline Vector<MapchipMainData*> data_overLapDormitoryList;

    std::string name_;
    std::string name2_;
    int img_ = 0;
    int seb_ = 0;
    int spProcType_ = 0;
    /// Place in its family of tiles; picks a road's kerb picture.
    int dataIndex_ = 0;
    int fenceId_ = 0;
    int routeCost_ = 0;
    /// Where a walker aims inside the tile, a MapchipMain::GOALPOSTYPE_.
    int goalType_ = 0;
    int addDepth_ = 0;
    /// Group of seasonal variants; -1 for none.
    int seasonMapchipType_ = -1;
    /// Frame of the light sprite; -1 for none.
    int lightSebF_ = -1;
    // Not a table column: Setting() fills it. The rows of one group hold the same four pointers,
    // with null for a season that has no variant; a row outside a group holds four nulls.
    Array<MapchipMainData*, SEASON_NUM> seasonMapchipData_{};

    MapchipMainData() = default;
    explicit MapchipMainData(const std::string& src);
    // Leaves seasonMapchipData_ alone, so links from before a reload remain until Setting() runs.
    void Load(const std::string& src);
    // Needs the complete table, since the roles and seasonal links are found by searching all
    // rows.
    static void Setting();

    // With a mask of several bits one match is enough, and a mask of 0 is never matched. A row
    // holding 96, which is 64 + 32, answers true for 64 and false for 8.
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    /// Null when the type has no variant for that season.
    MapchipMainData* Get_seasonMapchipDataId(int season) const;
    /// The facility type that uses this tile type, or null.
    TenantData* Get_tenantData() const;
    // Follows the current season of AppData, so a pointer kept from an earlier season may be the
    // wrong ground.
    static MapchipMainData* Get_plainMapchipData();
};

}  // namespace game
