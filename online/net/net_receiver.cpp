/*
 * Turns replies from the login server and the game server into state changes. A static table ties
 * an opcode and a message type to a member function; a handler either passes the packet on to the
 * connection or reads it as its reply type and acts on the result. Handlers that need the
 * connection fetch it from NetHub at the time of the call and skip that work when there is none. A
 * login runs through the early handlers up to the announcement, which starts the move to the game
 * server. An accepted entry or reconnect then starts the cipher before further requests go out.
 */
#include "online/net/net_receiver.h"

#include "framework/online/reply_code.h"
#include "online/net/gs_net_manager.h"
#include "online/net/net_hub.h"
#include "online/net/net_sender.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "online/publisher/tovik_player_data.h"
#include "protocol/cloud.pb.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"

namespace online::net {

using publisher::Debug;
using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

namespace {

constexpr int32_t SUCCESS = framework::ReplyCode::SUCCESS;
constexpr int32_t INVALID_CLIENT_PARAMETER = framework::ReplyCode::INVALID_CLIENT_PARAMETER;
constexpr int32_t KEY_TYPE_ALL = -1;

// Null stands for two cases at once: the packet does not hold a Reply, or the server refused the
// request. Handlers that must tell a refusal from an unreadable packet call As directly and look
// at the error code themselves.
template <typename Reply>
std::shared_ptr<Reply> Succeeded(const Packet& packet) {
    auto reply = packet.As<Reply>();
    return reply && reply->errorcode() == SUCCESS ? reply : nullptr;
}

}  // namespace

// Created on first use, and again on the first call after Forget, then with an empty notice queue.
// Plain new is used because the constructor is private and out of reach for make_unique.
NetReceiver& NetReceiver::Instance() {
    if (!instance_) instance_.reset(new NetReceiver());
    return *instance_;
}

// References obtained from Instance(), Publisher() or Notices() dangle after this call, so fetch
// them anew instead of keeping them.
void NetReceiver::Forget() {
    instance_.reset();
}

// A row pairs the opcode and the full protobuf message name with the handler and its name as text.
// The opcode's name is no guide to the message: GS2C_RECHARGE_ADD_RES carries Send_Player_Role.
// The compiler checks neither string, so a renamed message or method needs its row changed by
// hand. The rows hold member pointers and no object, so the table outlives Forget.
const std::vector<NetReceiver::Declaration>& NetReceiver::Declarations() {
    using R = NetReceiver;
    static const std::vector<Declaration> declarations = {
        {{LOGIN_CHALLENGE_RES, "protocol.LS2C_Login_Challenge_Res"},
         &R::ReceiveLoginChallenge,
         "ReceiveLoginChallenge"},
        {{LOGIN_PROOF_RES, "protocol.LS2C_Login_Proof_Res"}, &R::ReceiveLoginProof, "ReceiveLoginProof"},
        {{CONFORM_SERVER_RES, "protocol.LS2C_Confirm_Server_Res"},
         &R::ReceiveLoginConfirmGameServer,
         "ReceiveLoginConfirmGameServer"},
        {{USER_BINDING_RES, "protocol.LS2C_Account_Bind_Res"}, &R::ReceiveUserBinding, "ReceiveUserBinding"},
        {{USER_UNBINDING_RES, "protocol.LS2C_Account_Unbind_Res"},
         &R::ReceiveUserUnbinding,
         "ReceiveUserUnbinding"},
        {{CHANNEL_AND_VERSION_RES, "protocol.LS2C_Channel_And_Version_Res"},
         &R::ReceiveCheckChannelAndVersion,
         "ReceiveCheckChannelAndVersion"},
        {{VERIFY_SESSION_RES, "protocol.LS2C_Verify_Session_Res"},
         &R::ReceiveTh3PlatformVerifySession,
         "ReceiveTh3PlatformVerifySession"},
        {{ALL_GAME_BULLETIN_BOARD, "protocol.LS2C_Login_Game_Notify_Res"},
         &R::ReceiveLoginAnnouncement,
         "ReceiveLoginAnnouncement"},
        {{GS2C_HEARTBEAT_RES, "protocol.GS2C_Heartbeat_Res"}, &R::ReceiveHeartBeat, "ReceiveHeartBeat"},
        {{GS2C_LOGIN_GAME_SERVER_RES, "protocol.GS2C_Enter_Game_Res"},
         &R::ReceiveEnterGameServer,
         "ReceiveEnterGameServer"},
        {{GS2C_RECONNECT_RES, "protocol.GS2C_Reconnection_Res"},
         &R::ReceiveReConnectGameServer,
         "ReceiveReConnectGameServer"},
        {{Check_Player_Name_Res, "protocol.GS2C_Check_Player_Name_Res"},
         &R::ReceiveCheckPlayerName,
         "ReceiveCheckPlayerName"},
        {{GS2C_CREATE_ROLE_RES, "protocol.GS2C_Create_Player_Res"},
         &R::ReceiverCreatePlayer,
         "ReceiverCreatePlayer"},
        {{GS2C_OSS_GET_BUCKET_KEY_RES, "protocol.GS2C_OSS_Get_Bucket_Key_Res"},
         &R::ReceiveBucketKey,
         "ReceiveBucketKey"},
        {{GS2C_OSS_GET_BUCKET_RES, "protocol.GS2C_OSS_Get_Bucket_Res"},
         &R::ReceiveGetScord,
         "ReceiveGetScord"},
        {{GS2C_OSS_PUT_BUCKET_RES, "protocol.GS2C_OSS_Put_Bucket_Res"},
         &R::ReceivePutBucket,
         "ReceivePutBucket"},
        {{GS2C_OSS_DEL_BUCKET_RES, "protocol.GS2C_OSS_Del_Bucket_Res"},
         &R::ReceiveDelScordResult,
         "ReceiveDelScordResult"},
        {{GS2C_OSS_NOTIFY_End_RES, "protocol.GS2C_OSS_Notify_End_Res"},
         &R::ReceiveSaveCheckResult,
         "ReceiveSaveCheckResult"},
        {{GS2C_MANAGER_KICK_OUT, "protocol.GS2C_Manager_Kick_Out_Res"},
         &R::ReceiverManagerKickout,
         "ReceiverManagerKickout"},
        {{GS2C_RECHARGE_ADD_RES, "protocol.Send_Player_Role"}, &R::Receiveplayerrole, "Receiveplayerrole"},
        {{GS2C_RECHARGE_UPDATE_STATE_RES, "protocol.Send_Player_Wealth"},
         &R::Receiveplayerwealth,
         "Receiveplayerwealth"},
        {{GS2C_MULTIPLE_LOGIN, "protocol.GS2C_Multiple_Login_Res"},
         &R::OnMultiplePlayerLogin,
         "OnMultiplePlayerLogin"},
    };
    return declarations;
}

// Login

void NetReceiver::ReceiveCheckChannelAndVersion(const Packet& packet) {
    NetHub::ReportEvent("checkversionsucess");
    if (GSNetManager* connection = NetHub::Connection()) connection->ReceiveCheckChannelAndVersion(packet);
}

// A refused or unreadable reply ends here, with no event and no call to the connection. The
// handlers for version, challenge and proof differ: they forward the packet without looking at it.
void NetReceiver::ReceiveTh3PlatformVerifySession(const Packet& packet) {
    if (!Succeeded<protocol::LS2C_Verify_Session_Res>(packet)) return;
    NetHub::ReportEvent("reqloginsucess");
    if (GSNetManager* connection = NetHub::Connection()) connection->ReceiveTh3PlatformVerifySession(packet);
}

void NetReceiver::ReceiveLoginChallenge(const Packet& packet) {
    NetHub::ReportEvent("loginsessionone_sucess");
    if (GSNetManager* connection = NetHub::Connection()) connection->ReceiveLoginChallenge(packet);
}

void NetReceiver::ReceiveLoginProof(const Packet& packet) {
    NetHub::ReportEvent("loginsessiontwo_sucess");
    if (GSNetManager* connection = NetHub::Connection()) connection->ReceiveLoginProof(packet);
}

// This reply drives the login onward as well as delivering bulletins: once the user is verified,
// any readable announcement leads to the confirmation step.
void NetReceiver::ReceiveLoginAnnouncement(const Packet& packet) {
    GSNetManager* connection = NetHub::Connection();
    const auto reply = packet.As<protocol::LS2C_Login_Game_Notify_Res>();
    // Only a proven login goes on to the game server.
    if (!connection || !reply || !connection->IsUserVerify) return;
    // A refusal only skips the notices. The two calls after this block run either way, so a login
    // does not stall because there is no announcement to show.
    if (reply->errorcode() == SUCCESS) {
        for (const auto& bulletin : reply->bulletins())
            notices_.push_back(
                {bulletin.title(), bulletin.content(), bulletin.linkurl(), bulletin.linkmodelid()});
        // The notices are handed on; the confirmation does not wait for them.
        ThirdPartyPlatform::NoticeContralLoginServer = false;
    }
    // The request comes first, then the confirm step is entered with null because no confirmation
    // packet exists yet. The real reply reaches the same method through the next handler, as a
    // pointer to its packet.
    connection->RequestEnterLoginServer();
    connection->ReceiveLoginConfirmGameServer(nullptr);
}

void NetReceiver::ReceiveLoginConfirmGameServer(const Packet& packet) {
    GSNetManager* connection = NetHub::Connection();
    if (connection && connection->IsUserVerify) connection->ReceiveLoginConfirmGameServer(&packet);
}

// RequestUserBinding stores the name and password before the server has answered, so a refusal has
// to take them back. On success they simply stay.
void NetReceiver::ReceiveUserBinding(const Packet& packet) {
    const auto reply = packet.As<protocol::LS2C_Account_Bind_Res>();
    if (reply && reply->errorcode() != SUCCESS) {
        GameDefines::Setting_LoginName.clear();
        GameDefines::Setting_LoginPass.clear();
    }
}

// The reverse of binding: the stored login is cleared only when the server accepts, and a refused
// unbinding leaves it usable.
void NetReceiver::ReceiveUserUnbinding(const Packet& packet) {
    if (Succeeded<protocol::LS2C_Account_Unbind_Res>(packet)) {
        GameDefines::Setting_LoginName.clear();
        GameDefines::Setting_LoginPass.clear();
    }
}

// Game server

void NetReceiver::ReceiveEnterGameServer(const Packet& packet) {
    const auto reply = Succeeded<protocol::GS2C_Enter_Game_Res>(packet);
    GSNetManager* connection = NetHub::Connection();
    // Opened before any check, so a refused or unreadable entry reply opens the gate too. Moved
    // below the return, such a reply would leave the gate as it was.
    if (connection) connection->OpenMessageGate();
    if (!reply || !connection || !connection->m_hasLogined) return;
    // The cipher starts before either branch below, so it is on by the time the key request is
    // queued.
    connection->StartCrypt();
    // A first entry has no role to load, so it goes to role creation and returns. The role data
    // then arrives with the reply to the create request.
    if (reply->isfirst()) {
        NetHub::EnterRoleCreation();
        return;
    }
    if (!reply->has_playerrole()) return;
    NetHub::ActorData().UpdateFromServerData(reply->playerrole());
    // Sent only after the role data is in place; a reply without a role returns above and asks for
    // no keys.
    NetSender::Instance().RequestOssKey(KEY_TYPE_ALL);
}

void NetReceiver::ReceiverCreatePlayer(const Packet& packet) {
    const auto reply = packet.As<protocol::GS2C_Create_Player_Res>();
    if (!reply) return;
    if (reply->errorcode() != SUCCESS) {
        Debug::LogError("reguest error");
        return;
    }
    if (!reply->has_playerrole()) return;
    auto& actor = NetHub::ActorData();
    // Must run before the report, which reads the id, name and level back from the actor and not
    // from the reply. A missing name is reported as an empty string.
    actor.UpdateFromServerData(reply->playerrole());
    NetHub::ReportCreatedRole(std::to_string(actor.PlayerID), actor.BasicData.Name.value_or(""),
                              std::to_string(actor.BasicData.LevelRole));
}

void NetReceiver::ReceiveCheckPlayerName(const Packet& packet) {
    packet.As<protocol::GS2C_Check_Player_Name_Res>();
}

void NetReceiver::ReceiverManagerKickout(const Packet& packet) {
    if (Succeeded<protocol::GS2C_Manager_Kick_Out_Res>(packet)) NetHub::RaiseRestartFlag();
}

void NetReceiver::OnMultiplePlayerLogin(const Packet& packet) {
    if (Succeeded<protocol::GS2C_Multiple_Login_Res>(packet)) GameDefines::isMultiPlayerLogin = true;
}

// Only an accepted reply sets the count of the connection back to zero; a refused one leaves it
// standing.
void NetReceiver::ReceiveHeartBeat(const Packet& packet) {
    if (!Succeeded<protocol::GS2C_Heartbeat_Res>(packet)) return;
    if (GSNetManager* connection = NetHub::Connection()) connection->hbSendCount = 0;
}

// Three outcomes: success resumes the session, INVALID_CLIENT_PARAMETER raises the restart flag,
// and any other error code changes nothing here.
void NetReceiver::ReceiveReConnectGameServer(const Packet& packet) {
    const auto reply = packet.As<protocol::GS2C_Reconnection_Res>();
    if (!reply) return;
    if (reply->errorcode() == SUCCESS) {
        // Same order as at game entry: cipher first, then the cached requests.
        if (GSNetManager* connection = NetHub::Connection()) connection->StartCrypt();
        PacketManager::Instance().SendCacheRequestQueue();
    } else if (reply->errorcode() == INVALID_CLIENT_PARAMETER) {
        NetHub::RaiseRestartFlag();
    }
}

void NetReceiver::Receiveplayerrole(const Packet& packet) {
    packet.As<protocol::Send_Player_Role>();
}

void NetReceiver::Receiveplayerwealth(const Packet& packet) {
    packet.As<protocol::Send_Player_Wealth>();
}

}  // namespace online::net
