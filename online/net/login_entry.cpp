// Where the publisher layer reaches the connection: the login entry that the SDK's login starts, the login
// status's wait for the connection, and the drop of the connection when the application goes to the
// background.
#include "online/net/gs_net_manager.h"
#include "online/net/net_hub.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/login_status.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/third_party_platform.h"

namespace online::publisher {

namespace {

/// Hears every attempt of the login's connect until one succeeds; the same one for every login.
void LoginConnectDone(net::ConnectionState state) {
    if (state == net::ConnectionState::Connected) {
        Debug::LogWarning("[ThirdPartyPlatform]: send RequestCheckChannelAndVersion");
        if (net::GSNetManager* connection = net::NetHub::Connection())
            connection->RequestCheckChannelAndVersion(ThirdPartyPlatform::ChannelId, GameDefines::GameVersion,
                                                      ThirdPartyPlatform::SDKVersion);
        return;
    }
    // A desktop is never on a carrier's data network.
    Debug::LogWarning("[ThirdPartyPlatform]: Cann't Connect the login server In RizidiviZider");
    Debug::LogWarning("[ThirdPartyPlatform]: no Cann't Connect the login server");
}

}  // namespace

void ThirdPartyPlatform::RizidiviZider() {
    net::GSNetManager* connection = net::NetHub::Connection();
    if (!connection) return;
    connection->Disconnect();
    // With no server host set the game stays offline.
    if (LoginAdress.empty()) return;
    Debug::LogWarning("begin login " + LoginAdress + ":" + std::to_string(Port));
    connection->BeginConnect(LoginAdress, Port, LoginConnectDone);
}

std::function<bool()> LoginStatus::DoLogin() {
    return [] {
        const net::GSNetManager* connection = net::NetHub::Connection();
        return !connection || !connection->Connected();
    };
}

void PZReceiver::AppEnterBackground() {
    if (net::GSNetManager* connection = net::NetHub::Connection()) connection->Disconnect();
}

}  // namespace online::publisher
