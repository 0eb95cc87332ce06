// The response handlers, bound to their opcodes by the registry, and the publisher through which a granted
// upload reaches the cloud saves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/net/packet_manager.h"
#include "online/publisher/event_manager.h"

namespace online::net {

class NetReceiverPublisher : public publisher::EventManager::Publisher {
public:
    static constexpr const char* NAME = "NetReceiver";
    static constexpr const char* SERVER_ALLOW_PUT_TO_OSS = "ServerAllowPutToOss";

    std::string Name() const override { return NAME; }
    /// Publishes the grant with the operation id, the bucket and the object key.
    void NotifySaveScordToOss(int32_t operateId, const std::string& bucket, const std::string& objKey) const;
};

class NetRewardPackagePublisher : public publisher::EventManager::Publisher {
public:
    static constexpr const char* NAME = "NetRewardPackage";
    std::string Name() const override { return NAME; }
};

/// One bulletin of the login server's announcement.
struct NoticeInfo {
    enum ELinkType { NoLink = 0, HaveLink = 5 };
    std::string title;
    std::string content;
    std::string strLink;
    int eType = NoLink;
};

struct MailAwardItem {
    int nLogicID = 0;
    int nItemAmount = 0;
};

struct Mail {
    Mail() = default;
    explicit Mail(int64_t id) : MailID(id) {}
    int64_t MailID = 0;
    int MailType = 0;
    bool IsHaveItem = false;
    bool IsRead = false;
    std::string Name;
    std::string Text;
    int64_t SendTime = 0;
    std::string Avatar;
    std::vector<MailAwardItem> MailItemList;
};

class NetReceiver {
public:
    static NetReceiver& Instance();
    static void Forget();
    /// A handler with its declaration and its name, for the registry's errors.
    struct Declaration {
        PacketHandlerAttribute attribute;
        void (NetReceiver::*method)(const Packet&);
        const char* name;
    };
    /// The declarations of the handlers, read once by the registry.
    static const std::vector<Declaration>& Declarations();

    // Login
    void ReceiveCheckChannelAndVersion(const Packet& packet);
    void ReceiveTh3PlatformVerifySession(const Packet& packet);
    void ReceiveLoginChallenge(const Packet& packet);
    void ReceiveLoginProof(const Packet& packet);
    void ReceiveLoginAnnouncement(const Packet& packet);
    void ReceiveLoginConfirmGameServer(const Packet& packet);
    void ReceiveUserBinding(const Packet& packet);
    void ReceiveUserUnbinding(const Packet& packet);

    // Game server
    void ReceiveEnterGameServer(const Packet& packet);
    void ReceiverCreatePlayer(const Packet& packet);
    void ReceiveCheckPlayerName(const Packet& packet);
    void ReceiverManagerKickout(const Packet& packet);
    void OnMultiplePlayerLogin(const Packet& packet);
    void ReceiveHeartBeat(const Packet& packet);
    void ReceiveReConnectGameServer(const Packet& packet);
    void Receiveplayerrole(const Packet& packet);
    void Receiveplayerwealth(const Packet& packet);

    // Cloud storage
    void ReceiveBucketKey(const Packet& packet);
    void ReceiveGetScord(const Packet& packet);
    void ReceivePutBucket(const Packet& packet);
    void ReceiveDelScordResult(const Packet& packet);
    void ReceiveSaveCheckResult(const Packet& packet);

    const NetReceiverPublisher& Publisher() const { return publisher_; }
    /// The announced notices, oldest first, until something shows them.
    std::deque<NoticeInfo>& Notices() { return notices_; }

private:
    NetReceiver() = default;
    static inline std::unique_ptr<NetReceiver> instance_;

    NetReceiverPublisher publisher_;
    std::deque<NoticeInfo> notices_;
};

}  // namespace online::net
