/*
 * Passes the net layer's requests on to the publisher layer's shared objects, so that connection
 * code needs none of their headers. It holds no state in memory; the one value it produces itself,
 * the device id, lives in the preferences.
 */
#include "online/net/net_hub.h"

#include <openssl/rand.h>

#include "online/net/hash_utilities.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/game_status_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/talking_data_ga.h"
#include "online/publisher/tovik_player_data.h"
#include "platform/preferences.h"

namespace online::net {

using publisher::Globals;

namespace {

constexpr const char* DEVICE_ID_KEY = "DEVICE_UNIQUE_ID";
constexpr int DEVICE_ID_BYTES = 16;

}  // namespace

GSNetManager* NetHub::Connection() {
    return Globals::Instance().MGSNetManager;
}

// Returns a reference, so it cannot signal absence as `Connection` does with null; it throws
// std::logic_error until both the store and its actor data exist.
publisher::TovikPlayerData& NetHub::ActorData() {
    publisher::GameDataManager* store = Globals::Instance().MGameDataManager;
    if (!store || !store->MActorData) throw std::logic_error("the publisher layer keeps no actor data yet");
    return *store->MActorData;
}

void NetHub::KeepServerData(const MessagePtr& message) {
    publisher::GameDataManager::SetServerData(message);
}

void NetHub::RaiseRestartFlag() {
    Globals::Instance().Is_NextFlagRestart(true);
}

bool NetHub::RestartFlag() {
    return Globals::Instance().Is_NextFlagRestart();
}

void NetHub::ReportEvent(const std::string& eventId) {
    publisher::TalkingDataGA::PZ_Event(eventId);
}

void NetHub::ReportCreatedRole(const std::string& userId, const std::string& userName,
                               const std::string& level) {
    publisher::TalkingDataGA::TalkingDataCreatRole(userId, userName, level);
}

void NetHub::EnterRoleCreation() {
    publisher::GameStatusManager::Instance().SetGameState(publisher::GAME_STATE_ROLE_CREATE);
}

void NetHub::SaveSettingsFile() {
    publisher::GameDefines::WriteConfigFile();
}

std::string NetHub::DeviceUniqueIdentifier() {
    std::string id = platform::Preferences::GetString(DEVICE_ID_KEY);
    // An empty id, or one under four characters, counts as missing and is replaced.
    if (id.size() >= 4) return id;
    Bytes random(DEVICE_ID_BYTES);
    // RAND_bytes reports success with 1. Throwing here keeps an unfilled buffer from being stored
    // as the lasting id.
    if (RAND_bytes(random.data(), DEVICE_ID_BYTES) != 1)
        throw std::runtime_error("the random generator failed");
    id = HashUtilities::ArrayToString(random);
    // Stored before it is returned, so later calls find the same id.
    platform::Preferences::SetString(DEVICE_ID_KEY, id);
    return id;
}

}  // namespace online::net
