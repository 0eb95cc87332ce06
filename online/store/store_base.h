// The bottom of the billing core: the store operations, the receipts kept in the system save, the
// completion of payments reported to the maker's payment tally, and the restore request.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "online/store/receipt.h"
#include "online/store/store.h"
#include "online/store/store_forward.h"

namespace online::store {

class StoreBase {
public:
    static constexpr int VERSION = 103;
    static constexpr int VERSION_RESTORE_ASKED = 100;  ///< older blocks ask for a restore
    static constexpr int VERSION_RESTORE_FLAG = 101;   ///< the block ends in a restore flag
    static constexpr const char* RESTORE_KEY = "_restore_transactions";
    static constexpr int TYPE_CONSUMABLE = 0;
    static constexpr int TYPE_NON_CONSUMABLE = 1;
    static constexpr int TYPE_SUBSCRIPTION = 2;
    static constexpr int ITEM_SLOTS = 1000;

    enum class RestoreResult { Complete = 0, Faild = 1 };

    StoreBase();
    virtual ~StoreBase() = default;
    StoreBase(const StoreBase&) = delete;
    StoreBase& operator=(const StoreBase&) = delete;

    /// Sets the payment-product words from the comma-separated text.
    virtual void Init(const Vector<Vector<std::string>>& data, const std::string& paymentProduct,
                      const Vector<std::string>& subscription);
    virtual bool CheckPaymentProduct_NonConsumable(int productType, const std::string& productID,
                                                   const std::string& paymentProduct);
    virtual const Array<ItemPtr, ITEM_SLOTS>& GetItems() const = 0;

    // Store operations, answered by the store in use.
    bool IsInitialized() const { return true; }
    void WaitForInitialized() const {}
    void InitializePurchasing(const Vector<Vector<std::string>>&, const std::string&,
                              const Vector<std::string>&) {}
    Inventory QueryInventory(bool querySkuDetails, const Vector<std::string>& moreSkus,
                             const Vector<std::string>* moreSubsSkus);
    PurchasePtr LaunchPurchaseFlow(const std::string& productId);
    RestoreResult Restore();
    /// Always throws: no store here tells a product's type.
    ProductType GetProductType(const std::string& productID);
    PurchasePtr SetTime(const Receipt&) { return nullptr; }
    /// Null goes back to the empty store.
    void UseStore(std::shared_ptr<Store> store);

    /// Whether a whole "_"-separated piece of the id is a payment-product word.
    static bool IsPaymentProduct(const std::string& productId);

    // Receipts and payments.
    Vector<std::shared_ptr<Receipt>> GetReceipts() const;
    std::shared_ptr<Receipt> SearchReceipt(const std::string& json) const;
    Vector<std::shared_ptr<Receipt>> GetIncompletePayments() const;
    bool HasIncompletePayments() const { return !GetIncompletePayments().IsEmpty(); }
    void ProcessIncompletePayments();
    void ProcessIncompletePayment(BillingItem& item, PurchasePtr purchase);
    /// Throws, leaving the receipts incomplete, when the purchase has no time.
    PurchasePtr CompletePayment(PurchasePtr purchase);
    bool IsCompletePayment(const PurchaseInfo* purchase) const;
    bool ConsumeItem(const PurchaseInfo& purchase);
    /// Never true: false when the tally answers, else it tells the player and throws.
    bool CheckPaymentMaintenance();

    // Saves and restore.
    void Save(OutputStream& stream) const;
    void Load(InputStream& stream);
    /// -1 never set, 0 no restore asked, 1 restore asked.
    static int GetRestoreRequest();
    static void SetRestoreRequest(int request);
    bool CallRestoreFlow(std::string& message);
    RestoreResult GetRestoreResult() const { return restoreResult_; }

    // Hooks of the manager that the payment completion runs.
    virtual void Purchase(BillingItem& item) = 0;
    virtual bool UpdateApplyTask(bool notice) = 0;
    virtual void UpdateBillingItems(bool detail) = 0;

protected:
    static inline std::mutex paymentMutex_;
    static inline std::optional<Vector<std::string>> PAYMENT_PRODUCTS;
    RestoreResult restoreResult_ = RestoreResult::Complete;

private:
    mutable std::mutex receiptsMutex_;
    Vector<std::shared_ptr<Receipt>> receipts_;
    std::mutex storeMutex_;
    std::shared_ptr<Store> store_;
};

}  // namespace online::store
