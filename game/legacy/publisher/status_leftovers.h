// The event bus's unsubscribe-all, the publisher of loading progress, the battle-state event, the
// accessors of the status objects and the release of the status machine.
#pragma once

#include <string>

#include "online/publisher/event_manager.h"
#include "online/publisher/game_status_manager.h"

namespace legacy::publisher {

using online::publisher::GameStatus;
using online::publisher::GameStatusManager;

/// Loading progress under the name "loading".
class LoadingInfoPublisher : public online::publisher::EventManager::Publisher {
public:
    static constexpr const char* NAME = "loading";

    std::string Name() const override { return NAME; }
    void NotifyLoadingName(const std::string& s) const { Notify("name", {s}); }
    void NotifyPhase(int current, int total) const { Notify("phase", {current, total}); }
    void NotifyProgress(float prog) const { Notify("progress", {prog}); }
    void NotifyInitOk() const { Notify("init_ok"); }
};

struct StatusLeftovers {
    /// Every event's subscribers are dropped; a handler running now is the last of its notification.
    static void UnsubscribeAll() { online::publisher::EventManager::Clear(); }
    static void NotifyGameStateBattle(const online::publisher::GameStatusPublisher& publisher);

    static const std::string& MGameStatusName(const GameStatus& status) { return status.GetName(); }
    static const std::string& MGameStatusType(const GameStatus& status);
    static bool MEnabled(const GameStatus& status);
    static void MEnabled(GameStatus& status, bool enabled);

    /// The manager makes no scene subscriptions, so there are none to drop.
    static void RegisterSubscriber(GameStatusManager&) {}
    static void UnRegisterSubscriber(GameStatusManager&) {}
    /// Releases both status objects (the main one announces that the main view is left), then stops the
    /// machine in the invalid state without announcing it. The current and last statuses stay.
    static void Release(GameStatusManager& manager);
};

}  // namespace legacy::publisher
