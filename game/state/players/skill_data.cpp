/*
 * Reads skills from lines of the game's table, keeps their state in the save and answers searches
 * over the whole table in AppData. Load fills a single skill. Setting has to run once the table is
 * complete, because it stores a pointer to the captain's entry, which Is_captainSkillData then
 * compares with. The searches by effect or personality return the first match in table order.
 */
#include "game/state/players/skill_data.h"

#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/players/player_personality_data.h"

namespace game {

SkillData::SkillData(const std::string& src) {
    Load(src);
}

void SkillData::Load(const std::string& src) {
    TableLine line(src);
    // The calls follow the columns of the line, so their order must not change.
    id_ = line.NextInt();
    name_ = line.NextText();
    rank_ = line.NextInt();
    type_ = line.NextInt();
    drawType_ = line.NextInt();
    drawStarNum_ = line.NextInt();
    effType_ = line.NextInt();
    effType2_ = line.NextInt();
    effValue_ = line.NextInt();
    playerPersonalityDataId_ = line.NextInt();
    explain_ = line.NextText();
    headdressChara_ = line.NextInt();
    flag_ = line.NextInt();
    // Not a column of the table; each load switches it off.
    DEBUG_ISSKILL_EQUIP = -1;
}

void SkillData::Setting() {
    // Cleared first, so a table without a captain's skill leaves null. If several qualify, the
    // last one wins.
    data_captain = nullptr;
    for (SkillData& skill : AppData::GetInstance().skillData_) {
        if (skill.effType_ == EFFTYPE_CAPTAIN) data_captain = &skill;
    }
}

void SkillData::NewGame() {
    ResetState();
    if (Check(FLAG_INIT)) EnterState(STATE_FINDED);
}

void SkillData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void SkillData::Serialize(OutputStream& os) const {
    WriteRow(os, *this);
}

void SkillData::Deserialize(InputStream& is) {
    ReadRow(is, *this);
}

bool SkillData::IsExistNew() {
    return AppData::GetInstance().skillData_.HasNewMark();
}

void SkillData::RemoveNew() {
    AppData::GetInstance().skillData_.RemoveNewMarks();
}

int SkillData::Get_skillValue(int effType, int effType2) {
    for (const SkillData& skill : AppData::GetInstance().skillData_) {
        if (skill.effType_ == effType && (effType != EFFTYPE_PARAMUP || skill.effType2_ == effType2))
            return skill.effValue_;
    }
    return 0;
}

bool SkillData::Is_captainSkillData() const {
    // Compares addresses, so only the entry in the table itself can match, not a copy.
    return this == data_captain;
}

SkillData* SkillData::Get_skillData_fromPersonalityData(const PlayerPersonalityData& personality) {
    for (SkillData& skill : AppData::GetInstance().skillData_) {
        if (skill.playerPersonalityDataId_ == personality.id_) return &skill;
    }
    return nullptr;
}

}  // namespace game
