// PlayerData: the skills that a student has learnt, and the slots in which they take effect.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/players/id_set.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

/// The personality skills that raise the gains of special training, in the order they multiply.
constexpr struct {
    // Serves twice in Get_personalSkill_addValue: to ask whether the student has the skill
    // equipped, and to look up its percentage.
    int effType;
    // The trained parameters that the skill helps; training any other gets nothing from it.
    SmallList<int, 2> params;
} TRAINING_TALENTS[] = {
    {SkillData::EFFTYPE_PERSONAL_DILIGENCE, {PlayerData::PARAM_STATUS_07_CLEVER}},
    {SkillData::EFFTYPE_PERSONAL_WRESTLER,
     {PlayerData::PARAM_STATUS_02_POWER, PlayerData::PARAM_STATUS_00_STAMINA}},
    {SkillData::EFFTYPE_PERSONAL_SNOW_MAN,
     {PlayerData::PARAM_STATUS_05_CONTROL, PlayerData::PARAM_STATUS_04_BALLSPEED}},
    {SkillData::EFFTYPE_PERSONAL_OCEAN_MAN,
     {PlayerData::PARAM_STATUS_03_SPEED, PlayerData::PARAM_STATUS_00_STAMINA}},
    {SkillData::EFFTYPE_PERSONAL_KYUSHU_BOYS,
     {PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_00_STAMINA}},
};

/// Null unless the slot holds a skill of that effect.
const SkillData* SlottedSkill(int slot, int effType) {
    // Negative values are markers for a slot without a skill and must not reach the table as an
    // index.
    if (slot < 0) return nullptr;
    const SkillData& skill = AppData::GetInstance().skillData_[slot];
    return skill.effType_ == effType ? &skill : nullptr;
}

// Looks at the table and not at any student, so one marked skill counts as equipped for everybody.
// It has no part in Get_equipSkillValue, which adds up real slots only.
bool IsForcedByDeveloper(int effType) {
    if (!MyConfig::DEBUG_CMD) return false;
    for (const SkillData& skill : AppData::GetInstance().skillData_) {
        if (skill.effType_ == effType && skill.DEBUG_ISSKILL_EQUIP == 1) return true;
    }
    return false;
}

void TakeSkillAway(PlayerData& student, int skillId) {
    // Leaving early spares a recalculation for students whose slots don't change.
    if (std::ranges::count(student.skillSlot_, skillId) == 0) return;
    std::ranges::replace(student.skillSlot_, skillId, PlayerData::SKILLSLOT_NONE);
    student.Update_paramStatus();
}

}  // namespace

// Fills the slot, then keeps the captain's skill unique by taking it from every other student.
// Those who lose it are recalculated, but this student is not: the caller has to run
// Update_paramStatus, as Learn_skill does.
void PlayerData::Set_skill_skillSlot(int index, int skillDataId) {
    skillSlot_[index] = skillDataId;
    AppData& apdat = AppData::GetInstance();
    if (skillDataId < 0 || !apdat.skillData_[skillDataId].Is_captainSkillData()) return;
    for (PlayerData& other : apdat.playerData_) {
        if (&other != this) TakeSkillAway(other, skillDataId);
    }
}

void PlayerData::Learn_skill(int skillId) {
    // Learning twice changes nothing, so the skill isn't marked as new again.
    if (Is_learnSkill(skillId)) return;
    id_set::Add(paramI_, PARAMI_SKILLLEARN_FLAG00, skillId);
    Proc_learnSkillNew(skillId);
    // A skill already in a slot (a personality's own, say) takes no second slot, where it would count twice.
    const bool isSlotted = std::ranges::count(skillSlot_, skillId) > 0;
    // Finds the first open slot. Locked slots hold another marker and are passed over; with none
    // open the skill is learnt but not equipped.
    const int* free = std::ranges::find(skillSlot_, SKILLSLOT_NONE);
    if (!isSlotted && free != skillSlot_.end())
        Set_skill_skillSlot(static_cast<int>(free - skillSlot_.begin()), skillId);
    Update_paramStatus();
}

bool PlayerData::Is_learnSkill(int skillId) const {
    return id_set::Has(paramI_, PARAMI_SKILLLEARN_FLAG00, skillId);
}

void PlayerData::Proc_learnSkillNew(int skillId) {
    id_set::Add(paramI_, PARAMI_SKILLLEARN_NEW_FLAG00, skillId);
}

bool PlayerData::Is_learnSkillNew(int skillId) const {
    return id_set::Has(paramI_, PARAMI_SKILLLEARN_NEW_FLAG00, skillId);
}

bool PlayerData::IsExist_learnSkillNew() const {
    for (const SkillData& skill : AppData::GetInstance().skillData_) {
        if (Is_learnSkillNew(skill.id_)) return true;
    }
    return false;
}

// Clears only the "new" marks. The learnt skills have flags of their own and stay.
void PlayerData::Proc_removeLearnSkillNew() {
    id_set::Clear(paramI_, PARAMI_SKILLLEARN_NEW_FLAG00);
}

bool PlayerData::Is_equipSkill(int skillType) const {
    return IsForcedByDeveloper(skillType) || std::ranges::any_of(skillSlot_, [&](int slot) {
               return SlottedSkill(slot, skillType) != nullptr;
           });
}

// Adds up the slots, so values of 5 and 8 give 13. For EFFTYPE_PARAMUP only skills for the given
// parameter count, and without a parameter none match, since an empty optional equals no integer.
int PlayerData::Get_equipSkillValue(int skillType, std::optional<int> paramStatusId) const {
    int sum = 0;
    for (const int slot : skillSlot_) {
        const SkillData* skill = SlottedSkill(slot, skillType);
        if (skill && (skillType != SkillData::EFFTYPE_PARAMUP || skill->effType2_ == paramStatusId))
            sum += skill->effValue_;
    }
    return sum;
}

void PlayerData::Release_skillSlot(int batterLv) {
    for (int index = 0; index < SKILLSLOT_NUM; ++index) {
        // Opens slots and never locks one again; a slot that is already open or filled is left as
        // it is.
        if (skillSlot_[index] == SKILLSLOT_LOCK && SKILLSLOT_NEEDLV[index] <= batterLv)
            Set_skill_skillSlot(index, SKILLSLOT_NONE);
    }
}

int PlayerData::Get_personalSkill_addValue(int paramStatusId, int addValue) const {
    // Counting in hundredths keeps the fraction while several skills multiply. A gain of 10 with
    // skills of 120 and 150 goes 1000, 1200, 1800 and ends as 18.
    int hundredths = addValue * 100;
    for (const auto& talent : TRAINING_TALENTS) {
        if (std::ranges::count(talent.params, paramStatusId) > 0 && Is_equipSkill(talent.effType)) {
            hundredths = hundredths * SkillData::Get_skillValue(talent.effType) / 100;
        }
    }
    // With nothing changed there is no fraction to settle, so no random number is drawn.
    if (hundredths == addValue * 100) return addValue;
    // The fraction becomes a chance of one more point: a gain of 7 at 150 percent is 1050
    // hundredths, which gives 10, and 11 if the draw is below 50.
    return hundredths / 100 + (GameUtil::Random(100) < hundredths % 100 ? 1 : 0);
}

}  // namespace game
