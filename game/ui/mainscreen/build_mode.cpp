// Build mode: checking the tile under the cursor, the price, and placing, moving and removing things.
#include <fmt/format.h>

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

/// The help line that says why an action is not allowed; null when it is.
using Refusal = const char*;

// The reference leads into the shared table, so a change to the piece count through it is seen
// wherever the type is looked up.
TenantData& ChosenType() {
    return AppData::GetInstance().tenantData_[TenantData::tenantBuildId];
}

// The cells are offsets from the anchor tile, chosen by the type's pattern and by its orientation,
// 0 or 1.
const Footprints::Cells& Footprint(const TenantData& type, int inversion) {
    return TenantData::SETMAPCHIP_ADDRESS[type.mapchipPattern_][inversion];
}

/// Null for an empty tile and off the map.
std::shared_ptr<Tenant> FacilityAt(Point address) {
    const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(address);
    return tile ? tile->tenant_ : nullptr;
}

bool IsSchoolBuilding(Point address) {
    const auto facility = FacilityAt(address);
    return facility && Require(facility->GetTenantData()).IsData_school();
}

// Compared by id and not by address, because a facility can cover several tiles and any of them
// may be the one asked about.
bool IsBeingMoved(const Tenant& facility) {
    const auto picked = FacilityAt(TenantData::firstSelectAddress);
    return picked && picked->param_.ints[Tenant::PARAMI_UID] == facility.param_.ints[Tenant::PARAMI_UID];
}

Refusal CheckGrounds(Point address) {
    return MapMain::Is_inSchool(address) ? nullptr : TenantData::TBMODE_HELPMSG_OUTTOWN;
}

Refusal CheckSite(Point address, bool moving) {
    // Occupied tiles are settled first. A facility being moved may overlap its own old place, so
    // that it can shift by a single tile; any other facility refuses the site, and only empty
    // tiles go on to the checks of grounds and gate.
    if (const auto facility = FacilityAt(address)) {
        return moving && IsBeingMoved(*facility) ? nullptr : TenantData::TBMODE_HELPMSG_EXISTTENANT;
    }
    if (const Refusal outside = CheckGrounds(address)) return outside;
    return MapMain::IsSchoolGateAddress(address) ? TenantData::TBMODE_HELPMSG_NOTSELECT : nullptr;
}

Refusal CheckTile(Point address, int mode) {
    switch (mode) {
        case TenantData::TBMODE_B_TENANT: return CheckSite(address, false);
        case TenantData::TBMODE_M_TENANT2: return CheckSite(address, true);
        case TenantData::TBMODE_B_ROAD1: return CheckGrounds(address);
        case TenantData::TBMODE_D_TENANT:
            if (const Refusal outside = CheckGrounds(address)) return outside;
            return IsSchoolBuilding(address) ? TenantData::TBMODE_HELPMSG_NOT_DESTRUCT_SCHOOL : nullptr;
        case TenantData::TBMODE_M_TENANT1:
            return IsSchoolBuilding(address) ? TenantData::TBMODE_HELPMSG_NOT_MOVE_SCHOOL : nullptr;
        // The second steps of laying and removing a road are not refused by tile, so only the
        // map's edge and the money limit them.
        default: return nullptr;
    }
}

/// The state's own soft keys, or with `turnable` the left one turning the facility.
void ShowSoftKeys(RodovoviForm& form, bool turnable = false) {
    const auto labels = RodovoviForm::GetSoftLabels(form.state_);
    form.SetSoftLabel(AppData::softLabels_[turnable ? AppData::SOFT_INVERSION : labels[0]],
                      AppData::softLabels_[labels[1]]);
}

void Pay(int price) {
    AppData::GetInstance().SubMoney(price, UserData::RECORD_ID_TENANT);
}

void PlayBuildSound() {
    AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
}

void PlaceFacility(RodovoviForm& form, Point address, int inversion, int price) {
    AppData& apdat = *form.apdat_;
    TenantData& type = ChosenType();
    TenantData::Build(address, type.id_, inversion, true, true);
    TenantData::SetHelpMsg(TenantData::TBMODE_HELPMSG_BUILD);
    PlayBuildSound();
    Pay(price);
    // Confirm reads this count after the build to see whether the last piece was used.
    if (type.Check(TenantData::FLAG_BUILD_PIECE)) type.Sub_haveNum(1);
    // The event that follows a first build is run only if it has not been run before.
    if (!apdat.CheckAlreadyEvent(AppData::EVENT_INIT_BUILD_TENANT_AFTER)) {
        apdat.ExecEvent(AppData::EVENT_INIT_BUILD_TENANT_AFTER);
    }
    form.buildEffectAddress = address;
    GameView::GetInstance().AddEffect(TouchEffect::ID_MAPCHIP, 0, 0, -1, nullptr).arg_ =
        Vector<int>{address.x, address.y, type.mapchipDataId_[0]};
}

void LayRoad(RodovoviForm& form, Point end, int price) {
    TenantData::Proc_buildRoad(end, TenantData::tenantBuildId);
    // Returning to the first step lets the next road be started at once, without leaving build
    // mode.
    TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD1);
    Pay(price);
    TenantData::SetHelpMsg(TenantData::TBMODE_HELPMSG_BUILD_ROAD);
    PlayBuildSound();
    form.SetAllDraw();
    MapMain::Update_mapchipBaseInfo(false, nullptr);
    ShowSoftKeys(form);
    // The cursor has not moved, so the preview is asked again here: its tile now carries the road.
    UserData::GetInstance().Proc_setBuildSchoolPoint(end, &ChosenType(), TenantData::tenantBuildInversion);
}

/// A road is removed in two steps, of which this is the first.
void RemoveAt(Point address, int price) {
    const MapchipMain& tile = MapMain::GetMapchip(address);
    // Nothing is paid yet for a road: its price depends on the far end, which RemoveRoad receives.
    if (tile.state_ == MapchipMain::STATE_ROAD) {
        TenantData::DestructRoadFirstSelect(address);
        TenantData::ChangeTBMode(TenantData::TBMODE_D_ROAD2);
        return;
    }
    // An empty tile ends here, so confirming on it costs nothing.
    if (tile.state_ != MapchipMain::STATE_TENANT && tile.state_ != MapchipMain::STATE_MAPCHIPOBJ) return;
    TenantData* type = tile.tenant_ ? tile.tenant_->GetTenantData() : nullptr;
    // The piece goes back to stock while the tile still holds the facility through which its type
    // is found.
    if (type && type->Check(TenantData::FLAG_BUILD_PIECE)) type->Add_haveNum(1);
    TenantData::DestructTenant(address, true);
    TenantData::SetHelpMsg(TenantData::TBMODE_HELPMSG_DESTRUCT);
    Pay(price);
    // The selection shares ownership of the facility, so without this the bar would go on
    // describing one that has been removed.
    GameCamera::GetInstance().subTenant_.reset();
}

void RemoveRoad(Point end, int price) {
    TenantData::Proc_destructRoad(end, false);
    // Removal goes back to the general mode, in which the next tile may hold a facility or a road.
    TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT);
    TenantData::SetHelpMsg(TenantData::TBMODE_HELPMSG_DESTRUCT);
    Pay(price);
    MapMain::Update_mapchipBaseInfo(false, nullptr);
}

bool IsMovable(const TenantData& type) {
    return type.type_ == TenantData::TYPE_MAPOBJ || type.type_ == TenantData::TYPE_TENANT ||
           type.type_ == TenantData::TYPE_MYHOME || type.type_ == TenantData::TYPE_RESIDENT;
}

// Picking up leaves the facility on the map and costs nothing. It records the type, the address
// and the orientation, from which the ghost is drawn and PutDown later works. An empty tile or a
// type that cannot be moved leaves the mode as it was.
void PickUp(RodovoviForm& form, Point address) {
    const auto facility = FacilityAt(address);
    if (!facility) return;
    const TenantData& type = Require(facility->GetTenantData());
    if (!IsMovable(type)) return;
    TenantData::tenantBuildId = type.id_;
    TenantData::MoveTenantFirstSelect(address);
    TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT2);
    TenantData::tenantBuildInversion = facility->param_.ints[Tenant::PARAMI_INVERSION];
    if (type.Check(TenantData::FLAG_INVERSION)) ShowSoftKeys(form, true);
}

void PutDown(RodovoviForm& form, Point address, int inversion, int price) {
    const auto picked = FacilityAt(TenantData::firstSelectAddress);
    if (!picked) return;
    // The check comes before anything is taken down, so a refused site leaves the facility
    // standing where it was.
    if (!form.ChBuild_all(address, ChosenType(), TenantData::TBMODE_M_TENANT2, true)) return;
    // The facility kept running while it was held, and may have handed over its bonus items meanwhile, so
    // what moves is what it is now, not what it was when picked up.
    Tenant::Save_tenantMoveParam(*picked);
    // The old one goes first, since the new footprint may cover some of the same tiles.
    TenantData::DestructTenant(TenantData::firstSelectAddress, false);
    const auto facility = TenantData::Build(address, TenantData::tenantBuildId, inversion, true, true);
    Tenant::Load_tenantMoveParam(Require(facility));
    // Written after the load, so the orientation chosen for the new place stands whatever the
    // saved values held.
    facility->param_.ints[Tenant::PARAMI_INVERSION] = inversion;
    TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1);
    ShowSoftKeys(form);
    PlayBuildSound();
    Pay(price);
    Tenant::Update_tenantParamAll(false, nullptr);
}

void Confirm(RodovoviForm& form, Point cursor) {
    const TenantData& type = ChosenType();
    // Unlike the check made while drawing, this one puts the reason for a refusal on the help
    // line.
    const bool allowed = form.ChBuild_all(cursor, type, TenantData::tenantBuildMode, true);
    Log::Info(fmt::format("build {} at {},{}: {}", type.name_, cursor.x, cursor.y, allowed));
    if (!allowed) return;
    form.ProcBuild(cursor, TenantData::tenantBuildInversion);
    // Both mode and count are read after the build. With one piece left, PlaceFacility brings the
    // count to 0, which is below 1, and build mode closes because there is nothing more to place.
    const bool lastPiece = TenantData::tenantBuildMode == TenantData::TBMODE_B_TENANT &&
                           type.Check(TenantData::FLAG_BUILD_PIECE) &&
                           type.paramI_[TenantData::PARAMI_HAVENUM] < 1;
    if (lastPiece) form.ChangeState(RodovoviForm::STATE_MAIN);
}

/// From the second step of an action to its first, and from there out of build mode.
void StepBack(RodovoviForm& form) {
    switch (TenantData::tenantBuildMode) {
        case TenantData::TBMODE_B_ROAD2: TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD1); break;
        case TenantData::TBMODE_D_ROAD2: TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT); break;
        case TenantData::TBMODE_M_TENANT2: TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1); break;
        default: form.ChangeState(RodovoviForm::STATE_MAIN);
    }
    ShowSoftKeys(form);
}

/// The tiles of the map that lie within `reach` of the footprint, in the order that they are first met.
Vector<Point> TilesAround(Point anchor, const Footprints::Cells& footprint, Point reach, bool withFootprint) {
    const AppData& apdat = AppData::GetInstance();
    Vector<Point> tiles;
    for (const Point cell : footprint) {
        for (int dy = -reach.y; dy <= reach.y; ++dy) {
            for (int dx = -reach.x; dx <= reach.x; ++dx) {
                const Point offset = cell + Point{dx, dy};
                // Both sides are still offsets here, so the footprint is left out before the
                // anchor is added.
                if (!withFootprint && std::ranges::find(footprint, offset) != footprint.end()) continue;
                const Point tile = anchor + offset;
                if (apdat.GetMapchipMain(tile) && !tiles.Contains(tile)) tiles.Add(tile);
            }
        }
    }
    return tiles;
}

}  // namespace

void RodovoviForm::Update_build() {
    // An event that takes over the update holds back the cursor, the keys and the soft labels
    // until it is done.
    if (Update_chEvent()) return;
    const Point cursor = GameCamera::camera_address;
    const int mode = TenantData::tenantBuildMode;
    TenantData& type = ChosenType();

    TenantData::UpdateHelpMsg();
    if (mode == TenantData::TBMODE_B_TENANT || mode == TenantData::TBMODE_M_TENANT2) {
        ShowSoftKeys(*this, type.Check(TenantData::FLAG_INVERSION));
    }
    SchoolManager::GetInstance().Update_build();
    // The preview of school points is worked out only when the cursor has moved. Code that changes
    // the map under a resting cursor has to ask for it again, as LayRoad does.
    if (cursor != Point{build_old_addressX, build_old_addressY}) {
        udat_->Proc_setBuildSchoolPoint(cursor, &type, TenantData::tenantBuildInversion);
        build_old_addressX = cursor.x;
        build_old_addressY = cursor.y;
    }

    // At most one of these acts in an update, and select comes first.
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        Confirm(*this, cursor);
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_SOFT2)) {
        StepBack(*this);
    } else if (apdat_->IsPushSoftLabel(AppData::SOFT_INVERSION)) {
        // The orientation is 0 or 1, so this swaps the two.
        TenantData::tenantBuildInversion = 1 - TenantData::tenantBuildInversion;
    }
}

bool RodovoviForm::ChBuild_all(Point address, const TenantData& tenantData, int tenantBuildMode,
                               bool updateHelpMsg) {
    // These modes act on what already stands under the cursor, so the footprint of the chosen type
    // has no bearing and one tile is checked. The range relies on the enum keeping the removing
    // modes and TBMODE_M_TENANT1 together.
    const bool picking =
        tenantBuildMode >= TenantData::TBMODE_D_TENANT && tenantBuildMode <= TenantData::TBMODE_M_TENANT1;
    if (picking) return ChBuild(address, tenantBuildMode, updateHelpMsg);
    // The walk stops at the first refused cell, so the help line gives that cell's reason.
    return std::ranges::all_of(Footprint(tenantData, TenantData::tenantBuildInversion), [&](Point cell) {
        return ChBuild(address + cell, tenantBuildMode, updateHelpMsg);
    });
}

bool RodovoviForm::ChBuild(Point address, int tenantBuildMode, bool updateHelpMsg) {
    // Off the map the answer is no, without a message.
    if (!MapMain::IsInMap(address)) return false;
    // Money is checked before the tile, so being short of it hides any other reason. The price
    // follows the current static mode and not the parameter, so the two should agree, as they do
    // for the callers here.
    const Refusal refusal = AppData::GetInstance().ChPayMoney(Get_buildCost())
                                ? CheckTile(address, tenantBuildMode)
                                : TenantData::TBMODE_HELPMSG_NOMONEY;
    if (refusal && updateHelpMsg) TenantData::SetHelpMsg(refusal);
    return !refusal;
}

// Drawing asks for this price over and over, so working it out must change neither the map nor the
// money.
int RodovoviForm::Get_buildCost() const {
    const Point cursor = GameCamera::camera_address;
    switch (TenantData::tenantBuildMode) {
        case TenantData::TBMODE_B_TENANT:
            return MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0 ? 0 : ChosenType().GetBuildCost();
        case TenantData::TBMODE_B_ROAD1: return ChosenType().GetBuildCost();
        case TenantData::TBMODE_B_ROAD2:
            // In these calls the road routines serve to count tiles: a road of 5 tiles costs 5
            // times the price of one.
            return TenantData::Proc_buildRoad(cursor, ChosenType().id_, false, true) *
                   ChosenType().GetBuildCost();
        case TenantData::TBMODE_D_TENANT:
        case TenantData::TBMODE_D_ROAD1: return TenantData::DESTRUCT_COST;
        case TenantData::TBMODE_D_ROAD2:
            return TenantData::Proc_destructRoad(cursor, true) * TenantData::DESTRUCT_COST;
        case TenantData::TBMODE_M_TENANT1:
        case TenantData::TBMODE_M_TENANT2: return TenantData::TENANTMOVE_COST;
        default: return 0;
    }
}

// The first steps of laying a road, removing a road and moving a facility charge nothing; the
// price is paid when the action is completed. The mode is read once by the switch, so a handler
// may change it without setting off a second action.
void RodovoviForm::ProcBuild(Point address, int inversion) {
    // The price depends on the map, so it is taken before that changes.
    const int price = Get_buildCost();
    switch (TenantData::tenantBuildMode) {
        case TenantData::TBMODE_B_TENANT: PlaceFacility(*this, address, inversion, price); break;
        case TenantData::TBMODE_B_ROAD1:
            TenantData::BuildRoadFirstSelect(address);
            TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD2);
            break;
        case TenantData::TBMODE_B_ROAD2: LayRoad(*this, address, price); break;
        case TenantData::TBMODE_D_TENANT: RemoveAt(address, price); break;
        case TenantData::TBMODE_D_ROAD2: RemoveRoad(address, price); break;
        case TenantData::TBMODE_M_TENANT1: PickUp(*this, address); break;
        case TenantData::TBMODE_M_TENANT2: PutDown(*this, address, inversion, price); break;
    }
}

Vector<Point> RodovoviForm::Get_buildAroundBonusRect(Point address, const TenantData& tenantData,
                                                     int inversion, bool include_myTenantMapchip) const {
    // The reach can differ across and down. A reach of 0 both ways leaves just the footprint, or
    // nothing when that is left out.
    const Point reach{tenantData.buildBonusLen_[0], tenantData.buildBonusLen_[1]};
    return TilesAround(address, Footprint(tenantData, inversion), reach, include_myTenantMapchip);
}

Vector<Point> RodovoviForm::Get_tenant_aroundAddress(Point address, const TenantData& tenantData,
                                                     int inversion) const {
    // The ring is one tile wide, corners included, and never holds the facility's own tiles.
    return TilesAround(address, Footprint(tenantData, inversion), {1, 1}, false);
}

}  // namespace game
