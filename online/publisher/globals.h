#pragma once

// The publisher layer's hub: the components of the kept-alive object "GlobalScripts" and a few
// process-wide flags.

#include "online/publisher/singleton.h"

namespace online::net {
class GSNetManager;
}
namespace online::cloud {
class ResourceMgr;
class OssManager;
}  // namespace online::cloud

namespace online::publisher {

class Starter;
class DataTableManager;
class GameDataManager;
class PZReceiver;

/// The name of the object that carries the layer's components.
inline constexpr const char* GLOBAL_SCRIPTS = "GlobalScripts";

class Globals : public Singleton<Globals> {
public:
    /// Does nothing.
    void Initialize() {}
    /// Takes the components of "GlobalScripts"; a missing one leaves its field null.
    void Bind();
    /// Saves the settings and ends the application.
    void QuitGame();

    bool Is_NextFlagRestart() const { return _isNextFlagRestart; }
    void Is_NextFlagRestart(bool value) { _isNextFlagRestart = value; }

    net::GSNetManager* MGSNetManager = nullptr;
    Starter* MStarter = nullptr;
    DataTableManager* MDataTableManager = nullptr;
    GameDataManager* MGameDataManager = nullptr;
    cloud::ResourceMgr* MResourceManager = nullptr;
    PZReceiver* MPZReceiver = nullptr;
    cloud::OssManager* MOssManager = nullptr;

    bool Is_MultipleLogin = false;
    bool IsSwitchServer = false;
    bool IsRelogin = false;

private:
    /// Raised by network failures, kicks, the SDK's logout and a long pause.
    bool _isNextFlagRestart = false;
};

}  // namespace online::publisher
