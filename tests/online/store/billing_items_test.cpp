/*
 * Checks how store products are described, sold, queued, refreshed and saved. The billing table's
 * rows become items that are found by id or grouped by series. An item's state says whether it is
 * owned, its provision mark whether it has been applied, and a queue of tasks carries the
 * difference between the two. Saved blocks and store answers change these same items, so a manager
 * needs its table before either is used.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "online/store/billing_item.h"
#include "online/store/billing_manager.h"
#include "online/store/my_billing.h"
#include "online/store/purchase_record.h"
#include "online/store/store_records.h"
#include "online/store/test_store.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/test_service.h"

namespace online::store {
namespace {

// The parts between underscores give the type, the value and, as a trailing number, the copy
// within a series: coin_100_case0_07 is value 100, series coin_100_case0, number 7. A part such as
// case0 is not taken for a value, so coin_case0 has none. Without a trailing number there is no
// series and the number is -1. The word on gives 1, while off and abc give 0.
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

// The throw comes from Init itself, so the mistake shows when the item is set up.
TEST(BillingItem, FailsOnASeriesNumberThatIsNoNumber) {
    BillingItem item;
    EXPECT_ANY_THROW(item.Init(1, 0, "coin_10_case0_xx", "", "", 0, ""));
}

// Of the saved flags only the new mark, bit 8, is taken over; the rest come from Init. Stored 0x0D
// is 8 + 4 + 1 and leaves 8 + 2, the 2 being the item's own game-only flag. Stored 0x05 leaves
// just 2, and as the item is reused, this load also clears the mark set by the first.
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

// Gives each test its own manager, filled from the billing table. It registers itself because a
// task built from a gift text is handed no manager and still has to find the products.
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

// Rows run copy by copy. Row 0 is the ad removal, rows 1 to 60 hold copies 0 to 9 of all six
// packs, rows 61 to 80 copies 10 to 14 of the four larger ones: 1 + 10 * 6 + 5 * 4 = 81. Copy 9 of
// the first pack is thus in row 1 + 9 * 6 = 55.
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

// The 15 copies of the 100 pack run from id 50 to 50 + 15 - 1 = 64. Saved blocks name items by
// these ids, so moving a range would attach old saves to other products.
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
            // The closing underscore keeps the 10 pack from also matching coin_100.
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

// The ad removal belongs to no series and stands alone in group 0. The packs follow by size, and a
// copy's place in its group equals its series number.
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

// An id is a key, not a row index: 1 to 9 are unused, so 5 finds nothing. A copy's id is its
// pack's first id plus its number, as in 100 + 14 = 114.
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

// A gift gives only type and value, so its task borrows a table product's name. No pack of 150
// exists; the name expected is that of item 134, a pack of 800.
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

// Tasks for a product are equal when item and type match; the last constructor argument does not
// count. Gifts compare by their text and do not equal a product task. The gift, the provisioning
// and the cancel remain.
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

// The system block carries the ad removal's state, provision mark and task as well as the purchase
// log, so one of the two queued tasks comes back.
TEST_F(ProductTableTest, KeepsStatesTasksAndLogAcrossTheSystemBlock) {
    const ItemPtr ad = manager.GetItem(0);
    ad->ChangeState(BillingItem::STATE_PURCHASED);
    ad->SetProvision(true);
    manager.AddApplyTask(std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_CANCEL, true), false);
    manager.AddApplyTask(std::make_shared<ApplyTask>("coin_35"), false);  // a game task: not in this block
    manager.AddPurchaseLog("ad_off_case0", 0, Purchase::WithOrderId("A-1").get());
    const Bytes block = manager.Write();

    Manager other;
    // The table must be in place before the load, since the block names its items only by id.
    other.Init(MyBilling::GetBillingTable());
    other.Load(block);
    EXPECT_EQ(other.GetItem(0)->GetState(), BillingItem::STATE_PURCHASED);
    EXPECT_TRUE(other.GetItem(0)->GetProvisionFlag());
    ASSERT_EQ(other.GetApplyTaskListAll().Size(), 1);
    EXPECT_EQ(other.GetApplyTaskListAll()[0]->GetItem(), other.GetItem(0));
    ASSERT_EQ(other.GetPurchaseLog().Size(), 1);
    EXPECT_EQ(other.GetPurchaseLog()[0]->GetOrderId(), "A-1");
}

// A two-byte count, high byte first, is followed by entries of a two-byte id and four bytes of
// item data. The data of the unknown id must still be read to its end, or the next entry would
// start at the wrong byte.
TEST_F(ProductTableTest, SkipsTheStateOfAnIdWithoutARow) {
    // One entry for id 7, which has no row, then one for id 0.
    const Bytes block = {0, 2, 0, 7, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    manager.Load(block, false);
    EXPECT_EQ(manager.GetItem(0)->GetState(), BillingItem::STATE_PURCHASED);
    // 0x03E8 is id 1000, beyond the table's last id 134, and the data stop right after this entry;
    // such a load fails instead of skipping.
    EXPECT_THROW(manager.Load(Bytes{0, 1, 0x03, 0xE8, 1, 0, 0, 0}, false), IOException);
}

// Item 52 is copy 2 of the 100 pack. Its mark is cleared after writing to prove that LoadGame
// brings it back. The gift is still queued during the load, so the count of 1 shows that loading
// does not double it.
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

TEST(ProductTable, EachItemTakesItsNamePriceTypeAndFlagsFromItsRow) {
    class Manager : public BillingManager {
    } manager;
    for (const auto& [language, name, price] : {std::tuple{Language::JAPANESE, "ｺｲﾝ|枚|枚ｾｯﾄ", "\\4,800"},
                                                std::tuple{Language::ENGLISH, "Coins||Coins", "buy"}}) {
        const framework::LanguageScope scope(language);
        manager.Init(MyBilling::GetBillingTable());
        const ItemPtr pack = manager.GetItem(134);
        EXPECT_EQ(pack->GetName(), name);
        EXPECT_EQ(pack->GetPrice(), price);
        EXPECT_EQ(pack->GetItemType(), BillingItem::TYPE_INAPP);
        EXPECT_EQ(pack->GetExplain(), "");
    }
    // Character i of the flags text sets bit i; only a "1" counts.
    const struct {
        const char* flags;
        int bits;
    } cases[] = {{"0100", BillingItem::FLAG_GAMEONLY},
                 {"1001", BillingItem::FLAG_CONSUME | BillingItem::FLAG_NEW},
                 {"x1x1", BillingItem::FLAG_GAMEONLY | BillingItem::FLAG_NEW},
                 {"0010", BillingItem::FLAG_NOTSALE}};
    for (const auto& c : cases) {
        // The columns are id, flags, product id, name, price, type and explanation; type 1 is a
        // subscription, 0 an in-app product.
        manager.Init(Vector<Vector<std::string>>::From(std::vector{Vector<std::string>::From(
            std::vector<std::string>{"7", c.flags, "coin_5_case0_00", "Five", "\\50", "1", "A few"})}));
        const ItemPtr item = manager.GetItem(7);
        ASSERT_NE(item, nullptr);
        for (const int bit : {1, 2, 4, 8})
            EXPECT_EQ(item->Check(bit), (c.bits & bit) != 0) << c.flags << " " << bit;
        EXPECT_EQ(item->GetName(), "Five");
        EXPECT_EQ(item->GetPrice(), "\\50");
        EXPECT_EQ(item->GetItemType(), BillingItem::TYPE_SUBSCRIPTION);
        EXPECT_EQ(item->GetExplain(), "A few");
    }
}

/// Knows the details of the products it prices, fails every query of details of more than two at once and
/// remembers the size of each query.
class NarrowStore final : public Store {
public:
    // The limit applies to queries with details alone, which lets the first query for the whole
    // table through.
    Inventory QueryInventory(bool details, const Vector<std::string>& skus,
                             const Vector<std::string>&) override {
        // Noted before the limit is checked, so that refused queries are listed as well.
        asked.push_back(skus.Size());
        if (details && skus.Size() > 2) throw IOException("too many at once");
        Inventory inventory;
        for (const std::string& sku : skus) {
            if (details && !sku.starts_with(unknown))
                inventory.mSkuMap[sku] = std::make_shared<SkuDetails>(
                    R"({"productId":")" + sku + R"(","type":"inapp","price":"P)" +
                    std::to_string(TestStore::PriceOf(sku)) + R"(","description":"one\ntwo"})");
            if (owned.contains(sku)) inventory.mPurchaseMap[sku] = Purchase::WithOrderId("O-" + sku);
        }
        return inventory;
    }
    std::shared_ptr<Purchase> LaunchPurchaseFlow(const std::string&) override { return nullptr; }

    std::vector<int> asked;
    std::string unknown = "none";
    std::set<std::string> owned;
};

// Details are asked for only the first item of each group, and the other copies take over its
// price. A limit of 10 still covers all seven, hence the second 7. Half of 5 rounds down to 2, and
// seven items by twos make 2, 2, 2 and 1.
TEST_F(ProductTableTest, TheStoresDetailsPriceEveryCopyOfAPackAndHalveTheBatchesOnAFailure) {
    const auto store = std::make_shared<NarrowStore>();
    manager.UseStore(store);
    manager.UpdateBillingItems(true, false);
    // The inventory of all, then the seven groups' first items: 7 fails, 10 and 5 fail, then by 2.
    EXPECT_EQ(store->asked, (std::vector<int>{81, 7, 7, 5, 2, 2, 2, 1}));
    // Every copy of a pack has the price of its first.
    for (const ItemPtr& item : manager.GetItemListAll()) {
        EXPECT_EQ(item->GetPrice(), "P" + std::to_string(TestStore::PriceOf(item->GetProductId())))
            << item->GetId();
        EXPECT_EQ(item->GetItemType(), BillingItem::TYPE_INAPP) << item->GetId();
        EXPECT_EQ(item->GetExplain(), "one\ntwo") << item->GetId();
    }
    EXPECT_EQ(manager.GetItem(11)->GetPrice(), "P105");
}

// One unknown product must not cost the others their prices, so the error comes last. The 800 pack
// is the seventh group, which batches of two leave in a query of its own.
TEST_F(ProductTableTest, AProductTheStoreDoesNotKnowIsNamedAfterTheOthersArePriced) {
    const auto store = std::make_shared<NarrowStore>();
    store->unknown = "coin_800";
    manager.UseStore(store);
    const framework::ConfigScope config;
    Config::EDITOR = false;  // the editor's own runs skip the check
    try {
        manager.UpdateBillingItems(true, false);
        ADD_FAILURE() << "no error";
    } catch (const StoreLacksProducts& e) {
        EXPECT_NE(std::string(e.what()).find("coin_800_case0_00"), std::string::npos) << e.what();
    }
    EXPECT_EQ(store->asked.back(), 1) << "asked for alone";
    EXPECT_EQ(manager.GetItem(114)->GetPrice(), "P3200");
    EXPECT_EQ(manager.GetItem(134)->GetPrice(), "\\4,800") << "keeps the table's price";
}

// The store's answer wins over the local state. Owning the ad voids its waiting cancel; the pack,
// which the store does not hold, loses its purchased state and its provisioning. The second round
// must change nothing and not log the purchase again.
TEST_F(ProductTableTest, ARefreshOwnsWhatTheStoreHoldsAndPutsTheRestBackOnSale) {
    const framework::TestService service;
    const auto store = std::make_shared<NarrowStore>();
    store->owned = {"ad_off_case0"};
    manager.UseStore(store);
    const ItemPtr ad = manager.GetItem(0);
    manager.AddApplyTask(std::make_shared<ApplyTask>(ad, ApplyTask::TYPE_CANCEL, false), false);
    const ItemPtr pack = manager.GetItem(10);
    pack->ChangeState(BillingItem::STATE_PURCHASED);
    manager.AddApplyTask(std::make_shared<ApplyTask>(pack, ApplyTask::TYPE_PROVISION, false), false);
    for (int refresh = 0; refresh < 2; ++refresh) {
        manager.UpdateBillingItems(false, false);
        EXPECT_EQ(ad->GetState(), BillingItem::STATE_PURCHASED);
        ASSERT_NE(ad->GetPurchase(), nullptr);
        EXPECT_EQ(ad->GetPurchase()->GetOrderId(), "O-ad_off_case0");
        EXPECT_EQ(pack->GetState(), BillingItem::STATE_SALE);
        EXPECT_TRUE(manager.GetApplyTaskListAll().IsEmpty()) << "the ad's cancel and the pack's provisioning";
        // Only the first refresh finds the ad newly owned.
        ASSERT_EQ(manager.GetPurchaseLog().Size(), 1);
        EXPECT_EQ(manager.GetPurchaseLog()[0]->GetProductId(), "ad_off_case0");
        EXPECT_EQ(manager.GetPurchaseLog()[0]->GetState(), PurchaseRecord::PURCHASE);
    }
}

// Something is due when ownership and provision mark disagree, and for a game-only product only
// during a game. An equal task in the queue also stops it: item 30 is owned, unapplied and in a
// game, yet not due because of the task added here.
TEST_F(ProductTableTest, ProvisionsAndCancelsOnlyWhatIsDue) {
    manager.AddApplyTask(std::make_shared<ApplyTask>(manager.GetItem(30), ApplyTask::TYPE_PROVISION, false),
                         false);
    // The ad is for every save; the coin packs 10 and 35 only for the game being played.
    const struct {
        int id;
        bool owned, applied, playing;
        int type;
        bool due;
    } cases[] = {
        {0, true, false, false, ApplyTask::TYPE_PROVISION, true},
        {0, true, true, false, ApplyTask::TYPE_PROVISION, false},
        {0, false, true, false, ApplyTask::TYPE_CANCEL, true},
        {0, true, true, false, ApplyTask::TYPE_CANCEL, false},
        {10, true, false, false, ApplyTask::TYPE_PROVISION, false},
        {10, true, false, true, ApplyTask::TYPE_PROVISION, true},
        {10, true, true, true, ApplyTask::TYPE_PROVISION, false},
        {30, true, false, true, ApplyTask::TYPE_PROVISION, false},
    };
    for (const auto& c : cases) {
        const ItemPtr item = manager.GetItem(c.id);
        item->ChangeState(c.owned ? BillingItem::STATE_PURCHASED : BillingItem::STATE_SALE);
        item->SetProvision(c.applied);
        manager.SetPlaying(c.playing);
        EXPECT_EQ(manager.CheckRegistApply(item, c.type), c.due)
            << c.id << " " << c.owned << c.applied << c.playing;
    }
    // Taking a product applies it only when it is owned.
    for (const bool owned : {false, true}) {
        const ItemPtr ad = manager.GetItem(0);
        ad->ChangeState(owned ? BillingItem::STATE_PURCHASED : BillingItem::STATE_SALE);
        ad->SetProvision(false);
        manager.TakePurchaseItem(*ad, true);
        EXPECT_EQ(ad->GetProvisionFlag(), owned);
    }
}

// A purchase is needed to open a record. Once one exists, a later step with a null purchase still
// moves its state and keeps the order id.
TEST_F(ProductTableTest, LogsAStepOnlyWithAnOrder) {
    manager.AddPurchaseLog("ad_off_case0", 0, nullptr);
    EXPECT_TRUE(manager.GetPurchaseLog().IsEmpty());
    manager.AddPurchaseLog("ad_off_case0", 0, Purchase::WithOrderId("B-2").get());
    manager.AddPurchaseLog("ad_off_case0", 2, nullptr);
    ASSERT_EQ(manager.GetPurchaseLog().Size(), 1);
    EXPECT_EQ(manager.GetPurchaseLog()[0]->GetState(), 2);
    // Twenty characters reach just past the state, to the first character of the next field.
    EXPECT_EQ(manager.MakeMarketPurchaseText().substr(0, 20), "ad_off_case0,B-2,2,0");
}

}  // namespace
}  // namespace online::store
