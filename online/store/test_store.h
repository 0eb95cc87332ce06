// A store that sells every product at once and remembers what it sold across runs, for tests and for
// trying the shop: the game itself ships the empty store.
#pragma once

#include <mutex>
#include <string>

#include "online/store/store.h"

namespace online::store {

class TestStore final : public Store {
public:
    /// The preference that keeps what was sold.
    static constexpr const char* OWNED_KEY = "BILLING_TEST_STORE_OWNED";

    Inventory QueryInventory(bool querySkuDetails, const Vector<std::string>& moreSkus,
                             const Vector<std::string>& moreSubsSkus) override;
    PurchasePtr LaunchPurchaseFlow(const std::string& productId) override;

    /// The price a product would have, in yen; 0 for a product the store does not price.
    static int PriceOf(const std::string& productId);
    /// Forgets every sale.
    static void Clear();

private:
    std::mutex mutex_;
};

}  // namespace online::store
