// UserData: who joins and leaves the club, and who holds its offices.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "resources/rodovovi_human_body.h"

namespace game {
namespace {

/// The starting position of a student who begins on the bench.
constexpr int BENCH = -2;
// Index of the skill slot that Set_captainData fills; slot 0 is
// PlayerConstants::SKILLSLOTID_PERSONALITY.
constexpr int CAPTAIN_SKILL_SLOT = 1;
constexpr int LEAST_RECRUITS = 3;
constexpr int MOST_RECRUITS = 15;

/// Counted from 0.
int GameYear() {
    return AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR];
}

/// An older and better known club draws more students.
int DrawRecruitCap(int year, int nameValue) {
    constexpr int MATURE_YEAR = 14;
    const auto age = static_cast<float>(GameUtil::RateConvert(year, 0, MATURE_YEAR, 0, 1000, true));
    const auto fame = static_cast<float>(std::clamp(nameValue, 0, 1000));
    // Fame weighs more than age: on scales up to 1000, full age alone adds about 300 and full fame
    // alone about 700.
    const int appeal = static_cast<int>(age * 0.3f + fame * 0.7f);
    const int usual = GameUtil::RateConvert(appeal, 0, 1000, 2, 14, true);
    // The random part varies the cap between calls, and the clamp holds it within 3 to 15, so a
    // sum of 2 becomes 3.
    return std::clamp(usual + GameUtil::Random(3), LEAST_RECRUITS, MOST_RECRUITS);
}

// Marks the student, their face and, if they have one, their personality as found, so the three
// states agree.
void Discover(PlayerData& student) {
    student.ChangeState(PlayerData::STATE_FINDED);
    student.GetFaceImgData().ChangeState(FaceImgData::STATE_FINDED);
    if (PlayerPersonalityData* personality = student.Get_playerPersonalityData()) {
        personality->ChangeState(PlayerPersonalityData::STATE_FINDED);
    }
}

void RemoveFromMap(const PlayerData& student) {
    SchoolManager& school = SchoolManager::GetInstance();
    // The loop runs over its own list, taken by value, because Delete_player works on the school's
    // list during it.
    const auto walkers = school.playerList_;
    for (int i = walkers.Size() - 1; i >= 0; --i) {
        if (walkers[i]->GetPlayerData() != &student) continue;
        walkers[i]->GoHome();
        school.Delete_player(walkers[i]);
    }
}

}  // namespace

// Lists students outside the club: first this year's intake, then already found ones in random
// order up to the cap. Two calls can give different lists.
Vector<PlayerData*> UserData::Get_joinClubList() {
    const int year = GameYear();
    Vector<PlayerData*> recruits;
    Vector<PlayerData*> acquaintances;
    for (PlayerData& student : AppData::GetInstance().playerData_) {
        if (playerDataList_.Contains(&student)) continue;
        // The table counts years from 1 and the save from 0, so in the first year, 0, students
        // with appearance year 1 match.
        if (student.init_param_[PlayerData::INITPARAM_APPEAR_YEAR] == year + 1) {
            recruits.Add(&student);
        } else if (student.state_ == PlayerData::STATE_FINDED) {
            // A found student of this year's intake is listed once, with the intake: listed again among
            // the others, the new-students screen would show the same face twice.
            acquaintances.Add(&student);
        }
    }

    // The year's own recruits all come; the cap only limits the others.
    const int cap = DrawRecruitCap(year, Get_teamParam(TEAMPARAMID_NAMEVALUE));
    // Shuffled before the cap cuts the list, so chance decides who gets in. With 5 recruits and a
    // cap of 8, the first three after the shuffle are added; with 8 or more recruits none are.
    ExchangeShuffle(acquaintances);
    for (PlayerData* student : acquaintances) {
        if (recruits.Size() < cap) recruits.Add(student);
    }
    return recruits;
}

void UserData::Proc_joinClub(bool setXlsData, PlayerData& playerData) {
    // Without this a second call would count another joining and wipe the records.
    if (playerDataList_.Contains(&playerData)) return;
    Discover(playerData);
    ++playerData.paramI_[PlayerData::PARAMI_JOINCLUB_NUM];
    playerData.Reset_allRecord();
    // Must come before the placing below, since the line-up getters treat a student outside this
    // list as an empty place.
    playerDataList_.Add(&playerData);

    // Without table data the student takes the first free position and batting place; if all
    // positions are filled they go to the bench.
    int position = FirstEmptyPlace(startMemberData_deffence_);
    int order = std::max(FirstEmptyPlace(startMemberData_order_), 0);
    if (position == -1) position = BENCH;
    // The table's own position and order replace the ones found above; a position of -2 there
    // means the bench.
    if (setXlsData) {
        position = playerData.init_memberParam_[PlayerData::INITMEMBERPARAM_DEFFENCE];
        order = playerData.init_memberParam_[PlayerData::INITMEMBERPARAM_ORDER];
    }
    if (position == BENCH) {
        benchList_.Add(&playerData);
    } else {
        // Anything below -1 is raised to -1, which Set_startMember understands as "no position".
        Set_startMember(&playerData, std::max(position, -1), order);
    }
}

// Takes the student off the map and out of both lists, empties their places, refills the nine and
// clears what else refers to them.
void UserData::Proc_withdrawalClub(PlayerData& playerData) {
    RemoveFromMap(playerData);
    playerDataList_.Remove(&playerData);
    benchList_.Remove(&playerData);
    Set_startMember(&playerData, -1, -1);
    // Rebuilds the bench from playerDataList_, so the student has to be out of that list by now or
    // could be put straight back into the line-up.
    Replenish_matchStartMember();
    // The training slots hold student ids, and -1 marks a free one.
    for (const int slot : {PARAMI_TRAINING_CHARA1, PARAMI_TRAINING_CHARA2, PARAMI_TRAINING_CHARA3}) {
        if (paramI_[slot] == playerData.id_) paramI_[slot] = -1;
    }
    // A student without a dormitory gives null here.
    if (const auto dormitory = playerData.Get_belongDormitry())
        dormitory->RemoveAll_dormitoryPlayerData(playerData);
}

// Does nothing until EVENT_INIT_JOINCLUB has taken place, and stops early when nobody is left to
// recruit.
void UserData::Replenish_stamem_lessThan9() {
    const auto isShort = [&] { return playerDataList_.Size() < STARTMEMBER_NUM; };
    if (!isShort() || !AppData::GetInstance().CheckAlreadyEvent(AppData::EVENT_INIT_JOINCLUB)) return;
    while (isShort()) {
        // Drawn again on each pass, because the student who has just joined must not be offered
        // again. Entry 0 comes from the year's intake as long as there is one.
        const Vector<PlayerData*> recruits = Get_joinClubList();
        if (recruits.IsEmpty()) return;
        PlayerData& recruit = *recruits[0];
        recruit.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 1;
        recruit.paramI_[PlayerData::PARAMI_POPULAR_3YEAR] = 0;
        // Only in the first year, 0, does the recruit take the position and order given in the
        // table.
        Proc_joinClub(GameYear() == 0, recruit);
        recruit.Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
    }
}

PlayerData& UserData::Get_captainData() const {
    return AppData::GetInstance().playerData_[paramI_[PARAMI_CAPTAIN_DATAID]];
}

void UserData::Set_captainData(int captainDataId) {
    // Stored first, because Get_captainData looks the student up through this slot.
    paramI_[PARAMI_CAPTAIN_DATAID] = captainDataId;
    PlayerData& captain = Get_captainData();
    captain.Set_skill_skillSlot(CAPTAIN_SKILL_SLOT, Require(SkillData::data_captain).id_);
    // Follows the change of skill, so the parameters are worked out with the captain's skill in
    // its slot.
    captain.Update_paramStatus();
}

bool UserData::IsExist_captainData() const {
    return std::ranges::any_of(playerDataList_, &PlayerData::Is_captainData);
}

PlayerData& UserData::Get_heroData() const {
    return Require(PlayerData::data_heroData);
}

ManagerData& UserData::Get_managerData() const {
    return AppData::GetInstance().managerData_[paramI_[PARAMI_MANAGERDATAID]];
}

void UserData::Set_managerDataId(int managerDataId) {
    // Stored first, because Get_managerData reads this slot. The rest makes the manager's first
    // dormitory meal found and redraws the manager who is already walking about the school.
    paramI_[PARAMI_MANAGERDATAID] = managerDataId;
    const ManagerData& manager = Get_managerData();
    AppData::GetInstance().dormitoryMealData_[manager.dormitoryMealDatas_[0]].ChangeState(
        DormitoryMealData::STATE_FINDED);
    // Walkers keep their own copy of body, face and gender, so those on the map have to be updated
    // one by one.
    for (const auto& walker : SchoolManager::GetInstance().playerList_) {
        if (!walker->IsCharaTypeSchoolManager()) continue;
        walker->schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG] = manager.Get_bodyImg();
        walker->schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID] = manager.faceImgDataId_;
        walker->schoolParamI_[Player::SCHOOLPARAMI_PASSER_GENDER] = manager.gender_;
    }
}

int UserData::Get_coach_bodyImg() const {
    const bool isMan = paramI_[PARAMI_COACH_GENDER] == PlayerData::GENDER_MAN;
    return isMan ? RESRODOVOVIHUMANBODY_IMG_COACH_MAN : RESRODOVOVIHUMANBODY_IMG_COACH_WOMAN;
}

// Tests the same gender slot as Get_coach_bodyImg, which keeps face and body matched.
int UserData::Get_coach_faceImgDataId() const {
    const bool isMan = paramI_[PARAMI_COACH_GENDER] == PlayerData::GENDER_MAN;
    return Require(isMan ? FaceImgData::data_coachFace_man : FaceImgData::data_coachFace_woman).id_;
}

// Stores the three team ranks as they stand at the moment of the call; later changes do not reach
// these slots.
void UserData::Set_practice_rank() {
    paramI_[PARAMI_PRACTICE_RANK_BATTING] = Get_teamParam_matchInfo(TEAMPARAM_MATCHINFO_BATTING_BATTINGRANK);
    paramI_[PARAMI_PRACTICE_RANK_PITCHER] = Get_teamParam_matchInfo(TEAMPARAM_MATCHINFO_PITCHER_RANK);
    paramI_[PARAMI_PRACTICE_RANK_DEFFENCE] = Get_teamParam_matchInfo(TEAMPARAM_MATCHINFO_DEFFENCE_RANK);
}

void UserData::Proc_setPracticeBodyImg() {
    // Goes through the whole student table, members or not.
    for (PlayerData& student : AppData::GetInstance().playerData_) {
        student.Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
    }
}

// Gives the CPU players the team's look by their index in cpuDataList; rename is passed on to each
// of them.
void UserData::Set_cpuImg(TeamData& teamData, bool rename) {
    for (int i = 0; i < PlayerData::cpuDataList.Size(); ++i)
        PlayerData::cpuDataList[i]->Set_teamDataImg(teamData, i, rename);
}

}  // namespace game
