/*
 * Builds an application task from a catalogue item or a gift text, and writes it to a stream and
 * reads it back. Init fills the type, value and name fields from the item if there is one, else by
 * parsing the gift. The stream carries just the item id, gift, type and notice flag; Deserialize
 * finds the item again through the manager and runs Init to rebuild the rest.
 */
#include "online/store/apply_task.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "online/store/billing_item.h"
#include "online/store/billing_manager.h"

namespace online::store {

void ApplyTask::Init(ItemPtr item, const std::string& gift, int type, bool notice) {
    item_ = std::move(item);
    type_ = type;
    notice_ = notice;
    gift_ = SecureString(gift);
    lock_ = false;
    name_ = SecureString("");
    productId_ = SecureString("");
    provisionType_ = SecureString("");
    provisionValueS_ = SecureString("");
    provisionValueI_ = SecureInt(0);

    if (item_) {
        name_ = SecureString(item_->GetName());
        productId_ = SecureString(item_->GetProductId());
        provisionType_ = SecureString(item_->GetProvisionType());
        provisionValueS_ = SecureString(item_->GetProvisionValueText().value_or(""));
        provisionValueI_ = SecureInt(item_->GetProvisionValue());
        return;
    }
    if (gift.empty()) return;
    // A tab is looked for before commas, so a talk's text may contain commas: 12, a tab and "Hi,
    // you" give character 12 and the text "Hi, you".
    if (const size_t tab = gift.find('\t'); tab != std::string::npos) {
        talkCharaId_ = JInteger::ParseInt(gift.substr(0, tab));
        talkText_ = SecureString(gift.substr(tab + 1));
        return;
    }
    if (gift.starts_with('@')) return;

    // "coin_100,Bonus" gives the product id "coin_100", the name "Bonus", the type "coin" and the
    // value 100. With no comma the name stays empty and BorrowName looks for one.
    const Vector<std::string> parts = StringUtil::Split(gift, ",");
    if (parts.Size() > 1) name_ = SecureString(parts[1]);
    const Vector<std::string> pieces = StringUtil::Split(parts.Size() > 0 ? parts[0] : "", "_");
    productId_ = SecureString(parts.Size() > 0 ? parts[0] : "");
    if (pieces.Size() > 0) provisionType_ = SecureString(pieces[0]);
    if (pieces.Size() > 1) {
        provisionValueS_ = SecureString(pieces[1]);
        provisionValueI_ = SecureInt(ProvisionValueOf(pieces[1]));
    }
    if (name_.Get().empty()) BorrowName();
}

void ApplyTask::BorrowName() {
    const BillingManager* manager = BillingManager::GetInstance();
    if (!manager) return;
    const std::string type = provisionType_.Get();
    const std::string text = provisionValueS_.Get();
    const int value = provisionValueI_.Get();
    ItemPtr sameText;
    ItemPtr large;
    ItemPtr other;
    // Within the same type an equal value text wins, then for a value above 1 an item worth 2 or
    // more, then what is left; of equals the last stands. A gift of 50 beside items of 1 and 100
    // takes the name of the 100.
    for (const ItemPtr& item : manager->GetItems()) {
        if (!item || item->GetProvisionType() != type) continue;
        if (item->GetProvisionValueText() == text) {
            sameText = item;
        } else if (value > 1 && item->GetProvisionValue() >= 2) {
            large = item;
        } else {
            other = item;
        }
    }
    const ItemPtr& chosen = sameText ? sameText : large ? large : other;
    if (chosen) name_ = SecureString(chosen->GetName());
}

void ApplyTask::Serialize(OutputStream& os) const {
    StreamUtil::WriteInt(os, item_ ? item_->GetId() : -1);
    StreamUtil::WriteString(os, gift_.Get());
    StreamUtil::WriteByte(os, type_);
    StreamUtil::WriteBoolean(os, notice_);
}

void ApplyTask::Deserialize(InputStream& stream) {
    const int id = StreamUtil::ReadInt(stream);
    ItemPtr item;
    if (const BillingManager* manager = BillingManager::GetInstance();
        manager && id >= 0 && id < StoreBase::ITEM_SLOTS) {
        item = manager->GetItems()[id];
    }
    const std::string gift = StreamUtil::ReadString(stream);
    const int type = StreamUtil::ReadByte(stream);
    const bool notice = StreamUtil::ReadBoolean(stream);
    Init(item, gift, type, notice);
}

// Two item tasks match on item and type, two gifts on their text alone; an item task never equals
// a gift, and two empty tasks are equal.
bool ApplyTask::Equals(const ApplyTask& other) const {
    if (item_ && other.item_) return item_ == other.item_ && type_ == other.type_;
    if (item_ || other.item_) return false;
    if (IsGift() || other.IsGift()) return IsGift() && other.IsGift() && GetGift() == other.GetGift();
    return true;
}

bool ApplyTask::IsGameApply() const {
    return IsGift() || (item_ && item_->Check(BillingItem::FLAG_GAMEONLY));
}

}  // namespace online::store
