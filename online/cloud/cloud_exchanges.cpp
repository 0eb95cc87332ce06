// The cloud saves' five exchanges with the game server: their request builders and response handlers, the
// upload grant's event, the SDK's transfer callbacks, and the link through which the keeper reaches them.
#include "online/cloud/oss_manager.h"
#include "online/net/gs_net_manager.h"
#include "online/net/net_hub.h"
#include "online/net/net_receiver.h"
#include "online/net/net_sender.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/globals.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/talking_data_ga.h"
#include "online/publisher/tovik_player_data.h"
#include "protocol/cloud.pb.h"

namespace online {

namespace {

using cloud::OssManager;

// Looked up anew on each call and may be null, so callers test it before use.
OssManager* Keeper() {
    return publisher::Globals::Instance().MOssManager;
}

// Hands the packet over before its fields are filled: callers set them on the returned message, to
// which the packet was given a pointer. This holds only as long as Send does not serialize the
// message at once. Without a connection the message is still returned, just unsent, so callers
// need no check of their own.
template <typename Request>
std::shared_ptr<Request> Queue(int32_t opcode) {
    auto message = std::make_shared<Request>();
    if (net::GSNetManager* connection = net::NetHub::Connection()) {
        connection->Send(std::make_shared<net::Packet>(opcode, message));
    }
    return message;
}

// Forwards the keeper's calls to the senders, the SDK and the game's globals, and holds no state
// of its own. Answers to the requests come back to the keeper through the NetReceiver handlers
// below, not through return values.
class GameOssLink : public cloud::OssLink {
public:
    bool IsInGame() const override {
        const net::GSNetManager* connection = net::NetHub::Connection();
        // No connection counts as not being in the game.
        return connection && connection->HasEnterGS();
    }
    int32_t GameId() const override { return publisher::GameDefines::GAME_ID; }
    int64_t PlayerId() const override { return net::NetHub::ActorData().PlayerID; }
    void RequestOssKey(int32_t keyType) override { net::NetSender::Instance().RequestOssKey(keyType); }
    void RequestGetScordList() override { net::NetSender::Instance().RequestGetScordList(); }
    void RequestSaveScord(const std::string& fileName, const std::string& scordName, int64_t gold,
                          const std::string& gameTime) override {
        net::NetSender::Instance().RequestSaveScord(fileName, scordName, gold, gameTime);
    }
    void RequestDelScord(int32_t operateId) override {
        net::NetSender::Instance().RequestDelScord(operateId);
    }
    void RequestCheckSaveResult(int32_t operateId, int32_t result, const std::string& md5) override {
        net::NetSender::Instance().RequestCheckSaveResult(operateId, result, md5);
    }
    // operateId is text here but a number in the exchanges with the server, so converting it is up
    // to the caller. The call returns nothing; the SDK reports through PZReceiver's callbacks
    // below.
    void UpLoadScord(const cloud::OssStru& credentials, const std::string& bucketName,
                     const std::string& bucketKey, const std::string& operateId,
                     const cloud::Bytes& content) override {
        publisher::TalkingDataGA::UpLoadScord(credentials.accessKeyId, credentials.accessKeySecret,
                                              credentials.token, bucketName, bucketKey, operateId, content);
    }
    void DownLoadScord(const cloud::OssStru& credentials, const std::string& bucketName,
                       const std::string& bucketKey, const std::string& path) override {
        publisher::TalkingDataGA::DownLoadScord(credentials.accessKeyId, credentials.accessKeySecret,
                                                credentials.token, bucketName, bucketKey, path);
    }
    void PZ_Event(const std::string& eventId) override { publisher::TalkingDataGA::PZ_Event(eventId); }
    void SetLoginFinish() override { publisher::GameDefines::loginFinish = true; }
    void LogError(const std::string& text) override { publisher::Debug::LogError(text); }
    void NotifySaveScordToOss(int32_t operateId, const std::string& bucket, const std::string& key) override {
        net::NetReceiver::Instance().Publisher().NotifySaveScordToOss(operateId, bucket, key);
    }
};

}  // namespace

// The caller owns the link and sees just the OssLink interface, as the class is private to this
// file.
std::unique_ptr<cloud::OssLink> cloud::MakeGameOssLink() {
    return std::make_unique<GameOssLink>();
}

namespace net {

void NetSender::RequestOssKey(int32_t keyType) {
    Queue<protocol::C2GS_OSS_Get_Bucket_Key_Req>(C2GS_OSS_GET_BUCKET_KEY_REQ)->set_keytype(keyType);
    // The keeper's timer asks for no more while this one waits.
    if (OssManager* keeper = Keeper()) keeper->NoteKeyRequest();
}

void NetSender::RequestGetScordList() {
    // No field is set, so the returned message can be dropped; the list arrives in
    // ReceiveGetScord.
    Queue<protocol::C2GS_OSS_Get_Bucket_Req>(C2GS_OSS_GET_BUCKET_REQ);
}

void NetSender::RequestSaveScord(const std::string& fileName, const std::string& scordName, int64_t gold,
                                 const std::string& gameTime) {
    auto m = Queue<protocol::C2GS_OSS_Put_Bucket_Req>(C2GS_OSS_PUT_BUCKET_REQ);
    // Mind the names: fileName becomes fname, while scordName becomes the object key.
    // ReceiveGetScord reads fields of the same names back for each listed slot.
    m->set_fname(fileName);
    m->set_objkey(scordName);
    m->set_gold(gold);
    m->set_savetime(gameTime);
}

void NetSender::RequestDelScord(int32_t operateId) {
    Queue<protocol::C2GS_OSS_Del_Bucket_Req>(C2GS_OSS_DEL_BUCKET_REQ)->set_operateid(operateId);
}

// The caller should not wait for an answer, as ReceiveSaveCheckResult passes none on.
void NetSender::RequestCheckSaveResult(int32_t operateId, int32_t result, const std::string& md5) {
    auto m = Queue<protocol::C2GS_OSS_Notify_End_Req>(C2GS_OSS_NOTIFY_End_REQ);
    m->set_operateid(operateId);
    m->set_result(result);
    m->set_md5(md5);
}

void NetReceiverPublisher::NotifySaveScordToOss(int32_t operateId, const std::string& bucket,
                                                const std::string& objKey) const {
    // The values travel as a list, so their order is part of the event: operateId, bucket, object
    // key.
    Notify(SERVER_ALLOW_PUT_TO_OSS, {operateId, bucket, objKey});
}

void NetReceiver::ReceiveBucketKey(const Packet& packet) {
    const auto reply = packet.As<protocol::GS2C_OSS_Get_Bucket_Key_Res>();
    OssManager* keeper = Keeper();
    // A packet that yields no such message, or one that arrives while there is no keeper, is
    // dropped silently.
    if (!reply || !keeper) return;
    std::vector<cloud::BucketKey> keys;
    for (const auto& key : reply->userbucketkeys()) {
        // The braces fill BucketKey by position, so this order must follow the struct's members.
        keys.push_back({key.keytype(), key.accesskeyid(), key.accesskeysecret(), key.securitytoken()});
    }
    // The error code is not examined here; the keeper gets it together with the list, which may be
    // empty.
    keeper->ReceiveBucketKey(reply->errorcode(), keys);
}

void NetReceiver::ReceiveGetScord(const Packet& packet) {
    const auto reply = packet.As<protocol::GS2C_OSS_Get_Bucket_Res>();
    OssManager* keeper = Keeper();
    if (!reply || !keeper) return;
    std::vector<cloud::ListedScord> slots;
    for (const auto& slot : reply->userbuckets()) {
        // Again filled by position, and five of the seven values are text: swapping two of those
        // would still compile, so check this order whenever ListedScord changes.
        slots.push_back({slot.operateid(), slot.bucket(), slot.objkey(), slot.gold(), slot.fname(),
                         slot.savetime(), slot.md5()});
    }
    keeper->ReceiveGetScord(reply->errorcode(), slots);
}

void NetReceiver::ReceivePutBucket(const Packet& packet) {
    const auto reply = packet.As<protocol::GS2C_OSS_Put_Bucket_Res>();
    OssManager* keeper = Keeper();
    if (!reply || !keeper) return;
    // Passes on the operateId and the place to upload to, which belong to the save asked for with
    // RequestSaveScord.
    keeper->ReceivePutBucket(reply->errorcode(), reply->operateid(), reply->bucket(), reply->objkey());
}

void NetReceiver::ReceiveDelScordResult(const Packet& packet) {
    const auto reply = packet.As<protocol::GS2C_OSS_Del_Bucket_Res>();
    OssManager* keeper = Keeper();
    if (!reply || !keeper) return;
    // The operateId lets the keeper match the answer to the deletion it asked for.
    keeper->ReceiveDelScordResult(reply->errorcode(), reply->operateid());
}

void NetReceiver::ReceiveSaveCheckResult(const Packet& packet) {
    // The server has kept the digest; its answer changes nothing here.
    packet.As<protocol::GS2C_OSS_Notify_End_Res>();
}

}  // namespace net

namespace publisher {

// The payload goes to the keeper unread; without a keeper the result is dropped.
void PZReceiver::PZ_SaveScordCallBack(const std::string& payload) {
    if (OssManager* keeper = Keeper()) keeper->PZ_SaveScordCallBack(payload);
}

void PZReceiver::PZ_GetScordSuccess(const std::string& path) {
    if (OssManager* keeper = Keeper()) keeper->PZ_GetScordSuccess(path);
}

}  // namespace publisher

}  // namespace online
