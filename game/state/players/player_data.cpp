// PlayerData: a student's table row, the start of a game, names, looks and marks.
#include "game/state/players/player_data.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/full_name.h"
#include "game/state/players/name_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"
#include "resources/rodovovi_body.h"
#include "resources/rodovovi_human_body.h"

namespace game {
namespace {

/// The row of the name table that names the opponents until they play for a school.
constexpr int DEFAULT_NAME_POOL = 1;

// The braces in TeamOutfit, NewGame and Push_teamDataImg fill these five ints by position, so a
// reordered field would swap pictures without a compile error.
struct Outfit {
    int body = 0;
    int faceImgDataId = 0;
    int hat = 0;
    int glove = 0;
    int bat = 0;
};

/// What Push_teamDataImg took off.
constinit Outfit savedOutfit;

// Body, hat, glove and bat are common to the school; only the face depends on teamIndex, which
// must be a valid index into faceImgDataIds_.
Outfit TeamOutfit(const TeamData& team, int teamIndex) {
    return {team.paramI_[TeamData::PARAMI_BODYIMG], team.faceImgDataIds_[teamIndex],
            team.paramI_[TeamData::PARAMI_HATIMG], team.paramI_[TeamData::PARAMI_GLOVEIMG],
            team.paramI_[TeamData::PARAMI_BATIMG]};
}

void Dress(PlayerData& student, const Outfit& outfit) {
    // The body goes into the column first because the practice branch of Proc_changeBodyImg copies
    // bodyImg_ into paramI_. The other four pieces go straight to paramI_ and leave their columns
    // as they were.
    student.bodyImg_ = outfit.body;
    student.Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
    student.SetFaceImgDataId(outfit.faceImgDataId);
    student.SetHatImg(outfit.hat);
    student.SetGloveImg(outfit.glove);
    student.SetBatImg(outfit.bat);
}

// Family and given name are drawn independently, so any pairing from the pool can come up. Only
// the columns change; the remembered table values stay until RememberTableValues runs.
void DrawNames(PlayerData& student, int nameDataId) {
    const NameData& pool = AppData::GetInstance().nameData_[nameDataId];
    student.name1_ = pool.name1_[GameUtil::Random(pool.name1_.Size())];
    student.name2_ = pool.name2_[GameUtil::Random(pool.name2_.Size())];
}

void StartAbilities(PlayerData& student) {
    for (int index = 0; index < student.xls_deffence_specialInfo_.Size(); ++index) {
        // The aptitudes sit in one consecutive block of paramI_: entry 2 of the column lands at
        // PARAMI_DEFFENCE_SPECIALINFO00 + 2. CheckIndex ties the index to the block's length.
        const int slot =
            PlayerData::PARAMI_DEFFENCE_SPECIALINFO00 + CheckIndex(index, PlayerData::LVPARAMIDX_MAX);
        student.paramI_[slot] = student.xls_deffence_specialInfo_[index];
    }
    for (int index = 0; index < student.init_lv_.Size(); ++index)
        student.Set_lv(index, student.init_lv_[index]);
    for (int id = 0; id < student.xls_paramStatus_init_.Size(); ++id)
        student.paramStatus_init_[id] = student.xls_paramStatus_init_[id];
    for (int id = 0; id < student.xls_paramStatus_max_.Size(); ++id)
        student.paramStatus_max_[id] = student.xls_paramStatus_max_[id];
    // The current values start as a copy of the initial ones, so this has to follow the loop that
    // fills paramStatus_init_. Entries beyond the end of a short column keep the zero from Init.
    student.paramStatus_ = student.paramStatus_init_;

    const int physical = student.Get_cal_schoolPhysicalMax();
    student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = physical;
    // Maximum and current strength get the same figure, so the student starts fully rested.
    student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = physical;
}

void StartPitches(PlayerData& student) {
    student.Add_throwBallData(Require(ThrowBallData::data_throwBallData));
    for (const int id : student.init_learnThrowBallData_)
        student.Add_throwBallData(AppData::GetInstance().throwBallData_[id]);
}

void StartSkills(PlayerData& student) {
    const PlayerPersonalityData* personality = student.Get_playerPersonalityData();
    // The lookup takes a reference, so a student without a personality skips it, and the
    // personality slot stays at SKILLSLOT_NONE.
    if (const SkillData* skill =
            personality ? SkillData::Get_skillData_fromPersonalityData(*personality) : nullptr) {
        student.Set_skill_skillSlot(PlayerData::SKILLSLOTID_PERSONALITY, skill->id_);
    }
    const Vector<int>& known = student.init_learnSkillData_;
    for (int slot = 1; slot < PlayerData::SKILLSLOT_NUM; ++slot) {
        // Slot 0 belongs to the personality, hence the shift by one. With two known skills, slots
        // 1 and 2 take known[0] and known[1] whatever the batter level; from slot 3 on, the level
        // decides. A slot whose level is reached but has no skill stays at SKILLSLOT_NONE, open
        // and empty.
        if (slot <= known.Size()) {
            student.Set_skill_skillSlot(slot, known[slot - 1]);
            student.Learn_skill(known[slot - 1]);
        } else if (student.Get_lv(PlayerData::LVPARAMIDX_BATTER) < PlayerData::SKILLSLOT_NEEDLV[slot]) {
            student.Set_skill_skillSlot(slot, PlayerData::SKILLSLOT_LOCK);
        }
    }
    student.Proc_removeLearnSkillNew();
}

void StartPositions(PlayerData& student) {
    const int position = student.init_memberParam_[PlayerData::INITMEMBERPARAM_DEFFENCE];
    // A negative position means the table gives none, and the conversion is skipped. The student's
    // best position is credited in either case, after the table's own.
    if (position >= 0) student.Proc_deffenceExperience(PlayerData::Get_lvParamId_fromDeffenceId(position));
    student.Proc_deffenceExperience(student.Get_deffenceTop_lvParamIndex());
}

}  // namespace

PlayerData::PlayerData(const std::string& src) {
    Load(src);
}

// Each Next call consumes one column, so these statements must keep the order of the table. A
// column added or moved there has to be added or moved here too, or every later field reads its
// neighbour's value.
void PlayerData::Load(const std::string& src) {
    constexpr int DESIGN_COLUMNS = 4;
    TableLine line(src);
    line.Skip(DESIGN_COLUMNS);
    id_ = line.NextInt();
    name1_ = line.NextText();
    name2_ = line.NextText();
    xls_gender_ = line.NextInt();
    bodyImg_ = line.NextInt();
    faceImgDataId_ = line.NextInt();
    hatImg_ = line.NextInt();
    gloveImg_ = line.NextInt();
    batImg_ = line.NextInt();
    swingRateAdd_ = line.NextInt();
    init_param_ = line.NextInts();
    init_memberParam_ = line.NextInts();
    init_lv_ = line.NextInts();
    init_playerPersonalityDataId_ = line.NextInts();
    xls_distributePoint_paramStatusMax_ = line.NextInt();
    xls_deffence_specialInfo_ = line.NextInts();
    xls_status_specialInfo_ = line.NextInts();
    xls_paramStatus_init_ = line.NextInts();
    xls_paramStatus_max_ = line.NextInts();
    init_learnThrowBallData_ = line.NextInts();
    comeFrom_areaDataId_ = line.NextInt();
    favor_itemDataId_ = line.NextInt();
    init_learnSkillData_ = line.NextInts();
    flag_ = line.NextInt();

    // The table counts batting places from 1.
    --init_memberParam_[INITMEMBERPARAM_ORDER];
    // The snapshot comes after the decrement: a batting place of 4 in the table is remembered as
    // 3, and RestoreTableValues can put it back without subtracting again.
    RememberTableValues();
}

// Needs the player table to be loaded, and has to run before play alters the rows, since the
// opponents' snapshots are taken again here. The pointers it keeps refer to the table's own rows,
// so those must stay where they are.
void PlayerData::Setting() {
    const Table<PlayerData>& rows = AppData::GetInstance().playerData_;
    data_managerData = rows.LastWithFlag(FLAG_MANAGER);
    data_passerData = rows.LastWithFlag(FLAG_PASSER);
    data_subWindowCharaData = rows.LastWithFlag(FLAG_SUBWINDOWCHARA);
    data_heroData = rows.LastWithFlag(FLAG_HERODATA);
    // Emptied first so that a second run doesn't list the opponents twice.
    cpuDataList.Clear();
    for (PlayerData& row : rows) {
        if (!row.Is_cpuData()) continue;
        cpuDataList.Add(&row);
        DrawNames(row, DEFAULT_NAME_POOL);
        // Replaces the snapshot made by Load, so NewGame brings back the drawn names and not the
        // ones in the table.
        row.RememberTableValues();
    }
    Proc_updateGrowRank();
}

// The order must match TableValues and the std::tie in RestoreTableValues. Six neighbouring
// members are plain ints, so a swap would compile unnoticed. GetName1 and GetName2 also read
// positions 0 and 1 directly.
void PlayerData::RememberTableValues() {
    tableValues_ = TableValues{name1_,  name2_,    xls_gender_, bodyImg_,         faceImgDataId_,
                               hatImg_, gloveImg_, batImg_,     init_memberParam_};
}

void PlayerData::RestoreTableValues() {
    // A row that was default-constructed and never loaded has no snapshot and keeps its present
    // values.
    if (!tableValues_) return;
    std::tie(name1_, name2_, xls_gender_, bodyImg_, faceImgDataId_, hatImg_, gloveImg_, batImg_,
             init_memberParam_) = *tableValues_;
}

// Clears what was gained in play but leaves the table columns alone, names and outfit included;
// NewGame restores those separately. Afterwards dropItemNum_ is empty, and NewGame gives it one
// entry per item.
void PlayerData::Init() {
    paramI_ = PARAMI_INITVALUE;
    batterP_ = {};
    pitcherP_ = {};
    battingP_ = {};
    throwBallAryList_.Clear();
    totalRecord_ = {};
    todayRecord_ = {};
    todayRecord_aryList_.Clear();
    lvParam_ = {};
    Reset_allRecord();
    digestP_ = {};
    paramStatus_ = {};
    paramStatus_add_ = {};
    skillSlot_.Fill(SKILLSLOT_NONE);
    paramStatus_init_ = {};
    paramStatus_max_ = {};
    trainingCategoryActNum_ = {};
    dropItemNum_.Clear();
}

void PlayerData::NewGame() {
    // Has to come first: it resets paramI_, where the state, gender, outfit, personality and
    // school year are written below.
    Init();
    // A new game starts from the table, not from the game played before it: a renamed or redressed
    // student, or one found then, begins afresh; a load reads the saved record over this.
    RestoreTableValues();
    ResetState();
    ChangeState(Check(FLAG_INIT) ? STATE_FINDED : STATE_UNFINDED);
    if (IsManagerData()) {
        // Set after RestoreTableValues, which would otherwise overwrite both names.
        name1_ = MyFormBase::LT("森野");
        name2_ = MyFormBase::LT("ﾏﾈ子");
    }
    SetGender(xls_gender_);
    Dress(*this, {bodyImg_, faceImgDataId_, hatImg_, gloveImg_, batImg_});
    Set_playerPersonalityData(init_playerPersonalityDataId_[1]);
    paramI_[PARAMI_SCHOOLYEAR] = init_param_[INITPARAM_SCHOOL_YEAR];
    dropItemNum_ = Vector<int>::Filled(AppData::GetInstance().itemData_.Size());

    StartAbilities(*this);
    StartPitches(*this);
    StartSkills(*this);
    StartPositions(*this);
    // Left until last, when levels, skills and positions are all in place.
    Update_paramStatus();
}

void PlayerData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void PlayerData::ChangeAppearState(int appearState) {
    paramI_[PARAMI_APPEAR_STATE] = appearState;
}

// Passes the lookup both the present name and the table's, which may differ after a renaming. A
// row without a snapshot passes an empty text as the table's name.
std::string PlayerData::GetName1() const {
    return AppData::GetInstance().nameReadings_.InCurrentLanguage(
        name1_, tableValues_ ? std::get<0>(*tableValues_) : "");
}

std::string PlayerData::GetName2() const {
    return AppData::GetInstance().nameReadings_.InCurrentLanguage(
        name2_, tableValues_ ? std::get<1>(*tableValues_) : "");
}

std::string PlayerData::GetFullName() const {
    return FullName(GetName1(), GetName2());
}

FaceImgData& PlayerData::GetFaceImgData() const {
    // Uses the face being worn, from paramI_, and not the column faceImgDataId_, which Dress
    // doesn't touch.
    return AppData::GetInstance().faceImgData_[paramI_[PARAMI_IMG_FACEIMG_DATAID]];
}

// The school uniform is chosen at the moment of the call, so a change of season shows only after
// another call. A type other than these two is recorded but leaves the picture alone.
void PlayerData::Proc_changeBodyImg(int changeBodyImg_type) {
    paramI_[PARAMI_SCHOOL_BODYIMG_TYPE] = changeBodyImg_type;
    if (changeBodyImg_type == CHANGEBODYIMG_TYPE_PRACTICE) SetBodyImg(bodyImg_);
    if (changeBodyImg_type == CHANGEBODYIMG_TYPE_SCHOOL)
        SetBodyImg(Get_student_bodyImg(GetGender(), &GetFaceImgData()));
}

int PlayerData::Get_student_bodyImg(int gender, const FaceImgData* faceImgData) {
    // A special character's own body takes precedence over gender and season; -1 marks an ordinary
    // face. A null face is allowed and falls through to the uniforms.
    if (faceImgData && faceImgData->spCharaId_ != -1) return faceImgData->spCharaBodyImg_;
    const bool isSummer = AppData::GetInstance().GetSeason() == AppData::SEASON_SUMMER;
    if (gender == GENDER_MAN)
        return isSummer ? RESRODOVOVIHUMANBODY_IMG_BOY_SUMMER : RESRODOVOVIHUMANBODY_IMG_BOY_WINTER;
    return isSummer ? RESRODOVOVIHUMANBODY_IMG_GIRL_SUMMER : RESRODOVOVIHUMANBODY_IMG_GIRL_WINTER;
}

int PlayerData::Get_playerSchoolBodyImg() const {
    const int year = paramI_[PARAMI_SCHOOLYEAR];
    // Years count from 1 and the colours lie side by side: year 2 reads PARAMI_YEAROFFINFO1 + 1.
    // Below year 1 the colour is 0, which gives the blue picture itself.
    const int classColor =
        year < 1 ? 0 : UserData::GetInstance().paramI_[UserData::PARAMI_YEAROFFINFO1 + year - 1];
    return RESRODOVOVIBODY_IMG_PRACTICE_BLUE + classColor;
}

void PlayerData::Set_teamDataImg(TeamData& teamData, int teamIndex, bool rename) {
    Dress(*this, TeamOutfit(teamData, teamIndex));
    if (!rename) return;
    // The player at a batting place keeps their face and record from match to match, so they keep their name.
    if (teamData.cpuNames_.Size() <= teamIndex) teamData.cpuNames_.SetSize(teamIndex + 1);
    // The reference is taken only after the list has grown, since resizing could move its
    // elements. For teamIndex 4, a list of two grows to five.
    auto& names = teamData.cpuNames_[teamIndex];
    // If either half is missing, both are drawn anew, so a stored name is always a complete pair
    // from one draw.
    if (names[0].empty() || names[1].empty()) {
        DrawNames(*this, teamData.nameDataId_);
        names = {name1_, name2_};
    }
    name1_ = names[0];
    name2_ = names[1];
}

void PlayerData::Push_teamDataImg(const TeamData& teamData, int teamIndex) {
    // There is one saved outfit for all rows, so Back_teamDataImg must run on the same student
    // before the next push. The save precedes Dress, which overwrites these values.
    savedOutfit = {GetBodyImg(), paramI_[PARAMI_IMG_FACEIMG_DATAID], GetHatImg(), GetGloveImg(), GetBatImg()};
    Dress(*this, TeamOutfit(teamData, teamIndex));
}

void PlayerData::Back_teamDataImg() {
    Dress(*this, savedOutfit);
}

std::string PlayerData::Get_comeFormStr() const {
    const AreaData& home = AppData::GetInstance().areaData_[comeFrom_areaDataId_];
    // Compared by address: only the very row that stands for the user's area is replaced by the
    // name of the area the user has.
    return &home == AreaData::data_userArea ? UserData::GetInstance().Get_myArea().name_ : home.name_;
}

bool PlayerData::Is_captainData() const {
    return id_ == UserData::GetInstance().paramI_[UserData::PARAMI_CAPTAIN_DATAID];
}

bool PlayerData::Is_heroData() const {
    return this == data_heroData;
}

bool PlayerData::Is_existNewMark(bool isBenchMemberOnly) {
    for (const PlayerData& row : AppData::GetInstance().playerData_) {
        // A negative Get_deffenceId means the student is outside the line-up, which is how the
        // bench is told apart here.
        if (row.new_ && (!isBenchMemberOnly || row.Get_deffenceId() < 0)) return true;
    }
    return false;
}

void PlayerData::Remove_newMark() {
    AppData::GetInstance().playerData_.RemoveNewMarks();
}

PlayerPersonalityData* PlayerData::Get_playerPersonalityData() const {
    return AppData::GetInstance().playerPersonalityData_.Find(paramI_[PARAMI_PERSONALITYDATAID]);
}

void PlayerData::Add_schoolYear() {
    // The year stops at SCHOOLYEAR_MAX, however often this is called.
    paramI_[PARAMI_SCHOOLYEAR] = std::min(paramI_[PARAMI_SCHOOLYEAR] + 1, SCHOOLYEAR_MAX);
}

}  // namespace game
