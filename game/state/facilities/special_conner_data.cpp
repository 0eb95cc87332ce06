/*
 * Finds groups of neighbouring facilities whose types fill the slots of a special corner, and
 * gives the members that corner's bonuses. A full update clears the old marks and rebuilds the
 * neighbour lists, then searches from the placed facilities for each corner in use, and adds the
 * bonuses last. A search keeps its progress in the corner's PARAMI_CHECKVALUE, in check marks on
 * the facilities and in the root's candidate list, so two searches must not overlap. The remaining
 * code loads and saves the corners, answers questions about them and draws a bonus cell.
 */
#include "game/state/facilities/special_conner_data.h"

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

constexpr int SLOT_NUM = 3;
constexpr int EMPTY_SLOT = -1;
constexpr int DIGIT_WIDTH = 8;
/// The icon, the sign and the unit of the bonus cell.
constexpr int BONUS_CELL_FIXED_WIDTH = 38;

Table<SpecialConnerData>& Conners() {
    return AppData::GetInstance().specialConnerData_;
}

/// The matched slots, as bits, of a complete corner.
int CompleteSlots(const SpecialConnerData& conner) {
    // A corner of {4, 9, -1} is complete at 3, bits 0 and 1, and one of {4, 9, 6} at 7. This
    // relies on the empty slot being the last.
    return conner.tenant_.Contains(EMPTY_SLOT) ? SpecialConnerData::CH_VALUE2 : SpecialConnerData::CH_VALUE1;
}

bool FitsOpenSlot(const Tenant& tenant, const SpecialConnerData& conner, int slot, int matched) {
    // The shift binds tighter than the &, so this tests the slot's own bit: with matched at 5,
    // only slot 1 is still open. The test for EMPTY_SLOT keeps a type id of -1 from matching an
    // unused slot.
    return (matched & 1 << slot) == 0 && conner.tenant_[slot] != EMPTY_SLOT &&
           conner.tenant_[slot] == tenant.param_.ints[Tenant::PARAMI_DATAID];
}

/// Makes `member` a candidate of the search that began at `root`, if it fits the slot.
bool TakeSlot(Tenant& root, Tenant& member, SpecialConnerData& conner, int slot) {
    int& matched = conner.paramI_[SpecialConnerData::PARAMI_CHECKVALUE];
    if (!FitsOpenSlot(member, conner, slot, matched)) return false;
    // The bit, the check mark and the list entry go together: the bit closes the slot, the mark
    // keeps the search from entering this facility again, and the list tells FormConner whom to
    // register.
    matched |= 1 << slot;
    member.param_.ints[Tenant::PARAMI_SPECIALCONNER_CHECK] = 1;
    root.work_specialConnerTenantList_.Add(member.weak_from_this());
    return true;
}

/// Depth first through the neighbours. A match is never undone, and one facility may fill two equal slots.
bool Check_specialConnerData_chain(Tenant& rootTenant, const Vector<std::weak_ptr<Tenant>>& tenantList,
                                   SpecialConnerData& conner) {
    if (conner.paramI_[SpecialConnerData::PARAMI_CHECKVALUE] == CompleteSlots(conner)) return true;
    for (const auto& entry : tenantList) {
        const auto neighbour = entry.lock();
        // Skips facilities that are gone or already taken. One that fits no open slot is not
        // marked, and the search does not go on through its neighbours.
        if (!neighbour || neighbour->param_.ints[Tenant::PARAMI_SPECIALCONNER_CHECK] == 1) continue;
        for (int slot = 0; slot < SLOT_NUM; ++slot) {
            if (TakeSlot(rootTenant, *neighbour, conner, slot) &&
                Check_specialConnerData_chain(rootTenant, neighbour->aroundTenantList_, conner)) {
                return true;
            }
        }
    }
    return false;
}

void Discover(SpecialConnerData& conner) {
    conner.ChangeState(SpecialConnerData::STATE_FINDED);
    const auto window = std::make_shared<SubForm>(SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER);
    // The window keeps a pointer into the corner table, not a copy, so the table entry must
    // outlive it.
    window->specialConnerData_ = &conner;
    AppData::GetInstance().Push(window);
    Log::Info("Special corner discovered: " + conner.name_);

    UserData& udat = UserData::GetInstance();
    if (udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY)) return;
    udat.Open_menu(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, true, true);
    Log::Info("The dictionary of special corners is open");
}

/// `justBuilt` is the facility that the player has just placed, or null.
void FormConner(const Tenant& root, SpecialConnerData& conner, const Tenant* justBuilt) {
    // Without a newly placed facility the corner still forms and its members are registered, but
    // it stays undiscovered.
    if (justBuilt && conner.state_ == SpecialConnerData::STATE_UNFINDED) Discover(conner);
    Vector<std::shared_ptr<Tenant>> members;
    for (const auto& candidate : root.work_specialConnerTenantList_) members.Add(candidate.lock());
    // Balloons appear only if the new facility is itself a member, not when the update merely
    // finds an older group again.
    const bool announce = members.Contains(justBuilt);
    for (const auto& member : members) {
        member->Regist_specialConnerData(conner);
        if (announce) member->Regist_fukidashi(Tenant::FUKIDASHITYPE_SPECIALCONNER, 0);
    }
}

void AddConnerBonuses(Tenant& tenant) {
    for (const SpecialConnerData& conner : Conners()) {
        if (!tenant.Is_specialConnerData(conner)) continue;
        // Adds to the bonus row instead of setting it, so a second run over a row that was not
        // reset would count the corner twice. The position in tenantEffValue_ is the parameter
        // index: {0, 0, 5} adds 5 to TENANTPARAM_STUDY.
        for (int id = 0; id < conner.tenantEffValue_.Size(); ++id)
            tenant.Add_param_bonus(id, conner.tenantEffValue_[id]);
    }
}

}  // namespace

SpecialConnerData::SpecialConnerData(const std::string& src) {
    Init();
    Load(src);
}

void SpecialConnerData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    tenant_ = line.NextInts();
    tenantEffValue_ = line.NextInts();
    flag_ = line.NextInt();
    // The slot loops index tenant_ up to SLOT_NUM without looking at its size, so a corner of two
    // still has to list -1 as its third member.
    if (tenant_.Size() != SLOT_NUM) throw FormatException("a corner needs three member slots");
}

void SpecialConnerData::Init() {
    paramI_ = {};
}

void SpecialConnerData::NewGame() {
    Init();
    ChangeState(Check(FLAG_INIT) ? STATE_FINDED : STATE_UNFINDED);
    // Cleared after ChangeState, so that corners known from the start do not show as new.
    new_ = false;
}

void SpecialConnerData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void SpecialConnerData::Serialize(OutputStream& os) const {
    StreamUtil::WriteInt(os, state_);
    StreamUtil::WriteBoolean(os, new_);
    WriteInts(os, paramI_);
}

void SpecialConnerData::Deserialize(InputStream& is) {
    // Set directly, since going through ChangeState could alter the new mark. The order of reading
    // must match Serialize.
    state_ = StreamUtil::ReadInt(is);
    new_ = StreamUtil::ReadBoolean(is);
    ReadInts(is, paramI_);
}

bool SpecialConnerData::IsExistNew() {
    for (const SpecialConnerData& conner : Conners()) {
        if (conner.new_) return true;
    }
    return false;
}

void SpecialConnerData::RemoveNew() {
    for (SpecialConnerData& conner : Conners()) conner.new_ = false;
}

void SpecialConnerData::Proc_update_specialConnerData(bool effect, Tenant* buildTenant) {
    const auto& tenants = campus::Tenants();
    // This loop must finish before any search starts, because a search walks from one facility to
    // the neighbour lists of others.
    for (const auto& tenant : tenants) {
        tenant->Clear_specialConnerData();
        tenant->Proc_setAroundTenantList();
    }
    for (SpecialConnerData& conner : Conners()) {
        if (conner.Check(FLAG_NOT_USE)) continue;
        for (const auto& tenant : tenants) {
            if (Check_specialConnerData_start(*tenant, conner))
                FormConner(*tenant, conner, effect ? buildTenant : nullptr);
        }
    }
    for (const auto& tenant : tenants) AddConnerBonuses(*tenant);
}

bool SpecialConnerData::Check_specialConnerData_start(Tenant& tenant, SpecialConnerData& specialConnerData) {
    // Members registered from an earlier root are skipped, so the same group is not formed again
    // from each of its members.
    if (tenant.Is_specialConnerData(specialConnerData)) return false;
    tenant.work_specialConnerTenantList_.Clear();
    specialConnerData.paramI_[PARAMI_CHECKVALUE] = 0;
    for (const auto& placed : campus::Tenants()) placed->param_.ints[Tenant::PARAMI_SPECIALCONNER_CHECK] = 0;

    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        // The root takes the first slot it fits, and the chain fills the rest. For {4, 7, 9}, a
        // root of type 7 gives 2, a neighbour of type 4 makes it 3, and a type 9 beside either one
        // makes it 7, which is complete.
        if (TakeSlot(tenant, tenant, specialConnerData, slot)) {
            return Check_specialConnerData_chain(tenant, tenant.aroundTenantList_, specialConnerData);
        }
    }
    return false;
}

// Asks only whether the player has each member type, not whether any of them stands on the map.
bool SpecialConnerData::Is_buildAble() const {
    for (const int id : tenant_) {
        if (id != EMPTY_SLOT && AppData::GetInstance().tenantData_[id].state_ != TenantData::STATE_HAVE)
            return false;
    }
    return true;
}

// Looks for the members anywhere on the grounds, adjacent or not. The break lets a facility fill
// one slot at most, so {4, 4, 9} needs two of type 4. The count is local and leaves
// PARAMI_CHECKVALUE alone.
bool SpecialConnerData::Is_alreadyBuild() const {
    int matched = 0;
    for (const auto& tenant : campus::Tenants()) {
        for (int slot = 0; slot < SLOT_NUM; ++slot) {
            if (!FitsOpenSlot(*tenant, *this, slot, matched)) continue;
            matched |= 1 << slot;
            break;
        }
    }
    return matched == CompleteSlots(*this);
}

Vector<SpecialConnerData::Bonus> SpecialConnerData::Get_bonusList() const {
    Vector<Bonus> bonuses;
    for (int id = 0; id < tenantEffValue_.Size(); ++id) {
        // Zero and negative values are left out of the list, although AddConnerBonuses applies
        // them as well.
        if (tenantEffValue_[id] > 0) bonuses.Add({id, tenantEffValue_[id]});
    }
    return bonuses;
}

// The single-bonus view of a corner is a fee of 0; what it really gives is Get_bonusList.

int SpecialConnerData::Get_bonus_tenantParamId() const {
    return Tenant::TENANTPARAM_USEINCOME;
}

int SpecialConnerData::Get_bonus_tenantParamValue() const {
    return 0;
}

int SpecialConnerData::Get_drawBonusInfo(Graphics&) const {
    return AppData::GetFig(Get_bonus_tenantParamValue()) * DIGIT_WIDTH + BONUS_CELL_FIXED_WIDTH;
}

void SpecialConnerData::Draw_bonusInfo(Graphics& g, int ox, int oy, int anchor) const {
    // From here ox becomes the left edge of the cell. With a width of 46, a centred ox of 100
    // becomes 77, and the number ends at 123. Any other anchor leaves ox as the left edge.
    const int width = Get_drawBonusInfo(g);
    if (anchor & Graphics::ANCHOR_CENTER) {
        ox -= width / 2;
    } else if (anchor & Graphics::ANCHOR_RIGHT) {
        ox -= width;
    }
    SubForm::Draw_icon(g, ox, oy + 1, SubForm::ICON_MONEY, 0);
    AppData::GetInstance().Draw_plusMoney(g, ox + width, oy, Get_bonus_tenantParamValue(),
                                          RESRODOVOVICOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
}

}  // namespace game
