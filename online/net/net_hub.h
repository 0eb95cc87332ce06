// What the connection and its handlers reach of the publisher layer: the one connection, the actor data,
// the server-data store, the restart flag, the analytics events and the settings file.
#pragma once

#include <string>

#include "online/net/packet.h"

namespace online::publisher {
class TovikPlayerData;
}

namespace online::net {

class GSNetManager;

class NetHub {
public:
    /// The game's connection, or null before the publisher layer has made it.
    static GSNetManager* Connection();
    static publisher::TovikPlayerData& ActorData();
    static void KeepServerData(const MessagePtr& message);
    static void RaiseRestartFlag();
    static bool RestartFlag();
    static void ReportEvent(const std::string& eventId);
    static void ReportCreatedRole(const std::string& userId, const std::string& userName,
                                  const std::string& level);
    static void EnterRoleCreation();
    static void SaveSettingsFile();
    /// The device's own id: random, made on first use and kept among the settings.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace online::net
