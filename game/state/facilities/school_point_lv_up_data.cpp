/*
 * Finds school points that have reached a new level, carries out what the level brings, and works
 * out what levels cost. Check_lvUp asks DueLv for the lowest outstanding level of each point, then
 * either celebrates it with a window and a script or quietly hands over the presented facilities.
 * Afterwards it records the level as done, in the level's own flags while the table lasts and in
 * the user's data beyond it. That record is what keeps a level from being carried out twice.
 */
#include "game/state/facilities/school_point_lv_up_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "framework/base/string_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

Table<SchoolPointLvUpData>& Levels() {
    return AppData::GetInstance().schoolPointLvUpData_;
}

// Bars part the kinds of goods and ampersands part the ids within a kind. For "12&15|7", kind 0
// gets 12 and 15, and kind 1 gets 7.
ShopOffers ReadShopOffers(const std::string& cell) {
    const Vector<std::string> parts = StringUtil::Split(cell, "|");
    ShopOffers offers;
    for (int kind = 0; kind < parts.Size(); ++kind)
        offers[kind] = StringUtil::SplitIntegers(parts[kind], "&");
    return offers;
}

// Relies on the four FLAG_ACT bits being consecutive and in the order of the school points: point
// 2 gives 1 << 2 = 4, which is FLAG_ACT_PLAY.
int DoneBit(int researchPointId) {
    return SchoolPointLvUpData::FLAG_ACT_STUDY << researchPointId;
}

bool IsDone(const SchoolPointLvUpData& level, int researchPointId) {
    return (level.paramI_[SchoolPointLvUpData::PARAMI_FLAG] & DoneBit(researchPointId)) != 0;
}

/// The highest level beyond the table that has been shown.
int& LastShownLv(int researchPointId) {
    // The slots of the four points have to lie side by side, starting at
    // PARAMI_SCHOOLP_LVUPEVENT_00. A reference is returned so that Check_lvUp can write the new
    // level through it.
    return UserData::GetInstance().paramI_[UserData::PARAMI_SCHOOLP_LVUPEVENT_00 + researchPointId];
}

/// The lowest level reached whose level-up is still to come, so that a jump loses no presents.
std::optional<int> DueLv(int researchPointId) {
    const int reached = UserData::GetInstance().Get_researchSchoolPoint_lv(researchPointId);
    // Levels flagged FLAG_NOTCHECK_LVUP are passed over, as they have no level-up to carry out.
    for (int lv = 0; lv <= reached && lv < Levels().Size(); ++lv) {
        const SchoolPointLvUpData& level = Levels()[lv];
        if (!level.Check(SchoolPointLvUpData::FLAG_NOTCHECK_LVUP) && !IsDone(level, researchPointId))
            return lv;
    }
    // Beyond the table, levels have no row to hold a done bit, so a single number per point stands
    // in for it. With 30 rows, 32 reached and 30 last shown, max(30, 31) gives 31 as the next one
    // due. With 29 reached, the result is at least 30, so nothing is due.
    const int beyond = std::max(Levels().Size(), LastShownLv(researchPointId) + 1);
    return beyond <= reached ? std::optional(beyond) : std::nullopt;
}

Vector<TenantData*> PresentedFacilities(const Script& script) {
    Vector<TenantData*> types;
    for (const ScriptLine& command : script) {
        // The command code is tested first, because the later fields have this meaning just for a
        // present command: field 1 is the kind of prize and field 2 the facility type's id.
        if (command[0] == EventData::SCR_ASSOCIATION_PRESENT &&
            command[1] == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT) {
            types.Add(&AppData::GetInstance().tenantData_[command[2]]);
        }
    }
    return types;
}

void Celebrate(int researchPointId, int lv) {
    AppData& apdat = AppData::GetInstance();
    const auto window = std::make_shared<SubForm>(SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP, researchPointId);
    window->value2_ = lv;
    apdat.Push(window);
    const SchoolPointLvUpData* level = Levels().Find(lv);
    // A level beyond the table has no script, so the window pushed above is all it gets.
    if (!level) return;

    std::string income;
    // Just the study point passes an amount of money to the script; the other points pass an empty
    // text.
    if (researchPointId == UserData::RESEARCHP_STUDY) {
        const int amount = SchoolPointLvUpData::SCHOOLPOINTLVUP_ADD_VALUE[researchPointId];
        income = MyFormBase::LT(MyFormBase::YEN(UserData::STR_UNITS_OF_MONEY, amount));
    }
    apdat.ExecuteScript(level->execsScripts_[researchPointId], true, income);
    if (apdat.CheckAlreadyEvent(AppData::EVENT_INIT_SCHOOLPOINT_LVUP)) return;
    apdat.ExecEvent(AppData::EVENT_INIT_SCHOOLPOINT_LVUP,
                    fmt::format("<pic=rp2{}>{}", researchPointId,
                                MyFormBase::LT(UserData::RESEARCHP_NAME_SHORT[researchPointId])));
}

}  // namespace

SchoolPointLvUpData::SchoolPointLvUpData(const std::string& src) {
    Load(src);
}

// Columns are read by position, so these calls have to keep the table's order: id, name, need,
// four scripts, four offer cells, flags.
void SchoolPointLvUpData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    needLvUpNum_ = line.NextInt();
    for (Script& script : execsScripts_) script = line.NextScript();
    for (ShopOffers& offers : shopObjDatas_) offers = ReadShopOffers(line.NextText());
    flag_ = line.NextInt();
}

// Clears the done bits and leaves the columns read by Load alone.
void SchoolPointLvUpData::Init() {
    paramI_ = {};
}

void SchoolPointLvUpData::NewGame() {
    Init();
}

// Just the done bits are written, since the other fields are filled by Load.
void SchoolPointLvUpData::Serialize(OutputStream& os) const {
    WriteInts(os, paramI_);
}

void SchoolPointLvUpData::Deserialize(InputStream& is) {
    ReadInts(is, paramI_);
}

// Carries out at most one level for each point in a call. A point that jumps from level 2 to level
// 5 therefore needs three calls to catch up.
void SchoolPointLvUpData::Check_lvUp(bool isNotEventWindow) {
    for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind) {
        const std::optional<int> lv = DueLv(kind);
        if (!lv) continue;
        SchoolPointLvUpData* level = Levels().Find(*lv);
        // Without the window the script is not run, so the facilities it would present are marked
        // as owned directly. Other commands in the script have no effect in this mode.
        if (!isNotEventWindow) {
            Celebrate(kind, *lv);
        } else if (level) {
            for (TenantData* type : PresentedFacilities(level->execsScripts_[kind])) {
                type->ChangeState(TenantData::STATE_HAVE);
            }
        }
        SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW);
        if (level) {
            level->paramI_[PARAMI_FLAG] |= DoneBit(kind);
        } else {
            LastShownLv(kind) = *lv;
        }
    }
}

int SchoolPointLvUpData::Get_needLvUpNum(int lv) {
    const auto& levels = Levels();
    if (lv < levels.Size()) return levels[lv].needLvUpNum_;
    // Beyond the table, the step between the last two rows repeats. If the last rows need 900 and
    // 1000, the second level past the end needs 1000 + 100 * 2 = 1200. The table must have at
    // least two rows for this.
    const int top = levels.Size() - 1;
    const int step = levels[top].needLvUpNum_ - levels[top - 1].needLvUpNum_;
    return levels[top].needLvUpNum_ + step * (lv - top);
}

// Looks one level ahead of `lv`. The answer is null past the end of the table, when that level-up
// has already been carried out, or when its script presents no facility; of several facilities,
// the first is given.
TenantData* SchoolPointLvUpData::Get_lvUpTenantData(int researchPointId, int lv) {
    const SchoolPointLvUpData* next = Levels().Find(lv + 1);
    if (!next || IsDone(*next, researchPointId)) return nullptr;
    const Vector<TenantData*> types = PresentedFacilities(next->execsScripts_[researchPointId]);
    return types.IsEmpty() ? nullptr : types[0];
}

int SchoolPointLvUpData::Get_schoolPointLvUp_addValue(int researchPointId, int /*lv*/) {
    return SCHOOLPOINTLVUP_ADD_VALUE[researchPointId];
}

}  // namespace game
