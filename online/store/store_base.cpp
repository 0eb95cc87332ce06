/*
 * Holds the receipts and drives payments from the store to the item. Queries and purchases go to
 * the exchangeable store_; ProcessIncompletePayments picks the receipts whose payment is still
 * open, finds the item of each and books it with the service. Three mutexes guard the store, the
 * receipt list and the payment words separately. Each is held just long enough to copy or swap its
 * value, except in IsPaymentProduct, which matches under its lock. Load and Save carry the
 * receipts through the system save.
 */
#include "online/store/store_base.h"

#include <regex>

#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/input_stream.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "framework/text/language.h"
#include "online/store/billing_item.h"
#include "online/store/service_link.h"
#include "online/store/with_finally.h"
#include "platform/preferences.h"

namespace online::store {
namespace {

constexpr int DIALOG_ERROR = 2;
constexpr int PAYMENT_ACTION_PURCHASE = 1;

}  // namespace

StoreBase::StoreBase() : store_(std::make_shared<EmptyStore>()) {}

// Uses only the payment words, a comma-separated list; the other two arguments are ignored here.
// An empty text leaves a list without words, so no product counts as a payment product.
void StoreBase::Init(const Vector<Vector<std::string>>& /*data*/, const std::string& paymentProduct,
                     const Vector<std::string>& /*subscription*/) {
    Vector<std::string> words;
    if (!paymentProduct.empty()) words = StringUtil::Split(paymentProduct, ",", false);
    const std::lock_guard lock(paymentMutex_);
    PAYMENT_PRODUCTS = std::move(words);
}

bool StoreBase::CheckPaymentProduct_NonConsumable(int productType, const std::string& productID,
                                                  const std::string& paymentProduct) {
    // A plain substring test, unlike the whole-word match in IsPaymentProduct: "off" is found in
    // "ad_off_case0", and so is "of".
    return productType != TYPE_CONSUMABLE && productID.find(paymentProduct) != std::string::npos;
}

Inventory StoreBase::QueryInventory(bool querySkuDetails, const Vector<std::string>& moreSkus,
                                    const Vector<std::string>* moreSubsSkus) {
    std::shared_ptr<Store> store;
    {
        // Copies the pointer under the lock and calls the store outside it. A slow store then does
        // not block UseStore, and the copy keeps the old store alive if it is replaced during the
        // call.
        const std::lock_guard lock(storeMutex_);
        store = store_;
    }
    return store->QueryInventory(querySkuDetails, moreSkus,
                                 moreSubsSkus ? *moreSubsSkus : Vector<std::string>());
}

PurchasePtr StoreBase::LaunchPurchaseFlow(const std::string& productId) {
    std::shared_ptr<Store> store;
    {
        const std::lock_guard lock(storeMutex_);
        store = store_;
    }
    return store->LaunchPurchaseFlow(productId);
}

StoreBase::RestoreResult StoreBase::Restore() {
    restoreResult_ = RestoreResult::Complete;
    return restoreResult_;
}

// Throws for every id, as there is no catalogue here to look one up in.
ProductType StoreBase::GetProductType(const std::string& productID) {
    throw ArgumentException("[ 存在しないproductID : " + productID + " ]");
}

void StoreBase::UseStore(std::shared_ptr<Store> store) {
    const std::lock_guard lock(storeMutex_);
    // A null store is replaced by the empty one, so store_ can be called without a null check.
    store_ = store ? std::move(store) : std::make_shared<EmptyStore>();
}

bool StoreBase::IsPaymentProduct(const std::string& productId) {
    const std::lock_guard lock(paymentMutex_);
    if (!PAYMENT_PRODUCTS) return false;
    for (const std::string& word : *PAYMENT_PRODUCTS) {
        // The word must fill a whole part between underscores: "coin" matches "coin_10_case0_00"
        // but not "coins_10". It is inserted as a pattern, so characters special to regular
        // expressions keep their meaning.
        if (std::regex_search(productId, std::regex("(_|^)" + word + "(_|$)"))) return true;
    }
    return false;
}

// Returns a copy of the list, so callers can loop without the lock while Load swaps in a new one.
// The receipts themselves are shared: a flag set through the copy is set in the stored receipt.
Vector<std::shared_ptr<Receipt>> StoreBase::GetReceipts() const {
    const std::lock_guard lock(receiptsMutex_);
    return receipts_;
}

std::shared_ptr<Receipt> StoreBase::SearchReceipt(const std::string& json) const {
    for (const auto& receipt : GetReceipts()) {
        if (receipt->GetJson() == json) return receipt;
    }
    return nullptr;
}

Vector<std::shared_ptr<Receipt>> StoreBase::GetIncompletePayments() const {
    Vector<std::shared_ptr<Receipt>> incomplete;
    for (const auto& receipt : GetReceipts()) {
        // The flag is tested first, so receipts already paid are not decoded.
        if (!receipt->IsPaymentComplete() && receipt->IsTicketProduct()) incomplete.Add(receipt);
    }
    return incomplete;
}

void StoreBase::ProcessIncompletePayments() {
    for (const auto& receipt : GetIncompletePayments()) {
        const std::string productId = receipt->GetProductID();
        for (const ItemPtr& item : GetItems()) {
            // Only the first item with the product's id is handled. A receipt without such an item
            // stays incomplete and is found again on the next call.
            if (!item || item->GetProductId() != productId) continue;
            ProcessIncompletePayment(*item, receipt->GetPurchase());
            break;
        }
    }
}

void StoreBase::ProcessIncompletePayment(BillingItem& item, PurchasePtr purchase) {
    // The test is on the item's provision type, not on its product id.
    if (!IsPaymentProduct(item.GetProvisionType())) return;
    service::SetReserveSaveEnable(false);
    WithFinally(
        [&] {
            item.SetProvision(false);
            // The result is not needed: a tally that cannot be reached keeps the payment for
            // later, so the receipt may be completed either way.
            service::AddPaymentMoney(item.GetProductId(), purchase->GetOrderId().value_or(""),
                                     purchase->GetToken().value_or(""), item.GetProvisionValue(),
                                     PAYMENT_ACTION_PURCHASE, false);
            // Throws for a purchase without a time. The counter and the steps that give the item
            // its purchase come after it and are then skipped.
            CompletePayment(purchase);
            service::AccessCounter("purchase");
            item.SetPurchase(purchase);
            Purchase(item);
            UpdateApplyTask(true);
        },
        [] {
            // An exception must not leave this block, or the line that switches reserved saves on
            // again would not run.
            try {
                service::Save();
            } catch (const std::exception& e) {
                Log::Info("the service state was not saved after a payment", e);
            }
            service::SetReserveSaveEnable(true);
        });
}

PurchasePtr StoreBase::CompletePayment(PurchasePtr purchase) {
    const auto orderId = purchase->GetOrderId();
    for (const auto& receipt : GetReceipts()) {
        if (receipt->GetOrderId() != orderId) continue;
        receipt->SetPaymentComplete(true);
        // A time of 0 means the purchase is not accepted. The flag goes back to false, so
        // GetIncompletePayments still lists the receipt, and the exception stops the caller.
        if (purchase->GetPurchaseTime() == 0) {
            receipt->SetPaymentComplete(false);
            throw Exception("");
        }
    }
    return purchase;
}

// The first receipt with the same order and a payment product decides. False can also mean that
// there is no purchase or no such receipt.
bool StoreBase::IsCompletePayment(const PurchaseInfo* purchase) const {
    if (!purchase) return false;
    for (const auto& receipt : GetReceipts()) {
        if (receipt->GetOrderId() == purchase->GetOrderId() && receipt->IsTicketProduct())
            return receipt->IsPaymentComplete();
    }
    return false;
}

// True means the purchase may be granted: a consumable is used up by this call, other types need
// no consuming. An unknown purchase gives false, and so does a second call for the same
// consumable.
bool StoreBase::ConsumeItem(const PurchaseInfo& purchase) {
    const std::shared_ptr<Receipt> receipt = SearchReceipt(purchase.GetOriginalJson());
    if (!receipt) return false;
    if (receipt->GetProductType() != ProductType::Consumable) return true;
    if (receipt->IsConsume()) return false;
    receipt->Consume();
    return true;
}

// Either returns false or throws, after the dialog has been shown. Error code 0 means that there
// is no HTTP error to quote, so a general text is used.
bool StoreBase::CheckPaymentMaintenance() {
    if (service::GetPaymentMoney() != -1) return false;
    Dialog dialog(DIALOG_ERROR, "ｴﾗｰ");
    dialog.SetText(service::GetHttpErrorCode() == 0 ? Language::LT("通信に失敗しました")
                                                    : service::GetHttpErrorText());
    dialog.Show();
    throw IOException("the payment tally cannot be reached");
}

void StoreBase::Save(OutputStream& stream) const {
    // One copy serves both the count and the loop, so the two agree even if the list is replaced
    // meanwhile.
    const auto receipts = GetReceipts();
    StreamUtil::WriteInt(stream, VERSION);
    StreamUtil::WriteInt(stream, receipts.Size());
    for (const auto& receipt : receipts) receipt->Save(stream);
}

void StoreBase::Load(InputStream& stream) {
    // An empty stream leaves the present receipts as they are.
    if (stream.Available() <= 0) return;
    const int version = StreamUtil::ReadInt(stream);
    // -1 means that no request has been stored yet; one already stored is not overwritten by a
    // save.
    if (version == VERSION_RESTORE_ASKED && GetRestoreRequest() == -1) SetRestoreRequest(1);

    // Filled completely before the swap below. A truncated record throws out of the loop, and the
    // old receipts remain.
    Vector<std::shared_ptr<Receipt>> receipts;
    const int count = StreamUtil::ReadInt(stream);
    for (int i = 0; i < count; ++i) receipts.Add(Receipt::Load(stream));
    {
        const std::lock_guard lock(receiptsMutex_);
        receipts_ = std::move(receipts);
    }
    if (version == VERSION_RESTORE_FLAG) {
        // The flag lies behind the receipts, so it can be read only after all of them. Any value
        // other than 1 becomes 0.
        const int flag = StreamUtil::ReadInt(stream);
        if (GetRestoreRequest() == -1) SetRestoreRequest(flag == 1 ? 1 : 0);
    }
}

int StoreBase::GetRestoreRequest() {
    return platform::Preferences::GetInt(RESTORE_KEY, -1);
}

void StoreBase::SetRestoreRequest(int request) {
    platform::Preferences::SetInt(RESTORE_KEY, request);
}

// Does not pass standard exceptions on: the result tells success from failure, and `message` is
// set in both cases, on failure to the last HTTP error text.
bool StoreBase::CallRestoreFlow(std::string& message) {
    try {
        restoreResult_ = RestoreResult::Complete;
        UpdateBillingItems(false);
        UpdateApplyTask(false);
        message = Language::Japanese() ? "課金情報の復元が完了しました。" : "Purchase info restored.";
        return true;
    } catch (const std::exception& e) {
        Log::Info("the purchases were not restored", e);
        message = service::GetHttpErrorText();
        return false;
    }
}

}  // namespace online::store
