/*
 * Sets up cool-down timings and keeps the manager's list of them. BeginCDTiming stores the end
 * time, the callbacks and the start moment, then subscribes the timing to focus events;
 * ActiveCDTiming resets only the times and the end flag. Listing is separate: neither of them adds
 * the timing to the manager, which AddCDTiming does.
 */
#include "game/legacy/publisher/cool_down_timings.h"

#include <algorithm>

#include <cctype>

namespace legacy::publisher {

using online::publisher::EventManager;
using online::publisher::ISubscriber;
using online::publisher::MonoEventPublisher;

std::string CoolDownTimings::EventName(const CDTiming& timing) {
    std::string name = timing.eventName;
    // tolower is undefined for negative values, so each character passes through unsigned char.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void CoolDownTimings::BeginCDTiming(const std::shared_ptr<CDTiming>& timing, int64_t coolingTime,
                                    CDTiming::CDTimingDelegate iUpdateDel,
                                    CDTiming::CDTimingDelegate iEndDel) {
    timing->coolingEndTime = coolingTime;
    timing->isEndTiming = false;
    const float now = online::publisher::RealtimeSinceStartup();
    timing->updateDel = std::move(iUpdateDel);
    timing->endDel = std::move(iEndDel);
    timing->cdStartRealTime = now;
    RegisterAppFocusSubscribes(timing);
}

void CoolDownTimings::RegisterAppFocusSubscribes(const std::shared_ptr<CDTiming>& timing) {
    // Each subscription would take the time away once more.
    if (timing->appFocusSub) timing->appFocusSub->Unsubscribe();
    const std::shared_ptr<ISubscriber> subscription =
        EventManager::Subscribe(std::string(MonoEventPublisher::NAME) + ":" + MonoEventPublisher::MONO_FOCUS);
    // The timing owns the subscription, which holds this handler. Strong pointers here would form
    // a cycle and keep both alive for good, so both are captured weakly.
    const std::weak_ptr<CDTiming> owner = timing;
    const std::weak_ptr<ISubscriber> self = subscription;
    subscription->Handler([owner, self](const online::publisher::EventArguments& arguments) {
        // The return ends the handler for a live timing, so the unsubscribing below is reached
        // only when the timing is gone.
        if (const auto live = owner.lock()) return live->OnAppFocus(arguments);
        if (const auto stale = self.lock()) stale->Unsubscribe();
    });
    timing->appFocusSub = subscription;
}

void CoolDownTimings::ActiveCDTiming(CDTiming& timing, int64_t coolingTime) {
    timing.coolingEndTime = coolingTime;
    timing.isEndTiming = false;
    timing.cdStartRealTime = online::publisher::RealtimeSinceStartup();
}

void CoolDownTimings::AddCDTiming(GameDataManager& manager, const std::shared_ptr<CDTiming>& timing) {
    auto& timings = manager.cdTimings;
    const std::string key = EventName(*timing);
    // Keys are compared in lower case, so "Gift" replaces "gift". Adding a timing that is already
    // listed moves it to the end.
    const auto same =
        std::ranges::find_if(timings, [&key](const auto& listed) { return EventName(*listed) == key; });
    if (same != timings.end()) timings.erase(same);
    timings.push_back(timing);
}

void CoolDownTimings::RemoveCDTiming(GameDataManager& manager, const std::shared_ptr<CDTiming>& timing) {
    auto& timings = manager.cdTimings;
    // The search goes by the object and not by its key: another timing with the same event name
    // stays, and one that is not listed changes nothing.
    const auto found = std::ranges::find(timings, timing);
    if (found != timings.end()) timings.erase(found);
}

}  // namespace legacy::publisher
