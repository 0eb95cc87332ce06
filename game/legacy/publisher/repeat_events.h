// Timed events that fire after a wait and repeat, for ever or a given number of times, with an optional
// pause after each firing. The owner advances them once per frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace legacy::publisher {

class RepeateEventManager {
public:
    using VoidEventDelegate = std::function<void(const std::string&)>;

    enum class EventArgsType { AwaysRepeat = 0, TimesRepeat = 1 };

    struct EventArgs {
        EventArgs(int id, float ftime, VoidEventDelegate _delegate, std::string eventData)
            : EventArgs(id, ftime, EventArgsType::TimesRepeat, 1, 0.0f, std::move(_delegate),
                        std::move(eventData)) {}
        EventArgs(int id, float limitTime, EventArgsType type, int leftTimes, VoidEventDelegate _delegate,
                  std::string eventData)
            : EventArgs(id, limitTime, type, leftTimes, 0.0f, std::move(_delegate), std::move(eventData)) {}
        EventArgs(int id, float limitTime, EventArgsType type, int leftTimes, float beforeNextTime,
                  VoidEventDelegate _delegate, std::string eventData)
            : ID(id),
              ArgsType(type),
              LimitTime(limitTime),
              TimesLeftNum(static_cast<float>(leftTimes)),
              MEventData(std::move(eventData)),
              MDelegate(std::move(_delegate)),
              BeforeNextTime(beforeNextTime) {}

        int ID;
        EventArgsType ArgsType;
        std::optional<std::string> Name;
        /// Seconds of waiting before each firing.
        float LimitTime;
        float TimesLeftNum;
        std::string MEventData;
        VoidEventDelegate MDelegate;
        /// Seconds of pause after each firing; at least one frame passes.
        float BeforeNextTime;
        float CurrTime = 0;
        /// From a firing to the end of its pause.
        bool IsEnabled = false;
        int CurrTimeNum = 0;
    };

    /// The frame of the game's clock: 20 a second.
    static constexpr float FRAME_SECONDS = 0.05f;

    RepeateEventManager() = default;
    ~RepeateEventManager() { DoDestroy(); }
    RepeateEventManager(const RepeateEventManager&) = delete;
    RepeateEventManager& operator=(const RepeateEventManager&) = delete;

    // Identifiers are 1, 2, 3 ... in the order of adding, whatever `id` says. The callback is required.
    int Add(float limitTime, VoidEventDelegate _delegate, std::string eventData);
    int Add(int id, float limitTime, EventArgsType type, int leftTimes, VoidEventDelegate _delegate,
            std::string eventData);
    int Add(int id, float limitTime, EventArgsType type, int leftTimes, float beforeNextTime,
            VoidEventDelegate _delegate, std::string eventData);
    void Remove(int argsID);

    /// Advances every event by one frame; a callback must not add or remove events meanwhile.
    void DoUpdate() { DoUpdate(FRAME_SECONDS); }
    void DoUpdate(float frameSeconds);
    void DoDestroy() { _mEventArgsList.clear(); }

    int MaxNum = 0;
    /// Keyed by identifiers that only grow, so the order is that of adding.
    std::map<int, EventArgs> _mEventArgsList;
    std::vector<int> _mEventRemoveArgsList;

private:
    int Enter(EventArgs args);
};

}  // namespace legacy::publisher
