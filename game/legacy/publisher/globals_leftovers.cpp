#include "game/legacy/publisher/globals_leftovers.h"

#include <malloc.h>

#include "game/legacy/publisher/plain_log.h"
#include "game/legacy/publisher/status_leftovers.h"
#include "online/net/gs_net_manager.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/talking_data_ga.h"
#include "online/publisher/third_party_platform.h"

namespace legacy::publisher {

void GlobalsLeftovers::Release(Globals& hub) {
    if (hub.MGSNetManager && hub.MGSNetManager->Connected()) hub.MGSNetManager->Disconnect();
    StatusLeftovers::Release(GameStatusManager::Instance());
    StatusLeftovers::UnsubscribeAll();
    malloc_trim(0);
}

void GlobalsLeftovers::GameInsideToServerList(Globals& hub) {
    hub.IsSwitchServer = true;
    Restart(hub);
}

void GlobalsLeftovers::Relogin(Globals& hub) {
    hub.IsRelogin = true;
    Restart(hub);
}

void GlobalsLeftovers::Restart(Globals&) {
    PlainLog("[Globals]: Restart begin...");
    online::publisher::GameDefines::WriteConfigFile();
    PlainLog("[Globals]: Restart End...");
}

void GlobalsLeftovers::Logout(Globals& hub) {
    if (online::publisher::ThirdPartyPlatform::useSDKLogin) {
        online::publisher::TalkingDataGA::Logout();
        return;
    }
    hub.Is_NextFlagRestart(true);
}

}  // namespace legacy::publisher
