// The request builders: each makes a packet with its opcode and a new message, fills it and queues it on
// the connection. None waits for the answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "online/net/packet_manager.h"

namespace online::net {

using framework::Bytes;

class NetSender {
public:
    static NetSender& Instance();
    /// A sender's declaration and its name, for the registry's errors.
    struct Declaration {
        PacketSequenceAttribute attribute;
        const char* name;
    };
    /// The declarations of the senders, read once by the registry.
    static const std::vector<Declaration>& Declarations();

    // Login server
    void RequestCheckChannelAndVersion(const std::string& channelId, const std::string& versionNum,
                                       const std::string& sdkVersion);
    void RequestTh3PlatformVerifySession(const std::string& sessionId, const std::string& channel,
                                         const std::string& sdkVersion, int bindFlag);
    void RequestLoginChallenge(const std::string& account, const std::string& deviceUniqueId,
                               const std::string& cooperateId);
    void RequestLoginProof(const Bytes& a, const Bytes& m1, const std::string& sdkVersion, int gameID);
    void RequestLoginConfirmGameServer(int64_t accountId, int serverId);
    void RequestUserBinding(const std::string& account, const std::string& password);
    void RequestUserUnbinding(const std::string& account);

    // Game server
    void RequestEnterGameServer(int64_t roleID, const std::vector<std::string>& nodeVersions);
    void RequestCheckRandomNameRepeat(const std::string& name);
    void RequestCreatePlayer(const std::string& roleName, int gender, int countryID,
                             const std::string& avatarName);
    void RequestHeartBeat();
    void RequestReConnectGameServer(int64_t roleID);

    // Cloud storage
    void RequestOssKey(int32_t keyType);
    void RequestGetScordList();
    void RequestSaveScord(const std::string& fileName, const std::string& scordName, int64_t gold,
                          const std::string& gameTime);
    void RequestDelScord(int32_t operateId);
    void RequestCheckSaveResult(int32_t operateId, int32_t result, const std::string& md5);

    // Present and empty.
    void Explore_Start_Req(int /*startExploreId*/, int /*endExploreId*/) {}
    void Explore_Manual_Req(int /*startExploreId*/, int /*endExploreId*/) {}
    void Explore_Auto_Req(int /*startExploreId*/, int /*endExploreId*/) {}
    void Explore_Skip_Req() {}
    void Explore_Skip_Cost_Req() {}
    void Explore_Refresh_Req() {}
};

/// The binding password's digest: MD5 of the password and the binding pepper, lower-case hexadecimal.
std::string BindingDigest(const std::string& password);

}  // namespace online::net
