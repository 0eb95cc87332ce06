#pragma once

// The publisher layer's status machine: one current status, a login and a main status to switch between,
// an event on every switch and one step of the current status a frame.

#include <memory>

#include "online/publisher/event_manager.h"
#include "online/publisher/game_status.h"
#include "online/publisher/login_status.h"
#include "online/publisher/singleton.h"

namespace legacy::publisher {
struct StatusLeftovers;
}

namespace online::publisher {

class GameStatusManager : public Singleton<GameStatusManager> {
public:
    GameStatusManager();

    /// Not paused, in the invalid state; raises "GameStateInvalid".
    void Initialize();
    /// The login state switches at once; any other but the invalid one pauses the machine, pending.
    void SetGameState(GameState state);
    void DoGameStateChange();
    void Update();

    bool IsPaused() const { return _mIsPaused; }
    GameState GetGameState() const { return _mGameState; }
    GameState GetLastGameState() const { return _mGameLastState; }
    GameState GetNextGameState() const { return _mGameNextState; }
    GameStatus* GetCurrentStatus() const { return _mCurrentGameStatus; }
    GameStatus* GetLastStatus() const { return _mLastGameStatus; }
    LoginStatus& GetLoginStatus() const { return *_pLoginStatus; }
    MainStatus& GetMainStatus() const { return *_pMainStatus; }

private:
    friend struct ::legacy::publisher::StatusLeftovers;
    // Made after the base class's single-instance check has passed: a second manager fails that check
    // before any of these exists.
    bool _mIsPaused = false;
    GameState _mGameLastState = GAME_STATE_INVALID;
    GameState _mGameState = GAME_STATE_INVALID;
    GameState _mGameNextState = GAME_STATE_INVALID;
    GameStatus* _mLastGameStatus = nullptr;
    GameStatus* _mCurrentGameStatus = nullptr;
    std::unique_ptr<LoginStatus> _pLoginStatus;
    std::unique_ptr<MainStatus> _pMainStatus;
    GameStatusPublisher _mGameStatusPublisher;
};

}  // namespace online::publisher
