// The support screen's worker: the upload of a report and a package, and the download behind an inquiry
// code, each in pieces that a retry resumes from the first one that failed.
#include <fmt/format.h>

#include <cstring>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/online/http.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "online/social/save_restore.h"
#include "online/social/sp_form.h"

namespace online::social {

using framework::Config;
using framework::Http;
using framework::IOException;
using framework::Log;
using framework::RecordStore;
using game::AppData;

namespace {

// Does the transfers on the worker thread that StartWorker begins. Run picks the direction from
// state_, and Upload or Download first makes a list of pieces if there is none, then takes each
// piece off the front once it has gone through. An exception leaves the rest of the list in the
// form, so the next Run continues there. The result goes to the main thread through succeed_ and
// then working_, and the two counters feed the progress display.
constexpr int START_DELAY_MILLIS = 100;

/// The version of the system save as stored, or "e" when it cannot be read.
std::string StoredVersion() {
    try {
        // Parses the stored record and not the system save in memory, so the report tells what is
        // really in the store.
        const Property stored =
            SaveRestore::ParseSystemSave(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE));
        return std::to_string(stored.ints[AppData::SYSSAVEI_VER]);
    } catch (const std::exception& e) {
        Log::Info(e);
        return "e";
    }
}

// The callers append "&name=value" parts, so URL_SP must already have begun the query.
std::string CommonUrl() {
    return fmt::format("{}&ver={}", Config::URL_SP, AppData::APPLI_VERSION);
}

}  // namespace

std::string SpForm::MakeInfo(int kind, const std::string& readFailure) const {
    const std::string& error = apdat_->sysSave_.strs[AppData::SYSSAVES_ERROR];
    std::string info = "dev=" + apdat_->platform_;
    // Without an application object the package line stays in the report, with an empty value.
    info += "\npkg=" + (app_ ? app_->GetPackageName() : std::string());
    info += fmt::format("\nver={},{}", AppData::APPLI_VERSION, StoredVersion());
    info += "\nver_cfg=" + game::MyConfig::DEBUG_VERSION_STR;
    info += "\nerr=" + error + SaveKind::Label(kind);
    if (!readFailure.empty()) info += "<br>failed-read[" + readFailure + "]";
    return info;
}

void SpForm::MakeSendDataTask() {
    int kind = std::stoi(commands_[send_][CMD_ID]);
    SavePackage package;
    package.appliType = Config::APPLI_TYPE;
    std::string readFailure;
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    if (kind >= 0) {
        try {
            package.blocks.Add(store.ReadRecord(SaveKind::Record(kind)));
        } catch (const std::exception& e) {
            // The whole store then goes instead, so that support sees what could not be read.
            readFailure = framework::DescribeException(e);
            kind = SaveKind::ALL;
        }
    }
    // Takes the id from the row again, because kind may have become ALL above. The report thus
    // names the save that was asked for, while the marker tells what the package holds.
    const std::string info = MakeInfo(std::stoi(commands_[send_][CMD_ID]), readFailure);
    package.marker = kind;
    if (kind == SaveKind::SCRATCH) {
        package.blocks.Add(std::nullopt);
        package.blocks.Add(std::nullopt);
    } else if (kind == SaveKind::ALL) {
        for (int record = 0; record < store.GetNumRecords(); ++record)
            package.blocks.Add(store.ReadRecord(record));
    }
    // Assigned only when the package is complete. If a read throws before this, uploads_ stays
    // unset and a retry builds everything anew.
    uploads_ = CutUpload(info, package.ToBytes());
    // The remaining count first, so that the progress never reads a new total against an old count.
    remaining_ = static_cast<int>(uploads_->size());
    taskMax_ = static_cast<int>(uploads_->size());
}

std::string SpForm::UploadUrl(const UploadPiece& piece) const {
    return fmt::format("{}&file={}&index={}&date=({})&uid={}", CommonUrl(), piece.file, piece.index, date_,
                       str_uid_.value_or(""));
}

std::string SpForm::DownloadUrl() const {
    return CommonUrl() + LoadQuery(recvDataId_);
}

void SpForm::Run() {
    try {
        framework::JThread::Sleep(START_DELAY_MILLIS);
        if (state_ == STATE_SEND) Upload();
        if (state_ == STATE_RECV) Download();
        succeed_ = true;
    } catch (const std::exception& e) {
        Log::Info(e);
        succeed_ = false;
    }
    // Must stay the last step: once it is false, the main thread may read the result, drop the
    // pieces or start another worker.
    working_ = false;
}

void SpForm::Upload() {
    if (!uploads_) MakeSendDataTask();
    while (!uploads_->empty()) {
        const UploadPiece& piece = uploads_->front();
        Http::Connect(UploadUrl(piece), piece.body, true);
        // Removed only after Connect has returned, so a piece that failed is still at the front
        // and a retry sends it again.
        uploads_->pop_front();
        remaining_ = static_cast<int>(uploads_->size());
    }
}

void SpForm::Download() {
    // Skipped on a retry, so the bytes already in recv_ and the remaining plan are kept.
    if (!downloads_) {
        const int total = ParseDownloadSize(Http::Connect(DownloadUrl() + "&size=1", std::nullopt, false));
        downloads_ = PlanDownload(total);
        // Set before the total: a new total of 10 beside an old remaining count of 0 would show
        // 100% at the start.
        remaining_ = static_cast<int>(downloads_->size());
        taskMax_ = static_cast<int>(downloads_->size());
        recv_ = Bytes(total);
    }
    while (!downloads_->empty()) {
        const DownloadPiece piece = downloads_->front();
        const Bytes reply =
            Http::Connect(fmt::format("{}&pos={}&len={}", DownloadUrl(), piece.position, piece.length),
                          std::nullopt, false);
        // Comes before the length check, which would otherwise report a refusal as a reply of the
        // wrong size.
        CheckRefusal(reply);
        // Only a reply of exactly the planned length is copied, so the copy stays within the
        // piece's own range of recv_ and leaves no gap. Otherwise the piece stays in the list for
        // a retry.
        if (static_cast<int>(reply.size()) != piece.length) {
            throw IOException(fmt::format("asked for {} bytes at {}, received {}", piece.length,
                                          piece.position, reply.size()));
        }
        std::memcpy(recv_.data() + piece.position, reply.data(), reply.size());
        downloads_->pop_front();
        remaining_ = static_cast<int>(downloads_->size());
    }
}

}  // namespace online::social
