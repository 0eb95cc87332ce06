/*
 * Finds single values in purchase JSON with regular expressions instead of a parser, fills the
 * purchase and product records from them, and writes purchase data back as JSON. ReadWith does the
 * search beneath both readers: the record constructors take the colon form alone, while AdjustJson
 * and GetInAppEntryValue also accept the equals form. Nesting is not understood, so the first
 * match in the text wins at whatever depth. An absent key gives nullopt, which callers can tell
 * from an empty value.
 */
#include "online/store/store_records.h"

#include <charconv>
#include <regex>

#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/string_util.h"

namespace online::store {
namespace {

std::string RegexEscape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The number part of the pattern may match nothing, so a key followed by true, null or -5 still
// counts as found, with an empty value. Quoted text ends at the next quote, escaped or not.
std::optional<std::string> ReadWith(const std::string& json, const std::string& key, char separator) {
    const std::regex pattern("\"" + RegexEscape(key) + "\"\\s*" + separator + "\\s*(\"[^\"]*\"|[0-9.]*)");
    std::smatch match;
    if (!std::regex_search(json, match, pattern)) return std::nullopt;
    std::string value = match[1].str();
    const size_t first = value.find_first_not_of('"');
    if (first == std::string::npos) return std::string();
    const size_t last = value.find_last_not_of('"');
    return value.substr(first, last - first + 1);
}

// The whole text must be one integer that fits 64 bits: "12" passes, while "1.5", "12a" and an
// empty text give nullopt.
std::optional<int64_t> DecimalNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

Purchase::Purchase(const std::string& itemType, const std::string& jsonPurchaseInfo,
                   const std::string& signature)
    : mItemType(itemType), mOriginalJson(jsonPurchaseInfo), mSignature(signature) {
    const auto read = [&](const char* key) { return Json::ReadColonForm(jsonPurchaseInfo, key); };
    mOrderId = read(Json::JsonParam::ORDER_ID);
    mPackageName = read(Json::JsonParam::PACKAGE_NAME);
    mSku = read(Json::JsonParam::PRODUCT_ID);
    // An absent time or state goes to the parser as an empty text, so it fails like a malformed
    // one instead of passing as 0.
    mPurchaseTime = JLong::ParseLong(read(Json::JsonParam::PURCHASE_TIME).value_or(""));
    mPurchaseState = JInteger::ParseInt(read(Json::JsonParam::PURCHASE_STATE).value_or(""));
    mDeveloperPayload = read(Json::JsonParam::DEVELOPER_PAYLOAD);
    mToken = read(Json::JsonParam::TOKEN);
    if (!mToken) mToken = read(Json::JsonParam::PURCHASE_TOKEN);

    // A subscription with no order id takes the token up to its first dot: "abc.def" gives "abc",
    // and a token with no dot is used whole.
    if (mItemType == IabHelper::ITEM_TYPE_SUBS && (!mOrderId || mOrderId->empty()) && mToken) {
        mOrderId = mToken->substr(0, mToken->find('.'));
    }
}

std::shared_ptr<Purchase> Purchase::WithOrderId(const std::string& orderId) {
    auto purchase = std::make_shared<Purchase>();
    purchase->mOrderId = orderId;
    return purchase;
}

std::string Purchase::ToString() const {
    return "PurchaseInfo(type:" + mItemType + "):" + mOriginalJson;
}

SkuDetails::SkuDetails(const std::string& itemType, const std::string& jsonSkuDetails)
    : mItemType(itemType), mJson(jsonSkuDetails) {
    // Read in the body because mJson is declared after these fields and would not be built yet in
    // their initialisers.
    mSku = Json::ReadColonForm(mJson, "productId");
    mType = Json::ReadColonForm(mJson, "type");
    mPrice = Json::ReadColonForm(mJson, "price");
    mTitle = Json::ReadColonForm(mJson, "title");
    mDescription = Json::ReadColonForm(mJson, "description");
}

std::shared_ptr<SkuDetails> Inventory::GetSkuDetails(const std::string& sku) const {
    const auto found = mSkuMap.find(sku);
    return found == mSkuMap.end() ? nullptr : found->second;
}

std::shared_ptr<Purchase> Inventory::GetPurchase(const std::string& sku) const {
    const auto found = mPurchaseMap.find(sku);
    return found == mPurchaseMap.end() ? nullptr : found->second;
}

std::optional<std::string> Json::ReadJSon(const std::optional<std::string>& json,
                                          const std::optional<std::string>& key) {
    if (!json || !key) return std::nullopt;
    // An empty value in the colon form is still a find, so the equals form is not tried after it.
    if (auto value = ReadWith(*json, *key, ':')) return value;
    return ReadWith(*json, *key, '=');
}

std::optional<std::string> Json::ReadColonForm(const std::string& json, const std::string& key) {
    return ReadWith(json, key, ':');
}

std::string Json::Record(const std::string& type, const std::string& value) {
    const std::string plain = StringUtil::Escape(value);
    // Going through a number drops leading zeros, so 007 is written as 7. Fractions and numbers
    // beyond 64 bits stay quoted.
    if (const auto number = DecimalNumber(plain)) return "\"" + type + "\":" + std::to_string(*number);
    return "\"" + type + "\":\"" + plain + "\"";
}

std::string Json::MakeJson(const Vector<std::string>& records) {
    std::string json = "{";
    for (int i = 0; i < records.Size(); ++i) {
        if (i > 0) json += ",";
        json += records[i];
    }
    return json + "}";
}

std::string Json::AdjustJson(const std::string& receipt, const std::string& /*productId*/,
                             const std::string& /*purchaseTime*/) {
    // Purchase data nested in a receipt as a string has a backslash before each quote; without
    // them the reader's pattern can match the keys.
    std::string plain;
    for (const char c : receipt) {
        if (c != '\\') plain += c;
    }
    Vector<std::string> records;
    for (const char* key : PARAMS) {
        const auto value = ReadJSon(plain, std::string(key));
        if (value && !value->empty()) records.Add(Record(key, *value));
    }
    return MakeJson(records);
}

std::optional<std::string> Json::GetInAppEntryValue(const std::string& json, const std::string& orderId,
                                                    const std::string& key) {
    const size_t inApp = json.find("in_app");
    if (inApp == std::string::npos) return std::nullopt;
    const size_t open = json.find('[', inApp);
    if (open == std::string::npos) return std::nullopt;
    const size_t close = json.find(']', open);
    const std::string list =
        json.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);

    // Collects the text between each pair of braces. Commas between entries fall outside, because
    // the closing brace resets `entry`; an opening brace inside an unfinished entry starts it
    // afresh.
    Vector<std::string> entries;
    std::optional<std::string> entry;
    for (const char c : list) {
        if (c == '[') continue;
        if (c == '{') {
            entry = std::string();
        } else if (c == '}') {
            if (entry) entries.Add(*entry);
            entry.reset();
        } else if (entry && !(c == ',' && entry->empty())) {
            *entry += c;
        }
    }
    for (const std::string& candidate : entries) {
        // An entry with no transaction id yields nullopt, which equals no order id, so it is
        // passed over.
        if (ReadJSon(candidate, std::string("transaction_id")) == orderId) return ReadJSon(candidate, key);
    }
    return std::nullopt;
}

}  // namespace online::store
