#include <gtest/gtest.h>

#include <algorithm>

#include "online/net/net_sender.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"
#include "services/database.h"
#include "services/net/game_server.h"
#include "tests/support/online/net_fixture.h"

namespace online::net {
namespace {

using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

class Login : public NetTest {
protected:
    Login() : server(db, "127.0.0.1", 0) {
        server.Start();
        GameDefines::Setting_GameServerID = "1";
    }
    ~Login() override { server.Stop(); }

    /// What the login entry does: connect, then send the first request once connected.
    void StartLogin() {
        connection.BeginConnect("127.0.0.1", server.Port(), [this](ConnectionState state) {
            if (state == ConnectionState::Connected)
                connection.RequestCheckChannelAndVersion(
                    ThirdPartyPlatform::ChannelId, GameDefines::GameVersion, ThirdPartyPlatform::SDKVersion);
        });
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Second();
    }
    std::vector<int32_t> Opcodes() const {
        std::vector<int32_t> opcodes;
        for (const auto& frame : server.Seen()) opcodes.push_back(frame.opcode);
        return opcodes;
    }
    int Count(int32_t opcode) const {
        const auto opcodes = Opcodes();
        return int(std::count(opcodes.begin(), opcodes.end(), opcode));
    }
    void LogIn() {
        StartLogin();
        Seconds(14);
        ASSERT_TRUE(connection.HasEnterGS());
    }

    services::Database db{":memory:"};
    services::net::GameServer server;
};

TEST_F(Login, GoesFromTheVersionCheckIntoTheGameOnOneSocket) {
    StartLogin();
    Seconds(14);
    const std::vector<int32_t> expected = {0x6006, 0x6007, 0x6001, 0x6002, 0x6003, 0x1002};
    const auto opcodes = Opcodes();
    ASSERT_GE(opcodes.size(), expected.size());
    EXPECT_EQ(std::vector<int32_t>(opcodes.begin(), opcodes.begin() + 6), expected);
    EXPECT_TRUE(connection.IsUserVerify);
    EXPECT_TRUE(connection.m_hasLogined);
    EXPECT_TRUE(connection.CipherOn());
    EXPECT_EQ(server.PeerCount(), 1);
    EXPECT_EQ(Actor().PlayerID, 1234);
    // The server's bulletin was handed on without holding the login back.
    EXPECT_EQ(NetReceiver::Instance().Notices().size(), 1u);
    EXPECT_FALSE(ThirdPartyPlatform::NoticeContralLoginServer);

    const auto enter = server.Seen()[5];
    protocol::C2GS_Enter_Game_Req request;
    ASSERT_TRUE(request.ParsePartialFromArray(enter.body.data(), int(enter.body.size())));
    ASSERT_EQ(request.nodelist_size(), 3);
    EXPECT_EQ(request.nodelist(0).version(), "1.0.0.10");
    EXPECT_EQ(request.nodelist(1).version(), "1.0.0.1");
    EXPECT_EQ(request.nodelist(2).version(), "0");
}

TEST_F(Login, TheLoginEntryConnectsOnlyWhenAServerHostIsSet) {
    ThirdPartyPlatform::Port = server.Port();
    ThirdPartyPlatform::LoginAdress = "";
    ThirdPartyPlatform::RizidiviZider();
    Seconds(3);
    EXPECT_EQ(connection.State(), ConnectionState::NotConnect);
    EXPECT_FALSE(connection.IsValidate());

    ThirdPartyPlatform::LoginAdress = "127.0.0.1";
    ThirdPartyPlatform::RizidiviZider();
    Seconds(3);
    EXPECT_TRUE(Logged("begin login 127.0.0.1:" + std::to_string(server.Port())));
    EXPECT_TRUE(Logged("[ThirdPartyPlatform]: send RequestCheckChannelAndVersion"));
    ASSERT_FALSE(Opcodes().empty());
    EXPECT_EQ(Opcodes().front(), 0x6006);
}

TEST_F(Login, NeverLogsTheDeviceIdOrTheSessionKey) {
    LogIn();
    const std::string device = connection.M_udid();
    const std::string key = connection.SrpSessionKey();
    ASSERT_GE(device.size(), 4u);
    ASSERT_FALSE(key.empty());
    for (const auto& line : log) {
        EXPECT_EQ(line.find(device), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST_F(Login, StopsAtAWrongServerProofAndIgnoresTheAnnouncementThatFollows) {
    server.Faults().wrongServerProof = true;
    GameDefines::Setting_LoginPass = "kept";
    StartLogin();
    Seconds(12);
    EXPECT_FALSE(connection.IsUserVerify);
    EXPECT_TRUE(GameDefines::Setting_LoginPass.empty());
    EXPECT_TRUE(connection.sessionKey().empty());
    EXPECT_EQ(Count(0x6003), 0);
    EXPECT_EQ(Count(0x1002), 0);
    EXPECT_TRUE(NetReceiver::Instance().Notices().empty());
}

TEST_F(Login, AVersionThatNeedsUpdatingEndsTheLogin) {
    server.Faults().versionCode = 10037;
    StartLogin();
    Seconds(6);
    EXPECT_TRUE(Logged("ErrorCode:10037 In Opcode:"));
    EXPECT_EQ(Opcodes(), std::vector<int32_t>{0x6006});
}

TEST_F(Login, InTheGameAHeartbeatGoesOutEveryElevenSeconds) {
    LogIn();
    const int before = Count(0x1007);
    Seconds(33);
    EXPECT_EQ(Count(0x1007) - before, 3);
    EXPECT_EQ(connection.hbSendCount, 0);
    for (const auto& frame : server.Seen())
        if (frame.opcode == 0x1007) {
            EXPECT_EQ(frame.body, (Bytes{0x08, 0x06}));
            EXPECT_NE(frame.wireLength, frame.length) << "in the game the length is enciphered";
        }
}

TEST_F(Login, UnansweredHeartbeatsBringANewConnectionThatTakesUpTheSession) {
    LogIn();
    server.Faults().silentHeartbeats = true;
    const size_t before = server.Seen().size();
    Seconds(33);
    EXPECT_EQ(Count(0x1007), 2) << "the third due time reconnects instead";
    server.Faults().silentHeartbeats = false;
    Seconds(3);
    const auto seen = server.Seen();
    ASSERT_GT(seen.size(), before + 2);
    const auto reconnect = std::find_if(seen.begin() + ptrdiff_t(before), seen.end(),
                                        [](const auto& f) { return f.opcode == 0x1006; });
    ASSERT_NE(reconnect, seen.end());
    EXPECT_EQ(reconnect->wireLength, reconnect->length) << "the reconnect request travels plain";
    EXPECT_TRUE(connection.HasEnterGS());
    EXPECT_TRUE(connection.CipherOn());
    Seconds(12);
    EXPECT_EQ(connection.hbSendCount, 0) << "heartbeats are answered on the new connection";
    EXPECT_EQ(Count(0x1007), 3);
}

TEST_F(Login, AConnectionLostBeforeTheGameAsksForNoSession) {
    StartLogin();
    Seconds(3);
    server.DropAllPeers();
    Seconds(10);
    EXPECT_EQ(Count(0x1006), 0);
}

TEST_F(Login, TheServerRefusesASessionItDoesNotHold) {
    connection.BeginConnect("127.0.0.1", server.Port(), nullptr);
    ConnectFrames();
    NetSender::Instance().RequestReConnectGameServer(1234);
    Seconds(3);
    EXPECT_TRUE(publisher::Globals::Instance().Is_NextFlagRestart()) << "answered 10002";
    EXPECT_FALSE(connection.CipherOn());
}

TEST_F(Login, ASessionTakenUpWithoutItsKeyIsDroppedAtTheFirstHeader) {
    LogIn();
    server.DropAllPeers();
    for (int i = 0; i < 10 && server.PeerCount() > 0; ++i) Pause();
    auto intruder = platform::TcpSocket::Create();
    intruder->BeginConnect("127.0.0.1", server.Port());
    for (int i = 0; i < 50 && !intruder->Connected(); ++i) Pause();
    const auto frame = [](int32_t opcode, const google::protobuf::MessageLite& message) {
        const std::string body = message.SerializePartialAsString();
        return MakeFrame(opcode, Bytes(body.begin(), body.end()));
    };
    protocol::C2GS_Reconnection_Req request;
    request.set_roleid(Actor().PlayerID);
    intruder->Send(frame(0x1006, request));
    Bytes answer;
    for (int i = 0; i < 50 && answer.size() < 9; ++i) {
        Pause();
        intruder->Receive(answer, 4096);
    }
    ASSERT_GE(answer.size(), 9u);
    EXPECT_EQ(answer[4] | answer[5] << 8, 0x1006);
    EXPECT_EQ(Bytes(answer.begin() + 6, answer.begin() + 9), (Bytes{0x08, 0x90, 0x4E}))
        << "the session is live";
    EXPECT_EQ(server.PeerCount(), 1);

    protocol::C2GS_Heartbeat_Req heartbeat;
    heartbeat.set_roleid(6);
    intruder->Send(frame(0x1007, heartbeat));
    for (int i = 0; i < 20 && server.PeerCount() > 0; ++i) Pause();
    EXPECT_EQ(server.PeerCount(), 0) << "a plain header where an enciphered one belongs";
}

}  // namespace
}  // namespace online::net
