/*
 * Moves save bytes between the record store, cloud slots, the data folder and the developers'
 * tools. An upload runs in two steps: the content is queued and a put request sent, then the
 * server's grant event picks the content out of the queue and hands it to the OSS manager. The
 * queue and the event subscription are static and change together, so that the client listens only
 * while something waits. Local copies go through one name check that keeps them in the data
 * folder, and their file errors are swallowed.
 */
#include "online/cloud/tovik_data.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/http.h"
#include "online/cloud/oss_manager.h"
#include "online/cloud/path_kit.h"
#include "online/cloud/save_package.h"
#include "online/publisher/conversions.h"
#include "online/publisher/event_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace online::cloud {

namespace {

constexpr char BACKSPACE = '\b';
constexpr int MASTER_DATA_RECORD = 2;
constexpr const char* MASTER_DATA_LIST = "scr.inf";
constexpr const char* EXTERNAL_SAVE_EXTENSION = ".save";

/// The file of the data folder of that name, or none for a name that would leave the folder.
std::optional<std::string> LocalPath(const std::string& name) {
    // Separators are refused as well as names that IsContained rejects, so a subfolder cannot be
    // named: "sub/a.sav" gives none. Callers treat none as nothing to do.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        !platform::Files::IsContained(name)) {
        return std::nullopt;
    }
    return PathKit::RESROOT() + name;
}

std::string Replace(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

}  // namespace

Bytes TovikData::GetPlayerNetData() {
    return SavePackage::FromRecordStore();
}

void TovikData::SavePlayerNetData(int slotNum, int64_t gold, const std::string& gameDate,
                                  const std::string& fileName) {
    SaveData(GetPlayerNetData(), slotNum, gold, gameDate, fileName);
}

std::string TovikData::ScordName(int slotNum) {
    const OssManager* oss = OssManager::Current();
    // The ids come from the manager's link, so without a manager the name is empty; SaveDataToOss
    // returns early in that same case.
    if (!oss) return "";
    return std::to_string(oss->Link().GameId()) + "_" + std::to_string(oss->Link().PlayerId()) + "_slotNum" +
           std::to_string(slotNum + 1);
}

void TovikData::SaveData(const Bytes& bytes, int slotNum, int64_t gold, const std::string& gameDate,
                         const std::string& fileName) {
    std::string cleaned = fileName;
    // Only the file name sent with the request is cleaned; the object name is built from ids and
    // the slot number.
    std::erase(cleaned, BACKSPACE);
    SaveDataToOss(bytes, ScordName(slotNum), gold, gameDate, cleaned);
}

void TovikData::SaveDataToOss(const Bytes& content, const std::string& scordWholeName, int64_t gold,
                              const std::string& gameDate, const std::string& fileName) {
    OssManager* oss = OssManager::Current();
    // Nothing may be queued without a manager: no request would go out, so no grant would come to
    // take the content off again.
    if (!oss) return;
    // One subscription serves all waiting uploads. A second one would handle the same grant twice
    // and take two contents off the queue.
    if (!_serverAllowSaveToOss) {
        _serverAllowSaveToOss = publisher::EventManager::Subscribe(UPLOAD_GRANT_EVENT);
        _serverAllowSaveToOss->Handler(OnUploadGranted);
    }
    // Queued before the request is made, so the content is in place however soon the answer comes.
    waitingContents_.push_back({scordWholeName, content});
    oss->Link().RequestSaveScord(fileName, scordWholeName, gold, gameDate);
}

void TovikData::OnUploadGranted(const std::vector<std::any>& arguments) {
    // A missing argument or one of another type throws here, before the queue is touched. any_cast
    // needs the exact type: an int64_t id would not pass as int32_t.
    const auto operateId = std::any_cast<int32_t>(arguments.at(0));
    const auto& bucket = std::any_cast<const std::string&>(arguments.at(1));
    const auto& key = std::any_cast<const std::string&>(arguments.at(2));
    if (waitingContents_.empty()) return;
    // The server answers put requests in order, so a grant belongs to the oldest content waiting. When
    // it names the object of a later one instead, the answers to those before it were lost with a
    // connection, and they are dropped; a grant under a name of the server's own goes to the oldest.
    const auto named = std::ranges::find(waitingContents_, key, &WaitingUpload::name);
    // With A, B and C waiting, a grant for B uploads B, drops A and leaves C, while a grant for an
    // unknown name uploads A.
    const auto granted = named == waitingContents_.end() ? waitingContents_.begin() : named;
    // The bytes are moved out first because the erase destroys the entry. Its range ends one past
    // the granted entry, so that one leaves the queue too.
    const Bytes content = std::move(granted->content);
    waitingContents_.erase(waitingContents_.begin(), std::next(granted));
    if (waitingContents_.empty()) StopListening();
    if (OssManager* oss = OssManager::Current()) oss->UpLoadToOss(operateId, bucket, key, content);
}

void TovikData::DropWaitingUpload() {
    // A refusal may find the queue already empty, and pop_front on an empty deque is undefined.
    if (waitingContents_.empty()) return;
    waitingContents_.pop_front();
    if (waitingContents_.empty()) StopListening();
}

void TovikData::StopListening() {
    if (!_serverAllowSaveToOss) return;
    // Held here: the listener may be the handler that is running.
    const auto subscriber = std::move(_serverAllowSaveToOss);
    _serverAllowSaveToOss = nullptr;
    subscriber->Unsubscribe();
}

int32_t TovikData::CheckMD5(const std::string& fileName, ByteView data) {
    const std::string digest = publisher::DataHelper::GetMD5HashFromByteArry(Bytes(data.begin(), data.end()));
    const OssManager* oss = OssManager::Current();
    if (!oss) return -1;
    // The first listed slot with this file name decides the result; later ones are not looked at.
    for (const auto& [operateId, scord] : oss->GetScordList()) {
        if (scord->scordFileName() != fileName) continue;
        return scord->md5 == digest ? 0 : operateId;
    }
    return -1;
}

std::optional<Bytes> TovikData::LoadDataFromLocal(const std::string& fileName) {
    const auto path = LocalPath(fileName);
    if (!path) return std::nullopt;
    // A file that fails to read and a refused name both come back as none, so the caller cannot
    // tell them apart.
    try {
        return platform::Files::Read(*path);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

void TovikData::SaveDataToLocal(ByteView content, const std::string& saveFileName) {
    SaveDataLocalByName(content, saveFileName);
}

void TovikData::SaveDataLocalByName(ByteView bytes, const std::string& name) {
    const auto path = LocalPath(name);
    if (!path) return;
    try {
        platform::Files::Write(*path, bytes);
    } catch (const platform::FileError&) {
        // A copy that cannot be written is simply not kept.
    }
}

void TovikData::DelScordFromLocal(const std::string& fileName) {
    const auto path = LocalPath(fileName);
    if (!path) return;
    try {
        platform::Files::Remove(*path);
    } catch (const platform::FileError&) {
        // What cannot be deleted stays; the next delete of the slot tries again.
    }
}

std::string TovikData::getDate() {
    // The calendar counts months from 0, hence the 1 added below: May is 4 and prints as 05.
    const framework::JCalendar now;
    return fmt::format("{}.{:02}.{:02}_{:02}", now.Get(framework::JCalendar::YEAR),
                       now.Get(framework::JCalendar::MONTH) + 1, now.Get(framework::JCalendar::DAY_OF_MONTH),
                       now.Get(framework::JCalendar::HOUR_OF_DAY));
}

std::string TovikData::DataFolderName() {
    // Trailing slashes go first so that the last path component is the folder itself:
    // "/data/my.game/" gives "my_game".
    std::string folder = PathKit::RESROOT();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return Replace(PathKit::getFileName(folder), '.', '_');
}

void TovikData::SaveBinByteToLocalServer() {
    const std::string host = platform::Preferences::GetString(UPLOAD_HOST_SETTING);
    if (host.empty()) return;
    // Built outside the try below, so a failure to read the store reaches the caller while a
    // failed post does not.
    const Bytes package = GetPlayerNetData();
    const std::string date = getDate();
    // Dots are replaced in the name only. For the folder my_game at 2017.05.03_14 the name is
    // my_game_2017_05_03_14, while the date parameter keeps its dots.
    const std::string name = Replace(DataFolderName() + "_" + date, '.', '_');
    const std::string url = host + UPLOAD_PATH + "file=" + name + "&index=0&date=(" + date + ")";
    const Bytes piece(package.begin(), package.begin() + std::min<size_t>(package.size(), PIECE_BYTES));
    try {
        framework::Http::Connect(url, piece, true);
    } catch (const std::exception&) {
        // A developer tool: a failed post is tried again by hand.
    }
}

void TovikData::SaveDataToAndroidExternDir(ByteView /*content*/) {
    SaveBinByteToLocalServer();
}

void TovikData::SaveDataToAndroidExternDir_2(ByteView content) {
    std::string saved;
    framework::OrvanePlugin::SaveToSd(DataFolderName() + EXTERNAL_SAVE_EXTENSION, content, saved);
}

void TovikData::DownloadPlayerNetData(const std::string& fileName) {
    const std::string share = platform::Preferences::GetString(SHARE_SETTING);
    if (!share.empty() && platform::Files::IsContained(fileName)) {
        try {
            if (auto bytes = platform::Files::Read(share + "/" + fileName))
                TestDownloadNetPlayerData = *bytes;
        } catch (const platform::FileError&) {
            // An unreadable share leaves the last package in place.
        }
    }
    if (OssManager* oss = OssManager::Current()) oss->isDownLoadDataPrepared(true);
}

void TovikData::SaveListedMasterData() {
    using framework::RecordStore;
    framework::ReadingContentFile(RecordStore::GetResourceFileName(MASTER_DATA_RECORD), [] {
        framework::JarInflater jar(RecordStore::ReadRecord(RecordStore::RESOURCE_STORE, MASTER_DATA_RECORD));
        const auto names = framework::StringUtil::LoadStringArray(jar, MASTER_DATA_LIST, true);
        if (names) {
            // The names come from the archive's own list and still pass the check in LocalPath, so
            // an entry whose name holds a slash is not written.
            for (const std::string& name : *names) SaveSingleTxt(jar, name);
        }
        jar.Close();
    });
}

void TovikData::SaveSingleTxt(const framework::JarInflater& jar, const std::string& name) {
    // A listed name without an entry in the archive is passed over, and the caller's loop goes on
    // with the rest.
    if (const auto data = jar.GetData(name)) SaveDataLocalByName(*data, name);
}

TovikData& TovikData::GetInstance() {
    if (!instance) instance = std::make_unique<TovikData>();
    return *instance;
}

void TovikData::SaveData(const std::string& saveLocalPayStorge) {
    // This overload has nothing to do with cloud slots: it keeps one string in the preferences,
    // where each call replaces the last, and ReadData returns it.
    platform::Preferences::SetString(STORE_DATA_KEY, saveLocalPayStorge);
}

std::string TovikData::ReadData() {
    return platform::Preferences::GetString(STORE_DATA_KEY);
}

}  // namespace online::cloud
