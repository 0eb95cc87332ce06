// What the game data tells the maker's services about purchases.
#include <gtest/gtest.h>

#include "framework/text/language.h"
#include "online/store/billing_item.h"
#include "online/store/my_billing.h"
#include "online/store/purchase_queries.h"
#include "online/store/store_records.h"
#include "tests/support/game/game_fixture.h"

namespace online::store {
namespace {

class PurchaseQueriesTest : public game::GameTest {};

// No query is made when the joined text is empty, be it for no entries or a single empty one. A
// comma is written only when something already stands before it, so an empty first entry vanishes
// while an empty last one leaves its comma; num still counts both, as in num=2 with values=a.
TEST_F(PurchaseQueriesTest, MarketRegistrationJoinsTheTextsAndCountsEveryEntry) {
    const struct {
        std::vector<std::string> texts;
        std::optional<std::string> values;
    } cases[] = {
        {{}, std::nullopt}, {{""}, std::nullopt}, {{"", "a"}, "a"}, {{"a", ""}, "a,"}, {{"a", "b"}, "a,b"},
    };
    for (const auto& c : cases) {
        const Vector<std::string> data = Vector<std::string>::From(c.texts);
        const auto query = PurchaseQueries::MarketPurchaseQuery(data);
        // Registration reports false for each of these lists, whether or not there is a query.
        EXPECT_FALSE(PurchaseQueries::CgiRegistMarketPurchase(data));
        ASSERT_EQ(query.has_value(), c.values.has_value()) << c.texts.size();
        if (!query) continue;
        EXPECT_NE(query->find("&num=" + std::to_string(c.texts.size()) + "&values=" + *c.values + "&key="),
                  std::string::npos)
            << *query;
        EXPECT_TRUE(query->starts_with("&ver=100")) << *query;  // no user id yet, so no "&userid="
    }
}

// A product is listed only if it is purchased and also has a purchase record, hence both calls on
// the ad.
TEST_F(PurchaseQueriesTest, PurchaseListNamesBoughtProductsWithARecordAndMarksEnglish) {
    MyBilling& billing = MyBilling::GetInstance();
    billing.Init();
    const ItemPtr ad = billing.GetItem(MyBilling::ITEM_AD_OFF);
    ad->ChangeState(BillingItem::STATE_PURCHASED);
    ad->SetPurchase(Purchase::WithOrderId("GPA.1"));
    billing.GetItem("coin_10_case0_00")->ChangeState(BillingItem::STATE_PURCHASED);  // no record: left out

    ASSERT_TRUE(Language::SetLanguagePack("*English", std::nullopt, false));
    EXPECT_EQ(PurchaseQueries::GetPurchaseList(),
              Vector<std::string>::From(std::vector<std::string>{"en_ad_off_case0"}));
    // The prefix follows the language at the time of the call, so the same purchase loses its en_
    // here.
    ASSERT_TRUE(Language::SetLanguagePack("*Japanese", std::nullopt, false));
    EXPECT_EQ(PurchaseQueries::GetPurchaseList(),
              Vector<std::string>::From(std::vector<std::string>{"ad_off_case0"}));
}

}  // namespace
}  // namespace online::store
