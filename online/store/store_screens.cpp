/*
 * Opens the product confirmation and draws the ad-removal and language buttons for the game. The
 * free functions do the work, and the Layer methods at the end forward to them unchanged. Those
 * that need a product call EnsureInit on the billing singleton before asking it for the item.
 */
#include "online/store/store_screens.h"

#include "game/shell/form_manager.h"
#include "online/layer.h"
#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/forms/language_form.h"
#include "online/store/my_billing.h"

namespace online::store {

void PushBillingItemForm(int itemId) {
    MyBilling& billing = MyBilling::GetInstance();
    billing.EnsureInit();
    auto confirm = std::make_shared<BillingForm>(BillingForm::TYPE_BILLING_ITEM);
    confirm->item_ = billing.GetItem(itemId);
    game::FormManager::GetInstance().Push(confirm);
}

bool DrawAdRemovalButton(Graphics& g, int x, int y, int w, int h) {
    MyBilling& billing = MyBilling::GetInstance();
    billing.EnsureInit();
    // An unknown or already purchased item ends here with nothing drawn. The result is also false
    // when the form's own draw call returns no value.
    const ItemPtr item = billing.GetItem(MyBilling::ITEM_AD_OFF);
    if (!item || item->GetState() == BillingItem::STATE_PURCHASED) return false;
    return BillingForm::DrawAdOffButtoan(g, x, y, w, h, 0).has_value();
}

void DrawLanguageButton(Graphics& g, std::function<void()> onChanged, int anchor) {
    LanguageForm::DrawButton(g, std::move(onChanged), anchor);
}

bool OnLanguageButtonTouch(const TouchEvent& e) {
    return LanguageForm::OnButtonTouchEvent(e);
}

}  // namespace online::store

namespace online {

// The game reaches the store's screens through its online layer.

void Layer::PushBillingItemForm(int itemId) {
    // The `store::` prefix is needed: the bare name would find this method first and call it
    // without end. The same holds for the three below.
    store::PushBillingItemForm(itemId);
}

bool Layer::DrawAdRemovalButton(framework::Graphics& g, int x, int y, int w, int h) {
    return store::DrawAdRemovalButton(g, x, y, w, h);
}

void Layer::DrawLanguageButton(framework::Graphics& g, std::function<void()> onChanged, int anchor) {
    store::DrawLanguageButton(g, std::move(onChanged), anchor);
}

bool Layer::OnLanguageButtonTouch(const framework::TouchEvent& e) {
    return store::OnLanguageButtonTouch(e);
}

}  // namespace online
