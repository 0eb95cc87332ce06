/*
 * Answers questions about tiles of the school map and brings the map up to date after a change.
 * The tiles live in AppData::mapchipMain_, which the queries and passes here share.
 * Update_mapchipBaseInfo runs the passes in a fixed order and ends up marking which tiles lie
 * inside the school, by a route search cut off at the wall's front corner. Is_inSchool only reads
 * that stored mark, so it is as fresh as the last pass, while Is_outSchool examines the tiles at
 * each call. Changes of season or ground ask the screen to repaint its static picture.
 */
#include "game/world/map_main.h"

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/route_search.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"

namespace game {
namespace {

constexpr int STATIC_REDRAW_FRAMES = 2;

// The walls that close the school towards lower y and towards greater x.
constexpr int LEFT_BOTTOM_WALLS = MapchipMainData::SPPROCTYPE_EXTEND_LEFTBTM |
                                  MapchipMainData::SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTBTM_RIGHTBTM |
                                  MapchipMainData::SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTTOP_LEFTBTM;
// The type with both bottom walls appears in this mask and in the one above, so it stops a walk in
// either direction.
constexpr int RIGHT_BOTTOM_WALLS = MapchipMainData::SPPROCTYPE_EXTEND_RIGHTBTM |
                                   MapchipMainData::SPPROCTYPE_DRAW_EXTEND_BOTHWALL_LEFTBTM_RIGHTBTM |
                                   MapchipMainData::SPPROCTYPE_DRAW_EXTEND_BOTHWALL_RIGHTTOP_RIGHTBTM;

const TileGrid<MapchipMain>& Grid() {
    return AppData::GetInstance().mapchipMain_;
}

const MapchipMainData& TopTypeAt(Point address) {
    return Require(MapMain::GetMapchip(address).GetMapchipMainData());
}

// The starting tile counts too: from (5, 2) with step (0, -1) it tests (5, 2), (5, 1) and (5, 0),
// then leaves the map. A zero step would never end.
bool WalkMeetsWall(Point from, Point step, int walls) {
    for (Point address = from; MapMain::IsInMap(address); address += step) {
        if (TopTypeAt(address).IsSpProc(walls)) return true;
    }
    return false;
}

/// The school's greatest x and least y: the tile just inside the front corner of its wall.
Point SchoolBounds() {
    const MapchipMain* corner = FindTile(Grid(), [](const MapchipMain& tile) {
        return TopTypeAt(tile.address_).IsSpProc(MapchipMainData::SPPROCTYPE_SCHOOL_RB_CONNER);
    });
    // A corner at (20, 4) gives (19, 5). With no corner on the map the result is (0, 0), which
    // leaves only the column x = 0 within bounds.
    return corner ? corner->address_ + Point{-1, 1} : Point{};
}

}  // namespace

bool MapMain::IsInMap(int ax, int ay) {
    return IsInGrid(Grid(), {ax, ay});
}

// The map test comes first because GetMapchip throws for an address outside.
bool MapMain::Is_inSchool(int ax, int ay) {
    return IsInMap(ax, ay) && GetMapchip({ax, ay}).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] == 1;
}

bool MapMain::IsSchoolGateAddress(int ax, int ay) {
    return greetAddressList_.Contains(Point{ax, ay});
}

bool MapMain::Is_outSchool(int addressX, int addressY) {
    const Point address{addressX, addressY};
    return !IsInMap(address) || TopTypeAt(address).Check(MapchipMainData::FLAG_SCHOOL_OUT) ||
           WalkMeetsWall(address, {0, -1}, LEFT_BOTTOM_WALLS) ||
           WalkMeetsWall(address, {1, 0}, RIGHT_BOTTOM_WALLS);
}

MapchipMain& MapMain::GetMapchip(Point address) {
    return Require(Grid()[address.y][address.x]);
}

void MapMain::RequestStaticRedraw() {
    RodovoviForm* screen = AppData::GetInstance().frmRodovovi_.get();
    if (!screen) return;
    screen->isUpdateStaticRender = true;
    screen->updateStaticRenderNum = STATIC_REDRAW_FRAMES;
}

// Goes one way: once snow lies, nothing here takes it away. The second test keeps later winter
// calls from asking for a repaint each time.
void MapMain::UpdateMapGround() {
    if (AppData::GetInstance().GetSeason() != AppData::SEASON_WINTER || MAP_GROUND == MAP_GROUND_SNOW) return;
    MAP_GROUND = MAP_GROUND_SNOW;
    RequestStaticRedraw();
}

// The variant's id replaces the tile's own, so the next season is looked up from the variant now
// in place. Empty slots and types without a variant stay as they are.
void MapMain::Update_seasonMapchip() {
    const int season = AppData::GetInstance().GetSeason();
    VisitTiles(Grid(), [&](MapchipMain& tile) {
        for (int slot = 0; slot < MapchipMain::MAPCHIPDATAID_IDX_MAX; ++slot) {
            const MapchipMainData* type = tile.GetMapchipMainData(slot);
            const MapchipMainData* variant = type ? type->Get_seasonMapchipDataId(season) : nullptr;
            if (variant) tile.SetDataId(variant->id_, slot);
        }
    });
    RequestStaticRedraw();
}

void MapMain::Proc_updateInSchoolInfo() {
    const Point bounds = SchoolBounds();
    // Fills the cost_ values read just below, so it must run first, and the list of entry points
    // must not be empty.
    RouteSearch::GetInstance().RouteSearchMain(nullptr, APPEAR_POINT_LIST_FRONT[0], {});
    VisitTiles(Grid(), [&](MapchipMain& tile) {
        // Being reachable is not enough, since the search starts where walkers enter the map; the
        // bounds cut off what lies beyond the front corner.
        const bool isInside = tile.cost_ != MapchipMain::COST_UNREACHED && tile.address_.x <= bounds.x &&
                              tile.address_.y >= bounds.y;
        tile.paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = isInside ? 1 : 0;
    });
}

// `effect` changes only how facilities and research points are updated; the other passes run alike
// either way.
void MapMain::Update_mapchipBaseInfo(bool effect, Tenant* buildTenant) {
    UserData& udat = UserData::GetInstance();
    SchoolManager::GetInstance().Update_isNotRoute();
    Update_roadEdgeFlag();
    Tenant::Update_tenantParamAll(effect, buildTenant);
    Update_seasonMapchip();
    udat.Update_researchSchoolPoint_tenantFix(effect ? UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT
                                                     : UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
    Proc_updateInSchoolInfo();
    // Puts every tile that belongs to a facility into the facility state, whatever state it had
    // before.
    VisitTiles(Grid(), [](MapchipMain& tile) {
        if (tile.tenant_) tile.state_ = MapchipMain::STATE_TENANT;
    });
    udat.Proc_returnTenantMapchip();
}

}  // namespace game
