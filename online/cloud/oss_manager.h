// The keeper of the cloud saves: temporary credentials of the object store, the list of stored saves that
// the game server keeps, the renewal of the credentials, and the start of uploads and downloads, which the
// publisher's SDK carries out. Credentials live in memory only and never reach a log.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/online/reply_code.h"
#include "platform/scene.h"

namespace online::cloud {

using framework::Bytes;
using framework::ByteView;

/// The kinds of credentials.
enum class ossType : int32_t { download = 1, upload = 2 };

/// One set of temporary credentials.
struct OssStru {
    OssStru() = default;
    OssStru(ossType type, std::string accessKeyId, std::string accessKeySecret, std::string token)
        : type(type),
          accessKeyId(std::move(accessKeyId)),
          accessKeySecret(std::move(accessKeySecret)),
          token(std::move(token)) {}

    ossType type = ossType::download;
    std::string accessKeyId;
    std::string accessKeySecret;
    std::string token;
};

/// One stored save, a cloud slot, as the server lists it.
struct ScordStru {
    ScordStru(int32_t operatId, std::string bucketName, std::string bucketKey, int64_t gold, std::string name,
              std::string gameTime, std::string md5);

    /// The part of the key after its last '/'; a downloaded object and its local copy carry this name.
    std::string scordFileName() const;
    /// The slot number at the end of the file name: -1 when it ends in two digits, 0 when in no digit.
    int32_t slotSite() const;

    int32_t operatId;
    std::string bucketName;
    std::string bucketKey;
    int64_t gold;
    std::string name;
    std::string gameTime;
    std::string md5;
};

/// One element of the credentials reply.
struct BucketKey {
    int32_t keyType = 0;
    std::string accessKeyId;
    std::string accessKeySecret;
    std::string securityToken;
};

/// One element of the slot-list reply.
struct ListedScord {
    int32_t operateId = 0;
    std::string bucket;
    std::string objKey;
    int64_t gold = 0;
    std::string fname;
    std::string saveTime;
    std::string md5;
};

/// What the cloud saves reach outside themselves: the game server's requests and its upload grant, the
/// publisher SDK's transfers and analytics, and the publisher layer's ids, login flag and error log.
class OssLink {
public:
    virtual ~OssLink() = default;

    /// The player has entered the game.
    virtual bool IsInGame() const = 0;
    /// The game's id on the publisher platform.
    virtual int32_t GameId() const = 0;
    /// The player's role id.
    virtual int64_t PlayerId() const = 0;
    virtual void RequestOssKey(int32_t keyType) = 0;
    virtual void RequestGetScordList() = 0;
    virtual void RequestSaveScord(const std::string& fileName, const std::string& scordName, int64_t gold,
                                  const std::string& gameTime) = 0;
    virtual void RequestDelScord(int32_t operateId) = 0;
    virtual void RequestCheckSaveResult(int32_t operateId, int32_t result, const std::string& md5) = 0;

    virtual void UpLoadScord(const OssStru& credentials, const std::string& bucketName,
                             const std::string& bucketKey, const std::string& operateId,
                             const Bytes& content) = 0;
    virtual void DownLoadScord(const OssStru& credentials, const std::string& bucketName,
                               const std::string& bucketKey, const std::string& path) = 0;
    virtual void PZ_Event(const std::string& eventId) = 0;

    /// The slot-list reply closes the login.
    virtual void SetLoginFinish() = 0;
    virtual void LogError(const std::string& text) = 0;

    /// Publishes the upload grant as the event "NetReceiver:ServerAllowPutToOss" with the operation id, the
    /// bucket and the object key.
    virtual void NotifySaveScordToOss(int32_t operateId, const std::string& bucket,
                                      const std::string& key) = 0;
};

/// The link of the running game: the connection's requests, the SDK bridge and the publisher layer.
std::unique_ptr<OssLink> MakeGameOssLink();

/// The listed saves by operation id, in the order the server first listed them.
using ScordList = std::vector<std::pair<int32_t, std::shared_ptr<ScordStru>>>;

/// A component of the publisher layer's global object; one per run.
class OssManager : public platform::Component {
public:
    static constexpr int32_t SUCCESS = framework::ReplyCode::SUCCESS;
    /// Every kind of credentials.
    static constexpr int32_t KEY_TYPE_ALL = -1;
    /// Seconds between renewals of the credentials.
    static constexpr float KEY_FRESH_TIME = 1200;

    /// Reaches the game server, the SDK and the publisher layer of the running game.
    OssManager();
    explicit OssManager(OssLink& link);
    ~OssManager() override;
    OssManager(const OssManager&) = delete;
    OssManager& operator=(const OssManager&) = delete;

    /// The one keeper of the run, or null before the publisher layer has made it.
    static OssManager* Current() { return current_; }
    OssLink& Link() const { return link_; }

    /// Runs a fixed step for each whole second of the clock.
    void Update() override;
    /// The renewal timer, once per fixed step. A request goes out only while the player is in the game and
    /// no other waits for its reply; one that stays unanswered for a whole period counts as lost.
    void FixedUpdate(float step);
    /// Sends a credentials request, which then waits for its reply.
    void RequestOssKey(int32_t keyType);
    /// A credentials request has gone out, by whatever road: the timer sends no other while it waits.
    void NoteKeyRequest() { keyRequestAge_ = 0; }

    void ReceiveBucketKey(int32_t errorCode, const std::vector<BucketKey>& keys);
    void ReceiveGetScord(int32_t errorCode, const std::vector<ListedScord>& buckets);
    /// A grant goes to the upload that waits for it; a refusal drops that upload's content.
    void ReceivePutBucket(int32_t errorCode, int32_t operateId, const std::string& bucket,
                          const std::string& objKey);
    void ReceiveDelScordResult(int32_t errorCode, int32_t operateId);

    /// The SDK's upload outcome: result, operation id and digest joined by '|'.
    void PZ_SaveScordCallBack(const std::string& backStr);
    void PZ_GetScordSuccess(const std::string& scordPath);
    void PZ_GetScordCallBack(const std::string& backStr);

    void UpdateUpLoadOssStru(const std::string& accessKeyId, const std::string& accessKeySecret,
                             const std::string& token);
    void UpdateDownLoadOssStru(const std::string& accessKeyId, const std::string& accessKeySecret,
                               const std::string& token);
    void UpdateScordDic(int32_t operateId, const std::string& bucketKey, const std::string& bucketName,
                        int64_t gold, const std::string& name, const std::string& gameTime,
                        const std::string& md5);
    /// Removes the slot and deletes its local copy, when its file name is that of a cloud slot.
    void DelOneScore(int32_t operateId);
    /// The same entries in a new list.
    ScordList GetScordList() const { return scordDic; }
    bool SetCurrentScord(int32_t operateId);
    void clearCurrentScord() { currentScord = nullptr; }
    const std::shared_ptr<ScordStru>& CurrentScord() const { return currentScord; }
    /// The credentials of a kind, or null.
    const OssStru* Credentials(ossType type) const;

    /// Hands the bytes to the SDK with the upload credentials; without them nothing happens.
    void UpLoadToOss(int32_t operateId, const std::string& bucketName, const std::string& bucketKey,
                     const Bytes& contentByte);
    /// Asks the SDK to write a listed save into the data folder, when the slot's file name is a cloud slot's.
    void DownLoadFromOss(int32_t operatId);
    void ResetTimer() { fromLastGetKeyTime = 0; }
    float FromLastGetKeyTime() const { return fromLastGetKeyTime; }
    bool isDownLoadDataPrepared() const { return isDownLoadDataPrepared_; }
    void isDownLoadDataPrepared(bool value) { isDownLoadDataPrepared_ = value; }
    void SetDownLoadStatus(bool /*isPrepared*/) {}

    /// Whether a name is that of a cloud slot's object: GAME_ROLE_slotNumN, all decimal.
    static bool IsScordFileName(const std::string& name);

    /// Neither is read.
    int32_t DownloadOssProcess = 0;
    Bytes testContent = Bytes(20);

private:
    std::shared_ptr<ScordStru> Find(int32_t operateId) const;
    void UpdateOssStru(ossType type, const std::string& accessKeyId, const std::string& accessKeySecret,
                       const std::string& token);

    static constexpr float FIXED_STEP = 1;
    /// Fixed steps run at most this many at once after a long frame; the rest of the time is dropped.
    static constexpr int MAX_STEPS_AT_ONCE = 3;

    static inline OssManager* current_ = nullptr;

    std::unique_ptr<OssLink> ownLink_;
    OssLink& link_;
    int64_t lastFrameMillis_ = -1;
    float fixedElapsed_ = 0;
    float fromLastGetKeyTime = 0;
    float keyFreshTime = KEY_FRESH_TIME;
    std::map<ossType, OssStru> ossObjDic;
    ScordList scordDic;
    std::shared_ptr<ScordStru> currentScord;
    bool isDownLoadDataPrepared_ = false;
    /// Seconds since the credentials request that still waits for its reply; below 0 when none waits.
    float keyRequestAge_ = -1;
};

}  // namespace online::cloud
