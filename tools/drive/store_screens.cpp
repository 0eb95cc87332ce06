// The store's screens that `open` reaches: nothing in the game opens them but the store itself.
#include <memory>
#include <string_view>

#include "game/shell/form_manager.h"
#include "online/store/forms/billing_form.h"
#include "online/store/forms/connect_form.h"
#include "online/store/forms/language_form.h"
#include "online/store/my_billing.h"
#include "online/store/store_screens.h"
#include "tools/drive/commands.h"
#include "tools/drive/store_screens.h"

namespace drive {
namespace {

using online::store::BillingForm;

// Screens that are all a BillingForm and differ only in the type passed to it. A row added here is
// both listed and opened without further code.
constexpr struct {
    std::string_view name;
    int type;
} STORE_WINDOWS[] = {
    {"coin-shop", BillingForm::TYPE_SHOP},
    {"shop-choice", BillingForm::TYPE_SHOP_CHOICE},
    {"purchase-log", BillingForm::TYPE_CHECK_MARKET_LIST},
    {"connection-message", BillingForm::TYPE_HTTP_CONNECT_ERR},
};

}  // namespace

// The last three names are written out by hand and must match the comparisons in OpenStoreScreen.
// The leading space lets the caller append the result straight to its own list.
std::string StoreScreenNames() {
    std::string names;
    for (const auto& window : STORE_WINDOWS) names += " " + std::string(window.name);
    return names + " ad-removal connecting language";
}

bool OpenStoreScreen(std::string_view name) {
    game::FormManager& forms = game::FormManager::GetInstance();
    for (const auto& window : STORE_WINDOWS) {
        if (window.name != name) continue;
        // Comes before the form is built, so the form starts with billing already set up.
        online::store::MyBilling::GetInstance().EnsureInit();
        forms.Push(std::make_shared<BillingForm>(window.type));
        return true;
    }
    if (name == "ad-removal") {
        online::store::PushBillingItemForm(online::store::MyBilling::ITEM_AD_OFF);
        return true;
    }
    if (name == "connecting") {
        // The flag is static and outlives any one form, so a value left by an earlier screen would
        // otherwise carry over to this one.
        online::store::ConnectForm::close_ = false;
        forms.Push(std::make_shared<online::store::ConnectForm>());
        return true;
    }
    if (name == "language") {
        forms.Push(std::make_shared<online::store::LanguageForm>());
        return true;
    }
    // Reached without anything having been pushed, so the caller can still report the name as
    // unknown.
    return false;
}

}  // namespace drive
