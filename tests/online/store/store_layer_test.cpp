// The game's buttons reach the store's screens through the online layer.
#include <gtest/gtest.h>

#include "framework/app/touch_event.h"
#include "game/shell/form_manager.h"
#include "online/layer.h"
#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/forms/language_form.h"
#include "online/store/my_billing.h"
#include "tests/support/game/game_fixture.h"

namespace online::store {
namespace {

using game::FormManager;

class StoreLayerTest : public game::GameTest {
protected:
    // The fixture's layer and the test's own view of the forms meet in one shared manager, so a
    // form pushed through the layer shows up in forms.
    Layer layer;
    FormManager& forms = FormManager::GetInstance();
};

TEST_F(StoreLayerTest, TheAdRemovalButtonOpensTheConfirmationOfTheAdProduct) {
    layer.PushBillingItemForm(MyBilling::ITEM_AD_OFF);
    // The cast yields null when the top form is of another class, so the assertion below must stop
    // the test before confirm is dereferenced.
    const auto confirm = std::dynamic_pointer_cast<BillingForm>(forms.GetTopForm());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->type_, BillingForm::TYPE_BILLING_ITEM);
    ASSERT_NE(confirm->item_, nullptr);
    EXPECT_EQ(confirm->item_->GetProductId(), "ad_off_case0");
}

TEST_F(StoreLayerTest, OnlyTheLanguageButtonsReleaseOpensTheChooser) {
    TouchComponent button;
    button.id = LanguageForm::BUTTON_KIND;
    button.value = LanguageForm::BUTTON_VALUE;
    // A copy that differs in value alone proves that the kind in id is not enough to claim a
    // touch.
    TouchComponent other = button;
    other.value = 1;
    const int base = forms.GetFormsNum();

    const struct {
        TouchComponent* component;
        int type;
        bool consumed;
        bool opens;
    } cases[] = {
        {&other, TouchEvent::TYPE_UP, false, false},
        {&button, TouchEvent::TYPE_DOWN, true, false},
        {&button, TouchEvent::TYPE_UP, true, true},
    };
    // Order matters: the opening case comes last because its form stays on the stack, and base is
    // never taken again. The handler returns false for a touch it consumed, hence the negation:
    // pressing the button is consumed but leaves the count at base, and the release makes it base
    // + 1.
    for (const auto& c : cases) {
        TouchEvent e;
        e.type = c.type;
        e.component = c.component;
        EXPECT_EQ(layer.OnLanguageButtonTouch(e), !c.consumed) << c.type;
        EXPECT_EQ(forms.GetFormsNum(), base + (c.opens ? 1 : 0)) << c.type;
    }
    EXPECT_NE(std::dynamic_pointer_cast<LanguageForm>(forms.GetTopForm()), nullptr);
}

}  // namespace
}  // namespace online::store
