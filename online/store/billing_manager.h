// The billing core: the products, which are owned and which applied, the queue of pending applications,
// the purchase log and its sync with the maker's service, and the two save blocks.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/exceptions.h"
#include "framework/base/vector.h"
#include "online/store/apply_task.h"
#include "online/store/store_base.h"
#include "online/store/store_forward.h"

namespace online::store {

using TaskPtr = std::shared_ptr<ApplyTask>;
using RecordPtr = std::shared_ptr<PurchaseRecord>;
using ProductTable = Vector<Vector<std::string>>;

/// A refresh found products that the store does not sell: the store is reached but empty, which no
/// connection mends.
struct StoreLacksProducts : framework::IOException {
    using framework::IOException::IOException;
};

/// Called from the UI thread, the service object's threads and the coin shop's worker at once. The two
/// task locks are always taken in the order UpdateApplyTask_lock, RegistApplyTask_lock. The queue and
/// the log are swapped and read under their own short lock, so readers get copies.
class BillingManager : public StoreBase {
public:
    static constexpr const char* PAYMENT_WORD = "payment";
    static constexpr const char* MARKET_REGIST = "regist_market_purchase.php";
    static constexpr const char* MARKET_GET = "get_market_purchase.php";
    static constexpr int DETAIL_BATCH = 20;

    BillingManager() = default;
    ~BillingManager() override;

    /// The registered manager; null until the game's billing object exists.
    static BillingManager* GetInstance() { return instance_.load(); }

    void Init(const ProductTable& table) { Init(table, PAYMENT_WORD, {}); }
    void Init(const Vector<Vector<std::string>>& data, const std::string& paymentProduct,
              const Vector<std::string>& subscription) override;
    void Finish() {}

    // Items.
    const Array<ItemPtr, ITEM_SLOTS>& GetItems() const override { return items_; }
    ItemPtr GetItem(int id) const;
    ItemPtr GetItem(const std::string& productId) const;
    const Vector<ItemPtr>& GetItemListAll() const { return itemList_; }
    const Vector<Vector<ItemPtr>>& GetItemGroup() const { return itemGroup_; }
    Vector<ItemPtr> GetItemList(bool game) const;
    /// What the shop offers, in table order.
    Vector<ItemPtr> GetSales() const;
    void UpdateBillingItems(bool detail) override { UpdateBillingItems(detail, true); }
    virtual void UpdateBillingItems(bool detail, bool marketPHP);

    // Purchase and consumption.
    using StoreBase::LaunchPurchaseFlow;
    /// True when the store completed a purchase, which is then recorded and applied.
    bool LaunchPurchaseFlow(BillingItem& item);
    void Purchase(BillingItem& item) override;
    bool Consume(BillingItem& item);
    virtual void TakePurchaseItem(BillingItem& item, bool take);

    // Apply tasks.
    bool CheckRegistApply(const ItemPtr& item, int type) const;
    bool RegistApplyTask(bool notice);
    /// Registers and runs what may run now. On the UI thread it does not wait for a worker that holds
    /// the queue: it answers false and the caller tries again at a later frame.
    bool UpdateApplyTask(bool notice) override;
    bool CheckNextConsume() const;
    bool AddApplyTask(TaskPtr task, bool force);
    int SearchApplyTask(const BillingItem* item, int type) const;
    int SearchApplyTask(const ApplyTask& task) const;
    bool RemoveApplyTask(const BillingItem* item, int type);
    bool RemoveApplyTask(const ApplyTask& task);
    Vector<TaskPtr> GetApplyTaskList(bool game) const;
    Vector<TaskPtr> GetApplyTaskListAll() const;
    virtual bool ExecuteApplyTask(const TaskPtr& task);
    virtual void Provisioning(const TaskPtr& task);
    virtual void Cancel(const TaskPtr& task);
    virtual bool CheckPlayingGame() const { return prepareGame_; }

    // Purchase log and the maker's market-purchase services.
    void AddPurchaseLog(const std::string& productId, int state, const PurchaseInfo* purchase);
    Vector<RecordPtr> GetPurchaseLog() const;
    void ClearPurchaseLog();
    /// The unsent records, tab-separated, each "product,order,state,t0,t1,t2".
    std::string MakeMarketPurchaseText() const;
    void ConnectRegistMarketPurchase();
    std::optional<Vector<Vector<std::string>>> ConnectGetMarketPurchase();
    virtual std::string GetMarketPurchaseFooterParam() { return ""; }

    // Saves.
    Bytes Write() const;
    void Load(ByteView data) { Load(data, true); }
    void Load(ByteView data, bool baseLoad);
    Bytes WriteGame() const;
    void LoadGame(ByteView data);
    virtual void NewGame(bool take);

protected:
    /// The game's object registers itself here once it exists.
    static void Register(BillingManager* manager) { instance_.store(manager); }

    std::atomic<bool> prepareGame_ = false;

private:
    static inline std::atomic<BillingManager*> instance_ = nullptr;

    void RefreshDetails();
    void CopyDetails(BillingItem& item, const SkuDetails& details);
    bool ExecuteReadyTask(bool playing);
    void SendLogQuietly();
    void SendLogLater();
    void ReplaceTasks(const Vector<TaskPtr>& tasks);

    Array<ItemPtr, ITEM_SLOTS> items_{};
    Vector<ItemPtr> itemList_;
    Vector<Vector<ItemPtr>> itemGroup_;
    bool confirm_ = false;

    mutable std::recursive_mutex queueMutex_;  ///< guards the two lists below, briefly
    Vector<TaskPtr> applyTaskList_;
    Vector<RecordPtr> purchaseLog_;

    std::atomic<bool> recoveryCheck_ = false;
    std::atomic<bool> bootCheckRestore_ = false;
    std::recursive_mutex RegistApplyTask_lock;
    std::recursive_timed_mutex UpdateApplyTask_lock;
};

}  // namespace online::store
