/*
 * Opens the status objects' subclass-only fields to other code and shuts the status machine down.
 * The accessors go through member pointers taken in StatusFields, a subclass of which no object is
 * made here.
 */
#include "game/legacy/publisher/status_leftovers.h"

namespace legacy::publisher {
namespace {

/// Reaches the fields that every status keeps for its subclasses.
struct StatusFields : GameStatus {
    // The member belongs to the base, so the pointer has the type of a GameStatus member and works
    // on any status without a cast.
    static constexpr auto TYPE = &StatusFields::_gameStatusType;
    static constexpr auto ENABLED = &StatusFields::_enabled;
};

}  // namespace

void StatusLeftovers::NotifyGameStateBattle(const online::publisher::GameStatusPublisher& publisher) {
    publisher.Notify(online::publisher::GameStatusPublisher::GAME_STATE_BATTLE);
}

const std::string& StatusLeftovers::MGameStatusType(const GameStatus& status) {
    return status.*StatusFields::TYPE;
}

bool StatusLeftovers::MEnabled(const GameStatus& status) {
    return status.*StatusFields::ENABLED;
}

void StatusLeftovers::MEnabled(GameStatus& status, bool enabled) {
    status.*StatusFields::ENABLED = enabled;
}

void StatusLeftovers::Release(GameStatusManager& manager) {
    UnRegisterSubscriber(manager);
    manager.GetLoginStatus().Release();
    manager.GetMainStatus().Release();
    // Written after both releases, so these values stand whatever the releases did.
    manager._mIsPaused = false;
    manager._mGameState = online::publisher::GAME_STATE_INVALID;
}

}  // namespace legacy::publisher
