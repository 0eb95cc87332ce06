/*
 * Builds the requests to the login server and the game server and hands them to the connection. A
 * builder gets an empty message from Queue, whose packet is already waiting to be sent, and fills
 * in the fields afterwards. This works because packet and builder share one message and the
 * connection serializes it only in a later send step. A builder must therefore finish before that
 * step runs, and must not run alongside it on another thread. Values come from the arguments and
 * from the shared settings, platform and player data.
 */
#include "online/net/net_sender.h"

#include "online/net/gs_net_manager.h"
#include "online/net/hash_utilities.h"
#include "online/net/net_hub.h"
#include "online/net/net_settings.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "online/publisher/tovik_player_data.h"
#include "protocol/cloud.pb.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"

namespace online::net {

using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

namespace {

// The returned message is the very object the queued packet points to, so fields set by the caller
// still reach the wire. Copying the message into the packet here would send it empty.
template <typename Request>
std::shared_ptr<Request> Queue(int32_t opcode) {
    auto message = std::make_shared<Request>();
    auto packet = std::make_shared<Packet>();
    packet->m_packetType = opcode;
    packet->m_object = message;
    // With no connection the packet is dropped, not kept for later. The caller still gets a valid
    // message to fill, so builders need no null check on it.
    if (GSNetManager* connection = NetHub::Connection()) connection->Send(packet);
    return message;
}

}  // namespace

NetSender& NetSender::Instance() {
    static NetSender instance;
    return instance;
}

// The names are plain text that the compiler does not check, so a renamed builder needs its row
// changed by hand. Only entering the game server and creating a role set the second flag.
// RequestHeartBeat has no row.
const std::vector<NetSender::Declaration>& NetSender::Declarations() {
    static const std::vector<Declaration> declarations = {
        {{LOGIN_CHALLENGE_REQ, true, false}, "RequestLoginChallenge"},
        {{LOGIN_PROOF_REQ, true, false}, "RequestLoginProof"},
        {{CONFORM_SERVER_REQ, true, false}, "RequestLoginConfirmGameServer"},
        {{USER_BINDING_REQ, true, false}, "RequestUserBinding"},
        {{USER_UNBINDING_REQ, true, false}, "RequestUserUnbinding"},
        {{CHANNEL_AND_VERSION_REQ, true, false}, "RequestCheckChannelAndVersion"},
        {{VERIFY_SESSION_REQ, true, false}, "RequestTh3PlatformVerifySession"},
        {{C2GS_LOGIN_GAME_SERVER_REQ, true, true}, "RequestEnterGameServer"},
        {{C2GS_RECONNECT_REQ, true, false}, "RequestReConnectGameServer"},
        {{Check_Player_Name_Req, true, false}, "RequestCheckRandomNameRepeat"},
        {{C2GS_CREATE_ROLE_REQ, true, true}, "RequestCreatePlayer"},
        {{C2GS_OSS_GET_BUCKET_KEY_REQ, true, false}, "RequestOssKey"},
        {{C2GS_OSS_GET_BUCKET_REQ, true, false}, "RequestGetScordList"},
        {{C2GS_OSS_PUT_BUCKET_REQ, true, false}, "RequestSaveScord"},
        {{C2GS_OSS_DEL_BUCKET_REQ, true, false}, "RequestDelScord"},
        {{C2GS_OSS_NOTIFY_End_REQ, true, false}, "RequestCheckSaveResult"},
    };
    return declarations;
}

// The pepper goes behind the password with no separator: password "abc" and pepper "xy" hash as
// "abcxy". A change to the pepper or to the order changes the digest of every password.
std::string BindingDigest(const std::string& password) {
    return HashUtilities::CalculateMD5Hash(password + NetSettings::BindingPepper());
}

void NetSender::RequestCheckChannelAndVersion(const std::string& channelId, const std::string& versionNum,
                                              const std::string& sdkVersion) {
    NetHub::ReportEvent("checkversion");
    GSNetManager* connection = NetHub::Connection();
    const std::string device = connection ? connection->GetUserMacDevice() : std::string();
    auto m = Queue<protocol::C2LS_Channel_And_Version_Req>(CHANNEL_AND_VERSION_REQ);
    m->set_deviceuniqueid(device);
    m->set_channelid(channelId);
    m->set_versionnum(versionNum);
    m->set_sdkversion(sdkVersion);
    m->set_system(ThirdPartyPlatform::System);
}

void NetSender::RequestTh3PlatformVerifySession(const std::string& sessionId, const std::string& channel,
                                                const std::string& sdkVersion, int bindFlag) {
    NetHub::ReportEvent("reqlogin");
    GSNetManager* connection = NetHub::Connection();
    const std::string device = connection ? connection->GetUserMacDevice() : std::string();
    auto m = Queue<protocol::C2LS_Verify_Session_Req>(VERIFY_SESSION_REQ);
    m->set_deviceuniqueid(device);
    m->set_sessionid(sessionId);
    m->set_channelid(channel);
    m->set_gameid(GameDefines::GAME_ID);
    m->set_pmtchannelid(ThirdPartyPlatform::ChannelID_Long);
    m->set_sdkversion(sdkVersion);
    m->set_system(ThirdPartyPlatform::System);
    // The server id is kept as text and sent as a number. Here it comes from the player data,
    // whereas RequestLoginProof takes it from Setting_GameServerID.
    m->set_serverid(ParseDecimal(NetHub::ActorData().PresentServerID));
    m->set_verifyid(ThirdPartyPlatform::verifyId);
    m->set_bindflag(bindFlag);
}

void NetSender::RequestLoginChallenge(const std::string& account, const std::string& deviceUniqueId,
                                      const std::string& cooperateId) {
    NetHub::ReportEvent("loginsessionone");
    auto m = Queue<protocol::C2LS_Login_Challenge_Req>(LOGIN_CHALLENGE_REQ);
    m->set_accountname(account);
    m->set_deviceuniqueid(deviceUniqueId);
    m->set_cooperateid(cooperateId);
    m->set_pmtchannelid(ThirdPartyPlatform::ChannelID_Long);
}

void NetSender::RequestLoginProof(const Bytes& a, const Bytes& m1, const std::string& sdkVersion,
                                  int gameID) {
    NetHub::ReportEvent("loginsessiontwo");
    auto m = Queue<protocol::C2LS_Login_Proof_Req>(LOGIN_PROOF_REQ);
    // Both values are raw bytes. Building the string from an iterator range keeps zero bytes: 05
    // 00 07 becomes a string of length 3, where a C-string constructor would stop after the first
    // byte.
    m->set_a(std::string(a.begin(), a.end()));
    m->set_m1(std::string(m1.begin(), m1.end()));
    m->set_sdkversion(sdkVersion);
    m->set_serverid(ParseDecimal(GameDefines::Setting_GameServerID));
    m->set_gameid(gameID);
}

void NetSender::RequestLoginConfirmGameServer(int64_t accountId, int serverId) {
    auto m = Queue<protocol::C2LS_Confirm_Server_Req>(CONFORM_SERVER_REQ);
    m->set_accountid(accountId);
    m->set_serverid(serverId);
    m->set_gameid(GameDefines::GAME_ID);
    m->set_distributechannelid(ThirdPartyPlatform::ChannelId);
}

// The login is stored before the answer is known; ReceiveUserBinding clears it again if the server
// refuses. The settings keep the password as entered, while the message carries its digest.
void NetSender::RequestUserBinding(const std::string& account, const std::string& password) {
    GameDefines::Setting_LoginName = account;
    GameDefines::Setting_LoginPass = password;
    GSNetManager* connection = NetHub::Connection();
    auto m = Queue<protocol::C2LS_Account_Bind_Req>(USER_BINDING_REQ);
    m->set_accountname(account);
    m->set_password(BindingDigest(password));
    m->set_deviceuniqueid(connection ? connection->M_udid() : std::string());
    m->set_cooperateid(GameDefines::PlatformPZ);
}

void NetSender::RequestUserUnbinding(const std::string& account) {
    GSNetManager* connection = NetHub::Connection();
    const std::string device = connection ? connection->GetUserMacDevice() : std::string();
    auto m = Queue<protocol::C2LS_Account_Unbind_Req>(USER_UNBINDING_REQ);
    // Without an account name the device id takes its place. With device "AB12", an empty account
    // sends "AB12" in both fields, and account "joe" sends "joe" and "AB12".
    m->set_accountname(account.empty() ? device : account);
    m->set_deviceuniqueid(device);
    m->set_cooperateid(GameDefines::PlatformPZ);
}

// The answer arrives in ReceiveEnterGameServer, which starts the cipher and either loads the role
// or begins role creation.
void NetSender::RequestEnterGameServer(int64_t roleID, const std::vector<std::string>& nodeVersions) {
    auto m = Queue<protocol::C2GS_Enter_Game_Req>(C2GS_LOGIN_GAME_SERVER_REQ);
    m->set_roleid(roleID);
    m->set_gameid(GameDefines::GAME_ID);
    m->set_devicetoken(ThirdPartyPlatform::DeviceToken);
    m->clear_nodelist();
    // The position in the vector becomes the node id: {"3", "7"} sends node 0 with version "3" and
    // node 1 with version "7". Callers must keep the order fixed and fill gaps, or versions land
    // on the wrong node. An empty vector sends an empty list.
    for (size_t i = 0; i < nodeVersions.size(); ++i) {
        auto* node = m->add_nodelist();
        node->set_nodeid(int32_t(i));
        node->set_version(nodeVersions[i]);
    }
    m->set_devicemodel(0);
}

void NetSender::RequestCheckRandomNameRepeat(const std::string& name) {
    // The temporary pointer lives until the end of the statement; after that the queued packet
    // keeps the message alive.
    Queue<protocol::C2GS_Check_Player_Name_Req>(Check_Player_Name_Req)->set_rolename(name);
}

void NetSender::RequestCreatePlayer(const std::string& roleName, int gender, int /*countryID*/,
                                    const std::string& avatarName) {
    auto m = Queue<protocol::C2GS_Create_Player_Req>(C2GS_CREATE_ROLE_REQ);
    m->set_devicetoken(ThirdPartyPlatform::DeviceToken);
    m->set_rolename(roleName);
    m->set_roleavatar(avatarName);
    m->set_rolesex(gender);
}

// The role id field carries a fixed value, not the player's id. An accepted answer resets
// hbSendCount in ReceiveHeartBeat.
void NetSender::RequestHeartBeat() {
    constexpr int32_t HEARTBEAT_ROLE = 6;
    Queue<protocol::C2GS_Heartbeat_Req>(C2GS_HEARTBEAT_REQ)->set_roleid(HEARTBEAT_ROLE);
}

// Asks to resume an existing role after the connection was lost. ReceiveReConnectGameServer
// handles the answer and, on success, has the cached requests sent.
void NetSender::RequestReConnectGameServer(int64_t roleID) {
    Queue<protocol::C2GS_Reconnection_Req>(C2GS_RECONNECT_REQ)->set_roleid(roleID);
}

}  // namespace online::net
