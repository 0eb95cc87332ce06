/*
 * Checks rules of the shop and the language list that need no open screen: each test hands plain
 * values to a static function and compares the result. Product builds the items for the sale
 * lists, and Ids reduces a list to its product ids, so that content and order are compared in one
 * step.
 */
#include <gtest/gtest.h>

#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/forms/connect_form.h"
#include "online/store/forms/language_form.h"
#include "online/store/my_billing.h"
#include "tests/support/framework/byte_literals.h"

namespace online::store {
namespace {

ItemPtr Product(const std::string& id, int state) {
    auto item = std::make_shared<BillingItem>();
    item->Init(1, 0, id, "ｺｲﾝ|枚|枚ｾｯﾄ", "", 0, "");
    item->ChangeState(state);
    return item;
}

std::vector<std::string> Ids(const Vector<ItemPtr>& items) {
    std::vector<std::string> ids;
    for (const ItemPtr& item : items) ids.push_back(item->GetProductId());
    return ids;
}

constexpr int SALE = BillingItem::STATE_SALE;
constexpr int OWNED = BillingItem::STATE_PURCHASED;

// The copies _00, _01 and _02 of coin_10_case0 are one series and give one row. The first on sale,
// _01, takes the place of the owned _00, so it stays ahead of coin_35 although it comes later in
// the input.
TEST(SaleList, ShowsTheFirstCopyOnSaleOfEachSeries) {
    const auto list = BillingForm::MakeSaleList(Vector<ItemPtr>::From(
        std::vector{Product("coin_10_case0_00", OWNED), Product("coin_35_case0_00", SALE),
                    Product("coin_10_case0_01", SALE), Product("coin_10_case0_02", SALE),
                    Product("ad_off_case0", SALE)}));
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"coin_10_case0_01", "coin_35_case0_00", "ad_off_case0"}));
}

TEST(SaleList, ListsASoldOutSeriesLastByItsHighestCopy) {
    // The copies are given as 00, 02, 01, so _02 is picked for its number and not for being last.
    const auto list = BillingForm::MakeSaleList(Vector<ItemPtr>::From(
        std::vector{Product("coin_10_case0_00", OWNED), Product("coin_10_case0_02", OWNED),
                    Product("coin_10_case0_01", OWNED), Product("ad_off_case0", SALE)}));
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"ad_off_case0", "coin_10_case0_02"}));
    EXPECT_TRUE(BillingForm::MakeSaleList({}).IsEmpty());
}

TEST(ShopText, GroupsDigitsAndLabelsPacks) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {2000, "2,000"}, {-1234567, "-1,234,567"}};
    for (const auto& c : cases) EXPECT_EQ(BillingForm::Comma(c.value), c.text) << c.value;
    // 1000 stands only in the id, so the label must take it from there and group its digits.
    EXPECT_EQ(BillingForm::SaleLabel(*Product("coin_1000_case0_00", SALE)).find("1,000") != std::string::npos,
              true);
}

TEST(ConnectingMark, AddsADotEveryFourUpdates) {
    const struct {
        int frame;
        size_t dots;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {12, 3}, {15, 3}, {16, 0}};
    // The wording comes from frame 0, which has no dots, so the test does not depend on it. The
    // count is frame / 4 % 4: 15 gives 3, and 16 starts again at 0.
    const std::string bare = ConnectForm::Caption(0);
    for (const auto& c : cases)
        EXPECT_EQ(ConnectForm::Caption(c.frame), bare + std::string(c.dots, '.')) << c.frame;
}

TEST(AdRemovalCancel, TurnsALandscapeScreenByAQuarter) {
    // A screen wider than high adds 1, modulo 4: 3 becomes 0 and 1 becomes 2. A high or square one
    // keeps its value.
    const struct {
        int orientation, width, height, value;
    } cases[] = {{3, 426, 240, 0}, {1, 426, 240, 2}, {1, 240, 426, 1}, {0, 240, 240, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MyBilling::CancelledOrientation(c.orientation, c.width, c.height), c.value)
            << c.orientation;
    }
}

TEST(LanguageChooser, HashesLabelsAndFindsTheActivePack) {
    // Each unit is added to 31 times the sum so far, as in Java's String.hashCode, which gives
    // 3105 here.
    EXPECT_EQ(LanguageForm::TextHash("ab"), 31 * 97 + 98);
    EXPECT_EQ(LanguageForm::TextHash(""), 0);
    // One UTF-16 unit, U+65E5.
    EXPECT_EQ(LanguageForm::TextHash("日"), 0x65E5);

    EXPECT_EQ(LanguageForm::CustomLabel("Pack", std::nullopt), "Pack");
    EXPECT_EQ(LanguageForm::CustomLabel(std::nullopt, "Ann"), "@Ann");
    EXPECT_EQ(LanguageForm::CustomLabel("Pack", "Ann"), "Pack@Ann");
    // A pack's own header: the author it names, and none when it names none.
    const struct {
        const char* header;
        const char* label;
    } packs[] = {
        {"\"@title\",\"Fran\u00e7ais\"\n#1,Oui\n", "Fran\u00e7ais"},
        {"\"@title\",\"Fran\u00e7ais\"\n\"@author\",\"Ann\"\n#1,Oui\n", "Fran\u00e7ais@Ann"},
        {"\"@author\",\"Ann\"\n", "@Ann"},
    };
    for (const auto& pack : packs) {
        EXPECT_EQ(LanguageForm::CustomLabel(framework::Ascii(pack.header)), pack.label) << pack.header;
    }

    Vector<std::pair<std::string, std::string>> rows;
    rows.Add({"日本語", "ja.csv"});
    rows.Add({"English", "en.csv"});
    rows.Add({"English (copy)", "en.csv"});
    // Rows 1 and 2 both name en.csv, and the later one wins. Without a match the answer is 0, so 0
    // does not prove that the first row is active.
    EXPECT_EQ(LanguageForm::ActiveRow(rows, "en.csv"), 2);
    EXPECT_EQ(LanguageForm::ActiveRow(rows, "fr.csv"), 0);
    EXPECT_EQ(LanguageForm::ActiveRow(rows, std::nullopt), 0);
}

}  // namespace
}  // namespace online::store
