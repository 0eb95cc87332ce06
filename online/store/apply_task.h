// One pending application of a product: provide what it gives, or take it back. A gift task carries
// a product id (with an optional name), a script ("@..."), or a talk (character number, tab, text).
#pragma once

#include <optional>
#include <string>

#include "framework/io/secure_int.h"
#include "framework/io/secure_string.h"
#include "online/store/store_forward.h"

namespace online::store {

class ApplyTask {
public:
    static constexpr int TYPE_PROVISION = 0;
    static constexpr int TYPE_CANCEL = 1;

    /// Empty, for Deserialize.
    ApplyTask() = default;
    ApplyTask(ItemPtr item, int type, bool notice) { Init(std::move(item), "", type, notice); }
    explicit ApplyTask(const std::string& gift) { Init(nullptr, gift, TYPE_PROVISION, true); }

    void Init(ItemPtr item, const std::string& gift, int type, bool notice);
    void Serialize(OutputStream& os) const;
    /// Takes the item of the stored id from the manager; an id outside its array gives none.
    void Deserialize(InputStream& stream);
    bool Equals(const ApplyTask& other) const;

    bool Enable() const { return item_ || IsGift(); }
    bool IsItem() const { return item_ != nullptr; }
    bool IsGift() const { return !GetGift().empty(); }
    bool IsGiftScript() const { return GetGift().starts_with('@'); }
    bool IsGameApply() const;

    const ItemPtr& GetItem() const { return item_; }
    std::string GetGift() const { return gift_.Get(); }
    bool IsNotice() const { return notice_; }
    bool IsLock() const { return lock_; }
    void SetLock(bool lock) { lock_ = lock; }
    int GetType() const { return type_; }
    std::string GetName() const { return name_.Get(); }
    std::string GetProductId() const { return productId_.Get(); }
    std::string GetProvisionType() const { return provisionType_.Get(); }
    std::string GetProvisionValueText() const { return provisionValueS_.Get(); }
    int GetProvisionValue() const { return provisionValueI_.Get(); }
    int GetTalkCharaId() const { return talkCharaId_; }
    std::optional<std::string> GetTalkText() const { return SecureString::ToString(talkText_); }

private:
    /// A name from the manager's items of the same provision type, when the gift gives none.
    void BorrowName();

    ItemPtr item_;
    SecureString gift_;
    bool notice_ = false;
    bool lock_ = false;
    int type_ = TYPE_PROVISION;
    SecureString name_;
    SecureString productId_;
    SecureString provisionType_;
    SecureString provisionValueS_;
    SecureInt provisionValueI_;
    int talkCharaId_ = 0;
    std::optional<SecureString> talkText_;
};

}  // namespace online::store
