/*
 * Delivers named events to their subscribers and runs a millisecond countdown. Subscribe, Notify
 * and Unsubscribe share the map ms_subscribers, whose entry for a name goes when its last
 * subscriber leaves. CDTiming counts down in Update and catches up through OnAppFocus, and both
 * report through TimeTicks.
 */
#include "online/publisher/event_manager.h"

#include <algorithm>

#include "online/publisher/debug.h"
#include "platform/clock.h"

namespace online::publisher {

std::shared_ptr<ISubscriber> EventManager::Subscribe(const std::string& name) {
    auto subscriber = std::make_shared<Subscriber>(name);
    ms_subscribers[name].push_back(subscriber);
    return subscriber;
}

void EventManager::Notify(const std::string& name, const EventArguments& arguments) {
    const auto found = ms_subscribers.find(name);
    if (found == ms_subscribers.end()) return;
    QKDebug::Log("Notify:" + name);
    // Handlers may change the list; each one is asked whether it is still listed at its turn.
    const auto subscribers = found->second;
    // The copied list shares ownership, so a subscriber that unsubscribes in its own handler stays
    // alive until the loop is done.
    for (const auto& subscriber : subscribers) {
        const auto live = ms_subscribers.find(name);
        if (live == ms_subscribers.end()) return;
        if (std::ranges::find(live->second, subscriber) == live->second.end()) continue;
        subscriber->Notify(arguments);
    }
}

void EventManager::Subscriber::Unsubscribe() {
    if (!m_subscribeKey) return;
    const std::string key = *m_subscribeKey;
    const auto found = ms_subscribers.find(key);
    if (found == ms_subscribers.end()) return;
    QKDebug::Log("Unsubscribe:" + key);
    std::erase_if(found->second, [this](const auto& listed) { return listed.get() == this; });
    if (found->second.empty()) {
        ms_subscribers.erase(found);
        QKDebug::Log("Subscriber removed!");
    }
    m_subscribeKey.reset();
}

float RealtimeSinceStartup() {
    return static_cast<float>(platform::Clock::UptimeMillis()) / 1000.0f;
}

void CDTiming::Update() {
    if (isEndTiming) return;
    const float now = RealtimeSinceStartup();
    const float elapsed = now - cdStartRealTime;
    if (elapsed < 1.0f) return;
    // Takes off one second and keeps the rest: started at 10.0 and called at 12.5, the start moves
    // to 11.0, so the next call counts another second.
    cdStartRealTime = now - (elapsed - 1.0f);
    coolingEndTime -= 1000;
    TimeTicks();
}

void CDTiming::TimeTicks() {
    if (coolingEndTime <= 0) coolingEndTime = 0;
    if (updateDel) updateDel(coolingEndTime);
    if (coolingEndTime != 0) return;
    if (endDel) {
        // Set before endDel runs, so the flag already reads true inside the handler.
        isEndTiming = true;
        endDel(0);
    }
}

void CDTiming::OnAppFocus(const EventArguments& arguments) {
    const bool focus = std::any_cast<bool>(arguments.at(0));
    if (!focus) return;
    // The second argument must hold exactly an int64_t, or any_cast throws. With 5000 left and
    // 7000 away the result is -2000, which TimeTicks raises to 0.
    coolingEndTime -= std::any_cast<int64_t>(arguments.at(1));
    if (!isEndTiming) TimeTicks();
}

}  // namespace online::publisher
