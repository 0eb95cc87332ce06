/*
 * Parses the rows of the tile table and then ties them together. Load() fills one row from its
 * text; Setting() runs over the finished table and stores pointers to rows in the class's statics
 * and in each row's seasonMapchipData_. Those pointers lead into the table itself, so they hold
 * only while its rows stay in place, and Setting() has to run again after a reload. The lookups at
 * the end depend on what Setting() found.
 */
#include "game/world/mapchip_main_data.h"

#include "game/shell/app_data.h"
#include "game/state/club/table_line.h"
#include "game/state/facilities/tenant_data.h"

namespace game {
namespace {

/// Each season's plain ground lies this many rows after the season's before it.
constexpr int PLAIN_ROWS_PER_SEASON = 2;

// The table is const here but its rows still come out mutable, which LinkSeasonGroups() needs in
// order to write to them.
const Table<MapchipMainData>& TileTypes() {
    return AppData::GetInstance().mapchipMainData_;
}

// Scans to the end without stopping, so of several matching rows the last wins: with the bit on
// rows 3 and 7 the answer is row 7. Null when no row has it.
MapchipMainData* LastWithSpProc(int spProcType) {
    MapchipMainData* last = nullptr;
    for (MapchipMainData& type : TileTypes()) {
        if (type.IsSpProc(spProcType)) last = &type;
    }
    return last;
}

/// Gives every row of a seasonal group the group's last row for each season.
void LinkSeasonGroups() {
    // Cleared in a pass of its own, because the linking below writes into other rows; clearing as
    // it went would wipe links that an earlier variant had just set.
    for (MapchipMainData& type : TileTypes()) type.seasonMapchipData_ = {};
    for (MapchipMainData& variant : TileTypes()) {
        if (variant.seasonMapchipType_ == -1) continue;
        // The inner loop also meets the variant itself, so it is linked too. If rows 10 to 13
        // share a group and carry the spring to winter flags in turn, all four end up with {10,
        // 11, 12, 13}.
        for (MapchipMainData& member : TileTypes()) {
            if (member.seasonMapchipType_ != variant.seasonMapchipType_) continue;
            for (int season = 0; season < MapchipMainData::SEASON_NUM; ++season) {
                // Relies on the four flags being neighbouring bits in season order: 128 << 0 is
                // spring and 128 << 3 is 1024, winter. A row with several flags fills several
                // slots.
                if (variant.Check(MapchipMainData::FLAG_SEASONMAPCHIP_SPRING << season)) {
                    member.seasonMapchipData_[season] = &variant;
                }
            }
        }
    }
}

// Takes the first facility in table order that lists this id, unlike the last-wins searches above.
TenantData* FirstFacilityUsing(const MapchipMainData& type) {
    for (TenantData& facility : AppData::GetInstance().tenantData_) {
        if (facility.mapchipDataId_.Contains(type.id_)) return &facility;
    }
    return nullptr;
}

}  // namespace

MapchipMainData::MapchipMainData(const std::string& src) {
    Load(src);
}

// Each call consumes the next column, so the order of these lines is the column order of the
// table; moving one shifts the meaning of those after it.
void MapchipMainData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    name2_ = line.NextText();
    img_ = line.NextInt();
    seb_ = line.NextInt();
    spProcType_ = line.NextInt();
    dataIndex_ = line.NextInt();
    fenceId_ = line.NextInt();
    routeCost_ = line.NextInt();
    goalType_ = line.NextInt();
    addDepth_ = line.NextInt();
    seasonMapchipType_ = line.NextInt();
    lightSebF_ = line.NextInt();
    flag_ = line.NextInt();
}

void MapchipMainData::Setting() {
    const Table<MapchipMainData>& types = TileTypes();
    data_baseMapchipData = types.LastWithFlag(FLAG_BASE_MAPCHIPDATA);
    data_outBaseMapchipData = types.LastWithFlag(FLAG_BASE_MAPCHIPDATA_OUT);
    data_plainMapchipData = types.LastWithFlag(FLAG_BASE_MAPCHIPDATA_PLAIN);
    data_school_loadMap_ground = types.LastWithFlag(FLAG_SCHOOL_LOADMAP_GROUND);

    data_extendRightBtm = LastWithSpProc(SPPROCTYPE_EXTEND_RIGHTBTM);
    data_extendRightTop = LastWithSpProc(SPPROCTYPE_EXTEND_RIGHTTOP);
    data_extendLeftBtm = LastWithSpProc(SPPROCTYPE_EXTEND_LEFTBTM);
    data_extendLeftTop = LastWithSpProc(SPPROCTYPE_EXTEND_LEFTTOP);
    data_draw_extend_conner_down = LastWithSpProc(SPPROCTYPE_DRAW_EXTEND_CONNER_DOWN);
    data_draw_extend_conner_left = LastWithSpProc(SPPROCTYPE_DRAW_EXTEND_CONNER_LEFT);
    data_draw_extend_conner_right = LastWithSpProc(SPPROCTYPE_DRAW_EXTEND_CONNER_RIGHT);
    data_draw_extend_bothWall_leftBtm_rightBtm =
        LastWithSpProc(SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTBTM_RIGHTBTM);
    data_draw_extend_bothWall_leftTop_leftBtm =
        LastWithSpProc(SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTTOP_LEFTBTM);
    data_draw_extend_bothWall_rightTop_rightBtm =
        LastWithSpProc(SPPROCTYPE_DRAW_EXTEND_BOTHWALL_RIGHTTOP_RIGHTBTM);

    data_schoolGate_rb_left = LastWithSpProc(SPPROCTYPE_SCHOOLGATE_RB_LEFT);
    // The right half of the gate is not searched for but taken as the row after the left half:
    // left id 40 gives 41. The pair has to stay adjacent in the table.
    data_schoolGate_rb_right = data_schoolGate_rb_left ? &types[data_schoolGate_rb_left->id_ + 1] : nullptr;

    // Emptied first, or a second Setting() would list each row twice.
    data_overLapDormitoryList.Clear();
    for (MapchipMainData& type : types) {
        if (type.IsSpProc(SPPROCTYPE_OVERLAP_DORMITORY)) data_overLapDormitoryList.Add(&type);
    }
    LinkSeasonGroups();
}

// The season indexes the array directly, so it has to be 0 to 3.
MapchipMainData* MapchipMainData::Get_seasonMapchipDataId(int season) const {
    return seasonMapchipData_[season];
}

// Tries its own id first and then the linked variants in season order, so a seasonal picture that
// no facility lists still leads to the facility that lists a sister row. Empty seasons are
// skipped.
TenantData* MapchipMainData::Get_tenantData() const {
    if (TenantData* facility = FirstFacilityUsing(*this)) return facility;
    for (const MapchipMainData* variant : seasonMapchipData_) {
        if (TenantData* facility = variant ? FirstFacilityUsing(*variant) : nullptr) return facility;
    }
    return nullptr;
}

// Steps from the flagged row by season: with that row at id 5, season 3 gives 3 * 2 + 5 = 11. The
// flag therefore has to sit on the row of season 0, with the others at the fixed spacing.
// Require() rejects the call when Setting() found no such row.
MapchipMainData* MapchipMainData::Get_plainMapchipData() {
    const int season = AppData::GetInstance().GetSeason();
    return &TileTypes()[season * PLAIN_ROWS_PER_SEASON + Require(data_plainMapchipData).id_];
}

}  // namespace game
