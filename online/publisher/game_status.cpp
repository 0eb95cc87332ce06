/*
 * Runs the switch between the login and main statuses. SetGameState records a request and pauses
 * the machine, and DoGameStateChange carries it out: it releases the old status, raises the
 * state's event and initializes the new one. Update then steps the current status, and for login
 * that walks through the stages up to the server list.
 */
#include "online/publisher/game_status_manager.h"

#include <utility>

#include "online/publisher/third_party_platform.h"

namespace online::publisher {

void MainStatus::Initialize() {
    _gameStatusName = "MainStatus";
    _gameStatusType = "MainStatus";
    _mPublisher.NotifyEnterMainScene();
}

void LoginStatus::Initialize() {
    _gameStatusName = "LoginStatus";
}

void LoginStatus::Update() {
    // At most one stage per call, so each flag is looked at no earlier than the step after its
    // stage was entered.
    switch (_mLoginState) {
        case INI_GAME:
            if (ThirdPartyPlatform::isSDKSetAdressOK) ChangeState(GET_SERVERLIST);
            break;
        case GET_SERVERLIST: ChangeState(PLAY_MOVIE); break;
        case PLAY_MOVIE:
            if (ThirdPartyPlatform::hasPlayedMoving) ChangeState(SERVER_LIST);
            break;
        default: break;
    }
}

GameStatusManager::GameStatusManager()
    : _pLoginStatus(std::make_unique<LoginStatus>()), _pMainStatus(std::make_unique<MainStatus>()) {}

void GameStatusManager::Initialize() {
    _mIsPaused = false;
    _mGameState = GAME_STATE_INVALID;
    _mGameStatusPublisher.NotifyGameStateInvalid();
}

void GameStatusManager::SetGameState(GameState state) {
    _mGameNextState = state;
    if (state == GAME_STATE_INVALID) return;
    _mIsPaused = true;
    if (state == GAME_STATE_LOGIN) DoGameStateChange();
}

void GameStatusManager::DoGameStateChange() {
    // The states move before any handler runs, so a subscriber asking GetGameState already sees
    // the new one.
    _mGameLastState = _mGameState;
    _mGameState = _mGameNextState;
    _mGameNextState = GAME_STATE_INVALID;

    // Going from main to login, subscribers hear the leaving of the main scene first, then
    // "GameStateLogin".
    if (_mCurrentGameStatus) _mCurrentGameStatus->Release();
    _mLastGameStatus = std::exchange(_mCurrentGameStatus, nullptr);

    GameStatus* next = nullptr;
    switch (_mGameState) {
        case GAME_STATE_MAIN:
            _mGameStatusPublisher.NotifyGameStateMain();
            next = _pMainStatus.get();
            break;
        case GAME_STATE_LOGIN:
            _mGameStatusPublisher.NotifyGameStateLogin();
            next = _pLoginStatus.get();
            break;
        // No status becomes current here, so Update has nothing to step.
        case GAME_STATE_INVALID: _mGameStatusPublisher.NotifyGameStateInvalid(); return;
        default: return;
    }
    _mCurrentGameStatus = next;
    next->Initialize();
    _mIsPaused = false;
}

void GameStatusManager::Update() {
    if (_mIsPaused || _mGameState == GAME_STATE_INVALID || !_mCurrentGameStatus) return;
    _mCurrentGameStatus->Update();
}

}  // namespace online::publisher
