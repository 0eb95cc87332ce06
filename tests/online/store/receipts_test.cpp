/*
 * Checks how purchases are kept on the device, from the encoding of a single text up to the
 * receipts a manager loads. A text is compressed, led by a CRC64 of the compressed bytes, XORed
 * with a six-byte key and written as Base64. A Receipt holds its product id and its JSON in that
 * form, and Save and Load carry it through byte streams. The key setting, the print switch, the
 * payment words and the restore request live outside the single object, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_time_zone.h"
#include "framework/io/base64.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/crc64.h"
#include "framework/io/stream_util.h"
#include "online/store/billing_manager.h"
#include "online/store/purchase_record.h"
#include "online/store/receipt.h"
#include "online/store/store_records.h"
#include "platform/preferences.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::store {
namespace {

TEST(ReceiptEncoding, DecodesWhatItEncoded) {
    for (const std::string text : {"", "a", R"({"orderId":"12.34","productId":"coin_10_case0_00"})"}) {
        EXPECT_EQ(Receipt::PasswordDecodeToString(Receipt::PasswordEncode(text)), text);
    }
}

TEST(ReceiptEncoding, PrefixesTheLittleEndianChecksum) {
    const std::string text = "coin_100_case0_07";
    auto packed = Base64::Decode(Receipt::PasswordEncode(text)).value();
    // The key runs on from the checksum into the data: byte 8, the first compressed one, is XORed
    // with PASSKEY[8 % 6], that is PASSKEY[2]. Restarting the key after the checksum would make
    // saved receipts unreadable.
    for (size_t i = 0; i < packed.size(); ++i) packed[i] ^= Receipt::PASSKEY[i % 6];
    const Bytes compressed = Compressor::Compress(Bytes(text.begin(), text.end()));
    const uint64_t checksum = static_cast<uint64_t>(CRC64::GetValue(compressed));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(packed[i], static_cast<uint8_t>(checksum >> (8 * i))) << i;
    EXPECT_EQ(Bytes(packed.begin() + 8, packed.end()), compressed);
}

TEST(ReceiptEncoding, RefusesADamagedText) {
    std::string encoded = Receipt::PasswordEncode(std::string("a longer receipt text to damage"));
    // Base64 character 12 holds the top six bits of byte 9, since 12 / 4 * 3 = 9, which lies past
    // the eight checksum bytes. The swap always changes the character and stays in the alphabet,
    // so Base64 itself accepts the text and the damage has to be noticed later.
    encoded[12] = encoded[12] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Receipt::PasswordDecodeToString(encoded), std::nullopt);
    EXPECT_ANY_THROW(Receipt::PasswordDecodeToBytes("not base64!"));
    // Valid Base64, but four characters give three bytes, too few for the eight of the checksum.
    // The bytes version throws where the string version above returns nullopt.
    EXPECT_ANY_THROW(Receipt::PasswordDecodeToBytes("AAAA"));
}

TEST(ReceiptEncoding, TakesItsKeyFromTheSetting) {
    const platform::ScratchDataFolder folder;
    const std::string text = R"({"orderId":"GPA.7"})";
    const std::string withDefault = Receipt::PasswordEncode(text);

    platform::Preferences::SetString(Receipt::RECEIPT_KEY_SETTING, "7E2A94C15FD0");  // the default's value
    EXPECT_EQ(Receipt::PasswordEncode(text), withDefault);

    // Twelve hex digits give the six key bytes, in lower case as well as in upper case. The change
    // counts from the next call on, and texts saved under the former key can no longer be read.
    platform::Preferences::SetString(Receipt::RECEIPT_KEY_SETTING, "0123456789ab");
    const std::string withOther = Receipt::PasswordEncode(text);
    EXPECT_NE(withOther, withDefault);
    EXPECT_EQ(Receipt::PasswordDecodeToString(withOther), text);
    EXPECT_EQ(Receipt::PasswordDecodeToString(withDefault), std::nullopt);

    // Too short, too long, and twelve characters with a g that is no hex digit. A malformed
    // setting throws; there is no silent return to the default key.
    for (const char* bad : {"0123", "0123456789abcd", "0123456789ag"}) {
        platform::Preferences::SetString(Receipt::RECEIPT_KEY_SETTING, bad);
        EXPECT_THROW(Receipt::PasswordEncode(text), ArgumentException) << bad;
    }
}

TEST(ReceiptEncoding, GivesThePrintSwitchBack) {
    Config::PRINT = true;
    Receipt::PasswordEncode(std::string("x"));
    EXPECT_TRUE(Config::PRINT);
    // This call leaves by an exception, so the switch must be restored on that path too; otherwise
    // one bad receipt would leave it changed for the whole program.
    EXPECT_ANY_THROW(Receipt::PasswordDecodeToBytes("AAAA"));
    EXPECT_TRUE(Config::PRINT);
}

TEST(Json, ReadsQuotedNumericAndEqualsForms) {
    const struct {
        const char* json;
        // nullopt is kept for a missing key. A key whose value is true or -3 counts as found,
        // though that value is not handed over.
        std::optional<std::string> value;
    } cases[] = {{R"({"a"="x"})", "x"}, {R"({"a": 12.5})", "12.5"}, {R"({"b":"x"})", std::nullopt},
                 {R"({"a":true})", ""}, {R"({"a":-3})", ""},        {R"({"a" : "q r"})", "q r"}};
    for (const auto& c : cases)
        EXPECT_EQ(Json::ReadJSon(std::string(c.json), std::string("a")), c.value) << c.json;
}

TEST(Json, WritesNumbersBareAndTextsQuoted) {
    // A text of digits is written as a number, so 007 loses its zeros. An id that must keep them
    // cannot go through here.
    EXPECT_EQ(Json::Record("n", "007"), R"("n":7)");
    EXPECT_EQ(Json::Record("s", "ab"), R"("s":"ab")");
    EXPECT_EQ(Json::AdjustJson(R"({"productId":"p","x":"y","orderId":"o","purchaseState":true})", "", ""),
              R"({"orderId":"o","productId":"p"})");
}

TEST(Json, FindsTheInAppEntryOfAnOrder) {
    const std::string receipt =
        R"({"in_app":[{"transaction_id":"1","product_id":"a"},{"transaction_id":"2","product_id":"b"}]})";
    // Order 2 is the second entry, so taking the first product_id in the text would give a instead
    // of b.
    EXPECT_EQ(Json::GetInAppEntryValue(receipt, "2", "product_id"), "b");
    EXPECT_EQ(Json::GetInAppEntryValue(receipt, "3", "product_id"), std::nullopt);
    EXPECT_EQ(Json::GetInAppEntryValue("{}", "2", "product_id"), std::nullopt);
}

TEST(Purchase, ReadsItsFieldsAndFailsWithoutATime) {
    // Without an orderId the order is named by the token up to its dot: abc.def gives abc.
    const Purchase sub("subs", R"({"purchaseTime":5,"purchaseState":0,"token":"abc.def"})", "sig");
    EXPECT_EQ(sub.GetOrderId(), "abc");
    EXPECT_EQ(sub.GetPurchaseTime(), 5);
    EXPECT_EQ(sub.GetSignature(), "sig");
    const Purchase inapp("inapp", R"({"orderId":"o","purchaseTime":1,"purchaseState":0,"purchaseToken":"t"})",
                         "");
    EXPECT_EQ(inapp.GetToken(), "t");
    EXPECT_ANY_THROW(Purchase("inapp", R"({"purchaseState":0})", ""));
    EXPECT_ANY_THROW(Purchase("inapp", R"({"purchaseTime":1,"purchaseState":true})", ""));
}

TEST(PurchaseRecord, StampsEachStepOnceAndMarksItUnsent) {
    PurchaseRecord record("p", "o");
    const Purchase bought("inapp", R"({"orderId":"o","purchaseTime":7000,"purchaseState":0})", "");
    record.ChangeState(PurchaseRecord::PURCHASE, &bought);
    EXPECT_EQ(record.GetStamp(PurchaseRecord::PURCHASE), 7);
    EXPECT_TRUE(record.IsUnsent());
    record.MarkSent();
    // PURCHASE already has its stamp, so this call changes nothing and needs no purchase. A second
    // stamp would mark the record for sending again.
    record.ChangeState(PurchaseRecord::PURCHASE, nullptr);
    EXPECT_FALSE(record.IsUnsent());
    EXPECT_EQ(record.GetTimeStamp(PurchaseRecord::CONSUME), "");
    EXPECT_EQ(record.GetTimeStamp(PurchaseRecord::PURCHASE).size(), 19u);
}

TEST(PurchaseRecord, OnlyThePurchaseStepTakesThePurchasesOwnTime) {
    PurchaseRecord record("p", "o");
    const Purchase bought("inapp", R"({"orderId":"o","purchaseTime":7000,"purchaseState":0})", "");
    record.ChangeState(PurchaseRecord::CONSUME, &bought);
    record.ChangeState(PurchaseRecord::PROVISION, &bought);
    record.ChangeState(PurchaseRecord::PURCHASE, &bought);
    // One billion seconds is less than 32 years after 1970, so a running clock passes, while 7,
    // taken over from the purchase, would fail.
    EXPECT_GT(record.GetStamp(PurchaseRecord::CONSUME), 1'000'000'000);  // the clock's seconds
    EXPECT_GT(record.GetStamp(PurchaseRecord::PROVISION), 1'000'000'000);
    EXPECT_EQ(record.GetStamp(PurchaseRecord::PURCHASE), 7);
}

TEST(PurchaseRecord, ReadsBackItsStampsAndWritesThemInTheDevicesZone) {
    PurchaseRecord record("coin_10", "GPA.1");
    const Purchase bought("inapp", R"({"orderId":"o","purchaseTime":1700000123000,"purchaseState":0})", "");
    record.ChangeState(PurchaseRecord::PURCHASE, &bought);
    ByteArrayOutputStream os;
    record.Serialize(os);
    ByteArrayInputStream is(os.ToByteArray());
    PurchaseRecord read;
    read.Deserialize(is);
    EXPECT_EQ(read.GetStamp(PurchaseRecord::PURCHASE), 1'700'000'123);
    EXPECT_EQ(read.GetStamp(PurchaseRecord::CONSUME), -1);
    EXPECT_EQ(read.GetState(), PurchaseRecord::PURCHASE);
    EXPECT_TRUE(read.IsUnsent());

    // The text is the time in the device's zone, at its raw offset from UTC.
    const auto offset = std::chrono::duration_cast<std::chrono::seconds>(
        framework::JTimeZone::GetDefault().GetTimeZoneInfo());
    // The offset is added here and gmtime_r adds none, so the zone counts once; localtime_r could
    // add an hour of daylight saving. With an offset of nine hours, 22:15:23 becomes 07:15:23 on
    // the next day.
    const std::time_t seconds = 1'700'000'123 + offset.count();
    std::tm local{};
    gmtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    EXPECT_EQ(read.GetTimeStamp(PurchaseRecord::PURCHASE), text);
    EXPECT_EQ(read.GetTimeStampNengappi(PurchaseRecord::PURCHASE), std::string(text, 10));
    EXPECT_EQ(read.ToString(), std::string("coin_10 (0) [") + text + "][][]\nGPA.1");
}

TEST(PurchaseRecord, SavesNoStepAsTheByteFF) {
    const PurchaseRecord record("p", "o");
    ByteArrayOutputStream os;
    record.Serialize(os);
    const Bytes bytes = os.ToByteArray();
    // Each one-letter text takes a four-byte length and one byte, the three stamps four bytes
    // each, and two single bytes follow: 5 + 5 + 12 + 2 = 24. The state is the first of those two.
    ASSERT_EQ(bytes.size(), 4u + 1 + 4 + 1 + 12 + 2);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    ByteArrayInputStream is(bytes);
    PurchaseRecord read;
    read.Deserialize(is);
    // The byte must be widened with its sign: read as unsigned, 0xFF would be 255 and not the -1
    // of NONE.
    EXPECT_EQ(read.GetState(), PurchaseRecord::NONE);
    EXPECT_EQ(read.ToString(), "p (-1) [][][]\no");
}

/// A receipt whose every field holds a value other than its default.
Receipt FilledReceipt() {
    Receipt r;
    r.productID_ = SecureString(Receipt::PasswordEncode(std::string("coin_100_case0_07")));
    r.receipt_ = SecureString(Receipt::PasswordEncode(std::string(R"({"orderId":"o.1"})")));
    r.state_ = SecureInt(static_cast<int>(Receipt::State::Consume));
    r.productType_ = ProductType::Subscription;
    r.paymentComplete_ = true;
    r.purchaseTime_ = SecureLong(1'234'567'890'123);
    return r;
}

TEST(Receipt, ReadsBackEveryFieldItSaved) {
    ByteArrayOutputStream os;
    FilledReceipt().Save(os);
    const Bytes bytes = os.ToByteArray();
    ByteArrayInputStream is(bytes);
    const auto read = Receipt::Load(is);
    EXPECT_EQ(read->GetProductID(), "coin_100_case0_07");
    EXPECT_EQ(read->GetReceipt(), R"({"orderId":"o.1"})");
    EXPECT_EQ(read->GetState(), Receipt::State::Consume);
    EXPECT_EQ(read->GetProductType(), ProductType::Subscription);
    EXPECT_TRUE(read->IsPaymentComplete());
    EXPECT_EQ(read->GetPurchaseTime(), 1'234'567'890'123);

    // The record ends with the flag's byte and the time's eight, big-endian.
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[bytes.size() - 9], 1);
    EXPECT_EQ(bytes.back(), static_cast<uint8_t>(1'234'567'890'123 & 0xFF));

    // One byte less leaves seven of the time's eight. Load must throw then, not return a receipt
    // with a partial time.
    ByteArrayInputStream cut(Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_ANY_THROW(Receipt::Load(cut));
}

TEST(Receipt, ItsTypeDecidesTheItemTypeAndWhetherItIsConsumed) {
    const struct {
        ProductType type;
        const char* itemType;
        bool consumed;
    } cases[] = {{ProductType::Consumable, "inapp", true},
                 {ProductType::NonConsumable, "inapp", false},
                 {ProductType::Subscription, "subs", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Receipt::GetItemType(c.type), c.itemType);
        Receipt r;
        r.productType_ = c.type;
        EXPECT_FALSE(r.IsConsume());
        // Consume acts on a Consumable only; for the other two types it returns without a change.
        r.Consume();
        EXPECT_EQ(r.IsConsume(), c.consumed) << c.itemType;
        EXPECT_EQ(r.GetState(), c.consumed ? Receipt::State::Consume : Receipt::State::None);
    }
}

TEST(Receipt, CopyTakesTheTextsStateAndTypeAndKeepsThePaymentAndTime) {
    Receipt target;
    // The flag and the time differ from those in FilledReceipt, so a Copy that took them over
    // would be seen.
    target.paymentComplete_ = false;
    target.purchaseTime_ = SecureLong(5);
    target.Copy(FilledReceipt());
    EXPECT_EQ(target.GetProductID(), "coin_100_case0_07");
    EXPECT_EQ(target.GetReceipt(), R"({"orderId":"o.1"})");
    EXPECT_EQ(target.GetState(), Receipt::State::Consume);
    EXPECT_EQ(target.GetProductType(), ProductType::Subscription);
    EXPECT_FALSE(target.IsPaymentComplete());
    EXPECT_EQ(target.GetPurchaseTime(), 5);
}

TEST(Receipt, ATextMissingOrDamagedCannotBeRead) {
    const Receipt blank;
    EXPECT_THROW(blank.GetProductID(), IOException);
    EXPECT_THROW(blank.GetReceipt(), IOException);
    Receipt damaged = FilledReceipt();
    std::string text = damaged.productID_->Get();
    text[12] = text[12] == 'A' ? 'B' : 'A';
    damaged.productID_ = SecureString(text);
    EXPECT_THROW(damaged.GetProductID(), IOException);
}

class StoreBaseTest : public testing::Test {
protected:
    class Manager : public BillingManager {};

    // Writes the version, the count, that many blank receipts, and the flag only when one is
    // given: Block(101, 0, 1) writes the ints 101, 0 and 1.
    static Bytes Block(int version, int receipts, std::optional<int> flag) {
        ByteArrayOutputStream os;
        StreamUtil::WriteInt(os, version);
        StreamUtil::WriteInt(os, receipts);
        for (int i = 0; i < receipts; ++i) Receipt().Save(os);
        if (flag) StreamUtil::WriteInt(os, *flag);
        return os.ToByteArray();
    }
    void LoadBlock(const Bytes& block) {
        ByteArrayInputStream is(block);
        // The qualified name runs StoreBase's own Load, even where a derived class overrides it.
        manager.StoreBase::Load(is);
    }

    const platform::ScratchDataFolder dataFolder;
    Manager manager;
};

TEST_F(StoreBaseTest, MatchesWholePiecesOfPaymentWords) {
    manager.StoreBase::Init({}, "payment", {});
    // The word has to fill a whole piece between underscores: x_payment has the pieces x and
    // payment, while payments_1 only begins with the word and prepayment only ends with it.
    for (const auto& [id, payment] : {std::pair{"payment_100_case0", true},
                                      {"x_payment", true},
                                      {"payments_1", false},
                                      {"prepayment", false}}) {
        EXPECT_EQ(StoreBase::IsPaymentProduct(id), payment) << id;
    }
    manager.StoreBase::Init({}, "", {});
    EXPECT_FALSE(StoreBase::IsPaymentProduct("payment_1"));
}

TEST_F(StoreBaseTest, AReceiptAsksOnceWhetherItIsAPaymentAndAnUnreadableOneIsNot) {
    manager.StoreBase::Init({}, "payment", {});
    Receipt payment;
    payment.productID_ = SecureString(Receipt::PasswordEncode(std::string("payment_100_case0")));
    Receipt coins;
    coins.productID_ = SecureString(Receipt::PasswordEncode(std::string("coin_100_case0")));
    EXPECT_TRUE(payment.IsTicketProduct());
    EXPECT_FALSE(coins.IsTicketProduct());
    // By the new word the answers would swap, as only coin_100_case0 has the piece coin. Each
    // receipt keeps its first answer, so the words must be set before a receipt is first asked.
    manager.StoreBase::Init({}, "coin", {});
    EXPECT_TRUE(payment.IsTicketProduct());  // the first answer is kept
    EXPECT_FALSE(coins.IsTicketProduct());
    Receipt blank;
    EXPECT_FALSE(blank.IsTicketProduct());
}

TEST_F(StoreBaseTest, AsksForARestoreFromOlderReceiptBlocks) {
    // A version 100 block ends after its receipts, and loading one sets the request to 1. The
    // second load leaves it at 1: it is a mark, not a count.
    LoadBlock(Block(100, 2, std::nullopt));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 1);
    EXPECT_EQ(manager.GetReceipts().Size(), 2);
    LoadBlock(Block(100, 2, std::nullopt));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 1);

    // The request is kept in the preferences, so the 1 from the blocks above is removed before
    // version 101 is tried.
    platform::Preferences::DeleteKey(StoreBase::RESTORE_KEY);
    LoadBlock(Block(101, 0, 0));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 0);
    LoadBlock(Block(101, 0, 1));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 0);
}

TEST_F(StoreBaseTest, KeepsTheReceiptsWhenTheStreamIsEmpty) {
    LoadBlock(Block(103, 1, std::nullopt));
    // An empty stream is neither an error nor an empty list: the receipt loaded before stays.
    LoadBlock({});
    EXPECT_EQ(manager.GetReceipts().Size(), 1);
    EXPECT_FALSE(manager.HasIncompletePayments());  // a blank receipt names no product
}

TEST_F(StoreBaseTest, ConsumesAConsumableReceiptOnce) {
    auto receipt = std::make_shared<Receipt>();
    const std::string json = R"({"orderId":"o","productId":"p","purchaseTime":1,"purchaseState":0})";
    receipt->productID_ = SecureString(Receipt::PasswordEncode(std::string("p")));
    receipt->receipt_ = SecureString(Receipt::PasswordEncode(json));
    ByteArrayOutputStream os;
    // Written by hand because Block makes blank receipts only, and those hold no purchase to
    // consume.
    StreamUtil::WriteInt(os, 103);
    StreamUtil::WriteInt(os, 1);
    receipt->Save(os);
    LoadBlock(os.ToByteArray());

    const auto purchase = manager.GetReceipts()[0]->GetPurchase();
    EXPECT_TRUE(manager.ConsumeItem(*purchase));
    // The first call has already consumed the receipt, so the same purchase must not count twice.
    EXPECT_FALSE(manager.ConsumeItem(*purchase));
    EXPECT_THROW(manager.GetProductType("p"), ArgumentException);
}

}  // namespace
}  // namespace online::store
