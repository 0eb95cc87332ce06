// The game's service object: the maker-service client tied to the game's billing, friends, house adverts
// and saves. It checks for a newer version, refreshes the shop and starts the friend service after the
// login, sends the purchase log after each service call, applies waiting purchases while a connecting
// screen is shown, and keeps the billing, friend and advert state in the service state record.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "framework/base/j_thread.h"
#include "framework/online/orvane_base.h"

namespace game {
class AppData;
}  // namespace game

namespace online::store {
class MyBilling;
}  // namespace online::store

namespace online::social {
class MyFriend;
}  // namespace online::social

namespace online::maker {

class MyLineup;

class OrvaneService : public framework::OrvaneBase {
public:
    // Bits of the flag word that the coin shop sets once shown. The state record keeps only the low 16
    // bits, so they hold for one run.
    static constexpr int FLAG_BILLING_LIST_ERR = 0x10000;
    static constexpr int FLAG_BILLING_IN = 0x20000;
    static constexpr int FLAG_BILLING_OUT = 0x40000;
    static constexpr int FLAG_BILLING_NOTES = 0x80000;
    static constexpr int FLAG_BILLING_CONFIRM = 0x100000;

    static constexpr int BILLING_ATTEMPTS = 3;
    static constexpr int BILLING_RETRY_MILLIS = 1000;
    static constexpr int SCREEN_POLL_MILLIS = 10;
    /// How long the UI thread gives a new provisioning worker before it covers the screen.
    static constexpr int PROVIDE_GRACE_MILLIS = 20;
    static constexpr const char* STORE_PAGE = "market://details?id=";
    /// How often a start that could not reach the services asks for the login again.
    static constexpr int LOGIN_RETRY_MILLIS = 5000;
    static constexpr int TITLE_POLL_MILLIS = 100;
    /// Told when the login hands out a new player in place of the one in the state record.
    static constexpr const char* TEXT_FORGOTTEN =
        "サーバーにこのプレイヤーの記録がなく、\n新しいフレンドIDになりました。\nこれまでのフレンドと申請は消"
        "えました。";

    /// Created and registered as the service instance on the first call.
    static OrvaneService& GetInstance();
    ~OrvaneService() override;

    void OnInit() override;
    /// On a worker thread after the login; waits for the screens that it shows.
    void OnStart() override;
    void OnLoad(framework::InputStream& stream) override;
    void OnWrite(framework::OutputStream& stream) override;
    void OnNewGame(bool take) override;
    void OnLoadGame(framework::InputStream& stream) override;
    void OnWriteGame(framework::OutputStream& stream) override;
    void Finish() override;
    void Connected(const std::optional<std::string>& cgi, const std::optional<framework::Bytes>& send,
                   bool split) override;
    /// On the UI thread once per step of the form manager.
    void Update() override;
    /// Writes the system save, with this state in it; throws when it could not be written.
    void Save() override;
    /// The automatic and the manual save of the game in play, when there is one, then the system save.
    void SaveAll() override;

    /// The login gave another user id than the one the state record held: the services no longer know the
    /// player, whose friend id, friends and requests are new.
    bool IsForgotten() const;

    bool IsProviding() const { return providing_; }
    bool IsAutoProvision() const { return autoProvision_; }

    /// Stand-ins for the form stack, the saves and the billing steps, so that the service's rules can be
    /// tried without the game. An empty one keeps the game's own step.
    struct Hooks {
        std::function<int()> bottomFormId;  ///< -1 for an empty stack
        std::function<void(bool all)> save;
        std::function<void()> pushConnecting;
        std::function<bool()> waitingConsumable;
        std::function<bool(bool notice)> applyTasks;  ///< false when a worker holds the queue
        std::function<void()> provide;                ///< registers and applies the waiting purchases
    };
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

protected:
    OrvaneService();

private:
    /// True when the player was sent to the store for a newer version.
    bool CheckVersion();
    void RefreshBilling();
    /// The start's steps after the version check, once the login has been tried.
    void StartLoggedIn();
    /// Tells the player once that the services no longer knew them.
    void TellForgotten();
    /// Off the UI thread, after a start that could not log in: tries the login again until it succeeds,
    /// then takes the steps of the start that need it at the next title screen, as a start does.
    void AwaitLogin();
    void RunProvide();
    int BottomFormId() const;
    int TopFormId() const;
    void PushConnecting();
    bool WaitingConsumable() const;
    /// False when a worker holds the queue, so that the next frame tries again.
    bool ApplyTasks(bool notice);
    void Provide();

    game::AppData* apdat_ = nullptr;
    store::MyBilling* billing_ = nullptr;
    social::MyFriend* friend_ = nullptr;
    MyLineup* lineup_ = nullptr;

    framework::JThread provideThread_;
    std::atomic<bool> providing_ = false;  ///< the provisioning worker runs
    std::atomic<bool> autoProvision_ = true;
    int lastFormId_ = -1;
    std::string recordedUserId_;  ///< the user id of the state record, until told otherwise
    Hooks hooks_;
};

}  // namespace online::maker
