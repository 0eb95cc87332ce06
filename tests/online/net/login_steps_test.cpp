// The login's response handlers, each fed one answer, and what they queue in turn.
#include <gtest/gtest.h>

#include <filesystem>

#include "online/net/hash_utilities.h"
#include "online/net/net_sender.h"
#include "online/net/net_settings.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/game_status_manager.h"
#include "online/publisher/third_party_platform.h"
#include "platform/device.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"
#include "tests/support/online/net_fixture.h"

namespace online::net {
namespace {

using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

class LoginSteps : public NetTest {
protected:
    template <typename T>
    static Packet Answer(int32_t opcode, const T& message) {
        return Packet(opcode, std::make_shared<T>(message));
    }
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> opcodes;
        for (const auto& packet : connection.PendingSends()) opcodes.push_back(packet->m_packetType);
        return opcodes;
    }
    template <typename T>
    std::shared_ptr<T> QueuedMessage(int32_t opcode) const {
        for (const auto& packet : connection.PendingSends())
            if (packet->m_packetType == opcode) return packet->As<T>();
        return nullptr;
    }
    /// A connection of its own for one case of a table, with nothing queued yet.
    GSNetManager& Fresh() {
        fresh = std::make_unique<GSNetManager>();
        fresh->SetUserMacDerivce("dev-4521-x");
        publisher::Globals::Instance().MGSNetManager = fresh.get();
        return *fresh;
    }
    ~LoginSteps() override { publisher::Globals::Instance().MGSNetManager = &connection; }
    void Handle(const Packet& packet) {
        PacketManager::Instance().HandlePacket(std::make_shared<Packet>(packet));
    }

    std::unique_ptr<GSNetManager> fresh;
};

TEST(ServerId, IsReadAsADecimalNumberAndAnythingElseAsZero) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"1", 1},
                 {"12", 12},
                 {" 7\n", 7},
                 {"+5", 5},
                 {"-30", -30},
                 {"0090", 90},
                 {"", 0},
                 {"  ", 0},
                 {"-", 0},
                 {"1x", 0},
                 {"x1", 0},
                 {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN},
                 {"2147483648", 0},
                 {"99999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(LoginSteps, TheDeviceAccountIsNamedByTheFirstNineDigitsOfTheDeviceId) {
    const struct {
        const char* id;
        const char* name;
    } cases[] = {
        {"abcdef", "188888"},
        {"123456789012", "123456789"},
        {"a1b2c3d4e5f6g7h8i9j0", "123456789"},
        {"x9y", "9"},
    };
    for (const auto& c : cases) EXPECT_EQ(GSNetManager::ParseNumberString(c.id), c.name) << c.id;
}

TEST_F(LoginSteps, TheSessionAnswerGoesOnToTheChallengeUnlessTheAccountsDoNotPair) {
    const struct {
        const char *sessionId, *fPlayerId, *dPlayerId, *dTypeId;
        int bindFlag;
        bool challenges;
    } cases[] = {
        {"s", "", "p", "morlak_in", 0, false}, {"s", "", "p", "morlak_in", 1, true},
        {"s", "f", "p", "morlak_in", 0, true}, {"", "", "p", "morlak", 0, true},
        {"", "", "p", "morlak_in", 0, true},   {"", "", "p", "other", 0, false},
        {"", "", "", "other", 0, true},
    };
    for (const auto& c : cases) {
        GSNetManager& connection = Fresh();
        protocol::LS2C_Verify_Session_Res answer;
        answer.set_errorcode(10000);
        answer.set_sessionid(c.sessionId);
        answer.set_fplayerid(c.fPlayerId);
        answer.set_dplayerid(c.dPlayerId);
        answer.set_dtypeid(c.dTypeId);
        answer.set_bindflag(c.bindFlag);
        answer.set_cuid("user-7");
        Handle(Answer(VERIFY_SESSION_RES, answer));
        EXPECT_EQ(connection.PendingSendCount(), c.challenges ? 1u : 0u)
            << c.sessionId << "|" << c.fPlayerId << "|" << c.dTypeId << "|" << c.bindFlag;
        EXPECT_EQ(GameDefines::Setting_LoginName, "user-7");
    }
}

TEST_F(LoginSteps, ADeviceAccountChallengesWithTheDigitsAndAnSdkAccountWithItsUserId) {
    for (const bool sdk : {false, true}) {
        GSNetManager& connection = Fresh();
        ThirdPartyPlatform::useSDKLogin = sdk;
        ThirdPartyPlatform::PlatformName = "platform-9";
        connection.RequestLoginChallenge("user-7");
        ASSERT_EQ(connection.PendingSendCount(), 1u);
        const auto request = connection.PendingSends().front()->As<protocol::C2LS_Login_Challenge_Req>();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->accountname(), sdk ? "user-7" : "4521");
        EXPECT_EQ(request->cooperateid(), sdk ? "platform-9" : "morlak_in");
        EXPECT_EQ(request->deviceuniqueid(), "dev-4521-x");
    }
    // The credentials come from the device and the login pepper alone.
    EXPECT_EQ(
        GSNetManager::DeviceCredentials("dev-4521-x"),
        HashUtilities::CalculateMD5Hash(std::string("dev-4521-x") + NetSettings::LoginPepper() + "ev-"));
}

TEST_F(LoginSteps, TheAnnouncementHandsItsNoticesOnAndTheConfirmationIsProcessedAtOnce) {
    for (const int32_t code : {10000, 10001}) {
        NetReceiver::Forget();
        connection.IsUserVerify = true;
        connection.m_hasLogined = false;
        GameDefines::Setting_ScreenQuality = 0;
        protocol::LS2C_Login_Game_Notify_Res announcement;
        announcement.set_errorcode(code);
        auto* first = announcement.add_bulletins();
        first->set_title("Opening day");
        first->set_linkmodelid(3);
        announcement.add_bulletins()->set_title("Rain delay");
        Handle(Answer(ALL_GAME_BULLETIN_BOARD, announcement));

        const auto& notices = NetReceiver::Instance().Notices();
        if (code == 10000) {
            ASSERT_EQ(notices.size(), 2u);
            EXPECT_EQ(notices[0].title, "Opening day");
            EXPECT_EQ(notices[0].eType, 3);
            EXPECT_EQ(notices[1].title, "Rain delay");
        } else {
            EXPECT_TRUE(notices.empty());
        }
        EXPECT_FALSE(ThirdPartyPlatform::NoticeContralLoginServer);
        EXPECT_EQ(Queued().back(), CONFORM_SERVER_REQ);
        EXPECT_EQ(GameDefines::Setting_ScreenQuality, 1);
        EXPECT_TRUE(std::filesystem::exists(platform::Device::GetDataFolder() + "/configure.set"));

        protocol::LS2C_Confirm_Server_Res confirmed;
        confirmed.set_errorcode(10000);
        Handle(Answer(CONFORM_SERVER_RES, confirmed));
        EXPECT_TRUE(connection.m_hasLogined) << code;
        EXPECT_EQ(Queued().back(), C2GS_LOGIN_GAME_SERVER_REQ);
    }
}

TEST_F(LoginSteps, AnAnnouncementBeforeTheNewChallengeIsProvenGoesNowhere) {
    connection.SetUserMacDerivce("dev-4521-x");
    connection.IsUserVerify = true;
    connection.RequestLoginChallenge("4521");
    protocol::LS2C_Login_Game_Notify_Res announcement;
    announcement.set_errorcode(10000);
    Handle(Answer(ALL_GAME_BULLETIN_BOARD, announcement));
    EXPECT_EQ(Queued(), std::vector<int32_t>{LOGIN_CHALLENGE_REQ});
}

TEST_F(LoginSteps, AHeldConfirmationIsProcessedWhenReleased) {
    connection.IsUserVerify = true;
    ThirdPartyPlatform::NoticeContralLoginServer = true;
    protocol::LS2C_Confirm_Server_Res confirmed;
    confirmed.set_errorcode(10000);
    Handle(Answer(CONFORM_SERVER_RES, confirmed));
    EXPECT_FALSE(connection.m_hasLogined);
    ThirdPartyPlatform::NoticeContralLoginServer = false;
    connection.ReceiveLoginConfirmGameServer(nullptr);
    EXPECT_TRUE(connection.m_hasLogined);
    EXPECT_FALSE(GSNetManager::G_confirmLoginGameServer);
}

TEST_F(LoginSteps, AFirstEntryStartsTheCipherAndTurnsToRoleCreation) {
    connection.m_hasLogined = true;
    connection.sessionKey(Bytes{0x0A, 0x0B});
    protocol::GS2C_Enter_Game_Res entered;
    entered.set_errorcode(10000);
    entered.set_isfirst(true);
    entered.mutable_playerrole()->set_roleid(99);
    Handle(Answer(GS2C_LOGIN_GAME_SERVER_RES, entered));
    EXPECT_TRUE(connection.CipherOn());
    EXPECT_TRUE(Queued().empty()) << "no storage credentials before a role exists";
    EXPECT_NE(Actor().PlayerID, 99);
    EXPECT_EQ(publisher::GameStatusManager::Instance().GetNextGameState(), publisher::GAME_STATE_ROLE_CREATE);
}

TEST_F(LoginSteps, BindingSendsTheDigestAndForgetsTheLoginWhenRefused) {
    connection.SetUserMacDerivce("dev-4521-x");
    NetSender::Instance().RequestUserBinding("coach", "secret");
    const auto bind = QueuedMessage<protocol::C2LS_Account_Bind_Req>(USER_BINDING_REQ);
    ASSERT_TRUE(bind);
    EXPECT_EQ(bind->password(), HashUtilities::CalculateMD5Hash("secret" + NetSettings::BindingPepper()));
    EXPECT_EQ(bind->cooperateid(), "pz");
    NetSender::Instance().RequestUserUnbinding("");
    const auto unbind = QueuedMessage<protocol::C2LS_Account_Unbind_Req>(USER_UNBINDING_REQ);
    ASSERT_TRUE(unbind);
    EXPECT_EQ(unbind->accountname(), "dev-4521-x");

    protocol::LS2C_Account_Unbind_Res unbound;
    unbound.set_errorcode(10001);
    Handle(Answer(USER_UNBINDING_RES, unbound));
    EXPECT_EQ(GameDefines::Setting_LoginName, "coach") << "a failed unbinding changes nothing";
    protocol::LS2C_Account_Bind_Res refused;
    refused.set_errorcode(10004);
    Handle(Answer(USER_BINDING_RES, refused));
    EXPECT_TRUE(GameDefines::Setting_LoginName.empty());
    EXPECT_TRUE(GameDefines::Setting_LoginPass.empty());
}

}  // namespace
}  // namespace online::net
