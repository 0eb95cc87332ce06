// The game's one server connection: the transport of NetManager with the header cipher, the heartbeat and
// reconnection, and the client's steps of the login.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/net/net_manager.h"
#include "online/net/secure_remote_password.h"
#include "platform/scene.h"
#include "protocol/login.pb.h"

namespace online::net {

/// A component of the publisher layer's kept-alive object: each frame it runs the connect routine, and a
/// fixed step for each whole second of the clock.
class GSNetManager : public NetManager, public platform::Component {
public:
    static constexpr float HB_SEND_INTERVAL = 10;
    static constexpr int32_t HB_SEND_FAIL_LIMIT = 3;
    static constexpr int32_t RECONNECT_FAIL_LIMIT = 2;
    /// The node versions of the enter-game request, numbered from 0.
    static inline const std::vector<std::string> NODE_VERSIONS = {"1.0.0.10", "1.0.0.1", "0"};

    GSNetManager();
    ~GSNetManager() override;

    void Update() override;
    void FixedStep() override;
    void ReconnectServer() override;

    // Header cipher
    void StartCrypt();
    /// Reading resumes after the enter-game answer has been handled, whatever it said.
    void OpenMessageGate() { canGetNextMessage = true; }
    bool HasEnterGS() const { return hasEnterGS_; }
    void HasEnterGS(bool value) { hasEnterGS_ = value; }

    // Heartbeat
    void RequestHeartBeat();
    void ReceiveHeartBeat() { hbSendCount = 0; }
    void ShowNetWait(int /*code*/) {}
    void HideNetWait(int /*code*/) {}
    int32_t hbSendCount = 0;
    float hbIntervalTimer = 0;
    /// The wait mark: while raised for more than 60 seconds of fixed steps since hbWaitTime, a restart is
    /// asked for on every step. Nothing raises it yet.
    float hbWaitTime = 0;
    bool hbIsWaitTime = false;

    // Login
    /// The device id of the login requests: taken from the device on first use and kept.
    std::string GetUserMacDevice();
    void SetUserMacDerivce(std::string id) { m_udid = std::move(id); }
    const std::string& M_udid() const { return m_udid; }
    void RequestCheckChannelAndVersion(const std::string& channel, const std::string& version,
                                       const std::string& sdkVersion);
    void ReceiveCheckChannelAndVersion(const Packet& packet);
    void ReceiveTh3PlatformVerifySession(const Packet& packet);
    void RequestLoginChallenge(const std::string& account);
    void ReceiveLoginChallenge(const Packet& packet);
    void ReceiveLoginProof(const Packet& packet);
    /// Sends the game-server confirmation and saves the settings file.
    void RequestEnterLoginServer();
    /// Processes the confirmation, or with none the reply held back while notices were pending.
    void ReceiveLoginConfirmGameServer(const Packet* packet);
    void RequestEnterGameServer();
    /// The device account's name: the first nine digits of the id, or "188888" when it has none.
    static std::string ParseNumberString(const std::string& deviceUniqueId);
    /// The credentials of the password proof, which only the device id and the login pepper decide.
    static std::string DeviceCredentials(const std::string& deviceUniqueId);
    /// The session key of the current exchange in hexadecimal, or empty; logged nowhere.
    std::string SrpSessionKey();

    bool IsUserVerify = false;
    bool m_hasLogined = false;
    bool m_needBind = false;
    /// A confirmation reply held back while bulletin notices are pending.
    static inline std::shared_ptr<protocol::LS2C_Confirm_Server_Res> G_confirmLoginGameServer;
    std::shared_ptr<protocol::LS2C_Login_Proof_Res::LoginGameServer> CurrGameServer;
    std::vector<protocol::LS2C_Login_Proof_Res::LoginGameServer> AllGameServers;

protected:
    void OnEncrypt(uint8_t* data) override;
    void OnDecrypt(uint8_t* data) override;
    bool BeCanGetNextMessage() override { return canGetNextMessage; }
    void OnPacket(const PacketPtr& pak) override;
    void ReconnectDoneProc(ConnectionState state) override;
    void OnQueued(int32_t opcode) override { ShowNetWait(opcode); }
    void OnConnected() override { canGetNextMessage = true; }

private:
    /// Fixed steps run at most this many at once after a long frame; the rest of the time is dropped.
    static constexpr int MAX_STEPS_AT_ONCE = 3;

    int64_t lastFrameMillis_ = -1;
    float fixedElapsed_ = 0;
    /// Seconds of fixed steps run so far, the clock of the wait mark.
    float fixedSeconds_ = 0;
    bool canGetNextMessage = true;
    bool hasEnterGS_ = false;
    /// The game server has let the player in on this run; only then is a lost session taken up again.
    bool enteredGame_ = false;
    std::string m_udid;
    std::unique_ptr<SecureRemotePassword> srpProtocol;
};

}  // namespace online::net
