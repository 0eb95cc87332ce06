/*
 * Follows one product through its steps and keeps the second at which each was reached.
 * ChangeState sets the current step, its stamp and the unsent flag together; the text methods turn
 * the stamps into calendar dates for display.
 */
#include "online/store/purchase_record.h"

#include <fmt/format.h>

#include "framework/base/clock_time.h"
#include "framework/base/j_calendar.h"
#include "framework/io/stream_util.h"
#include "online/store/store_records.h"

namespace online::store {
namespace {

constexpr int64_t MILLIS_PER_SECOND = 1000;

}  // namespace

// The state is also the index into the stamps, so it must be PURCHASE, CONSUME or PROVISION. NONE
// gets through only while the record is still at NONE, by the early return.
void PurchaseRecord::ChangeState(int state, const Purchase* purchase) {
    if (state == state_) return;
    int64_t millis = ClockTime::GetTime();
    if (state == PURCHASE && purchase) millis = purchase->GetPurchaseTime();
    state_ = state;
    const int seconds = static_cast<int>(millis / MILLIS_PER_SECOND);
    // Stamps are whole seconds: 1500 and 1900 ms both become 1. A step repeated within its old
    // second changes the state but does not mark the record unsent.
    if (seconds != timestamp_[state]) {
        timestamp_[state] = seconds;
        send_ = true;
    }
}

std::string PurchaseRecord::GetTimeStamp(int state) const {
    const int stamp = timestamp_[state];
    if (stamp < 1) return "";
    JCalendar calendar = JCalendar::GetInstance();
    // The 64-bit constant widens the product; as an int it would overflow for present-day stamps.
    calendar.SetTimeInMillis(stamp * MILLIS_PER_SECOND);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", calendar.Get(JCalendar::YEAR),
                       calendar.Get(JCalendar::MONTH) + 1, calendar.Get(JCalendar::DAY_OF_MONTH),
                       calendar.Get(JCalendar::HOUR_OF_DAY), calendar.Get(JCalendar::MINUTE),
                       calendar.Get(JCalendar::SECOND));
}

std::string PurchaseRecord::GetTimeStampNengappi(int state) const {
    const std::string stamp = GetTimeStamp(state);
    // An empty stamp has no space; find then gives npos and substr returns the empty text.
    return stamp.substr(0, stamp.find(' '));
}

// Deserialize reads the same fields in the same order and widths, with no version number in
// between, so both must change together.
void PurchaseRecord::Serialize(OutputStream& os) const {
    StreamUtil::WriteString(os, productId_);
    StreamUtil::WriteString(os, orderId_);
    for (const int stamp : timestamp_) StreamUtil::WriteInt(os, stamp);
    StreamUtil::WriteByte(os, state_);
    StreamUtil::WriteBoolean(os, send_);
}

void PurchaseRecord::Deserialize(InputStream& stream) {
    productId_ = StreamUtil::ReadString(stream);
    orderId_ = StreamUtil::ReadString(stream);
    for (int& stamp : timestamp_) stamp = StreamUtil::ReadInt(stream);
    state_ = StreamUtil::ReadByte(stream);
    send_ = StreamUtil::ReadBoolean(stream);
}

std::string PurchaseRecord::ToString() const {
    return productId_ + " (" + std::to_string(state_) + ") [" + GetTimeStamp(PURCHASE) + "][" +
           GetTimeStamp(CONSUME) + "][" + GetTimeStamp(PROVISION) + "]\n" + orderId_;
}

}  // namespace online::store
