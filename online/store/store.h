// What the billing core asks of a platform's store. The game ships the empty store, which knows no
// product and sells nothing; a test store that sells everything stands in for a real one in tests.
#pragma once

#include <memory>
#include <string>

#include "framework/base/vector.h"
#include "online/store/store_records.h"

namespace online::store {

class Store {
public:
    virtual ~Store() = default;
    /// The store's details (when asked) and the owned purchases of the named products.
    virtual Inventory QueryInventory(bool querySkuDetails, const Vector<std::string>& moreSkus,
                                     const Vector<std::string>& moreSubsSkus) = 0;
    /// The purchase that the player completed, or nothing.
    virtual std::shared_ptr<Purchase> LaunchPurchaseFlow(const std::string& productId) = 0;
};

/// The store of this game: an empty inventory, and no purchase ever completes.
class EmptyStore final : public Store {
public:
    Inventory QueryInventory(bool, const Vector<std::string>&, const Vector<std::string>&) override {
        return {};
    }
    std::shared_ptr<Purchase> LaunchPurchaseFlow(const std::string&) override { return nullptr; }
};

}  // namespace online::store
