// BootForm: getting a system save, whatever state the device is in.
#include <fmt/format.h>

#include <optional>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "game/shell/app_data.h"
#include "game/shell/boot_form.h"
#include "game/shell/online_layer.h"

namespace game {

namespace {

// Gets the game a system save to start from. OpenSystemSave first tries to load the one in the
// store; when that fails, it uses the game saves to tell a first start from a loss, has a damaged
// record kept aside, and lets InitApp write the defaults. Keeping must come before InitApp, which
// saves to the same record. The steps share the AppData singleton, whose sysSave_ they fill, and
// the records of the RS_SYSTEM store.
constexpr int CURRENCY_YEN = 0;
constexpr int CURRENCY_GOLD = 1;

void AddMissingRecords() {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    // Starts at the number of records already there, so existing ones are left alone and a full
    // store gains none. AddRecord is given only a size, so the records have to be added in the
    // order of their numbers.
    for (int record = store.GetNumRecords(); record <= AppData::RSSYS_AUTO2; ++record) {
        store.AddRecord(record == AppData::RSSYS_SYSSAVE ? AppData::RSSYS_SIZE_SYSSAME
                                                         : AppData::RSSYS_SIZE_SAVE1);
    }
}

/// A debug build may ship with a game for the first slot, if that is free.
void ImportPackagedSave(AppData& apdat) {
    constexpr int HEADER_SIZE = 7;
    // Relies on the slot summaries having been rebuilt, since the date tells whether the slot is
    // taken.
    if (apdat.sysSave_.ints[AppData::SYSSAVEI_SAVE1_DATE] != AppData::NO_SAVE_DATE) return;
    try {
        auto file = Storage::Read(Storage::MEDIA_ASSETS, false, "save.bin");
        if (!file) return;
        ByteArrayInputStream stream(std::move(*file));
        // Read only to step over the header; the rest of the stream is the record.
        StreamUtil::Read(stream, HEADER_SIZE);
        const Bytes record = StreamUtil::Read(stream, true).value_or(Bytes());
        // Parsed before anything is written, so a file that makes this throw leaves the slot as it
        // was.
        const Property game = AppData::ParseGameSave(record);
        RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, record);
        apdat.SetSlotSummary(0, false, game);
        apdat.SaveSystem();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

}  // namespace

BootForm::SystemSave BootForm::OpenSystemSave(std::optional<std::string>* keptAs) {
    std::optional<std::string> damage;
    // Stays Read on a first start: LoadSystem answers false, no game save is found, and `damage`
    // stays empty, so nothing is logged or kept, yet InitApp still runs.
    SystemSave outcome = SystemSave::Read;
    try {
        if (AppData::GetInstance().LoadSystem()) return SystemSave::Read;
        // The first start leaves the record empty only until its next step, which writes the defaults.
        if (HasGameSave()) {
            // A size below zero means that there is no file; any other size is reported as an
            // empty record, as loading has just found nothing in it.
            const bool gone =
                RecordStore::OpenRecordStore(AppData::RS_SYSTEM).GetRecordSize(AppData::RSSYS_SYSSAVE) < 0;
            outcome = gone ? SystemSave::Missing : SystemSave::Damaged;
            damage = gone ? "its file is missing, though the game saves are there"
                          : "the record is empty, though the game saves are not";
        }
    } catch (const IOException& e) {
        // Only an IOException counts as damage. Any other exception leaves this method before
        // InitApp, so no defaults are written.
        outcome = SystemSave::Damaged;
        damage = DescribeException(e);
    }
    if (damage) {
        Log::DebugLog(
            fmt::format("the system save (record {}) cannot be read, so the settings and high "
                        "scores start from the defaults: {}",
                        SystemSaveFile(), *damage));
    }
    // A missing save has no file to keep. The copy is made even when the caller passes no
    // `keptAs`, which is set only in this case.
    if (outcome == SystemSave::Damaged) {
        const std::optional<std::string> kept = KeepDamagedSystemSave();
        if (keptAs) *keptAs = kept;
    }
    InitApp();
    return outcome;
}

std::optional<std::string> BootForm::KeepDamagedSystemSave() {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    // Kept now, so that the player is told where before the defaults are written over it.
    store.MarkDamaged(AppData::RSSYS_SYSSAVE);
    try {
        return store.KeepDamaged(AppData::RSSYS_SYSSAVE);
    } catch (const std::exception& e) {
        Log::DebugLog(fmt::format("the damaged system save (record {}) is left as it is: {}",
                                  SystemSaveFile(), DescribeException(e)));
        return std::nullopt;
    }
}

std::string BootForm::SystemSaveFile() {
    return RecordStore::GetFileName(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE);
}

bool BootForm::HasGameSave() {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    // Takes the game saves to be one unbroken run of record numbers, both ends included.
    for (int record = AppData::RSSYS_SAVE1; record <= AppData::RSSYS_AUTO2; ++record) {
        try {
            if (store.GetRecordSize(record) > 0) return true;
        } catch (const std::exception&) {
            return true;  // there is a file, though the game may not read it
        }
    }
    return false;
}

void BootForm::InitApp() {
    // The store has to exist before the online layer is told of it and before records are added.
    RecordStore::CreateRecordStore();
    OnlineLayer::GetInstance().OnRecordStoreCreated();
    AddMissingRecords();

    AppData& apdat = AppData::GetInstance();
    // The defaults go in first, then the currency and the slot summaries on top of them, so that
    // the one save below writes all three.
    apdat.InitSystemSaveData();
    apdat.sysSave_.ints[AppData::SYSSAVEI_CURRENCY] = Jp() ? CURRENCY_YEN : CURRENCY_GOLD;
    apdat.RebuildSlotSummaries();
    apdat.SaveSystem();
    // Comes last because it looks at the first slot's rebuilt date; it saves the system again if
    // it imports a game.
    if (Config::DEBUG) ImportPackagedSave(apdat);
}

}  // namespace game
