#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

/// The pay table of the content has the coin bags persio.coins.100, .550 and .1200 of 100, 550 and 1200
/// coins, with the icons coin_pouch, coin_purse and coin_chest.
class ShopList : public PublisherTest {
protected:
    ShopList() {
        CreateGlobalScript();
        Frame();
    }
    OrderedMap<std::string, ShopListInfo>& Shop() { return Actor().MShopListManager.shopListDictionary; }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& [key, info] : Shop()) keys.push_back(key);
        return keys;
    }
    void Goods(const std::string& payload) { Receiver().PZGoodsListSuccessed(payload); }
};

TEST_F(ShopList, AnEmptyGoodsListEmptiesTheShop) {
    Actor().UpdatePlayerShopState("persio.coins.100", 1, 0);
    EXPECT_EQ(Shop().Size(), 3u);
    Goods("");
    EXPECT_TRUE(Shop().Empty());
    EXPECT_TRUE(Logged("[Warning] "));
}

TEST_F(ShopList, AStoreEntryCompletesItsPayRowAndTheOthersKeepTheirDefaults) {
    Goods(
        "&&&type:googleplay\ngoods_register_id:persio.coins.100\ngoods_id:g1\ngoods_name:Pouch\n"
        "goods_price:1.99\ngoods_describe:Some coins\ngoods_danwei:USD\ngoods_number:999&&&");
    EXPECT_EQ(Keys(),
              (std::vector<std::string>{"persio.coins.100", "persio.coins.550", "persio.coins.1200"}));
    const ShopListInfo& pouch = *Shop().Find("persio.coins.100");
    EXPECT_EQ(pouch.goods_id, "g1");
    EXPECT_EQ(pouch.goods_name, "Pouch");
    EXPECT_EQ(pouch.goods_price, "1.99");
    EXPECT_EQ(pouch.goods_DanWei, "");
    EXPECT_EQ(pouch.goods_number, "100") << "the pay table's quantity";
    EXPECT_EQ(pouch.goods_icon, "coin_pouch");
    EXPECT_EQ(pouch.game_firstPayOtherNum, 10);
    const ShopListInfo& purse = *Shop().Find("persio.coins.550");
    EXPECT_EQ(purse.goods_price, "0");
    EXPECT_EQ(purse.goods_number, "0");
    EXPECT_EQ(purse.goods_id, "");
    EXPECT_EQ(purse.goods_name, "");
    EXPECT_EQ(purse.goods_DanWei, "￥");
}

TEST_F(ShopList, TheAppStoreTakesTheUnitAndKeysMatchExactly) {
    Goods(
        "type:appstore\ngoods_register_id:persio.coins.550\ngoods_danwei:円\ngoods_DanWei:ignored\n"
        "goods_icon:https://img.example/x.png");
    const ShopListInfo& purse = *Shop().Find("persio.coins.550");
    EXPECT_EQ(purse.goods_DanWei, "円");
    EXPECT_EQ(purse.goods_icon, "coin_purse") << "an icon address holds ':' and is skipped";
}

TEST_F(ShopList, AnEntryOfAnotherTypeMovesToItsRegisterIdByQuantity) {
    Goods(
        "goods_number:550\ngoods_register_id:store.550\ngoods_id:s5\ngoods_icon:http://x/y.png\n"
        "goods_price:5");
    EXPECT_EQ(Shop().Find("persio.coins.550"), nullptr);
    const ShopListInfo* moved = Shop().Find("store.550");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->goods_register_id, "store.550");
    EXPECT_EQ(moved->goods_id, "s5");
    EXPECT_EQ(moved->goods_icon, std::nullopt) << "its icon item was skipped";
    EXPECT_EQ(moved->goods_DanWei, "￥");
    EXPECT_EQ(moved->game_num, 550);
    EXPECT_EQ(Actor().MShopListManager.GetShopInfo("0100"), nullptr);
    EXPECT_NE(Actor().MShopListManager.GetShopInfo("100"), nullptr);
}

TEST_F(ShopList, EntriesThatMatchNothingOrPayElsewhereChangeNothing) {
    Goods(
        "type:googleplay\ngoods_register_id:nothing.here\ngoods_id:g&type:vchat\ngoods_number:100\n"
        "goods_register_id:v&goods_number:7\ngoods_register_id:seven");
    EXPECT_EQ(Keys(),
              (std::vector<std::string>{"persio.coins.100", "persio.coins.550", "persio.coins.1200"}));
    for (const auto& [key, info] : Shop()) EXPECT_EQ(info.goods_id, "") << key;
}

TEST_F(ShopList, AnAmpersandInAValueStartsANewEntry) {
    Goods("type:googleplay\ngoods_register_id:persio.coins.100\ngoods_name:Salt & Pepper");
    EXPECT_EQ(Shop().Find("persio.coins.100")->goods_name, "Salt ");
}

TEST_F(ShopList, BoughtCountsAndTheFirstChargeFlagOnlyRise) {
    Actor().UpdatePlayerShopState("persio.coins.1200", 2, 0);
    EXPECT_EQ(Shop().Find("persio.coins.1200")->player_byNumber, 2);
    EXPECT_FALSE(Actor().MShopListManager.IsHasFirstCharge);
    Actor().UpdatePlayerTotalBuyNum(3);
    Actor().UpdatePlayerTotalBuyNum(0);
    EXPECT_TRUE(Actor().MShopListManager.IsHasFirstCharge);
}

using ActorData = ShopList;

TEST_F(ActorData, TheServerTimeOffsetCountsFromTheStartInWholeSeconds) {
    platform::Clock::UseVirtual(1);
    platform::Clock::Advance(100700);
    constexpr int64_t serverTime = 1700000000;
    Actor().UpdateFromServerData(serverTime, 77);
    EXPECT_EQ(Actor().Fixedtime, serverTime - 100);
    EXPECT_EQ(Actor().PlayerID, 77);
    platform::Clock::Advance(19500);
    EXPECT_EQ(Actor().GetTime(static_cast<int>(serverTime + 50)), 30);
    EXPECT_EQ(Actor().GetTime(static_cast<int>(serverTime)), -20);
}

TEST_F(ActorData, LogsModelsAndPayHandOversBehaveOnce) {
    TovikPlayerData& actor = Actor();
    actor.UpdatePlayerWorldEventData(3, "nothing");
    actor.UpdatePlayerWorldEventData(2, "a");
    actor.UpdatePlayerWorldEventData(2, "b");
    actor.UpdatePlayerWorldEventData(1, "life");
    const std::map<int, std::string> world{{1, "a"}, {2, "b"}};
    EXPECT_EQ(actor.MPlayerWorldEventData.eventContent, world);
    EXPECT_EQ(actor.MPlayerLifeEventData.eventContent.size(), 1u);

    actor.MPlayerModelOpenData.SetModelNode(5, true);
    EXPECT_TRUE(actor.MPlayerModelOpenData.isModelOpen(5));
    EXPECT_FALSE(actor.MPlayerModelOpenData.isModelOpen(6));

    actor.m_PayProduceOrderAliData = {.orderData = "ali-order", .isOK = true};
    actor.DoPayAliPay();
    actor.DoPayAliPay();
    EXPECT_EQ(sdk->GetCalls("_startPayment_Taobao").size(), 1u);
    actor.DoPayWeiXin();
    EXPECT_TRUE(sdk->GetCalls("_startPayment_WeiXin").empty());

    EXPECT_FALSE(actor.GetCoinResult(1)) << "no wealth data counts as none";
    actor.WealthData = std::make_unique<PlayerWealthData>();
    actor.WealthData->Money = 500;
    EXPECT_TRUE(actor.GetSilverResult(500, false));
    EXPECT_FALSE(actor.GetSilverResult(501, true));
    const TovikPlayerData::WarshipAttributeBase ship{10, 2, 3};
    EXPECT_EQ(ship.ShipPower(), 30);
}

}  // namespace
}  // namespace online::publisher
