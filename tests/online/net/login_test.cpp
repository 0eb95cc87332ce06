/*
 * Drives the online client through login, heartbeats and reconnects against a game server running
 * in the same process on loopback. The fixture starts the server on an in-memory database and
 * publishes the pieces the client reads through globals. Tests then advance the client one second
 * at a time and compare the frames recorded by the server with the expected opcodes, lengths and
 * bodies. Tests about the running game call LogIn() first, and a server fault has to be set before
 * the step it should affect. SecondClient goes around the client and writes frames on a raw
 * socket, so that the server's session rules can be tested on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "online/cloud/oss_manager.h"
#include "online/net/net_sender.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"
#include "services/database.h"
#include "services/net/game_server.h"
#include "services/net/login_crypto.h"
#include "tests/support/online/net_fixture.h"

namespace online::net {
namespace {

using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

class Login : public NetTest {
protected:
    // Port 0 lets the system pick a free port, so the real one is known only after the start and
    // is read through server.Port().
    Login() : server(db, "127.0.0.1", 0) {
        server.Start();
        GameDefines::Setting_GameServerID = "1";
        publisher::Globals::Instance().MOssManager = &cloudSaves;
    }
    ~Login() override {
        // The global holds the address of a member of this fixture. It is cleared here, before
        // that member is destroyed, so that it is not left dangling for the next test.
        publisher::Globals::Instance().MOssManager = nullptr;
        server.Stop();
    }

    /// What the login entry does: connect, then send the first request once connected.
    void StartLogin() {
        // The callback receives a state and not just success, so the first request goes out only
        // when that state is Connected.
        connection.BeginConnect("127.0.0.1", server.Port(), [this](ConnectionState state) {
            if (state == ConnectionState::Connected)
                connection.RequestCheckChannelAndVersion(
                    ThirdPartyPlatform::ChannelId, GameDefines::GameVersion, ThirdPartyPlatform::SDKVersion);
        });
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Second();
    }
    // Opcodes in the order the server recorded them, which lets tests compare whole sequences as
    // well as counts.
    std::vector<int32_t> Opcodes() const {
        std::vector<int32_t> opcodes;
        for (const auto& frame : server.Seen()) opcodes.push_back(frame.opcode);
        return opcodes;
    }
    int Count(int32_t opcode) const {
        const auto opcodes = Opcodes();
        return int(std::count(opcodes.begin(), opcodes.end(), opcode));
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed, but its body carries
    // on after the call. The 14 seconds are also counted on by the wait-mark test, which runs 60 -
    // 14 more, so change both together.
    void LogIn() {
        StartLogin();
        Seconds(14);
        ASSERT_TRUE(connection.HasEnterGS());
    }

    // Members are built in the order of declaration and destroyed in reverse. The server is
    // constructed with db, so db has to stay above it.
    services::Database db{":memory:"};
    services::net::GameServer server;
    /// Answers the credentials with the slot list, as the game's does.
    cloud::OssManager cloudSaves;
};

TEST_F(Login, GoesFromTheVersionCheckIntoTheGameOnOneSocket) {
    StartLogin();
    Seconds(14);
    const std::vector<int32_t> expected = {0x6006, 0x6007, 0x6001, 0x6002, 0x6003, 0x1002};
    const auto opcodes = Opcodes();
    // Guards the range below: begin() + 6 on a shorter list would be undefined behaviour.
    ASSERT_GE(opcodes.size(), expected.size());
    EXPECT_EQ(std::vector<int32_t>(opcodes.begin(), opcodes.begin() + 6), expected);
    EXPECT_TRUE(connection.IsUserVerify);
    EXPECT_TRUE(connection.m_hasLogined);
    EXPECT_TRUE(connection.CipherOn());
    // One peer at the end shows that the login and the game share a connection; a separate game
    // connection would show up as a second peer.
    EXPECT_EQ(server.PeerCount(), 1);
    EXPECT_EQ(Actor().PlayerID, 1234);
    // The server's bulletin was handed on without holding the login back.
    EXPECT_EQ(NetReceiver::Instance().Notices().size(), 1u);
    EXPECT_FALSE(ThirdPartyPlatform::NoticeContralLoginServer);

    // Index 5 is the sixth frame, the 0x1002 checked in the expected list.
    const auto enter = server.Seen()[5];
    protocol::C2GS_Enter_Game_Req request;
    // The partial parse accepts a message that lacks required fields, where the plain one would
    // fail. The content is judged by the checks that follow.
    ASSERT_TRUE(request.ParsePartialFromArray(enter.body.data(), int(enter.body.size())));
    ASSERT_EQ(request.nodelist_size(), 3);
    EXPECT_EQ(request.nodelist(0).version(), "1.0.0.10");
    EXPECT_EQ(request.nodelist(1).version(), "1.0.0.1");
    EXPECT_EQ(request.nodelist(2).version(), "0");

    // In the game the lengths travel enciphered: the credentials request with key type -1, then the
    // slot list, whose request has an empty body.
    const auto seen = server.Seen();
    ASSERT_GE(seen.size(), 8u);
    EXPECT_EQ(seen[6].opcode, 0x2004);
    // Tag 08 is field 1 as a varint; the other ten bytes are -1 widened to 64 bits.
    EXPECT_EQ(seen[6].body, (Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_NE(seen[6].wireLength, seen[6].length);
    EXPECT_EQ(seen[7].opcode, 0x2002);
    // The length counts the header itself: four length bytes and two opcode bytes, so an empty
    // body gives 6.
    EXPECT_EQ(seen[7].length, 6u);
    EXPECT_NE(seen[7].wireLength, seen[7].length);
}

TEST_F(Login, TheEnterGameReplyForAnExistingRoleLeavesTheFalseFirstMarkOff) {
    LogIn();
    const auto reply = publisher::GameDataManager::GetServerData<protocol::GS2C_Enter_Game_Res>();
    ASSERT_TRUE(reply);
    // Presence is tested and not the value, because an absent optional boolean reads as false too.
    EXPECT_FALSE(reply->has_isfirst()) << "a false optional boolean leaves no trace on the wire";
    EXPECT_TRUE(reply->has_playerrole());
}

TEST_F(Login, TheLoginEntryConnectsOnlyWhenAServerHostIsSet) {
    ThirdPartyPlatform::Port = server.Port();
    // The port is already valid, so the empty host alone has to hold the connection back. The
    // second half changes nothing but the host.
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
    // These two checks keep the search meaningful. An empty key would be found at position 0 of
    // every line, and a very short device id could turn up in a log line by chance.
    ASSERT_GE(device.size(), 4u);
    ASSERT_FALSE(key.empty());
    for (const auto& line : log) {
        EXPECT_EQ(line.find(device), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST_F(Login, StopsAtAWrongServerProofAndIgnoresTheAnnouncementThatFollows) {
    server.Faults().wrongServerProof = true;
    // A non-empty value is planted first, so that finding it empty later proves the failed proof
    // cleared it.
    GameDefines::Setting_LoginPass = "kept";
    StartLogin();
    Seconds(12);
    EXPECT_FALSE(connection.IsUserVerify);
    EXPECT_TRUE(GameDefines::Setting_LoginPass.empty());
    EXPECT_TRUE(connection.sessionKey().empty());
    EXPECT_EQ(Count(0x6003), 0);
    EXPECT_EQ(Count(0x1002), 0);
    // A normal login ends with one notice here, so an empty list shows that the announcement was
    // dropped.
    EXPECT_TRUE(NetReceiver::Instance().Notices().empty());
}

TEST_F(Login, AVersionThatNeedsUpdatingEndsTheLogin) {
    server.Faults().versionCode = services::net::GameServer::VERSION_NEED_UPDATE;
    StartLogin();
    Seconds(6);
    EXPECT_TRUE(Logged("ErrorCode:10037 In Opcode:"));
    // The whole list is compared: after the version check not a single further request may go out.
    EXPECT_EQ(Opcodes(), std::vector<int32_t>{0x6006});
}

TEST_F(Login, InTheGameAHeartbeatGoesOutEveryElevenSeconds) {
    LogIn();
    // Counted as a difference, so heartbeats sent during the login don't matter. With a period of
    // 11, 33 seconds hold three of them wherever the period started.
    const int before = Count(0x1007);
    Seconds(33);
    EXPECT_EQ(Count(0x1007) - before, 3);
    // The counter is back at 0 because each heartbeat was answered; it is unanswered ones that
    // lead to a reconnect.
    EXPECT_EQ(connection.hbSendCount, 0);
    for (const auto& frame : server.Seen())
        if (frame.opcode == 0x1007) {
            EXPECT_EQ(frame.body, (Bytes{0x08, 0x06}));
            EXPECT_NE(frame.wireLength, frame.length) << "in the game the length is enciphered";
        }
}

TEST_F(Login, WithNoAnswersHeartbeatsGoOutAt11And22SecondsAndTheConnectionIsRebuiltAt33) {
    server.Faults().silentHeartbeats = true;
    StartLogin();
    int second = 0;
    // Stepping until the game is entered, and no further, makes that second the zero point for the
    // times below. LogIn() would run its full 14 seconds and shift them.
    for (; second < 20 && !connection.HasEnterGS(); ++second) Second();
    ASSERT_TRUE(connection.HasEnterGS());
    std::vector<int> heartbeats;
    int rebuilt = -1;
    for (int since = 1; since <= 36 && rebuilt < 0; ++since) {
        // Count and state are taken before the step and compared after it, so a change is credited
        // to the exact second that caused it. The pause gives the server time to record a frame
        // before it is counted again.
        const int sent = Count(0x1007);
        const ConnectionState before = connection.State();
        Second();
        Pause();
        if (Count(0x1007) > sent) heartbeats.push_back(since);
        if (before == ConnectionState::Connected && !connection.HasEnterGS()) rebuilt = since;
    }
    EXPECT_EQ(heartbeats, (std::vector<int>{11, 22}));
    EXPECT_EQ(rebuilt, 33);
    Second();
    Pause();
    ASSERT_FALSE(server.Seen().empty());
    EXPECT_EQ(server.Seen().back().opcode, 0x1006) << "the new connection's first frame";
}

TEST_F(Login, UnansweredHeartbeatsBringANewConnectionThatTakesUpTheSession) {
    LogIn();
    server.Faults().silentHeartbeats = true;
    // Marks where the login's frames end. The search for 0x1006 starts here, and the size check
    // further down keeps that start inside the list.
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
    // Two unanswered heartbeats on the old connection and one answered on the new one make three.
    EXPECT_EQ(Count(0x1007), 3);
}

TEST_F(Login, AWaitMarkHeldForMoreThanSixtySecondsAsksForARestart) {
    // Raised at the first fixed step's clock of 0; every test second is one fixed step.
    connection.hbIsWaitTime = true;
    LogIn();
    // LogIn() has used 14 seconds, so 46 more make 60, which is still within the limit. The single
    // step after that crosses it.
    Seconds(60 - 14);
    EXPECT_FALSE(publisher::Globals::Instance().Is_NextFlagRestart())
        << "sixty seconds are not more than sixty";
    Second();
    EXPECT_TRUE(publisher::Globals::Instance().Is_NextFlagRestart());
}

TEST_F(Login, AConnectionLostBeforeTheGameAsksForNoSession) {
    StartLogin();
    // Three seconds are enough to be connected but not to be in the game, so there is no session
    // yet that a reconnect could ask for.
    Seconds(3);
    server.DropAllPeers();
    Seconds(10);
    EXPECT_EQ(Count(0x1006), 0);
}

TEST_F(Login, TheServerRefusesASessionItDoesNotHold) {
    // Without a callback nothing is sent on connecting, so the server gets the request for player
    // 1234 with no login before it.
    connection.BeginConnect("127.0.0.1", server.Port(), nullptr);
    ConnectFrames();
    NetSender::Instance().RequestReConnectGameServer(1234);
    Seconds(3);
    EXPECT_TRUE(publisher::Globals::Instance().Is_NextFlagRestart()) << "answered 10002";
    EXPECT_FALSE(connection.CipherOn());
}

/// A second client on a raw socket that asks to take the logged-in player's session up again.
class SecondClient {
public:
    // Connecting doesn't block, so the constructor polls, for at most 50 pauses. It reports no
    // failure; a test notices one by the answer or peer count it then misses.
    explicit SecondClient(int port) : socket_(platform::TcpSocket::Create()) {
        socket_->BeginConnect("127.0.0.1", port);
        for (int i = 0; i < 50 && !socket_->Connected(); ++i) NetTest::Pause();
    }
    void Send(int32_t opcode, const google::protobuf::MessageLite& message,
              services::net::HeaderStream* cipher) {
        const std::string body = message.SerializePartialAsString();
        Bytes frame = MakeFrame(opcode, Bytes(body.begin(), body.end()));
        // Only the four length bytes are enciphered; opcode and body stay plain. A null cipher
        // sends the length plain as well.
        if (cipher) cipher->Apply(frame.data(), 4);
        socket_->Send(frame);
    }
    /// Asks for the role's session and gives the answer's body.
    Bytes TakeUp(int64_t roleId) {
        protocol::C2GS_Reconnection_Req request;
        request.set_roleid(roleId);
        Send(0x1006, request, nullptr);
        Bytes answer;
        // Nine bytes are a six-byte header and the three-byte body of a bare result code. The wait
        // is bounded, and a timeout or another opcode gives an empty body.
        for (int i = 0; i < 50 && answer.size() < 9; ++i) {
            NetTest::Pause();
            socket_->Receive(answer, 4096);
        }
        // The opcode follows the length with its low byte first: 06 10 reads as 0x1006.
        if (answer.size() < 9 || (answer[4] | answer[5] << 8) != 0x1006) return {};
        return Bytes(answer.begin() + 6, answer.end());
    }
    /// Only the header of a frame of `length` bytes, its body never sent.
    void SendHeaderOnly(int32_t opcode, uint32_t length) {
        // The frame is built whole so that its header announces the full length, then cut down to
        // the header. For 20 that promises 14 body bytes. A length under 6 would wrap around in
        // the unsigned subtraction.
        Bytes frame = MakeFrame(opcode, Bytes(length - 6));
        frame.resize(6);
        socket_->Send(frame);
    }
    void Close() { socket_->Close(); }
    void Heartbeat(services::net::HeaderStream* cipher) {
        protocol::C2GS_Heartbeat_Req heartbeat;
        heartbeat.set_roleid(6);
        Send(0x1007, heartbeat, cipher);
    }

private:
    std::unique_ptr<platform::TcpSocket> socket_;
};

TEST_F(Login, ASessionTakenUpWithoutItsKeyIsDroppedAtTheFirstHeader) {
    LogIn();
    server.DropAllPeers();
    // Waiting for the old peer to go makes the later count of 1 stand for the second client alone.
    for (int i = 0; i < 10 && server.PeerCount() > 0; ++i) Pause();
    SecondClient intruder(server.Port());
    // 90 4E is the varint for 10000: 0x10 + 0x4E * 128 = 16 + 9984.
    EXPECT_EQ(intruder.TakeUp(Actor().PlayerID), (Bytes{0x08, 0x90, 0x4E})) << "the session is live";
    EXPECT_EQ(server.PeerCount(), 1);

    intruder.Heartbeat(nullptr);
    for (int i = 0; i < 20 && server.PeerCount() > 0; ++i) Pause();
    EXPECT_EQ(server.PeerCount(), 0) << "a plain header where an enciphered one belongs";
}

TEST_F(Login, ANewConnectionTakesTheSessionFromAnOldOneOnlyByProvingItsKey) {
    // The server may hear the reconnect before it notices that the old connection is gone.
    LogIn();
    SecondClient fresh(server.Port());
    EXPECT_EQ(fresh.TakeUp(Actor().PlayerID), (Bytes{0x08, 0x90, 0x4E}));
    EXPECT_EQ(server.PeerCount(), 2) << "the old connection plays on until the new one proves its key";

    // The session key is borrowed from the logged-in client. With it the fresh connection can
    // encipher its header as the session's owner would, which is the proof the server waits for.
    services::net::HeaderStream cipher(services::net::LoginKeys::HeaderDecryptionKey(),
                                       connection.sessionKey());
    fresh.Heartbeat(&cipher);
    for (int i = 0; i < 20 && server.PeerCount() > 1; ++i) Pause();
    EXPECT_EQ(server.PeerCount(), 1);
    // The client learns of the closed socket only when it is stepped, so one second has to pass
    // before its state is read.
    Seconds(1);
    EXPECT_NE(connection.State(), ConnectionState::Connected) << "the old connection was closed";
}

TEST_F(Login, CountsAFrameAsDealtWithOnceAnsweredOrCutShortByADrop) {
    LogIn();
    Seconds(1);
    EXPECT_EQ(size_t(server.Handled()), server.Seen().size()) << "every request of the login answered";

    // A header that promises a body, and a connection lost before the body comes.
    const size_t before = server.Seen().size();
    SecondClient halfway(server.Port());
    halfway.SendHeaderOnly(0x1007, 20);
    for (int i = 0; i < 20 && server.Seen().size() == before; ++i) Pause();
    const size_t seen = server.Seen().size();
    // The server records a frame as soon as its header is in, so Seen() grows by one although the
    // body never comes, while Handled() stays behind.
    ASSERT_EQ(seen, before + 1);
    EXPECT_EQ(size_t(server.Handled()), before) << "its body is still awaited";
    halfway.Close();
    // The logged-in client remains as a peer, so the wait ends at one and not at zero.
    for (int i = 0; i < 20 && server.PeerCount() > 1; ++i) Pause();
    EXPECT_EQ(server.Seen().size(), seen);
    EXPECT_EQ(size_t(server.Handled()), seen);
}

}  // namespace
}  // namespace online::net
