#include "online/cloud/oss_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "online/cloud/path_kit.h"
#include "online/cloud/tovik_data.h"
#include "online/publisher/conversions.h"
#include "online/publisher/payload_fields.h"
#include "platform/clock.h"

namespace online::cloud {

namespace {

constexpr const char* SCORD_FILE_NAME = R"(\d{1,9}_\d{1,19}_slotNum\d{1,3})";
constexpr const char* BUCKET_EVENT_PREFIX = "ossgetbucket_";
constexpr char FIELD_SEPARATOR = '|';
constexpr int UPLOAD_CALLBACK_FIELDS = 3;
constexpr const char* UPLOAD_SUCCEEDED = "1";
/// The SDK's code of a download that failed on the device.
constexpr const char* LOCAL_FAILURE = "2";

/// A decimal 32-bit integer, with blanks around it and a sign allowed, as the class library reads one.
std::optional<int32_t> ParseInt(const std::string& text) {
    try {
        return publisher::StrParser::ParseDecIntStrict(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

ScordStru::ScordStru(int32_t operatId, std::string bucketName, std::string bucketKey, int64_t gold,
                     std::string name, std::string gameTime, std::string md5)
    : operatId(operatId),
      bucketName(std::move(bucketName)),
      bucketKey(std::move(bucketKey)),
      gold(gold),
      name(std::move(name)),
      gameTime(std::move(gameTime)),
      md5(std::move(md5)) {}

std::string ScordStru::scordFileName() const {
    return bucketKey.substr(bucketKey.rfind('/') + 1);
}

int32_t ScordStru::slotSite() const {
    const std::string file = scordFileName();
    if (file.size() < 2) return 0;
    if (ParseInt(file.substr(file.size() - 2))) return -1;
    const char last = file.back();
    return std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
}

OssManager::OssManager() : ownLink_(MakeGameOssLink()), link_(*ownLink_) {
    current_ = this;
}

OssManager::OssManager(OssLink& link) : link_(link) {
    current_ = this;
}

void OssManager::Update() {
    const int64_t now = platform::Clock::UptimeMillis();
    const float frame = lastFrameMillis_ < 0 ? 0 : static_cast<float>(now - lastFrameMillis_) / 1000;
    lastFrameMillis_ = now;
    fixedElapsed_ += frame;
    for (int step = 0; fixedElapsed_ >= FIXED_STEP && step < MAX_STEPS_AT_ONCE; ++step) {
        fixedElapsed_ -= FIXED_STEP;
        FixedUpdate(FIXED_STEP);
    }
    if (fixedElapsed_ >= FIXED_STEP) fixedElapsed_ = 0;
}

OssManager::~OssManager() {
    if (current_ == this) current_ = nullptr;
}

bool OssManager::IsScordFileName(const std::string& name) {
    static const std::regex pattern(SCORD_FILE_NAME);
    return std::regex_match(name, pattern);
}

void OssManager::FixedUpdate(float step) {
    fromLastGetKeyTime += step;
    if (keyRequestAge_ >= 0) {
        keyRequestAge_ += step;
        if (keyRequestAge_ >= keyFreshTime) keyRequestAge_ = -1;
    }
    if (fromLastGetKeyTime >= keyFreshTime && keyRequestAge_ < 0 && link_.IsInGame()) {
        RequestOssKey(KEY_TYPE_ALL);
    }
}

void OssManager::RequestOssKey(int32_t keyType) {
    NoteKeyRequest();
    link_.RequestOssKey(keyType);
}

void OssManager::ReceiveBucketKey(int32_t errorCode, const std::vector<BucketKey>& keys) {
    keyRequestAge_ = -1;
    if (errorCode != SUCCESS) return;
    fromLastGetKeyTime = 0;
    for (const BucketKey& key : keys) {
        if (key.keyType == static_cast<int32_t>(ossType::upload)) {
            UpdateUpLoadOssStru(key.accessKeyId, key.accessKeySecret, key.securityToken);
        } else if (key.keyType == static_cast<int32_t>(ossType::download)) {
            UpdateDownLoadOssStru(key.accessKeyId, key.accessKeySecret, key.securityToken);
        }
    }
    link_.RequestGetScordList();
}

void OssManager::ReceiveGetScord(int32_t errorCode, const std::vector<ListedScord>& buckets) {
    if (errorCode == SUCCESS) {
        for (const ListedScord& bucket : buckets) {
            link_.PZ_Event(BUCKET_EVENT_PREFIX + bucket.fname + "_" + std::to_string(bucket.gold));
            UpdateScordDic(bucket.operateId, bucket.objKey, bucket.bucket, bucket.gold, bucket.fname,
                           bucket.saveTime, bucket.md5);
        }
    }
    link_.SetLoginFinish();
}

void OssManager::ReceivePutBucket(int32_t errorCode, int32_t operateId, const std::string& bucket,
                                  const std::string& objKey) {
    if (errorCode != SUCCESS) {
        TovikData::DropWaitingUpload();
        return;
    }
    link_.NotifySaveScordToOss(operateId, bucket, objKey);
}

void OssManager::ReceiveDelScordResult(int32_t errorCode, int32_t operateId) {
    if (errorCode == SUCCESS) DelOneScore(operateId);
}

void OssManager::PZ_SaveScordCallBack(const std::string& backStr) {
    const std::vector<std::string> fields = publisher::SplitAt(backStr, FIELD_SEPARATOR);
    if (static_cast<int>(fields.size()) < UPLOAD_CALLBACK_FIELDS) return;
    const int32_t operateId = publisher::StrParser::ParseDecInt(fields[1], 0);
    link_.RequestCheckSaveResult(operateId, fields[0] == UPLOAD_SUCCEEDED ? 1 : 0, fields[2]);
}

void OssManager::PZ_GetScordSuccess(const std::string& /*scordPath*/) {
    isDownLoadDataPrepared_ = true;
}

void OssManager::PZ_GetScordCallBack(const std::string& backStr) {
    link_.LogError(backStr == LOCAL_FAILURE ? "oss save faild as 本地异常，请检查网络"
                                            : "oss save service Exception");
}

void OssManager::UpdateOssStru(ossType type, const std::string& accessKeyId,
                               const std::string& accessKeySecret, const std::string& token) {
    OssStru& entry = ossObjDic[type];
    entry = OssStru(type, accessKeyId, accessKeySecret, token);
}

void OssManager::UpdateUpLoadOssStru(const std::string& accessKeyId, const std::string& accessKeySecret,
                                     const std::string& token) {
    UpdateOssStru(ossType::upload, accessKeyId, accessKeySecret, token);
}

void OssManager::UpdateDownLoadOssStru(const std::string& accessKeyId, const std::string& accessKeySecret,
                                       const std::string& token) {
    UpdateOssStru(ossType::download, accessKeyId, accessKeySecret, token);
}

const OssStru* OssManager::Credentials(ossType type) const {
    const auto found = ossObjDic.find(type);
    return found == ossObjDic.end() ? nullptr : &found->second;
}

std::shared_ptr<ScordStru> OssManager::Find(int32_t operateId) const {
    const auto found = std::ranges::find(scordDic, operateId, &ScordList::value_type::first);
    return found == scordDic.end() ? nullptr : found->second;
}

void OssManager::UpdateScordDic(int32_t operateId, const std::string& bucketKey,
                                const std::string& bucketName, int64_t gold, const std::string& name,
                                const std::string& gameTime, const std::string& md5) {
    std::shared_ptr<ScordStru> entry = Find(operateId);
    if (!entry) {
        entry = std::make_shared<ScordStru>(operateId, bucketName, bucketKey, gold, name, gameTime, md5);
        scordDic.emplace_back(operateId, entry);
    }
    entry->bucketKey = bucketKey;
    entry->bucketName = bucketName;
    entry->gold = gold;
    entry->name = name;
    entry->gameTime = gameTime;
    entry->md5 = md5;
}

void OssManager::DelOneScore(int32_t operateId) {
    const std::shared_ptr<ScordStru> entry = Find(operateId);
    if (!entry) return;
    // The key comes from the server: only a slot's own copy may go, never another file of the data folder.
    const std::string file = entry->scordFileName();
    if (IsScordFileName(file)) TovikData::DelScordFromLocal(file);
    std::erase_if(scordDic, [operateId](const auto& listed) { return listed.first == operateId; });
}

bool OssManager::SetCurrentScord(int32_t operateId) {
    currentScord = Find(operateId);
    return currentScord != nullptr;
}

void OssManager::UpLoadToOss(int32_t operateId, const std::string& bucketName, const std::string& bucketKey,
                             const Bytes& contentByte) {
    const OssStru* credentials = Credentials(ossType::upload);
    if (!credentials) return;
    link_.UpLoadScord(*credentials, bucketName, bucketKey, std::to_string(operateId), contentByte);
}

void OssManager::DownLoadFromOss(int32_t operatId) {
    const std::shared_ptr<ScordStru> entry = Find(operatId);
    if (!entry) return;
    const OssStru* credentials = Credentials(ossType::download);
    if (!credentials) return;
    // The platform writes the object under this name, which must not name another file of the data folder.
    if (!IsScordFileName(entry->scordFileName())) {
        link_.LogError("the cloud save " + std::to_string(operatId) + " has a name that is no slot's");
        return;
    }
    link_.DownLoadScord(*credentials, entry->bucketName, entry->bucketKey, PathKit::RESROOT());
}

}  // namespace online::cloud
