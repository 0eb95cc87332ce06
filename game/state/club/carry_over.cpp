// UserData: what a finished game leaves in the system save for the next one.

#include <algorithm>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

/// The last block holds the manager's id and four spare integers.
using CarriedInts = Array<int, 5>;
constexpr int CARRIED_MANAGER = 0;

// The block is a bare run of fields with no tags or lengths, so ReadStudent has to take them in
// this order and at these widths. A field added, dropped or moved here needs the same change
// there, or everything after it is read from the wrong place.
void WriteStudent(OutputStream& os, const PlayerData& student) {
    StreamUtil::WriteString(os, student.name1_);
    StreamUtil::WriteString(os, student.name2_);
    StreamUtil::WriteShort(os, student.paramI_[PlayerData::PARAMI_IMG_FACEIMG_DATAID]);
    for (const int skill : student.skillSlot_) StreamUtil::WriteShort(os, skill);
    // Steps through the slots by number, so FLAG00 to FLAG03 have to stay consecutive in paramI_.
    for (int slot = PlayerData::PARAMI_SKILLLEARN_FLAG00; slot <= PlayerData::PARAMI_SKILLLEARN_FLAG03;
         ++slot) {
        StreamUtil::WriteInt(os, student.paramI_[slot]);
    }
    // The number of pitches differs between students, so it goes ahead of the pairs and tells
    // ReadStudent how many to take.
    StreamUtil::WriteShort(os, student.throwBallAryList_.Size());
    for (const auto& pitch : student.throwBallAryList_) WriteInts(os, Array{pitch.dataId, pitch.selectRate});
    for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind)
        StreamUtil::WriteShort(os, student.Get_lv(kind));
    WriteInts(os, student.paramStatus_add_);
    WriteInts(os, student.allRecord_);
}

void ReadStudent(InputStream& is, PlayerData& student) {
    const AppData& apdat = AppData::GetInstance();
    student.name1_ = StreamUtil::ReadString(is);
    student.name2_ = StreamUtil::ReadString(is);
    // The id goes through the setter, while WriteStudent reads the slot directly.
    student.SetFaceImgDataId(SavedRow(apdat.faceImgData_, StreamUtil::ReadShort(is)).id_);
    for (int& skill : student.skillSlot_) {
        // The lower bound is SKILLSLOT_LOCK, so a slot holding that marker passes as well as the
        // number of a skill row.
        skill = CheckSaved(StreamUtil::ReadShort(is), PlayerData::SKILLSLOT_LOCK, apdat.skillData_.Size() - 1,
                           "skill");
    }
    for (int slot = PlayerData::PARAMI_SKILLLEARN_FLAG00; slot <= PlayerData::PARAMI_SKILLLEARN_FLAG03;
         ++slot) {
        student.paramI_[slot] = StreamUtil::ReadInt(is);
    }
    // The student may already hold pitches from the new game; without this the carried ones would
    // be added behind them.
    student.throwBallAryList_.Clear();
    for (int left = ReadCount(is); left > 0; --left) {
        // The id is read in a statement of its own before the rate, the order in which
        // WriteStudent put the pair.
        const int dataId = SavedRow(apdat.throwBallData_, StreamUtil::ReadInt(is)).id_;
        student.throwBallAryList_.Add({dataId, StreamUtil::ReadInt(is)});
    }
    for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind)
        student.Set_lv(kind, StreamUtil::ReadShort(is));
    ReadInts(is, student.paramStatus_add_);
    ReadInts(is, student.allRecord_);
}

// One record per table row with no count in front: ReadStudents takes as many records as
// playerData_ has rows, so both games need the same number of rows in the same order.
void WriteStudents(OutputStream& os, const AppData& apdat) {
    for (const PlayerData& student : apdat.playerData_) WriteStudent(os, student);
}

void ReadStudents(InputStream& is, AppData& apdat) {
    for (PlayerData& student : apdat.playerData_) ReadStudent(is, student);
}

void WriteFacilityLevels(OutputStream& os, const AppData& apdat) {
    for (const TenantData& type : apdat.tenantData_)
        StreamUtil::WriteShort(os, type.paramI_[TenantData::PARAMI_LV]);
}

// Goes through SetLv, and Reflect_continueGameData refreshes the map afterwards, since its figures
// depend on these levels.
void ReadFacilityLevels(InputStream& is, AppData& apdat) {
    for (TenantData& type : apdat.tenantData_) type.SetLv(StreamUtil::ReadShort(is));
}

// Adds the dormitories standing in the school to those counted in the HAVENUM slot: one in the
// slot and two on the map are written as 3. A tenant counts when it points at the very same type
// row.
void WriteDormitories(OutputStream& os, const AppData& /*apdat*/) {
    const TenantData& dormitory = Require(TenantData::data_dormitoryData);
    int owned = dormitory.paramI_[TenantData::PARAMI_HAVENUM];
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        if (tenant->GetTenantData() == &dormitory) ++owned;
    }
    StreamUtil::WriteShort(os, owned);
}

// The whole total lands in the HAVENUM slot, so dormitories that stood on the old map come back as
// ones still to be placed. It replaces the slot's value and does not add to it. A total of 0 or
// less leaves the row as the new game set it up.
void ReadDormitories(InputStream& is, AppData& /*apdat*/) {
    const int owned = StreamUtil::ReadShort(is);
    if (owned <= 0) return;
    TenantData& dormitory = Require(TenantData::data_dormitoryData);
    dormitory.paramI_[TenantData::PARAMI_HAVENUM] = owned;
    dormitory.ChangeState(TenantData::STATE_HAVE);
}

// TABLE is a pointer to a member of AppData, so each table gets its own plain function that fits
// the pointers in CarriedBlock. The row class must derive from BaseData.
template <auto TABLE>
void WriteStates(OutputStream& os, const AppData& apdat) {
    for (const BaseData& row : apdat.*TABLE) StreamUtil::WriteShort(os, row.state_);
}

// Sets state_ directly and not through EnterStateMarkingNew, so a row found in an earlier game
// comes back found without the new mark, and stateCnt_ is left alone.
template <auto TABLE>
void ReadStates(InputStream& is, AppData& apdat) {
    for (BaseData& row : apdat.*TABLE) row.state_ = StreamUtil::ReadShort(is);
}

// Restoring the states alone would leave the dictionary menu shut, so a corner that comes back
// found opens it too.
void ReadCorners(InputStream& is, AppData& apdat) {
    ReadStates<&AppData::specialConnerData_>(is, apdat);
    for (const SpecialConnerData& corner : apdat.specialConnerData_) {
        if (corner.state_ != SpecialConnerData::STATE_FINDED) continue;
        UserData::GetInstance().Open_menu(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, false, false);
    }
}

// Only whether an event has run is kept, not how often: counts 0, 1 and 3 become false, true and
// true.
void WriteSeenEvents(OutputStream& os, const AppData& apdat) {
    StreamUtil::WriteShort(os, apdat.eventNum_.Size());
    for (const int runs : apdat.eventNum_) StreamUtil::WriteBoolean(os, runs > 0);
}

/// Only events that run once stay seen.
void ReadSeenEvents(InputStream& is, AppData& apdat) {
    const int count = ReadCount(is);
    for (int id = 0; id < count; ++id) {
        // Read before any test, so that an id without a row or of another type still uses up its
        // flag and the following ids stay in step.
        const bool seen = StreamUtil::ReadBoolean(is);
        const EventData* event = apdat.eventData_.Find(id);
        if (seen && event && event->type_ == EventData::TYPE_ROUNDPLAY_ONE) {
            // Lifts 0 to 1 and leaves a higher count from the new game as it is.
            apdat.eventNum_[id] = std::max(apdat.eventNum_[id], 1);
        }
    }
}

void WriteManager(OutputStream& os, const AppData& /*apdat*/) {
    CarriedInts values;
    values[CARRIED_MANAGER] = UserData::GetInstance().paramI_[UserData::PARAMI_MANAGERDATAID];
    WriteInts(os, values);
}

// Always takes the full five integers, though only the first is used; the id is then checked
// against managerData_ and set through its setter.
void ReadManager(InputStream& is, AppData& apdat) {
    CarriedInts values;
    ReadInts(is, values);
    UserData::GetInstance().Set_managerDataId(SavedRow(apdat.managerData_, values[CARRIED_MANAGER]).id_);
}

// Ties a kind to its place in the system save and to the two functions that share its format. They
// must be changed as a pair.
struct CarriedBlock {
    int id;     ///< A UserData::CONTINUEGAMEDATA_ kind.
    int block;  ///< In the system save.
    void (*write)(OutputStream& os, const AppData& apdat);
    void (*read)(InputStream& is, AppData& apdat);
};

// Both functions below walk this table from top to bottom, so a new kind needs only a row here,
// its two constants and its pair of functions.
constexpr CarriedBlock CARRIED_BLOCKS[] = {
    {UserData::CONTINUEGAMEDATA_PLAYER_PARAM, AppData::SYSSAVEB_PLAYER_PARAM, WriteStudents, ReadStudents},
    {UserData::CONTINUEGAMEDATA_TENANT_LV, AppData::SYSSAVEB_TENANT_LV, WriteFacilityLevels,
     ReadFacilityLevels},
    {UserData::CONTINUEGAMEDATA_TENANT_SPTENANT_HAVENUM, AppData::SYSSAVEB_TENANT_SPTENANT_HAVENUM,
     WriteDormitories, ReadDormitories},
    {UserData::CONTINUEGAMEDATA_FACE_DISCOVER, AppData::SYSSAVEB_FACE_DISCOVER,
     WriteStates<&AppData::faceImgData_>, ReadStates<&AppData::faceImgData_>},
    {UserData::CONTINUEGAMEDATA_PERSONALITY_DISCOVER, AppData::SYSSAVEB_PERSONALITY_DISCOVER,
     WriteStates<&AppData::playerPersonalityData_>, ReadStates<&AppData::playerPersonalityData_>},
    {UserData::CONTINUEGAMEDATA_SPCONNER_DISCOVER, AppData::SYSSAVEB_SPCONNER_DISCOVER,
     WriteStates<&AppData::specialConnerData_>, ReadCorners},
    {UserData::CONTINUEGAMEDATA_TRAININGCOMBI_DISCOVER, AppData::SYSSAVEB_TRAININGCOMBI_DISCOVER,
     WriteStates<&AppData::trainingCombiData_>, ReadStates<&AppData::trainingCombiData_>},
    {UserData::CONTINUEGAMEDATA_ROUNDPLAY_PARAM, AppData::SYSSAVEB_ROUNDPLAY_PARAM, WriteSeenEvents,
     ReadSeenEvents},
    {UserData::CONTINUEGAMEDATA_INT_VALUE, AppData::SYSSAVEB_INT_VALUE, WriteManager, ReadManager},
};

}  // namespace

// Replaces the carried blocks in sysSave_ in memory. It is meant to run once per finished game:
// the students' records are reset on the way, so a second call would store the reset ones.
void UserData::Set_continueGameData() {
    AppData& apdat = AppData::GetInstance();
    for (const CarriedBlock& carried : CARRIED_BLOCKS) {
        // A fresh stream per block lets Reflect_continueGameData read one kind without the others.
        ByteArrayOutputStream os;
        carried.write(os, apdat);
        apdat.sysSave_.bins[carried.block] = os.ToByteArray();
        // The career records go with the students into the next game; the finished one keeps none of them.
        if (carried.id == CONTINUEGAMEDATA_PLAYER_PARAM) {
            for (PlayerData& student : apdat.playerData_) student.Reset_allRecord();
        }
    }
}

// Takes one kind, or CONTINUEGAMEDATA_ALL for the whole table; a number that is neither changes
// nothing.
void UserData::Reflect_continueGameData(int continueGameDataId) {
    AppData& apdat = AppData::GetInstance();
    bool levelsCarried = false;
    for (const CarriedBlock& carried : CARRIED_BLOCKS) {
        if (continueGameDataId != carried.id && continueGameDataId != CONTINUEGAMEDATA_ALL) continue;
        const auto& bytes = apdat.sysSave_.bins[carried.block];
        // Nothing was stored for this kind, so the new game's own values stand.
        if (!bytes || bytes->empty()) continue;
        ByteArrayInputStream is(*bytes);
        carried.read(is, apdat);
        // Set only after a level block has really been read; a skipped one leaves the map as it
        // is.
        levelsCarried = levelsCarried || carried.id == CONTINUEGAMEDATA_TENANT_LV;
    }
    // The new game worked out its facilities and school points at level 1; on its map they count the carried
    // levels from the first day, as a load of the game would.
    if (levelsCarried && !apdat.mapchipMain_.IsEmpty()) MapMain::Update_mapchipBaseInfo(false, nullptr);
}

}  // namespace game
