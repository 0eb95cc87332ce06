// One entry of the purchase log: a product, its order, and when each step of it happened.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "online/store/store_forward.h"

namespace online::store {

class PurchaseRecord {
public:
    // The steps, each also the index of its time stamp.
    static constexpr int NONE = -1;
    static constexpr int PURCHASE = 0;
    static constexpr int CONSUME = 1;
    static constexpr int PROVISION = 2;
    static constexpr int STEPS = 3;

    PurchaseRecord() = default;
    PurchaseRecord(std::string productId, std::string orderId)
        : productId_(std::move(productId)), orderId_(std::move(orderId)) {}

    /// Records a step at the clock's time, or a purchase at the purchase's own time. Marks the record
    /// unsent when the step's stamp changes.
    void ChangeState(int state, const Purchase* purchase);

    const std::string& GetProductId() const { return productId_; }
    const std::string& GetOrderId() const { return orderId_; }
    int GetState() const { return state_; }
    /// Seconds since 1970 UTC, -1 when the step has not happened.
    int GetStamp(int state) const { return timestamp_[state]; }
    /// "2026-03-09 08:05:01" in the device's time zone; empty for a step that has not happened.
    std::string GetTimeStamp(int state) const;
    std::string GetTimeStampNengappi(int state) const;
    bool IsUnsent() const { return send_; }
    void MarkSent() { send_ = false; }

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    std::string ToString() const;

private:
    std::string productId_;
    std::string orderId_;
    Array<int, STEPS> timestamp_{-1, -1, -1};
    int state_ = NONE;
    bool send_ = false;
};

}  // namespace online::store
