#include "game/state/players/manager_data.h"

#include "game/shell/my_form_base.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/players/full_name.h"
#include "game/state/players/player_constants.h"
#include "resources/rodovovi_human_body.h"

namespace game {

ManagerData::ManagerData(const std::string& src) {
    Load(src);
}

void ManagerData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name1_ = line.NextText();
    name2_ = line.NextText();
    gender_ = line.NextInt();
    faceImgDataId_ = line.NextInt();
    clubActivityDatas_ = line.NextInts();
    dormitoryMealDatas_ = line.NextInts();
    comments_ = line.NextTexts();
    termsScript_ = line.NextScript();
    flag_ = line.NextInt();
}

void ManagerData::Init() {
    paramI_ = {};
}

void ManagerData::NewGame() {
    Init();
    // A new game starts from the table, not from the game played before it; a load reads the saved
    // states over this, and a continued game lays its found rows over it afterwards.
    ResetState();
    paramI_[PARAMI_SCHOOLYEAR] = 1;
    if (Check(FLAG_INIT | FLAG_INIT_MANAGER)) ChangeState(STATE_FINDED);
}

void ManagerData::ChangeState(int state) {
    EnterState(state);
}

void ManagerData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void ManagerData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

std::string ManagerData::GetFullName() const {
    return FullName(name1_, name2_);
}

int ManagerData::Get_bodyImg() const {
    return gender_ == PlayerConstants::GENDER_MAN ? RESRODOVOVIHUMANBODY_IMG_MANAGER_BOY
                                                  : RESRODOVOVIHUMANBODY_IMG_MANAGER_GIRL;
}

}  // namespace game
