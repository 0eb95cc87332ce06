// Starting, restarting and listing cool-down timings: one per event name in the data component's list,
// each counting down in whole seconds and taking off the time spent without focus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/publisher/event_manager.h"
#include "online/publisher/game_data_manager.h"

namespace legacy::publisher {

using online::publisher::CDTiming;
using online::publisher::GameDataManager;

struct CoolDownTimings {
    /// The key of a timing: its event name in lower case.
    static std::string EventName(const CDTiming& timing);
    /// Starts the count-down from `coolingTime` milliseconds with its callbacks, listening for the focus
    /// in place of any earlier subscription of the timing.
    static void BeginCDTiming(const std::shared_ptr<CDTiming>& timing, int64_t coolingTime,
                              CDTiming::CDTimingDelegate iUpdateDel, CDTiming::CDTimingDelegate iEndDel);
    /// Subscribes the timing to "MonoEvent:MonoFocus", dropping its earlier subscription. A timing that has
    /// gone away is not called, and its subscription leaves the bus at the next focus event.
    static void RegisterAppFocusSubscribes(const std::shared_ptr<CDTiming>& timing);
    /// Starts again with a new time, keeping the callbacks and the subscription.
    static void ActiveCDTiming(CDTiming& timing, int64_t coolingTime);

    /// Replaces the first listed timing of the same key, and goes to the end of the list.
    static void AddCDTiming(GameDataManager& manager, const std::shared_ptr<CDTiming>& timing);
    static void RemoveCDTiming(GameDataManager& manager, const std::shared_ptr<CDTiming>& timing);
    static std::vector<std::shared_ptr<CDTiming>>& GetCDTimings(GameDataManager& manager) {
        return manager.cdTimings;
    }
    static void Release(GameDataManager&) {}
};

}  // namespace legacy::publisher
