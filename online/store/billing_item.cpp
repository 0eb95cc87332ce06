/*
 * Holds one catalogue product: Init splits the product id into type, value and series, and the
 * accessors read or change the fields under the item's own mutex. A caller that makes two calls
 * may see a change made between them. The mutex is not recursive, so a method must not call a
 * locking one while it holds the lock. Serialize and Deserialize carry just the state, the flags,
 * the applied flag and the consuming mark; the other fields come from the table row or are set
 * again while the game runs.
 */
#include "online/store/billing_item.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "online/store/billing_manager.h"

namespace online::store {
namespace {

constexpr int SERIES_PIECES = 3;
constexpr int LOW_BYTE = 0xFF;

bool IsMarker(const std::string& piece) {
    return piece.starts_with("base") || piece.starts_with("case");
}

}  // namespace

// Any parse error is swallowed here, so an id such as "skin_red" still loads with the value 0; the
// text stays available beside it.
int ProvisionValueOf(const std::string& text) {
    if (text == "on") return 1;
    if (text == "off") return 0;
    try {
        return JInteger::ParseInt(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void BillingItem::Init(int id, int flag, const std::optional<std::string>& productId, const std::string& name,
                       const std::optional<std::string>& price, int type,
                       const std::optional<std::string>& explain) {
    const std::lock_guard lock(mutex_);
    id_ = id;
    flag_ = SecureInt(flag);
    productId_ = SecureString::ValueOf(productId);
    name_ = name;
    type_ = type;
    price_ = price.value_or("");
    explain_ = explain.value_or("");

    // A fresh item is for sale and not applied. Deserialize may change that, so a saved state has
    // to be loaded after Init.
    state_ = SecureInt(STATE_SALE);
    provision_ = false;
    consuming_ = false;
    seriesName_.reset();
    seriesNumber_ = SecureInt(-1);
    if (!productId) return;

    const Vector<std::string> pieces = StringUtil::Split(*productId, "_");
    // With no marker the end of the id counts as one. "coin_100_case0_07" puts the marker at 2, so
    // "100" is the value; in "pass_base0" it is at 1, and no value is read.
    int marker = pieces.Size();
    for (int i = 0; i < pieces.Size(); ++i) {
        if (!IsMarker(pieces[i])) continue;
        marker = i;
        testProduct_ = pieces[i].starts_with("base");
        break;
    }
    if (pieces.Size() > 0) provisionType_ = SecureString(pieces[0]);
    if (marker > 1) provisionValueS_ = SecureString(pieces[1]);
    if (provisionValueS_) provisionValueI_ = SecureInt(ProvisionValueOf(provisionValueS_->Get()));
    // A series needs a fourth piece: "coin_100_case0_07" joins the first three into
    // "coin_100_case0" and gives the number 7, which BillingManager sorts by.
    if (pieces.Size() > SERIES_PIECES) {
        seriesName_ = SecureString(pieces[0] + "_" + pieces[1] + "_" + pieces[2]);
        seriesNumber_ = SecureInt(JInteger::ParseInt(pieces[SERIES_PIECES]));
    }
}

void BillingItem::Serialize(OutputStream& os) const {
    const std::lock_guard lock(mutex_);
    StreamUtil::WriteByte(os, state_.Get() & LOW_BYTE);
    StreamUtil::WriteByte(os, flag_.Get() & LOW_BYTE);
    StreamUtil::WriteBoolean(os, provision_);
    StreamUtil::WriteBoolean(os, consuming_);
}

void BillingItem::Deserialize(InputStream& stream) {
    // All four values are read before the lock is taken, in the order Serialize wrote them, so a
    // read that throws leaves the item unchanged.
    const int state = StreamUtil::ReadByte(stream);
    const int storedFlag = StreamUtil::ReadByte(stream);
    const bool provision = StreamUtil::ReadBoolean(stream);
    const bool consuming = StreamUtil::ReadBoolean(stream);
    const std::lock_guard lock(mutex_);
    state_ = SecureInt(state);
    // The table decides the flags except FLAG_NEW: a table value of 3 with a stored 8 gives 11,
    // and 8 with a stored 0 gives 0.
    flag_ = SecureInt((flag_.Get() & ~FLAG_NEW) | (storedFlag & FLAG_NEW));
    provision_ = provision;
    consuming_ = consuming;
}

int BillingItem::GetId() const {
    const std::lock_guard lock(mutex_);
    return id_;
}

std::string BillingItem::GetProductId() const {
    const std::lock_guard lock(mutex_);
    return productId_ ? productId_->Get() : std::string();
}

std::string BillingItem::GetName() const {
    const std::lock_guard lock(mutex_);
    return name_;
}

int BillingItem::GetItemType() const {
    const std::lock_guard lock(mutex_);
    return type_;
}

std::string BillingItem::GetPrice() const {
    const std::lock_guard lock(mutex_);
    return price_;
}

std::string BillingItem::GetExplain() const {
    const std::lock_guard lock(mutex_);
    return explain_;
}

int BillingItem::GetState() const {
    const std::lock_guard lock(mutex_);
    return state_.Get();
}

std::string BillingItem::GetProvisionType() const {
    const std::lock_guard lock(mutex_);
    return provisionType_.Get();
}

int BillingItem::GetProvisionValue() const {
    const std::lock_guard lock(mutex_);
    return provisionValueI_.Get();
}

std::optional<std::string> BillingItem::GetProvisionValueText() const {
    const std::lock_guard lock(mutex_);
    return SecureString::ToString(provisionValueS_);
}

std::optional<std::string> BillingItem::GetSeriesName() const {
    const std::lock_guard lock(mutex_);
    return SecureString::ToString(seriesName_);
}

int BillingItem::GetSeriesNumber() const {
    const std::lock_guard lock(mutex_);
    return seriesNumber_.Get();
}

bool BillingItem::CheckTestProduct() const {
    const std::lock_guard lock(mutex_);
    return testProduct_;
}

std::shared_ptr<Purchase> BillingItem::GetPurchase() const {
    const std::lock_guard lock(mutex_);
    return purchase_;
}

void BillingItem::SetPurchase(std::shared_ptr<Purchase> purchase) {
    const std::lock_guard lock(mutex_);
    purchase_ = std::move(purchase);
}

// Leaves the purchase in place, so an item put back on sale can still be logged with its order id.
void BillingItem::ChangeState(int state) {
    const std::lock_guard lock(mutex_);
    state_ = SecureInt(state);
}

bool BillingItem::Check(int bit) const {
    const std::lock_guard lock(mutex_);
    return (flag_.Get() & bit) != 0;
}

void BillingItem::On(int bit) {
    const std::lock_guard lock(mutex_);
    flag_ = SecureInt(flag_.Get() | bit);
}

void BillingItem::Off(int bit) {
    const std::lock_guard lock(mutex_);
    flag_ = SecureInt(flag_.Get() & ~bit);
}

// No lock is held here, since Check and GetProvisionFlag each take it themselves, and the manager
// is asked outside it too.
bool BillingItem::CheckProvision() const {
    if (!Check(FLAG_GAMEONLY)) return GetProvisionFlag();
    const BillingManager* manager = BillingManager::GetInstance();
    return GetProvisionFlag() && manager && manager->CheckPlayingGame();
}

bool BillingItem::GetProvisionFlag() const {
    const std::lock_guard lock(mutex_);
    return provision_;
}

void BillingItem::SetProvision(bool provision) {
    const std::lock_guard lock(mutex_);
    provision_ = provision;
}

bool BillingItem::IsConsuming() const {
    const std::lock_guard lock(mutex_);
    return consuming_;
}

// This mark is saved, unlike the recovery and purchase-now marks, so a consumption that was cut
// short can go on after a restart.
void BillingItem::SetConsuming(bool consuming) {
    const std::lock_guard lock(mutex_);
    consuming_ = consuming;
}

bool BillingItem::IsRecovery() const {
    const std::lock_guard lock(mutex_);
    return recovery_;
}

void BillingItem::SetRecovery(bool recovery) {
    const std::lock_guard lock(mutex_);
    recovery_ = recovery;
}

bool BillingItem::IsPurchaseNow() const {
    const std::lock_guard lock(mutex_);
    return purchaseNow_;
}

void BillingItem::SetPurchaseNow(bool now) {
    const std::lock_guard lock(mutex_);
    purchaseNow_ = now;
}

void BillingItem::SetDetails(const std::string& price, int type, const std::optional<std::string>& explain) {
    const std::lock_guard lock(mutex_);
    price_ = price;
    type_ = type;
    explain_ = explain.value_or("");
}

}  // namespace online::store
