#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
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
    for (size_t i = 0; i < packed.size(); ++i) packed[i] ^= Receipt::PASSKEY[i % 6];
    const Bytes compressed = Compressor::Compress(Bytes(text.begin(), text.end()));
    const uint64_t checksum = static_cast<uint64_t>(CRC64::GetValue(compressed));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(packed[i], static_cast<uint8_t>(checksum >> (8 * i))) << i;
    EXPECT_EQ(Bytes(packed.begin() + 8, packed.end()), compressed);
}

TEST(ReceiptEncoding, RefusesADamagedText) {
    std::string encoded = Receipt::PasswordEncode(std::string("a longer receipt text to damage"));
    encoded[12] = encoded[12] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Receipt::PasswordDecodeToString(encoded), std::nullopt);
    EXPECT_ANY_THROW(Receipt::PasswordDecodeToBytes("not base64!"));
    EXPECT_ANY_THROW(Receipt::PasswordDecodeToBytes("AAAA"));
}

TEST(ReceiptEncoding, TakesItsKeyFromTheSetting) {
    const platform::ScratchDataFolder folder;
    const std::string text = R"({"orderId":"GPA.7"})";
    const std::string withDefault = Receipt::PasswordEncode(text);

    platform::Preferences::SetString(Receipt::RECEIPT_KEY_SETTING, "7E2A94C15FD0");  // the default's value
    EXPECT_EQ(Receipt::PasswordEncode(text), withDefault);

    platform::Preferences::SetString(Receipt::RECEIPT_KEY_SETTING, "0123456789ab");
    const std::string withOther = Receipt::PasswordEncode(text);
    EXPECT_NE(withOther, withDefault);
    EXPECT_EQ(Receipt::PasswordDecodeToString(withOther), text);
    EXPECT_EQ(Receipt::PasswordDecodeToString(withDefault), std::nullopt);

    for (const char* bad : {"0123", "0123456789abcd", "0123456789ag"}) {
        platform::Preferences::SetString(Receipt::RECEIPT_KEY_SETTING, bad);
        EXPECT_THROW(Receipt::PasswordEncode(text), ArgumentException) << bad;
    }
}

TEST(ReceiptEncoding, GivesThePrintSwitchBack) {
    Config::PRINT = true;
    Receipt::PasswordEncode(std::string("x"));
    EXPECT_TRUE(Config::PRINT);
    EXPECT_ANY_THROW(Receipt::PasswordDecodeToBytes("AAAA"));
    EXPECT_TRUE(Config::PRINT);
}

TEST(Json, ReadsQuotedNumericAndEqualsForms) {
    const struct {
        const char* json;
        std::optional<std::string> value;
    } cases[] = {{R"({"a"="x"})", "x"}, {R"({"a": 12.5})", "12.5"}, {R"({"b":"x"})", std::nullopt},
                 {R"({"a":true})", ""}, {R"({"a":-3})", ""},        {R"({"a" : "q r"})", "q r"}};
    for (const auto& c : cases)
        EXPECT_EQ(Json::ReadJSon(std::string(c.json), std::string("a")), c.value) << c.json;
}

TEST(Json, WritesNumbersBareAndTextsQuoted) {
    EXPECT_EQ(Json::Record("n", "007"), R"("n":7)");
    EXPECT_EQ(Json::Record("s", "ab"), R"("s":"ab")");
    EXPECT_EQ(Json::AdjustJson(R"({"productId":"p","x":"y","orderId":"o","purchaseState":true})", "", ""),
              R"({"orderId":"o","productId":"p"})");
}

TEST(Json, FindsTheInAppEntryOfAnOrder) {
    const std::string receipt =
        R"({"in_app":[{"transaction_id":"1","product_id":"a"},{"transaction_id":"2","product_id":"b"}]})";
    EXPECT_EQ(Json::GetInAppEntryValue(receipt, "2", "product_id"), "b");
    EXPECT_EQ(Json::GetInAppEntryValue(receipt, "3", "product_id"), std::nullopt);
    EXPECT_EQ(Json::GetInAppEntryValue("{}", "2", "product_id"), std::nullopt);
}

TEST(Purchase, ReadsItsFieldsAndFailsWithoutATime) {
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
    record.ChangeState(PurchaseRecord::PURCHASE, nullptr);
    EXPECT_FALSE(record.IsUnsent());
    EXPECT_EQ(record.GetTimeStamp(PurchaseRecord::CONSUME), "");
    EXPECT_EQ(record.GetTimeStamp(PurchaseRecord::PURCHASE).size(), 19u);
}

TEST(PurchaseRecord, SavesNoStepAsTheByteFF) {
    const PurchaseRecord record("p", "o");
    ByteArrayOutputStream os;
    record.Serialize(os);
    const Bytes bytes = os.ToByteArray();
    ASSERT_EQ(bytes.size(), 4u + 1 + 4 + 1 + 12 + 2);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    ByteArrayInputStream is(bytes);
    PurchaseRecord read;
    read.Deserialize(is);
    EXPECT_EQ(read.GetState(), PurchaseRecord::NONE);
    EXPECT_EQ(read.ToString(), "p (-1) [][][]\no");
}

class StoreBaseTest : public testing::Test {
protected:
    class Manager : public BillingManager {};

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
        manager.StoreBase::Load(is);
    }

    const platform::ScratchDataFolder dataFolder;
    Manager manager;
};

TEST_F(StoreBaseTest, MatchesWholePiecesOfPaymentWords) {
    manager.StoreBase::Init({}, "payment", {});
    for (const auto& [id, payment] : {std::pair{"payment_100_case0", true},
                                      {"x_payment", true},
                                      {"payments_1", false},
                                      {"prepayment", false}}) {
        EXPECT_EQ(StoreBase::IsPaymentProduct(id), payment) << id;
    }
    manager.StoreBase::Init({}, "", {});
    EXPECT_FALSE(StoreBase::IsPaymentProduct("payment_1"));
}

TEST_F(StoreBaseTest, AsksForARestoreFromOlderReceiptBlocks) {
    LoadBlock(Block(100, 2, std::nullopt));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 1);
    EXPECT_EQ(manager.GetReceipts().Size(), 2);
    LoadBlock(Block(100, 2, std::nullopt));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 1);

    platform::Preferences::DeleteKey(StoreBase::RESTORE_KEY);
    LoadBlock(Block(101, 0, 0));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 0);
    LoadBlock(Block(101, 0, 1));
    EXPECT_EQ(StoreBase::GetRestoreRequest(), 0);
}

TEST_F(StoreBaseTest, KeepsTheReceiptsWhenTheStreamIsEmpty) {
    LoadBlock(Block(103, 1, std::nullopt));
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
    StreamUtil::WriteInt(os, 103);
    StreamUtil::WriteInt(os, 1);
    receipt->Save(os);
    LoadBlock(os.ToByteArray());

    const auto purchase = manager.GetReceipts()[0]->GetPurchase();
    EXPECT_TRUE(manager.ConsumeItem(*purchase));
    EXPECT_FALSE(manager.ConsumeItem(*purchase));
    EXPECT_THROW(manager.GetProductType("p"), ArgumentException);
}

}  // namespace
}  // namespace online::store
