// TenantData: the commands of build mode. They trust their callers to have checked tiles, money and pieces.
#include <cstdlib>

#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

constexpr int HELP_MESSAGE_FRAMES = 20;
constexpr int PRICE_STEP = 100;
constexpr int REMOVAL_MARK_FRAME = 7;

/// The straight run from the first tap toward `end`, along the axis on which they lie further apart.
Vector<Point> RoadRun(Point end) {
    const Point first = TenantData::firstSelectAddress;
    // A tie goes to the vertical run: a first tap at (2, 2) and an end at (5, 5) give (2, 2) to
    // (2, 5).
    const bool alongX = std::abs(first.y - end.y) < std::abs(first.x - end.x);
    return campus::TilesBetween(first, alongX ? Point{end.x, first.y} : Point{first.x, end.y});
}

void RepaintMap() {
    Require(AppData::GetInstance().frmRodovovi_).SetAllDraw();
}

void RefreshMap(bool effect, Tenant* builtTenant) {
    RepaintMap();
    MapMain::Update_mapchipBaseInfo(effect, builtTenant);
}

// Ties the facility and its tiles to each other. The cells of the footprint and the entries of
// mapchipDataId_ share the index k, so both tables must keep the same order.
void CoverTiles(const std::shared_ptr<Tenant>& tenant) {
    const TenantData& type = tenant->GetType();
    const auto& cells = TenantData::SETMAPCHIP_ADDRESS[type.mapchipPattern_][tenant->GetInversion()];
    for (int k = 0; k < cells.Size(); ++k) {
        MapchipMain& tile = MapMain::GetMapchip(tenant->address_ + cells[k]);
        // Looked up before BuildTenant hands the tile the facility's own chip, so that the old
        // ground can still be put back underneath.
        const MapchipMainData* under = tile.GetMapchipMainData();
        // The tile remembers itself in BuildTenant, so the ground is written after it: a trial leaves no
        // trace.
        tile.BuildTenant(tenant, type.id_, 0, type.mapchipDataId_[k]);
        if (type.IsSpProc(TenantData::SPPROCTYPE_DRAW_GROUND) && under &&
            under->Check(MapchipMainData::FLAG_GROUND)) {
            tile.SetDataId(under->id_, MapchipMain::MAPCHIPDATAID_IDX_GROUND);
        }
        // DestructTenant later walks this list to free the tiles.
        tenant->mapchips_.Add(&tile);
    }
}

}  // namespace

// Creates the facility, covers its tiles and enters it in the school's list. A virtual build stops
// there: it gets no dormitory set-up, building time, practice area or refresh, and DestructTenant
// with virtualDestruct takes it away again.
std::shared_ptr<Tenant> TenantData::Build(Point address, int tenantDataId, int inversion, bool mapRefresh,
                                          bool processBuild, bool virtualBuild) {
    const AppData& apdat = AppData::GetInstance();
    const TenantData& type = apdat.tenantData_[tenantDataId];
    const auto tenant = std::make_shared<Tenant>();
    tenant->Init(tenantDataId, address);
    tenant->param_.ints[Tenant::PARAMI_UID] = Tenant::GetTenantUId();
    tenant->param_.ints[Tenant::PARAMI_INVERSION] = inversion;
    tenant->dropItemNum_ = Vector<int>::Filled(apdat.itemData_.Size());
    tenant->ChangeState(Tenant::STATE_TENANT);
    if (!virtualBuild && type.IsData_dormitory()) tenant->Init_dormitory();
    // A facility starts out finished. It goes into the building state only if the caller asks for
    // that, the type has the animation and this is no trial.
    if (!virtualBuild && processBuild && type.Check(FLAG_BUILDANIME)) {
        tenant->ChangeState(Tenant::STATE_BUILD);
        tenant->param_.ints[Tenant::PARAMI_BUILDTIME] = type.buildTime_;
    }
    CoverTiles(tenant);
    campus::Tenants().Add(tenant);
    if (virtualBuild) return tenant;

    if (type.IsData_practiceGround()) tenant->tArea_ = SchoolManager::GetInstance().CreateTArea(*tenant);
    if (mapRefresh) RefreshMap(true, tenant.get());
    return tenant;
}

// Any tile of the facility will do as the address; a tile without one changes nothing.
void TenantData::DestructTenant(Point address, bool effect, bool virtualDestruct) {
    // This copy of the pointer keeps the facility alive while its tiles and the school's list let
    // go of it.
    const auto tenant = MapMain::GetMapchip(address).GetTenant();
    if (!tenant) return;
    if (!virtualDestruct) {
        // Clears the residents' own records too, so that no student still names a dormitory that
        // is gone.
        tenant->RemoveAll_dormitoryPlayerData();
        tenant->DestructTenant();
    }
    for (MapchipMain* tile : tenant->mapchips_) tile->DestructTenant(effect, virtualDestruct);
    SchoolManager::GetInstance().Delete_tenant(tenant);
    if (!virtualDestruct) RefreshMap(effect, nullptr);
}

// Returns how many tiles can take the road, and with countOnly leaves them untouched. The end is
// used as it is: (2, 3) to (4, 4) covers a rectangle of six tiles, where removal follows a
// straight run.
int TenantData::Proc_buildRoad(Point addressEnd, int tenantDataId, bool mapRefresh, bool countOnly) {
    int count = 0;
    for (const Point address : campus::TilesBetween(firstSelectAddress, addressEnd)) {
        MapchipMain& tile = MapMain::GetMapchip(address);
        if (!MapMain::Is_inSchool(address) || !tile.Is_buildAble_road(tenantDataId)) continue;
        ++count;
        if (!countOnly) tile.BuildRoad(tenantDataId);
    }
    if (mapRefresh) RefreshMap(true, nullptr);
    return count;
}

// Counts the road tiles in the run and, unless countOnly is set, removes them. Other tiles are
// passed over and not counted.
int TenantData::Proc_destructRoad(Point addressEnd, bool countOnly) {
    int count = 0;
    for (const Point address : RoadRun(addressEnd)) {
        MapchipMain& tile = MapMain::GetMapchip(address);
        if (!MapMain::Is_inSchool(address) || tile.state_ != MapchipMain::STATE_ROAD) continue;
        ++count;
        if (!countOnly) tile.DestructRoad();
    }
    if (!countOnly) RepaintMap();
    return count;
}

// Marks the whole run, including tiles without a road, which Proc_destructRoad passes over.
void TenantData::Draw_roadDestructLine(Graphics& g, Point addressEnd) {
    AppData& apdat = AppData::GetInstance();
    for (const Point address : RoadRun(addressEnd)) {
        const Point at = campus::CameraPos(address);
        apdat.DrawSeb(g, at.x, at.y, apdat.resRodovovi_->GetSeb(RESRODOVOVI_SEB_CURSOR_RECT01),
                      apdat.resRodovovi_->GetImage(RESRODOVOVI_IMG_CURSOR_RECT01), REMOVAL_MARK_FRAME);
    }
}

int TenantData::GetBuildCost() const {
    const auto isGround = [](const Tenant& tenant) { return tenant.GetType().IsData_practiceGround(); };
    // The first practice ground is free.
    if (IsData_practiceGround() && campus::CountTenants(isGround) == 0) return 0;
    // Multiplies before dividing, to lose less to whole numbers. With a base of 1250, a rate of 15
    // and one already built, 1250 + 187 = 1437, which the next line rounds down to 1400.
    const int cost = buildCost_ + buildCost_ * Get_buildNum(*this) * buildCost_addRate_ / 100;
    return cost / PRICE_STEP * PRICE_STEP;
}

// The mode is also the index into TBMODE_HELPMSGS. A change drops any passing message that is
// still showing.
void TenantData::ChangeTBMode(int nextMode) {
    tenantBuildMode = nextMode;
    SetHelpMsgInit();
}

void TenantData::SetHelpMsgInit() {
    tbmode_helpMsg = TBMODE_HELPMSGS[tenantBuildMode];
    // Zero marks the mode's own message, which has no time limit.
    tbmode_helpMsgCnt = 0;
}

void TenantData::SetHelpMsg(const std::string& helpMsg) {
    tbmode_helpMsg = helpMsg;
    tbmode_helpMsgCnt = HELP_MESSAGE_FRAMES;
}

void TenantData::UpdateHelpMsg() {
    // A message from SetHelpMsg gives way to the mode's own on the twentieth call.
    if (tbmode_helpMsgCnt > 0 && --tbmode_helpMsgCnt == 0) SetHelpMsgInit();
}

}  // namespace game
