/*
 * Drives the PacketManager singleton through request and answer traffic and pins its table of
 * opcodes, messages and handlers. The tests hand empty or partly filled protobuf messages to the
 * registry or to the fixture's connection. An ordered answer is handled by a later Update, while
 * other answers are handled inside ReceivePacket. Ordered requests stay pending until their answer
 * is handled, and an answer to a newer one waits behind an older one. The asserted counts assume
 * that the shared singleton starts each test with nothing pending or waiting.
 */
#include <gtest/gtest.h>

#include "online/net/net_receiver.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/game_data_manager.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"
#include "tests/support/online/net_fixture.h"

namespace online::net {
namespace {

class Registry : public NetTest {
protected:
    // An error code given for a message type without that field is dropped silently.
    template <typename T>
    static PacketPtr Make(int32_t opcode, int32_t errorCode = 0) {
        auto message = std::make_shared<T>();
        // The requires test is settled for each T at compile time; a plain call would not compile
        // for messages that lack the field.
        if constexpr (requires { message->set_errorcode(0); }) message->set_errorcode(errorCode);
        return std::make_shared<Packet>(opcode, message);
    }
    static Bytes Body(const google::protobuf::MessageLite& message) {
        // The partial form skips protobuf's check for required fields, so a message filled only in
        // part can still be serialized.
        const std::string body = message.SerializePartialAsString();
        return Bytes(body.begin(), body.end());
    }
    PacketManager& registry = PacketManager::Instance();
};

TEST_F(Registry, AnOrderedAnswerWaitsForTheAnswersOfOlderOrderedRequests) {
    const PacketPtr create = Make<protocol::C2GS_Create_Player_Req>(C2GS_CREATE_ROLE_REQ);
    const PacketPtr enter = Make<protocol::C2GS_Enter_Game_Req>(C2GS_LOGIN_GAME_SERVER_REQ);
    registry.RequestPacket(create);
    registry.RequestPacket(enter);
    // Four calls leave two entries: the role creation is the same packet as before, and the
    // heartbeat is not an ordered request.
    registry.RequestPacket(create);
    registry.RequestPacket(Make<protocol::C2GS_Heartbeat_Req>(C2GS_HEARTBEAT_REQ));
    EXPECT_EQ(registry.PendingRequestCount(), 2u) << "the same packet once, and only ordered ones";

    // The newer request is answered first. Update must leave this answer waiting, because the role
    // creation ahead of it is still open.
    registry.ReceivePacket(Make<protocol::GS2C_Enter_Game_Res>(GS2C_LOGIN_GAME_SERVER_RES, 10003));
    registry.Update();
    EXPECT_EQ(registry.WaitingResponseCount(), 1u) << "behind the unanswered role creation";

    registry.ReceivePacket(Make<protocol::GS2C_Create_Player_Res>(GS2C_CREATE_ROLE_RES, 10003));
    EXPECT_FALSE(Logged("reguest error")) << "ordered answers wait for the end of the step";
    // Two answers now wait for two requests. This step takes the role creation, leaving one of
    // each, and the next step takes the other. The spelling "reguest" belongs to the logged text
    // and has to match it.
    registry.Update();
    EXPECT_TRUE(Logged("reguest error"));
    EXPECT_EQ(registry.PendingRequestCount(), 1u);
    EXPECT_EQ(registry.WaitingResponseCount(), 1u) << "one ordered answer a step";
    registry.Update();
    EXPECT_EQ(registry.PendingRequestCount(), 0u);
    EXPECT_EQ(registry.WaitingResponseCount(), 0u);
}

TEST_F(Registry, OtherAnswersAreHandledAtOnce) {
    connection.hbSendCount = 2;
    // No Update follows, so the count can drop from 2 to 0 only inside ReceivePacket.
    registry.ReceivePacket(Make<protocol::GS2C_Heartbeat_Res>(GS2C_HEARTBEAT_RES, 10000));
    EXPECT_EQ(connection.hbSendCount, 0);
    EXPECT_EQ(registry.WaitingResponseCount(), 0u);
}

TEST_F(Registry, WarnsOfAFailedCodeAndStillKeepsAndHandlesTheAnswer) {
    protocol::LS2C_Channel_And_Version_Res answer;
    answer.set_errorcode(10037);
    answer.set_isenforceupgrade(true);
    answer.set_versiondownload("http://example.invalid/new");
    const PacketPtr packet = Packet::Parse(CHANNEL_AND_VERSION_RES, Body(answer));
    ASSERT_TRUE(packet);
    // The warning is already there after Parse, before any handler has run.
    EXPECT_TRUE(Logged("ErrorCode:10037 In Opcode:CHANNEL_AND_VERSION_RES"));
    registry.HandlePacket(packet);
    EXPECT_TRUE(publisher::GameDataManager::GetServerData<protocol::LS2C_Channel_And_Version_Res>());
    EXPECT_EQ(publisher::GameDefines::DownloadSkipToUrl, "http://example.invalid/new");
}

TEST_F(Registry, BindsEachOpcodeToTheMessageItCarries) {
    // Some constants are bound to messages with unrelated names, such as the recharge answers that
    // carry a role or wealth message. An empty type means that no message is bound to the opcode.
    const struct {
        int32_t opcode;
        const char* type;
    } cases[] = {
        {GS2C_RECHARGE_ADD_RES, "protocol.Send_Player_Role"},
        {GS2C_RECHARGE_UPDATE_STATE_RES, "protocol.Send_Player_Wealth"},
        {ALL_GAME_BULLETIN_BOARD, "protocol.LS2C_Login_Game_Notify_Res"},
        {GS2C_OSS_NOTIFY_End_RES, "protocol.GS2C_OSS_Notify_End_Res"},
        {0x1009, ""},
        {OPEN_GAME_RES, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(registry.MessageTypeOf(c.opcode), c.type) << c.opcode;
    EXPECT_EQ(registry.Handlers().size(), 22u);
    EXPECT_TRUE(registry.IsSequence(C2GS_CREATE_ROLE_REQ));
    EXPECT_TRUE(registry.IsSequence(C2GS_LOGIN_GAME_SERVER_REQ));
    EXPECT_FALSE(registry.IsSequence(C2GS_RECONNECT_REQ));
    // Without a bound message type Parse returns a null packet, even though the body holds bytes.
    EXPECT_FALSE(Packet::Parse(0x1009, Bytes{0x08, 0x01}));
}

TEST_F(Registry, EveryAnswerOpcodeCarriesItsMessageToItsHandler) {
    using R = NetReceiver;
    // Literal opcodes pin the numbers themselves: a renumbered constant fails here, where a table
    // built from the constants would move along with it.
    const struct {
        int32_t opcode;
        const char* type;
        void (R::*handler)(const Packet&);
        bool ordered;
    } rows[] = {
        {0x6001, "protocol.LS2C_Login_Challenge_Res", &R::ReceiveLoginChallenge, false},
        {0x6002, "protocol.LS2C_Login_Proof_Res", &R::ReceiveLoginProof, false},
        {0x6003, "protocol.LS2C_Confirm_Server_Res", &R::ReceiveLoginConfirmGameServer, false},
        {0x6004, "protocol.LS2C_Account_Bind_Res", &R::ReceiveUserBinding, false},
        {0x6005, "protocol.LS2C_Account_Unbind_Res", &R::ReceiveUserUnbinding, false},
        {0x6006, "protocol.LS2C_Channel_And_Version_Res", &R::ReceiveCheckChannelAndVersion, false},
        {0x6007, "protocol.LS2C_Verify_Session_Res", &R::ReceiveTh3PlatformVerifySession, false},
        {0x6008, "protocol.LS2C_Login_Game_Notify_Res", &R::ReceiveLoginAnnouncement, false},
        {0x1007, "protocol.GS2C_Heartbeat_Res", &R::ReceiveHeartBeat, false},
        {0x1002, "protocol.GS2C_Enter_Game_Res", &R::ReceiveEnterGameServer, true},
        {0x1006, "protocol.GS2C_Reconnection_Res", &R::ReceiveReConnectGameServer, false},
        {0x1008, "protocol.GS2C_Check_Player_Name_Res", &R::ReceiveCheckPlayerName, false},
        {0x1001, "protocol.GS2C_Create_Player_Res", &R::ReceiverCreatePlayer, true},
        {0x2004, "protocol.GS2C_OSS_Get_Bucket_Key_Res", &R::ReceiveBucketKey, false},
        {0x2002, "protocol.GS2C_OSS_Get_Bucket_Res", &R::ReceiveGetScord, false},
        {0x2001, "protocol.GS2C_OSS_Put_Bucket_Res", &R::ReceivePutBucket, false},
        {0x2003, "protocol.GS2C_OSS_Del_Bucket_Res", &R::ReceiveDelScordResult, false},
        {0x2005, "protocol.GS2C_OSS_Notify_End_Res", &R::ReceiveSaveCheckResult, false},
        {0x1004, "protocol.GS2C_Manager_Kick_Out_Res", &R::ReceiverManagerKickout, false},
        {0x2501, "protocol.Send_Player_Role", &R::Receiveplayerrole, false},
        {0x2502, "protocol.Send_Player_Wealth", &R::Receiveplayerwealth, false},
        {0x1003, "protocol.GS2C_Multiple_Login_Res", &R::OnMultiplePlayerLogin, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(registry.MessageTypeOf(row.opcode), row.type) << std::hex << row.opcode;
        EXPECT_TRUE(registry.Handlers().count(row.opcode)) << std::hex << row.opcode;
        EXPECT_EQ(registry.IsSequence(row.opcode), row.ordered) << std::hex << row.opcode;
        // Counting the matches catches an opcode declared twice as well as one not declared at
        // all.
        int declared = 0;
        for (const auto& declaration : R::Declarations()) {
            if (declaration.attribute.PacketOpcodeID != row.opcode) continue;
            ++declared;
            EXPECT_TRUE(declaration.method == row.handler)
                << std::hex << row.opcode << " " << declaration.name;
        }
        EXPECT_EQ(declared, 1) << std::hex << row.opcode;
    }
    // Each row matched exactly one declaration, so equal sizes prove that no declaration exists
    // outside this table.
    EXPECT_EQ(R::Declarations().size(), std::size(rows));
}

TEST_F(Registry, PendingOrderedRequestsAreSentAgainInTheirOrderAndStayPending) {
    const PacketPtr create = Make<protocol::C2GS_Create_Player_Req>(C2GS_CREATE_ROLE_REQ);
    const PacketPtr enter = Make<protocol::C2GS_Enter_Game_Req>(C2GS_LOGIN_GAME_SERVER_REQ);
    connection.Send(create);
    connection.Send(enter);
    ASSERT_EQ(connection.PendingSendCount(), 2u);
    // Sending again queues both packets a second time, 2 + 2 = 4, but they are already pending and
    // are not recorded twice.
    registry.SendCacheRequestQueue();
    EXPECT_EQ(connection.PendingSendCount(), 4u);
    EXPECT_EQ(registry.PendingRequestCount(), 2u);
    // Had the repeat put the game entry first, this answer would wait behind it and two requests
    // would stay pending.
    registry.ReceivePacket(Make<protocol::GS2C_Create_Player_Res>(GS2C_CREATE_ROLE_RES, 10003));
    registry.Update();
    EXPECT_EQ(registry.PendingRequestCount(), 1u) << "the role creation was still the oldest";
}

}  // namespace
}  // namespace online::net
