// Tenant: the six parameters, the bonuses between neighbours, the practice effect and the damping of items.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_main.h"

namespace game {
namespace {

constexpr int EVA_PER_POINT = 5;

constexpr int AROUND_BONUS_PERCENT = 30;
/// By footprint pattern.
constexpr Array<int, 7> AROUND_BONUS_CAP = {20, 30, 50, 20, 20, 20, 30};

/// Sports count in full for practice; the other three points by this much.
constexpr float SIDE_POINT_WEIGHT = 0.2f;
/// The least that hard practice adds to the effect, by amount level; 0 sets no such limit.
constexpr Array<int, 5> LEAST_PRACTICE_GAIN = {0, 0, 0, 10, 20};
constexpr int NO_AMOUNT_LV = -1;

/// A factor that falls in a straight line from 1 at `from` to `floor` at `to`.
struct Damping {
    int from;
    int to;
    float fall;
    float floor;

    float At(int x) const {
        if (x < from) return 1;
        if (x > to) return floor;
        return static_cast<float>(x - from) * -fall / static_cast<float>(to - from) + 1;
    }
};
/// By how near the parameter is to its top-level value, in percent.
constexpr Damping SATURATION_DAMPING{30, 70, 0.8f, 0.2f};
constexpr int SATURATION_HEADROOM = 10;
/// By how many of the item the facility has had.
constexpr Damping REPETITION_DAMPING{2, 5, 0.9f, 0.1f};
// A draw of 0 to 99 up to the first adds a point; below the second it takes one away.
constexpr int LUCKY_DRAW_MAX = 25;
constexpr int PLAIN_DRAW_MIN = 48;

const RodovoviForm& SchoolScreen() {
    return Require(AppData::GetInstance().frmRodovovi_);
}

/// The other facilities on these tiles, each once.
Vector<std::shared_ptr<Tenant>> NeighboursOn(const Vector<Point>& addresses, const Tenant& self) {
    Vector<std::shared_ptr<Tenant>> neighbours;
    for (const Point address : addresses) {
        const auto tenant = MapMain::GetMapchip(address).GetTenant();
        if (tenant && tenant.get() != &self && !neighbours.Contains(tenant)) neighbours.Add(tenant);
    }
    return neighbours;
}

void RememberParams(Tenant& tenant, int amountLv) {
    for (int id = 0; id < Tenant::TENANTPARAM_MAX; ++id) tenant.Set_oldParam(id, tenant.Get_param(id));
    tenant.value1_ = tenant.Get_practiceEffValue(amountLv);
}

void ClearBonuses(Tenant& tenant) {
    for (int id = 0; id < Tenant::TENANTPARAM_MAX; ++id) tenant.Set_param_bonus(id, 0);
    tenant.buildAroundBonusList_.Clear();
}

/// The area is laid out as the giver stands, not as the build cursor happens to be turned, so that turning
/// the cursor leaves every standing facility's bonuses as they were.
void GiveBonuses(Tenant& giver) {
    const Vector<Point> area =
        SchoolScreen().Get_buildAroundBonusRect(giver.address_, giver.GetType(), giver.GetInversion(), false);
    for (const auto& neighbour : NeighboursOn(area, giver)) giver.Distribute_buildAroundBonus(*neighbour);
}

void AnnouncePracticeRise(Tenant& ground, int amountLv) {
    if (ground.Get_practiceEffValue(amountLv) <= ground.value1_) return;
    ground.Regist_fukidashi(Tenant::FUKIDASHITYPE_PRACTICEUP, 0);
    AppData& apdat = AppData::GetInstance();
    constexpr int EXPLANATION = AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_PRACTICEEFFECT;
    if (!apdat.CheckAlreadyEvent(EXPLANATION) &&
        apdat.CheckAlreadyEvent(AppData::EVENT_INIT_BUILD_TENANT_AFTER)) {
        apdat.ExecEvent(EXPLANATION);
    }
}

void AnnounceParamRises(Tenant& tenant) {
    for (const int id : UserData::CONVERT_RESEARCHP_TO_TENANTPARAMID) {
        if (tenant.Get_param(id) <= tenant.Get_oldParam(id)) continue;
        tenant.Regist_fukidashi(Tenant::FUKIDASHITYPE_TENANTPARAMUP, id);
        tenant.Start_buildAroundBonusEff();
    }
}

}  // namespace

int Tenant::Get_param(int tenantParamId, bool includeBonus) const {
    int value = GetType().Get_param(tenantParamId) + tenantParam_[TENANTPARAMIDX_ADD_ITEM][tenantParamId];
    if (includeBonus) value += tenantParam_[TENANTPARAMIDX_ADD_BONUS][tenantParamId];
    if (tenantParamId != TENANTPARAM_USEINCOME) return value;

    const int playLv = UserData::GetInstance().Get_researchSchoolPoint_lv(UserData::RESEARCHP_PLAY);
    const int percentPerLv = SchoolPointLvUpData::SCHOOLPOINTLVUP_ADD_VALUE[UserData::RESEARCHP_PLAY];
    return value * (100 + std::max(playLv - 1, 0) * percentPerLv) / 100;
}

int Tenant::Get_evaParam(int tenantParamId) const {
    const int value = Get_param(tenantParamId);
    return tenantParamId < TENANTPARAM_STUDY ? value
                                             : AppData::Clamp(value * EVA_PER_POINT, 0, AppData::EVA_MAX);
}

void Tenant::Record_itemDropNum(const ItemData& itemData, int dropNum) {
    dropItemNum_[itemData.id_] += dropNum;
}

void Tenant::Update_tenantParamAll(bool effect, Tenant* buildTenant, bool updateSpConnerData) {
    const int amountLv = UserData::GetInstance().Get_practice_amountLv();
    const auto& tenants = campus::Tenants();
    for (const auto& tenant : tenants) RememberParams(*tenant, amountLv);
    for (const auto& tenant : tenants) ClearBonuses(*tenant);
    for (const auto& tenant : tenants) GiveBonuses(*tenant);
    if (updateSpConnerData) SpecialConnerData::Proc_update_specialConnerData(effect, buildTenant);
    if (!effect) return;

    for (const auto& tenant : tenants) {
        if (tenant.get() == buildTenant) continue;
        if (tenant->GetType().IsData_practiceGround()) {
            AnnouncePracticeRise(*tenant, amountLv);
        } else {
            AnnounceParamRises(*tenant);
        }
    }
}

void Tenant::Distribute_buildAroundBonus(Tenant& to_Tenant) {
    const TenantData& type = GetType();
    const int id = type.buildBonusType_;
    const int add =
        std::min(Get_param(id, false) * AROUND_BONUS_PERCENT / 100, AROUND_BONUS_CAP[type.mapchipPattern_]);
    to_Tenant.Add_param_bonus(id, add);
    to_Tenant.buildAroundBonusList_.Add({type.id_, id, add});
}

void Tenant::Start_buildAroundBonusEff() {
    int& framesLeft = param_.ints[PARAMI_BUILDBONUSAROUND_CNT];
    if (framesLeft < 1) framesLeft = BUILDAROUNDBONUS_EFFECT[BUILDAROUNDBONUS_EFFECT.Size() - 1];
}

// As for the bonus area, the ring follows the facility's own orientation.
void Tenant::Proc_setAroundTenantList() {
    const Vector<Point> ring = SchoolScreen().Get_tenant_aroundAddress(address_, GetType(), GetInversion());
    aroundTenantList_ = Vector<std::weak_ptr<Tenant>>::From(NeighboursOn(ring, *this));
}

int Tenant::Get_practiceEffValue(int amountLv) const {
    return Get_practiceEffValue(*this, amountLv, Get_param(TENANTPARAM_STUDY), Get_param(TENANTPARAM_SPORTS),
                                Get_param(TENANTPARAM_PLAY), Get_param(TENANTPARAM_NATURE));
}

int Tenant::Get_practiceEffValue(const Tenant& tenant, int amountLv, int study, int sports, int play,
                                 int nature) {
    const int base = static_cast<int>(sports + study * SIDE_POINT_WEIGHT + play * SIDE_POINT_WEIGHT +
                                      nature * SIDE_POINT_WEIGHT);
    if (!tenant.GetType().IsData_practiceGround() || amountLv == NO_AMOUNT_LV || !tenant.GetTArea())
        return base;

    int gain = static_cast<int>(base * UserData::PRACTICE_AMOUNTLV_PRACTICEEFFECT_RATE[amountLv]) - base;
    if (const int least = LEAST_PRACTICE_GAIN[amountLv]; least > 0) gain = std::max(gain, least);
    return std::max(base + gain, 1);
}

int Tenant::Convert_paramUpValue(int tenantParamId, int upParam) const {
    const int top = GetType().Get_param(tenantParamId, TenantData::TENANTLV_MAX) + SATURATION_HEADROOM;
    const int up = static_cast<int>(upParam * SATURATION_DAMPING.At(Get_param(tenantParamId) * 100 / top));
    const int draw = GameUtil::Random(100);
    if (draw <= LUCKY_DRAW_MAX) return up + 1;
    return draw >= PLAIN_DRAW_MIN ? up : std::max(up - 1, 0);
}

int Tenant::Convert_paramUpValue_item(const ItemData& itemData, int value, int virtualDropNum) const {
    const float damped = value * REPETITION_DAMPING.At(virtualDropNum + dropItemNum_[itemData.id_]);
    // The tenths are the chance of one more point.
    const int tenths = static_cast<int>(damped * 10) % 10;
    return static_cast<int>(damped) + (GameUtil::Random(10) < tenths ? 1 : 0);
}

}  // namespace game
