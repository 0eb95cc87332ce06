// AppData: the system save, which holds what belongs to no single game.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/io/record_store.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/shell/online_layer.h"
#include "game/state/club/club_constants.h"

namespace game {

namespace {

constexpr int DEFAULT_SOUND_LEVEL = 3;
constexpr int ERROR_LOG_LENGTH = 1024;

/// The loader thread and the main thread both write the system save.
constinit std::mutex writeLock;

}  // namespace

void AppData::InitSystemSaveData() {
    Property save({}, Vector<int>::Filled(SYSSAVEI_END), Vector<int64_t>::Filled(SYSSAVEL_END),
                  Vector<std::string>::Filled(SYSSAVES_END), Vector<Bytes>::Filled(SYSSAVEB_END));
    save.ints[SYSSAVEI_VER] = APPLI_VERSION;
    save.ints[SYSSAVEI_BGM_LEVEL] = DEFAULT_SOUND_LEVEL;
    save.ints[SYSSAVEI_SE_LEVEL] = DEFAULT_SOUND_LEVEL;
    save.ints[SYSSAVEI_PADMODE] = 1;
    for (int i = 0; i < ClubConstants::STARTMEMBER_NUM; ++i) save.ints[SYSSAVEI_CLEARPOINT_PDATA00 + i] = i;
    save.lngs[SYSSAVEL_NB_SEV_SECOND] = -1;
    save.lngs[SYSSAVEL_NB_DEV_SECOND] = -1;
    save.strs[SYSSAVES_HIGHSCORE_NAME] = NO_RECORD_NAME;
    save.strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = NO_RECORD_NAME;
    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        for (const bool isAuto : {false, true}) {
            save.ints[PlaceOf(slot, isAuto).date] = NO_SAVE_DATE;
            save.strs[PlaceOf(slot, isAuto).money] = "5000";
        }
    }
    sysSave_ = std::move(save);
}

bool AppData::LoadSystem() {
    // An interrupted first start leaves the record there, but empty.
    const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
    if (record.empty()) return false;
    InitSystemSaveData();
    sysSave_.Load(record);
    return true;
}

bool AppData::SaveSystem() {
    try {
        auto serviceState = OnlineLayer::GetInstance().WriteServiceState();
        const std::lock_guard lock(writeLock);
        if (serviceState) sysSave_.bins[SYSSAVEB_ORVANE_SERVICE] = std::move(serviceState);
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, sysSave_.ToByteArray());
        return true;
    } catch (const std::exception& e) {
        Log::DebugLog("could not write the system save: " + DescribeException(e));
        return false;
    }
}

void AppData::SetSlotSummary(int slot, bool isAuto, const Property& game) {
    const SavePlace place = PlaceOf(slot, isAuto);
    sysSave_.ints[place.date] =
        game.ints[SAVEI_YEAR] * DATE_YEAR + game.ints[SAVEI_MONTH] * DATE_MONTH + game.ints[SAVEI_WEEK];
    sysSave_.strs[place.money] = std::to_string(game.lngs[SAVEL_MONEY]);
    sysSave_.strs[place.name] = game.strs[SAVES_NAME];
}

void AppData::RebuildSlotSummaries() {
    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        for (const bool isAuto : {false, true}) {
            const SavePlace place = PlaceOf(slot, isAuto);
            sysSave_.ints[place.date] = NO_SAVE_DATE;
            try {
                const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, place.record);
                if (!record.empty()) SetSlotSummary(slot, isAuto, ParseGameSave(record));
            } catch (const std::exception& e) {
                Log::Info(e);
            }
        }
    }
}

void AppData::AddErrorLog(const std::string& text) {
    std::string& log = sysSave_.strs[SYSSAVES_ERROR];
    log += text;
    log = StringEx::SubstringJ(log, std::max(0, StringEx::Length(log) - ERROR_LOG_LENGTH));
}

void AppData::LogSaveFailure(bool isAuto, const std::exception& error) {
    const int record = PlaceOf(currentSaveSlot_, isAuto).record;
    Log::DebugLog(fmt::format("could not write the {} save of slot {} (record {}): {}",
                              isAuto ? "automatic" : "manual", currentSaveSlot_ + 1,
                              RecordStore::GetFileName(RS_SYSTEM, record), DescribeException(error)));
}

std::string AppData::ReportSaveFailure(const std::exception& error) {
    LogSaveFailure(false, error);
    const std::string reason = DescribeException(error);
    const std::string text =
        MyFormBase::LT("セーブに失敗しました【<0>】<1>", std::to_string(saveLine_) + "\t" + reason);
    AddErrorLog(reason + ":" + text);
    // The error log waits for the next write when this one fails too.
    SaveSystem();
    return text;
}

}  // namespace game
