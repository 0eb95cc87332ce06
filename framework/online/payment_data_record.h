// One purchase as the maker's purchase tally takes it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace framework {

class PaymentDataRecord {
public:
    PaymentDataRecord(std::string productId, std::string orderId, int amount, int actCode)
        : productId_(std::move(productId)),
          orderId_(std::move(orderId)),
          amount_(amount),
          actCode_(actCode) {}

    void SetTimeStamp(int64_t time) { timestamp_ = time; }
    void SetPurchaseToken(std::string token) { purchaseToken_ = std::move(token); }
    void SetSend(bool send) { send_ = send; }
    const std::string& GetProductId() const { return productId_; }
    const std::string& GetOrderId() const { return orderId_; }
    /// The record's line of a tally request in `mode`, for the application `package`.
    std::string ToLine(int mode, const std::string& package) const;
    bool IsSend() const { return send_; }
    std::string ToString() const { return productId_ + "[" + std::to_string(timestamp_) + "]\n" + orderId_; }

private:
    std::string productId_;
    std::string orderId_;
    std::string purchaseToken_ = " ";
    int64_t timestamp_ = -1;
    bool send_ = false;
    int amount_;
    int actCode_;
};

}  // namespace framework
