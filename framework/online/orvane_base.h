// The client of the maker's web services. The game derives its service object from it and registers that
// as the instance.
#pragma once

#include <atomic>
#include <memory>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/online/game_appli.h"

namespace framework {

class OrvaneBase {
public:
    static constexpr int RESERVE_NONE = 0;
    static constexpr int RESERVE_SAVE = 1;
    static constexpr int RESERVE_SAVE_ALL = 2;

    /// The service's requests go through the scope for as long as it lives.
    class ConnectObject;

    virtual ~OrvaneBase() = default;

    /// The registered service object; until there is one, a stand-in that saves nothing.
    static OrvaneBase& GetInstance();

    /// Writes the service's state; SaveAll writes the game saves too. Either may throw.
    virtual void Save() = 0;
    virtual void SaveAll() = 0;
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}
    virtual void Update() {}
    virtual void Finish() { start_ = false; }

    /// Asks for a save at the end of the form manager's step; never lowers what is reserved.
    void SetReserveSave(bool all);
    void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }

    /// Local notifications are cancelled when play starts and scheduled when it ends.
    void SetGameState(bool playing);
    bool IsGamePlaying() const { return isPlaying_; }

    bool IsLogin() const { return login_; }
    std::shared_ptr<ConnectObject> ReadyConnection();
    int GetAsyncConnectNum();
    /// Sends the pending asynchronous requests once, when logged in.
    static void ExecuteAsyncConnects();
    /// Sets the game clock from the server.
    void ConnectTime();
    /// The shared library of translated framework texts: source lines, then their translations.
    Vector<Bytes> ConnectLangPackLib();
    /// The maker's applications, loaded on first use.
    Vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);

    std::atomic<int> reserveSave = RESERVE_NONE;
    std::atomic<bool> reserveSaveEnable = true;

protected:
    static inline OrvaneBase* instance_ = nullptr;
    static inline OrvaneBase* dummy_ = nullptr;

    std::atomic<bool> login_ = false;
    bool start_ = false;
    bool isPlaying_ = false;
};

}  // namespace framework
