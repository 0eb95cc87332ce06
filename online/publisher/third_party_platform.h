/*
 * Holds one process-wide set of login settings as static fields, so the SDK callbacks and the
 * login share them without passing an object around. The fields start with defaults that Reset
 * restores, and OnLogin is the step that leads from the SDK to the server connection. Beside that
 * state stand fixed strings for channel ids, callback names and payload keys, which work only
 * while their spelling equals that of the data they are compared with.
 */
#pragma once

// The settings of the publisher login while the app runs, which the SDK's callbacks fill and the server
// login reads, and the start of the login connection once the SDK has logged the player in.

#include <string>

namespace online::publisher {

/// Graphics quality levels of the platform.
enum class GameQuality { PERFECT = 0, NORMAL = 1, LOW = 2 };

// Its members are all static, so no object is needed. The fields are static inline, which gives
// the whole program one copy of each without a definition in a .cpp file. No lock guards them:
// code that writes them from another thread must order its access with the readers.
class ThirdPartyPlatform {
public:
    static constexpr int IPHONE4_MANUAL_HEIGHT = 960;
    static constexpr int IPAD_MANUAL_HEIGHT = 768;
    static constexpr int ANDROID1080P_MANUAL_HEIGHT = 640;

    static inline std::string SessionId;
    // Channel ids are kept as text, and ChannelId, ChannelID_Long, PayChannelID and
    // ServerListChannelID are independent: writing one leaves the others alone. ChannelId and
    // ServerListChannelID both start as "1".
    static inline std::string ChannelId = "1";
    static inline std::string PlatformName = "wzol";
    static inline std::string verifyId;
    static inline std::string SDKVersion = "v1.0";
    static inline std::string System = "Win";
    // An empty address and port 0 are the start values; write the two as a pair, so that a reader
    // does not get a new address with an old port.
    static inline std::string LoginAdress;
    static inline int Port = 0;
    static inline std::string DeviceToken;
    static inline bool useSDKLogin = false;
    // Separate from hasInitSdk below: CloseSDK clears that one and leaves this as it was, so the
    // two can differ until Reset.
    static inline bool initSDKOK = false;
    static inline bool isSDKSetAdressOK = false;
    static inline bool NoticeContralLoginServer = false;
    static inline std::string ChannelID_Long;
    static inline std::string PayChannelID;
    static inline bool initGameOK = false;
    static inline bool hasPlayedMoving = false;
    /// The account's user id, written by the login.
    static inline std::string UserUniqId;

    // One of two flags that start as true, with isSDKNeedPlayedMoving; Reset has to set them to
    // true again, not clear them with the rest.
    static inline bool isPZAllowLogin = true;
    static inline std::string PZLoginWarningStr;
    static inline std::string ServerListChannelID = "1";
    static inline bool ShowWeiChatShare = false;
    static inline bool UseLink = false;
    static inline bool ShowPlayerCenter = false;
    static inline bool ShowCustomerService = false;
    static inline bool ShowForum = false;
    static inline std::string ForumUrl;
    static inline bool isSDKNeedPlayedMoving = true;
    static inline float SDKDelay = 0;
    static inline int GameServerStartID = -1;
    static inline int GameServerEndID = -1;
    static inline std::string GameServerAdress;
    static inline std::string CurServerID;
    static inline std::string CurServerName;
    static inline bool hasInitSdk = false;

    /// Every field back to its first value.
    static void Reset();

    /// On success starts the login connection; on failure only warns.
    static void OnLogin(bool isSuccess, const std::string& failedMsg = "");
    /// Drops any connection, connects to the login server and, once connected, sends the first request.
    static void RizidiviZider();
    // Clears a single flag; the session id, the addresses and the chosen quality survive it, and
    // Reset is the call that drops those.
    static void CloseSDK() { hasInitSdk = false; }
    // Judged by the stored login name alone, so the answer does not depend on whether OnLogin has
    // run.
    static bool IsLogined();
    static bool IsGuestLogined();
    static std::string GetUserUniId() { return ""; }
    static std::string GetUserNickName() { return ""; }
    // Stores the level and applies nothing itself; readers have to ask GetGameQuality again after
    // a change.
    static void SetGameQuality(GameQuality quality);
    static GameQuality GetGameQuality() { return quality_; }
    static void ShowChooseServerPanel() {}

    static void OnCloseSDK(bool) {}
    static void SwitchAccount() {}
    static void Guest2Official() {}
    static void ModifyUserInfo() {}
    static void OnModifyUserInfo(bool) {}
    static void OnLogout(bool) {}
    static void OnRecharge(bool) {}
    static void EnterTradeRecord() {}
    static void SearchPayResult(const std::string&) {}
    static void OnSearchPayResult(bool, bool, const std::string&) {}
    static void EnterGameCenter() {}
    static void OnLeavePlatform(bool) {}
    static void NdCheckAppVersion() {}
    static void OnNdCheckAppVersion(int) {}

private:
    static inline GameQuality quality_ = GameQuality::PERFECT;
};

/// Channel ids of outside app stores.
struct OutputPlatformFroms {
    // The ids are text like ChannelId, so compare them as std::string; == between two const char*
    // values compares addresses, not characters.
    static constexpr const char* TongBuWangLuo = "1005";
    static constexpr const char* _91Zhushou = "1055";
    static constexpr const char* PPZhushou = "1058";
};

/// Names of SDK callbacks and keys of their payloads.
struct SDKConstants {
    // Each value repeats the end of its constant's name. Renaming a constant affects only the code
    // that uses it, while changing its text changes what is matched against the SDK's data.
    static constexpr const char* CALLBACK_METHOD_OnInitSDK = "OnInitSDK";
    static constexpr const char* CALLBACK_METHOD_OnCloseSDK = "OnCloseSDK";
    static constexpr const char* CALLBACK_METHOD_OnLogin = "OnLogin";
    static constexpr const char* CALLBACK_METHOD_OnLogout = "OnLogout";
    static constexpr const char* CALLBACK_METHOD_OnRegister = "OnRegister";
    static constexpr const char* CALLBACK_METHOD_OnPayProduct = "OnPayProduct";
    static constexpr const char* CALLBACK_METHOD_OnRecharge = "OnRecharge";
    static constexpr const char* CALLBACK_METHOD_OnImproveInformation = "OnImproveInformation";
    static constexpr const char* CALLBACK_METHOD_OnAppVersionUpdate = "OnAppVersionUpdate";

    static constexpr const char* KEY_CALLBACK_METHOD = "CallbackMethod";
    static constexpr const char* KEY_JSON_DATA = "data";
    static constexpr const char* KEY_USE_UID = "uid";
    static constexpr const char* KEY_TOKEN = "validateInfo";
    static constexpr const char* KEY_CHANNEL_ID = "channel_id";
    static constexpr const char* KEY_OPCODE = "opcode";
    // Differs from KEY_CHANNEL_ID by the missing underscore, so a lookup with one key does not
    // find a value stored under the other.
    static constexpr const char* KEY_CHANNEL_ID_IOS = "channelid";
    static constexpr const char* KEY_STATE_CODE = "state_code";
    static constexpr const char* KEY_VERIFYID = "verifyId";
    static constexpr const char* KEY_PLATFORM_NAME = "platformname";
    static constexpr const char* KEY_GOODS_DESCRIBE = "goodsDescribe";
    static constexpr const char* KEY_GOODS_ICON = "goodsIcon";
    static constexpr const char* KEY_GOODS_ID = "goodsId";
    static constexpr const char* KEY_GOODS_NAME = "goodsName";
    static constexpr const char* KEY_GOODS_NUMBER = "goodsNumber";
    static constexpr const char* KEY_GOODS_PRICE = "goodsPrice";
    static constexpr const char* KEY_GOODS_REGISTER_ID = "goodsRegisterId";
    static constexpr const char* KEY_GOODS_TYPE = "type";
    static constexpr const char* KEY_PAYMENT_ACCOUNT_ID = "type";
    static constexpr const char* KEY_PAYMENT_USER_ID = "type";
    static constexpr const char* KEY_PAYMENT_GOODS_REGISTER__ID = "type";
    static constexpr const char* KEY_PAYMENT_RECEIPT = "type";
    static constexpr const char* KEY_PAYMENT_ROLE_ID = "type";
    static constexpr const char* KEY_PAYMENT_GROUP_ID = "type";
    static constexpr const char* KEY_ERROR_CODE = "ErrorCode";
    static constexpr const char* KEY_USER_ID = "UserId";
    static constexpr const char* KEY_USER_SESSION_ID = "SessionId";
    static constexpr const char* KEY_USER_NICKNAME = "NickName";
    static constexpr const char* KEY_ORDER_ID = "OrderId";
    static constexpr const char* KEY_PRODUCT_ID = "ProductId";
    static constexpr const char* KEY_PRODUCT_NAME = "ProductName";
    static constexpr const char* KEY_PRODUCT_COUNT = "ProductCnt";
    static constexpr const char* KEY_PAY_MONEY = "PayMoney";
    static constexpr const char* KEY_PAY_DESCRIPTION = "PayDescription";
    static constexpr const char* KEY_PAY_CUSTOM_INFO = "CustomInfo";
};

class TJPlacement {
public:
    TJPlacement() = default;
};

}  // namespace online::publisher
