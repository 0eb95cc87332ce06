// The game's billing object: the product table, and what each product does in the game.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "online/store/billing_manager.h"

namespace game {
class AppData;
class FormManager;
class UserData;
}  // namespace game

namespace online::store {

class MyBilling : public BillingManager {
public:
    static constexpr int ITEM_AD_OFF = 0;
    static constexpr int TICKET_MAX = 2000;  ///< most coins a player may hold; a pack beyond it waits
    static constexpr const char* TICKET_PRODUCT = "coin";
    static constexpr const char* AD_PRODUCT = "ad";
    /// A setting: "1" sells through the test store instead of the empty one.
    static constexpr const char* TEST_STORE_SETTING = "BILLING_TEST_STORE";

    /// Created and registered on the first call.
    static MyBilling& GetInstance();

    using BillingManager::Init;
    /// Installs the product table and, when the setting asks for it, the test store.
    void Init();
    /// Init, unless it has run.
    void EnsureInit();
    /// 81 rows of 7 texts, named and priced in the current language.
    static ProductTable GetBillingTable();

    bool ExecuteApplyTask(const TaskPtr& task) override;
    void Provisioning(const TaskPtr& task) override;
    void Cancel(const TaskPtr& task) override;
    /// A game is being played while its save is loaded and the school map is the bottom screen. Read on
    /// the UI thread; other threads see what it last found.
    bool CheckPlayingGame() const override;

    /// The coins of the current game.
    static int GetTicket();
    /// The coins of the other tasks that wait in a received screen for the player to take them.
    int TicketsBeingHandedOver(const ApplyTask& except) const;

    /// The orientation code that a cancelled ad removal hands to the top screen.
    static int CancelledOrientation(int orientation, int width, int height);

private:
    MyBilling();
    void ShowAdRemoved(const std::shared_ptr<FormBase>& top);

    static inline std::mutex instanceMutex_;
    static inline std::unique_ptr<MyBilling> instance_;

    IApplication* app_ = nullptr;
    game::FormManager* fm_ = nullptr;
    game::AppData* apdat_ = nullptr;
    game::UserData* udat_ = nullptr;
    mutable std::atomic<bool> playing_ = false;
    std::once_flag initOnce_;
};

}  // namespace online::store
