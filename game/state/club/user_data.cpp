// UserData: its life cycle and the set-up of a new game.

#include "game/state/club/user_data.h"

#include "framework/graphics/graphics.h"
#include "game/debug/debug_form.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"
#include "resources/sound.h"

namespace game {
namespace {

constexpr int FIRST_HOUR = 6;
// Indexed by research kind; NewGame adds these to the values that Init has set.
constexpr Array<int, UserData::RESEARCHP_MAX> FIRST_RESEARCH_POINTS = {0, 0, 5, 5};
constexpr int FIRST_FANS = 30;
constexpr int FIRST_ASSIST = 10;
constexpr int FIRST_NAME_VALUE = 10;
/// The student rows that stand in the special-training screen at first.
constexpr Array<int, 3> FIRST_TRAINEES = {1, 0, 2};
constexpr int FORCED_TOURNAMENT_HOUR = 10;

// Every student flagged for the start joins first; the formations are saved and the applicants
// listed only after that, so both steps see the full membership.
void GatherFirstMembers(UserData& udat) {
    for (PlayerData& student : AppData::GetInstance().playerData_) {
        if (!student.Check(PlayerData::FLAG_INITAPPEAR)) continue;
        udat.Proc_joinClub(true, student);
        // Members from the start are not marked as new.
        student.new_ = false;
    }
    udat.Proc_formation_saveAll();
    ClubActivityData::Update_clubActivity_applicantList();
}

// Dormitories are filled in tenant order with students in table order, so the first dormitory
// fills up before the next one takes anybody.
void FillDormitories() {
    SchoolManager& school = SchoolManager::GetInstance();
    for (const auto& tenant : school.tenantList_) {
        const TenantData* type = tenant->GetTenantData();
        if (!type || !type->IsData_dormitory()) continue;
        for (PlayerData& student : AppData::GetInstance().playerData_) {
            // Tested before each student, so a dormitory that is already full takes nobody and one
            // that fills up midway stops there.
            if (tenant->Is_dormitoryRoomMax()) break;
            if (!student.IsBelongDormitory()) tenant->Regist_dormitoryPlayerData(student);
        }
    }
    school.Set_startDormitoryPlayer();
}

void PickTraineesAndCaptain(UserData& udat) {
    const Table<PlayerData>& students = AppData::GetInstance().playerData_;
    for (int slot = 0; slot < FIRST_TRAINEES.Size(); ++slot) {
        // The slots are consecutive entries from PARAMI_TRAINING_CHARA1 on: the first gets row 1,
        // the second row 0, the third row 2. A missing row throws.
        udat.paramI_[UserData::PARAMI_TRAINING_CHARA1 + slot] = students[FIRST_TRAINEES[slot]].id_;
    }
    // Stays 0 when no student carries the captain flag.
    udat.paramI_[UserData::PARAMI_CAPTAIN_DATAID] = 0;
    if (PlayerData* captain = students.FirstWithFlag(PlayerData::FLAG_INIT_CAPTAINDATA)) {
        udat.Set_captainData(captain->id_);
        captain->Proc_removeLearnSkillNew();
    }
}

void SetFirstStanding(UserData& udat, int homeArea) {
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = FIRST_FANS;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST] = FIRST_ASSIST;
    // Goes through the area split: of the 10 points, 8 stay in the home area and 2 go to the entry
    // for all areas. Fans and assist above are set outright.
    udat.Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, FIRST_NAME_VALUE, homeArea);
    udat.Update_semesterReportValue();
}

void AppointFirstManager(UserData& udat) {
    const ManagerData* manager =
        AppData::GetInstance().managerData_.FirstWithFlag(ManagerData::FLAG_INIT_MANAGER);
    // Without a flagged row no manager is appointed here.
    if (manager) udat.Set_managerDataId(manager->id_);
}

void ScheduleForcedTournaments(UserData& udat) {
    const AppData& apdat = AppData::GetInstance();
    // All tournaments are reset before any is scheduled, hence the two loops.
    for (TournamentData& tournament : apdat.tournamentData_) tournament.Proc_initTournamentBattle();

    const int thisYear = apdat.Save().ints[AppData::SAVEI_YEAR] + 1;
    for (TournamentData& tournament : apdat.tournamentData_) {
        if (!tournament.Is_forceJoinTournament()) continue;
        // Only the first of the tournament's months is scheduled.
        const int month = tournament.hold_month_[0];
        // With a saved month of 3, a tournament in month 1 counts as past and is put in the next
        // year, while one in month 2 or later is held this year.
        const bool isPast = month < apdat.Save().ints[AppData::SAVEI_MONTH] - 1;
        udat.Add_tournamentSchedule(tournament, isPast ? thisYear + 1 : thisYear, month,
                                    FORCED_TOURNAMENT_HOUR, 0);
    }
}

void SetFirstPractice(UserData& udat) {
    udat.Set_practice_amountLv(UserData::PRACTICE_AMOUNTLV_INITVALUE);
    udat.Set_practice_pollicyId(UserData::PRACTICE_POLICY_INITVALUE);
    udat.Set_practice_rank();
    // GatherFirstMembers has listed the applicants once already; the list is renewed here after
    // the practice settings are in place.
    ClubActivityData::Update_clubActivity_applicantList();
}

void SetFirstIncome(UserData& udat) {
    udat.Set_clubIncome_initValue();
    udat.Update_clubIncome();
    udat.Update_semesterReportValue();
}

/// Corners that stand on the first map are known from the start, and not announced as new.
void KnowStandingCorners() {
    // Every tenant is compared with every corner, so one tenant can make several corners known.
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        for (SpecialConnerData& corner : AppData::GetInstance().specialConnerData_) {
            if (!tenant->Is_specialConnerData(corner)) continue;
            corner.ChangeState(SpecialConnerData::STATE_FINDED);
            corner.new_ = false;
        }
    }
}

// Looks through the whole stack, not just the top form. The test is a plain function pointer, so a
// lambda passed here must not capture anything.
bool IsOnFormStack(bool (*matches)(const FormBase& form)) {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        if (matches(Require(forms.GetForm(i)))) return true;
    }
    return false;
}

}  // namespace

UserData& UserData::GetInstance() {
    // Created on first use and set up by Init at once, so callers before NewGame already find the
    // starting values that a bare constructor does not give.
    if (!instance) {
        instance = new UserData;
        instance->Init();
    }
    return *instance;
}

// Assigns a fresh object over this one, which drops the old game's state while references to the
// instance stay valid. What must differ from the defaults has to be set after that.
void UserData::Init() {
    *this = UserData();
    researchPoint_ = RESEARCHP_INITVALUE;

    Array<int, TRAININGP_MAX> untrained;
    untrained[TRAININGP_LV] = 1;
    trainingP_ = decltype(trainingP_)::Filled(TrainingData::TRAINING_CATEGORY_MAX, untrained);
}

namespace {

/// A developer's new game: everything open, and with a date set, jumped ahead to it.
void StartAhead(UserData& club) {
    club.Proc_openGameElement(0);
    club.Cancel_schoolPointLvUpEvent();
    // A -1 in either place means that no date is set; the club then stays at the start with
    // everything open.
    const auto& day = MyConfig::DEBUG_GAMEMODE_CH_NORMALGAMEPLAY_VIRTUALDAY;
    if (day[0] == -1 || day[1] == -1 || MyConfig::DEBUG_GAMEMODE_MATCH || MyConfig::DEBUG_GAMEMODE_DIGEST)
        return;
    Require(AppData::GetInstance().frmRodovovi_).Init();
    // Both numbers count from 1 and become a count of months from zero: 1 and 1 give 0, while
    // day[0] = 2 with day[1] = 4 gives 4 + 24 - 13 = 15.
    DebugForm::Proc_setVirtualPlayData(day[1] + day[0] * 12 - 13);
}

}  // namespace

// Init must come first, since it wipes whatever was set before it. The school form must already
// exist, and the home area must already be chosen in SubForm, because both are used below.
void UserData::NewGame() {
    Init();
    Require(AppData::GetInstance().frmRodovovi_).Set_initTime(FIRST_HOUR);
    Update_researchSchoolPoint_tenantFix(RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
    paramI_[PARAMI_YEAROFFINFO1] = 0;
    paramI_[PARAMI_YEAROFFINFO2] = 1;
    paramI_[PARAMI_YEAROFFINFO3] = 2;
    for (int kind = 0; kind < RESEARCHP_MAX; ++kind) AddResearchPoint(kind, FIRST_RESEARCH_POINTS[kind]);

    GatherFirstMembers(*this);
    FillDormitories();
    PickTraineesAndCaptain(*this);

    // One choice serves twice: it receives the first name value and becomes the tournament area.
    const int homeArea = SubForm::workI_newGameTop_[SubForm::WORKI_NEWGAMETOP_AREA];
    SetFirstStanding(*this, homeArea);
    AppointFirstManager(*this);
    paramI_[PARAMI_TOURNAMENT_AREA] = homeArea;
    ScheduleForcedTournaments(*this);

    MapMain::Update_mapchipBaseInfo(false, nullptr);
    SetFirstPractice(*this);
    paramI_[PARAMI_TOURNAMENT_LASTVICTORY] = -1;
    Proc_update_selectTenantValueRp();
    SetFirstIncome(*this);
    KnowStandingCorners();
    // Comes last, so that the jump ahead starts from a complete new game.
    if (MyConfig::DEBUG_GAMEMODE_CH_NORMALGAMEPLAY) StartAhead(*this);
}

// Refreshes flags that are kept between calls, so a form opened or closed since the last call does
// not show in them yet.
void UserData::Update_common() {
    Update_isMatchForm();
    Update_isInclude_playerEdit();
}

void UserData::Update_isMatchForm() {
    isMatchForm_ =
        IsOnFormStack([](const FormBase& form) { return form.GetId() == AppData::FORMID_RODOVOVI_MATCH; });
}

void UserData::Update_isInclude_playerEdit() {
    isInclude_playerEdit_ = IsOnFormStack([](const FormBase& form) {
        if (form.GetId() != AppData::FORMID_SUB) return false;
        // The cast is unchecked and relies on the id test above having ruled out every other kind
        // of form.
        const int type = static_cast<const SubForm&>(form).type_;
        return type == SubForm::TYPE_PLAYER_EDIT || type == SubForm::TYPE_PLAYER_EDIT_FROM_MATCH;
    });
}

void UserData::Update_school() {
    ++paramI_[PARAMI_ENTRY_DISPCNT];
}

void UserData::Play_schoolBgm() {
    AppData::GetInstance().PlayBgm(RESSOUND_SND_BGM_SCHOOL);
}

// The hands turn about (ox, oy), and drawPlace changes nothing. The colour set here stays on g
// afterwards.
void UserData::Draw_watch(int /*drawPlace*/, Graphics& g, int ox, int oy) {
    // The hands always stand at three o'clock.
    constexpr int HOUR_HAND = 6, MINUTE_HAND = 10;
    g.SetColor(183, 180, 178);
    g.DrawLine(ox, oy, ox + HOUR_HAND, oy);
    g.DrawLine(ox, oy, ox, oy - MINUTE_HAND);
}

}  // namespace game
