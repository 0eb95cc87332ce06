/*
 * Plays the part of a shop whose sales live as text in one preference. LaunchPurchaseFlow appends
 * a sale to that text, and QueryInventory parses it again on each call and rebuilds the purchases
 * as JSON, so both go through the same record constructors. The two hold the mutex throughout,
 * since a purchase reads the text, extends it and writes it back. PriceOf decides which products
 * can be sold.
 */
#include "online/store/test_store.h"

#include <fmt/format.h>

#include "framework/base/clock_time.h"
#include "framework/base/string_util.h"
#include "game/shell/my_form_base.h"
#include "online/store/billing_item.h"
#include "platform/preferences.h"

namespace online::store {
namespace {

constexpr const char* RECORD_SEPARATOR = ";";

struct PackPrice {
    const char* provision;
    int yen;
};
constexpr PackPrice PRICES[] = {{"ad_off", 280},    {"coin_10", 105},   {"coin_35", 315},  {"coin_100", 780},
                                {"coin_200", 1380}, {"coin_500", 3200}, {"coin_800", 4800}};

// Doubled braces are fmt's way to print one brace. The time stands unquoted and must be digits, or
// the Purchase constructor cannot read it.
std::string PurchaseJson(const std::string& productId, const std::string& orderId, const std::string& time) {
    return fmt::format(R"({{"orderId":"{}","packageName":"persio","productId":"{}","purchaseTime":{},)"
                       R"("purchaseState":0,"purchaseToken":"token.{}"}})",
                       orderId, productId, time, orderId);
}

std::string DetailsJson(const std::string& productId) {
    return fmt::format(
        R"({{"productId":"{}","type":"inapp","price":"¥{}","title":"{}","description":"Test store"}})",
        productId, game::MyFormBase::Comma(TestStore::PriceOf(productId)), productId);
}

/// Each sale as "product,order,time".
Vector<Vector<std::string>> Sales() {
    Vector<Vector<std::string>> sales;
    for (const std::string& record : StringUtil::Split(platform::Preferences::GetString(TestStore::OWNED_KEY),
                                                       RECORD_SEPARATOR, true, true)) {
        Vector<std::string> fields = StringUtil::Split(record, ",");
        // A record without exactly three fields is skipped, so one damaged piece does not spoil
        // the other sales.
        if (fields.Size() == 3) sales.Add(fields);
    }
    return sales;
}

}  // namespace

Inventory TestStore::QueryInventory(bool querySkuDetails, const Vector<std::string>& moreSkus,
                                    const Vector<std::string>& moreSubsSkus) {
    const std::lock_guard lock(mutex_);
    Inventory inventory;
    const Vector<Vector<std::string>> sales = Sales();
    // Both lists are treated alike, so a product asked for as a subscription also comes back with
    // the type "inapp".
    for (const Vector<std::string>* skus : {&moreSkus, &moreSubsSkus}) {
        for (const std::string& sku : *skus) {
            // Details depend on the flag and on a price, but purchases are reported whatever the
            // flag says.
            if (querySkuDetails && PriceOf(sku) > 0)
                inventory.mSkuMap[sku] = std::make_shared<SkuDetails>(DetailsJson(sku));
            for (const Vector<std::string>& sale : sales) {
                if (sale[0] == sku)
                    inventory.mPurchaseMap[sku] =
                        std::make_shared<Purchase>("inapp", PurchaseJson(sale[0], sale[1], sale[2]), "");
            }
        }
    }
    return inventory;
}

PurchasePtr TestStore::LaunchPurchaseFlow(const std::string& productId) {
    const std::lock_guard lock(mutex_);
    if (PriceOf(productId) == 0) return nullptr;
    const Vector<Vector<std::string>> sales = Sales();
    for (const Vector<std::string>& sale : sales) {
        // A product sells once; until Clear, a second attempt gets null, just like a product
        // without a price.
        if (sale[0] == productId) return nullptr;
    }
    // Numbered by the sales kept so far: after two sales the next is TEST.3, and after Clear the
    // count starts again at TEST.1.
    const std::string orderId = fmt::format("TEST.{}", sales.Size() + 1);
    const std::string time = std::to_string(ClockTime::GetTime());
    std::string owned = platform::Preferences::GetString(OWNED_KEY);
    if (!owned.empty()) owned += RECORD_SEPARATOR;
    platform::Preferences::SetString(OWNED_KEY, owned + productId + "," + orderId + "," + time);
    return std::make_shared<Purchase>("inapp", PurchaseJson(productId, orderId, time), "");
}

int TestStore::PriceOf(const std::string& productId) {
    for (const PackPrice& price : PRICES) {
        // The added underscore keeps similar names apart: "coin_100_x" starts with "coin_10" but
        // not with "coin_10_", so it costs 780 and not 105. A bare "coin_10" has no price.
        const std::string prefix = std::string(price.provision) + "_";
        if (productId.starts_with(prefix)) return price.yen;
    }
    return 0;
}

void TestStore::Clear() {
    platform::Preferences::DeleteKey(OWNED_KEY);
}

}  // namespace online::store
