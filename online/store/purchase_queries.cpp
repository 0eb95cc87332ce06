/*
 * Collects what the game knows about purchases and builds query strings from it. The list of
 * bought products comes from the billing items, while both queries join fragments from AppData:
 * the user id, a fixed version and a request key. MarketPurchaseQuery hands its string back to the
 * caller; the two Cgi methods return fixed results whatever they assembled.
 */
#include "online/store/purchase_queries.h"

#include "framework/app/application.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "online/store/billing_item.h"
#include "online/store/my_billing.h"

namespace online::store {
namespace {

constexpr const char* QUERY_VERSION = "100";
constexpr int SAVED_TIME_ZONE = 14;

// Uses only the first of the keys AppData makes, and an empty text when it makes none, so that the
// index is not read from an empty list.
std::string RequestKey() {
    const Vector<std::string> keys = game::AppData::MakePHPSecureKeyData("");
    return keys.IsEmpty() ? "" : keys[0];
}

}  // namespace

Vector<std::string> PurchaseQueries::GetPurchaseList() {
    Vector<std::string> list;
    const std::string prefix = Language::Japanese() ? "" : "en_";
    for (const ItemPtr& item : MyBilling::GetInstance().GetItems()) {
        // The state alone is not enough: an item marked as purchased but without a purchase record
        // is left out, as is an empty slot in the item list.
        if (item && item->GetState() == BillingItem::STATE_PURCHASED && item->GetPurchase())
            list.Add(prefix + item->GetProductId());
    }
    return list;
}

std::optional<Bytes> PurchaseQueries::CgiAccessCounter(const std::string& type) {
    game::AppData& apdat = game::AppData::GetInstance();
    const IApplication* app = IApplication::GetCurrentApp();
    const std::string query = game::AppData::MakeQuery("&userid=", apdat.GetNetUserId()) +
                              game::AppData::MakeQuery("&ver=", QUERY_VERSION) +
                              game::AppData::MakeQuery("&type=", type) +
                              game::AppData::MakeQuery("&key=", RequestKey()) +
                              game::AppData::MakeQuery("&pkg=", app ? app->GetPackageName() : "") +
                              game::AppData::MakeQuery("&timezone=", apdat.sysSave_.strs[SAVED_TIME_ZONE]);
    (void)query;  // The counter is kept by the maker's own service; this query goes nowhere.
    return std::nullopt;
}

// Joins the texts with commas and sends their number along: "a" and "b" give the values "a,b" and
// the num 2. The texts are not escaped here, so a comma inside one looks like a separator.
std::optional<std::string> PurchaseQueries::MarketPurchaseQuery(const Vector<std::string>& data) {
    if (data.IsEmpty()) return std::nullopt;
    std::string values;
    for (const std::string& text : data) {
        if (!values.empty()) values += ",";
        values += text;
    }
    // A list that holds only empty texts gets this far and counts as nothing to register, just
    // like an empty list.
    if (values.empty()) return std::nullopt;
    return game::AppData::MakeQuery("&ver=", QUERY_VERSION) +
           game::AppData::MakeQuery("&userid=", game::AppData::GetInstance().GetNetUserId()) +
           game::AppData::MakeQuery("&num=", std::to_string(data.Size())) +
           game::AppData::MakeQuery("&values=", values) + game::AppData::MakeQuery("&key=", RequestKey());
}

bool PurchaseQueries::CgiRegistMarketPurchase(const Vector<std::string>& data) {
    MarketPurchaseQuery(data);
    return false;
}

}  // namespace online::store
