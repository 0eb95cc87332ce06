/*
 * Sets the contract for a status: Initialize on entry, Update while it is current and the machine
 * is not paused, Release on leaving. MainStatus does its work through events alone, announcing the
 * main scene's start and end.
 */
#pragma once

// The status objects that the publisher layer's status machine switches between.

#include <string>

#include "online/publisher/event_manager.h"

namespace online::publisher {

enum GameState {
    GAME_STATE_INVALID = 0,
    GAME_STATE_LOGIN = 1,
    GAME_STATE_MAIN = 2,
    // The manager has no status object for this state.
    GAME_STATE_ROLE_CREATE = 3
};

class GameStatus {
public:
    virtual ~GameStatus() = default;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Update() = 0;

    const std::string& GetName() const { return _gameStatusName; }

protected:
    // Empty until Initialize fills it in, not set at construction.
    std::string _gameStatusName;
    std::string _gameStatusType;
    bool _enabled = false;
    bool _mPaused = false;
};

class MainStatus : public GameStatus {
public:
    static constexpr float minZoomAmount = 26.0f;
    static constexpr float maxZoomAmount = 68.0f;

    void Initialize() override;
    void Release() override { _mPublisher.NotifyLeaveMainScene(); }
    void Pause() override {}
    void Resume() override {}
    void Update() override {}

private:
    MainStatusPublisher _mPublisher;
};

}  // namespace online::publisher
