// The coin shop and the hand-over screen, steered by keys: which talks the merchant gives, and when.
#include <gtest/gtest.h>

#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/my_billing.h"
#include "online/store/service_link.h"
#include "online/store/test_store.h"
#include "platform/threads.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/window_driver.h"

namespace online::store {
namespace {

using game::SubForm;
using game::UserData;

// Neighbouring single bits, 1 << 16 up to 1 << 20, so each can be tested by itself. They must stay
// equal to the bits the shop sets.
constexpr int FLAG_BILLING_LIST_ERR = 0x10000;
constexpr int FLAG_BILLING_IN = 0x20000;
constexpr int FLAG_BILLING_OUT = 0x40000;
constexpr int FLAG_BILLING_NOTES = 0x80000;
constexpr int FLAG_BILLING_CONFIRM = 0x100000;

class ShopScreenTest : public game::WindowDriver<game::GameTest> {
protected:
    // MyBilling is one instance for the whole program, so each test clears the store and runs Init
    // again instead of starting from what an earlier test changed.
    ShopScreenTest() : billing(MyBilling::GetInstance()) {
        TestStore::Clear();
        billing.Init();
    }

    /// A shop that skips its refresh, so that no worker runs.
    std::shared_ptr<BillingForm> OpenShop() {
        auto shop = std::make_shared<BillingForm>(BillingForm::TYPE_SHOP);
        // Set before the push, so that not even the first update can start a refresh.
        shop->skipUpdateSales_ = true;
        forms.Push(shop);
        forms.ExecuteInitAndFinish();
        return shop;
    }

    /// The shop offering the whole table, as it does while a game is played.
    std::shared_ptr<BillingForm> OpenStockedShop() {
        const auto shop = OpenShop();
        // The shop runs its first updates before its list is replaced, because a rebuild of its
        // own would throw the stocked list away.
        Wait(2);
        shop->sales_ = BillingForm::MakeSaleList(billing.GetItemListAll());
        return shop;
    }

    std::shared_ptr<SubForm> TopTalk() const {
        // Null when the top form is not a talk, for instance the shop itself; the tests read null
        // as no talk.
        return std::dynamic_pointer_cast<SubForm>(forms.GetTopForm());
    }

    /// The pages that the shop's talk of this text would show.
    static Vector<std::string> PagesOf(const char* text, const std::string& arg = "") {
        // Looked up and split into pages here instead of written out, so the comparison does not
        // depend on the language in use.
        return SubForm::MakeTalkForm2(service::LT(text), arg, SubForm::TALK_CHARATYPE_TENNIS_MERCHANT, 0, 0)
            ->textAry_;
    }

    void Choose(BillingForm& shop, const std::string& productId) {
        for (int i = 0; i < shop.sales_->Size(); ++i) {
            // The id has to be in the list: without a match select_ keeps its old row, and the key
            // below acts on that one.
            if ((*shop.sales_)[i]->GetProductId() == productId) shop.select_ = i;
        }
        Press({game::DECIDE});
    }

    static void AwaitWorker(const BillingForm& form) {
        // The wait is bounded, so a stuck worker gives a failure instead of a hang. The assertion
        // below ends only this helper; the calling test runs on.
        platform::Threads::WaitUntil([&form] { return form.GetThreadState() != BillingForm::THSTATE_RUN; },
                                     5000);
        ASSERT_NE(form.GetThreadState(), BillingForm::THSTATE_RUN);
    }

    framework::TestService service;
    MyBilling& billing;
    // A reference into UserData, so assigning to it changes the game's own balance.
    int& coins = UserData::GetInstance().researchPoint_[UserData::RESEARCHP_PLAY];
};

TEST_F(ShopScreenTest, GreetsAndSaysGoodbyeFromTheSecondVisitOn) {
    const int base = forms.GetFormsNum();
    OpenShop();
    Wait(2);
    EXPECT_TRUE(service.Check(FLAG_BILLING_IN));
    EXPECT_EQ(forms.GetFormsNum(), base + 1);  // no greeting the first time
    Press({game::BACK});
    EXPECT_TRUE(service.Check(FLAG_BILLING_OUT));
    EXPECT_EQ(forms.GetFormsNum(), base);  // nor a farewell

    // The first visit has set FLAG_BILLING_IN, so this one is greeted, after a single update.
    OpenShop();
    Wait(1);
    ASSERT_NE(TopTalk(), nullptr);
    EXPECT_EQ(TopTalk()->textAry_, PagesOf("フフフ<br>いらっしゃい。"));
}

TEST_F(ShopScreenTest, APackBeyondTheCoinCapGetsTheLimitTalkInsteadOfTheConfirmation) {
    const auto shop = OpenStockedShop();
    const int base = forms.GetFormsNum();

    coins = 1950;  // 1,950 + 100 is more than 2,000
    Choose(*shop, "coin_100_case0_00");
    ASSERT_EQ(forms.GetFormsNum(), base + 1);
    EXPECT_EQ(TopTalk()->talkArg_, "2,000");
    EXPECT_EQ(TopTalk()->humanCharaType_, 0);
    EXPECT_EQ(shop->bform_, nullptr);
}

TEST_F(ShopScreenTest, TheFirstChoiceBringsTheNotesAboveTheConfirmationAndTheNextDoesNot) {
    const auto shop = OpenStockedShop();
    const int base = forms.GetFormsNum();
    coins = 1900;  // exactly 2,000 may be bought

    Choose(*shop, "coin_100_case0_00");
    EXPECT_TRUE(service.Check(FLAG_BILLING_NOTES));
    // Four new forms: the confirmation lies lowest, at index base, with three above it, so the
    // player gets to it only after those are closed.
    ASSERT_EQ(forms.GetFormsNum(), base + 4);
    EXPECT_EQ(TopTalk()->textAry_, PagesOf("おや、お目が高いですね。"));
    ASSERT_NE(shop->bform_, nullptr);
    EXPECT_EQ(forms.GetForm(base).get(), shop->bform_.get());
    EXPECT_EQ(shop->bform_->item_->GetProductId(), "coin_100_case0_00");

    // The rising index relies on popped forms keeping their places until ExecuteInitAndFinish; if
    // Pop shortened the list at once, every second form would be skipped.
    for (int i = 0; i < 4; ++i) forms.Pop(forms.GetForm(base + i));
    forms.ExecuteInitAndFinish();
    Wait(1);
    EXPECT_EQ(shop->bform_, nullptr);  // the list was rebuilt
    shop->sales_ = BillingForm::MakeSaleList(billing.GetItemListAll());
    Choose(*shop, "coin_100_case0_00");
    EXPECT_EQ(forms.GetFormsNum(), base + 1);  // the confirmation alone
}

TEST_F(ShopScreenTest, ASoldOutProductGetsTheSoldOutTalk) {
    const auto shop = OpenStockedShop();
    // A sold out product keeps a row in the list, so it can still be chosen; the key must then
    // bring a talk and no confirmation.
    billing.GetItem(MyBilling::ITEM_AD_OFF)->ChangeState(BillingItem::STATE_PURCHASED);
    shop->sales_ = BillingForm::MakeSaleList(billing.GetItemListAll());
    Choose(*shop, "ad_off_case0");
    ASSERT_NE(TopTalk(), nullptr);
    EXPECT_EQ(TopTalk()->talkArg_, "2000");
    EXPECT_EQ(shop->bform_, nullptr);
}

TEST_F(ShopScreenTest, TheHandOverWaitsFiftyUpdatesAndTheFirstKeyOnlyEndsTheWait) {
    const ItemPtr ad = billing.GetItem(MyBilling::ITEM_AD_OFF);
    ad->ChangeState(BillingItem::STATE_PURCHASED);
    // The same task goes both to the queue in MyBilling and to the form, so that the hand-over on
    // the form can empty the queue, as the last check expects.
    const auto task = std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_PROVISION, false);
    billing.AddApplyTask(task, false);
    const auto received = std::make_shared<BillingForm>(BillingForm::TYPE_RECEIVED_MARKET, task);
    forms.Push(received);
    forms.ExecuteInitAndFinish();

    Wait(3);
    // After three updates the wait is far from over, so this key only moves frame_ on to 50. It
    // takes the second key to set the provision flag and end the task.
    Press({game::DECIDE});
    EXPECT_EQ(received->frame_, BillingForm::MAKET_ITEM_GET_END_FRAME2 + 1);  // set to 50, then one update
    EXPECT_FALSE(ad->GetProvisionFlag());
    EXPECT_EQ(forms.GetTopForm(), received);

    Press({game::DECIDE});
    EXPECT_TRUE(ad->GetProvisionFlag());
    EXPECT_TRUE(billing.GetApplyTaskListAll().IsEmpty());
}

/// A store that cannot be reached.
class UnreachableStore final : public Store {
public:
    Inventory QueryInventory(bool, const Vector<std::string>&, const Vector<std::string>&) override {
        throw framework::IOException("no connection");
    }
    PurchasePtr LaunchPurchaseFlow(const std::string&) override {
        throw framework::IOException("no connection");
    }
};

TEST_F(ShopScreenTest, AFailedRefreshGetsTheApologyInTheShopOnceAndTheMessageScreenEverywhereElse) {
    // In this order: the apology is given once in a run of the game and remembered.
    const struct {
        const char* what;
        int type;
        bool talks;  // else the message screen
    } cases[] = {
        {"failure on the confirmation", BillingForm::TYPE_BILLING_ITEM, false},
        {"first failure in the shop", BillingForm::TYPE_SHOP, true},
        {"later failure in the shop", BillingForm::TYPE_SHOP, false},
    };
    billing.UseStore(std::make_shared<UnreachableStore>());
    bool apologised = false;
    for (const auto& c : cases) {
        // Stays true once the apology has been given: the flag remains set, so the last case
        // expects it although only the message screen appears.
        apologised = apologised || c.talks;
        const int base = forms.GetFormsNum();
        auto form = std::make_shared<BillingForm>(c.type);
        form->item_ = billing.GetItem(MyBilling::ITEM_AD_OFF);
        forms.Push(form);
        forms.ExecuteInitAndFinish();
        if (c.type == BillingForm::TYPE_SHOP) {
            Wait(1);
            // The welcome lies on top of the shop and would hold back the refresh, so it is closed
            // first.
            if (TopTalk()) {  // the welcome of a later visit
                forms.Pop(forms.GetTopForm());
                forms.ExecuteInitAndFinish();
            }
            Wait(1);  // the refresh starts
        }
        // The worker must have ended before the update below, since it is that update which turns
        // the failure into a new form.
        AwaitWorker(*form);
        Wait(1);

        EXPECT_EQ(service.Check(FLAG_BILLING_LIST_ERR), apologised) << c.what;
        for (int i = base; i < forms.GetFormsNum(); ++i) EXPECT_NE(forms.GetForm(i), form) << c.what;
        if (c.talks) {
            ASSERT_EQ(forms.GetFormsNum(), base + 4) << c.what;
            ASSERT_NE(TopTalk(), nullptr) << c.what;
            EXPECT_EQ(TopTalk()->textAry_,
                      PagesOf("おっと…<br>本部との<co=60,100,200>通信に失敗</co>してしまいました。"))
                << c.what;
        } else {
            ASSERT_EQ(forms.GetFormsNum(), base + 1) << c.what;
            const auto message = std::dynamic_pointer_cast<BillingForm>(forms.GetTopForm());
            ASSERT_NE(message, nullptr) << c.what;
            EXPECT_EQ(message->type_, BillingForm::TYPE_HTTP_CONNECT_ERR) << c.what;
        }
        while (forms.GetFormsNum() > base) {
            // One form at a time, with ExecuteInitAndFinish after each, so that GetTopForm moves
            // on and the next case starts from the same base.
            forms.Pop(forms.GetTopForm());
            forms.ExecuteInitAndFinish();
        }
    }
}

TEST_F(ShopScreenTest, AFailedPurchaseStartClosesTheConfirmationWithoutAMessage) {
    billing.UseStore(std::make_shared<UnreachableStore>());
    BillingForm::admobSkipPurchase_ = true;  // the advertising-off product goes straight to its purchase
    const int base = forms.GetFormsNum();
    auto form = std::make_shared<BillingForm>(BillingForm::TYPE_BILLING_ITEM);
    form->item_ = billing.GetItem(MyBilling::ITEM_AD_OFF);
    forms.Push(form);
    forms.ExecuteInitAndFinish();
    // The purchase is already started by the init alone; no key was pressed.
    EXPECT_EQ(form->GetThreadType(), BillingForm::THTYPE_PURCHASE);
    AwaitWorker(*form);
    Wait(1);
    // The switch is static and would reach the forms of later tests, so it is reset before the
    // checks.
    BillingForm::admobSkipPurchase_ = false;
    EXPECT_EQ(forms.GetFormsNum(), base);
    EXPECT_FALSE(service.Check(FLAG_BILLING_LIST_ERR));
}

// Once the player has agreed to the notes, a product sold only in a game goes straight to its purchase.
TEST_F(ShopScreenTest, AGameOnlyProductAfterTheNotesGoesStraightToItsPurchase) {
    billing.UseStore(std::make_shared<UnreachableStore>());
    std::shared_ptr<BillingItem> gameOnly;
    for (const auto& item : billing.GetItemListAll())
        if (!gameOnly && item->Check(BillingItem::FLAG_GAMEONLY)) gameOnly = item;
    ASSERT_NE(gameOnly, nullptr);
    // Set before the form is pushed, because the form decides during its init whether to start the
    // purchase without asking.
    service::On(FLAG_BILLING_CONFIRM);
    const int base = forms.GetFormsNum();
    auto form = std::make_shared<BillingForm>(BillingForm::TYPE_BILLING_ITEM);
    form->item_ = gameOnly;
    forms.Push(form);
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(form->GetThreadType(), BillingForm::THTYPE_PURCHASE);
    AwaitWorker(*form);
    Wait(1);
    // The purchase fails on the unreachable store, and the confirmation closes with nothing put in
    // its place.
    EXPECT_EQ(forms.GetFormsNum(), base);
}

}  // namespace
}  // namespace online::store
