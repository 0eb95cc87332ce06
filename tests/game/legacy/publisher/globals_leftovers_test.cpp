/*
 * Drives the hub's release and restart paths against a real loopback connection, the shared state
 * machine and the event bus. The release test first brings up a connection and the main state,
 * then releases twice, to cover both an open and an already closed connection. The restart test
 * follows the hub's flags, the written settings file and the log lines.
 */
#include "game/legacy/publisher/globals_leftovers.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "game/legacy/publisher/plain_log.h"
#include "game/legacy/publisher/status_leftovers.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "platform/files.h"
#include "tests/support/online/net_fixture.h"

namespace legacy::publisher {
namespace {

using online::net::ConnectionState;
using online::publisher::EventArguments;
using online::publisher::EventManager;
using online::publisher::GameDefines;

class GlobalsRelease : public online::net::NetTest {
protected:
    // The accepted descriptor is owned by the fixture; -1 means no connection was accepted and
    // there is nothing to close.
    ~GlobalsRelease() override {
        if (peer >= 0) close(peer);
    }
    /// True once the peer reads the end of the stream.
    bool PeerSeesTheEnd() const {
        // Waits up to 100 times 10 ms, about a second. A recv result of 0 is the orderly end of
        // the stream; pending data or an error gives false at once.
        for (int i = 0; i < 100; ++i) {
            pollfd wait{peer, POLLIN, 0};
            if (poll(&wait, 1, 10) == 1) {
                char byte;
                return recv(peer, &byte, 1, MSG_DONTWAIT) == 0;
            }
        }
        return false;
    }

    // Port 0 lets the system pick a free port, which the test reads back through Port().
    platform::TcpListener listener{"127.0.0.1", 0};
    int peer = -1;
};

TEST_F(GlobalsRelease, ClosesTheConnectionLeavesTheMainViewAndEmptiesTheBus) {
    connection.BeginConnect("127.0.0.1", listener.Port(), nullptr);
    // The connection makes progress as frames run, so frames and accept attempts alternate until
    // the peer arrives or 100 tries are used up.
    for (int i = 0; i < 100 && peer < 0; ++i) {
        ConnectFrames(1);
        peer = listener.Accept();
    }
    ConnectFrames();
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(connection.Connected());

    GameStatusManager& machine = GameStatusManager::Instance();
    // The main state has to be entered before the release, or there would be no main view to
    // leave.
    machine.SetGameState(online::publisher::GAME_STATE_MAIN);
    machine.DoGameStateChange();
    int left = 0;
    auto leave = EventManager::Subscribe("MainStatus:LeaveMainView");
    leave->Handler([&left](const EventArguments&) { ++left; });

    Globals& hub = Globals::Instance();
    GlobalsLeftovers::Release(hub);
    EXPECT_FALSE(connection.Connected());
    EXPECT_TRUE(PeerSeesTheEnd());
    // A count of 1 together with the missing subscriber below fixes the order: the leave event
    // goes out before the bus is emptied.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(machine.GetGameState(), online::publisher::GAME_STATE_INVALID);
    EXPECT_FALSE(EventManager::HasSubscribers("MainStatus:LeaveMainView"));

    // Already closed: nothing to disconnect, the rest still happens.
    auto again = EventManager::Subscribe("a:b");
    GlobalsLeftovers::Release(hub);
    EXPECT_FALSE(EventManager::HasSubscribers("a:b"));
    // The count stays at 1, as the handler went with the first release and the state was already
    // invalid.
    EXPECT_EQ(left, 1);
}

TEST_F(GlobalsRelease, RestartsWriteTheSettingsAndLogoutsRaiseTheRestartFlag) {
    Globals& hub = Globals::Instance();
    const PlainLogCapture plain;
    GlobalsLeftovers::Relogin(hub);
    EXPECT_TRUE(hub.IsRelogin);
    EXPECT_FALSE(hub.IsSwitchServer);
    EXPECT_TRUE(platform::Files::Exists(GameDefines::ConfigFilePath()));
    EXPECT_EQ(plain.Lines(),
              (std::vector<std::string>{"[Globals]: Restart begin...", "[Globals]: Restart End..."}));
    GlobalsLeftovers::GameInsideToServerList(hub);
    EXPECT_TRUE(hub.IsSwitchServer);

    // The SDK case runs first, while the restart flag is still down. Logging out with the SDK
    // login leaves it down; without it the flag goes up.
    online::publisher::ThirdPartyPlatform::useSDKLogin = true;
    GlobalsLeftovers::Logout(hub);
    EXPECT_FALSE(GlobalsLeftovers::Is_NextFlagRestart(hub));
    online::publisher::ThirdPartyPlatform::useSDKLogin = false;
    GlobalsLeftovers::Logout(hub);
    EXPECT_TRUE(GlobalsLeftovers::Is_NextFlagRestart(hub));
}

}  // namespace
}  // namespace legacy::publisher
