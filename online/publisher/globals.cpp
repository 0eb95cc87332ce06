/*
 * Caches the components of the kept-alive scene object for the rest of the layer and ends the
 * application on request. The pointers are null until Bind has found the object, and a component
 * it lacks leaves null, so code such as the money text checks before use.
 */
#include "online/publisher/globals.h"

#include "online/cloud/oss_manager.h"
#include "online/cloud/resources/resource_mgr.h"
#include "online/net/gs_net_manager.h"
#include "online/publisher/data_table_manager.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/starter.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace online::publisher {
namespace {

template <class T>
void Take(const platform::SceneObject& global, T*& field, const char* name) {
    // Written even when nothing is found, so binding again replaces an old pointer with null.
    field = global.GetComponent<T>();
    if (!field) Debug::Log("global script doesn,t have ", name);
}

}  // namespace

void Globals::Bind() {
    const platform::SceneObject* global = platform::SceneObject::Find(GLOBAL_SCRIPTS);
    // Without the object the fields keep their earlier values; they are not reset.
    if (!global) return;
    Take(*global, MGSNetManager, "MGSNetManager");
    Take(*global, MDataTableManager, "MDataTableManager");
    Take(*global, MGameDataManager, "MGameDataManager");
    Take(*global, MPZReceiver, "PZReceiver");
    Take(*global, MResourceManager, "MResourceManager");
    Take(*global, MOssManager, "MOssManager");
    Take(*global, MStarter, "MStarter");
}

void Globals::QuitGame() {
    GameDefines::WriteConfigFile();
    // The engine's quit ends the process in order once the frame is over; nothing is killed.
    platform::Engine::Quit();
}

}  // namespace online::publisher
