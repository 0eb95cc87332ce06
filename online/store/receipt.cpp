/*
 * Keeps a store purchase with its texts encoded in memory as well as in the save, and decodes them
 * when a getter asks. Load and Save move the encoded values unchanged; GetProductID and GetReceipt
 * decode them, and GetJson, GetJsonParam and GetPurchase build on those two. The PasswordEncode
 * and PasswordDecode functions are exact opposites and share PassKey, so a text can be read back
 * only under the key it was written with.
 */
#include "online/store/receipt.h"

#include <mutex>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/io/base64.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/crc64.h"
#include "framework/io/encrypter.h"
#include "framework/io/stream_util.h"
#include "online/store/store_base.h"
#include "online/store/store_records.h"
#include "platform/preferences.h"

namespace online::store {
namespace {

constexpr int CHECKSUM_SIZE = 8;
constexpr int BITS_PER_BYTE = 8;

/// Keeps the framework's log quiet while the compressor runs. Overlapping scopes share one silence, and
/// the switch gets back the value it had before the first of them.
class QuietLog {
public:
    // Only the first scope saves the switch. A nested one would save the false set here, and the
    // log would stay off after the last scope ended. The lock is needed because the counter and
    // the saved value are shared by all threads.
    QuietLog() {
        const std::lock_guard lock(mutex_);
        if (depth_++ == 0) saved_ = Config::PRINT;
        Config::PRINT = false;
    }
    ~QuietLog() {
        const std::lock_guard lock(mutex_);
        if (--depth_ == 0) Config::PRINT = saved_;
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    static inline std::mutex mutex_;
    static inline int depth_ = 0;
    static inline bool saved_ = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tells three cases apart: a missing text throws, a checksum that does not match gives nothing,
// and anything else gives the decoded text.
std::optional<std::string> Decoded(const std::optional<SecureString>& stored) {
    if (!stored) throw IOException("the receipt holds no text");
    return Receipt::PasswordDecodeToString(stored->Get());
}

std::string DecodedOrThrow(const std::optional<SecureString>& stored) {
    auto text = Decoded(stored);
    if (!text) throw IOException("the receipt's checksum does not match");
    return *text;
}

}  // namespace

Bytes Receipt::PassKey() {
    const std::string hex = platform::Preferences::GetString(RECEIPT_KEY_SETTING);
    if (hex.empty()) return Bytes(std::begin(PASSKEY), std::end(PASSKEY));
    Bytes key;
    // Two digits make one byte: "1f" gives 1 << 4 | 15 = 31. A character that is not a hexadecimal
    // digit ends the loop, and the check below then rejects the short key.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) break;
        key.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    // Both lengths are needed. Thirteen digits still give six bytes, because the loop ignores the
    // odd last one, and only the text length shows it; a wrong digit among twelve shows only in
    // the key length.
    if (hex.size() != 2 * std::size(PASSKEY) || key.size() != std::size(PASSKEY))
        throw ArgumentException(std::string(RECEIPT_KEY_SETTING) + " needs 12 hexadecimal digits");
    return key;
}

// Reads the fields in the order Save writes them. The texts are not decoded here, so a damaged one
// goes unnoticed until a getter asks for it.
std::shared_ptr<Receipt> Receipt::Load(InputStream& stream) {
    auto receipt = std::make_shared<Receipt>();
    receipt->productID_ = SecureString::ValueOf(StreamUtil::ReadOptionalString(stream));
    receipt->receipt_ = SecureString::ValueOf(StreamUtil::ReadOptionalString(stream));
    receipt->state_ = SecureInt(StreamUtil::ReadInt(stream));
    receipt->productType_ = static_cast<ProductType>(StreamUtil::ReadInt(stream));
    receipt->paymentComplete_ = StreamUtil::ReadBoolean(stream);
    receipt->purchaseTime_ = SecureLong(StreamUtil::ReadLong(stream));
    return receipt;
}

void Receipt::Save(OutputStream& os) const {
    StreamUtil::WriteOptionalString(os, SecureString::ToString(productID_));
    StreamUtil::WriteOptionalString(os, SecureString::ToString(receipt_));
    StreamUtil::WriteInt(os, state_.Get());
    StreamUtil::WriteInt(os, static_cast<int>(productType_));
    StreamUtil::WriteBoolean(os, paymentComplete_);
    StreamUtil::WriteLong(os, purchaseTime_.Get());
}

std::string Receipt::GetProductID() const {
    return DecodedOrThrow(productID_);
}

std::string Receipt::GetReceipt() const {
    return DecodedOrThrow(receipt_);
}

// StoreBase::SearchReceipt finds a receipt by comparing this text as a whole, so any change to its
// form also changes which purchases are matched.
std::string Receipt::GetJson() const {
    return Json::AdjustJson(GetReceipt(), GetProductID(), std::to_string(purchaseTime_.Get()));
}

std::optional<std::string> Receipt::GetJsonParam(const std::string& tag) const {
    return Json::ReadJSon(GetJson(), tag);
}

std::shared_ptr<Purchase> Receipt::GetPurchase() const {
    const std::string json = GetJson();
    return std::make_shared<Purchase>(GetItemType(productType_), json,
                                      Json::ReadJSon(json, std::string("signature")).value_or(""));
}

// Consumable and non-consumable products share the in-app type; only subscriptions have their own.
std::string Receipt::GetItemType(ProductType type) {
    return type == ProductType::Subscription ? IabHelper::ITEM_TYPE_SUBS : IabHelper::ITEM_TYPE_INAPP;
}

void Receipt::Consume() {
    if (productType_ == ProductType::Consumable) state_ = SecureInt(static_cast<int>(State::Consume));
}

bool Receipt::IsConsume() const {
    return productType_ == ProductType::Consumable && GetState() == State::Consume;
}

// The first answer is kept in a field: -1 not asked yet, 0 no, 1 yes. StoreBase::Init must
// therefore have set the payment products before the first call, or the receipt keeps a no.
bool Receipt::IsTicketProduct() {
    if (IsTicketProductTmp_ != -1) return IsTicketProductTmp_ == 1;
    try {
        IsTicketProductTmp_ = StoreBase::IsPaymentProduct(GetProductID()) ? 1 : 0;
    } catch (const std::exception& e) {
        // A receipt that no longer decodes names no product, so it can never complete a payment.
        Log::Info("a stored receipt is unreadable", e);
        IsTicketProductTmp_ = 0;
    }
    return IsTicketProductTmp_ == 1;
}

// Takes the texts over in encoded form, so the source does not have to be decodable.
void Receipt::Copy(const Receipt& r) {
    productID_ = SecureString::ValueOf(SecureString::ToString(r.productID_));
    receipt_ = SecureString::ValueOf(SecureString::ToString(r.receipt_));
    state_ = SecureInt(r.state_.Get());
    productType_ = r.productType_;
}

std::string Receipt::PasswordEncode(ByteView src) {
    const QuietLog quiet;
    const Bytes compressed = Compressor::Compress(src);
    // The checksum covers the compressed bytes, not the source, so that decoding can test them
    // before it expands them.
    const uint64_t checksum = static_cast<uint64_t>(CRC64::GetValue(compressed));
    Bytes packed;
    // Lowest byte first: a checksum of 0x0102 is stored as 02 01 and six zero bytes.
    for (int i = 0; i < CHECKSUM_SIZE; ++i)
        packed.push_back(static_cast<uint8_t>(checksum >> (BITS_PER_BYTE * i)));
    packed.insert(packed.end(), compressed.begin(), compressed.end());
    // Runs over the whole packet, so the checksum is encoded along with the data.
    Encrypter::Encode(packed, PassKey());
    return Base64::Encode(packed);
}

std::string Receipt::PasswordEncode(const std::string& src) {
    const Bytes bytes = StringEx::GetBytes(src);
    return PasswordEncode(ByteView(bytes));
}

// Undoes PasswordEncode step by step in reverse: Base64, key, checksum, compression.
std::optional<Bytes> Receipt::PasswordDecodeToBytes(const std::string& src) {
    const QuietLog quiet;
    std::optional<Bytes> packed = Base64::Decode(src);
    if (!packed) throw FormatException("a stored receipt is not Base64");
    // Without this check the loop below would read past the end of a short packet. Exactly eight
    // bytes pass, with nothing behind the checksum.
    if (packed->size() < CHECKSUM_SIZE)
        throw FormatException("a stored receipt is too short for its checksum");
    Encrypter::Decode(*packed, PassKey());
    uint64_t checksum = 0;
    // Starts at the last of the eight bytes, because the first one stored is the lowest: 02 01 and
    // six zeros give 0x0102 again.
    for (int i = CHECKSUM_SIZE - 1; i >= 0; --i) checksum = (checksum << BITS_PER_BYTE) | (*packed)[i];
    const Bytes compressed(packed->begin() + CHECKSUM_SIZE, packed->end());
    // Returns before Expand, so bytes that fail the test never reach the decompressor.
    if (static_cast<uint64_t>(CRC64::GetValue(compressed)) != checksum) return std::nullopt;
    return Compressor::Expand(compressed);
}

std::optional<std::string> Receipt::PasswordDecodeToString(const std::string& src) {
    const auto bytes = PasswordDecodeToBytes(src);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace online::store
