// The purchase flow end to end, through the test store that stands in for a platform's store.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/my_billing.h"
#include "online/store/purchase_record.h"
#include "online/store/test_store.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/game_fixture.h"

namespace online::store {
namespace {

using game::FormManager;
using game::UserData;

// Works on the one MyBilling instance, which outlives a test, so the purchases are cleared and the
// billing is set up anew before each one. Bought products belong to TestStore as a whole, not to
// one object of it: a second TestStore made later still knows them.
class PurchaseFlowTest : public game::GameTest {
protected:
    PurchaseFlowTest() : billing(MyBilling::GetInstance()) {
        TestStore::Clear();
        billing.Init();
        billing.UseStore(std::make_shared<TestStore>());
    }

    // Gives null both when no form is open and when the top form is of another kind.
    std::shared_ptr<BillingForm> TopBillingForm() const {
        return std::dynamic_pointer_cast<BillingForm>(FormManager::GetInstance().GetTopForm());
    }

    framework::TestService service;
    MyBilling& billing;
};

// Buying and handing over are two steps. The purchase sets the state and opens the received
// screen; the provision mark changes only when Provisioning confirms the task.
TEST_F(PurchaseFlowTest, BuysTheAdRemovalOnceAndHandsItOverOnConfirmation) {
    const ItemPtr ad = billing.GetItem(MyBilling::ITEM_AD_OFF);
    ASSERT_TRUE(billing.LaunchPurchaseFlow(*ad));
    EXPECT_EQ(ad->GetState(), BillingItem::STATE_PURCHASED);
    EXPECT_FALSE(ad->GetProvisionFlag());

    // The bought product waits in the received screen until the player takes it.
    const auto received = TopBillingForm();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->type_, BillingForm::TYPE_RECEIVED_MARKET);
    ASSERT_NE(received->task_, nullptr);
    EXPECT_EQ(received->task_->GetItem(), ad);
    const int formsBefore = FormManager::GetInstance().GetFormsNum();
    billing.Provisioning(received->task_);
    EXPECT_TRUE(ad->GetProvisionFlag());
    EXPECT_TRUE(billing.GetApplyTaskListAll().IsEmpty());
    // One event window and three talks, each above the received screen.
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), formsBefore + 4);

    ASSERT_EQ(billing.GetPurchaseLog().Size(), 1);
    const RecordPtr record = billing.GetPurchaseLog()[0];
    EXPECT_EQ(record->GetProductId(), "ad_off_case0");
    EXPECT_EQ(record->GetState(), PurchaseRecord::PROVISION);
    // Provisioning has moved this same record on to a later state, and the stamp of the purchase
    // must survive that.
    EXPECT_GT(record->GetStamp(PurchaseRecord::PURCHASE), 0);

    // The store sells it only once.
    EXPECT_FALSE(billing.LaunchPurchaseFlow(*ad));
}

// State and provision mark have to come back in agreement. If the mark were lost, the product
// would be owned but not applied, and RegistApplyTask would queue the handover a second time.
TEST_F(PurchaseFlowTest, KeepsTheAdRemovalAcrossARestart) {
    const ItemPtr ad = billing.GetItem(MyBilling::ITEM_AD_OFF);
    ASSERT_TRUE(billing.LaunchPurchaseFlow(*ad));
    billing.Provisioning(TopBillingForm()->task_);
    const Bytes block = billing.Write();

    // The next run: a fresh manager reads the block, then asks the store what is owned.
    class NextRun : public BillingManager {
    } next;
    next.Init(MyBilling::GetBillingTable());
    next.UseStore(std::make_shared<TestStore>());
    next.Load(block);
    next.UpdateBillingItems(false, false);
    EXPECT_EQ(next.GetItem(0)->GetState(), BillingItem::STATE_PURCHASED);
    EXPECT_TRUE(next.GetItem(0)->GetProvisionFlag());
    next.RegistApplyTask(false);
    EXPECT_TRUE(next.GetApplyTaskListAll().IsEmpty());
}

// The limit is 2,000 coins. With 1,950 a pack of 100 would reach 2,050, so the task is refused
// before a received screen opens; with 1,900 the sum just fits.
TEST_F(PurchaseFlowTest, HoldsACoinPackThatWouldPassTheCap) {
    const ItemPtr pack = billing.GetItem("coin_100_case0_00");
    const auto task = std::make_shared<ApplyTask>(pack, ApplyTask::TYPE_PROVISION, true);
    int& coins = UserData::GetInstance().researchPoint_[UserData::RESEARCHP_PLAY];

    coins = 1950;
    EXPECT_FALSE(billing.ExecuteApplyTask(task));
    EXPECT_EQ(TopBillingForm(), nullptr);

    coins = 1900;  // exactly 2,000 is allowed
    EXPECT_TRUE(billing.ExecuteApplyTask(task));
    ASSERT_NE(TopBillingForm(), nullptr);
    EXPECT_EQ(TopBillingForm()->type_, BillingForm::TYPE_RECEIVED_MARKET);
}

TEST_F(PurchaseFlowTest, AddsEveryCoinOfAPackUpToTheLimit) {
    int& coins = UserData::GetInstance().researchPoint_[UserData::RESEARCHP_PLAY];
    const struct {
        const char* pack;
        int before, after;
    } cases[] = {
        {"coin_35_case0_00", 100, 135}, {"coin_100_case0_00", 950, 1050}, {"coin_800_case0_00", 1200, 2000}};
    for (const auto& c : cases) {
        const ItemPtr pack = billing.GetItem(c.pack);
        coins = c.before;
        // The last constructor argument is false here, so the coins are added at once; the tests
        // that pass true get a received screen instead.
        billing.AddApplyTask(std::make_shared<ApplyTask>(pack, ApplyTask::TYPE_PROVISION, false), false);
        EXPECT_TRUE(billing.ExecuteApplyTask(billing.GetApplyTaskListAll()[0]));
        EXPECT_EQ(coins, c.after) << c.pack;
        EXPECT_TRUE(pack->GetProvisionFlag());
        EXPECT_TRUE(billing.GetApplyTaskListAll().IsEmpty());
    }
}

// Coins shown in a received screen are not yet in the balance, so two packs could pass the limit
// together if only the balance counted. After the first is confirmed, 1,900 + 200 is still too
// much; at 1,800 the sum is exactly 2,000.
TEST_F(PurchaseFlowTest, CoinsWaitingInAReceivedScreenCountTowardsTheLimit) {
    int& coins = UserData::GetInstance().researchPoint_[UserData::RESEARCHP_PLAY];
    coins = 1700;
    const ItemPtr pack = billing.GetItem("coin_200_case0_00");
    const ItemPtr again = billing.GetItem("coin_200_case0_01");
    for (const ItemPtr& item : {pack, again}) {
        item->ChangeState(BillingItem::STATE_PURCHASED);
        billing.AddApplyTask(std::make_shared<ApplyTask>(item, ApplyTask::TYPE_PROVISION, true), false);
    }
    const TaskPtr first = billing.GetApplyTaskListAll()[0];
    const TaskPtr second = billing.GetApplyTaskListAll()[1];
    first->SetLock(true);
    ASSERT_TRUE(billing.ExecuteApplyTask(first));
    EXPECT_EQ(TopBillingForm()->task_, first);
    second->SetLock(true);
    EXPECT_FALSE(billing.ExecuteApplyTask(second)) << "1,700 + 200 waiting + 200 is more than 2,000";
    second->SetLock(false);

    billing.Provisioning(first);
    EXPECT_EQ(coins, 1900);
    second->SetLock(true);
    EXPECT_FALSE(billing.ExecuteApplyTask(second));
    coins = 1800;
    EXPECT_TRUE(billing.ExecuteApplyTask(second));
}

// 1,800 + 500 would be 2,300, so nothing is added; 1,500 + 500 just meets the limit.
TEST_F(PurchaseFlowTest, AGiftOfCoinsBeyondTheLimitWaitsToo) {
    int& coins = UserData::GetInstance().researchPoint_[UserData::RESEARCHP_PLAY];
    coins = 1800;
    const auto gift = std::make_shared<ApplyTask>(std::string("coin_500"));
    EXPECT_FALSE(billing.ExecuteApplyTask(gift));
    EXPECT_EQ(coins, 1800);
    coins = 1500;
    EXPECT_TRUE(billing.ExecuteApplyTask(gift));
}

// All 81 products are on sale, but the list shows one entry per series: the ad and six packs.
// Buying copy 0 of the 10 pack puts copy 1 in the same place, so the pack stays on offer.
TEST_F(PurchaseFlowTest, ShopListsOneEntryPerSeriesAndMovesOnWithEachSale) {
    class Playing : public BillingManager {
    public:
        Playing() { prepareGame_ = true; }
    } playing;
    playing.Init(MyBilling::GetBillingTable());
    playing.UseStore(std::make_shared<TestStore>());
    EXPECT_EQ(BillingForm::MakeSaleList(playing.GetSales()).Size(), 7);

    ASSERT_TRUE(playing.LaunchPurchaseFlow(*playing.GetItem("coin_10_case0_00")));
    const auto list = BillingForm::MakeSaleList(playing.GetSales());
    ASSERT_EQ(list.Size(), 7);
    EXPECT_EQ(list[1]->GetProductId(), "coin_10_case0_01");
}

// A worker that holds the queue while it waits for the UI thread must not stall the UI thread: there the
// update gives up at once and runs again at a later frame.
TEST_F(PurchaseFlowTest, UpdateOnTheUiThreadSkipsAQueueThatAWorkerHolds) {
    // Stops a task in the middle of its execution until the test lets it go. A promise can be set
    // only once, so a second call would throw; the final update must therefore find the queue
    // empty.
    class Slow : public BillingManager {
    public:
        bool ExecuteApplyTask(const TaskPtr& task) override {
            entered.set_value();
            release.get_future().wait();
            return BillingManager::ExecuteApplyTask(task);
        }
        std::promise<void> entered, release;
    } slow;
    slow.Init(MyBilling::GetBillingTable());
    const ItemPtr ad = slow.GetItem(0);
    // Owned but not applied, which gives the worker's update a provisioning to carry out.
    ad->ChangeState(BillingItem::STATE_PURCHASED);

    std::thread worker([&] { slow.UpdateApplyTask(false); });
    // Without this wait the update below could run before the worker holds the queue.
    slow.entered.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(slow.UpdateApplyTask(false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    slow.release.set_value();
    // Joining first makes the worker's changes visible to the checks that follow.
    worker.join();

    EXPECT_TRUE(ad->GetProvisionFlag());
    EXPECT_TRUE(slow.UpdateApplyTask(false));
}

}  // namespace
}  // namespace online::store
