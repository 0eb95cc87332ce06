// Tenant: the record, its identifiers and its special-corner marks.
#include "game/state/facilities/tenant.h"

#include "framework/graphics/balloon.h"
#include "game/shell/app_data.h"
#include "game/state/club/club_constants.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant_data.h"

namespace game {
namespace {

constexpr int BITS_PER_WORD = 32;
// Five words of 32 bits give room for corner ids 0 to 159. The flag slots must stay consecutive,
// since they are reached by adding to the first.
constexpr int CONNER_WORDS = Tenant::PARAMI_SPECIALCONNER_FLAG04 - Tenant::PARAMI_SPECIALCONNER_FLAG00 + 1;

int ConnerSlot(const SpecialConnerData& conner) {
    // Id 70 falls in word 2, that is PARAMI_SPECIALCONNER_FLAG02, and its bit is 6, with the value
    // 64.
    return Tenant::PARAMI_SPECIALCONNER_FLAG00 + CheckIndex(conner.id_ / BITS_PER_WORD, CONNER_WORDS);
}

int ConnerBit(const SpecialConnerData& conner) {
    // The shift is unsigned because bit 31 does not fit a positive int. That word may turn
    // negative, so tests must compare with 0 for inequality, not for greater.
    return static_cast<int>(1u << conner.id_ % BITS_PER_WORD);
}

/// The smallest number from 0 up that `carries(tenant, number)` for no placed facility.
int SmallestFreeNumber(auto carries) {
    // With 0, 1 and 3 in use the result is 2, so the numbers of removed facilities are given out
    // again. Nothing is reserved: two calls without an assignment in between return the same
    // number.
    int number = 0;
    while (campus::CountTenants([&](const Tenant& tenant) { return carries(tenant, number); }) > 0) ++number;
    return number;
}

}  // namespace

Tenant::Tenant() {
    Init();
}

Tenant::~Tenant() = default;

void Tenant::Init(int tenantDataId, Point baseAddress) {
    address_ = baseAddress;
    usePlayerList_.Clear();
    orderPlayerList_.Clear();
    dormitoryPlayerDatas_ = {};
    record_ = {};
    param_ = Property({}, Vector<int>::Filled(PARAMI_MAX), {}, Vector<std::string>::Filled(PARAMS_MAX), {});
    // Must follow the new Property, which replaces all the slots.
    param_.ints[PARAMI_DATAID] = tenantDataId;
    aroundEffList_.Clear();
    tArea_.reset();
    fukidashiList_.Clear();
    mapchips_.Clear();
    dormitory_windowP_.Clear();
    tenantParam_ = {};
    dropItemNum_.Clear();
    buildAroundBonusList_.Clear();
    balloon_ = std::make_unique<Balloon>("", AppData::COLOR_FUKIDASHI1);
}

void Tenant::ChangeState(int state) {
    param_.ints[PARAMI_STATE] = state;
    param_.ints[PARAMI_STATECNT] = 0;
    // The build time restarts only on entering STATE_BUILD; other states keep the last value.
    if (state == STATE_BUILD) param_.ints[PARAMI_BUILDTIME] = 0;
}

TenantData* Tenant::GetTenantData() const {
    const int id = param_.ints[PARAMI_DATAID];
    // Null means that no type is set; GetType is for callers that cannot go on without one.
    return id == AppData::DATA_NONE ? nullptr : &AppData::GetInstance().tenantData_[id];
}

TenantData& Tenant::GetType() const {
    return Require(GetTenantData());
}

Point Tenant::GetPictureSpos() const {
    return campus::ScreenPos(address_) + GetType().Get_drawOffsetPos(true, GetInversion()) +
           campus::TILE_MIDDLE;
}

int Tenant::GetTenantUId() {
    return SmallestFreeNumber([](const Tenant& tenant, int number) { return tenant.GetUId() == number; });
}

int Tenant::GetDormitoryTenantUId() {
    return SmallestFreeNumber([](const Tenant& tenant, int number) {
        // The type is tested first because other facilities also have this slot, 0 after Init, and
        // would otherwise occupy number 0.
        return tenant.GetType().IsData_dormitory() && tenant.param_.ints[PARAMI_DORMITORY_UID] == number;
    });
}

bool Tenant::Is_sameTenant(const Tenant& tenant) const {
    // Compares place and type, not the unique id, so separate objects can count as the same
    // facility.
    return address_ == tenant.address_ && param_.ints[PARAMI_DATAID] == tenant.param_.ints[PARAMI_DATAID];
}

int Tenant::Get_tenantResearchPointId() const {
    const TenantData& type = GetType();
    // Research points count from TENANTPARAM_STUDY, so TENANTPARAM_PLAY, 4, becomes 2. A result of
    // 0 stands for study as well as for a type that earns none.
    return type.EarnsResearchPoint() ? type.useGetPointType_ - TENANTPARAM_STUDY : 0;
}

int Tenant::Get_tenantParamId_fromReserarchPointId(int researchPointId) {
    const bool known = researchPointId >= 0 && researchPointId < ClubConstants::RESEARCHP_MAX;
    return known ? ClubConstants::CONVERT_RESEARCHP_TO_TENANTPARAMID[researchPointId] : 0;
}

void Tenant::Regist_specialConnerData(const SpecialConnerData& specialConnerData) {
    param_.ints[ConnerSlot(specialConnerData)] |= ConnerBit(specialConnerData);
}

bool Tenant::Is_specialConnerData(const SpecialConnerData& specialConnerData) const {
    return (param_.ints[ConnerSlot(specialConnerData)] & ConnerBit(specialConnerData)) != 0;
}

void Tenant::Clear_specialConnerData() {
    // Drops the candidates of the last search along with the membership bits.
    // PARAMI_SPECIALCONNER_CHECK is left, as each new search resets it.
    work_specialConnerTenantList_.Clear();
    for (int word = 0; word < CONNER_WORDS; ++word) param_.ints[PARAMI_SPECIALCONNER_FLAG00 + word] = 0;
}

}  // namespace game
