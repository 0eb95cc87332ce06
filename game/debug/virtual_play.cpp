// Jumps a game ahead month by month, handing out in lump sums what the months would have brought and
// running the steps of the calendar that open things up; and places facilities at random.
#include <string_view>

#include "framework/base/log.h"
#include "framework/io/bit_util.h"
#include "game/debug/debug_form.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"

namespace game {

namespace {

using U = UserData;

constexpr int MONEY_A_YEAR = 20000;
constexpr int RESEARCH_A_YEAR = 15;
constexpr int SCHOOL_POINTS_A_MONTH = 10;
constexpr int CHALLENGES = 6;
// Entry k is the length of jump, in months, from which the tournament k ids after the first
// challenger is found; a jump of 5 months opens the first four.
constexpr Array<int, CHALLENGES> CHALLENGE_FOUND_AFTER = {1, 2, 3, 5, 8, 12};
constexpr int START_YEAR = 0;
constexpr int START_MONTH = 3;
constexpr int SMALL_CLUB = 8;
constexpr int FIRST_SPARE_STUDENT = 22;
// Months count from 0 here and in the save, so April is 3.
constexpr int APRIL = 3;
constexpr int JANUARY = 0;
constexpr int AUGUST = 7;
constexpr int JULY = 6;
constexpr int LAST_SCHOOL_YEAR = 3;
constexpr int BUILD_FROM_MONTH = 5;
constexpr int BUILD_TERM = 1;
constexpr int BUILD_CHANCE = 74;  ///< Out of 100, inclusive.
constexpr int TENANTMOVE_FROM = 21;
constexpr int EXTEND_PERMIT_FROM = 12;
constexpr int EXTEND_FROM = 16;
constexpr int EXTEND_EVERY = 4;
constexpr int PRACTICE_GROUND_PICKS = 3;
constexpr int TYPE_PICKS = 10;
constexpr int CELL_PICKS = 10;
constexpr int FREE_PERCENT_NEEDED = 70;

struct MenuFrom {
    int menuId;
    int fromMonth;
};
// The months are running month numbers, as Get_monthNum gives them, not calendar months. OneMonth
// tests with >=, so a jump that starts late still opens the earlier menus.
constexpr MenuFrom MENUS_BY_MONTH[] = {
    {U::MENUOPENID_08_PLAYER_EDIT, 0},     {U::MENUOPENID_07_PLAYER_TRAINING, 0},
    {U::MENUOPENID_11_PLAYER_ITEM, 0},     {U::MENUOPENID_09_TENANT_USEITEM, 0},
    {U::MENUOPENID_03_SCHOOL_ACTIVITY, 6}, {U::MENUOPENID_05_SCHOOL_OFFICE, 6},
    {U::MENUOPENID_02_SCHOOL_BUILD, 7},    {U::MENUOPENID_01_PLAYER_DORMITORY, 17}};

/// The dormitory goes by its role, because its shown name differs between its own table and the texts.
constexpr const char* DORMITORY = "部員寮";

struct NamedFacilities {
    int year;   ///< From 1.
    int month;  ///< From 1.
    Array<const char*, 3> names;
};
// At most one entry per month: OwnNamedFacilities stops at the first that matches. Unused places
// in the names are null and are skipped.
constexpr NamedFacilities NAMED_FACILITIES[] = {
    {1, 8, {"アイス屋", "花屋", "英会話教室"}}, {1, 9, {"シャワー室", "保健室", nullptr}},
    {1, 12, {"カフェ", nullptr, nullptr}},      {2, 3, {"カレー屋", nullptr, nullptr}},
    {2, 6, {DORMITORY, nullptr, nullptr}},      {3, 6, {DORMITORY, nullptr, nullptr}},
    {4, 6, {DORMITORY, nullptr, nullptr}},      {5, 6, {DORMITORY, nullptr, nullptr}},
    {6, 6, {DORMITORY, nullptr, nullptr}},      {7, 6, {DORMITORY, nullptr, nullptr}},
    {8, 6, {DORMITORY, nullptr, nullptr}},      {9, 6, {DORMITORY, nullptr, nullptr}}};

/// The first facility type of that name in the language of play.
TenantData* FacilityNamed(const AppData& apdat, const char* name) {
    // The string_view makes this compare characters; two plain pointers would compare addresses.
    if (std::string_view(name) == DORMITORY) return TenantData::data_dormitoryData;
    const std::string shown = MyFormBase::LT(name);
    for (TenantData& type : apdat.tenantData_) {
        if (type.name_ == shown) return &type;
    }
    return nullptr;
}

void JoinNewStudents(U& club, int year) {
    for (PlayerData* student : club.Get_joinClubList()) {
        student->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 1;
        club.Proc_joinClub(year == 0, *student);
        student->new_ = false;
        student->Proc_changeBodyImg(1);
    }
}

void OwnNamedFacilities(AppData& apdat, int year, int month) {
    for (const NamedFacilities& entry : NAMED_FACILITIES) {
        // The table counts from 1 and the save from 0, so year 0, month 7 meets the entry {1, 8}.
        if (entry.year != year + 1 || entry.month != month + 1) continue;
        for (const char* name : entry.names) {
            if (!name) continue;
            TenantData* found = FacilityNamed(apdat, name);
            if (!found) {
                LogPrintout(std::string("■DebugForm 仮想ﾃﾞｰﾀの作成 ★★★施設名の間違い = ") + name);
                continue;
            }
            found->ChangeState(TenantData::STATE_HAVE);
            // The dormitory comes up again each June from year 2 to 9, so its number is raised on
            // every visit, while for the others holding the state is enough.
            if (found->IsData_dormitory()) found->Add_haveNum(1);
        }
        return;
    }
}

void SemesterStep(U& club) {
    club.Update_semesterReportValue();
    ++club.paramI_[U::PARAMI_SEMESTER_NUM];
    club.On_menuOpenFlag(U::MENUOPENID_05_SCHOOL_OFFICE, false);
}

void CalendarSteps(U& club, AppData& apdat, int year, int month) {
    if (month == APRIL) {
        // The year is added before the new students join, so this call runs on the club without
        // them. With January and August below, April makes three semester steps a year.
        club.Add_schoolYear();
        JoinNewStudents(club, year);
        for (TournamentData& tournament : apdat.tournamentData_) tournament.Set_thisYearJoinInfo(0);
        SemesterStep(club);
    } else if (month == JANUARY || month == AUGUST) {
        SemesterStep(club);
    } else if (month == JULY) {
        // Runs from the end, so that a member who drops out of the list shifts only those already
        // visited and nobody is skipped.
        for (int i = club.playerDataList_.Size() - 1; i >= 0; --i) {
            PlayerData& member = *club.playerDataList_[i];
            if (member.paramI_[PlayerData::PARAMI_SCHOOLYEAR] == LAST_SCHOOL_YEAR)
                club.Proc_withdrawalClub(member);
        }
    }
}

void Extend(AppData& apdat, ExtendData& extension) {
    Require(apdat.frmRodovovi_).Proc_extend(extension, false);
    extension.Set_actInfo();
    MapMain::Update_mapchipBaseInfo(false, nullptr);
}

void BuildAtRandom(int d) {
    // The flag is global and is read outside this function, so its former value is kept and put
    // back whether or not the build succeeds.
    const bool free = MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0;
    MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0 = true;
    // The draw covers the number of facility types, but Proc_virtualBuild uses it only to choose
    // the practice ground when it is below 3: with 60 types that is 3 draws in 60.
    const bool ok = DebugForm::Proc_virtualBuild(GameUtil::Random(AppData::GetInstance().tenantData_.Size()));
    MyConfig::DEBUG_CHMODE_SCHOOL_BUILDCOST0 = free;
    SchoolPointLvUpData::Check_lvUp(true);
    LogPrintout("■DebugForm 仮想ﾃﾞｰﾀ作成() monthNum = " + std::to_string(d) + ", buildStart_month = " +
                std::to_string(BUILD_FROM_MONTH) + ", buildStart_term = " + std::to_string(BUILD_TERM) +
                ", 建設成功 = " + (ok ? "True" : "False"));
}

void GainExperience(U& club, int d) {
    // Grows evenly with the month number and stays at 3000 from month 100 on; month 50 gives 1550,
    // of which the position's parameter below gets half, 775.
    const int x = GameUtil::RateConvert(d, 0, 100, 100, 3000, true);
    for (PlayerData* member : club.playerDataList_) {
        member->Add_exp(PlayerData::LVPARAMIDX_BATTER, x);
        // A member with a defence position trains that one; a negative id means none, and the
        // experience goes to the index that Get_deffenceTop_lvParamIndex answers.
        const int position = member->Get_deffenceId() >= 0 ? member->Get_lvParam_indexId()
                                                           : member->Get_deffenceTop_lvParamIndex();
        member->Add_exp(position, x / 2);
        member->Update_paramStatus();
    }
}

void OneMonth(U& club, AppData& apdat) {
    Property& save = apdat.Save();
    // Year and month are references into the save, so stepping them moves the game's date itself.
    // It moves first, and everything after it in this function works on the new month.
    int& year = save.ints[AppData::SAVEI_YEAR];
    int& month = save.ints[AppData::SAVEI_MONTH];
    if (++month == 12) {
        month = 0;
        ++year;
        club.Proc_rotate_yearOffInfo();
    }
    club.Update_tournamentScheduleMonth();
    const int d = AppData::Get_monthNum(year, month);
    for (const MenuFrom& menu : MENUS_BY_MONTH) {
        if (d >= menu.fromMonth && !club.Is_menuOpenFlag(menu.menuId))
            club.On_menuOpenFlag(menu.menuId, false);
    }
    OwnNamedFacilities(apdat, year, month);
    CalendarSteps(club, apdat, year, month);
    int& flags = club.paramI_[U::PARAMI_FLAG];
    if (d >= TENANTMOVE_FROM) flags = BitUtil::On(flags, U::FLAG_TENANTMOVE);
    if (d >= EXTEND_PERMIT_FROM) flags = BitUtil::On(flags, U::FLAG_EXTEND_PERMIT);
    // The extension number counts from 1: month 16 gives (16 - 12) / 4 = 1 and so entry 0, month
    // 20 gives entry 1. EXTEND_FROM must stay at least EXTEND_EVERY above EXTEND_PERMIT_FROM, or
    // the index would turn negative. Once the table runs out, nothing more is extended.
    if (d >= EXTEND_FROM && d % EXTEND_EVERY == 0) {
        const int e = (d - EXTEND_PERMIT_FROM) / EXTEND_EVERY;
        if (e <= apdat.extendData_.Size()) Extend(apdat, apdat.extendData_[e - 1]);
    }
    // The chance is drawn only from the first building month on; 0 to 74 are 75 of the 100 values.
    if (d >= BUILD_FROM_MONTH && GameUtil::Random(100) <= BUILD_CHANCE) BuildAtRandom(d);
    GainExperience(club, d);
}

}  // namespace

void DebugForm::Proc_setVirtualPlayData(int setMonth) {
    AppData& apdat = AppData::GetInstance();
    U& club = U::GetInstance();
    club.tournamentEntryList_.Clear();
    // Taken before OneMonth moves the date, because both the lump sums and the number of steps
    // rest on it.
    const int n = setMonth - apdat.Get_monthNum();

    apdat.AddMoney(n * MONEY_A_YEAR / 12, U::RECORD_ID_ELSE);
    // Multiplying before dividing keeps the fractions of a month's share: 5 months give 75 / 12 =
    // 6 points, where 15 / 12 first would give only 5.
    for (int i = 0; i < U::RESEARCHP_MAX; ++i) club.AddResearchPoint(i, n * RESEARCH_A_YEAR / 12);
    for (int i = 0; i < U::RESEARCHP_MAX; ++i)
        club.Add_researchSchoolPoint(i, U::RESEARCHSCHOOLP_IDX_VALUE, n * SCHOOL_POINTS_A_MONTH);
    SchoolPointLvUpData::Check_lvUp(true);

    const TournamentData* challenger = nullptr;
    for (const TournamentData& tournament : apdat.tournamentData_) {
        if (tournament.IsSpProc(TournamentData::SPPROCTYPE_CHALLENGER_FIRST)) {
            challenger = &tournament;
            break;
        }
    }
    // The challenges are found by consecutive ids from the first one; an id without a tournament
    // is passed over, and without a first challenger the loop does not run.
    for (int k = 0; challenger && k < CHALLENGES; ++k) {
        TournamentData* next = apdat.tournamentData_.Find(challenger->id_ + k);
        if (next && n >= CHALLENGE_FOUND_AFTER[k]) next->ChangeState(TournamentData::STATE_FINDED);
    }
    club.On_menuOpenFlag(U::MENUOPENID_00_TOURNAMENT, false);
    club.On_menuOpenFlag(U::MENUOPENID_08_PLAYER_EDIT, false);

    const Property& save = apdat.Save();
    // OneMonth steps the date before it acts, so a game still in its first April would never get
    // that April's new students from CalendarSteps. They join here, ahead of the loop, unless the
    // club already has more than eight members.
    if (save.ints[AppData::SAVEI_YEAR] == START_YEAR && save.ints[AppData::SAVEI_MONTH] == START_MONTH &&
        club.playerDataList_.Size() <= SMALL_CLUB) {
        JoinNewStudents(club, START_YEAR);
    }
    for (int month = 0; month < n; ++month) OneMonth(club, apdat);
    MapMain::Update_seasonMapchip();

    // The size is read once because joining changes it. With 5 members the loop tries four ids, 22
    // to 25, and with 8 just one, which brings the club to nine if each id is found.
    const int members = club.playerDataList_.Size();
    for (int i = 0; members <= SMALL_CLUB && i <= SMALL_CLUB - members; ++i) {
        if (PlayerData* spare = apdat.playerData_.Find(FIRST_SPARE_STUDENT + i))
            club.Proc_joinClub(true, *spare);
    }
    if (members <= SMALL_CLUB) club.Proc_setRecommandEdit();

    // Fame is split between the club's own area and a call without an area. One month gives v = 8
    // and w = 6, and taking the rest as v - w = 2 keeps the sum at 8 despite the rounding.
    const int v = n * 100 / 12;
    const int w = v * 80 / 100;
    club.Add_teamParam(U::TEAMPARAMID_FAN, v);
    club.Add_teamParam(U::TEAMPARAMID_ASSIST, n * 10 / 12);
    club.Add_teamParam(U::TEAMPARAMID_NAMEVALUE, w, club.Get_myArea().id_);
    club.Add_teamParam(U::TEAMPARAMID_NAMEVALUE, v - w);
    // Checked last, when both shares of the fame have been added.
    NameValueBonusData::Check_nameValueBonusGet(true);
}

// Gathers the free cells and the types that may be built, then tries random pairs until one fits.
// Answers false when there is no one-cell type to test with, too little free ground, no type to
// build, or no pair that fits.
bool DebugForm::Proc_virtualBuild(int index) {
    AppData& apdat = AppData::GetInstance();
    RodovoviForm& school = Require(apdat.frmRodovovi_);
    // The lists outlive the call, so the last build's entries must go first.
    buildAble_tenantDataList.Clear();
    buildAble_mapchipMainList.Clear();

    // The first one-cell type serves only to test whether a cell is free; it need not be the one
    // that is built.
    const TenantData* probe = nullptr;
    const TenantData* practice = nullptr;
    for (const TenantData& type : apdat.tenantData_) {
        if (!probe && type.mapchipPattern_ == TenantData::MAPCHIPPATTERN_1_1) probe = &type;
        if (!practice && type.IsData_practiceGround() && type.Check(TenantData::FLAG_BUILDABLE))
            practice = &type;
    }
    if (!probe) return false;
    int inSchool = 0;
    for (const auto& line : apdat.mapchipMain_) {
        for (const std::unique_ptr<MapchipMain>& cell : line) {
            if (!cell || !MapMain::Is_inSchool(cell->address_)) continue;
            ++inSchool;
            if (school.ChBuild_all(cell->address_, *probe, 0, false))
                buildAble_mapchipMainList.Add(cell.get());
        }
    }
    const int free = buildAble_mapchipMainList.Size();
    // Building stops once less than 70 percent of the school's cells are free: 139 of 200 round
    // down to 69 and fail, 140 pass. The test for 0 also keeps the draw of a cell below from an
    // empty range.
    if (free == 0 || (inSchool > 0 && free * 100 / inSchool < FREE_PERCENT_NEEDED)) return false;

    for (TenantData& type : apdat.tenantData_) {
        // Practice grounds are left out because the index decides on them, and dormitories because
        // they come from the table of named facilities.
        if (type.state_ != 0 && type.Check(TenantData::FLAG_BUILDABLE) && !type.IsData_school() &&
            type.type_ != TenantData::TYPE_ROAD && !type.IsData_practiceGround() &&
            !type.IsData_dormitory()) {
            buildAble_tenantDataList.Add(&type);
        }
    }
    if (buildAble_tenantDataList.IsEmpty()) return false;
    for (int typePick = 0; typePick < TYPE_PICKS; ++typePick) {
        const TenantData* t = buildAble_tenantDataList[GameUtil::Random(buildAble_tenantDataList.Size())];
        for (int cellPick = 0; cellPick < CELL_PICKS; ++cellPick) {
            const MapchipMain& cell = *buildAble_mapchipMainList[GameUtil::Random(free)];
            const TenantData* target = index < PRACTICE_GROUND_PICKS ? practice : t;
            // Checked again for the real target, since the cells were tested only with a one-cell
            // type and a larger one may not fit. When the practice ground is wanted, t is ignored
            // and all 100 tries go to it.
            if (!target || !school.ChBuild_all(cell.address_, *target, 0, false)) continue;
            // ProcBuild is given only the cell and the inversion, so the type has to be set here
            // before the call.
            TenantData::tenantBuildId = target->id_;
            school.ProcBuild(cell.address_, TenantData::tenantBuildInversion);
            return true;
        }
    }
    return false;
}

}  // namespace game
