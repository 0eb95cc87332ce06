// A store receipt as the system save keeps it, with its texts stored encoded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/io/secure_int.h"
#include "framework/io/secure_long.h"
#include "framework/io/secure_string.h"
#include "online/store/store_forward.h"

namespace online::store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// The encoding: the compressed bytes behind their 8-byte little-endian checksum, XORed with the receipt key
/// and written as Base64. A checksum that does not match decodes to nothing.
class Receipt {
public:
    enum class State { None = 0, Consume = 1 };

    /// The key's value when the setting RECEIPT_KEY_SETTING does not give one.
    static constexpr uint8_t PASSKEY[] = {0x7e, 0x2a, 0x94, 0xc1, 0x5f, 0xd0};
    /// A setting of 12 hexadecimal digits that replaces PASSKEY.
    static constexpr const char* RECEIPT_KEY_SETTING = "BILLING_RECEIPT_KEY";
    /// The key in use; throws when the setting is not 12 hexadecimal digits.
    static Bytes PassKey();

    Receipt() = default;

    /// Throws on a truncated record.
    static std::shared_ptr<Receipt> Load(InputStream& stream);
    void Save(OutputStream& os) const;

    /// Both throw when the stored text does not decode.
    std::string GetProductID() const;
    std::string GetReceipt() const;
    /// The purchase data as a JSON object with its keys in their set order.
    std::string GetJson() const;
    std::optional<std::string> GetJsonParam(const std::string& tag) const;
    std::optional<std::string> GetOrderId() const { return GetJsonParam("orderId"); }
    std::shared_ptr<Purchase> GetPurchase() const;
    static std::string GetItemType(ProductType type);
    ProductType GetProductType() const { return productType_; }

    void Consume();
    bool IsConsume() const;
    State GetState() const { return static_cast<State>(state_.Get()); }
    bool IsTicketProduct();
    bool IsPaymentComplete() const { return paymentComplete_; }
    void SetPaymentComplete(bool complete) { paymentComplete_ = complete; }
    int64_t GetPurchaseTime() const { return purchaseTime_.Get(); }
    /// Takes the texts, state and type; the payment flag and the time stay.
    void Copy(const Receipt& r);

    static std::string PasswordEncode(ByteView src);
    static std::string PasswordEncode(const std::string& src);
    /// Nothing when the checksum does not match; throws on text that is not Base64 or too short.
    static std::optional<Bytes> PasswordDecodeToBytes(const std::string& src);
    static std::optional<std::string> PasswordDecodeToString(const std::string& src);

    // The stored (encoded) values, for whoever builds a receipt.
    std::optional<SecureString> productID_;
    std::optional<SecureString> receipt_;
    SecureInt state_;
    ProductType productType_ = ProductType::Consumable;
    bool paymentComplete_ = false;
    SecureLong purchaseTime_;

private:
    int IsTicketProductTmp_ = -1;
};

}  // namespace online::store
