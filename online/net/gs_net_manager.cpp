/*
 * Carries the login through its chain of requests and replies, then keeps the connection alive.
 * The version check leads to session verification, challenge and proof; the proof stores the
 * session key, and a confirmed game server leads to the enter-game request. Update drives the
 * connect routine and the fixed steps, which count out the heartbeats. StartCrypt builds the
 * header cipher from the session key, so the proof must have succeeded before it, and a
 * reconnection drops that cipher again.
 */
#include "online/net/gs_net_manager.h"

#include <algorithm>
#include <cctype>

#include "framework/online/reply_code.h"
#include "online/net/hash_utilities.h"
#include "online/net/net_hub.h"
#include "online/net/net_receiver.h"
#include "online/net/net_sender.h"
#include "online/net/net_settings.h"
#include "online/net/packet_manager.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "online/publisher/tovik_player_data.h"
#include "platform/clock.h"
#include "protocol/game.pb.h"

namespace online::net {

using publisher::Debug;
using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

namespace {

constexpr int32_t SUCCESS = framework::ReplyCode::SUCCESS;
constexpr int32_t VERSION_NEED_UPDATE = framework::ReplyCode::VERSION_NEED_UPDATE;
/// The account type of a device account, where the SDK's channel and platform name would stand.
constexpr const char* DEVICE_ACCOUNT = "morlak_in";
constexpr const char* DEVICE_ACCOUNT_SHORT = "morlak";
constexpr const char* ACCOUNT_WITHOUT_DIGITS = "188888";
constexpr size_t ACCOUNT_DIGITS = 9;

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

}  // namespace

GSNetManager::GSNetManager() {
    m_state = ConnectionState::NotConnect;
    m_sequencePacket = true;
}

GSNetManager::~GSNetManager() = default;

void GSNetManager::Update() {
    const int64_t now = platform::Clock::UptimeMillis();
    // The first call has no earlier frame to measure from and counts as no time at all.
    const float frame = lastFrameMillis_ < 0 ? 0 : float(now - lastFrameMillis_) / 1000;
    lastFrameMillis_ = now;
    UpdateConnect(frame);
    fixedElapsed_ += frame;
    for (int step = 0; fixedElapsed_ >= FIXED_STEP && step < MAX_STEPS_AT_ONCE; ++step) {
        fixedElapsed_ -= FIXED_STEP;
        FixedStep();
    }
    // With a step of one second, a frame of 5.5 seconds runs three steps and the 2.5 seconds left
    // are dropped. A remainder shorter than a step, such as 0.4 seconds, is kept for the next
    // frame.
    if (fixedElapsed_ >= FIXED_STEP) fixedElapsed_ = 0;
}

// Header cipher

void GSNetManager::StartCrypt() {
    hasEnterGS_ = true;
    isEncryptProtol = true;
    canGetNextMessage = true;
    enteredGame_ = true;
    // An existing cipher is kept: a new one would put both key streams back to their start, out of
    // step with the other side.
    if (!packetCrypt) packetCrypt = std::make_unique<PacketCrypt>(sessionKey());
}

// Only the four length bytes are enciphered; the opcode and the body stay as they are. Until
// StartCrypt has run, and again after ReconnectServer, the header goes out in clear.
void GSNetManager::OnEncrypt(uint8_t* data) {
    if (isEncryptProtol && packetCrypt) packetCrypt->Encrypt(data, 0, 4);
}

void GSNetManager::OnDecrypt(uint8_t* data) {
    if (isEncryptProtol && packetCrypt) packetCrypt->Decrypt(data, 0, 4);
}

void GSNetManager::OnPacket(const PacketPtr& pak) {
    // The frames behind the enter-game answer may already have enciphered headers: they wait until the
    // answer, handled at the end of the step, has switched the cipher on.
    // An answer that no pending request waits for would hold reading back for good.
    if (pak->m_packetType == GS2C_LOGIN_GAME_SERVER_RES &&
        PacketManager::Instance().NextAnswered() == GS2C_LOGIN_GAME_SERVER_RES)
        canGetNextMessage = false;
    NetManager::OnPacket(pak);
}

// Heartbeat and reconnection

void GSNetManager::FixedStep() {
    // This clock runs on even without a login or a socket, so hbWaitTime has to be taken from it
    // and not from the system clock.
    fixedSeconds_ += FIXED_STEP;
    if (m_hasLogined && m_socket) {
        if (m_state == ConnectionState::Connected && hasEnterGS_) {
            // The timer is tested before it is advanced. With steps of one second it reaches 10
            // after ten steps and the eleventh sends. It is cleared only after RequestHeartBeat,
            // which reads it.
            if (hbIntervalTimer >= HB_SEND_INTERVAL) {
                RequestHeartBeat();
                hbIntervalTimer = 0;
            } else {
                hbIntervalTimer += FIXED_STEP;
            }
        }
        if (hbIsWaitTime && fixedSeconds_ - hbWaitTime > HB_SEND_INTERVAL * HB_SEND_FAIL_LIMIT * 2)
            NetHub::RaiseRestartFlag();
    }
    NetManager::FixedStep();
}

void GSNetManager::RequestHeartBeat() {
    // A call at the full interval adds 10 / 10 = 1, while a call before the interval is over adds
    // 0. ReceiveHeartBeat sets the count back to 0, so without answers two heartbeats are sent and
    // the third turn reconnects instead.
    hbSendCount += int32_t(hbIntervalTimer / HB_SEND_INTERVAL);
    if (hbSendCount >= HB_SEND_FAIL_LIMIT) {
        ReconnectServer();
        return;
    }
    if (m_state != ConnectionState::ConnectFailed) NetSender::Instance().RequestHeartBeat();
}

// Puts the header cipher and the heartbeat back to their state before entering the game: the new
// connection begins with clear headers, and StartCrypt later makes fresh key streams. enteredGame_
// is left alone on purpose of the resumption, since ReconnectDoneProc reads it to decide whether
// to take the session up again.
void GSNetManager::ReconnectServer() {
    NetManager::ReconnectServer();
    hbSendCount = 0;
    hasEnterGS_ = false;
    isEncryptProtol = false;
    packetCrypt.reset();
}

void GSNetManager::ReconnectDoneProc(ConnectionState state) {
    switch (state) {
        case ConnectionState::Connected:
            reconnectCount = 0;
            // Only a player who has entered the game has a session to take up again.
            if (enteredGame_) NetSender::Instance().RequestReConnectGameServer(NetHub::ActorData().PlayerID);
            break;
        case ConnectionState::NotConnect:
        case ConnectionState::ConnectFailed:
            ++reconnectCount;
            // With a limit of 2 the log line appears at failures 2, 4, 6 and so on, whereas the
            // restart flag is raised at each failure. A successful connection starts the count
            // anew.
            if (reconnectCount % RECONNECT_FAIL_LIMIT == 0) Debug::Log("reconnect failed ", reconnectCount);
            NetHub::RaiseRestartFlag();
            break;
        case ConnectionState::Connecting: break;
    }
}

// Login

std::string GSNetManager::GetUserMacDevice() {
    if (m_udid.empty()) m_udid = NetHub::DeviceUniqueIdentifier();
    return m_udid;
}

std::string GSNetManager::ParseNumberString(const std::string& deviceUniqueId) {
    std::string digits;
    for (const char c : deviceUniqueId) {
        // Other characters are skipped, not treated as an end: "a1b2-3" gives "123". An id with
        // fewer than nine digits gives a shorter name.
        if (c >= '0' && c <= '9') digits += c;
        if (digits.size() == ACCOUNT_DIGITS) break;
    }
    return digits.empty() ? ACCOUNT_WITHOUT_DIGITS : digits;
}

std::string GSNetManager::DeviceCredentials(const std::string& deviceUniqueId) {
    // The second to fourth characters, "bcd" for "abcdef". The size test keeps substr from
    // throwing on an empty id.
    const std::string middle = deviceUniqueId.size() > 1 ? deviceUniqueId.substr(1, 3) : std::string();
    return HashUtilities::CalculateMD5Hash(deviceUniqueId + NetSettings::LoginPepper() + middle);
}

std::string GSNetManager::SrpSessionKey() {
    if (!srpProtocol) return {};
    return HashUtilities::ArrayToString(srpProtocol->SessionKeyRaw().ToBytes());
}

void GSNetManager::RequestCheckChannelAndVersion(const std::string& channel, const std::string& version,
                                                 const std::string& sdkVersion) {
    // A new login: the session of an earlier one is not taken up again.
    enteredGame_ = false;
    NetSender::Instance().RequestCheckChannelAndVersion(channel, version, sdkVersion);
}

void GSNetManager::ReceiveCheckChannelAndVersion(const Packet& packet) {
    const auto reply = packet.As<protocol::LS2C_Channel_And_Version_Res>();
    if (!reply) return;
    if (reply->errorcode() == SUCCESS) {
        Debug::LogWarning("ReceiveCheckChannelAndVersion---" + std::to_string(reply->errorcode()));
        if (!ThirdPartyPlatform::useSDKLogin) {
            NetSender::Instance().RequestTh3PlatformVerifySession(
                ThirdPartyPlatform::SessionId, DEVICE_ACCOUNT, ThirdPartyPlatform::SDKVersion, 0);
        } else {
            // The wish to bind is used up by this request, so a later verification sends 0 unless
            // m_needBind is raised again.
            const int bindFlag = std::exchange(m_needBind, false) ? 1 : 0;
            NetSender::Instance().RequestTh3PlatformVerifySession(ThirdPartyPlatform::SessionId,
                                                                  ThirdPartyPlatform::ChannelId,
                                                                  ThirdPartyPlatform::SDKVersion, bindFlag);
        }
    } else if (reply->errorcode() == VERSION_NEED_UPDATE && reply->isenforceupgrade()) {
        // No further request follows here, so the login rests once the address is stored. Other
        // error codes end it without a trace.
        GameDefines::DownloadSkipToUrl = reply->versiondownload();
    }
}

void GSNetManager::ReceiveTh3PlatformVerifySession(const Packet& packet) {
    const auto reply = packet.As<protocol::LS2C_Verify_Session_Res>();
    if (!reply) return;
    ThirdPartyPlatform::UserUniqId = reply->cuid();
    GameDefines::Setting_LoginName = reply->cuid();
    Debug::LogWarning("SendUserID+" + reply->cuid());
    // With a bind flag of 0 the login stops in two cases: an SDK session without an fplayerid
    // meets a device player, or there is no SDK session and the player is of a type other than the
    // two device types. An empty session id with type "morlak" goes on to the challenge; the same
    // with another type does not.
    if (reply->bindflag() == 0) {
        const bool sdkSession = !reply->sessionid().empty();
        const bool devicePlayer = !reply->dplayerid().empty();
        if (sdkSession && reply->fplayerid().empty() && devicePlayer && reply->dtypeid() == DEVICE_ACCOUNT)
            return;
        if (!sdkSession && devicePlayer && reply->dtypeid() != DEVICE_ACCOUNT &&
            reply->dtypeid() != DEVICE_ACCOUNT_SHORT)
            return;
    }
    RequestLoginChallenge(GameDefines::Setting_LoginName);
}

void GSNetManager::RequestLoginChallenge(const std::string& account) {
    const std::string device = GetUserMacDevice();
    // The device id is a credential: it is never logged.
    Debug::LogWarning("request challenge");
    // The credentials come from the device id for SDK accounts too; only the account name and the
    // cooperation text differ between the two kinds of login.
    const std::string credentials = DeviceCredentials(device);
    const bool sdkAccount = ThirdPartyPlatform::useSDKLogin;
    const std::string accountName = sdkAccount ? account : ParseNumberString(device);
    const std::string cooperation = sdkAccount ? ThirdPartyPlatform::PlatformName : DEVICE_ACCOUNT;
    // The exchange must exist before the request goes out, because ReceiveLoginChallenge ignores a
    // reply without one. An unfinished earlier exchange is replaced.
    srpProtocol = std::make_unique<SecureRemotePassword>(accountName, credentials);
    // Until this exchange is proven, nothing of the login server's goes on to the game server.
    IsUserVerify = false;
    NetSender::Instance().RequestLoginChallenge(accountName, device, cooperation);
}

void GSNetManager::ReceiveLoginChallenge(const Packet& packet) {
    const auto reply = packet.As<protocol::LS2C_Login_Challenge_Res>();
    if (!reply || !srpProtocol) return;
    if (reply->errorcode() != SUCCESS) {
        GameDefines::Setting_LoginPass.clear();
        return;
    }
    Debug::LogWarning(" receiveLoginChallenge ");
    // The zero byte in front does not change the value, as FromBytes reads unsigned big-endian
    // numbers: 00 80 and 80 are both 128. In SRP the proof depends on B and on the salt, so both
    // are set before it is asked for.
    srpProtocol->PublicEphemeralValueB =
        BigInteger::FromBytes(HashUtilities::AddZeroFirst(ToBytes(reply->b())));
    srpProtocol->Salt = BigInteger::FromBytes(HashUtilities::AddZeroFirst(ToBytes(reply->salt())));
    if (!srpProtocol->PublicEphemeralValueBValid()) {
        // B = 0 mod N would let anyone know the session key.
        Debug::LogWarning("the login server's challenge is not valid; the login stops");
        GameDefines::Setting_LoginPass.clear();
        // Without the exchange, a login proof that still arrives is refused.
        srpProtocol.reset();
        return;
    }
    NetSender::Instance().RequestLoginProof(srpProtocol->PublicEphemeralValueA().ToBytes(),
                                            srpProtocol->ClientSessionKeyProof_M().ToBytes(),
                                            ThirdPartyPlatform::SDKVersion, GameDefines::GAME_ID);
}

void GSNetManager::ReceiveLoginProof(const Packet& packet) {
    const auto reply = packet.As<protocol::LS2C_Login_Proof_Res>();
    if (!reply) return;
    const auto refuse = [this] {
        IsUserVerify = false;
        GameDefines::Setting_LoginPass.clear();
    };
    if (reply->errorcode() != SUCCESS || !srpProtocol) return refuse();
    srpProtocol->ServerProof = BigInteger::FromBytes(HashUtilities::AddZeroFirst(ToBytes(reply->m2())));
    // The server has to prove that it holds the same session key. Until that holds, neither the
    // key nor the player's data is taken over.
    if (!srpProtocol->ServerProofValid()) return refuse();
    IsUserVerify = true;
    // StartCrypt makes the header cipher from this key, and PacketCrypt throws when it is empty.
    sessionKey(srpProtocol->SessionKeyRaw().ToBytes());
    auto& actor = NetHub::ActorData();
    actor.PlayerID = reply->accountid();
    actor.PresentPlayerIcon = reply->playeravatar();
    actor.PresentPlayerLv = reply->playerdegree();
    actor.PresentPlayerName = reply->playername();
}

void GSNetManager::RequestEnterLoginServer() {
    NetSender::Instance().RequestLoginConfirmGameServer(NetHub::ActorData().PlayerID,
                                                        ParseDecimal(GameDefines::Setting_GameServerID));
    GameDefines::Setting_ScreenQuality = 1;
    NetHub::SaveSettingsFile();
}

void GSNetManager::ReceiveLoginConfirmGameServer(const Packet* packet) {
    // While notices are pending a reply is only stored, a newer one replacing the older. A call
    // without a packet leaves the held one in place.
    if (ThirdPartyPlatform::NoticeContralLoginServer) {
        if (packet) G_confirmLoginGameServer = packet->As<protocol::LS2C_Confirm_Server_Res>();
        return;
    }
    // A held reply takes precedence over the packet passed in. Taking it out empties the holder,
    // so it is handled once even if its error code then ends the login.
    std::shared_ptr<protocol::LS2C_Confirm_Server_Res> reply =
        std::exchange(G_confirmLoginGameServer, nullptr);
    if (!reply && packet) reply = packet->As<protocol::LS2C_Confirm_Server_Res>();
    if (!reply) return;
    if (reply->errorcode() != SUCCESS) return;
    // Lets FixedStep begin its heartbeat checks; sending also waits until hasEnterGS_ is set.
    m_hasLogined = true;
    RequestEnterGameServer();
}

void GSNetManager::RequestEnterGameServer() {
    NetSender::Instance().RequestEnterGameServer(NetHub::ActorData().PlayerID, NODE_VERSIONS);
}

}  // namespace online::net
