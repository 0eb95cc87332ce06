/*
 * Turns the choices made in the set-up windows into the starting state of a new game. The choices
 * sit in SubForm's static arrays, so they outlast the windows and are read here through
 * SchoolChoice and CaptainChoice. The helpers outside the unnamed namespace can be called while
 * the player is still choosing; SubForm::Proc_newGame_refrectInfo then applies everything at once.
 * Its order matters for the captain: face and names, the swap of positions, aptitudes, points, and
 * last the refresh of every student. captainNames carries the names from KeepCaptainNames to
 * ShapeCaptain.
 */
#include "game/subwindow/school/new_game_choices.h"

#include <numeric>
#include <utility>

#include "framework/io/resource_manager.h"
#include "framework/io/sound_base.h"
#include "game/shell/app_data.h"
#include "game/shell/title_form.h"
#include "game/state/club/streaming_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"

namespace game {
namespace new_game {
namespace {

struct CaptainType {
    /// Each parameter's share of the points.
    PlayerData::Params rate;
    /// The points shared out at level 1.
    int distribute;
    /// By level kind: 0 good, 1 normal, 2 bad.
    Array<int, PlayerData::LVPARAMIDX_MAX> aptitude;
    /// Where the captain starts on the field.
    int deffenceId;
};

/// By NEWGAME_CREATE_DEFFENCE_STR.
constexpr Array<CaptainType, 4> CAPTAIN_TYPES = {
    {{100, 30, 30, 30, 110, 100, 90, 50}, 104, {1, 0, 1, 2, 1}, 0},
    {{60, 70, 70, 60, 60, 50, 50, 100}, 104, {1, 1, 0, 2, 2}, 1},
    {{110, 100, 40, 80, 10, 10, 10, 30}, 80, {1, 1, 2, 0, 1}, 5},
    {{110, 50, 100, 100, 10, 10, 10, 10}, 80, {1, 2, 1, 1, 0}, 7},
};
// The place of the pitcher in CAPTAIN_TYPES and NEWGAME_CREATE_DEFFENCE_STR, which have to keep
// the same order.
constexpr int PITCHER = 0;

// The points a fresh captain can have added by hand; a captain carried over gets none.
constexpr int FREE_POINTS = 30;
// At level 30 each parameter has the first, and its share of the second.
constexpr int GROWN_PARAM_BASE = 131;
// For a pitcher the first parameter has 100 of 540 shares, so its maximum is 131 + 453 = 584.
constexpr int GROWN_PARAM_POINTS = 2450;

/// The player cannot choose it, so it never clashes.
constexpr Uniform SPARE_UNIFORM = {"", 8, 0};

// Empty until KeepCaptainNames first runs. Using the names does not clear them, so they can be
// applied again.
std::optional<std::pair<std::string, std::string>> captainNames;

const CaptainType& ChosenType() {
    return CAPTAIN_TYPES[CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_DEFFENCE_INDEX)];
}

// Splits points by the chosen type's rates and drops the fraction. A pitcher's 104 points give the
// first parameter 104 * 100 / 540 = 19, and the eight shares come to 100, so the shares may add up
// to less than was given.
int ShareOf(int points, int param) {
    const PlayerData::Params& rate = ChosenType().rate;
    return static_cast<int>(static_cast<float>(points) * rate[param] /
                            std::accumulate(rate.begin(), rate.end(), 0));
}

// Relies on the aptitude slots lying side by side in paramI_, in the order of the level kinds.
// Returns a reference, so callers can assign to it and swap it.
int& AptitudeOf(PlayerData& student, int lvKind) {
    return student.paramI_[PlayerData::PARAMI_DEFFENCE_SPECIALINFO00 + lvKind];
}

// Takes the names from the window's copy, workS_newGameTop_, so that copy must be filled before
// the game starts. The full name also goes into the save's own strings.
void NameSchool() {
    TeamData& school = UserData::GetInstance().Get_myTeamData();
    school.Set_name(SubForm::workS_newGameTop_[SCHOOL_NAME]);
    school.Set_name2(SubForm::workS_newGameTop_[SCHOOL_NAME_SHORT]);
    AppData::GetInstance().Save().strs[AppData::SAVES_NAME] = school.Get_name();
}

// Keeps the player's uniform unique on the field. Only the body image decides whether a rival
// clashes, but hat, glove and bat change with it so that the set still matches. The spare body 8
// lies outside the selectable 0 to 7, and its hat is 3 * 8 = 24.
void RedressLookalikeRivals() {
    const int ownId = UserData::GetInstance().Get_myTeamData().id_;
    for (TeamData& team : AppData::GetInstance().teamData_) {
        if (team.id_ == ownId || team.paramI_[TeamData::PARAMI_BODYIMG] != ChosenUniform().bodyImg) continue;
        team.paramI_[TeamData::PARAMI_BODYIMG] = SPARE_UNIFORM.bodyImg;
        team.paramI_[TeamData::PARAMI_HATIMG] = SPARE_UNIFORM.HatImg();
        team.paramI_[TeamData::PARAMI_GLOVEIMG] = SPARE_UNIFORM.gloveBatImg;
        team.paramI_[TeamData::PARAMI_BATIMG] = SPARE_UNIFORM.gloveBatImg;
    }
}

// Finds the first student in table order whose initial position matches, or null if nobody has it.
PlayerData* StarterAt(int deffenceId) {
    for (PlayerData& student : AppData::GetInstance().playerData_) {
        if (student.init_memberParam_[PlayerData::INITMEMBERPARAM_DEFFENCE] == deffenceId) return &student;
    }
    return nullptr;
}

/// The captain is the table's pitcher. Whoever stood at the chosen position takes over the mound, and the
/// talents for it.
void Proc_newGame_changeDeffencePosition(PlayerData& captain) {
    // The captain already stands on the mound, so there is nobody to change places with.
    if (CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_DEFFENCE_INDEX) == PITCHER) return;
    PlayerData* other = StarterAt(ChosenType().deffenceId);
    if (!other) return;

    // This is a reference into the captain's record, so the swap below changes the record itself.
    // Set_startMember has to read it first, while it still holds the place the captain is leaving.
    // With the captain at 0 and the outfield chosen, the other student is entered at 0, and after
    // the swap the captain holds 7.
    int& captainPlace = captain.init_memberParam_[PlayerData::INITMEMBERPARAM_DEFFENCE];
    UserData::GetInstance().Set_startMember(other, captainPlace,
                                            other->init_memberParam_[PlayerData::INITMEMBERPARAM_ORDER]);
    std::swap(captainPlace, other->init_memberParam_[PlayerData::INITMEMBERPARAM_DEFFENCE]);
    // The caller later overwrites the captain's aptitudes, and in a fresh game these parameters
    // too. The other student's side of each swap is what lasts.
    std::swap(captain.paramStatus_init_, other->paramStatus_init_);
    std::swap(captain.paramStatus_max_, other->paramStatus_max_);
    for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind) {
        std::swap(AptitudeOf(captain, kind), AptitudeOf(*other, kind));
        std::swap(captain.lvParam_[kind][PlayerData::LVPARAMIDX2_EXPERIENCE],
                  other->lvParam_[kind][PlayerData::LVPARAMIDX2_EXPERIENCE]);
    }
    // The pitches are copied and not swapped: the new pitcher gains them and the captain keeps his
    // own.
    for (const PlayerData::KnownPitch& pitch : captain.throwBallAryList_) {
        other->Add_throwBallData(AppData::GetInstance().throwBallData_[pitch.dataId]);
    }
}

void SetCaptainParams(PlayerData& captain) {
    // Only a player who added nothing gets the points scattered at random. After even one added
    // point, the rest simply stay unspent. The random points are written into the choices
    // themselves, so this must run before StartingParam reads them below.
    if (PointsLeft() == FREE_POINTS) {
        for (int i = 0; i < FREE_POINTS; ++i) ++AddedPoints(GameUtil::Random(PlayerData::PARAM_STATUS_MAX));
    }
    for (int param = 0; param < PlayerData::PARAM_STATUS_MAX; ++param) {
        captain.paramStatus_init_[param] = StartingParam(param);
        captain.paramStatus_max_[param] = GROWN_PARAM_BASE + ShareOf(GROWN_PARAM_POINTS, param);
    }
}

}  // namespace

const Uniform& ChosenUniform() {
    return NEWGAMETOP_UNIFORM[SchoolChoice(SubForm::WORKI_NEWGAMETOP_UNIFORM_INDEX)];
}

// Without a title form there is nothing to continue from, so the answer is false.
bool IsContinued() {
    const auto& title = AppData::GetInstance().frmTitle_;
    return title && title->isUse_continueGameData_;
}

int Get_newGameCreate_captainMauualDistributeValue() {
    return IsContinued() ? 0 : FREE_POINTS;
}

// With 30 free points and 5 and 10 added to two parameters, 15 are left. The result is not
// clamped, so whoever adds points must stop at zero.
int PointsLeft() {
    int left = Get_newGameCreate_captainMauualDistributeValue();
    for (int param = 0; param < PlayerData::PARAM_STATUS_MAX; ++param) left -= AddedPoints(param);
    return left;
}

// A pitcher's first parameter starts at 19, so 5 added points make it 24.
int StartingParam(int param) {
    return ShareOf(ChosenType().distribute, param) + AddedPoints(param);
}

// Covers the whole student table and not just the starting members. One index of the uniform
// serves both glove and bat.
void DressStudents() {
    const Uniform& uniform = ChosenUniform();
    for (PlayerData& student : AppData::GetInstance().playerData_) {
        student.bodyImg_ = uniform.bodyImg;
        student.SetHatImg(uniform.HatImg());
        student.SetGloveImg(uniform.gloveBatImg);
        student.SetBatImg(uniform.gloveBatImg);
    }
}

// Stores copies, so a later reset of the student table cannot reach them.
void KeepCaptainNames() {
    const PlayerData& captain = UserData::GetInstance().Get_heroData();
    captainNames = {captain.name1_, captain.name2_};
}

void ShapeCaptain() {
    PlayerData& captain = UserData::GetInstance().Get_heroData();
    const FaceImgData& face =
        AppData::GetInstance().faceImgData_[CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_FACEDATAID)];
    // Gender follows from the face and is not a choice of its own, so the two are set together.
    captain.SetFaceImgDataId(face.id_);
    captain.SetGender(face.gender_);
    captain.Set_playerPersonalityData(CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_PERSONALITYDATAID));
    // Before any names have been kept, the captain's present ones stay.
    if (captainNames) std::tie(captain.name1_, captain.name2_) = *captainNames;
}

// Walks the bytes of the UTF-8 name, adding a character's width at its first byte, and cuts before
// the character that goes over 8. Five full-width characters of three bytes reach width 10 at byte
// 12, so the first 12 bytes, four characters, are returned. If the part before the cut is all
// spaces, the result is empty, and callers must allow for that.
std::string ShortNameOf(const std::string& name) {
    // A character of more than one byte, "〜" among them, is as wide as two of one byte.
    constexpr int MAX_WIDTH = 8;
    int width = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        // Bytes of the form 10xxxxxx belong to the character already counted; counting them would
        // make it too wide and could cut it in the middle.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (continuesCharacter) continue;
        width += byte < 0x80 ? 1 : 2;
        // A cut that ends a word keeps no space after it, which would double the one before "News".
        if (width > MAX_WIDTH) return name.substr(0, name.find_last_not_of(' ', at - 1) + 1);
    }
    return name;
}

bool AcceptName(SubForm& form, const std::optional<std::string>& text, int maxLength) {
    if (!text) return false;
    // Checked before the length, so a text that fails both tests shows only this refusal.
    if (const auto refusal = StreamingData::GetInstance().RefusalOf(*text)) {
        form.Push(*refusal);
        return false;
    }
    return !SubForm::Proc_en_chStrLen(*text, maxLength);
}

// The opening counts as over once its state is PAUSED. This only looks at the state at the moment
// of the call, so a window has to call it on every update. Without loaded sounds it does nothing.
void KeepTitleMusicGoing() {
    AppData& apdat = AppData::GetInstance();
    const SoundBase* opening =
        apdat.resSound_ ? apdat.resSound_->GetSound(RESSOUND_SND_BGM_TITLE_MAE) : nullptr;
    if (opening && opening->GetState() == SoundBase::PAUSED) apdat.PlayBgm(RESSOUND_SND_BGM_TITLE_USHIRO);
}

}  // namespace new_game

void SubForm::Proc_newGame_refrectInfo() {
    using namespace new_game;
    UserData& udat = UserData::GetInstance();
    NameSchool();
    udat.paramI_[UserData::PARAMI_COACH_GENDER] = SchoolChoice(WORKI_NEWGAMETOP_COACH_GENDER);
    // Compares against the chosen uniform, so the choice must be final by now.
    RedressLookalikeRivals();
    DressStudents();
    // The area table lists the selectable areas first, so a place in that list is also an id.
    udat.paramI_[UserData::PARAMI_TOURNAMENT_AREA] = SchoolChoice(WORKI_NEWGAMETOP_AREA);

    PlayerData& captain = udat.Get_heroData();
    // The position swap must come before the aptitudes below: in the other order the captain's
    // chosen aptitudes would go to the student he changes places with.
    ShapeCaptain();
    Proc_newGame_changeDeffencePosition(captain);
    for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind)
        AptitudeOf(captain, kind) = ChosenType().aptitude[kind];
    // A captain carried over is not given the points of a fresh one.
    if (!IsContinued()) SetCaptainParams(captain);
    // Runs last, once the initial and maximum parameters of the captain and of the student he
    // replaced are settled.
    for (PlayerData& student : AppData::GetInstance().playerData_) student.Update_paramStatus();
}

}  // namespace game
