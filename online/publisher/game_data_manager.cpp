/*
 * Keeps one entry per exact message type in a list shared by the whole process, steps the
 * countdown timers, and checks the holder count of counted objects.
 */
#include "online/publisher/game_data_manager.h"

#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "platform/fault.h"

namespace online::publisher {

void GameDataManager::Store(std::type_index type, std::shared_ptr<void> object) {
    for (auto& entry : mServerDataList) {
        if (entry.type != type) continue;
        entry.object = std::move(object);
        return;
    }
    mServerDataList.push_back({type, std::move(object)});
}

void GameDataManager::Update() {
    // A latch: once set, it stays set whatever the two flags do later.
    if (!hasInit && (!GameDefines::UpgradCanBeUse || ThirdPartyPlatform::initGameOK)) hasInit = true;
    // A timer added by a callback is stepped in the same frame.
    for (size_t i = 0; i < cdTimings.size(); ++i) {
        // The copied pointer keeps the timer alive and valid even if its callback makes the list
        // reallocate.
        const auto timing = cdTimings[i];
        timing->Update();
    }
}

RefCountObject::~RefCountObject() {
    if (_refCount != 0) platform::ReportFault("Deleting referenced object");
}

void RefCountObject::ReleaseRef() {
    Debug::Assert(_refCount > 0, "mRefCount > 0");
    --_refCount;
}

}  // namespace online::publisher
