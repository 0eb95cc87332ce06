#pragma once

// The publisher layer's synchronous publish and subscribe hub. An event's full name is its publisher's name,
// a colon and the event text, compared exactly. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online::publisher {

using EventArguments = std::vector<std::any>;
using EventHandler = std::function<void(const EventArguments&)>;

class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    /// Null makes the subscriber silent.
    virtual void Handler(EventHandler handler) = 0;
    virtual void Unsubscribe() = 0;
};

class EventManager {
public:
    class Subscriber : public ISubscriber {
    public:
        /// Never listed.
        Subscriber() = default;
        explicit Subscriber(std::string key) : m_subscribeKey(std::move(key)) {}

        void Handler(EventHandler handler) override { m_handler = std::move(handler); }
        void Unsubscribe() override;
        void Notify(const EventArguments& arguments) const {
            if (m_handler) m_handler(arguments);
        }

    private:
        friend class EventManager;
        std::optional<std::string> m_subscribeKey;
        EventHandler m_handler;
    };

    class Publisher {
    public:
        virtual ~Publisher() = default;
        virtual std::string Name() const = 0;
        void Notify(const std::string& event, const EventArguments& arguments = {}) const {
            EventManager::Notify(Name() + ":" + event, arguments);
        }
    };

    static std::shared_ptr<ISubscriber> Subscribe(const std::string& name);
    /// Calls the subscribers of the name, in order, that are still subscribed at their turn; one that
    /// subscribes meanwhile is first called by the next Notify.
    static void Notify(const std::string& name, const EventArguments& arguments = {});
    static bool HasSubscribers(const std::string& name) { return ms_subscribers.contains(name); }
    /// Forgets every subscription; for a fresh start in tests.
    static void Clear() { ms_subscribers.clear(); }

private:
    static inline std::map<std::string, std::vector<std::shared_ptr<Subscriber>>> ms_subscribers;
};

class GameStatusPublisher : public EventManager::Publisher {
public:
    static constexpr const char* NAME = "GameStatus";
    static constexpr const char* GAME_STATE_INVALID = "GameStateInvalid";
    static constexpr const char* GAME_STATE_LOGIN = "GameStateLogin";
    static constexpr const char* GAME_STATE_MAIN = "GameStateMain";
    static constexpr const char* GAME_STATE_BATTLE = "GameStateBattle";
    static constexpr const char* GAME_STATE_BIGWORLD = "GameBigWorld";

    std::string Name() const override { return NAME; }
    void NotifyGameStateInvalid() const { Notify(GAME_STATE_INVALID); }
    void NotifyGameStateLogin() const { Notify(GAME_STATE_LOGIN); }
    void NotifyGameStateMain() const { Notify(GAME_STATE_MAIN); }
};

class MainStatusPublisher : public EventManager::Publisher {
public:
    static constexpr const char* NAME = "MainStatus";
    static constexpr const char* EVENT_ENTER_MainScene = "EnterMainView";
    static constexpr const char* EVENT_LEAVE_MainScene = "LeaveMainView";

    std::string Name() const override { return NAME; }
    void NotifyEnterMainScene() const { Notify(EVENT_ENTER_MainScene); }
    void NotifyLeaveMainScene() const { Notify(EVENT_LEAVE_MainScene); }
};

/// The start-up object's life cycle. Pause and focus carry a bool and a time span in milliseconds (int64_t).
class MonoEventPublisher : public EventManager::Publisher {
public:
    static constexpr const char* NAME = "MonoEvent";
    static constexpr const char* MONO_AWAKE = "MonoAwake";
    static constexpr const char* MONO_START = "MonoStart";
    static constexpr const char* MONO_PAUSE = "MonoPause";
    static constexpr const char* MONO_FOCUS = "MonoFocus";
    static constexpr const char* MONO_QUIT = "MonoQuit";

    std::string Name() const override { return NAME; }
    void NotifyMonoAwake() const { Notify(MONO_AWAKE); }
    void NotifyMonoStart() const { Notify(MONO_START); }
    void NotifyMonoPause(bool pause, int64_t timeSpan) const { Notify(MONO_PAUSE, {pause, timeSpan}); }
    void NotifyMonoFocus(bool focus, int64_t timeSpan) const { Notify(MONO_FOCUS, {focus, timeSpan}); }
    void NotifyMonoQuit() const { Notify(MONO_QUIT); }
};

/// A countdown in whole seconds of the app's running time.
class CDTiming {
public:
    using CDTimingDelegate = std::function<void(int64_t remainingMillis)>;

    explicit CDTiming(std::string name = "") : eventName(std::move(name)) {}

    /// One second at most per call; the excess of a long frame is kept for the next.
    void Update();
    void TimeTicks();
    /// The MONO_FOCUS handler: the time away counts down at once.
    void OnAppFocus(const EventArguments& arguments);

    std::string eventName;
    int64_t coolingEndTime = 0;
    bool isEndTiming = false;
    CDTimingDelegate updateDel;
    CDTimingDelegate endDel;
    /// Seconds of running time at which the current second began.
    float cdStartRealTime = 0;
    std::shared_ptr<ISubscriber> appFocusSub;
};

/// Seconds since the program started, as the engine counts them.
float RealtimeSinceStartup();

}  // namespace online::publisher
