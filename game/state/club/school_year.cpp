// UserData: what changes when a school year or a semester begins.

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"

namespace game {

void UserData::Add_schoolYear() {
    for (PlayerData* member : playerDataList_) member->Add_schoolYear();
    Get_managerData().Add_schoolYear();
    AppData::GetInstance().AddPopupMessage(POPUPID_ADD_SCHOOLYEAR);
}

/// Each year group takes its badge colour up with it; the newcomers get the one that the leavers wore.
void UserData::Proc_rotate_yearOffInfo() {
    const int leavers = paramI_[PARAMI_YEAROFFINFO3];
    paramI_[PARAMI_YEAROFFINFO3] = paramI_[PARAMI_YEAROFFINFO2];
    paramI_[PARAMI_YEAROFFINFO2] = paramI_[PARAMI_YEAROFFINFO1];
    paramI_[PARAMI_YEAROFFINFO1] = leavers;
}

void UserData::Regist_actClubActivityDataList(ClubActivityData& clubActivityData) {
    actClubActiivtyDataList_.Add(&clubActivityData);
}

void UserData::Clear_actClubActivityDataList() {
    actClubActiivtyDataList_.Clear();
}

/// A club that has reached the national tournament spends August playing in it.
bool UserData::Is_summerVacation() const {
    constexpr int AUGUST = 7;
    return AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH] == AUGUST &&
           tournamentJoinInfo_[TOURNAMENTJOININFO_11_RESULT_T_SU2] != TOURNAMENTJOININFO_RESULT_VICTORY;
}

}  // namespace game
