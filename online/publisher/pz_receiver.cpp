/*
 * Turns the SDK's named calls into the static flags and texts that login, settings and title code
 * read. ReceiveMessage finds the name in a fixed table and runs its handler, which reads the text
 * by position or as JSON. Some handlers only raise a flag, and Update acts on it in a frame: the
 * quit, the opening event and the option check. That check fetches on a worker thread, and a
 * per-frame task applies the answer. A handler may throw on a bad payload, because ReceiveMessage
 * catches it.
 */
#include "online/publisher/pz_receiver.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>

#include "framework/app/application.h"
#include "framework/online/http.h"
#include "online/publisher/conversions.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/globals.h"
#include "online/publisher/payload_fields.h"
#include "online/publisher/talking_data_ga.h"
#include "online/publisher/third_party_platform.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/threads.h"

namespace online::publisher {
namespace {

// Counted from the moment the option answer was handled, not from the request.
constexpr int OPTION_SETTLE_MILLIS = 200;

/// The game setting's fields, joined by '_': the device kind and a flag, which change nothing, then the
/// quality code and the SDK's delay.
constexpr size_t SETTING_QUALITY = 2;
constexpr size_t SETTING_DELAY = 3;

/// What each quality code of the game setting asks for; any other code changes neither.
struct QualityStep {
    // Views a string literal, so it stays valid for the whole run.
    std::string_view code;
    int framesPerSecond;
    GameQuality quality;
};
constexpr QualityStep QUALITY_STEPS[] = {
    {"1", 20, GameQuality::LOW},
    {"2", 25, GameQuality::NORMAL},
    {"3", 30, GameQuality::PERFECT},
};

using Callback = void (PZReceiver::*)(const std::string&);

/// The operations the SDK calls by name. The spelling is the SDK's.
const std::map<std::string, Callback>& Callbacks() {
    // A null entry is a known name whose handler does not take the text; ReceiveMessage passes it
    // to RunWithoutPayload. A name absent from the table is reported to the caller as not handled.
    static const std::map<std::string, Callback> callbacks = {
        {"PZ_InitFinished", &PZReceiver::PZ_InitFinished},
        {"SetSDKVerison", &PZReceiver::SetSDKVerison},
        {"PZ_IfUseSDKLogin", &PZReceiver::PZ_IfUseSDKLogin},
        {"PZ_SDKNoPlayerMovie", &PZReceiver::PZ_SDKNoPlayerMovie},
        {"PZ_SetServerListChannelID", &PZReceiver::PZ_SetServerListChannelID},
        {"PZ_SetServerListURLStr", &PZReceiver::PZ_SetServerListURLStr},
        {"CheckGameHttpOptionsCall", &PZReceiver::CheckGameHttpOptionsCall},
        {"PZ_Login", &PZReceiver::PZ_Login},
        {"AndroidLogin", &PZReceiver::AndroidLogin},
        {"IOSLogin", &PZReceiver::IOSLogin},
        {"PZ_Logout", &PZReceiver::PZ_Logout},
        {"PZ_StartUmeng", nullptr},
        {"PZErrorLog", nullptr},
        {"SetPlatformName", &PZReceiver::SetPlatformName},
        {"SetChannelIDLong", &PZReceiver::SetChannelIDLong},
        {"SetDeviceToken", &PZReceiver::SetDeviceToken},
        {"SetGameServersRange", &PZReceiver::SetGameServersRange},
        {"ShowWeiChatShare", &PZReceiver::ShowWeiChatShare},
        {"ShowUrlLink", nullptr},
        {"ShowPlayerCenter", nullptr},
        {"ShowCustomerService", nullptr},
        {"ShowForun", &PZReceiver::ShowForun},
        {"IOS_setGameSetting", &PZReceiver::IOS_setGameSetting},
        {"AppEnterBackground", nullptr},
        {"NeedCallSDKQuit", nullptr},
        {"DoSDKCallQuit", nullptr},
        {"DoApplicationQuit", nullptr},
        {"BackButtonBack", nullptr},
        {"PZ_SaveScordCallBack", &PZReceiver::PZ_SaveScordCallBack},
        {"PZ_GetScordCallBack", &PZReceiver::PZ_GetScordCallBack},
        {"PZ_GetScordSuccess", &PZReceiver::PZ_GetScordSuccess},
        {"PZ_SetPayChannelID", &PZReceiver::PZ_SetPayChannelID},
        {"PZpaymentSuccessed", &PZReceiver::PZpaymentSuccessed},
        {"PZpaymentFailed", &PZReceiver::PZpaymentFailed},
        {"AndroidPaySucess", &PZReceiver::AndroidPaySucess},
        {"IOSPaySucess", &PZReceiver::IOSPaySucess},
        {"PZGoodsListSuccessed", &PZReceiver::PZGoodsListSuccessed},
    };
    return callbacks;
}

/// The callbacks without a payload, and those that ignore it.
bool RunWithoutPayload(PZReceiver& receiver, const std::string& method) {
    // A new null entry in the table needs its branch here as well. ReceiveMessage ignores the
    // result, so a forgotten name would do nothing and leave no log.
    if (method == "ShowUrlLink")
        ThirdPartyPlatform::UseLink = true;
    else if (method == "ShowPlayerCenter")
        ThirdPartyPlatform::ShowPlayerCenter = true;
    else if (method == "ShowCustomerService")
        ThirdPartyPlatform::ShowCustomerService = true;
    else if (method == "AppEnterBackground")
        receiver.AppEnterBackground();
    else if (method == "NeedCallSDKQuit")
        receiver.NeedCallSDKQuit();
    else if (method == "DoSDKCallQuit")
        receiver.DoSDKCallQuit();
    else if (method == "DoApplicationQuit")
        receiver.DoApplicationQuit();
    else
        return method == "PZ_StartUmeng" || method == "PZErrorLog" || method == "BackButtonBack";
    return true;
}

/// A JSON value as text, the way the SDK's numbers and texts both read; a missing key throws.
std::string TextOf(const nlohmann::json& object, const char* key) {
    // A number and its text compare alike afterwards: 1 and "1" both give "1". Other kinds come
    // out as JSON, so true gives "true" and null gives "null".
    const nlohmann::json& value = object.at(key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// All five keys are read before anything changes.
void PZReceiver::ApplyGameOptions(const std::string& answer) {
    std::string name, success, weburl;
    std::optional<std::string> adChannel;
    try {
        const nlohmann::json reply = nlohmann::json::parse(answer);
        name = TextOf(reply, "name");
        // The values of these two keys are not used; reading them makes an answer without them
        // fail as a whole.
        TextOf(reply, "gid");
        TextOf(reply, "chid");
        success = TextOf(reply, "success");
        weburl = TextOf(reply, "weburl");
        // The ad channel is optional. Null has to count as absent, or TextOf would hand on the
        // text "null" as a channel.
        if (reply.contains("gdchannel") && !reply.at("gdchannel").is_null())
            adChannel = TextOf(reply, "gdchannel");
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("the game options are unreadable: ") + e.what());
        return;
    }
    // Provisional: the site ends up open only if success reads "1" and the address check below
    // passes as well.
    GameDefines::isOpenSite = success == "1";
    if (PZReceiver::IsOpenableSite(weburl)) {
        GameDefines::URL_SITE = weburl;
    } else {
        // The address is opened outside the game: only a web page may be.
        Debug::LogWarning("the game options' site is not a web address; the site stays closed");
        GameDefines::isOpenSite = false;
    }
    // The name and the ad channel are taken even when the site was refused.
    GameDefines::webName = name;
    if (adChannel) TalkingDataGA::DoCallAD(*adChannel);
}

bool PZReceiver::ReceiveMessage(const std::string& method, const std::string& argument) {
    const auto found = Callbacks().find(method);
    // False means an unknown name only; a handler that fails still counts as handled and returns
    // true.
    if (found == Callbacks().end()) return false;
    try {
        if (found->second) {
            (this->*found->second)(argument);
        } else {
            RunWithoutPayload(*this, method);
        }
    } catch (const std::exception& e) {
        // The SDK is told nothing; what the callback set before the failure stays.
        Debug::LogError(method + " stopped: " + e.what());
    }
    return true;
}

void PZReceiver::Update() {
    m_waitTimeGetMoney += platform::Engine::GetDeltaTime();
    // The counter is not put back here, so once it passes 18 seconds the retry is called on each
    // frame until the field is lowered.
    if (m_waitTimeGetMoney > WaitTimeToGetMoney) RetryToGetPayItem();
    if (_BSDKApplicationQuit) platform::Engine::Quit();
    // The flag is static, so the event goes out once per process even if the receiver is created
    // again. It waits for PZ_InitFinished.
    if (!is_Event_open_game && ThirdPartyPlatform::initSDKOK) {
        is_Event_open_game = true;
        TalkingDataGA::PZ_Event("opengame");
    }
    // The exchange lowers the flag before the check starts. Several requests between two frames
    // therefore become one check, made with the last game and channel ids.
    if (std::exchange(isStartGetGameOptions, false)) {
        CheckGameHttpOptions(std::to_string(GameDefines::GAME_ID), ThirdPartyPlatform::ChannelId);
    }
}

void PZReceiver::PZ_InitFinished(const std::string&) {
    ThirdPartyPlatform::initSDKOK = true;
    Debug::LogWarning("PZ_InitFinished");
}

void PZReceiver::SetSDKVerison(const std::string& version) {
    // An empty version means that the SDK's login is not used; the stored version text stays as it
    // was.
    if (version.empty()) {
        ThirdPartyPlatform::useSDKLogin = false;
        return;
    }
    ThirdPartyPlatform::useSDKLogin = true;
    ThirdPartyPlatform::SDKVersion = version;
    Debug::LogError("SDK_Version  = " + version);
}

void PZReceiver::PZ_IfUseSDKLogin(const std::string& payload) {
    const PayloadFields fields(payload, '_');
    // Only the exact lower-case "true" switches a field on: "true_false" enables the first setting
    // and disables ADMOB_ENABLE. Without a '_' the first field still takes effect before the
    // second one throws.
    GameDefines::SetUseMScript(fields[0] == "true");
    GameDefines::sdkHasTellUseMScript = true;
    GameDefines::ADMOB_ENABLE = fields[1] == "true";
}

void PZReceiver::PZ_SDKNoPlayerMovie(const std::string&) {
    ThirdPartyPlatform::isSDKNeedPlayedMoving = false;
}

void PZReceiver::PZ_SetServerListChannelID(const std::string& channelId) {
    Debug::LogWarning("PZ_SetServerListChannelID_" + channelId);
    ThirdPartyPlatform::ServerListChannelID = channelId;
    // The general channel follows the server list's here, while a later login replaces only
    // ChannelId.
    ThirdPartyPlatform::ChannelId = channelId;
}

void PZReceiver::PZ_SetServerListURLStr(const std::string& reply) {
    std::string host, desp, status;
    const PayloadFields items(reply, '|');
    for (size_t i = 0; i < items.Size(); ++i) {
        const PayloadFields pair(items[i], '=');
        // Exactly one '=' is accepted: "status=1" gives two pieces, a text without '=' gives one
        // and "a=b=c" three, and the last two are passed over. If a key is repeated, its last
        // value counts.
        if (pair.Size() != 2) continue;
        if (pair[0] == "host")
            host = pair[1];
        else if (pair[0] == "desp")
            desp = pair[1];
        else if (pair[0] == "status")
            status = pair[1];
    }
    if (status == "1") {
        GameDefines::ServerListURL = host;
        ThirdPartyPlatform::isPZAllowLogin = true;
        TalkingDataGA::PZ_Event("gatewayok");
    } else if (status == "-1") {
        // Only this status shows the gateway's own text to the player; other refusals use the
        // fixed one below.
        ThirdPartyPlatform::isPZAllowLogin = false;
        ThirdPartyPlatform::PZLoginWarningStr = desp;
    } else if (reply.empty()) {
        // An empty reply splits into one empty piece, so the status is empty too. Login is allowed
        // and the server list address stays unchanged.
        ThirdPartyPlatform::isPZAllowLogin = true;
    } else {
        ThirdPartyPlatform::isPZAllowLogin = false;
        ThirdPartyPlatform::PZLoginWarningStr = "no open";
    }
    // Raised last and for refusals too: it says that an answer came, not that login is allowed.
    // Whoever sees it finds the permission and the warning already set.
    ThirdPartyPlatform::isSDKSetAdressOK = true;
}

void PZReceiver::CheckGameHttpOptionsCall(const std::string& payload) {
    const PayloadFields fields(payload, '|');
    GameDefines::GAME_ID = StrParser::ParseDecInt(fields[0], -1);
    ThirdPartyPlatform::ChannelId = fields[1];
    // Update starts the request. If the channel field is missing, the line above throws and no
    // check is started, though GAME_ID has already changed.
    isStartGetGameOptions = true;
}

void PZReceiver::PZ_Login(const std::string& payload) {
    Debug::LogWarning("loginnnnnnnnnnnnnn");
    AndroidLogin(payload);
}

void PZReceiver::AndroidLogin(const std::string& payload) {
    TalkingDataGA::PZ_Event("sdkloginsucess");
    const nlohmann::json login = nlohmann::json::parse(payload);
    const std::string stateCode = TextOf(login, "state_code");
    const nlohmann::json& data = login.at("data");
    const std::string validateInfo = TextOf(data, "validateInfo");
    const std::string channelId = TextOf(data, "channel_id");
    // Read only so that a payload without it fails. The keys are read before any field is set, so
    // a failure here leaves the old session and OnLogin is not called.
    TextOf(data, "opcode");
    const std::string verifyId = TextOf(data, "verifyId");
    const std::string platformName = TextOf(data, "platformname");
    // The token itself is a secret of the session and never logged.
    Debug::LogWarning("MiSdk: " + stateCode);
    // TextOf makes the number 300 and the text "300" equal here.
    if (stateCode == "300" || stateCode == "600") {
        ThirdPartyPlatform::SessionId = validateInfo;
        ThirdPartyPlatform::ChannelId = channelId;
        ThirdPartyPlatform::verifyId = verifyId;
        ThirdPartyPlatform::PlatformName = platformName;
        ThirdPartyPlatform::OnLogin(true);
    } else {
        // A refused login clears the session but keeps the channel, verify id and platform name.
        ThirdPartyPlatform::SessionId = "";
        ThirdPartyPlatform::OnLogin(false);
    }
}

void PZReceiver::IOSLogin(const std::string& payload) {
    TalkingDataGA::PZ_Event("sdkloginsucess");
    // There is no state code in this form: a payload with both keys counts as a login. The verify
    // id and platform name are not touched.
    const nlohmann::json login = nlohmann::json::parse(payload);
    const std::string channelId = TextOf(login, "channelid");
    const std::string session = TextOf(login.at("data"), "validateInfo");
    ThirdPartyPlatform::ChannelId = channelId;
    ThirdPartyPlatform::SessionId = session;
    ThirdPartyPlatform::OnLogin(true);
}

void PZReceiver::PZ_Logout(const std::string&) {
    // Only marks the restart; nothing is torn down inside the SDK's call.
    Globals::Instance().Is_NextFlagRestart(true);
}

void PZReceiver::SetPlatformName(const std::string& name) {
    ThirdPartyPlatform::PlatformName = name;
}

void PZReceiver::SetChannelIDLong(const std::string& text) {
    ThirdPartyPlatform::ChannelID_Long = text;
}

void PZReceiver::SetDeviceToken(const std::string& token) {
    ThirdPartyPlatform::DeviceToken = token;
}

void PZReceiver::SetGameServersRange(const std::string& range) {
    // A text without '-' is ignored instead of throwing at the second field. "1-50" gives the
    // start 1 and the end 50.
    if (range.find('-') == std::string::npos) return;
    const PayloadFields fields(range, '-');
    ThirdPartyPlatform::GameServerStartID = StrParser::ParseDecIntStrict(fields[0]);
    ThirdPartyPlatform::GameServerEndID = StrParser::ParseDecIntStrict(fields[1]);
}

void PZReceiver::ShowWeiChatShare(const std::string& flag) {
    // Any text other than "1" or "0" leaves the flag alone.
    if (flag == "1") ThirdPartyPlatform::ShowWeiChatShare = true;
    if (flag == "0") ThirdPartyPlatform::ShowWeiChatShare = false;
}

void PZReceiver::ShowForun(const std::string& url) {
    // An empty address does not hide a forum that was shown before.
    if (url.empty()) return;
    ThirdPartyPlatform::ShowForum = true;
    ThirdPartyPlatform::ForumUrl = url;
}

void PZReceiver::IOS_setGameSetting(const std::string& payload) {
    Debug::LogWarning("IOS_setGameSetting   start" + payload);
    std::string lower = payload;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const PayloadFields fields(lower, '_');
    // For "phone_0_2_0.5" this is "2", which gives 25 frames per second and NORMAL; the delay
    // becomes 0.5.
    const std::string& quality = fields[SETTING_QUALITY];
    const auto step = std::ranges::find(QUALITY_STEPS, quality, &QualityStep::code);
    if (step != std::end(QUALITY_STEPS)) {
        platform::Engine::SetTargetFrameRate(step->framesPerSecond);
        ThirdPartyPlatform::SetGameQuality(step->quality);
    }
    // std::stof throws when the field does not start with a number; the frame rate and quality set
    // above then stay.
    ThirdPartyPlatform::SDKDelay = std::stof(fields[SETTING_DELAY]);
    Debug::LogFormat("{0}targetFrameRate", {std::to_string(platform::Engine::GetTargetFrameRate())});
}

void PZReceiver::NeedCallSDKQuit() {
    GameDefines::B_NeedCallSDKQuit = true;
}

void PZReceiver::DoSDKCallQuit() {
    // Goes straight to the framework's application, whereas DoApplicationQuit raises a flag that
    // Update turns into an engine quit.
    if (framework::IApplication* application = framework::IApplication::GetCurrentApp())
        application->Terminate();
}

void PZReceiver::PZ_GetScordCallBack(const std::string& payload) {
    Debug::LogError(payload == "2" ? "oss save faild as 本地异常，请检查网络" : "oss save service Exception");
}

bool PZReceiver::IsOpenableSite(const std::string& url) {
    const auto startsWith = [&](const char* scheme) { return url.rfind(scheme, 0) == 0; };
    const bool web = startsWith("http://") || startsWith("https://");
    return web && url.find_first_of(" \t\r\n\"'`\\") == std::string::npos;
}

void PZReceiver::CheckGameHttpOptions(const std::string& gameid, const std::string& channelid) {
    // Shared by the worker and the frame task. The worker writes the answer and the failure mark
    // before it sets the atomic done, and the task reads them only after seeing it, so they need
    // no lock. Only the task touches settleUntil.
    struct Check {
        std::atomic<bool> done = false;
        bool failed = false;
        std::string answer;
        int64_t settleUntil = -1;
    };
    if (GameDefines::URL_GetGameOptions.empty()) {
        Debug::LogWarning("no option service is set; the game options stay as they are");
        return;
    }
    // Both closures hold this state and neither holds the receiver, so it lives until the later of
    // them ends, even if the receiver is gone by then.
    const auto check = std::make_shared<Check>();
    const std::string url = GameDefines::URL_GetGameOptions + "?chid=" + channelid + "&gid=" + gameid;
    platform::Threads::Start([check, url] {
        try {
            const auto bytes = framework::Http::Connect(url, std::nullopt, false);
            check->answer.assign(bytes.begin(), bytes.end());
        } catch (const std::exception&) {
            // Caught so that done is still set; otherwise the task would wait for ever.
            check->failed = true;
        }
        check->done = true;
    });
    platform::Engine::StartTask([check] {
        // True keeps the task for another frame.
        if (!check->done) return true;
        // A negative value means that the answer has not been handled yet, so it is applied only
        // once.
        if (check->settleUntil < 0) {
            if (!check->failed) ApplyGameOptions(check->answer);
            // Handled at uptime 5000, the task ends in the first frame at 5200 or later. A failed
            // fetch waits as long but changes no option.
            check->settleUntil = platform::Clock::UptimeMillis() + OPTION_SETTLE_MILLIS;
        }
        return platform::Clock::UptimeMillis() < check->settleUntil;
    });
}

}  // namespace online::publisher
