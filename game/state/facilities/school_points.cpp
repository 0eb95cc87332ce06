// UserData: the four school points, what the map adds to them, and what a planned build would change.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"

namespace game {
namespace {

using Points = Array<int, UserData::RESEARCHP_MAX>;

// Needs go on rising past the end of the level table, so the search for a level takes its upper
// limit from here.
constexpr int LV_MAX = 999;
constexpr Points METER_COLORS = {3, 1, 8, 2};

/// `giver` is a facility or a facility type.
void AddPoints(Points& points, const auto& giver, int sign = 1) {
    // A sign of -1 takes the giver's points away again, which the road previews use for a road
    // that is being replaced.
    for (int kind = 0; kind < points.Size(); ++kind) {
        points[kind] += sign * giver.Get_param(UserData::CONVERT_RESEARCHP_TO_TENANTPARAMID[kind]);
    }
}

void AddRoadPoints(Points& points, const MapchipMain& tile) {
    for (int layer = 0; layer < MapchipMain::MAPCHIPDATAID_IDX_MAX; ++layer) {
        const MapchipMainData* data = tile.GetMapchipMainData(layer);
        const TenantData* type = data ? data->Get_tenantData() : nullptr;
        // Layers may be empty, and their data may belong to no facility type. Facilities other
        // than roads are skipped because MapPoints counts them from the list of facilities.
        if (!type || type->type_ != TenantData::TYPE_ROAD) continue;
        // A road drawn with this special edge counts for nothing while it lies outside the school
        // grounds, and counts normally inside them.
        const bool publicRoad = data->IsSpProc(MapchipMainData::SPPROCTYPE_DRAW_ROADEDGE_NOTSCHOOLOUT) &&
                                !MapMain::Is_inSchool(tile.address_);
        if (!publicRoad) AddPoints(points, *type);
    }
}

/// The roads under `buildTenant` do not count.
Points MapPoints(const Tenant* buildTenant) {
    // Facilities are added once each from their list, however many tiles they cover, whereas roads
    // are added tile by tile.
    Points points{};
    for (const auto& tenant : campus::Tenants()) AddPoints(points, *tenant);
    for (const auto& row : AppData::GetInstance().mapchipMain_) {
        for (const auto& tile : row) {
            if (!buildTenant || !buildTenant->mapchips_.Contains(tile.get())) AddRoadPoints(points, *tile);
        }
    }
    return points;
}

// Previews

bool TakesRoad(Point address, const TenantData& road) {
    // The map bounds are tested first, so that no tile is asked for at an address outside the map.
    return MapMain::IsInMap(address) && MapMain::Is_inSchool(address) &&
           MapMain::GetMapchip(address).Is_buildAble_road(road.id_);
}

/// Null on a tile without a road.
const TenantData* RoadTypeAt(Point address) {
    // Does not test the address itself. Both previews call TakesRoad beforehand, which has already
    // turned down addresses outside the map.
    const MapchipMainData* data = MapMain::GetMapchip(address).Get_roadMapchipMainData();
    return data ? data->Get_tenantData() : nullptr;
}

/// Takes a facility off the map, without demolishing it, for as long as it lives.
class LiftedTenant {
public:
    // Holding a shared pointer keeps the facility alive once it has left the list. A null facility
    // is accepted and makes the whole object do nothing, which is how a new build uses it.
    explicit LiftedTenant(std::shared_ptr<Tenant> tenant) : tenant_(std::move(tenant)) {
        if (!tenant_) return;
        // The position is kept so that the facility returns to the same place in the list and the
        // order of the others is unchanged.
        index_ = campus::Tenants().IndexOf(tenant_);
        campus::Tenants().RemoveElementAt(index_);
        for (MapchipMain* tile : tenant_->mapchips_) tile->SetTenant(nullptr);
    }
    // A copy would put the same facility back a second time when it is destroyed.
    LiftedTenant(const LiftedTenant&) = delete;
    LiftedTenant& operator=(const LiftedTenant&) = delete;
    // The remembered index fits just when the list is as it was after the lifting, so anything
    // added meanwhile has to be gone by now.
    ~LiftedTenant() {
        if (!tenant_) return;
        campus::Tenants().InsertElementAt(tenant_, index_);
        for (MapchipMain* tile : tenant_->mapchips_) tile->SetTenant(tenant_);
    }

private:
    std::shared_ptr<Tenant> tenant_;
    int index_ = 0;
};

/// Builds the facility on trial. A facility being moved is lifted from its old place meanwhile, so that the
/// preview does not count it twice. Special corners are left out of both sides of the comparison, so that
/// the preview gives none away.
void PreviewTenant(UserData& udat, Point address, const TenantData& type, int inversion,
                   const std::shared_ptr<Tenant>& moved) {
    // The stored totals are overwritten below to serve as a baseline, so they are kept here and
    // put back at the end.
    const Points actual = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX];
    Tenant::Update_tenantParamAll(false, nullptr, false);
    // Without special corners the baseline may differ from the stored totals, so it is measured
    // again under the same conditions as the trial. This update type leaves
    // researchSchoolPoint_old untouched.
    udat.Update_researchSchoolPoint_tenantFix(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
    {
        // The inner block ends the lifting before the parameters are worked out for the last time,
        // so that the moved facility is back on the map by then.
        const LiftedTenant oldCopy(moved);
        const auto trial = TenantData::Build(address, type.id_, inversion, false, false, true);
        // The trial copy takes over the moved facility's own parameters, so that the preview
        // compares places and not a fresh building with a used one.
        if (moved) trial->tenantParam_ = moved->tenantParam_;
        Tenant::Update_tenantParamAll(false, trial.get(), false);
        // Writes the difference from the baseline to researchSchoolPoint_add and leaves the
        // baseline as it is. Passing the trial keeps the roads beneath it from counting.
        udat.Update_researchSchoolPoint_tenantFix(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_ADD, trial.get());
        // Has to come before the lifted facility returns, because the two places may share tiles
        // and both would claim them.
        TenantData::DestructTenant(address, false, true);
    }
    // Brings the facilities' parameters back to the real map, which the two earlier calls had
    // changed for the comparison.
    Tenant::Update_tenantParamAll(false, nullptr);
    udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX] = actual;
}

}  // namespace

int UserData::Get_researchSchoolPoint_value(int researchPointId) const {
    // The total has two parts: what the map gives, which is recalculated from scratch, and what
    // has been added to the stored value.
    return researchSchoolPoint_[RESEARCHSCHOOLP_IDX_TENANTFIX][researchPointId] +
           researchSchoolPoint_[RESEARCHSCHOOLP_IDX_VALUE][researchPointId];
}

int UserData::Get_researchSchoolPoint_lv(int researchPointId) const {
    return Get_researchSchoolPoint_lv(researchPointId, Get_researchSchoolPoint_value(researchPointId));
}

// Climbs from 0 while the next level's need is met, so a value equal to the need counts as
// reached. With needs of 10 and 25 for levels 1 and 2, a value of 12 gives level 1.
int UserData::Get_researchSchoolPoint_lv(int /*researchPointId*/, int value) const {
    int lv = 0;
    while (lv < LV_MAX && value >= SchoolPointLvUpData::Get_needLvUpNum(lv + 1)) ++lv;
    return lv;
}

int UserData::Get_researchSchoolPoint_meterRate(int researchPointId) const {
    return Get_researchSchoolPoint_meterRate(researchPointId, Get_researchSchoolPoint_value(researchPointId),
                                             Get_researchSchoolPoint_lv(researchPointId));
}

// The meter starts afresh at each level: its lower end is the need of `now_lv` and its upper end
// the need of the level after, placed on a scale of 0 to 100.
int UserData::Get_researchSchoolPoint_meterRate(int /*researchPointId*/, int value, int now_lv) const {
    return GameUtil::RateConvert(value, SchoolPointLvUpData::Get_needLvUpNum(now_lv),
                                 SchoolPointLvUpData::Get_needLvUpNum(now_lv + 1), 0, 100, true);
}

int UserData::Get_researchSchoolPoint_meterIndex(int researchPointId) const {
    // A point outside the range gets 0 and does not reach the color list.
    return researchPointId >= 0 && researchPointId < RESEARCHP_MAX ? METER_COLORS[researchPointId] : 0;
}

void UserData::Add_researchSchoolPoint(int researchId, int researchSchoolPointIndex, int add) {
    // The month's record receives the same amount, so that it can be told apart from the running
    // total.
    researchSchoolPoint_[researchSchoolPointIndex][researchId] += add;
    recordMonthPlayData_researchSchoolPointAdd_[researchSchoolPointIndex][researchId] += add;
}

void UserData::Sub_researchSchoolPoint(int researchId, int researchSchoolPointIndex, int sub) {
    for (SchoolPoints* points : {&researchSchoolPoint_, &recordMonthPlayData_researchSchoolPointAdd_}) {
        int& value = (*points)[researchSchoolPointIndex][researchId];
        // Each figure stops at zero by itself. Taking 30 from a total of 50 and a month's record
        // of 20 leaves 20 and 0.
        value = std::max(value - sub, 0);
    }
}

// The update type decides what is kept. If the stored points are 40 and the map now gives 46, ADD
// records a change of 6 and leaves 40, while the other types store 46. VALUE_EFFECT also starts an
// effect for each point that changed.
void UserData::Update_researchSchoolPoint_tenantFix(int updateType, Tenant* buildTenant) {
    Points& fixed = researchSchoolPoint_[RESEARCHSCHOOLP_IDX_TENANTFIX];
    // Copied before `fixed` can be overwritten, since `fixed` is a reference to the stored totals.
    if (updateType != RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE) researchSchoolPoint_old = fixed;
    const Points now = MapPoints(buildTenant);
    for (int kind = 0; kind < RESEARCHP_MAX; ++kind) {
        const int change = now[kind] - fixed[kind];
        if (updateType == RESEARCHSCHOOLPOINT_UPDATETYPE_ADD) researchSchoolPoint_add[kind] = change;
        if (updateType == RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT && change != 0) {
            Start_researchSchoolPoint_effect(kind, change > 0);
        }
    }
    if (updateType != RESEARCHSCHOOLPOINT_UPDATETYPE_ADD) fixed = now;
}

// The sign carries the direction of the change and the size the frames left, so one number is
// enough for both.
void UserData::Start_researchSchoolPoint_effect(int researchPointId, bool isAdd) {
    researchSchoolPoint_[RESEARCHSCHOOLP_IDX_EFFECTCNT][researchPointId] =
        isAdd ? RESEARCHSCHOOLP_EFFECT_TIME : -RESEARCHSCHOOLP_EFFECT_TIME;
}

void UserData::Update_researchSchoolPoint_effect() {
    // Moves each counter one step towards zero from either side: 5 becomes 4, -5 becomes -4, and 0
    // stays.
    for (int& frames : researchSchoolPoint_[RESEARCHSCHOOLP_IDX_EFFECTCNT])
        frames -= (frames > 0) - (frames < 0);
}

void UserData::Reset_researchSchoolPoint_effect() {
    researchSchoolPoint_[RESEARCHSCHOOLP_IDX_EFFECTCNT] = {};
}

void UserData::Proc_setBuildSchoolPoint(Point address, TenantData* tenantData, int inversion) {
    const int mode = TenantData::tenantBuildMode;
    if (mode == TenantData::TBMODE_B_ROAD1)
        return Proc_setBuildSchoolPoint_roadOne(address, tenantData, inversion);
    if (mode == TenantData::TBMODE_B_ROAD2)
        return Proc_setBuildSchoolPoint_road(address, tenantData, inversion);

    // Cleared before the checks, so that a mode without a preview or a refused place shows no
    // change and not the one from the last place.
    researchSchoolPoint_add = {};
    const bool moving = mode == TenantData::TBMODE_M_TENANT2;
    if (mode != TenantData::TBMODE_B_TENANT && !moving) return;
    const TenantData& type = Require(tenantData);
    if (!Require(AppData::GetInstance().frmRodovovi_).ChBuild_all(address, type, mode, true)) return;
    // When moving, the facility still stands at the first address selected, and it is handed over
    // so that it can be lifted. A new build passes null.
    PreviewTenant(*this, address, type, inversion,
                  moving ? MapMain::GetMapchip(TenantData::firstSelectAddress).GetTenant() : nullptr);
}

void UserData::Proc_setBuildSchoolPoint_roadOne(Point address, TenantData* tenantData, int /*inversion*/) {
    researchSchoolPoint_add = {};
    const TenantData& road = Require(tenantData);
    if (!TakesRoad(address, road)) return;
    AddPoints(researchSchoolPoint_add, road);
    // Just the difference counts on a tile that already has a road: a new road worth 3 over one
    // worth 1 shows 2.
    if (const TenantData* replaced = RoadTypeAt(address)) AddPoints(researchSchoolPoint_add, *replaced, -1);
}

// A tile without a road counts the new road in full, as the one-tile preview and the laying itself do.
void UserData::Proc_setBuildSchoolPoint_road(Point address, TenantData* tenantData, int /*inversion*/) {
    researchSchoolPoint_add = {};
    const TenantData& road = Require(tenantData);
    for (const Point tile : campus::TilesBetween(TenantData::firstSelectAddress, address)) {
        // Refused tiles are left out one by one and do not stop the rest of the line. With four
        // tiles, one refused and one holding a road worth 1, a new road worth 3 shows 3 * 3 - 1 =
        // 8.
        if (!TakesRoad(tile, road)) continue;
        AddPoints(researchSchoolPoint_add, road);
        if (const TenantData* replaced = RoadTypeAt(tile)) AddPoints(researchSchoolPoint_add, *replaced, -1);
    }
}

void UserData::Set_selectTenantPopular(int researchPointId) {
    // Has no effect on the liking values by itself; these follow at the next
    // Proc_update_selectTenantValueRp.
    selectTenantPopularAryList_.Add({.researchPointId = researchPointId});
}

void UserData::Proc_update_selectTenantValueRp() {
    // Ages the picks first and then drops the expired ones, so that a pick reaching the limit in
    // this call no longer counts below.
    for (TenantPopularPick& pick : selectTenantPopularAryList_) ++pick.hourNum;
    selectTenantPopularAryList_.RemoveIf(
        [](const TenantPopularPick& pick) { return pick.hourNum >= SELECTTENANTPOPULAR_EFF_HOURNUM; });
    for (int kind = 0; kind < RESEARCHP_MAX; ++kind) {
        int& liking = paramI_[PARAMI_SELECTTENANTPOPULAR_RP00 + kind];
        // Rebuilt from the starting value in each call, so expired picks need no subtraction. Two
        // live picks of one point give the starting value plus twice
        // SELECTTENANTPOPULAR_SELECTVALUE_ADD.
        liking = SELECTTENANTPOPULAR_SELECTVALUE_INIT;
        for (const TenantPopularPick& pick : selectTenantPopularAryList_) {
            if (pick.researchPointId == kind) liking += SELECTTENANTPOPULAR_SELECTVALUE_ADD;
        }
    }
}

int UserData::Get_sumAssist() const {
    int sum = 0;
    for (const auto& tenant : campus::Tenants()) sum += tenant->Get_practiceEffValue(Get_practice_amountLv());
    return sum;
}

void UserData::Build_practiceGround() {
    const int grounds =
        campus::CountTenants([](const Tenant& tenant) { return tenant.GetType().IsData_practiceGround(); });
    // The record holds the highest number so far. Tearing down one of two grounds and building it
    // again brings no event, but a third ground does. Two new grounds found in one call share a
    // single event.
    if (grounds <= paramI_[PARAMI_PRACTICEGROUND_NUM_RECORED]) return;
    AppData::GetInstance().ExecEvent(AppData::EVENT_BUILD_PRACTICE_GROUND);
    paramI_[PARAMI_PRACTICEGROUND_NUM_RECORED] = grounds;
}

void UserData::Proc_returnTenantMapchip() {
    const auto& types = AppData::GetInstance().mapchipMainData_;
    for (const auto& tenant : campus::Tenants()) {
        const Vector<int>& tileTypes = tenant->GetType().mapchipDataId_;
        // The two lists run in parallel: tile k of the facility takes type k, so the type must
        // list at least as many tile types as the facility has tiles.
        for (int k = 0; k < tenant->mapchips_.Size(); ++k) {
            MapchipMain& tile = *tenant->mapchips_[k];
            // A tree in its winter coat is still the facility's own tile.
            const MapchipMainData* shown = tile.GetMapchipMainData(MapchipMain::MAPCHIPDATAID_IDX_TOP);
            const auto& seasons = types[tileTypes[k]].seasonMapchipData_;
            if (shown && std::ranges::find(seasons, shown) != seasons.end()) continue;
            // Reached for an empty top layer too, since `shown` is then null and the season test
            // is skipped.
            tile.SetDataId(tileTypes[k]);
        }
    }
}

}  // namespace game
