#include <gtest/gtest.h>

#include <algorithm>

#include "services/database.h"
#include "services/net/game_server.h"
#include "tests/support/online/net_fixture.h"

namespace online::publisher {
namespace {

/// The SDK's callbacks through the receiver, and the login they start against the local game server.
class SdkLogin : public net::NetTest {
protected:
    SdkLogin() : server(db, "127.0.0.1", 0) {
        server.Start();
        ThirdPartyPlatform::LoginAdress = "127.0.0.1";
        ThirdPartyPlatform::Port = server.Port();
        ThirdPartyPlatform::useSDKLogin = true;
    }
    ~SdkLogin() override { server.Stop(); }

    void Send(const std::string& callback, const std::string& payload) {
        ASSERT_TRUE(receiver.ReceiveMessage(callback, payload)) << callback;
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            receiver.Update();
            Second();
        }
    }
    int Events(const std::string& event) const {
        const auto events = SdkEvents();
        return static_cast<int>(std::ranges::count(events, event));
    }

    PZReceiver receiver;
    services::Database db{":memory:"};
    services::net::GameServer server;
};

TEST_F(SdkLogin, TheSdksLoginOpensTheGameAndAsksTheLoginServerForItsVersion) {
    Send("PZ_InitFinished", "");
    Send("PZ_InitFinished", "");
    Send("PZ_SetServerListURLStr", "host=h|status=1");
    Send("PZ_Login", platform::PublisherSdk::LoginPayload(platform::PublisherSdk::Account(), 300));
    Seconds(3);
    EXPECT_EQ(Events("opengame"), 1);
    EXPECT_EQ(Events("gatewayok"), 1);
    EXPECT_EQ(Events("sdkloginsucess"), 1);
    EXPECT_EQ(Events("checkversion"), 1);
    // The request has left the game; the server's thread reads it in its own time, which on a busy
    // machine can be later than the pauses of the seconds above.
    for (int i = 0; i < 200 && server.Seen().empty(); ++i) Pause();
    const auto seen = server.Seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().opcode, 0x6006);
}

TEST_F(SdkLogin, ARefusedSdkLoginConnectsNowhere) {
    Send("PZ_Login", platform::PublisherSdk::LoginPayload(platform::PublisherSdk::Account(), 301));
    Seconds(3);
    EXPECT_TRUE(Logged("[ThirdPartyPlatform]: OnLogin failed..."));
    EXPECT_EQ(connection.State(), net::ConnectionState::NotConnect);
    EXPECT_TRUE(server.Seen().empty());
    EXPECT_EQ(Events("checkversion"), 0);
}

}  // namespace
}  // namespace online::publisher
