/*
 * Drives the bridge to the publisher's SDK in both directions. Static TalkingDataGA calls turn
 * into named activity calls, carrying either one joined text or separate arguments, and the tests
 * read them back from the fixture's recording. In the later tests platform::PublisherSdk answers,
 * and those answers reach ThirdPartyPlatform, GameDefines and the receiver only once Frame() has
 * run. That state is static, so a test sets the switch it depends on before the call.
 */
#include <gtest/gtest.h>

#include "online/publisher/help_util.h"
#include "online/publisher/shop_list.h"
#include "online/publisher/talking_data_ga.h"
#include "platform/device.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

class SdkBridge : public PublisherTest {
protected:
    SdkBridge() {
        CreateGlobalScript();
        Frame();
        // Drops whatever start-up recorded, so the counts and the empty-list check below see
        // nothing but a test's own calls.
        sdk->ClearCalls();
    }
    /// The one text of the only call of `method`.
    std::string OnlyText(const std::string& method) const {
        // A wrong count is reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value. The empty text then keeps calls[0] from being read on an empty list.
        const auto calls = sdk->GetCalls(method);
        EXPECT_EQ(calls.size(), 1u) << method;
        return calls.empty() ? "" : calls[0].Text();
    }
};

TEST_F(SdkBridge, JoinedTextsKeepTheirFieldOrderAndSeparators) {
    TalkingDataGA::PZ_StartPayment("7", "Gold", "6", "60", "r1", "1001", "3");
    EXPECT_EQ(OnlyText("_stratPayment_PZ"), "7_Gold_6_60_r1_1001_3");
    // The title brings its own separator, so three arguments turn into four parts when the text is
    // split at '@'.
    TalkingDataGA::SendLocalNotification(-5, "t@x", "m");
    EXPECT_EQ(OnlyText("_LocalPush"), "-5@t@x@m") << "nothing is escaped";
    Actor().VipData.Level = -1;
    // The joined text does not follow the argument order: player id and name come first, the
    // server name precedes the server id, and VipData.Level, here -1, closes the text.
    TalkingDataGA::OnPlayerLoginGameServerSucessed("3", "East", "1001", "Ann");
    EXPECT_EQ(OnlyText("_OnPlayerLoginGameServerSucessed"), "1001_Ann_0_East_3_0_-1");
    TalkingDataGA::PZ_SetWeiXinScene(1);
    EXPECT_EQ(OnlyText("_PZ_SetWeiXinScene"), "1");
    TalkingDataGA::startPayment_WeiXin("p", "pre", "pkg", "n", -12, "s", "e");
    EXPECT_EQ(OnlyText("_startPayment_WeiXin"), "p&pre&pkg&n&-12&s&e");
    // This id does not fit in 32 bits, so the expected text also proves that it is not narrowed on
    // the way. SetPlayerUpLevel takes no arguments and reads id, name and role level from the
    // actor.
    Actor().PlayerID = 9000000000;
    Actor().BasicData.Name = "Kai";
    Actor().BasicData.LevelRole = 4;
    TalkingDataGA::SetPlayerUpLevel();
    EXPECT_EQ(OnlyText("_OnPlayerUpLevel"), "9000000000_Kai_4");
    TalkingDataGA::TalkingDataCreatRole("5", "Kai", "1");
    EXPECT_EQ(OnlyText("_creatRole_Talkingdata"), "5_Kai_1");
}

TEST_F(SdkBridge, APaymentWithoutGoodsIdAndAnEventWithoutSdkLoginCallNothing) {
    TalkingDataGA::PZ_StartPayment("", "Gold", "6", "60", "r1", "1001", "3");
    // The switch gates events only: with it off PZ_Event is dropped, while Login and ReLogin still
    // reach the SDK. The full method list below shows this, and also that the payment without a
    // goods id left no call.
    ThirdPartyPlatform::useSDKLogin = false;
    TalkingDataGA::PZ_Event("opengame");
    TalkingDataGA::Login();
    TalkingDataGA::ReLogin();
    std::vector<std::string> methods;
    for (const auto& call : sdk->GetCalls()) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"_PZ_Login", "_PZ_ReLogin"}));
    ThirdPartyPlatform::useSDKLogin = true;
    TalkingDataGA::Login();
    // With the switch on, Login sends an event besides its own call. The count covers the whole
    // test, so one means that the earlier Login sent none.
    EXPECT_EQ(sdk->GetCalls("_PZ_Event").size(), 1u);
    EXPECT_EQ(sdk->GetCalls("_PZ_Event")[0].Text(), "opensdklogin");
}

TEST_F(SdkBridge, CloudTransfersPassSeparateArgumentsWithTheBytesLast) {
    TalkingDataGA::DownLoadScord("id", "secret", "token", "bucket", "key", "/data");
    TalkingDataGA::UpLoadScord("id", "secret", "token", "bucket", "key", "12", {1, 2, 3});
    const auto download = sdk->GetCalls("DownLoadScord");
    ASSERT_EQ(download.size(), 1u);
    EXPECT_EQ(download[0].arguments.size(), 6u);
    EXPECT_EQ(download[0].Text(5), "/data");
    const auto upload = sdk->GetCalls("UploadScord");
    ASSERT_EQ(upload.size(), 1u);
    // Has to hold before index 6 is read; the six texts come first and the bytes take the seventh
    // place.
    ASSERT_EQ(upload[0].arguments.size(), 7u);
    // std::get throws if the last argument holds another type, so this also checks that the bytes
    // were not turned into text.
    EXPECT_EQ(std::get<std::vector<uint8_t>>(upload[0].arguments[6]), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SdkBridge, TheActivityRefusesUnknownMethodsAndArgumentsThatDoNotFit) {
    using Arguments = std::vector<platform::ActivityArgument>;
    EXPECT_THROW(sdk->Call("_PZ_Unknown", {}), std::invalid_argument);
    // A missing argument is refused just like bytes in the place of a text in the next line.
    EXPECT_THROW(sdk->Call("_PZ_Event", {}), std::invalid_argument);
    EXPECT_THROW(sdk->Call("_PZ_Event", Arguments{std::vector<uint8_t>{1}}), std::invalid_argument);
    EXPECT_THROW(HelpUtil::AndroidNativeCallStatic("plugin.Config", "get", {}), std::invalid_argument);
    // Refusal comes before recording, so a call that threw leaves no trace in the list.
    EXPECT_TRUE(sdk->GetCalls().empty());
}

TEST_F(SdkBridge, TheStandInStartsTheLoginUnaskedBetweenFrames) {
    platform::PublisherSdk::Current()->Launch({.serverListHost = "127.0.0.1"});
    // Launch only queues its reports; the state changes in the next frame.
    EXPECT_FALSE(ThirdPartyPlatform::initSDKOK);
    Frame();
    EXPECT_TRUE(ThirdPartyPlatform::initSDKOK);
    EXPECT_TRUE(ThirdPartyPlatform::isSDKSetAdressOK);
    EXPECT_EQ(ThirdPartyPlatform::PayChannelID, platform::PublisherSdk::PAY_CHANNEL);
    const std::string account = platform::PublisherSdk::Account();
    EXPECT_EQ(ThirdPartyPlatform::verifyId, account);
    EXPECT_TRUE(platform::PublisherSdk::CheckSessionToken(account, ThirdPartyPlatform::SessionId));
    // A token belongs to one account: the same token fails as soon as the name has one more
    // letter.
    EXPECT_FALSE(platform::PublisherSdk::CheckSessionToken(account + "x", ThirdPartyPlatform::SessionId));
    EXPECT_EQ(platform::PublisherSdk::Account(), account) << "one account per installation";
}

TEST_F(SdkBridge, WithoutAServerTheStandInOnlyReportsReadiness) {
    // With no server list host there is no address to announce and no login follows, so readiness
    // is the only report.
    platform::PublisherSdk::Current()->Launch({});
    Frame();
    EXPECT_TRUE(ThirdPartyPlatform::initSDKOK);
    EXPECT_FALSE(ThirdPartyPlatform::isSDKSetAdressOK);
    EXPECT_EQ(ThirdPartyPlatform::SessionId, "");
}

TEST_F(SdkBridge, TheStandInAnswersTheLoginQuestionTheGoodsListAndAPayment) {
    TalkingDataGA::AskIfUseSDKLogin();
    TalkingDataGA::PZ_GetGoodsList();
    // One frame is enough to deliver the answers to both questions.
    Frame();
    EXPECT_TRUE(ThirdPartyPlatform::useSDKLogin);
    EXPECT_EQ(ThirdPartyPlatform::SDKVersion, platform::PublisherSdk::VERSION);
    EXPECT_TRUE(GameDefines::useMScript());
    const ShopListInfo* coins = Actor().MShopListManager.shopListDictionary.Find("persio.coins.100");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->goods_id, "gp_coins_100");

    // Must be set before the order id arrives, because the payment text takes the player id from
    // the actor.
    Actor().PlayerID = 1234;
    Receiver().GetPayOrderIDSucess("order-9", "persio.coins.100");
    // The payment starts inside the receiver's callback. Its text is built from the shop entry
    // found under the goods key and from the player id 1234; the order id order-9 is not part of
    // it.
    EXPECT_EQ(OnlyText("_stratPayment_PZ"), "gp_coins_100_Coin pouch_120_100_persio.coins.100_1234_1");
    // The purchase result is another queued answer, so the order counts as paid only after this
    // frame.
    Frame();
    const PayStruct* order = Receiver().M_PayDataDIC.Find("order-9");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->status, PayStruct::STATUS_PAID);
    EXPECT_EQ(order->gPackageName, platform::Device::PACKAGE_NAME);
    EXPECT_EQ(order->gPurchaseToken.size(), 32u);
    // The purchase token is kept in the order but must stay out of the log.
    EXPECT_FALSE(Logged(order->gPurchaseToken));
}

TEST_F(SdkBridge, TheStandInRefusesWhatItDoesNotSell) {
    // Calls the activity directly, past TalkingDataGA. The fifth field, no.such.goods, is the one
    // looked up and named in the log.
    platform::Activity::Current().Call("_stratPayment_PZ", {std::string("x_y_1_1_no.such.goods_1_1")});
    platform::Activity::Current().Call("_startPayment_Taobao", {std::string("order")});
    Frame();
    EXPECT_TRUE(Logged("no goods no.such.goods"));
    EXPECT_TRUE(Logged("this store has no Taobao"));
    // A refusal produces no order entry, not even a failed one.
    EXPECT_TRUE(Receiver().M_PayDataDIC.Empty());
}

}  // namespace
}  // namespace online::publisher
