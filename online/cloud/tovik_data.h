// The bytes of cloud saves: the package a slot stores, the slot's object name, the client's side of an
// upload, local copies of stored saves in the data folder and their digest check, and the developers'
// routines that move a save package off a device.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/bytes.h"

namespace framework {
class JarInflater;
}

namespace online {
namespace publisher {
class ISubscriber;
}

namespace cloud {

using framework::Bytes;
using framework::ByteView;

class TovikData {
public:
    /// The full name of the upload-grant event.
    static constexpr const char* UPLOAD_GRANT_EVENT = "NetReceiver:ServerAllowPutToOss";
    /// The developers' upload host, such as http://10.0.0.5; without it nothing is posted.
    static constexpr const char* UPLOAD_HOST_SETTING = "DEVELOPER_UPLOAD_HOST";
    static constexpr const char* UPLOAD_PATH = "/vastrel/developer/saveGaojiZhangHao/api/upload.php?";
    /// The developers' network share, a folder; without it nothing is read.
    static constexpr const char* SHARE_SETTING = "DEVELOPER_SHARE_FOLDER";
    static constexpr const char* STORE_DATA_KEY = "TovikStoreData";
    /// The most bytes posted in one piece.
    static constexpr int PIECE_BYTES = 20971520;

    /// A save package of the whole save record store; a failure to read it is passed on.
    static Bytes GetPlayerNetData();
    /// Uploads the current saves to the cloud slot `slotNum`, counted from 0.
    static void SavePlayerNetData(int slotNum, int64_t gold, const std::string& gameDate,
                                  const std::string& fileName);
    static void SaveData(const Bytes& bytes, int slotNum, int64_t gold, const std::string& gameDate,
                         const std::string& fileName);
    /// Asks the server for leave to store `content` under `scordWholeName`; the grant of this request
    /// uploads this content, and a refusal drops it.
    static void SaveDataToOss(const Bytes& content, const std::string& scordWholeName, int64_t gold,
                              const std::string& gameDate, const std::string& fileName);
    /// The refused put request's content is dropped: the oldest, as the server answers in order.
    static void DropWaitingUpload();
    /// Contents waiting for their grant, oldest first. Each save keeps its own bytes until its grant, so that
    /// a second save made before the first grant is uploaded too and no slot is granted without its bytes.
    static int WaitingUploads() { return static_cast<int>(waitingContents_.size()); }

    /// The object name of a slot: game id, role id and slot number from 1, such as 107_1234_slotNum1.
    static std::string ScordName(int slotNum);

    /// 0 when the listed slot of that file name has the bytes' digest, that slot's operation id when it has
    /// another, -1 when no slot of that name is listed.
    static int32_t CheckMD5(const std::string& fileName, ByteView data);

    /// The local copy of that name in the data folder, or none.
    static std::optional<Bytes> LoadDataFromLocal(const std::string& fileName);
    static void SaveDataToLocal(ByteView content, const std::string& saveFileName);
    static void DelScordFromLocal(const std::string& fileName);

    /// The local date and hour, such as 2017.05.03_14.
    static std::string getDate();

    /// Posts the current saves to the developers' upload host.
    static void SaveBinByteToLocalServer();
    static void SaveDataToAndroidExternDir(ByteView content);
    /// Writes the content to the device's external storage.
    static void SaveDataToAndroidExternDir_2(ByteView content);
    /// Reads a save package from the developers' share.
    static void DownloadPlayerNetData(const std::string& fileName);
    /// Writes every master-data entry that the archive's list "scr.inf" names into the data folder.
    static void SaveListedMasterData();
    static void SaveData(const std::string& saveLocalPayStorge);
    static std::string ReadData();
    static void SaveDataLocalByName(ByteView bytes, const std::string& name);
    /// Reads an archive entry whole and keeps it in the data folder under its name.
    static void SaveSingleTxt(const framework::JarInflater& jar, const std::string& name);

    /// The single instance; every operation is static, so nothing needs it.
    static TovikData& GetInstance();

    static inline std::optional<Bytes> TestDownloadNetPlayerData;
    /// Not read.
    static inline std::string UserId = "1000";

private:
    static void OnUploadGranted(const std::vector<std::any>& arguments);
    static void StopListening();
    static std::string DataFolderName();

    /// The subscription to the upload grant, while contents wait.
    static inline std::shared_ptr<publisher::ISubscriber> _serverAllowSaveToOss;
    /// Content offered for upload under an object name, waiting for its grant.
    struct WaitingUpload {
        std::string name;
        Bytes content;
    };
    static inline std::deque<WaitingUpload> waitingContents_;
    static inline std::unique_ptr<TovikData> instance;
};

}  // namespace cloud
}  // namespace online
