#pragma once

// The status that runs while the player logs in: it waits for the SDK's gateway answer and for the opening
// movie before the server list.

#include <functional>

#include "online/publisher/game_status.h"
#include "online/publisher/third_party_platform.h"

namespace online::publisher {

class LoginStatus : public GameStatus {
public:
    enum ELoginState {
        INI_GAME = 0,
        GET_SERVERLIST = 1,
        PLAY_MOVIE = 2,
        SERVER_LIST = 3,
        LOGIN_FINISHED = 4,
        CREATE_ROLE = 5,
        ENTERGAME = 6
    };

    void Initialize() override;
    void Release() override {}
    void Pause() override {}
    void Resume() override {}
    void Update() override;

    void ChangeState(ELoginState state) { _mLoginState = state; }
    void Login() {}
    void InitGame() { ThirdPartyPlatform::ShowChooseServerPanel(); }
    /// A routine to run once a frame: true while it waits for the server connection to be up.
    std::function<bool()> DoLogin();
    ELoginState GetLoginState() const { return _mLoginState; }

private:
    ELoginState _mLoginState = INI_GAME;
};

}  // namespace online::publisher
