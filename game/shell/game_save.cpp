// AppData: starting, saving and loading a game. Each block's inner layout belongs to its class.
#include <fmt/format.h>

#include <functional>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "game/shell/app_data.h"
#include "game/shell/master_rows.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "game/shell/title_form.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/tournaments/team_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/school/school_manager.h"

namespace game {

namespace {

constexpr int FIRST_MONTH = 3;
constexpr int MONTHS = 12;
constexpr int FIRST_MONEY = 7000;

/// Saves before this format hold a fixed number of training rows, and no count.
constexpr int COUNTED_TRAINING_VERSION = 101;
constexpr int UNCOUNTED_TRAINING_ROWS = 67;

// Values of saveLine_
constexpr int LINE_START = 0;
constexpr int LINE_BLOCKS = 1000;
constexpr int LINE_BEFORE_DELAY_EVENT = 1001;
constexpr int LINE_AFTER_DELAY_EVENT = 1002;
constexpr int LINE_AFTER_DELAY_EVENTS = 1003;
constexpr int LINE_RECORD_WRITTEN = 31;
constexpr int LINE_SYSTEM_SAVE = 32;

/// Calls `visit(block, table)` for the saved tables, in the order of saving and loading.
void ForEachSavedTable(AppData& apdat, auto visit) {
    visit(AppData::SAVEB_DATA_CLUBACTIVITYDATA, apdat.clubActivityData_);
    visit(AppData::SAVEB_DATA_EXTENDDATA, apdat.extendData_);
    visit(AppData::SAVEB_DATA_ITEMDATA, apdat.itemData_);
    visit(AppData::SAVEB_DATA_DORMITORYMEALDATA, apdat.dormitoryMealData_);
    visit(AppData::SAVEB_DATA_MANAGERDATA, apdat.managerData_);
    visit(AppData::SAVEB_DATA_PLAYERDATA, apdat.playerData_);
    visit(AppData::SAVEB_DATA_SCHOOLPOINTLVUPDATA, apdat.schoolPointLvUpData_);
    visit(AppData::SAVEB_DATA_NAMEVALUEBONUSDATA, apdat.nameValueBonusData_);
    visit(AppData::SAVEB_DATA_SPONSORDATA, apdat.sponsorData_);
    visit(AppData::SAVEB_DATA_TEAMDATA, apdat.teamData_);
    visit(AppData::SAVEB_DATA_TENANTDATA, apdat.tenantData_);
    visit(AppData::SAVEB_DATA_TOURNAMENTDATA, apdat.tournamentData_);
    visit(AppData::SAVEB_DATA_TRAININGDATA, apdat.trainingData_);
    visit(AppData::SAVEB_DATA_ASSOCIATIONCOMMENTDATA, apdat.associationCommentData_);
    visit(AppData::SAVEB_DATA_PLAYERCOMMENTDATA, apdat.playerCommentData_);
    visit(AppData::SAVEB_DATA_PLAYERPERSONALITYDATA, apdat.playerPersonalityData_);
    visit(AppData::SAVEB_DATA_SPECIALCONNERDATA, apdat.specialConnerData_);
    visit(AppData::SAVEB_DATA_TRAININGCOMBIDATA, apdat.trainingCombiData_);
    visit(AppData::SAVEB_DATA_TUTORIALDATA, apdat.tutorialData_);
    visit(AppData::SAVEB_DATA_FACEIMG, apdat.faceImgData_);
}

void ForEachTile(AppData& apdat, const std::function<void(MapchipMain&)>& visit) {
    for (const auto& row : apdat.mapchipMain_) {
        for (const auto& tile : row) visit(Require(tile));
    }
}

// Starting

template <typename... Rows>
void ResetRows(const Table<Rows>&... tables) {
    const auto reset = [](const auto& table) {
        for (auto& row : table) row.NewGame();
    };
    (reset(tables), ...);
}

/// What stands on the first map is owned from the start, and not announced as new.
void OwnStandingFacility(MapchipMain& tile) {
    TenantData* type = tile.tenant_ ? tile.tenant_->GetTenantData() : nullptr;
    if (!type || !type->Check(TenantData::FLAG_BUILDABLE)) return;
    type->ChangeState(TenantData::STATE_HAVE);
    type->new_ = false;
}

// Saving

void WriteBlock(Property& save, int block, const std::function<void(OutputStream&)>& write) {
    ByteArrayOutputStream os;
    write(os);
    save.bins[block] = os.ToByteArray();
}

void WriteDelayEvents(AppData& apdat, OutputStream& os) {
    StreamUtil::WriteInt(os, apdat.delayEvents_.Size());
    for (const DelayEvent& event : apdat.delayEvents_) {
        apdat.saveLine_ = LINE_BEFORE_DELAY_EVENT;
        event.Serialize(os);
        apdat.saveLine_ = LINE_AFTER_DELAY_EVENT;
    }
    apdat.saveLine_ = LINE_AFTER_DELAY_EVENTS;
}

void WriteBlocks(AppData& apdat) {
    Property& save = apdat.Save();
    WriteBlock(save, AppData::SAVEB_GAME_DELAY_EVENTS,
               [&](OutputStream& os) { WriteDelayEvents(apdat, os); });
    ForEachSavedTable(apdat, [&](int block, const auto& table) {
        WriteBlock(save, block, [&](OutputStream& os) {
            if (block == AppData::SAVEB_DATA_TRAININGDATA) StreamUtil::WriteInt(os, table.Size());
            for (const auto& row : table) row.Serialize(os);
        });
    });
    WriteBlock(save, AppData::SAVEB_GAME_CAMERA,
               [](OutputStream& os) { GameCamera::GetInstance().Serialize(os); });
    WriteBlock(save, AppData::SAVEB_GAME_MAPCHIPMAIN,
               [&](OutputStream& os) { ForEachTile(apdat, [&](MapchipMain& tile) { tile.Serialize(os); }); });
    WriteBlock(save, AppData::SAVEB_GAME_SCHOOLMANAGER,
               [](OutputStream& os) { SchoolManager::GetInstance().Serialize(os); });
    WriteBlock(save, AppData::SAVEB_GAME_USERDATA,
               [](OutputStream& os) { UserData::GetInstance().Serialize(os); });
    WriteBlock(save, AppData::SAVEB_GAME_USERDATA_MONTHPLAYDATA,
               [](OutputStream& os) { UserData::GetInstance().Serialize_monthPlayData(os); });
    WriteBlock(save, AppData::SAVEB_DATA_TEAMDATA_CPUNAMES, TeamData::Serialize_cpuNames);
    if (auto service = OnlineLayer::GetInstance().WriteGameServiceState())
        save.bins[AppData::SAVEB_ORVANE_SERVICE] = std::move(service);
}

// Loading

bool HasBlock(const Property& save, int block) {
    return save.bins[block] && !save.bins[block]->empty();
}

/// Rows and tiles are stored without a count, so bytes left over are the only sign of a save that was
/// made with a longer table or a larger map.
void ReadBlock(const Property& save, int block, const std::function<void(InputStream&)>& read) {
    ByteArrayInputStream is(save.bins[block].value_or(Bytes()));
    try {
        read(is);
    } catch (const std::exception& e) {
        throw IOException(
            fmt::format("block {} of the save cannot be read: {}", block, DescribeException(e)));
    }
    if (is.Available() > 0) throw IOException(fmt::format("block {} of the save is too long", block));
}

void ReadEventCounts(AppData& apdat) {
    apdat.eventNum_ = apdat.Save().pros[AppData::SAVEP_EVENT_NUM].ints;
    if (apdat.eventNum_.Size() > apdat.eventData_.Size()) {
        throw IOException(fmt::format("the save counts {} events, but the game has only {}",
                                      apdat.eventNum_.Size(), apdat.eventData_.Size()));
    }
    apdat.eventNum_.SetSize(apdat.eventData_.Size());
}

void ReadDelayEvents(AppData& apdat, InputStream& is) {
    apdat.delayEvents_.Clear();
    const int count = StreamUtil::ReadInt(is);
    if (count < 0) throw IOException("the save has a negative number of waiting events");
    for (int i = 0; i < count; ++i) {
        DelayEvent event;
        event.Deserialize(is);
        apdat.delayEvents_.Add(std::move(event));
    }
}

int ReadTrainingCount(const Property& save, InputStream& is) {
    const bool counted = save.ints[AppData::SAVEI_SAVEVER] >= COUNTED_TRAINING_VERSION;
    return counted ? StreamUtil::ReadInt(is) : UNCOUNTED_TRAINING_ROWS;
}

void ReadBlocks(AppData& apdat) {
    const Property& save = apdat.Save();
    ReadBlock(save, AppData::SAVEB_GAME_DELAY_EVENTS, [&](InputStream& is) { ReadDelayEvents(apdat, is); });
    ForEachSavedTable(apdat, [&](int block, const auto& table) {
        // Older saves have no faces.
        if (block == AppData::SAVEB_DATA_FACEIMG && !HasBlock(save, block)) return;
        ReadBlock(save, block, [&](InputStream& is) {
            const int rows =
                block == AppData::SAVEB_DATA_TRAININGDATA ? ReadTrainingCount(save, is) : table.Size();
            for (int id = 0; id < rows; ++id) table[id].Deserialize(is);
        });
    });
    if (HasBlock(save, AppData::SAVEB_DATA_TEAMDATA_CPUNAMES)) {
        ReadBlock(save, AppData::SAVEB_DATA_TEAMDATA_CPUNAMES, TeamData::Deserialize_cpuNames);
    } else {
        // An older save: its schools' players take names anew when the club next meets them.
        for (TeamData& team : apdat.teamData_) team.cpuNames_.Clear();
    }
    ReadBlock(save, AppData::SAVEB_GAME_CAMERA,
              [](InputStream& is) { GameCamera::GetInstance().Deserialize(is); });
    ReadBlock(save, AppData::SAVEB_GAME_MAPCHIPMAIN,
              [&](InputStream& is) { ForEachTile(apdat, [&](MapchipMain& tile) { tile.Deserialize(is); }); });
    ReadBlock(save, AppData::SAVEB_GAME_SCHOOLMANAGER,
              [](InputStream& is) { SchoolManager::GetInstance().Deserialize(is); });
    ReadBlock(save, AppData::SAVEB_GAME_USERDATA,
              [](InputStream& is) { UserData::GetInstance().Deserialize(is); });
    ReadBlock(save, AppData::SAVEB_GAME_USERDATA_MONTHPLAYDATA,
              [](InputStream& is) { UserData::GetInstance().Deserialize_monthPlayData(is); });
}

void ResolveStoredIds(AppData& apdat) {
    ForEachTile(apdat, [](MapchipMain& tile) { tile.Deserialize_final(); });
    SchoolManager::GetInstance().Deserialize_final();
}

/// Each facility's "before the last recomputation" row, as the save holds it.
Vector<Array<int, Tenant::TENANTPARAM_MAX>> OldParamRows() {
    Vector<Array<int, Tenant::TENANTPARAM_MAX>> rows;
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        Array<int, Tenant::TENANTPARAM_MAX> row{};
        for (int id = 0; id < Tenant::TENANTPARAM_MAX; ++id) row[id] = tenant->Get_oldParam(id);
        rows.Add(row);
    }
    return rows;
}

void RefreshAfterLoad() {
    UserData& udat = UserData::GetInstance();
    MapMain::Update_seasonMapchip();
    // The map refresh recomputes every facility but announces nothing, so the game did not change: the rows
    // from before the last recomputation stay as saved, and saving again writes the same bytes.
    const auto oldParams = OldParamRows();
    // The school's points follow the facilities only when the map changes, and a facility raised since then
    // (a level, an item) must not raise them just because the game was loaded.
    auto& fixedPoints = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX];
    const auto savedFixedPoints = fixedPoints;
    MapMain::Update_mapchipBaseInfo(false, nullptr);
    fixedPoints = savedFixedPoints;
    const auto& tenants = SchoolManager::GetInstance().tenantList_;
    for (int i = 0; i < tenants.Size() && i < oldParams.Size(); ++i) {
        for (int id = 0; id < Tenant::TENANTPARAM_MAX; ++id) tenants[i]->Set_oldParam(id, oldParams[i][id]);
    }
    TournamentData::Ch_tournamentEnemyDataAll();
    udat.Replenish_stamem_lessThan9();
    udat.Proc_returnDormitoryRegist();
    udat.Proc_returnSummerG3TournamentEntry();
}

/// None while the school keeps the table's name, so that the list of saves and the loaded game name it in the
/// language of their day.
std::string StoredSchoolName(const Property& save) {
    const TeamData* own = TeamData::data_heroTeamData;
    return own ? own->Get_playersName() : save.strs[AppData::SAVES_NAME];
}

void MakeSlotCurrent(AppData& apdat, int slot) {
    AppData::currentSaveSlot_ = slot;
    apdat.sysSave_.ints[AppData::SYSSAVEI_CURRENT_SAVE] = slot;
    apdat.SaveSystem();
}

}  // namespace

Property AppData::DefaultGameSave() {
    Property save({Property()}, Vector<int>::Filled(SAVEI_END), {FIRST_MONEY},
                  Vector<std::string>::Filled(SAVES_END), Vector<Bytes>::Filled(SAVEB_END));
    save.ints[SAVEI_SAVEVER] = SAVEDATA_VERSION;
    save.ints[SAVEI_MONTH] = FIRST_MONTH;
    save.ints[SAVEI_RIDE_TALK_CHARA] = -1;
    save.ints[SAVEI_SHOTINFO] = 1;
    save.ints[SAVEI_QUALITY] = QUALITY_MIDDLE;
    return save;
}

Property AppData::ParseGameSave(ByteView record) {
    Property save = DefaultGameSave();
    save.Load(record);
    const auto within = [&](int index, int end) { return save.ints[index] >= 0 && save.ints[index] < end; };
    const bool hasDate =
        save.ints[SAVEI_YEAR] >= 0 && within(SAVEI_MONTH, MONTHS) && within(SAVEI_WEEK, WEEKDAY_NUM);
    if (!hasDate || !HasBlock(save, SAVEB_GAME_USERDATA)) throw IOException("the record is not a game save");
    return save;
}

void AppData::NewGame(int slot, const std::string& name) {
    MakeSlotCurrent(*this, slot);
    save_ = DefaultGameSave();
    save_->strs[SAVES_NAME] = name;
    eventNum_ = Vector<int>::Filled(eventData_.Size());
    delayEvents_.Clear();
    NewData();
    UserData::GetInstance().NewGame();
    if (frmTitle_) save_->ints[SAVEI_GAMEMODE] = frmTitle_->setGameMode_;
    OnlineLayer::GetInstance().OnNewGame();
    SaveSystem();
}

void AppData::NewData() {
    SchoolManager::GetInstance().Init();
    // A map that will not build is not passed over: a game without its school cannot be played, and the
    // failure names the file.
    MapMain::CreateMap();
    ResetRows(sponsorData_, tournamentData_, trainingData_, clubActivityData_, itemData_, dormitoryMealData_,
              generationData_, skillData_, playerData_, teamData_, tenantData_);
    ForEachTile(*this, OwnStandingFacility);
    ResetRows(managerData_, extendData_, faceImgData_, schoolPointLvUpData_, nameValueBonusData_,
              associationCommentData_, playerCommentData_, playerPersonalityData_, specialConnerData_,
              trainingCombiData_, tutorialData_);

    GameCamera& schoolCamera = GameCamera::GetInstance();
    schoolCamera.Init();
    if (frmRodovovi_) frmRodovovi_->ChangeState(RodovoviForm::STATE_MAIN);
    schoolCamera.SetMapMainBasePos();
}

void AppData::SaveGame(bool isAuto) {
    saveLine_ = LINE_START;
    Property& save = Save();
    save.ints[SAVEI_SAVEVER] = SAVEDATA_VERSION;
    save.pros[SAVEP_EVENT_NUM].ints = eventNum_;
    saveLine_ = LINE_BLOCKS;
    WriteBlocks(*this);
    Property stored = save;
    stored.strs[SAVES_NAME] = StoredSchoolName(save);
    // A record that the title found damaged is copied aside first, so that its bytes outlive a game
    // continued from the slot's other save.
    RecordStore::WriteRecord(RS_SYSTEM, PlaceOf(currentSaveSlot_, isAuto).record, stored.ToByteArray());
    saveLine_ = LINE_RECORD_WRITTEN;

    SetSlotSummary(currentSaveSlot_, isAuto, stored);
    saveLine_ = LINE_SYSTEM_SAVE;
    try {
        WriteSystemSave();
    } catch (const std::exception&) {
        throw IOException("the list of saves could not be written", std::current_exception());
    }

    if (isAuto) return;
    SaveGame(true);
    if (MyConfig::DEBUG) LoadGame(currentSaveSlot_, false);
}

void AppData::LoadGame(int slot, bool isAuto) {
    save_ = ParseGameSave(RecordStore::ReadRecord(RS_SYSTEM, PlaceOf(slot, isAuto).record));
    // Building the first map already asks which events have run.
    ReadEventCounts(*this);
    NewData();
    ReadBlocks(*this);
    ResolveStoredIds(*this);
    if (const TeamData* own = TeamData::data_heroTeamData) save_->strs[SAVES_NAME] = own->Get_name();
    // Only now, so that a failed load changes nothing that is stored.
    MakeSlotCurrent(*this, slot);
    RefreshAfterLoad();
    OnlineLayer::GetInstance().OnGameLoaded(save_->bins[SAVEB_ORVANE_SERVICE].value_or(Bytes()));
}

void AppData::LoadGame_monthPlayData(int slot, bool isAuto) {
    MakeSlotCurrent(*this, slot);
    const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, PlaceOf(slot, isAuto).record);
    if (record.empty()) return;
    save_ = ParseGameSave(record);
    if (!HasBlock(*save_, SAVEB_GAME_USERDATA_MONTHPLAYDATA)) return;
    ReadBlock(*save_, SAVEB_GAME_USERDATA_MONTHPLAYDATA,
              [](InputStream& is) { UserData::GetInstance().Deserialize_monthPlayData(is); });
}

}  // namespace game
