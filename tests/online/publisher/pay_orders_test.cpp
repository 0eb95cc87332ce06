/*
 * Follows in-game purchases from the order id through the store's payment report to the retry, and
 * checks what survives a restart. Orders live in the receiver's M_PayDataDIC and are mirrored to
 * one preference text, a line per order with eleven tab-separated fields. A payment fills an open
 * order of the same product and the logged-in role, and a retry also needs the right server. The
 * tests call the receiver directly or deliver SDK messages, then compare memory, the stored text
 * and the log. A second fixture plants broken store files to check recovery.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <filesystem>

#include "framework/io/config.h"
#include "platform/files.h"
#include "platform/plugin.h"
#include "platform/preferences.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

constexpr const char* COINS = "persio.coins.100";

class PayOrders : public PublisherTest {
protected:
    // A frame runs before the login, just as stored orders appear only after a frame has followed
    // a restart.
    PayOrders() {
        CreateGlobalScript();
        Frame();
        LogIn(1234);
    }
    // Both values matter: payments are matched against the role, and the retry also compares the
    // server.
    void LogIn(int64_t role) {
        Actor().PlayerID = role;
        Actor().PresentServerID = "1";
    }
    /// The Android store's report of a payment, as the SDK sends it.
    static std::string Paid(const std::string& product, const std::string& token = "TOKEN-SECRET") {
        return std::string("12\t") + product + "\tjp.persio\t" + token + "\tSIGNATURE-SECRET";
    }
    std::vector<std::string> StoredLines() const {
        // One empty line is there from the start, so the first character has a line to join; a
        // line break opens the next.
        std::vector<std::string> lines{""};
        for (const char c : Preference(PZReceiver::PAY_STORE_KEY)) {
            if (c == '\n') {
                lines.emplace_back();
            } else {
                lines.back() += c;
            }
        }
        // An empty preference means no orders, not a single empty line.
        if (lines.size() == 1 && lines[0].empty()) lines.clear();
        return lines;
    }
    // Gives null for an unknown id. The pointer leads into the receiver's table, so it has to be
    // looked up again after a restart.
    const PayStruct* Order(const std::string& id) { return Receiver().M_PayDataDIC.Find(id); }
    bool AnyLogHolds(const std::string& text) const { return Logged(text); }
};

TEST_F(PayOrders, APaidOrderOutlivesARestartAndTheRetryFindsItWithin18Seconds) {
    Receiver().GetPayOrderIDSucess("order-1", COINS);
    sdk->Deliver("AndroidPaySucess", Paid(COINS));
    Frame();
    ASSERT_EQ(StoredLines().size(), 1u);
    const std::string line = StoredLines()[0];
    // Ten tabs separate eleven fields, with empty ones still written, so that each field keeps its
    // place.
    EXPECT_EQ(std::ranges::count(line, '\t'), 10);
    // Status 2 marks the order as paid. The fourth field, the channel, stays empty although the
    // payment named channel 12; that number only reaches the log.
    EXPECT_EQ(line,
              "order-1\tpersio.coins.100\t2\t\tjp.persio\tTOKEN-SECRET\tSIGNATURE-SECRET\t\t1\t1234\t1");
    EXPECT_TRUE(Logged("GooglepayOK channelID 12 _productID  persio.coins.100 _packageName jp.persio"));
    EXPECT_TRUE(Logged("RetryToGetPayItem  order-1   proID   persio.coins.100")) << "right after the payment";

    Restart();
    // The retry made right after the payment is already in the log and would satisfy the checks
    // below.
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
    // 101 frames have passed since the restart. The next 200 must not bring the retry, and the 80
    // after those must.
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
    // The rename can only succeed if placing the order has already written the file.
    ASSERT_EQ(std::rename(file.c_str(), kept.c_str()), 0);
    // A link to itself: the system refuses to open it, for root too.
    ASSERT_EQ(symlink(file.c_str(), file.c_str()), 0);

    Restart();
    log.clear();
    // The first frame reads the store, so the refusal is logged here and not during Restart.
    EngineFrames().Run(1);
    EXPECT_TRUE(Logged(file + " cannot be read, so unfinished purchases wait for a later start"));
    std::remove(file.c_str());
    ASSERT_EQ(std::rename(kept.c_str(), file.c_str()), 0);
    EXPECT_EQ(StoredLines().size(), 1u) << "the order is still there for a start that can read it";
}

/// Keeps the text of every toast.
struct Toasts : platform::Plugin {
    void ShowToast(const std::string& text, int) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Starts the game against store files written byte by byte. The platform is set to Android outside
// the editor and a recording plugin is installed, so the messages shown to the player can be
// checked.
class DamagedPayStore : public PayOrders {
protected:
    DamagedPayStore() {
        framework::Config::APPLI_TYPE = framework::Config::APPLI_TYPE_ANDROID;
        framework::Config::EDITOR = false;
        auto plugin = std::make_unique<Toasts>();
        // The raw pointer is taken before ownership moves to the platform; it stays usable until
        // the destructor installs null.
        toasts_ = plugin.get();
        platform::Plugin::Install(std::move(plugin));
    }
    ~DamagedPayStore() override { platform::Plugin::Install(nullptr); }

    // Writes past the preferences layer, so the caller supplies the "string:" tag itself, or a
    // broken one.
    static void PlantStore(const std::string& bytes) {
        platform::Files::Write(File(),
                               std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
    // No value means the file could not be read, which is not the same as an empty file.
    static std::optional<std::string> Held(const std::string& path) {
        const auto bytes = platform::Files::Read(path);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    static std::string File() { return platform::Preferences::FileOf(PZReceiver::PAY_STORE_KEY); }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& [id, order] : Receiver().M_PayDataDIC) ids.push_back(id);
        return ids;
    }
    void StartAgain() {
        Restart();
        // Log and toasts are cleared between Restart and Frame, so they hold only what loading the
        // store produces.
        log.clear();
        toasts_->shown.clear();
        Frame();
    }

    static constexpr const char* ORDERED = "a\tp\t1\t12\t\t\t\t\t0\t1234\t1";
    static constexpr const char* PAID = "b\tp\t2\t12\tjp.persio\tTOKEN\tSIG\t\t1\t1234\t1";
    // Members are built before the constructor's body runs, so this saves the settings before they
    // are changed there.
    const framework::ConfigScope config_;
    Toasts* toasts_ = nullptr;
};

TEST_F(DamagedPayStore, IsKeptAsideWithEveryOrderThatCanBeReadGoingOn) {
    const std::string ordered = ORDERED, paid = PAID;
    const struct {
        const char* damage;
        std::string bytes;
        std::vector<std::string> kept;
    } cases[] = {
        {"a misspelt tag", "strimg:" + ordered + "\n" + paid, {"a", "b"}},
        // What is left of the tag stays with the first order's id; the copy holds it as it was.
        {"a tag with no colon", "string;" + ordered + "\n" + paid, {"string;a", "b"}},
        {"no tag", ordered + "\n" + paid, {"a", "b"}},
        {"a line cut short", "string:" + ordered + "\n" + paid.substr(0, 20), {"a"}},
        {"a line short of its last field",
         "string:" + ordered + "\n" + paid.substr(0, paid.rfind('\t')),
         {"a"}},
        {"a line broken in two",
         "string:" + paid.substr(0, 20) + "\n" + paid.substr(20) + "\n" + ordered,
         {"a"}},
    };
    for (const auto& c : cases) {
        // A copy left by the previous case would hide a case that makes none.
        std::filesystem::remove(File() + ".damaged");
        PlantStore(c.bytes);
        StartAgain();
        EXPECT_EQ(Ids(), c.kept) << c.damage;
        EXPECT_EQ(Held(File() + ".damaged"), c.bytes) << c.damage;
        // The store is written back at once with a proper tag and the readable orders, while the
        // copy holds the damaged bytes unchanged.
        EXPECT_TRUE(Held(File())->starts_with("string:")) << c.damage;
        EXPECT_EQ(StoredLines().size(), c.kept.size()) << c.damage;
        EXPECT_THAT(toasts_->shown, testing::ElementsAre(testing::AllOf(
                                        testing::HasSubstr("壊れていた"), testing::HasSubstr(File()),
                                        testing::HasSubstr("「PayStoreData.damaged」"))))
            << c.damage;
        EXPECT_TRUE(Logged("is damaged")) << c.damage;
        EXPECT_FALSE(Logged("TOKEN")) << c.damage;

        // A second start on the rewritten store must find the same orders and say nothing.
        StartAgain();
        EXPECT_EQ(Ids(), c.kept) << c.damage;
        EXPECT_TRUE(toasts_->shown.empty()) << c.damage << ": the store that was written back is sound";
    }
    const auto written = platform::Files::Read(Debug::GetWriteLogFilename());
    EXPECT_NE(std::string(written->begin(), written->end()).find("is kept as"), std::string::npos)
        << "the player's log holds the trace";
}

TEST_F(DamagedPayStore, IsNoStoreWithAnEmptyLine) {
    // Neither the blank line in the middle nor the line break at the end counts as damage, so
    // there is no copy and no message.
    PlantStore(std::string("string:") + ORDERED + "\n\n" + PAID + "\n");
    StartAgain();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(Held(File() + ".damaged"));
    EXPECT_TRUE(toasts_->shown.empty());
}

TEST_F(DamagedPayStore, ThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string bytes = std::string("strimg:") + ORDERED;
    PlantStore(bytes);
    // A folder where the copy would go: the system refuses to read it as a file.
    std::filesystem::create_directory(File() + ".damaged");
    StartAgain();
    EXPECT_EQ(Ids(), std::vector<std::string>{"a"});
    // The readable order is in use, but a new one would normally rewrite the store. With no copy
    // made, the file must keep its original bytes.
    Receiver().GetPayOrderIDSucess("order-2", COINS);
    EXPECT_EQ(Held(File()), bytes);
    EXPECT_THAT(toasts_->shown, testing::ElementsAre(testing::HasSubstr(File())));
    EXPECT_TRUE(Logged("could not be kept aside"));
}

TEST_F(PayOrders, ATextSettingReadsAsWhatFollowsItsTagEvenMisspelt) {
    const struct {
        std::string bytes, value;
        bool damaged;
    } cases[] = {
        {"string:a\tb", "a\tb", false}, {"string:", "", false},
        {"strng:a", "a", true},         {"xstring:a", "a", true},
        {"stringgg:a", "a", true},      {"a:b", "b", true},
        {"a\t:b", "a\t:b", true},       {"", "", true},
        {"int:5", "5", true},           {"stringggg:a", "stringggg:a", true},
    };
    for (const auto& c : cases) {
        const auto read = platform::Preferences::ParseString(
            std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()));
        EXPECT_EQ(read.value, c.value) << c.bytes;
        EXPECT_EQ(read.damaged, c.damaged) << c.bytes;
    }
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
    // Both orders are paid by now, so the third payment finds none to fill. The empty result says
    // so, and no retry may follow.
    EXPECT_EQ(Receiver().ClientPaySucess(COINS, "jp.persio", "token-c", "sig", "", 1), "");
    EXPECT_EQ(Order("first")->gPurchaseToken, "token-a");
    EXPECT_TRUE(Logged("[Error]")) << "a payment that matches no order is reported";
    EXPECT_FALSE(Logged("RetryToGetPayItem"));
}

TEST_F(PayOrders, APaymentMatchesOnlyTheCurrentRolesOrders) {
    Receiver().GetPayOrderIDSucess("mine", COINS);
    LogIn(99);
    // The order belongs to role 1234, so a payment made as role 99 must not touch it.
    EXPECT_EQ(Receiver().ClientPaySucess(COINS, "", "", "", "receipt", 2), "");
    EXPECT_EQ(Order("mine")->status, PayStruct::STATUS_ORDERED);
    LogIn(1234);
    // This report separates its fields with "[" and uses the first as the product and the third as
    // the receipt.
    Receiver().IOSPaySucess(std::string(COINS) + "[unused[receipt-1");
    EXPECT_EQ(Order("mine")->appReceipt, "receipt-1");
    EXPECT_EQ(Order("mine")->appflag, PayStruct::APPFLAG_APP_STORE);
    EXPECT_TRUE(Logged("ApplepayOK channelID  _productID  persio.coins.100"));
}

TEST_F(PayOrders, AFieldWithALineBreakIsRefusedAndTheStoreStaysWhole) {
    Receiver().GetPayOrderIDSucess("order-1", COINS);
    const std::string before = Preference(PZReceiver::PAY_STORE_KEY);
    // Written as it stands, the token would split the order into two stored lines. The payment is
    // refused as a whole, and the order stays open.
    Receiver().AndroidPaySucess(std::string("12\t") + COINS + "\tjp.persio\ttoken\nforged\tsig");
    EXPECT_EQ(Order("order-1")->status, PayStruct::STATUS_ORDERED);
    EXPECT_EQ(Preference(PZReceiver::PAY_STORE_KEY), before);
    // A tab in the id would shift all the fields behind it, so the order is not accepted at all.
    Receiver().GetPayOrderIDSucess("order\t2", COINS);
    EXPECT_EQ(Receiver().M_PayDataDIC.Size(), 1u);
    EXPECT_TRUE(Logged("[Error]"));
}

TEST_F(PayOrders, AStoredOrderComesBackFieldByField) {
    platform::Preferences::SetString(PZReceiver::PAY_STORE_KEY,
                                     "o1\tpersio.coins.100\t1\tch\tpkg\ttok\tsig\trcpt\t2\t99\t7");
    Restart();
    Frame();
    const PayStruct* order = Order("o1");
    ASSERT_NE(order, nullptr);
    const std::pair<std::string, const char*> fields[] = {{order->productID, "persio.coins.100"},
                                                          {std::to_string(order->status), "1"},
                                                          {order->channelId, "ch"},
                                                          {order->gPackageName, "pkg"},
                                                          {order->gPurchaseToken, "tok"},
                                                          {order->gSignature, "sig"},
                                                          {order->appReceipt, "rcpt"},
                                                          {std::to_string(order->appflag), "2"},
                                                          {order->roleID, "99"},
                                                          {order->serverID, "7"}};
    for (const auto& [read, stored] : fields) EXPECT_EQ(read, stored);
}

TEST_F(PayOrders, ALineBreakInAnyFieldOfAnOrderIsRefused) {
    // The channel is taken when the order is made, so a line break in it already prevents the
    // order.
    ThirdPartyPlatform::PayChannelID = "1\n2";
    Receiver().GetPayOrderIDSucess("o1", COINS);
    EXPECT_EQ(Order("o1"), nullptr) << "in the channel";
    ThirdPartyPlatform::PayChannelID = "12";
    // The break sits in the package, the token and the signature in turn; the carriage return in
    // the token is refused like a line feed.
    for (const std::string& payload : {std::string("12\t") + COINS + "\tjp\npersio\ttoken\tsig",
                                       std::string("12\t") + COINS + "\tjp.persio\ttok\ren\tsig",
                                       std::string("12\t") + COINS + "\tjp.persio\ttoken\ts\nig"}) {
        Receiver().GetPayOrderIDSucess("o2", COINS);
        Receiver().AndroidPaySucess(payload);
        ASSERT_NE(Order("o2"), nullptr);
        EXPECT_EQ(Order("o2")->status, PayStruct::STATUS_ORDERED) << payload;
        // Removing the order lets the next round begin with a fresh one instead of merging into
        // the old.
        Receiver().FinishPayOrder("o2");
    }
    // A clean payment fills the order with what the store reported.
    Receiver().GetPayOrderIDSucess("o3", COINS);
    Receiver().AndroidPaySucess(Paid(COINS, "tok"));
    const PayStruct* paid = Order("o3");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->channelId, "12");
    EXPECT_EQ(paid->gPackageName, "jp.persio");
    EXPECT_EQ(paid->gPurchaseToken, "tok");
    EXPECT_EQ(paid->gSignature, "SIGNATURE-SECRET");
}

TEST_F(PayOrders, LoadingDropsFinishedAndShortLinesAndKeepsTheFirstOfAnId) {
    // Of five lines two survive. The finished order, the short line and the second "a" are
    // dropped, while the unreadable status "x" is read as 0 and does not cost the order.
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
    // The cleaned list is written back during loading, so the "x" is now stored as 0.
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"a\tp\t1\t12\t\t\t\t\t0\t1234\t1",
                                                       "c\tp\t0\t12\t\t\t\t\t0\t1234\t1"}));
}

TEST_F(PayOrders, TheStoreHoldsOneLinePerOrderInOrderAndIsEmptyWithoutOrders) {
    ThirdPartyPlatform::PayChannelID = "12";
    Receiver().GetPayOrderIDSucess("x", COINS);
    Receiver().GetPayOrderIDSucess("y", "persio.coins.550");
    const std::string text = Preference(PZReceiver::PAY_STORE_KEY);
    // Two orders need one line break: it stands between lines and not after the last.
    EXPECT_EQ(std::ranges::count(text, '\n'), 1);
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(StoredLines()[0], "x\tpersio.coins.100\t1\t12\t\t\t\t\t0\t1234\t1");
    EXPECT_EQ(StoredLines()[1], "y\tpersio.coins.550\t1\t12\t\t\t\t\t0\t1234\t1");

    Receiver().FinishPayOrder("x");
    Receiver().FinishPayOrder("y");
    // Finishing an unknown order has no effect.
    Receiver().FinishPayOrder("never made");
    EXPECT_TRUE(Receiver().M_PayDataDIC.Empty());
    EXPECT_EQ(Preference(PZReceiver::PAY_STORE_KEY), "");
}

TEST_F(PayOrders, ASecondOrderIdMergesAndTheRetryIgnoresOtherServers) {
    Receiver().GetPayOrderIDSucess("o", COINS);
    Receiver().AndroidPaySucess(Paid(COINS));
    // The same id arrives for another product. The order is overwritten in place, returns to
    // status 1 and loses its token, so it has to be paid again.
    Receiver().GetPayOrderIDSucess("o", "persio.coins.550");
    EXPECT_EQ(Order("o")->status, PayStruct::STATUS_ORDERED);
    EXPECT_EQ(Order("o")->gPurchaseToken, "") << "the new record's empty store fields are copied";
    EXPECT_TRUE(Logged("updatePayOrderData  persio.coins.550      status   1"));

    Receiver().AndroidPaySucess(Paid("persio.coins.550"));
    // Role and payment fit, but the order was made on server 1, so the retry passes over it until
    // that server is current again.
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
    // These reports name no order, so they cannot change one: both texts become warnings and the
    // order stays open.
    Receiver().PZpaymentFailed("card declined");
    Receiver().PZpaymentSuccessed("all good");
    EXPECT_TRUE(Logged("[Warning]  card declined"));
    EXPECT_TRUE(Logged("[Warning]  all good"));
    EXPECT_EQ(Order("o")->status, PayStruct::STATUS_ORDERED);
}

}  // namespace
}  // namespace online::publisher
