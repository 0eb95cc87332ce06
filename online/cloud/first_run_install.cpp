#include "online/cloud/first_run_install.h"

#include <exception>
#include <string>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/record_store.h"
#include "framework/io/scratch_pad.h"
#include "game/shell/app_data.h"
#include "online/cloud/path_kit.h"
#include "online/cloud/save_package.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace online::cloud {

using framework::RecordStore;
using game::AppData;

namespace {

constexpr int SAVE_STORE = AppData::RS_SYSTEM;
constexpr int SYSTEM_RECORD = AppData::RSSYS_SYSSAVE;
constexpr int FIRST_MANUAL_RECORD = AppData::RSSYS_SAVE1;
constexpr const char* RECORD_FOLDER = "rs";
constexpr const char* PREPARED_RECORD_FILE = "rs/000";

std::string DataPath() {
    if (const auto* app = framework::IApplication::GetCurrentApp()) return app->GetDataPath();
    return PathKit::RESROOT().substr(0, PathKit::RESROOT().size() - 1);
}

/// Throws unless every block is there and every non-empty game-save block is a game save.
void CheckGameSaves(const Vector<std::optional<Bytes>>& blocks, int first) {
    for (int i = 0; i < blocks.Size(); ++i) {
        if (!blocks[i])
            throw framework::IOException("block " + std::to_string(i) + " of the package is missing");
        if (i >= first && !blocks[i]->empty()) AppData::ParseGameSave(*blocks[i]);
    }
}

void InstallGameSave(const std::optional<Bytes>& save) {
    if (!save || save->empty()) throw framework::IOException("the package holds no game save");
    AppData::ParseGameSave(*save);
    RecordStore::WriteRecord(SAVE_STORE, FIRST_MANUAL_RECORD, *save);
    AppData& apdat = AppData::GetInstance();
    apdat.RebuildSlotSummaries();
    apdat.SaveSystem();
}

void InstallAllRecords(const Vector<std::optional<Bytes>>& records) {
    if (records.IsEmpty()) return;
    CheckGameSaves(records, FIRST_MANUAL_RECORD);
    const RecordStore store = RecordStore::OpenRecordStore(SAVE_STORE);
    for (int rcId = FIRST_MANUAL_RECORD; rcId < records.Size(); ++rcId) {
        store.WriteRecord(rcId, *records[rcId]);
    }
    // The game-wide system save keeps the new summaries, while the package's own system save replaces
    // the stored one.
    AppData& apdat = AppData::GetInstance();
    apdat.RebuildSlotSummaries();
    apdat.SaveSystem();
    store.WriteRecord(SYSTEM_RECORD, *records[SYSTEM_RECORD]);
    store.CloseRecordStore();
}

}  // namespace

TovikForVezuzu& TovikForVezuzu::GetInstance() {
    if (!instance) instance.reset(new TovikForVezuzu());
    return *instance;
}

std::function<bool()> TovikForVezuzu::FirstTimeCopyStorage() {
    enum class Step { Read, AwaitStores };
    auto step = std::make_shared<Step>(Step::Read);
    auto package = std::make_shared<std::optional<Bytes>>();
    return [step, package] {
        switch (*step) {
            case Step::Read:
                if (!USEVEZUZU ||
                    platform::Preferences::GetInt(INSTALLED_VERSION_KEY) == vezuzugaojizhanghaoNum) {
                    return false;
                }
                // The streaming assets are plain files here, so the package is read at once.
                *package = platform::Files::Read(PathKit::GetStreamingPathByExt(PREPARED_SET, ""));
                *step = Step::AwaitStores;
                if (!IsCreateRecordStoreOK) return true;
                [[fallthrough]];
            case Step::AwaitStores:
                if (*package && !(*package)->empty() && ChangeStreamDownloadToStorge(**package)) {
                    platform::Preferences::SetInt(INSTALLED_VERSION_KEY, vezuzugaojizhanghaoNum);
                }
                return false;
        }
        return false;
    };
}

void TovikForVezuzu::SaveStreamDownloadData(ByteView recv_) {
    const std::string path = DataPath() + "/" + PREPARED_SET;
    PathKit::CreateDirIfNotExists(path);
    platform::Files::Write(path, recv_);
}

bool TovikForVezuzu::ChangeStreamDownloadToStorge(ByteView recv_) {
    try {
        PathKit::CreateDirIfNotExists(DataPath() + "/");
        PathKit::CreateDirIfNotExists(DataPath() + "/" + RECORD_FOLDER + "/");
        const int recordCount = RecordStore::OpenRecordStore(SAVE_STORE).GetNumRecords();
        const SavePackage contents = SavePackage::ReadMarked(recv_, recordCount);
        if (SavePackage::IsGameSaveMarker(contents.marker)) {
            InstallGameSave(contents.blocks[0]);
        } else if (contents.marker == SavePackage::MARKER_SCRATCH) {
            CheckGameSaves(contents.blocks, contents.blocks.Size());
            for (int pad = 0; pad < SavePackage::SCRATCH_BLOCKS; ++pad) {
                framework::ScratchPad::WriteByteArray(pad, 0, *contents.blocks[pad]);
            }
        } else if (contents.marker == SavePackage::MARKER_ALL_RECORDS) {
            InstallAllRecords(contents.blocks);
        } else {
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        framework::Log::Println(framework::DescribeException(e));
        return false;
    }
}

std::optional<Bytes> TovikForVezuzu::GetStreamStorge() {
    try {
        return platform::Files::Read(PathKit::GetStreamingPathByExt(PREPARED_RECORD_FILE, "1"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace online::cloud
