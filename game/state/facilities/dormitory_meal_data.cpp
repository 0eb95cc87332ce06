/*
 * Fills one dormitory meal from a table line and carries its state through a game. Load has to
 * come first; Setting then picks the default meal out of the loaded table, and NewGame or
 * Deserialize sets the part that changes during play. Get_paramUpList_player turns the loaded
 * numbers into typed raises for a player.
 */
#include "game/state/facilities/dormitory_meal_data.h"

#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/players/player_constants.h"

namespace game {

DormitoryMealData::DormitoryMealData(const std::string& src) {
    Load(src);
}

void DormitoryMealData::Load(const std::string& src) {
    // Each Next call takes the following column, so these reads must stay in the table's column
    // order.
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    xls_baseParam_ = line.NextInts();
    xls_paramUpValue_player_ = line.NextInts();
    paramUpValue_player_ = line.NextInts();
    recoverPhysicalRate_ = line.NextInt();
    icon_ = line.NextInt();
    upKeep_ = line.NextInt();
    explain_ = (MyFormBase::En() ? "<po=cm>" : "") + line.NextText();
    flag_ = line.NextInt();
}

void DormitoryMealData::Setting() {
    data_dormitoryMealDefault = AppData::GetInstance().dormitoryMealData_.LastWithFlag(FLAG_DEFAULT);
}

void DormitoryMealData::Init() {
    ResetState();
    paramI_ = {};
}

void DormitoryMealData::NewGame() {
    Init();
    // Calls EnterState directly, so starting meals bypass the marking step that ChangeState goes
    // through.
    if (Check(FLAG_INIT)) EnterState(STATE_FINDED);
}

void DormitoryMealData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void DormitoryMealData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void DormitoryMealData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

Vector<ParamUp> DormitoryMealData::Get_paramUpList_player() const {
    constexpr int LEVELS = PlayerConstants::LVPARAMIDX_MAX;
    Vector<ParamUp> raises;
    for (int index = 0; index < paramUpValue_player_.Size(); ++index) {
        const int value = paramUpValue_player_[index];
        if (value == 0) continue;
        // Indexes below LEVELS are level gains; the rest count again from 0 as status ids. With
        // LEVELS at 5, index 7 becomes status id 2.
        raises.Add(index < LEVELS ? ParamUp{PARAMUPTYPE_LVPARAM, index, value}
                                  : ParamUp{PARAMUPTYPE_STATUSPARAM, index - LEVELS, value});
    }
    return raises;
}

}  // namespace game
