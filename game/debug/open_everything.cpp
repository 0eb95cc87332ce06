// Developer short cuts of the club: open every game element at once, with every student at a level in
// the stronger modes, and mark the level-ups that the school points have reached as seen.
#include "game/debug/open_everything.h"
#include "framework/io/bit_util.h"

#include "game/debug/debug_form.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"

namespace game {

namespace {

// Opens the club's menus, master tables and buildings in one go, and separately marks reached
// school level-ups. Proc_openGameElement works in stages: menus and switches, table rows and first
// buildings for any mode, then skills and levels for the two level modes, and finally a full club
// and a built-out school for the higher one alone. The stages work on the shared AppData and
// SchoolManager, and some MyConfig switches stay on afterwards. Cancel_schoolPointLvUpEvent stands
// apart from these stages.
constexpr int MENU_IDS = 16;
constexpr int MENUS_SEEN[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};
constexpr int RESEARCH_POINTS_ADD = 100;
constexpr int BUILD_PIECES_ADD = 3;
constexpr int ITEMS_ADD = 10;
constexpr int MODE_LEVEL_30 = 1;
constexpr int MODE_LEVEL_99 = OPEN_MODE_LEVEL_99;
// Indexed by the mode itself: mode 1 reads 30, and MODE_LEVEL_99 has to be the position of the 99.
// Other modes return before the lookup.
constexpr Array<int, 3> MODE_LEVELS = {0, 30, 99};
constexpr int CLUB_FULL = 50;  ///< The fill stops at more members than this.
constexpr int FANS_ADD = 10000;
constexpr int PLACED_FACILITIES = 50;
constexpr int DORMITORY_MONEY = 1000000;
// Both offsets are added to the first extension base address. From a base of (20, 30) the practice
// ground goes to (19, 23) and the dormitory to (10, 23).
constexpr Point PRACTICE_GROUND_FROM_BASE{-1, -7};
constexpr Point DORMITORY_FROM_BASE{-10, -7};
// Looked up by the number of the research point, so the order must match the point numbers and
// there must be a flag for each of them.
constexpr Array<int, 4> SCHOOL_POINT_ACT_FLAGS = {
    SchoolPointLvUpData::FLAG_ACT_STUDY, SchoolPointLvUpData::FLAG_ACT_SPORTS,
    SchoolPointLvUpData::FLAG_ACT_PLAY, SchoolPointLvUpData::FLAG_ACT_NATURE};

bool MayJoin(const PlayerData& player) {
    return !player.Is_cpuData() && !player.IsManagerData() && !player.IsPasserData() &&
           !player.Check(PlayerData::FLAG_SUBWINDOWCHARA);
}

void OpenMasterRows(AppData& apdat) {
    for (TenantData& type : apdat.tenantData_) {
        type.ChangeState(TenantData::STATE_HAVE);
        if (type.Check(TenantData::FLAG_BUILD_PIECE)) type.Add_haveNum(BUILD_PIECES_ADD);
    }
    for (SponsorData& sponsor : apdat.sponsorData_) sponsor.ChangeState(SponsorData::STATE_FINDED, false);
    for (ClubActivityData& activity : apdat.clubActivityData_)
        activity.ChangeState(ClubActivityData::STATE_FINDED);
    // The applicant list is updated once, after the loop, so that it sees all activities in their
    // new state. The entry hours of the tournaments follow the same pattern below.
    ClubActivityData::Update_clubActivity_applicantList();
    for (ItemData& item : apdat.itemData_) {
        if (item.Check(ItemData::FLAG_NOT_USE)) continue;
        item.AddItem(ITEMS_ADD);
        // The rest number rises by the same 10 as the amount added, so the two keep step. Items
        // marked as not in use get neither.
        item.paramI_[ItemData::PARAMI_RESTNUM] += ITEMS_ADD;
    }
    for (TournamentData& tournament : apdat.tournamentData_)
        tournament.ChangeState(TournamentData::STATE_FINDED);
    TournamentData::Proc_updateEntryHour();
    for (TrainingData& training : apdat.trainingData_) training.ChangeState(TrainingData::STATE_FINDED);
    for (TrainingCombiData& combi : apdat.trainingCombiData_)
        combi.ChangeState(TrainingCombiData::STATE_FINDED);
    for (DormitoryMealData& meal : apdat.dormitoryMealData_)
        meal.ChangeState(DormitoryMealData::STATE_FINDED);
    for (SpecialConnerData& corner : apdat.specialConnerData_)
        corner.ChangeState(SpecialConnerData::STATE_FINDED);
}

/// Puts down a practice ground, and with the dormitory switch a dormitory filled with students.
void PlaceFirstGrounds(AppData& apdat) {
    SchoolManager& school = SchoolManager::GetInstance();
    // What already stands is looked up first, so that running this again does not put down a
    // second practice ground or dormitory.
    bool hasPracticeGround = false;
    bool hasDormitory = false;
    for (const std::shared_ptr<Tenant>& placed : school.tenantList_) {
        const TenantData& type = Require(placed->GetTenantData());
        hasPracticeGround = hasPracticeGround || type.IsData_practiceGround();
        hasDormitory = hasDormitory || type.IsData_dormitory();
    }
    // Neither search stops at a hit, so the last fitting type in table order is built. If none
    // fits, the pointer stays null and that building is skipped.
    const TenantData* practiceType = nullptr;
    const TenantData* dormitoryType = nullptr;
    for (const TenantData& type : apdat.tenantData_) {
        if (type.Check(TenantData::FLAG_BUILDABLE) && type.Check(TenantData::FLAG_PRACTICE_GROUND))
            practiceType = &type;
        if (type.IsData_dormitory()) dormitoryType = &type;
    }
    const Point base = MapMain::extendBaseAddressList_[0];
    if (!hasPracticeGround && practiceType) {
        TenantData::Build(base + PRACTICE_GROUND_FROM_BASE, practiceType->id_, 0, true, false);
    }
    // Leaving here also skips the money and the moving in, so these happen only together with a
    // newly placed dormitory.
    if (!MyConfig::DEBUG_CHMODE_SCHOOL_DORMITORY || hasDormitory || !dormitoryType) return;
    TenantData::Build(base + DORMITORY_FROM_BASE, dormitoryType->id_, 0, true, false);
    apdat.AddMoney(DORMITORY_MONEY, UserData::RECORD_ID_TOURNAMENT);
    // The list is walked again because the dormitory was placed after the first pass. An empty
    // room index of -1 means that the house is full and ends the search for students; those who
    // already live in a dormitory are passed over.
    for (const std::shared_ptr<Tenant>& placed : school.tenantList_) {
        if (!Require(placed->GetTenantData()).IsData_dormitory()) continue;
        for (PlayerData& player : apdat.playerData_) {
            if (placed->Get_dormitoryRoomEmptryIndex() == -1) break;
            if (!player.IsBelongDormitory()) placed->Regist_dormitoryPlayerData(player);
        }
    }
    school.Set_startDormitoryPlayer();
}

// Goes through the whole player table, not just the club's members. Skills come first, without the
// personality ones, and their new marks are removed; levels follow in a second pass, with the
// status updated once all kinds of a player are set.
void RaiseEveryone(AppData& apdat, int level) {
    for (PlayerData& player : apdat.playerData_) {
        for (const SkillData& skill : apdat.skillData_) {
            if (skill.type_ != SkillData::TYPE_PERSONALITY) player.Learn_skill(skill.id_);
        }
        player.Proc_removeLearnSkillNew();
    }
    for (PlayerData& player : apdat.playerData_) {
        for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind) player.Set_lv(kind, level);
        player.Update_paramStatus();
    }
}

void BuildOutTheSchool(UserData& club, AppData& apdat) {
    ClubActivityData::Update_clubActivity_applicantList();
    club.Add_teamParam(UserData::TEAMPARAMID_FAN, FANS_ADD);
    RodovoviForm& school = Require(apdat.frmRodovovi_);
    for (ExtendData& extension : apdat.extendData_) {
        school.Proc_extend(extension, false);
        extension.Set_actInfo();
    }
    for (int index = 0; index < PLACED_FACILITIES; ++index) {
        // The cost switch is forced on for each building only and then put back, so the
        // developer's own setting survives the fill.
        const bool free = MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0;
        MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0 = true;
        DebugForm::Proc_virtualBuild(index);
        MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0 = free;
    }
    // These checks come last, when the fans, extensions and facilities that were added above are
    // already in place.
    SchoolPointLvUpData::Check_lvUp(true);
    NameValueBonusData::Check_nameValueBonusGet(true);
}

}  // namespace

void FillClub(UserData& club) {
    for (PlayerData& player : AppData::GetInstance().playerData_) {
        // Tested before each player, so a club of exactly 50 still takes one more and the fill
        // ends at 51, or sooner when the table runs out.
        if (club.playerDataList_.Size() > CLUB_FULL) break;
        if (!MayJoin(player)) continue;
        club.Proc_joinClub(true, player);
        player.new_ = false;
        player.Proc_changeBodyImg(1);
    }
}

void UserData::Proc_openGameElement(int open_gameElementType) {
    AppData& apdat = AppData::GetInstance();
    for (int id = 0; id < MENU_IDS; ++id) Open_menu(id, true, false);
    // Only the listed menus have their open flag taken off; 9, 10 and 12 to 15 are opened above
    // but left out here.
    for (const int id : MENUS_SEEN) Off_menuOpenFlag(id, true);
    paramI_[PARAMI_FLAG] = BitUtil::On(paramI_[PARAMI_FLAG], FLAG_EXTEND_PERMIT);
    paramI_[PARAMI_FLAG] = BitUtil::On(paramI_[PARAMI_FLAG], FLAG_TENANTMOVE);
    MyConfig::DEBUG_CHMODE_SUBWINDOW_CHECK_SHOP = true;
    MyConfig::DEBUG_CHMODE_SUBWINDOW_MENU_TOURNAMENT = true;
    for (int kind = 0; kind < RESEARCHP_MAX; ++kind) AddResearchPoint(kind, RESEARCH_POINTS_ADD);
    OpenMasterRows(apdat);
    PlaceFirstGrounds(apdat);

    // Any other mode ends here, with everything opened but skills, levels and membership
    // untouched.
    if (open_gameElementType != MODE_LEVEL_30 && open_gameElementType != MODE_LEVEL_99) return;
    RaiseEveryone(apdat, MODE_LEVELS[open_gameElementType]);
    if (open_gameElementType != MODE_LEVEL_99) return;
    FillClub(*this);
    BuildOutTheSchool(*this, apdat);
}

void UserData::Cancel_schoolPointLvUpEvent() {
    if (!MyConfig::DEBUG_CMD) return;
    AppData& apdat = AppData::GetInstance();
    const int rows = apdat.schoolPointLvUpData_.Size();
    for (int point = 0; point < RESEARCHP_MAX; ++point) {
        // A level beyond the table is held to its last row: with 10 rows, level 12 marks row 9.
        // Only the row of the current level is marked for each point, not the levels below it.
        const int lv = AppData::Clamp(Get_researchSchoolPoint_lv(point, Get_researchSchoolPoint_value(point)),
                                      0, rows - 1);
        int& flags = apdat.schoolPointLvUpData_[lv].paramI_[SchoolPointLvUpData::PARAMI_FLAG];
        flags = BitUtil::On(flags, SCHOOL_POINT_ACT_FLAGS[point]);
    }
}

}  // namespace game
