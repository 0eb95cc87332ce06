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
#include "platform/device.h"
#include "platform/files.h"

namespace game {

namespace {

constexpr int DEFAULT_SOUND_LEVEL = 3;
constexpr int ERROR_LOG_LENGTH = 1024;

/// The loader thread and the main thread both write the system save.
constinit std::mutex writeLock;

/// A path has no spaces to wrap at, so it stands on a line of its own, in letters small enough for most.
constexpr int PATH_TEXT_SIZE = 9;

/// The refusal of the system behind a failure, when a file is to blame.
std::optional<platform::FileError> FileErrorIn(const std::exception& error) {
    if (const auto* file = dynamic_cast<const platform::FileError*>(&error)) return *file;
    const auto* own = dynamic_cast<const Exception*>(&error);
    if (!own || !own->GetCause()) return std::nullopt;
    try {
        std::rethrow_exception(own->GetCause());
    } catch (const std::exception& cause) {
        return FileErrorIn(cause);
    }
}

/// The clock's last hour of a week, in its units; a step of the clock is far shorter.
constexpr int WEEK_END_REACH = AppData::WEEK_SECOND / 6;
/// The gate closes at 21:00, three hours into a month's last week, which begins at 18:00.
constexpr int GATE_CLOSED_IN_LAST_WEEK = 3 * WEEK_END_REACH;

/// The week's automatic save is written with the clock set back to where its last step began, just short of
/// the week's end, which the first step after loading passes; so is a save made again before that step. The
/// clock stands still nowhere else so near the end.
bool IsSavedAsTheWeekEnds(const Property& game) {
    const int time = game.ints[AppData::SAVEI_TIME];
    return time == game.ints[AppData::SAVEI_TIME_OLD] && time >= AppData::WEEK_SECOND - WEEK_END_REACH;
}

/// Once the gate has closed on a month's last day the month holds nothing more to do, and the empty school's
/// night runs on to the next month within a few seconds of loading, which begins by paying its upkeep.
bool IsSavedAsTheMonthEnds(const Property& game) {
    return game.ints[AppData::SAVEI_WEEK] == AppData::WEEKDAY_NUM - 1 &&
           game.ints[AppData::SAVEI_TIME] >= GATE_CLOSED_IN_LAST_WEEK;
}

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
        WriteSystemSave();
        return true;
    } catch (const std::exception& e) {
        Log::DebugLog("could not write the system save: " + DescribeException(e));
        return false;
    }
}

void AppData::WriteSystemSave() {
    auto serviceState = OnlineLayer::GetInstance().WriteServiceState();
    const std::lock_guard lock(writeLock);
    // Until the service has started it has nothing to say, and the state it wrote last is kept.
    if (serviceState) sysSave_.bins[SYSSAVEB_ORVANE_SERVICE] = std::move(serviceState);
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, sysSave_.ToByteArray());
}

bool AppData::SetSlotSummary(int slot, bool isAuto, const Property& game) {
    const SavePlace place = PlaceOf(slot, isAuto);
    const bool monthEnds = IsSavedAsTheMonthEnds(game);
    int year = game.ints[SAVEI_YEAR], month = game.ints[SAVEI_MONTH], week = game.ints[SAVEI_WEEK];
    if (monthEnds || IsSavedAsTheWeekEnds(game)) {
        if (++week == WEEKDAY_NUM) week = 0;
        if (week == 0 && ++month == MONTHS_IN_YEAR) {
            month = 0;
            ++year;
        }
    }
    sysSave_.ints[place.date] = year * DATE_YEAR + month * DATE_MONTH + week;
    sysSave_.strs[place.money] = std::to_string(game.lngs[SAVEL_MONEY]);
    sysSave_.strs[place.name] = game.strs[SAVES_NAME];
    return monthEnds;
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
                // Listed all the same, with the first date there is, so that the title names the save that it
                // cannot read rather than offer its place as empty.
                sysSave_.ints[place.date] = 0;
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

std::string AppData::SaveFailureReason(const std::exception& error) {
    const auto file = FileErrorIn(error);
    if (!file) return DescribeException(error);
    const std::string& path = file->Path();
    const std::string folder = platform::Device::ShortenedPath(path.substr(0, path.rfind('/')));
    const std::string shown = fmt::format("<si={}>{}</si>", PATH_TEXT_SIZE, folder);
    if (file->IsOutOfSpace()) return MyFormBase::LT("ディスクがいっぱいです。保存先：<br><0>", shown);
    if (file->IsAccessDenied()) return MyFormBase::LT("フォルダに書き込めません：<br><0>", shown);
    return MyFormBase::LT("フォルダに書き込めませんでした：<br><0>", shown);
}

std::string AppData::ReportSaveFailure(const std::exception& error) {
    LogSaveFailure(false, error);
    const std::string text = MyFormBase::LT("セーブに失敗しました【<0>】<1>",
                                            std::to_string(saveLine_) + "\t<br>" + SaveFailureReason(error));
    AddErrorLog(DescribeException(error) + ":" + text);
    // The error log waits for the next write when this one fails too.
    SaveSystem();
    return text;
}

}  // namespace game
