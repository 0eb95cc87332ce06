// The shapes that the store layer exchanges: a purchase, a product's store details, an inventory, and
// the small JSON reader and writer of purchase data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/vector.h"
#include "online/store/store_forward.h"

namespace online::store {

struct IabHelper {
    static constexpr const char* ITEM_TYPE_INAPP = "inapp";
    static constexpr const char* ITEM_TYPE_SUBS = "subs";
};

/// One store purchase, read from its purchase JSON.
class Purchase {
public:
    /// Empty; the billing manager gives such a record only an order id.
    Purchase() = default;
    /// Throws when the JSON lacks the purchase time or state, or they are not numbers.
    Purchase(const std::string& itemType, const std::string& jsonPurchaseInfo, const std::string& signature);
    static std::shared_ptr<Purchase> WithOrderId(const std::string& orderId);

    const std::string& GetItemType() const { return mItemType; }
    const std::optional<std::string>& GetOrderId() const { return mOrderId; }
    const std::optional<std::string>& GetPackageName() const { return mPackageName; }
    const std::optional<std::string>& GetSku() const { return mSku; }
    int64_t GetPurchaseTime() const { return mPurchaseTime; }
    int GetPurchaseState() const { return mPurchaseState; }
    const std::optional<std::string>& GetDeveloperPayload() const { return mDeveloperPayload; }
    const std::optional<std::string>& GetToken() const { return mToken; }
    const std::string& GetOriginalJson() const { return mOriginalJson; }
    const std::string& GetSignature() const { return mSignature; }
    std::string ToString() const;

private:
    std::string mItemType;
    std::optional<std::string> mOrderId;
    std::optional<std::string> mPackageName;
    std::optional<std::string> mSku;
    int64_t mPurchaseTime = 0;
    int mPurchaseState = 0;
    std::optional<std::string> mDeveloperPayload;
    std::optional<std::string> mToken;
    std::string mOriginalJson;
    std::string mSignature;
};

/// What the store tells of one product.
class SkuDetails {
public:
    explicit SkuDetails(const std::string& jsonSkuDetails)
        : SkuDetails(IabHelper::ITEM_TYPE_INAPP, jsonSkuDetails) {}
    SkuDetails(const std::string& itemType, const std::string& jsonSkuDetails);

    const std::optional<std::string>& GetSku() const { return mSku; }
    const std::optional<std::string>& GetTypeA() const { return mType; }
    const std::optional<std::string>& GetPrice() const { return mPrice; }
    const std::optional<std::string>& GetTitle() const { return mTitle; }
    const std::optional<std::string>& GetDescription() const { return mDescription; }
    std::string ToString() const { return "SkuDetails:" + mJson; }

private:
    std::string mItemType;
    std::optional<std::string> mSku;
    std::optional<std::string> mType;
    std::optional<std::string> mPrice;
    std::optional<std::string> mTitle;
    std::optional<std::string> mDescription;
    std::string mJson;
};

class Inventory {
public:
    std::shared_ptr<SkuDetails> GetSkuDetails(const std::string& sku) const;
    std::shared_ptr<Purchase> GetPurchase(const std::string& sku) const;
    bool HasPurchase(const std::string& sku) const { return mPurchaseMap.contains(sku); }

    std::map<std::string, std::shared_ptr<SkuDetails>> mSkuMap;
    std::map<std::string, std::shared_ptr<Purchase>> mPurchaseMap;
};

class Json {
public:
    struct JsonParam {
        static constexpr const char* ORDER_ID = "orderId";
        static constexpr const char* PACKAGE_NAME = "packageName";
        static constexpr const char* PRODUCT_ID = "productId";
        static constexpr const char* PURCHASE_TIME = "purchaseTime";
        static constexpr const char* PURCHASE_STATE = "purchaseState";
        static constexpr const char* DEVELOPER_PAYLOAD = "developerPayload";
        static constexpr const char* TOKEN = "token";
        static constexpr const char* PURCHASE_TOKEN = "purchaseToken";
        static constexpr const char* SIGNATURE = "signature";
    };
    static constexpr const char* PARAMS[] = {
        JsonParam::ORDER_ID,      JsonParam::PACKAGE_NAME,   JsonParam::PRODUCT_ID,
        JsonParam::PURCHASE_TIME, JsonParam::PURCHASE_STATE, JsonParam::DEVELOPER_PAYLOAD,
        JsonParam::TOKEN,         JsonParam::PURCHASE_TOKEN, JsonParam::SIGNATURE,
    };

    /// The value after `"key":`, or after `"key"=` when there is no such colon form. A value is a quoted
    /// text or a run of digits and dots, so anything else reads as an empty text.
    static std::optional<std::string> ReadJSon(const std::optional<std::string>& json,
                                               const std::optional<std::string>& key);
    /// The colon form alone, as purchases and details read their fields.
    static std::optional<std::string> ReadColonForm(const std::string& json, const std::string& key);
    /// One `"type":value` member; a decimal number stands unquoted in its own form.
    static std::string Record(const std::string& type, const std::string& value);
    static std::string MakeJson(const Vector<std::string>& records);
    /// The receipt's purchase data with the keys in their set order. The other two arguments are unused.
    static std::string AdjustJson(const std::string& receipt, const std::string& productId,
                                  const std::string& purchaseTime);
    /// The value of `key` in the "in_app" entry whose transaction id is `orderId`.
    static std::optional<std::string> GetInAppEntryValue(const std::string& json, const std::string& orderId,
                                                         const std::string& key);
};

}  // namespace online::store
