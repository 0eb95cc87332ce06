// The hub's restart, logout, re-login and switch back to the server list, and its release of the
// connection, the status machine and the event bus.
#pragma once

#include "online/publisher/globals.h"

namespace legacy::publisher {

using online::publisher::Globals;

struct GlobalsLeftovers {
    static bool Is_NextFlagRestart(const Globals& hub) { return hub.Is_NextFlagRestart(); }
    /// Closes the game-server connection when it is open, stops the status machine, empties the bus and
    /// gives back memory that nothing holds.
    static void Release(Globals& hub);
    static void GameInsideToServerList(Globals& hub);
    static void Relogin(Globals& hub);
    /// Writes the settings file; nothing else is reset.
    static void Restart(Globals& hub);
    /// With the SDK's login the SDK logs out; otherwise a restart is due.
    static void Logout(Globals& hub);
    static void Update(Globals&) {}
};

}  // namespace legacy::publisher
