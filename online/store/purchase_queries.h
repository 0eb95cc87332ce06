// What the game data tells the maker's services about purchases: the list of bought products, and
// the access-counter and market-purchase queries. The queries assemble their fragments and send nothing.
#pragma once

#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace online::store {

class PurchaseQueries {
public:
    /// The bought products with a store purchase record, in id order; "en_" before each outside Japanese.
    static framework::Vector<std::string> GetPurchaseList();
    /// Always nothing.
    static std::optional<framework::Bytes> CgiAccessCounter(const std::string& type);
    /// Always false.
    static bool CgiRegistMarketPurchase(const framework::Vector<std::string>& data);

    /// The query of a market-purchase registration; nothing when there is nothing to register.
    static std::optional<std::string> MarketPurchaseQuery(const framework::Vector<std::string>& data);
};

}  // namespace online::store
