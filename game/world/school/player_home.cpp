// Player: passing the school gate, and being sent home.
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

// The greeting tiles are the gate leaf tiles gathered by SchoolManager::Init_schoolGate. The flag
// lets a walker greet once, until something clears it.
void Player::Greet_schoolGate() {
    if (CheckFlag(FLAG_SCHOOL_ACT_GREET) || !MapMain::greetAddressList_.Contains(address_)) return;
    Regist_charaFukidashi_player(IsTime(RodovoviForm::TIMEJUDGE_GREET_MORNING)
                                     ? FUKIDASHI_SCHOOL_GREET_MORNING
                                     : FUKIDASHI_SCHOOL_GREET_NOON);
    OnFlag(FLAG_SCHOOL_ACT_GREET);
}

void Player::GoHome() {
    // Taken before the regrouping below, so the loops still reach everyone who was in the group at
    // the start.
    const Walkers members = GroupMembersOrSelf(*this);
    for (const auto& member : members) LeavePlaces(*member);

    SchoolManager& manager = SchoolManager::GetInstance();
    manager.Reorganize_group_one(*this);
    // A dormitory takes in groups only.
    if (group_.expired()) manager.Set_group(false, {shared_from_this()});

    for (const auto& member : members) {
        // Must come before the new command is queued, since clearing afterwards would wipe out the
        // way home as well. Members are routed by their own student's record, so one group can
        // split between dormitory and gate.
        member->ClearScript();
        member->OffFlag(FLAG_NOTDISP);
        member->pos_.y_ = 0;  // It may have been in the middle of a jump.
        member->AddScript_goPlace_regist(StudentOf(*member).IsBelongDormitory() ? GOTYPE_DORMITORY
                                                                                : GOTYPE_RETURN);
    }
}

bool Player::Is_gateClose_speedUpReturnMode() {
    if (IsCharaTypePlayer() || IsCharaTypeReferee()) return false;
    // A reference into schoolParamI_, so the mode is latched: once it is 1, this method keeps
    // answering true even after the conditions below have passed.
    int& hurrying = schoolParamI_[SCHOOLPARAMI_GATECLOSE_SPEEDUPMODE];
    const bool clockWaits =
        UserData::GetInstance().timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_NIGHT_STOP] == 1;
    if (clockWaits && schoolParamI_[SCHOOLPARAMI_GOTYPE] == GOTYPE_RETURN && MapMain::Is_inSchool(address_)) {
        hurrying = 1;
    }
    return hurrying == 1;
}

bool Player::Is_move_schoolOut() const {
    return !IsCharaTypePlayer() && !IsCharaTypeReferee() && !MapMain::Is_inSchool(address_);
}

}  // namespace game
