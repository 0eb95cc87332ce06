#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/preferences.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

constexpr const char* COINS = "persio.coins.100";

class PayOrders : public PublisherTest {
protected:
    PayOrders() {
        CreateGlobalScript();
        Frame();
        LogIn(1234);
    }
    void LogIn(int64_t role) {
        Actor().PlayerID = role;
        Actor().PresentServerID = "1";
    }
    /// The Android store's report of a payment, as the SDK sends it.
    static std::string Paid(const std::string& product, const std::string& token = "TOKEN-SECRET") {
        return std::string("12\t") + product + "\tjp.persio\t" + token + "\tSIGNATURE-SECRET";
    }
    std::vector<std::string> StoredLines() const {
        std::vector<std::string> lines{""};
        for (const char c : Preference(PZReceiver::PAY_STORE_KEY)) {
            if (c == '\n') {
                lines.emplace_back();
            } else {
                lines.back() += c;
            }
        }
        if (lines.size() == 1 && lines[0].empty()) lines.clear();
        return lines;
    }
    const PayStruct* Order(const std::string& id) { return Receiver().M_PayDataDIC.Find(id); }
    bool AnyLogHolds(const std::string& text) const { return Logged(text); }
};

TEST_F(PayOrders, APaidOrderOutlivesARestartAndTheRetryFindsItWithin18Seconds) {
    Receiver().GetPayOrderIDSucess("order-1", COINS);
    sdk->Deliver("AndroidPaySucess", Paid(COINS));
    Frame();
    ASSERT_EQ(StoredLines().size(), 1u);
    const std::string line = StoredLines()[0];
    EXPECT_EQ(std::ranges::count(line, '\t'), 10);
    EXPECT_EQ(line,
              "order-1\tpersio.coins.100\t2\t\tjp.persio\tTOKEN-SECRET\tSIGNATURE-SECRET\t\t1\t1234\t1");
    EXPECT_TRUE(Logged("GooglepayOK channelID 12 _productID  persio.coins.100 _packageName jp.persio"));
    EXPECT_TRUE(Logged("RetryToGetPayItem  order-1   proID   persio.coins.100")) << "right after the payment";

    Restart();
    log.clear();
    EngineFrames frames;
    frames.Run(1);
    const PayStruct* order = Order("order-1");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->status, PayStruct::STATUS_PAID);
    EXPECT_EQ(order->gPurchaseToken, "TOKEN-SECRET");
    EXPECT_EQ(order->roleID, "1234");
    frames.Run(100);
    EXPECT_FALSE(Logged("RetryToGetPayItem")) << "nobody is logged in yet";
    LogIn(1234);
    frames.Run(200);
    EXPECT_FALSE(Logged("RetryToGetPayItem")) << "before 18 s";
    frames.Run(80);
    EXPECT_TRUE(Logged("RetryToGetPayItem  order-1   proID   persio.coins.100"));
    EXPECT_FALSE(Logged("TOKEN-SECRET"));
    EXPECT_FALSE(Logged("SIGNATURE-SECRET"));
}

TEST_F(PayOrders, AStoreTheSystemRefusesKeepsItsOrdersAndIsNamedWhole) {
    Receiver().GetPayOrderIDSucess("order-1", COINS);
    const std::string file = platform::Preferences::FileOf(PZReceiver::PAY_STORE_KEY);
    const std::string kept = file + ".kept";
    ASSERT_EQ(std::rename(file.c_str(), kept.c_str()), 0);
    // A link to itself: the system refuses to open it, for root too.
    ASSERT_EQ(symlink(file.c_str(), file.c_str()), 0);

    Restart();
    log.clear();
    EngineFrames().Run(1);
    EXPECT_TRUE(Logged(file + " cannot be read, so unfinished purchases wait for a later start"));
    std::remove(file.c_str());
    ASSERT_EQ(std::rename(kept.c_str(), file.c_str()), 0);
    EXPECT_EQ(StoredLines().size(), 1u) << "the order is still there for a start that can read it";
}

TEST_F(PayOrders, APaymentFillsTheFirstUnpaidOrderAndNeverOverwritesAPaidOne) {
    Receiver().GetPayOrderIDSucess("first", COINS);
    Receiver().GetPayOrderIDSucess("second", COINS);
    Receiver().AndroidPaySucess(Paid(COINS, "token-a"));
    Receiver().AndroidPaySucess(Paid(COINS, "token-b"));
    EXPECT_EQ(Order("first")->gPurchaseToken, "token-a");
    EXPECT_EQ(Order("second")->gPurchaseToken, "token-b");
    EXPECT_EQ(Order("second")->status, PayStruct::STATUS_PAID);

    log.clear();
    EXPECT_EQ(Receiver().ClientPaySucess(COINS, "jp.persio", "token-c", "sig", "", 1), "");
    EXPECT_EQ(Order("first")->gPurchaseToken, "token-a");
    EXPECT_TRUE(Logged("[Error]")) << "a payment that matches no order is reported";
    EXPECT_FALSE(Logged("RetryToGetPayItem"));
}

TEST_F(PayOrders, APaymentMatchesOnlyTheCurrentRolesOrders) {
    Receiver().GetPayOrderIDSucess("mine", COINS);
    LogIn(99);
    EXPECT_EQ(Receiver().ClientPaySucess(COINS, "", "", "", "receipt", 2), "");
    EXPECT_EQ(Order("mine")->status, PayStruct::STATUS_ORDERED);
    LogIn(1234);
    Receiver().IOSPaySucess(std::string(COINS) + "[unused[receipt-1");
    EXPECT_EQ(Order("mine")->appReceipt, "receipt-1");
    EXPECT_EQ(Order("mine")->appflag, PayStruct::APPFLAG_APP_STORE);
    EXPECT_TRUE(Logged("ApplepayOK channelID  _productID  persio.coins.100"));
}

TEST_F(PayOrders, AFieldWithALineBreakIsRefusedAndTheStoreStaysWhole) {
    Receiver().GetPayOrderIDSucess("order-1", COINS);
    const std::string before = Preference(PZReceiver::PAY_STORE_KEY);
    Receiver().AndroidPaySucess(std::string("12\t") + COINS + "\tjp.persio\ttoken\nforged\tsig");
    EXPECT_EQ(Order("order-1")->status, PayStruct::STATUS_ORDERED);
    EXPECT_EQ(Preference(PZReceiver::PAY_STORE_KEY), before);
    Receiver().GetPayOrderIDSucess("order\t2", COINS);
    EXPECT_EQ(Receiver().M_PayDataDIC.Size(), 1u);
    EXPECT_TRUE(Logged("[Error]"));
}

TEST_F(PayOrders, LoadingDropsFinishedAndShortLinesAndKeepsTheFirstOfAnId) {
    const std::string stored = std::string("a\tp\t1\t12\t\t\t\t\t0\t1234\t1\n") +  // ordered
                               "b\tp\t3\t12\t\t\t\t\t0\t1234\t1\n" +               // finished
                               "c\tp\tx\t12\t\t\t\t\t0\t1234\t1\n" +               // unreadable status
                               "short\tline\n" +                                   //
                               "a\tq\t2\t12\t\t\t\t\t0\t1234\t1";                  // a second "a"
    platform::Preferences::SetString(PZReceiver::PAY_STORE_KEY, stored);
    Restart();
    Frame();
    std::vector<std::string> ids;
    for (const auto& [id, order] : Receiver().M_PayDataDIC) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Order("a")->productID, "p");
    EXPECT_EQ(Order("c")->status, 0);
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"a\tp\t1\t12\t\t\t\t\t0\t1234\t1",
                                                       "c\tp\t0\t12\t\t\t\t\t0\t1234\t1"}));
}

TEST_F(PayOrders, TheStoreHoldsOneLinePerOrderInOrderAndIsEmptyWithoutOrders) {
    ThirdPartyPlatform::PayChannelID = "12";
    Receiver().GetPayOrderIDSucess("x", COINS);
    Receiver().GetPayOrderIDSucess("y", "persio.coins.550");
    const std::string text = Preference(PZReceiver::PAY_STORE_KEY);
    EXPECT_EQ(std::ranges::count(text, '\n'), 1);
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(StoredLines()[0], "x\tpersio.coins.100\t1\t12\t\t\t\t\t0\t1234\t1");
    EXPECT_EQ(StoredLines()[1], "y\tpersio.coins.550\t1\t12\t\t\t\t\t0\t1234\t1");

    Receiver().FinishPayOrder("x");
    Receiver().FinishPayOrder("y");
    Receiver().FinishPayOrder("never made");
    EXPECT_TRUE(Receiver().M_PayDataDIC.Empty());
    EXPECT_EQ(Preference(PZReceiver::PAY_STORE_KEY), "");
}

TEST_F(PayOrders, ASecondOrderIdMergesAndTheRetryIgnoresOtherServers) {
    Receiver().GetPayOrderIDSucess("o", COINS);
    Receiver().AndroidPaySucess(Paid(COINS));
    Receiver().GetPayOrderIDSucess("o", "persio.coins.550");
    EXPECT_EQ(Order("o")->status, PayStruct::STATUS_ORDERED);
    EXPECT_EQ(Order("o")->gPurchaseToken, "") << "the new record's empty store fields are copied";
    EXPECT_TRUE(Logged("updatePayOrderData  persio.coins.550      status   1"));

    Receiver().AndroidPaySucess(Paid("persio.coins.550"));
    Actor().PresentServerID = "2";
    log.clear();
    Receiver().RetryToGetPayItem();
    EXPECT_FALSE(Logged("RetryToGetPayItem"));
    Actor().PresentServerID = "1";
    Receiver().RetryToGetPayItem();
    EXPECT_TRUE(Logged("RetryToGetPayItem  o   proID   persio.coins.550"));
}

TEST_F(PayOrders, PaymentResultsAreOnlyLogged) {
    Receiver().GetPayOrderIDSucess("o", COINS);
    Receiver().PZpaymentFailed("card declined");
    Receiver().PZpaymentSuccessed("all good");
    EXPECT_TRUE(Logged("[Warning]  card declined"));
    EXPECT_TRUE(Logged("[Warning]  all good"));
    EXPECT_EQ(Order("o")->status, PayStruct::STATUS_ORDERED);
}

}  // namespace
}  // namespace online::publisher
