/*
 * Turns downloaded bytes into a checked set of records and then writes that set over the device's
 * save store. Check sorts the download into a bare game save, a package of one save or a package
 * of the whole store, and parses each record before keeping it. Apply comes second and relies on
 * that result: it copies the old games aside, writes the new records and brings the slot summaries
 * in memory into line. The lists of raw records and parsed games share the record number as their
 * index, and a record without bytes is left alone.
 */
#include "online/social/save_restore.h"

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "game/shell/app_data.h"
#include "online/cloud/first_run_install.h"
#include "online/social/save_transfer.h"

namespace online::social {

using framework::Config;
using framework::IOException;
using framework::RecordStore;
using game::AppData;
using online::cloud::TovikForVezuzu;

namespace {

// One past the last record, so that a record number can serve directly as an index.
constexpr int RECORD_COUNT = AppData::RSSYS_AUTO2 + 1;

// Packages from Android and iOS are accepted by every build; those of any other kind only by a
// build of the same kind.
bool IsCompatible(int packaged, int running) {
    return packaged == Config::APPLI_TYPE_ANDROID || packaged == Config::APPLI_TYPE_IOS ||
           packaged == running;
}

}  // namespace

Property SaveRestore::ParseSystemSave(ByteView record) {
    Property save(
        {}, Vector<int>::Filled(AppData::SYSSAVEI_END), Vector<int64_t>::Filled(AppData::SYSSAVEL_END),
        Vector<std::string>::Filled(AppData::SYSSAVES_END), Vector<Bytes>::Filled(AppData::SYSSAVEB_END));
    save.Load(record);
    return save;
}

namespace {

// Slots count from 0 within their own kind, so the first automatic record is slot 0 again, just
// like the first manual one.
AppData::SavePlace PlaceOfRecord(int record) {
    const bool isAuto = record >= AppData::RSSYS_AUTO1;
    return AppData::PlaceOf(record - (isAuto ? AppData::RSSYS_AUTO1 : AppData::RSSYS_SAVE1), isAuto);
}

}  // namespace

SaveRestore SaveRestore::Check(ByteView data, int appliType) {
    SaveRestore restore;
    restore.records_ = Vector<std::optional<Bytes>>::Filled(RECORD_COUNT);
    restore.games_ = Vector<std::optional<Property>>::Filled(RECORD_COUNT);
    if (data.empty()) return restore;

    // Parsing comes before storing, so a damaged game throws before its bytes are kept. An empty
    // blob is stored without a parsed game, which tells Apply to empty the slot; no blob at all
    // changes nothing.
    const auto takeGame = [&restore](int record, const std::optional<Bytes>& blob) {
        if (!blob) return;
        if (!blob->empty()) restore.games_[record] = AppData::ParseGameSave(*blob);
        restore.records_[record] = blob;
    };

    if (!SavePackage::IsPackage(data)) {
        takeGame(AppData::RSSYS_SAVE1, Bytes(data.begin(), data.end()));
        if (!restore.games_[AppData::RSSYS_SAVE1]) throw IOException("the download is no save");
        restore.content_ = Content::GAME_SAVE;
        return restore;
    }

    SavePackage package = SavePackage::Read(data);
    restore.package_ = Bytes(data.begin(), data.end());
    // The marker tells which slot the save came from, but it does not choose the target: a save
    // marked 11, the second automatic one, also lands in manual slot 1.
    if (package.marker >= 0) {
        if (package.blocks.Size() != 1 || !package.blocks[0] || package.blocks[0]->empty()) {
            throw IOException(fmt::format("a package of one save holds {} blobs", package.blocks.Size()));
        }
        takeGame(AppData::RSSYS_SAVE1, package.blocks[0]);
        restore.content_ = Content::GAME_SAVE;
    } else if (package.marker == SaveKind::ALL) {
        if (!IsCompatible(package.appliType, appliType)) {
            restore.content_ = Content::INCOMPATIBLE;
            return restore;
        }
        // Block 0 is the system save and must be present. Fewer blocks than records are allowed.
        if (package.blocks.IsEmpty() || package.blocks.Size() > RECORD_COUNT || !package.blocks[0]) {
            throw IOException(fmt::format("a save store of {} records", package.blocks.Size()));
        }
        restore.system_ = ParseSystemSave(*package.blocks[0]);
        restore.records_[AppData::RSSYS_SYSSAVE] = package.blocks[0];
        // A missing block within the package becomes an empty blob and clears its slot. Records
        // beyond the last block stay unset, so a package of three blocks leaves records 3 and up
        // as they are.
        for (int record = AppData::RSSYS_SAVE1; record < package.blocks.Size(); ++record) {
            takeGame(record, package.blocks[record] ? package.blocks[record] : Bytes());
        }
        restore.content_ = Content::WHOLE_STORE;
    } else {
        restore.content_ = Content::NOTHING;
    }
    return restore;
}

Vector<int> SaveRestore::WrittenRecords() const {
    Vector<int> written;
    for (int record = AppData::RSSYS_SAVE1; record < records_.Size(); ++record) {
        if (records_[record]) written.Add(record);
    }
    return written;
}

void SaveRestore::Apply(AppData& apdat, bool system) const {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    // A save received again, or sent by mistake, must not cost the player the game it replaces.
    for (const int record : WrittenRecords()) {
        // All copies are made before the first write below. An empty record holds no game worth
        // keeping.
        if (store.GetRecordSize(record) > 0) store.CopyAside(record, AppData::REPLACED_ENDING);
    }
    if (package_) TovikForVezuzu::SaveStreamDownloadData(*package_);
    for (int record = AppData::RSSYS_SAVE1; record < RECORD_COUNT; ++record) {
        if (!records_[record]) continue;
        store.WriteRecord(record, *records_[record]);
        const AppData::SavePlace place = PlaceOfRecord(record);
        if (games_[record]) {
            const bool isAuto = record >= AppData::RSSYS_AUTO1;
            apdat.SetSlotSummary(record - (isAuto ? AppData::RSSYS_AUTO1 : AppData::RSSYS_SAVE1), isAuto,
                                 *games_[record]);
        } else {
            // A record written empty has no game to summarise, so its date is reset and the slot
            // shows as unused.
            apdat.sysSave_.ints[place.date] = AppData::NO_SAVE_DATE;
        }
    }
    // With the system save, the downloaded record replaces the one in memory, including the
    // summaries set in the loop above. Without it, the device's own system save is kept and must
    // be stored here, or those new summaries would exist only in memory.
    if (system && system_) {
        store.WriteRecord(AppData::RSSYS_SYSSAVE, *records_[AppData::RSSYS_SYSSAVE]);
        // A later save of the system record must not bring the old one back.
        apdat.sysSave_ = *system_;
    } else if (!apdat.SaveSystem()) {
        throw IOException("the system save could not be written");
    }
}

}  // namespace online::social
