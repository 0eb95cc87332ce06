// TenantData: the table row, its levels and stock, and which type the build menu recommends.
#include "game/state/facilities/tenant_data.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/popup_table.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/tutorial_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/item_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

// Holds one facility type: fixed columns read from a table line, and changing values such as
// level, experience, held pieces and used items in paramI_. Parameters and the experience needed
// are worked out from the current level between a first and a top value, so a level-up changes
// them without storing new ones. Questions about what stands on the campus go through its placed
// tenants, which point back to their type. The build menu's recommendation combines the two.
constexpr int BITS_PER_WORD = 32;
/// The parameter that evaluates to the top of the scale.
constexpr int EVA_FULL_PARAM = 50;
constexpr int GIFT_WEIGHT = 20;
/// Frames for which a level-up hides the cursor's panel.
constexpr int LVUP_HIDE_INFO_FRAMES = 100;

Table<TenantData>& Types() {
    return AppData::GetInstance().tenantData_;
}

// Gives atFirst at the lowest level and atTop at the highest, with the levels between them scaled
// by RateConvert.
int ByLevel(int lv, int atFirst, int atTop) {
    return GameUtil::RateConvert(lv, TenantData::TENANTLV_MIN, TenantData::TENANTLV_MAX, atFirst, atTop,
                                 true);
}

// The flags are spread over consecutive 32-bit words: item 40 is in the second word, at bit 8.
int ActItemSlot(const ItemData& item) {
    return TenantData::PARAMI_ACTITEM_FLAG00 + item.id_ / BITS_PER_WORD;
}

int ActItemBit(const ItemData& item) {
    // Shifts an unsigned 1, because bit 31 would not fit a signed one.
    return static_cast<int>(1u << item.id_ % BITS_PER_WORD);
}

bool IsAnyPlaced(int typeFlag) {
    return campus::CountTenants([&](const Tenant& tenant) { return tenant.GetType().Check(typeFlag); }) > 0;
}

// Accepts null, so callers need not check whether the table had a row with the wanted flag.
bool HoldsPiece(const TenantData* type) {
    return type && type->paramI_[TenantData::PARAMI_HAVENUM] > 0;
}

}  // namespace

TenantData::TenantData(const std::string& src) {
    Init();
    Load(src);
}

void TenantData::Load(const std::string& src) {
    TableLine line(src);
    // The reads follow the column order of the line. Each call moves on to the next column, so
    // adding, dropping or swapping one shifts all the fields after it.
    id_ = line.NextInt();
    name_ = line.NextText();
    spProcTypeFlag_ = line.NextInt();
    icon_ = line.NextInt();
    type_ = line.NextInt();
    useType_ = line.NextInt();
    buildCategory_ = line.NextInt();
    buildCategoryOrder_ = line.NextInt();
    mapchipDataId_ = line.NextInts();
    mapchipPattern_ = line.NextInt();
    mapchipIndex_ = line.NextInt();
    buyCost_ = line.NextInt();
    buildCost_ = line.NextInt();
    buildCost_addRate_ = line.NextInt();
    associationShopInfo_ = line.NextInts();
    buildTime_ = line.NextInt();
    xls_setParam_ = line.NextInts();
    for (Vector<int>& range : xls_tenantParam_) range = line.NextInts();
    for (int& exp : xls_lvUpNum_) exp = line.NextInt();
    useGetPointType_ = line.NextInt();
    buildBonusType_ = line.NextInt();
    buildBonusLen_ = line.NextInts();
    useParamUp_paramStatusId_ = line.NextInts();
    meterMaxBonus_itemDataId_ = line.NextInt();
    tenantUseFukidashi_ = line.NextTexts();
    recoverPhysicalRate_ = line.NextInt();
    explain_ = line.NextText();
    dispInTenant_param_ = line.NextInts();
    itemCombi_ = line.NextInts();
    itemCombi_data_good_ = line.NextInts();
    itemCombi_data_bad_ = line.NextInts();
    buildWindow_offPos_ = line.NextInts();
    flag_ = line.NextInt();
}

// Needs the table to be filled first, since it looks up its rows. If several carry a flag, the
// last one is kept.
void TenantData::Setting() {
    data_dormitoryData = Types().LastWithFlag(FLAG_DORMITORY);
    data_practiceGround = Types().LastWithFlag(FLAG_PRACTICE_GROUND);
}

void TenantData::Init() {
    paramI_ = {};
    new_ = false;
}

void TenantData::NewGame() {
    Init();
    ChangeState(Check(FLAG_INIT) ? STATE_HAVE : STATE_UNFINDED);
    if (Check(FLAG_INIT) && Check(FLAG_BUILD_PIECE)) Add_haveNum(1);
    // Must follow ChangeState, which may have marked the type as new when it left STATE_UNFINDED;
    // the table's flag has the last word at the start of a game.
    new_ = Check(FLAG_INIT_NEW);
    SetLv(TENANTLV_MIN);
}

void TenantData::ChangeState(int state) {
    // Compares with the old state, so it has to run before state_ is overwritten. Only leaving
    // STATE_UNFINDED sets the mark; later changes leave it as it was.
    if (state != STATE_UNFINDED && state_ == STATE_UNFINDED) new_ = true;
    state_ = state;
    stateCnt_ = 0;
}

void TenantData::Serialize(OutputStream& os) const {
    WriteTimedRow(os, *this, paramI_);
}

void TenantData::Deserialize(InputStream& is) {
    ReadTimedRow(is, *this, paramI_);
}

bool TenantData::Is_existNewMark() {
    return Types().HasNewMark();
}

void TenantData::Remove_newMark() {
    Types().RemoveNewMarks();
}

int TenantData::Get_buildNum(const TenantData& type) {
    return campus::CountTenants(
        [&](const Tenant& tenant) { return tenant.param_.ints[Tenant::PARAMI_DATAID] == type.id_; });
}

void TenantData::Proc_updateExistInfo() {
    // All flags are cleared first, so a type whose last tenant is gone loses its flag. Tenants
    // still under construction do not set it.
    for (TenantData& type : Types()) type.isExist_ = false;
    for (const auto& tenant : campus::Tenants()) {
        if (!tenant->IsState(Tenant::STATE_BUILD)) tenant->GetType().isExist_ = true;
    }
}

// Parameters

int TenantData::Get_param(int tenantParamId) const {
    return Get_param(tenantParamId, paramI_[PARAMI_LV]);
}

int TenantData::Get_param(int tenantParamId, int lv) const {
    // The first entry is the value at the lowest level, the second the value at the highest.
    const Vector<int>& range = xls_tenantParam_[tenantParamId];
    return ByLevel(lv, range[0], range[1]);
}

int TenantData::Get_evaParam(int tenantParamId) const {
    const int value = Get_param(tenantParamId);
    // Parameters before TP_STUDY are returned as they are. The others are converted from 0 to 50
    // onto 0 to EVA_MAX.
    return tenantParamId < TP_STUDY
               ? value
               : GameUtil::RateConvert(value, 0, EVA_FULL_PARAM, 0, AppData::EVA_MAX, true);
}

int TenantData::Get_paramPlusNum(int value) {
    // There is at least one plus, and one more for each threshold reached, up to the table's size.
    // With thresholds 10, 20 and 30, a value of 5 gives 1 and 25 gives 3; the last entry is not
    // compared.
    int pluses = 1;
    while (pluses < PARAMPLUSNUM_DATA.Size() && value >= PARAMPLUSNUM_DATA[pluses - 1]) ++pluses;
    return pluses;
}

Point TenantData::Get_drawOffsetPos(bool isSpos, int inversion) const {
    Point offset{0, -65};
    if (mapchipPattern_ == MAPCHIPPATTERN_1_1) offset = {0, -46};
    if (mapchipPattern_ == MAPCHIPPATTERN_1_2) offset = {15, -60};
    if (mapchipPattern_ == MAPCHIPPATTERN_2_1) offset = {-15, -60};
    // Inversion 1 mirrors x, and isSpos flips the sign of y. The 1_2 pattern's 15, -60 becomes
    // -15, 60 with both.
    return {inversion == 1 ? -offset.x : offset.x, isSpos ? -offset.y : offset.y};
}

// Levels

int TenantData::Get_needLvUpExp() const {
    return ByLevel(paramI_[PARAMI_LV], xls_lvUpNum_[0], xls_lvUpNum_[1]);
}

void TenantData::Add_exp(int add) {
    // Schools gather no experience here.
    if (!IsData_school()) paramI_[PARAMI_EXP] += add;
}

bool TenantData::Is_lvUpAble() const {
    return paramI_[PARAMI_LV] < TENANTLV_MAX && paramI_[PARAMI_EXP] >= Get_needLvUpExp();
}

void TenantData::Proc_lvUp(Tenant* touchTenant) {
    if (!Is_lvUpAble()) return;
    // Paid before the level rises, because the price depends on the current level. With 13 points
    // and a price of 10, 3 are carried over. A call raises one level at most, even if the rest
    // would pay for another.
    paramI_[PARAMI_EXP] -= Get_needLvUpExp();
    LvUp();
    // Without a tenant the level rises with no announcement, sound, effect or message; the
    // parameters are still recalculated below.
    if (touchTenant) {
        AppData& apdat = AppData::GetInstance();
        touchTenant->Regist_fukidashi(Tenant::FUKIDASHITYPE_LVUP, 0);
        apdat.PlaySe(RESSOUND_SND_SE_LEVELUP);
        touchTenant->Start_buildAroundBonusEff();
        SchoolManager::GetInstance().paramI_[SchoolManager::PARAMI_TENANT_LVUP_NOTDISPINFO_CNT] =
            LVUP_HIDE_INFO_FRAMES;
        apdat.AddPopupMessage(PopupTable::POPUPID_TENANT_LVUP, "", {id_});
    }
    Tenant::Update_tenantParamAll(true, nullptr);
}

void TenantData::LvUp() {
    if (paramI_[PARAMI_LV] < TENANTLV_MAX) ++paramI_[PARAMI_LV];
}

// Pieces and items

void TenantData::Sub_haveNum(int n) {
    // Stops at 0 when more pieces are taken than are held.
    paramI_[PARAMI_HAVENUM] = std::max(paramI_[PARAMI_HAVENUM] - n, 0);
}

void TenantData::Regist_actItem(const ItemData& item) {
    paramI_[ActItemSlot(item)] |= ActItemBit(item);
}

bool TenantData::Is_actItem(const ItemData& item) const {
    return (paramI_[ActItemSlot(item)] & ActItemBit(item)) != 0;
}

bool TenantData::Is_itemUse_good(const ItemData& item) const {
    // An item suits the type if it is listed by id or if its whole item type is marked as a
    // success; either is enough.
    return itemCombi_data_good_.Contains(item.id_) ||
           itemCombi_[item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_TYPE]] == TICOMBI_SUCCESS;
}

TenantData* TenantData::Get_tenantData_fromWarPotensial(int warPotensial) {
    Vector<TenantData*> gifts;
    for (TenantData& type : Types()) {
        // Candidates are withdrawal types not yet found whose threshold, the first set parameter,
        // is within the given value. With none left the result is null.
        if (type.IsSpProc(SPPROCTYPE_WITHDRAWAL) && type.state_ == STATE_UNFINDED &&
            type.xls_setParam_[0] <= warPotensial) {
            gifts.Add(&type);
        }
    }
    if (gifts.IsEmpty()) return nullptr;
    // Each candidate covers 20 numbers of the roll: with three of them, a roll of 45 picks the
    // third. The state change below then takes it out of later draws.
    TenantData* gift = gifts[GameUtil::Random(gifts.Size() * GIFT_WEIGHT) / GIFT_WEIGHT];
    gift->ChangeState(STATE_HAVE);
    return gift;
}

// Recommendations

bool TenantData::Is_associationRecommend() const {
    if (type_ == TYPE_ROAD) return false;
    // A type still marked new is not recommended, except a dormitory or practice ground of which a
    // piece is held.
    if (new_ && !((IsData_dormitory() || IsData_practiceGround()) && HoldsPiece(this))) return false;
    // Until a practice ground is placed, nothing else is recommended. This comes before the money
    // test, so a low balance does not hide it.
    if (!IsAnyPlaced(FLAG_PRACTICE_GROUND)) return IsData_practiceGround();
    // Asked on every drawn frame of the build menu, so it must not count as a payment that fell short: the
    // shortage counter feeds event conditions.
    if (!AppData::GetInstance().ChPayMoney(GetBuildCost())) return false;
    // Next comes a dormitory that is held but not placed; while that lasts, other types are passed
    // over. After it, any affordable type with none built qualifies.
    if (HoldsPiece(data_dormitoryData) && !IsAnyPlaced(FLAG_DORMITORY)) return IsData_dormitory();
    return Get_buildNum(*this) == 0;
}

bool TenantData::Is_associationRecommend_buildCategory(int buildCategory, const TenantData& type) {
    if (TutorialData::IsExist_tutorial()) return false;
    // Equipment is judged type by type, so several can be recommended at once. Other categories
    // yield a single type, chosen below.
    if (buildCategory == BUILD_CATEGORY_EQUIPMENT) return type.Is_associationRecommend();

    Vector<const TenantData*> candidates;
    for (const TenantData& row : Types()) {
        const bool offered =
            row.state_ != STATE_UNFINDED && row.Check(FLAG_BUILDABLE) && !row.IsData_school();
        if (row.buildCategory_ == buildCategory && offered && row.Is_associationRecommend())
            candidates.Add(&row);
    }
    if (candidates.IsEmpty()) return false;

    // The one that the menu lists first. Its sort looks from the back, which settles the ties.
    const TenantData* first = candidates[0];
    // The strict comparison keeps the first match met from the back, but the front candidate is
    // the starting value and wins its own ties. Orders 5, 3, 3 pick the last one; orders 3, 3 pick
    // the front one.
    for (int i = candidates.Size() - 1; i > 0; --i) {
        if (candidates[i]->buildCategoryOrder_ < first->buildCategoryOrder_) first = candidates[i];
    }
    return first->id_ == type.id_;
}

}  // namespace game
