#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "online/store/billing_item.h"
#include "online/store/billing_manager.h"
#include "online/store/my_billing.h"
#include "online/store/purchase_record.h"
#include "online/store/store_records.h"
#include "tests/support/framework/language_scope.h"

namespace online::store {
namespace {

TEST(BillingItem, ReadsWhatTheProductIdGives) {
    const struct {
        const char* id;
        std::string type;
        std::optional<std::string> text;
        int value;
        std::optional<std::string> series;
        int number;
        bool test;
    } cases[] = {
        {"ad_off_case0", "ad", "off", 0, std::nullopt, -1, false},
        {"coin_100_case0_07", "coin", "100", 100, "coin_100_case0", 7, false},
        {"coin_10_base0_00", "coin", "10", 10, "coin_10_base0", 0, true},
        {"coin_case0", "coin", std::nullopt, 0, std::nullopt, -1, false},
        {"ad_on", "ad", "on", 1, std::nullopt, -1, false},
        {"ad_abc", "ad", "abc", 0, std::nullopt, -1, false},
    };
    for (const auto& c : cases) {
        BillingItem item;
        item.Init(3, 0, c.id, "name", std::nullopt, BillingItem::TYPE_INAPP, std::nullopt);
        EXPECT_EQ(item.GetProvisionType(), c.type) << c.id;
        EXPECT_EQ(item.GetProvisionValueText(), c.text) << c.id;
        EXPECT_EQ(item.GetProvisionValue(), c.value) << c.id;
        EXPECT_EQ(item.GetSeriesName(), c.series) << c.id;
        EXPECT_EQ(item.GetSeriesNumber(), c.number) << c.id;
        EXPECT_EQ(item.CheckTestProduct(), c.test) << c.id;
        EXPECT_EQ(item.GetPrice(), "") << c.id;
    }
}

TEST(BillingItem, FailsOnASeriesNumberThatIsNoNumber) {
    BillingItem item;
    EXPECT_ANY_THROW(item.Init(1, 0, "coin_10_case0_xx", "", "", 0, ""));
}

TEST(BillingItem, KeepsOnlyTheNewMarkFromTheSavedFlag) {
    BillingItem item;
    item.Init(1, BillingItem::FLAG_GAMEONLY, "coin_10_case0_00", "", "", 0, "");
    for (const auto& [stored, expected] :
         {std::pair{0x0D, BillingItem::FLAG_GAMEONLY | BillingItem::FLAG_NEW},
          std::pair{0x05, BillingItem::FLAG_GAMEONLY}}) {
        ByteArrayInputStream is(Bytes{1, static_cast<uint8_t>(stored), 1, 0});
        item.Deserialize(is);
        for (const int bit : {1, 2, 4, 8})
            EXPECT_EQ(item.Check(bit), (expected & bit) != 0) << stored << " " << bit;
        EXPECT_EQ(item.GetState(), BillingItem::STATE_PURCHASED);
        EXPECT_TRUE(item.GetProvisionFlag());
    }
}

class ProductTableTest : public testing::Test {
protected:
    class Manager : public BillingManager {
    public:
        Manager() { Register(this); }
        void SetPlaying(bool playing) { prepareGame_ = playing; }
    };

    ProductTableTest() { manager.Init(MyBilling::GetBillingTable()); }
    Manager manager;
};

TEST_F(ProductTableTest, InterleavesTheCopiesOfTheSixPacks) {
    const auto table = MyBilling::GetBillingTable();
    ASSERT_EQ(table.Size(), 81);
    const struct {
        int row;
        const char* id;
        const char* productId;
    } cases[] = {{0, "00", "ad_off_case0"},       {1, "10", "coin_10_case0_00"},
                 {6, "120", "coin_800_case0_00"}, {55, "19", "coin_10_case0_09"},
                 {61, "60", "coin_100_case0_10"}, {80, "134", "coin_800_case0_14"}};
    for (const auto& c : cases) {
        EXPECT_EQ(table[c.row][0], c.id) << c.row;
        EXPECT_EQ(table[c.row][2], c.productId) << c.row;
        EXPECT_EQ(table[c.row].Size(), 7) << c.row;
    }
    EXPECT_EQ(table[1][1], "0100");
}

TEST(ProductTable, EachCoinPackHasItsOwnIdsCopiesAndPrice) {
    const framework::LanguageScope japanese(Language::JAPANESE);
    const auto table = MyBilling::GetBillingTable();
    const struct {
        int coins, firstId, copies;
        const char* price;
    } packs[] = {{10, 10, 10, "\\105"},    {35, 30, 10, "\\315"},     {100, 50, 15, "\\780"},
                 {200, 80, 15, "\\1,380"}, {500, 100, 15, "\\3,200"}, {800, 120, 15, "\\4,800"}};
    for (const auto& pack : packs) {
        std::vector<std::string> ids;
        for (const auto& row : table) {
            if (row[2].starts_with("coin_" + std::to_string(pack.coins) + "_")) {
                ids.push_back(row[0]);
                EXPECT_EQ(row[4], pack.price) << row[2];
                EXPECT_EQ(row[3], "ｺｲﾝ|枚|枚ｾｯﾄ") << row[2];
                EXPECT_EQ(row[5], "0") << row[2] << " is an in-app product";
            }
        }
        ASSERT_EQ(static_cast<int>(ids.size()), pack.copies) << pack.coins;
        EXPECT_EQ(ids.front(), std::to_string(pack.firstId)) << pack.coins;
        EXPECT_EQ(ids.back(), std::to_string(pack.firstId + pack.copies - 1)) << pack.coins;
    }
    EXPECT_EQ(table[0][4], "\\280");
}

TEST_F(ProductTableTest, GroupsTheCoinSeriesByCopy) {
    const auto& groups = manager.GetItemGroup();
    ASSERT_EQ(groups.Size(), 7);
    const int sizes[] = {1, 10, 10, 15, 15, 15, 15};
    for (int g = 0; g < 7; ++g) {
        ASSERT_EQ(groups[g].Size(), sizes[g]) << g;
        for (int n = 0; n < groups[g].Size(); ++n) {
            EXPECT_EQ(groups[g][n]->GetSeriesNumber(), g == 0 ? -1 : n) << g;
        }
    }
    EXPECT_EQ(groups[3][14]->GetProductId(), "coin_100_case0_14");
}

TEST_F(ProductTableTest, FindsItemsByIdOnlyWhereARowIs) {
    EXPECT_EQ(manager.GetItem(-1), nullptr);
    EXPECT_EQ(manager.GetItem(1000), nullptr);
    EXPECT_EQ(manager.GetItem(5), nullptr);
    ASSERT_NE(manager.GetItem(114), nullptr);
    EXPECT_EQ(manager.GetItem(114)->GetProductId(), "coin_500_case0_14");
    EXPECT_EQ(manager.GetItem("coin_35_case0_03")->GetId(), 33);
}

TEST_F(ProductTableTest, SellsCoinsOnlyWhileAGameIsPlayed) {
    ASSERT_EQ(manager.GetSales().Size(), 1);
    EXPECT_EQ(manager.GetSales()[0]->GetProductId(), "ad_off_case0");
    manager.SetPlaying(true);
    EXPECT_EQ(manager.GetSales().Size(), 81);
    EXPECT_FALSE(manager.CheckNextConsume());
}

TEST_F(ProductTableTest, NamesAGiftFromTheClosestProduct) {
    const struct {
        const char* gift;
        int itemId;
    } cases[] = {{"coin_500", 114}, {"coin_150", 134}, {"ad_off", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ApplyTask(c.gift).GetName(), manager.GetItem(c.itemId)->GetName()) << c.gift;
    }
    EXPECT_EQ(ApplyTask("coin_500,Big bag").GetName(), "Big bag");
    EXPECT_EQ(ApplyTask("coin_500").GetProvisionValue(), 500);
}

TEST_F(ProductTableTest, QueuesEqualTasksOnce) {
    const ItemPtr ad = manager.GetItem(0);
    EXPECT_TRUE(manager.AddApplyTask(std::make_shared<ApplyTask>("coin_500"), false));
    EXPECT_FALSE(manager.AddApplyTask(std::make_shared<ApplyTask>("coin_500"), false));
    EXPECT_TRUE(
        manager.AddApplyTask(std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_PROVISION, false), false));
    EXPECT_FALSE(
        manager.AddApplyTask(std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_PROVISION, true), false));
    EXPECT_TRUE(manager.AddApplyTask(std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_CANCEL, false), false));
    EXPECT_FALSE(ApplyTask("ad_off").Equals(ApplyTask(ad, ApplyTask::TYPE_PROVISION, false)));
    EXPECT_EQ(manager.GetApplyTaskListAll().Size(), 3);
}

TEST_F(ProductTableTest, KeepsStatesTasksAndLogAcrossTheSystemBlock) {
    const ItemPtr ad = manager.GetItem(0);
    ad->ChangeState(BillingItem::STATE_PURCHASED);
    ad->SetProvision(true);
    manager.AddApplyTask(std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_CANCEL, true), false);
    manager.AddApplyTask(std::make_shared<ApplyTask>("coin_35"), false);  // a game task: not in this block
    manager.AddPurchaseLog("ad_off_case0", 0, Purchase::WithOrderId("A-1").get());
    const Bytes block = manager.Write();

    Manager other;
    other.Init(MyBilling::GetBillingTable());
    other.Load(block);
    EXPECT_EQ(other.GetItem(0)->GetState(), BillingItem::STATE_PURCHASED);
    EXPECT_TRUE(other.GetItem(0)->GetProvisionFlag());
    ASSERT_EQ(other.GetApplyTaskListAll().Size(), 1);
    EXPECT_EQ(other.GetApplyTaskListAll()[0]->GetItem(), other.GetItem(0));
    ASSERT_EQ(other.GetPurchaseLog().Size(), 1);
    EXPECT_EQ(other.GetPurchaseLog()[0]->GetOrderId(), "A-1");
}

TEST_F(ProductTableTest, SkipsTheStateOfAnIdWithoutARow) {
    // One entry for id 7, which has no row, then one for id 0.
    const Bytes block = {0, 2, 0, 7, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    manager.Load(block, false);
    EXPECT_EQ(manager.GetItem(0)->GetState(), BillingItem::STATE_PURCHASED);
    EXPECT_THROW(manager.Load(Bytes{0, 1, 0x03, 0xE8, 1, 0, 0, 0}, false), IOException);
}

TEST_F(ProductTableTest, KeepsGameOnlyProvisionsInTheGameBlock) {
    const ItemPtr pack = manager.GetItem(52);
    pack->SetProvision(true);
    manager.AddApplyTask(std::make_shared<ApplyTask>("coin_10"), false);
    const Bytes block = manager.WriteGame();
    pack->SetProvision(false);
    manager.LoadGame(block);
    EXPECT_TRUE(pack->GetProvisionFlag());
    EXPECT_EQ(manager.GetApplyTaskList(true).Size(), 1);
}

TEST_F(ProductTableTest, CancelsAnAppliedProductThatIsNoLongerOwned) {
    const ItemPtr ad = manager.GetItem(0);
    ad->SetProvision(true);
    EXPECT_TRUE(manager.CheckRegistApply(ad, ApplyTask::TYPE_CANCEL));
    EXPECT_FALSE(manager.CheckRegistApply(ad, ApplyTask::TYPE_PROVISION));
    ad->ChangeState(BillingItem::STATE_PURCHASED);
    ad->SetProvision(false);
    EXPECT_TRUE(manager.CheckRegistApply(ad, ApplyTask::TYPE_PROVISION));
    EXPECT_FALSE(manager.CheckRegistApply(manager.GetItem(10), ApplyTask::TYPE_PROVISION));
}

TEST_F(ProductTableTest, LogsAStepOnlyWithAnOrder) {
    manager.AddPurchaseLog("ad_off_case0", 0, nullptr);
    EXPECT_TRUE(manager.GetPurchaseLog().IsEmpty());
    manager.AddPurchaseLog("ad_off_case0", 0, Purchase::WithOrderId("B-2").get());
    manager.AddPurchaseLog("ad_off_case0", 2, nullptr);
    ASSERT_EQ(manager.GetPurchaseLog().Size(), 1);
    EXPECT_EQ(manager.GetPurchaseLog()[0]->GetState(), 2);
    EXPECT_EQ(manager.MakeMarketPurchaseText().substr(0, 20), "ad_off_case0,B-2,2,0");
}

}  // namespace
}  // namespace online::store
