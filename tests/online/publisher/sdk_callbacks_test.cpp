/*
 * Sends the SDK's callbacks by name to the global script and checks the static settings, events
 * and log lines they leave behind. Call runs a handler at once, while sdk->Deliver holds the
 * message until a frame runs. Since the settings outlive a single callback, the table tests either
 * reset them for each row or deliberately let one row build on the row before. The option tests at
 * the end add a local HTTP service and run frames until its answer has been handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "online/layer.h"
#include "platform/engine.h"
#include "tests/support/online/http_responder.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

class SdkCallbacks : public PublisherTest {
protected:
    SdkCallbacks() {
        CreateGlobalScript();
        Frame();
        sdk->ClearCalls();
    }
    void Call(const std::string& callback, const std::string& payload = "") {
        // The object is found by name and used without a check, so the constructor must have
        // created the global script first. A callback nobody handles would go unnoticed here, as
        // the result is dropped.
        platform::SceneObject::Find(GLOBAL_SCRIPTS)->SendMessage(callback, payload);
    }
    int EventCount(const std::string& event) const {
        const auto events = SdkEvents();
        return static_cast<int>(std::ranges::count(events, event));
    }
};

TEST_F(SdkCallbacks, TheGatewayReplyOpensOrClosesTheLogin) {
    // The rows show how status decides. 1 opens the login, -1 closes it with the text of desp, or
    // with an empty warning if desp is missing, and an empty reply opens it without touching the
    // address. Other status values, or text without fields, close it with "no open". In the last
    // row status appears twice and the later 1 wins over 3.
    const struct {
        const char* reply;
        bool allowed;
        const char* warning;
        // A null pointer means that the address must keep the value set before the call. An empty
        // text means that the reply opened the login without a usable host and so emptied the
        // address.
        const char* serverList;
        int gatewayOk;
    } cases[] = {
        {"host=http://list.example|desp=come in|status=1", true, "", "http://list.example", 1},
        {"status=-1|desp=closed for the night", false, "closed for the night", nullptr, 0},
        {"status=-1", false, "", nullptr, 0},
        {"", true, "", nullptr, 0},
        {"status=2|host=http://list.example", false, "no open", nullptr, 0},
        {"not a list at all", false, "no open", nullptr, 0},
        // A value holding '=' is skipped, so the list's address becomes empty.
        {"host=http://list.example/?a=b|status=1", true, "", "", 1},
        {"status=3|status=1|port=1|resource_url=x", true, "", "", 1},
    };
    for (const auto& c : cases) {
        ThirdPartyPlatform::Reset();
        // Has to follow Reset, and must be on, because the gatewayok event is sent only while SDK
        // login is in use.
        ThirdPartyPlatform::useSDKLogin = true;
        // Starts from the opposite of the expected value, so a handler that leaves the flag alone
        // fails in every row.
        ThirdPartyPlatform::isPZAllowLogin = !c.allowed;
        GameDefines::ServerListURL = "untouched";
        sdk->ClearCalls();
        Call("PZ_SetServerListURLStr", c.reply);
        EXPECT_EQ(ThirdPartyPlatform::isPZAllowLogin, c.allowed) << c.reply;
        EXPECT_EQ(ThirdPartyPlatform::PZLoginWarningStr, c.warning) << c.reply;
        EXPECT_EQ(GameDefines::ServerListURL, c.serverList ? c.serverList : "untouched") << c.reply;
        EXPECT_EQ(EventCount("gatewayok"), c.gatewayOk) << c.reply;
        // Holds for refusals too: the flag tells that the gateway has answered, not that it let
        // the player in.
        EXPECT_TRUE(ThirdPartyPlatform::isSDKSetAdressOK) << c.reply;
    }
}

TEST_F(SdkCallbacks, TheLoginModeReadsTwoExactWordsAndStopsAtAMissingOne) {
    // The payload is split at '_', with the script switch first and the advert switch second. Only
    // the exact word "true" turns a switch on, so "True" gives false, and a third word is ignored.
    const struct {
        const char* payload;
        bool mscript, adverts;
    } cases[] = {
        {"true_false", true, false},
        {"True_true", false, true},
        {"false_true_extra", false, true},
        {"true", true, false},  // the advert word is missing: the switch keeps its value
    };
    for (const auto& c : cases) {
        // Needed between rows: the third row turns adverts on, and the last row, which leaves that
        // switch alone, would otherwise still see it on.
        GameDefines::Reset();
        Call("PZ_IfUseSDKLogin", c.payload);
        EXPECT_EQ(GameDefines::useMScript(), c.mscript) << c.payload;
        EXPECT_EQ(GameDefines::ADMOB_ENABLE, c.adverts) << c.payload;
        // Set even when the second word is missing, so it says only that the SDK has answered.
        EXPECT_TRUE(GameDefines::sdkHasTellUseMScript) << c.payload;
    }
}

TEST_F(SdkCallbacks, OnlyStateCodes300And600LogTheSdkAccountIn) {
    for (const int code : {300, 600, 301}) {
        ThirdPartyPlatform::Reset();
        // An older session and channel are planted to tell the two outcomes apart: a failed login,
        // code 301, empties the session but leaves channel 9, while a successful one replaces
        // both.
        ThirdPartyPlatform::SessionId = "an older session";
        ThirdPartyPlatform::ChannelId = "9";
        // Without this, log lines from an earlier code could satisfy or spoil the checks of the
        // next one.
        log.clear();
        const std::string payload = platform::PublisherSdk::LoginPayload("pzcoach", code);
        Call("PZ_Login", payload);
        const bool success = code != 301;
        EXPECT_EQ(ThirdPartyPlatform::SessionId,
                  success ? platform::PublisherSdk::SessionToken("pzcoach") : "")
            << code;
        EXPECT_EQ(ThirdPartyPlatform::ChannelId, success ? "1" : "9") << code;
        EXPECT_EQ(ThirdPartyPlatform::verifyId, success ? "pzcoach" : "") << code;
        EXPECT_EQ(ThirdPartyPlatform::PlatformName, success ? "pz" : "wzol") << code;
        EXPECT_EQ(Logged("[ThirdPartyPlatform]: OnLogin failed..."), !success) << code;
        // The state code is logged for success and failure alike.
        EXPECT_TRUE(Logged("MiSdk: " + std::to_string(code)));
        EXPECT_FALSE(Logged(platform::PublisherSdk::SessionToken("pzcoach"))) << "the token is a secret";
    }
}

TEST_F(SdkCallbacks, TheOtherSystemsLoginTakesItsChannelAndSession) {
    ThirdPartyPlatform::Reset();
    log.clear();
    // This form has no state_code; the login succeeds from channelid and validateInfo alone. The
    // channel comes as a JSON number and is stored as the text "4".
    Call("IOSLogin", R"({"channelid":4,"data":{"validateInfo":"a session"}})");
    EXPECT_EQ(ThirdPartyPlatform::ChannelId, "4");
    EXPECT_EQ(ThirdPartyPlatform::SessionId, "a session");
    EXPECT_FALSE(Logged("[ThirdPartyPlatform]: OnLogin failed..."));
}

TEST_F(SdkCallbacks, ALoginThatIsNotJsonChangesNoSetting) {
    ThirdPartyPlatform::useSDKLogin = true;
    ThirdPartyPlatform::SessionId = "kept";
    // Only the first payload is broken JSON. The other two parse, but carry state_code or
    // channelid as text where a number is expected, and are refused as a whole, so the valid
    // validateInfo in the second is not taken either.
    for (const char* payload :
         {"{not json", R"({"state_code":"300","data":{"validateInfo":"t"}})", R"({"channelid":"3"})"}) {
        Call("AndroidLogin", payload);
        Call("IOSLogin", payload);
        EXPECT_EQ(ThirdPartyPlatform::SessionId, "kept") << payload;
        EXPECT_EQ(ThirdPartyPlatform::ChannelId, "1") << payload;
    }
    // Three payloads through two callbacks give six events, although none of them logged anyone
    // in.
    EXPECT_EQ(EventCount("sdkloginsucess"), 6) << "the event goes before the payload is read";
}

TEST_F(SdkCallbacks, TheSdkReportsReadinessOnceAndTheGatewayAndLoginBetweenFrames) {
    ThirdPartyPlatform::useSDKLogin = true;
    sdk->Deliver("PZ_InitFinished", "");
    // Readiness is reported twice on purpose; the count of opengame below must still be one.
    sdk->Deliver("PZ_InitFinished", "");
    sdk->Deliver("PZ_SetServerListURLStr", "host=h|status=1");
    sdk->Deliver("PZ_Login", platform::PublisherSdk::LoginPayload("pzcoach", 300));
    EXPECT_FALSE(ThirdPartyPlatform::initSDKOK) << "nothing arrives in the middle of a frame";
    // Running more than one frame also gives a repeated event the chance to show up in the counts.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(EventCount("opengame"), 1);
    EXPECT_EQ(EventCount("gatewayok"), 1);
    EXPECT_EQ(EventCount("sdkloginsucess"), 1);
    EXPECT_EQ(GameDefines::ServerListURL, "h");
    EXPECT_EQ(ThirdPartyPlatform::SessionId, platform::PublisherSdk::SessionToken("pzcoach"));
}

TEST_F(SdkCallbacks, SettingCallbacksStoreTheirPayload) {
    Call("SetPlatformName", "pz");
    Call("SetChannelIDLong", "100200300");
    Call("SetDeviceToken", "device-7");
    // Writes two settings: the server list's channel and the general ChannelId, which both read
    // "44" below.
    Call("PZ_SetServerListChannelID", "44");
    Call("PZ_SetPayChannelID", "12");
    Call("ShowUrlLink");
    Call("ShowPlayerCenter");
    Call("ShowCustomerService");
    // Works as a switch that turns the film off; the check below expects isSDKNeedPlayedMoving to
    // be false.
    Call("PZ_SDKNoPlayerMovie", "x");
    EXPECT_EQ(ThirdPartyPlatform::PlatformName, "pz");
    EXPECT_EQ(ThirdPartyPlatform::ChannelID_Long, "100200300");
    EXPECT_EQ(ThirdPartyPlatform::DeviceToken, "device-7");
    EXPECT_EQ(ThirdPartyPlatform::ServerListChannelID, "44");
    EXPECT_EQ(ThirdPartyPlatform::ChannelId, "44");
    EXPECT_EQ(ThirdPartyPlatform::PayChannelID, "12");
    EXPECT_TRUE(ThirdPartyPlatform::UseLink && ThirdPartyPlatform::ShowPlayerCenter &&
                ThirdPartyPlatform::ShowCustomerService);
    EXPECT_FALSE(ThirdPartyPlatform::isSDKNeedPlayedMoving);
    EXPECT_TRUE(Logged("PZ_SetServerListChannelID_44"));

    Call("SetSDKVerison", "v3");
    EXPECT_TRUE(ThirdPartyPlatform::useSDKLogin);
    EXPECT_EQ(ThirdPartyPlatform::SDKVersion, "v3");
    // An empty version switches SDK login off but does not erase the stored version, so "v3"
    // remains.
    Call("SetSDKVerison", "");
    EXPECT_FALSE(ThirdPartyPlatform::useSDKLogin);
    EXPECT_EQ(ThirdPartyPlatform::SDKVersion, "v3");
}

TEST_F(SdkCallbacks, FlagsAndRangesChangeOnlyForTheirOwnForms) {
    // A start and end of -1 mean that no range was set. "39" has no '-' and changes neither, while
    // "3-9" gives 3 and 9. The forum opens for an address but not for an empty payload.
    const struct {
        const char* callback;
        const char* payload;
        bool share, forum;
        int start, end;
    } cases[] = {
        {"ShowWeiChatShare", "1", true, false, -1, -1},
        {"ShowWeiChatShare", "yes", false, false, -1, -1},
        {"ShowForun", "", false, false, -1, -1},
        {"ShowForun", "https://forum.example", false, true, -1, -1},
        {"SetGameServersRange", "39", false, false, -1, -1},
        {"SetGameServersRange", "3-9", false, false, 3, 9},
    };
    for (const auto& c : cases) {
        ThirdPartyPlatform::Reset();
        Call(c.callback, c.payload);
        EXPECT_EQ(ThirdPartyPlatform::ShowWeiChatShare, c.share) << c.callback << c.payload;
        EXPECT_EQ(ThirdPartyPlatform::ShowForum, c.forum) << c.callback << c.payload;
        EXPECT_EQ(ThirdPartyPlatform::GameServerStartID, c.start) << c.callback << c.payload;
        EXPECT_EQ(ThirdPartyPlatform::GameServerEndID, c.end) << c.callback << c.payload;
    }
    // After Reset the switch is already off, so only a start from true can prove that "0" turns it
    // off.
    ThirdPartyPlatform::ShowWeiChatShare = true;
    Call("ShowWeiChatShare", "0");
    EXPECT_FALSE(ThirdPartyPlatform::ShowWeiChatShare);
}

TEST_F(SdkCallbacks, TheGameSettingSetsQualityAndDelayAndStopsAtAMissingField) {
    // The fields are separated by '_'. The third, 1, selects 20 frames per second and low quality;
    // the fourth, 0.5, is the delay.
    Call("IOS_setGameSetting", "IPAD_1_1_0.5");
    EXPECT_EQ(platform::Engine::GetTargetFrameRate(), 20);
    EXPECT_EQ(ThirdPartyPlatform::GetGameQuality(), GameQuality::LOW);
    EXPECT_FLOAT_EQ(ThirdPartyPlatform::SDKDelay, 0.5f);
    EXPECT_TRUE(Logged("IOS_setGameSetting   startIPAD_1_1_0.5"));

    // Three fields are enough to set rate and quality. Reading stops there, so the delay keeps the
    // 0.5 of the call before.
    Call("IOS_setGameSetting", "iphone_0_3");
    EXPECT_EQ(platform::Engine::GetTargetFrameRate(), 30);
    EXPECT_EQ(ThirdPartyPlatform::GetGameQuality(), GameQuality::PERFECT);
    EXPECT_FLOAT_EQ(ThirdPartyPlatform::SDKDelay, 0.5f) << "the delay field is missing";

    // Code 7 is unknown and leaves rate and quality as they were, but it does not stop the
    // reading: the delay behind it still becomes 2.
    Call("IOS_setGameSetting", "ipod touch_0_7_2");
    EXPECT_EQ(platform::Engine::GetTargetFrameRate(), 30);
    EXPECT_EQ(ThirdPartyPlatform::GetGameQuality(), GameQuality::PERFECT);
    EXPECT_FLOAT_EQ(ThirdPartyPlatform::SDKDelay, 2.0f);
}

TEST_F(SdkCallbacks, EachQualityCodeSetsItsFrameRateAndQuality) {
    const struct {
        const char* payload;
        int framesPerSecond;
        GameQuality quality;
    } cases[] = {
        {"x_0_1", 20, GameQuality::LOW},
        {"x_0_2", 25, GameQuality::NORMAL},
        {"x_0_3", 30, GameQuality::PERFECT},
        {"x_0_4", 30, GameQuality::PERFECT},  // unknown: what the row before set stays
        {"x_0_2", 25, GameQuality::NORMAL},
        {"x_0_0", 25, GameQuality::NORMAL},
    };
    // There is no reset between rows, so their order matters. Code 4 keeps the 30 of code 3, and
    // code 0 keeps the 25 of the second code 2 row; that row stands between them so that the two
    // unknown codes are tested against different values.
    for (const auto& c : cases) {
        Call("IOS_setGameSetting", c.payload);
        EXPECT_EQ(platform::Engine::GetTargetFrameRate(), c.framesPerSecond) << c.payload;
        EXPECT_EQ(ThirdPartyPlatform::GetGameQuality(), c.quality) << c.payload;
    }
}

/// Keeps the calls and answers none: the stand-in's own quit question would wait for a player.
struct SilentActivity : platform::Activity {
    // Records the method name alone, as the arguments play no part in the quit check.
    void Call(const std::string& method, const std::vector<platform::ActivityArgument>&) override {
        calls.push_back(method);
    }
    std::vector<std::string> calls;
};

TEST_F(SdkCallbacks, AskingToHandleQuittingHandsEveryQuitToTheSdk) {
    auto activity = std::make_unique<SilentActivity>();
    // Taken before the move, because Install receives ownership and the pointer is empty
    // afterwards. The reference stays usable as long as this activity remains installed.
    const SilentActivity& silent = *activity;
    platform::Activity::Install(std::move(activity));
    Layer layer;
    EXPECT_FALSE(layer.GetOptions().B_NeedCallSDKQuit);
    // The callback only sets an option. The SDK hears of a quit when the layer later asks for one
    // through DoSDKCallQuit.
    Call("NeedCallSDKQuit");
    EXPECT_TRUE(layer.GetOptions().B_NeedCallSDKQuit);
    layer.DoSDKCallQuit();
    EXPECT_EQ(silent.calls, std::vector<std::string>{"_Do_SDKCallQuit"});
}

TEST_F(SdkCallbacks, TheLogoutAndTheDownloadReportsOnlyFlagOrLog) {
    Call("PZ_Logout");
    // The logout does not restart anything itself; it raises a flag for the restart to come.
    EXPECT_TRUE(Globals::Instance().Is_NextFlagRestart());
    Call("PZ_GetScordCallBack", "2");
    Call("PZ_GetScordCallBack", "9");
    // The Chinese part of this log text says that there is a local error and that the network
    // should be checked.
    EXPECT_TRUE(Logged("[Error]  oss save faild as 本地异常，请检查网络"));
    EXPECT_TRUE(Logged("[Error]  oss save service Exception"));
    for (const char* ignored : {"PZ_StartUmeng", "PZErrorLog", "BackButtonBack"}) {
        // A true result shows that the global script accepts the name, which is all these
        // callbacks have to do here.
        EXPECT_TRUE(platform::SceneObject::Find(GLOBAL_SCRIPTS)->SendMessage(ignored, "x")) << ignored;
    }
}

// Adds the round trip to an option service: a callback starts the request, and the answer is
// handled while frames run.
class GameOptions : public SdkCallbacks {
protected:
    /// Asks the option service through the SDK's call and runs frames until the check has ended.
    void Check(const HttpResponder& service, const std::string& payload) {
        // Must be set before the callback, which starts the request to this address. The service
        // has to outlive Check, since the request is still under way while the frames run.
        GameDefines::URL_GetGameOptions = service.Url("/game/getOption");
        EngineFrames frames;
        Call("CheckGameHttpOptionsCall", payload);
        // The transfer runs in real time while the frames' clock is virtual: give it some between frames.
        for (int frame = 0; frame < 60; ++frame) {
            frames.Run(1);
            // Sixty rounds of 3 ms give the transfer at least 180 ms of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
};

TEST_F(GameOptions, AnAnswerNamesAndOpensTheSite) {
    const HttpResponder service(
        R"({"name":"Web","gid":"107","chid":"5","success":"1","weburl":"https://site.example/m","gdchannel":"g7"})");
    // The payload is the game id, then the channel id, while the query below names chid before
    // gid.
    Check(service, "107|5");
    // Stops the test before Requests()[0] is read on an empty list.
    ASSERT_EQ(service.Requests().size(), 1u);
    // Only the beginning is compared, so further parameters may follow.
    EXPECT_TRUE(service.Requests()[0].starts_with("GET /game/getOption?chid=5&gid=107"))
        << service.Requests()[0];
    EXPECT_TRUE(GameDefines::isOpenSite);
    EXPECT_EQ(GameDefines::URL_SITE, "https://site.example/m");
    // The label is the answer's name field, read here through a newly made layer, so it is not
    // tied to one layer object.
    EXPECT_EQ(Layer().GetOptions().siteLabel, "Web");
    ASSERT_EQ(sdk->GetCalls("_DoCallAD").size(), 1u);
    // The answer's gdchannel is handed on to the SDK as the text of this call.
    EXPECT_EQ(sdk->GetCalls("_DoCallAD")[0].Text(), "g7");
}

TEST_F(GameOptions, AGameIdThatIsNotANumberAsksWithMinusOne) {
    const HttpResponder service(R"({"name":"Web","gid":"-1","chid":"1","success":"0","weburl":"http://s"})");
    // "abc" cannot be read as a number, so the request goes out with gid=-1 and GAME_ID holds the
    // same value.
    Check(service, "abc|1");
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_NE(service.Requests()[0].find("gid=-1"), std::string::npos);
    EXPECT_EQ(GameDefines::GAME_ID, -1);
    // An answer with success "0" is complete but leaves the site closed.
    EXPECT_FALSE(GameDefines::isOpenSite);
    EXPECT_TRUE(sdk->GetCalls("_DoCallAD").empty());
}

TEST_F(GameOptions, AnAddressThatIsNoWebPageNeverBecomesTheSite) {
    // The address in force is remembered, since a refused one must leave it as it was rather than
    // empty it.
    const std::string before = GameDefines::URL_SITE;
    // As JSON texts.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/\\\" --x", ""}) {
        // Each address gets its own service with success "1", so the address alone decides. The
        // third one starts with https, but once the JSON is decoded it holds a quotation mark and
        // a space, and it is refused like the other schemes and the empty text.
        const HttpResponder service(
            std::string(R"({"name":"Web","gid":"1","chid":"1","success":"1","weburl":")") + url + "\"}");
        Check(service, "1|1");
        EXPECT_FALSE(GameDefines::isOpenSite) << url;
        EXPECT_EQ(GameDefines::URL_SITE, before) << url;
    }
}

TEST_F(GameOptions, AnIncompleteOrFailedAnswerChangesNothing) {
    // Everything but weburl is present, and that one gap is enough to discard the answer.
    const HttpResponder incomplete(R"({"name":"Web","gid":"1","chid":"1","success":"1"})");
    Check(incomplete, "1|1");
    // This body is complete and would open the site; only the status 500 makes it fail.
    const HttpResponder refused(R"({"name":"Web","gid":"1","chid":"1","success":"1","weburl":"http://s"})",
                                "500 Internal Server Error");
    Check(refused, "1|1");
    // One request shows that the failure is not retried during the frames Check runs.
    EXPECT_EQ(refused.Requests().size(), 1u);
    EXPECT_FALSE(GameDefines::isOpenSite);
    // The name "Web" stood in both answers, so an empty label proves that no part of them was
    // taken over.
    EXPECT_EQ(Layer().GetOptions().siteLabel, "");
}

}  // namespace
}  // namespace online::publisher
