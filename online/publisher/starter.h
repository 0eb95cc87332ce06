#pragma once

// The start-up component, last on "GlobalScripts": it binds the hub, reads the settings file, starts the
// status machine in the login state, fixes this build's server, steps the status machine every frame and
// turns pause, focus and quit into events.

#include <cstdint>

#include "online/publisher/event_manager.h"
#include "platform/scene.h"

namespace online::publisher {

/// The login and game server's port.
inline constexpr int SERVER_PORT = 10007;
/// A resume after a longer pause asks for a restart.
inline constexpr float RESTART_AFTER_PAUSE_SECONDS = 600.0f;

class Starter : public platform::Component {
public:
    /// Builds "GlobalScripts" with its components; once, from the game's start-up.
    static void CreateGlobalScript();
    /// This build's server: the host setting, port 10007, game server "1".
    static void ChooseServer();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override {}
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    /// Milliseconds since 1970 UTC of the last pause or loss of focus; the year 1 until then.
    int64_t lt = EARLIEST;
    MonoEventPublisher publisher;
    int _LastflagsChange = 0;
    float _lastPauseTime = 0;

    /// 0001-01-01 in milliseconds since 1970.
    static constexpr int64_t EARLIEST = -62135596800000;
};

}  // namespace online::publisher
