/*
 * Keeps timed callbacks in a map and moves them on from the frame update. The Add overloads go
 * through Enter, which assigns the identifier; DoUpdate then swings each event between waiting and
 * pausing, with CurrTime as the clock of both. Events that have used up their firings are gathered
 * during the pass and erased after it.
 */
#include "game/legacy/publisher/repeat_events.h"

#include "framework/base/exceptions.h"

namespace legacy::publisher {

int RepeateEventManager::Enter(EventArgs args) {
    if (!args.MDelegate) throw framework::ArgumentException("a timed event needs a callback");
    args.ID = ++MaxNum;
    _mEventArgsList.emplace(args.ID, std::move(args));
    return MaxNum;
}

int RepeateEventManager::Add(float limitTime, VoidEventDelegate _delegate, std::string eventData) {
    return Enter(EventArgs(0, limitTime, std::move(_delegate), std::move(eventData)));
}

int RepeateEventManager::Add(int id, float limitTime, EventArgsType type, int leftTimes,
                             VoidEventDelegate _delegate, std::string eventData) {
    return Enter(EventArgs(id, limitTime, type, leftTimes, std::move(_delegate), std::move(eventData)));
}

int RepeateEventManager::Add(int id, float limitTime, EventArgsType type, int leftTimes, float beforeNextTime,
                             VoidEventDelegate _delegate, std::string eventData) {
    return Enter(EventArgs(id, limitTime, type, leftTimes, beforeNextTime, std::move(_delegate),
                           std::move(eventData)));
}

void RepeateEventManager::Remove(int argsID) {
    _mEventArgsList.erase(argsID);
}

void RepeateEventManager::DoUpdate(float frameSeconds) {
    for (auto& [id, event] : _mEventArgsList) {
        event.CurrTime += frameSeconds;
        if (event.IsEnabled) {
            if (event.CurrTime >= event.BeforeNextTime) {
                event.IsEnabled = false;
                event.CurrTime = 0;
            }
            continue;
        }
        // Time past the limit is dropped at a firing. With LimitTime 0.1, no pause and frames of
        // 0.05, an event fires on frame 2, spends frame 3 on the pause and fires again on frame 5.
        if (event.CurrTime < event.LimitTime) continue;
        event.IsEnabled = true;
        event.CurrTime = 0;
        event.MDelegate(event.MEventData);
        ++event.CurrTimeNum;
        // The count is checked after firing, so a TimesRepeat event with 0 times still fires once.
        if (event.ArgsType == EventArgsType::TimesRepeat &&
            static_cast<float>(event.CurrTimeNum) >= event.TimesLeftNum)
            _mEventRemoveArgsList.push_back(id);
    }
    // Erasing inside the loop above would invalidate its iterator.
    for (const int id : _mEventRemoveArgsList) _mEventArgsList.erase(id);
    _mEventRemoveArgsList.clear();
}

}  // namespace legacy::publisher
