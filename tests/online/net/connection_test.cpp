#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>

#include "online/net/net_sender.h"
#include "online/net/net_settings.h"
#include "online/net/packet_opcode.h"
#include "protocol/game.pb.h"
#include "tests/support/online/net_fixture.h"

namespace online::net {
namespace {

class Connection : public NetTest {
protected:
    void ConnectToPeer() {
        connection.BeginConnect("127.0.0.1", peer.Port(),
                                [this](ConnectionState state) { reports.push_back(state); });
        ConnectFrames();
        ASSERT_TRUE(peer.Accept());
        ConnectFrames();
        ASSERT_EQ(connection.State(), ConnectionState::Connected);
    }
    /// Counts the heartbeat answers that reach the connection.
    void CountHeartbeatAnswers() {
        auto heartbeat = std::make_shared<Packet>();
        heartbeat->m_packetType = C2GS_HEARTBEAT_REQ;
        connection.Send(heartbeat, [this] { ++answers; });
    }
    static Bytes HeartbeatAnswer() {
        protocol::GS2C_Heartbeat_Res answer;
        answer.set_errorcode(10000);
        const std::string body = answer.SerializePartialAsString();
        return MakeFrame(GS2C_HEARTBEAT_RES, Bytes(body.begin(), body.end()));
    }
    static std::shared_ptr<Packet> Request(int32_t opcode) {
        auto packet = std::make_shared<Packet>();
        packet->m_packetType = opcode;
        auto message = std::make_shared<protocol::C2GS_Heartbeat_Req>();
        message->set_roleid(opcode);
        packet->m_object = message;
        return packet;
    }

    RawPeer peer;
    std::vector<ConnectionState> reports;
    int answers = 0;
};

TEST_F(Connection, HandlesAtMostSixFramesAStep) {
    ConnectToPeer();
    CountHeartbeatAnswers();
    for (int i = 0; i < 7; ++i) peer.Write(HeartbeatAnswer());
    Second();
    EXPECT_EQ(answers, 6);
    Second();
    EXPECT_EQ(answers, 7);
}

TEST_F(Connection, ReadsTheLengthWithoutTheTopBitOfItsLastByte) {
    ConnectToPeer();
    CountHeartbeatAnswers();
    // Total length 10 with the top bit set: a body of four bytes, result 10000 as a padded varint.
    peer.Write(Bytes{0x0A, 0x00, 0x00, 0x80, 0x07, 0x10, 0x08, 0x90, 0xCE, 0x00});
    Second();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(connection.State(), ConnectionState::Connected);
}

TEST_F(Connection, RefusesBodiesOutsideOneToTheLargestSize) {
    const struct {
        int64_t bodyLength;
        bool accepted;
    } cases[] = {{0, false}, {102400, true}, {102401, false}};
    for (const auto& c : cases) {
        ConnectToPeer();
        CountHeartbeatAnswers();
        answers = 0;
        publisher::Globals::Instance().Is_NextFlagRestart(false);
        // A heartbeat answer padded with an unknown byte-string field to the body length.
        Bytes body;
        if (c.bodyLength > 0) {
            body = {0x08, 0x90, 0x4E, 0x12};
            const int64_t payload = c.bodyLength - 4 - 3;
            body.push_back(uint8_t(payload | 0x80));
            body.push_back(uint8_t((payload >> 7) | 0x80));
            body.push_back(uint8_t(payload >> 14));
            body.resize(size_t(c.bodyLength), 0x41);
        }
        peer.Write(MakeFrame(GS2C_HEARTBEAT_RES, body));
        peer.Write(HeartbeatAnswer());
        // The largest frame may take more than one step to arrive.
        for (int step = 0; step < 4 && answers < 2 && connection.State() == ConnectionState::Connected;
             ++step) {
            peer.Flush();
            Second();
        }
        EXPECT_EQ(answers, c.accepted ? 2 : 0) << c.bodyLength;
        EXPECT_EQ(publisher::Globals::Instance().Is_NextFlagRestart(), !c.accepted) << c.bodyLength;
        EXPECT_EQ(connection.State(), c.accepted ? ConnectionState::Connected : ConnectionState::NotConnect);
        connection.Disconnect();
        peer.Hang();
    }
}

TEST_F(Connection, AfterARefusedFrameOrAClosingPeerTheTimerConnectsAgain) {
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused frame" : "closing peer");
        ConnectToPeer();
        if (refuse) {
            peer.Write(MakeFrame(GS2C_HEARTBEAT_RES, {}));
        } else {
            peer.Hang();
        }
        Second();
        EXPECT_EQ(connection.State(), ConnectionState::NotConnect);
        peer.Hang();
        for (int step = 0; step < 4; ++step) Second();
        EXPECT_EQ(connection.State(), ConnectionState::NotConnect);
        Second();
        EXPECT_NE(connection.State(), ConnectionState::NotConnect) << "the fifth step reconnects";
        ASSERT_TRUE(peer.Accept());
        ConnectFrames();
        EXPECT_EQ(connection.State(), ConnectionState::Connected);
        connection.Disconnect();
        peer.Hang();
    }
}

TEST_F(Connection, FramesBehindTheEnterGameAnswerWaitForTheCipher) {
    ConnectToPeer();
    const Bytes session = {0x01, 0x02, 0x03};
    connection.sessionKey(session);
    connection.m_hasLogined = true;
    NetSender::Instance().RequestEnterGameServer(5, GSNetManager::NODE_VERSIONS);
    CountHeartbeatAnswers();
    Second();

    protocol::GS2C_Enter_Game_Res entered;
    entered.set_errorcode(10000);
    const std::string body = entered.SerializePartialAsString();
    Bytes behind = HeartbeatAnswer();
    ARC4 serverStream(PacketCrypt::StreamKey(NetSettings::HeaderEncryptionKey(), session));
    Bytes dropped(PacketCrypt::DropN, 0);
    serverStream.Process(dropped.data(), 0, PacketCrypt::DropN);
    serverStream.Process(behind.data(), 0, 4);
    peer.Write(MakeFrame(GS2C_LOGIN_GAME_SERVER_RES, Bytes(body.begin(), body.end())));
    peer.Write(behind);
    Second();
    EXPECT_TRUE(connection.CipherOn());
    EXPECT_EQ(answers, 0) << "read only once the cipher is on";
    Second();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(connection.State(), ConnectionState::Connected);
}

TEST_F(Connection, AnEnterGameAnswerThatNoRequestAwaitsDoesNotStopTheReading) {
    ConnectToPeer();
    CountHeartbeatAnswers();
    protocol::GS2C_Enter_Game_Res unasked;
    unasked.set_errorcode(10000);
    peer.WriteFrame(GS2C_LOGIN_GAME_SERVER_RES, unasked);
    peer.Write(HeartbeatAnswer());
    Second();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(connection.CipherOn());
}

TEST_F(Connection, LogsAnUnknownOpcodeAndReadsOn) {
    ConnectToPeer();
    CountHeartbeatAnswers();
    peer.Write(MakeFrame(0x1009, Bytes{0x08, 0x01}));
    peer.Write(HeartbeatAnswer());
    Second();
    EXPECT_TRUE(Logged("Unhandler Opcode:0x1009"));
    std::ifstream errorLog(publisher::Debug::GetWriteLogFilename());
    const std::string written((std::istreambuf_iterator<char>(errorLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("Unhandler Opcode:0x1009"), std::string::npos) << "an error reaches phone_log.txt";
    EXPECT_EQ(answers, 1);
}

TEST_F(Connection, HalfAFrameWaitsWithoutHoldingTheStep) {
    ConnectToPeer();
    CountHeartbeatAnswers();
    const Bytes frame = HeartbeatAnswer();
    peer.Write(Bytes(frame.begin(), frame.begin() + 4));
    const auto start = std::chrono::steady_clock::now();
    Second();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(answers, 0);
    peer.Write(Bytes(frame.begin() + 4, frame.end()));
    Second();
    EXPECT_EQ(answers, 1);
}

TEST_F(Connection, SendsAReconnectRequestFirstAndWhatFollowsItOneStepLater) {
    ConnectToPeer();
    connection.Send(Request(0x2004));
    connection.Send(Request(0x2002));
    connection.Send(Request(C2GS_RECONNECT_REQ));
    Second();
    auto frames = peer.ReadFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, C2GS_RECONNECT_REQ);
    Second();
    frames = peer.ReadFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].opcode, 0x2004);
    EXPECT_EQ(frames[1].opcode, 0x2002);
}

TEST_F(Connection, KeepsRequestsMadeWhileDownForTheNextConnection) {
    connection.Send(Request(0x2004));
    connection.Send(Request(0x2002));
    ConnectToPeer();
    Second();
    const auto frames = peer.ReadFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].opcode, 0x2004);
    EXPECT_EQ(frames[1].opcode, 0x2002);
}

TEST_F(Connection, ACallbackHearsEveryAttemptUntilOneSucceeds) {
    const int port = peer.Port();
    peer.StopListening();
    connection.BeginConnect("127.0.0.1", port, [this](ConnectionState state) { reports.push_back(state); });
    // A second call while connecting starts nothing and takes over the report.
    std::vector<ConnectionState> first;
    connection.BeginConnect("127.0.0.1", port, [&](ConnectionState state) { first.push_back(state); });
    for (int frame = 0; frame < 220; ++frame) connection.UpdateConnect(0.05f);
    EXPECT_EQ(connection.State(), ConnectionState::ConnectFailed);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(reports.empty());

    platform::TcpListener again("127.0.0.1", port);
    for (int step = 0; step < 5; ++step) connection.FixedStep();
    int accepted = -1;
    for (int frame = 0; frame < 40 && connection.State() == ConnectionState::Connecting; ++frame) {
        if (accepted < 0) accepted = again.Accept();
        Pause();
        connection.UpdateConnect(0.05f);
    }
    EXPECT_EQ(connection.State(), ConnectionState::Connected);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], ConnectionState::Connected);
    if (accepted >= 0) close(accepted);
}

TEST_F(Connection, LooksAHostNameUpWithoutHoldingTheFrame) {
    connection.BeginConnect("localhost", peer.Port(),
                            [this](ConnectionState state) { reports.push_back(state); });
    ConnectFrames();
    ASSERT_TRUE(peer.Accept());
    ConnectFrames();
    EXPECT_EQ(connection.State(), ConnectionState::Connected);

    connection.Disconnect();
    reports.clear();
    connection.BeginConnect("persio.invalid", peer.Port(),
                            [this](ConnectionState state) { reports.push_back(state); });
    for (int frame = 0; frame < 220 && reports.empty(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        connection.UpdateConnect(0.05f);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    }
    EXPECT_EQ(reports, std::vector<ConnectionState>{ConnectionState::ConnectFailed});
}

TEST_F(Connection, TheOneShotFormsConnectSendAndReadOneFrameEach) {
    connection.StartReceive();
    EXPECT_TRUE(Logged("receive message error,socket is null!"));
    EXPECT_FALSE(connection.Connect("localhost", peer.Port())) << "an address, not a name";
    EXPECT_EQ(connection.State(), ConnectionState::NotConnect);
    EXPECT_FALSE(connection.IsValidate());

    auto connected =
        std::async(std::launch::async, [&] { return connection.Connect("127.0.0.1", peer.Port()); });
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(connected.get());
    EXPECT_EQ(connection.State(), ConnectionState::Connected);

    connection.Send(Request(0x2004));
    connection.Send(Request(0x2002));
    connection.StartSend();
    Pause();
    auto frames = peer.ReadFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, 0x2004);

    CountHeartbeatAnswers();
    peer.Write(HeartbeatAnswer());
    peer.Write(HeartbeatAnswer());
    Pause();
    connection.StartReceive();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace online::net
