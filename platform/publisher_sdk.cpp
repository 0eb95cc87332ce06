#include "platform/publisher_sdk.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/device.h"
#include "platform/object_store_client.h"
#include "platform/plugin.h"
#include "platform/preferences.h"
#include "platform/scene.h"

namespace platform {
namespace {

constexpr const char* ACCOUNT_SETTING = "PUBLISHER_SDK_ACCOUNT";
constexpr const char* KEY_SETTING = "PUBLISHER_SDK_KEY";
constexpr const char* DEFAULT_KEY = "persio-desktop-sdk";
constexpr const char* RECEIVER = "GlobalScripts";
constexpr size_t MAX_KEPT_CALLS = 1000;

/// Each method with the number of arguments it takes; the last two take six texts (and the save bytes).
struct MethodShape {
    const char* name;
    int arguments;
};
constexpr MethodShape METHODS[] = {
    {"_getAndroidMAC_Address", 0},
    {"_PZ_ShowLog", 1},
    {"_PZ_UseSDKLogin", 0},
    {"_PZ_Login", 0},
    {"_PZ_ReLogin", 0},
    {"_PZ_Logout", 0},
    {"_PZ_Event", 1},
    {"_PZ_OpenUserCenter", 0},
    {"_OpenCS", 0},
    {"_getGoodsList_PZ", 0},
    {"_stratPayment_PZ", 1},
    {"_LocalPush", 1},
    {"_creatRole_Talkingdata", 1},
    {"_OnPlayerUpLevel", 1},
    {"_OnPlayerLogin", 1},
    {"_OnPlayerLoginGameServerSucessed", 1},
    {"_PZ_LogError", 1},
    {"_PZ_SetWeiXinScene", 1},
    {"_PZ_ShareOnWechat", 1},
    {"_OnBackButton", 0},
    {"_PZ_SendPhoneCode", 1},
    {"_startPayment_WeiXin", 1},
    {"_startPayment_Taobao", 1},
    {"DownLoadScord", 6},
    {"UploadScord", 7},
    {"_Do_SDKCallQuit", 0},
    {"_DoCallAD", 1},
};

/// The goods the stand-in's store sells, by the register ids of the game's pay table.
struct Goods {
    const char* registerId;
    const char* goodsId;
    const char* name;
    const char* price;
    const char* number;
};
constexpr Goods CATALOGUE[] = {
    {"persio.coins.100", "gp_coins_100", "Coin pouch", "120", "100"},
    {"persio.coins.550", "gp_coins_550", "Coin purse", "600", "550"},
    {"persio.coins.1200", "gp_coins_1200", "Coin chest", "1200", "1200"},
};

std::unique_ptr<Activity> installed;

std::string Hex(const uint8_t* bytes, size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 15];
    }
    return text;
}

std::string RandomHex(size_t bytes) {
    std::vector<uint8_t> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no secure random");
    return Hex(random.data(), bytes);
}

std::string Hmac(const std::string& text) {
    const std::string key = Preferences::GetString(KEY_SETTING, DEFAULT_KEY);
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest, &length);
    return Hex(digest, length);
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts{""};
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

void Send(const std::string& callback, const std::string& payload) {
    Scene::Post([callback, payload] {
        if (SceneObject* receiver = SceneObject::Find(RECEIVER)) receiver->SendMessage(callback, payload);
    });
}

/// The object store's transfers, reported the way the SDK reports them: an upload as result, operation id
/// and digest joined by '|', a download as the path or the failure code 1.
void AnswerCloudTransfer(const ActivityCall& call) {
    const CloudObject object{call.Text(0), call.Text(1), call.Text(2), call.Text(3), call.Text(4)};
    if (call.method == "UploadScord") {
        const std::string operateId = call.Text(5);
        ObjectStoreClient::Upload(object, std::get<std::vector<uint8_t>>(call.arguments.at(6)),
                                  [operateId](std::optional<std::string> digest) {
                                      Send("PZ_SaveScordCallBack",
                                           (digest ? "1|" : "0|") + operateId + "|" + digest.value_or(""));
                                  });
        return;
    }
    ObjectStoreClient::Download(object, call.Text(5), [](std::optional<std::string> path) {
        if (path) {
            Send("PZ_GetScordSuccess", *path);
        } else {
            Send("PZ_GetScordCallBack", "1");
        }
    });
}

}  // namespace

std::string ActivityCall::Text(size_t index) const {
    if (index >= arguments.size()) return "";
    const auto* text = std::get_if<std::string>(&arguments[index]);
    return text ? *text : "";
}

Activity& Activity::Current() {
    if (!installed) installed = std::make_unique<PublisherSdk>();
    return *installed;
}

void Activity::Install(std::unique_ptr<Activity> activity) {
    installed = std::move(activity);
}

std::optional<std::string> Activity::CallStatic(const std::string& className, const std::string& method,
                                                const std::vector<ActivityArgument>&) {
    throw std::invalid_argument("the desktop has no class " + className + " for " + method);
}

PublisherSdk* PublisherSdk::Current() {
    return dynamic_cast<PublisherSdk*>(&Activity::Current());
}

void PublisherSdk::Call(const std::string& method, const std::vector<ActivityArgument>& arguments) {
    const auto* shape = std::ranges::find(METHODS, method, &MethodShape::name);
    if (shape == std::end(METHODS)) throw std::invalid_argument("the activity has no method " + method);
    if (static_cast<int>(arguments.size()) != shape->arguments) {
        throw std::invalid_argument(method + " takes " + std::to_string(shape->arguments) + " arguments");
    }
    const bool bytesLast = method == "UploadScord";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool isBytes = std::holds_alternative<std::vector<uint8_t>>(arguments[i]);
        if (isBytes != (bytesLast && i + 1 == arguments.size())) {
            throw std::invalid_argument(method + ": argument " + std::to_string(i + 1) +
                                        " has the wrong type");
        }
    }
    // A long session would otherwise keep every back-key press; the recent calls are enough to look at.
    if (calls_.size() >= MAX_KEPT_CALLS) calls_.erase(calls_.begin());
    calls_.push_back({method, arguments});
    const ActivityCall call = calls_.back();

    if (method == "_PZ_UseSDKLogin") {
        Deliver("SetSDKVerison", VERSION);
        Deliver("PZ_IfUseSDKLogin", "true_false");
    } else if (method == "_PZ_Login" || method == "_PZ_ReLogin") {
        Deliver("PZ_Login", LoginPayload(Account()));
    } else if (method == "_PZ_Logout") {
        Deliver("PZ_Logout", "");
    } else if (method == "_getGoodsList_PZ") {
        AnswerGoodsList();
    } else if (method == "_stratPayment_PZ") {
        AnswerPayment(call);
    } else if (method == "_startPayment_WeiXin" || method == "_startPayment_Taobao") {
        Deliver("PZpaymentFailed",
                "this store has no " + method.substr(std::string("_startPayment_").size()));
    } else if (method == "UploadScord" || method == "DownLoadScord") {
        AnswerCloudTransfer(call);
    } else if (method == "_Do_SDKCallQuit") {
        const bool japanese = Device::GetLocale().language == "ja";
        // Enter keeps the player playing.
        constexpr int NO = 1;
        const int answer =
            Plugin::Get().ShowDialog(Plugin::DIALOG_YES_NO, Device::PRODUCT_NAME,
                                     japanese ? "ゲームを終了しますか？" : "Quit the game?", {}, NO);
        if (answer == Plugin::BUTTON_YES) Deliver("DoSDKCallQuit", "");
    }
}

void PublisherSdk::Launch(const PublisherSdkLaunch& launch) {
    Deliver("PZ_InitFinished", "");
    Deliver("PZ_SetPayChannelID", PAY_CHANNEL);
    if (!launch.gameId.empty()) Deliver("CheckGameHttpOptionsCall", launch.gameId + "|" + launch.channelId);
    if (launch.serverListHost.empty()) return;
    Deliver("PZ_SetServerListURLStr", "host=" + launch.serverListHost + "|status=1");
    Deliver("PZ_Login", LoginPayload(Account()));
}

void PublisherSdk::Deliver(const std::string& callback, const std::string& payload) {
    Send(callback, payload);
}

std::vector<ActivityCall> PublisherSdk::GetCalls(const std::string& method) const {
    std::vector<ActivityCall> found;
    for (const auto& call : calls_) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

std::string PublisherSdk::Account() {
    std::string account = Preferences::GetString(ACCOUNT_SETTING);
    if (account.empty()) {
        account = "pz" + RandomHex(6);
        Preferences::SetString(ACCOUNT_SETTING, account);
    }
    return account;
}

std::string PublisherSdk::SessionToken(const std::string& account) {
    return Hmac("session:" + account);
}

bool PublisherSdk::CheckSessionToken(const std::string& account, const std::string& token) {
    const std::string expected = SessionToken(account);
    if (token.size() != expected.size()) return false;
    unsigned difference = 0;
    for (size_t i = 0; i < token.size(); ++i) difference |= static_cast<unsigned>(token[i] ^ expected[i]);
    return difference == 0;
}

std::string PublisherSdk::LoginPayload(const std::string& account, int stateCode) {
    const nlohmann::json payload = {
        {"state_code", std::to_string(stateCode)},
        {"data",
         {{"validateInfo", SessionToken(account)},
          {"channel_id", "1"},
          {"opcode", "1"},
          {"verifyId", account},
          {"platformname", "pz"}}},
    };
    return payload.dump();
}

void PublisherSdk::AnswerGoodsList() {
    std::string payload;
    for (const Goods& goods : CATALOGUE) {
        if (!payload.empty()) payload += "&&&";
        payload += std::string("type:googleplay\ngoods_register_id:") + goods.registerId +
                   "\ngoods_id:" + goods.goodsId + "\ngoods_name:" + goods.name +
                   "\ngoods_price:" + goods.price + "\ngoods_number:" + goods.number + "\ngoods_danwei:JPY";
    }
    Deliver("PZGoodsListSuccessed", payload);
}

void PublisherSdk::AnswerPayment(const ActivityCall& call) {
    // id, name, price, number, register id, role id and server id, joined by '_'; the name may hold '_'.
    const auto fields = SplitAt(call.Text(), '_');
    if (fields.size() < 7) return Deliver("PZpaymentFailed", "malformed order");
    const std::string& registerId = fields[fields.size() - 3];
    const bool sold =
        std::ranges::any_of(CATALOGUE, [&](const Goods& g) { return registerId == g.registerId; });
    if (!sold) return Deliver("PZpaymentFailed", "no goods " + registerId);

    const std::string token = RandomHex(16);
    Deliver("PZpaymentSuccessed", "order " + std::to_string(++paymentCount_) + " " + registerId);
    Deliver("AndroidPaySucess", std::string(PAY_CHANNEL) + "\t" + registerId + "\t" + Device::PACKAGE_NAME +
                                    "\t" + token + "\t" + Hmac("purchase:" + token));
}

}  // namespace platform
