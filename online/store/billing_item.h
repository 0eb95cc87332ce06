// One product of the game's catalogue: its table row, what buying it gives, and whether it is owned and
// applied.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/io/secure_int.h"
#include "framework/io/secure_string.h"
#include "online/store/store_forward.h"

namespace online::store {

/// The product id says what the product gives: "coin_100_case0_07" is provision type "coin", value 100,
/// copy 7 of the series "coin_100_case0". A marker piece that begins with "base" makes a test product.
/// Safe to read and change from any thread; each call sees the item whole.
class BillingItem {
public:
    static constexpr int TYPE_INAPP = 0;
    static constexpr int TYPE_SUBSCRIPTION = 1;
    static constexpr int STATE_SALE = 0;
    static constexpr int STATE_PURCHASED = 1;
    static constexpr int FLAG_CONSUME = 1;   ///< consumed each time it is applied, so it sells again
    static constexpr int FLAG_GAMEONLY = 2;  ///< belongs to the game being played
    static constexpr int FLAG_NOTSALE = 4;   ///< neither offered nor asked about at the store
    static constexpr int FLAG_NEW = 8;       ///< the one flag that the saved state may change

    virtual ~BillingItem() = default;

    /// Fills the item from one table row. A fourth id piece that is not a number throws.
    virtual void Init(int id, int flag, const std::optional<std::string>& productId, const std::string& name,
                      const std::optional<std::string>& price, int type,
                      const std::optional<std::string>& explain);
    virtual void Serialize(OutputStream& os) const;
    virtual void Deserialize(InputStream& stream);

    int GetId() const;
    std::string GetProductId() const;
    std::string GetName() const;
    int GetItemType() const;
    std::string GetPrice() const;
    std::string GetExplain() const;
    int GetState() const;
    std::string GetProvisionType() const;
    int GetProvisionValue() const;
    std::optional<std::string> GetProvisionValueText() const;
    std::optional<std::string> GetSeriesName() const;
    int GetSeriesNumber() const;
    bool CheckTestProduct() const;
    std::shared_ptr<Purchase> GetPurchase() const;
    void SetPurchase(std::shared_ptr<Purchase> purchase);

    /// The product's id at the platform's store.
    static std::string GetPlatformProductID(const std::string& productID) { return productID; }

    void ChangeState(int state);
    bool Check(int bit) const;
    void On(int bit);
    void Off(int bit);

    /// Applied; a game-only product counts only while a game is being played.
    bool CheckProvision() const;
    bool GetProvisionFlag() const;
    void SetProvision(bool provision);
    bool IsConsuming() const;
    void SetConsuming(bool consuming);
    bool IsRecovery() const;
    void SetRecovery(bool recovery);
    bool IsPurchaseNow() const;
    void SetPurchaseNow(bool now);
    /// Copies store details over the table's texts.
    void SetDetails(const std::string& price, int type, const std::optional<std::string>& explain);

private:
    mutable std::mutex mutex_;
    int id_ = 0;
    std::optional<SecureString> productId_;
    std::string name_;
    int type_ = TYPE_INAPP;
    std::string price_;
    std::string explain_;
    SecureInt flag_;
    SecureInt state_;
    bool provision_ = false;
    std::shared_ptr<Purchase> purchase_;
    bool purchaseNow_ = false;
    SecureString provisionType_;
    std::optional<SecureString> provisionValueS_;
    SecureInt provisionValueI_;
    bool testProduct_ = false;
    bool consuming_ = false;
    bool recovery_ = false;
    std::optional<SecureString> seriesName_;
    SecureInt seriesNumber_;
};

/// 1 for "on", 0 for "off", else the decimal value; text that is no number gives 0.
int ProvisionValueOf(const std::string& text);

}  // namespace online::store
