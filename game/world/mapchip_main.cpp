/*
 * Keeps the state of one tile of the school: a top and a ground tile type, the facility on it and
 * its cost for routes. A road lies in the top slot, or in the ground slot under a facility that
 * shows its ground, and RoadSlot makes that choice for building and lookup alike. BuildTenant
 * saves the previous state first, so that DestructTenant can either restore it or clear the tile
 * to base ground. Loading takes two steps: Deserialize reads the plain values and keeps the
 * facility's uid, and Deserialize_final turns that uid into the facility.
 */
#include "game/world/mapchip_main.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/stream_util.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/practice_ground_fence.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

// This marker and NO_TENANT are written into saved games as they are, so a new value would make
// existing saves unreadable.
constexpr int EMPTY_SLOT = -1;
constexpr int NO_TENANT = -1;
/// Keeps walkers from crossing the fence of a practice ground.
constexpr int FENCE_ROUTE_COST = 100;

// The inverse of TenantOf; a tile without a facility gives NO_TENANT.
int UidOf(const std::shared_ptr<Tenant>& tenant) {
    return tenant ? tenant->param_.ints[Tenant::PARAMI_UID] : NO_TENANT;
}

std::shared_ptr<Tenant> TenantOf(int uid) {
    return uid == NO_TENANT ? nullptr : SchoolManager::GetInstance().GetTenant_fromUId(uid);
}

bool ShowsGround(const Tenant& tenant) {
    return Require(tenant.GetTenantData()).IsSpProc(TenantData::SPPROCTYPE_DRAW_GROUND);
}

/// A road runs under a facility that shows its ground.
int RoadSlot(const MapchipMain& tile) {
    // The answer follows tenant_ at the moment of the call, so the slot can change when a facility
    // comes or goes.
    return tile.tenant_ && ShowsGround(*tile.tenant_) ? MapchipMain::MAPCHIPDATAID_IDX_GROUND
                                                      : MapchipMain::MAPCHIPDATAID_IDX_TOP;
}

/// Routes go by the large ground's fence, whatever the size of the ground.
bool IsFenceTile(const Tenant& tenant, Point address) {
    if (!Require(tenant.GetTenantData()).IsData_practiceGround()) return false;
    return std::ranges::any_of(PracticeGroundFence::PRACTICEGROUND_FENCEDATA_4, [&](const auto& piece) {
        const Point offset{piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_X],
                           piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_Y]};
        // The offsets count from the facility's own address: for one at (10, 8), a piece with
        // offset (-1, 2) stands on tile (9, 10).
        return tenant.address_ + offset == address;
    });
}

/// The base ground as the season shows it: a road taken up is only repainted, not passed through the
/// seasons again, so the plain base id would show spring grass in the snow until the month changed.
void ClearToBaseGround(MapchipMain& tile) {
    const MapchipMainData& base = Require(MapchipMainData::data_baseMapchipData);
    const MapchipMainData* inSeason = base.Get_seasonMapchipDataId(tile.apdat_->GetSeason());
    // A base type without a variant for the season is used as it is.
    tile.SetDataId(inSeason ? inSeason->id_ : base.id_);
    tile.ChangeState(MapchipMain::STATE_PLAIN);
}

void RaiseSmoke(Point address) {
    // The table is indexed row first and must have been filled by MapMain::LoadMap.
    const Point spos = MapMain::MAPCHIP_SPOS[address.y][address.x];
    AppData::GetInstance().AddEffectAnime(AppData::EFID_SMOKE, spos.x, spos.y, 0, 0);
}

}  // namespace

MapchipMain::MapchipMain(int addressX, int addressY) {
    Init(addressX, addressY);
}

void MapchipMain::Init(int addressX, int addressY) {
    apdat_ = &AppData::GetInstance();
    address_ = {addressX, addressY};
    // Until SetDataId fills a slot, GetMapchipMainData returns null for it.
    mapchipDataId_.Fill(EMPTY_SLOT);
    cost_ = 0;
    done_ = false;
    from_ = nullptr;
    haveCost_ = 0;
    isNotRoute_ = {};
    paramI_ = {};
}

void MapchipMain::SetDataId(int dataId, int dataIndex) {
    mapchipDataId_[dataIndex] = dataId;
}

MapchipMainData* MapchipMain::GetMapchipMainData(int dataIndex) const {
    const int id = mapchipDataId_[dataIndex];
    return id == EMPTY_SLOT ? nullptr : &apdat_->mapchipMainData_[id];
}

// The type need not be a road. It is whatever lies in the slot a road would take, or null if that
// slot is empty.
MapchipMainData* MapchipMain::Get_roadMapchipMainData() const {
    return GetMapchipMainData(RoadSlot(*this));
}

// Restarts the counter even when the state stays the same.
void MapchipMain::ChangeState(int nextState) {
    state_ = nextState;
    stateCnt_ = 0;
}

void MapchipMain::BuildTenant(std::shared_ptr<Tenant> tenant, int tenantDataId, int mapchipFrame,
                              int mapchipMainDataId) {
    // Must come before any field changes. There is only one set of saved values, so a second build
    // replaces what the first one saved.
    Push_buildParam();
    SetDataId(mapchipMainDataId);
    tenant_ = std::move(tenant);
    tenantDataId_ = tenantDataId;
    mapchipFrame_ = mapchipFrame;
    const bool isBuilding = apdat_->tenantData_[tenantDataId].type_ == TenantData::TYPE_TENANT;
    ChangeState(isBuilding ? STATE_TENANT : STATE_MAPCHIPOBJ);
}

void MapchipMain::BuildRoad(int tenantDataId) {
    const TenantData& type = apdat_->tenantData_[tenantDataId];
    if (type.type_ == TenantData::TYPE_TENANT) {
        // A building keeps the top slot, tenant data id and state that BuildTenant gave it. Only
        // the ground beneath it is filled in, and only if it is visible.
        if (type.IsSpProc(TenantData::SPPROCTYPE_DRAW_GROUND)) {
            SetDataId(Require(MapchipMainData::data_school_loadMap_ground).id_, MAPCHIPDATAID_IDX_GROUND);
        }
        return;
    }
    const bool isRoad = type.type_ == TenantData::TYPE_ROAD;
    // Anything that is neither building nor road always goes into the top slot and leaves the tile
    // plain.
    SetDataId(type.mapchipDataId_[0], isRoad ? RoadSlot(*this) : MAPCHIPDATAID_IDX_TOP);
    tenantDataId_ = tenantDataId;
    ChangeState(isRoad ? STATE_ROAD : STATE_PLAIN);
}

void MapchipMain::BuildBackObj(int mapchipMainDataId) {
    SetDataId(mapchipMainDataId);
}

// A virtual destruction undoes the last BuildTenant and ignores `effect`. A real one clears the
// tile and gives up its share of the facility.
void MapchipMain::DestructTenant(bool effect, bool virtualDestructTenant) {
    if (virtualDestructTenant) {
        Back_buildParam();
        return;
    }
    ClearToBaseGround(*this);
    tenant_ = nullptr;
    if (effect) RaiseSmoke(address_);
}

void MapchipMain::DestructRoad() {
    ClearToBaseGround(*this);
    RaiseSmoke(address_);
}

// Refuses the same road a second time but allows a different one over it. Under a facility, a road
// is possible only where the ground shows.
bool MapchipMain::Is_buildAble_road(int tenantDataId_buildRoad) const {
    const MapchipMainData* surface = Get_roadMapchipMainData();
    const TenantData* road = surface ? surface->Get_tenantData() : nullptr;
    if (road && road->id_ == tenantDataId_buildRoad) return false;
    return !tenant_ || ShowsGround(*tenant_);
}

void MapchipMain::Push_buildParam() {
    // Only the uid is kept, so the saved state does not hold the facility in memory.
    old_tenantUid = UidOf(tenant_);
    old_tenantDataId = tenantDataId_;
    old_mapchipFrame = mapchipFrame_;
    old_mapchipMainDataId_top = mapchipDataId_[MAPCHIPDATAID_IDX_TOP];
    old_mapchipMainDataId_ground = mapchipDataId_[MAPCHIPDATAID_IDX_GROUND];
    old_state = state_;
}

// The facility is looked up again by its uid, so SchoolManager must still know it at this point.
void MapchipMain::Back_buildParam() {
    tenant_ = TenantOf(old_tenantUid);
    tenantDataId_ = old_tenantDataId;
    mapchipFrame_ = old_mapchipFrame;
    mapchipDataId_ = {old_mapchipMainDataId_top, old_mapchipMainDataId_ground};
    // Set directly and not through ChangeState, which would restart stateCnt_; that counter is not
    // among the saved values.
    state_ = old_state;
}

// Computed afresh each time, so repeated calls do not add up. A type with a cost of 3 gives 103 on
// a fence tile. It has to run again after the tile type or the facility changes.
void MapchipMain::Update_haveCost() {
    haveCost_ = Require(GetMapchipMainData()).routeCost_;
    if (tenant_ && IsFenceTile(*tenant_, address_)) haveCost_ += FENCE_ROUTE_COST;
}

void MapchipMain::SetCenterPos(Vector3D& out_pos) const {
    out_pos = GameCamera::ConvertAddressToGlobal(address_);
}

void MapchipMain::LogOut_mapchipDataName() const {
    const auto nameIn = [&](int slot) {
        const MapchipMainData* type = GetMapchipMainData(slot);
        return type ? type->name_ : "-";
    };
    Log::Info(fmt::format("tile ({}, {}): top {}, ground {}, state {}", address_.x, address_.y,
                          nameIn(MAPCHIPDATAID_IDX_TOP), nameIn(MAPCHIPDATAID_IDX_GROUND), state_));
}

// Order and widths must match Deserialize exactly, as the data carries no field names. haveCost_
// is not saved and has to be recomputed after loading.
void MapchipMain::Serialize(OutputStream& os) const {
    StreamUtil::WriteInt(os, address_.x);
    StreamUtil::WriteInt(os, address_.y);
    for (const int id : mapchipDataId_) StreamUtil::WriteInt(os, id);
    StreamUtil::WriteInt(os, UidOf(tenant_));
    StreamUtil::WriteShort(os, tenantDataId_);
    StreamUtil::WriteShort(os, state_);
    StreamUtil::WriteInt(os, stateCnt_);
    StreamUtil::WriteShort(os, mapchipFrame_);
    StreamUtil::WriteShort(os, mapchipInversion_);
    StreamUtil::WriteInt(os, flag_);
    for (const int param : paramI_) StreamUtil::WriteInt(os, param);
}

void MapchipMain::Deserialize(InputStream& is) {
    // Throws at the first value that does not fit; the fields read before it have been replaced by
    // then.
    const auto expect = [&](bool isSound, const char* fault) {
        if (!isSound)
            throw IOException(fmt::format("the saved tile ({}, {}) {}", address_.x, address_.y, fault));
    };
    const int x = StreamUtil::ReadInt(is);
    const int y = StreamUtil::ReadInt(is);
    // The tile already has its address from Init, so the saved one serves only as a check.
    expect(Point{x, y} == address_, "is from a map of another size");

    const int top = StreamUtil::ReadInt(is);
    const int ground = StreamUtil::ReadInt(is);
    const Table<MapchipMainData>& types = apdat_->mapchipMainData_;
    // Only the ground slot may be empty; the top one needs a known type.
    expect(types.Find(top) && (ground == EMPTY_SLOT || types.Find(ground)), "has an unknown tile type");
    mapchipDataId_ = {top, ground};

    // Kept as a number for now, since the facility itself may not have been loaded yet.
    deserializeFinal_tenant_uid = StreamUtil::ReadInt(is);
    const int tenantDataId = StreamUtil::ReadShort(is);
    expect(apdat_->tenantData_.Find(tenantDataId), "has an unknown facility type");
    tenantDataId_ = tenantDataId;

    state_ = StreamUtil::ReadShort(is);
    stateCnt_ = StreamUtil::ReadInt(is);
    mapchipFrame_ = StreamUtil::ReadShort(is);
    mapchipInversion_ = StreamUtil::ReadShort(is);
    flag_ = StreamUtil::ReadInt(is);
    for (int& param : paramI_) param = StreamUtil::ReadInt(is);
}

// Call this once SchoolManager has its facilities, and before Update_haveCost, which needs tenant_
// to find fence tiles.
void MapchipMain::Deserialize_final() {
    tenant_ = TenantOf(deserializeFinal_tenant_uid);
}

}  // namespace game
