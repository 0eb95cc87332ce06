#pragma once

// The component through which the publisher's SDK talks back: it calls the receiver's operations by name
// with one text. Besides the callbacks it loads the pending pay orders when it starts, retries the paid
// ones, and asks the publisher's option service what the title screen offers.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "online/publisher/ordered_map.h"
#include "platform/scene.h"

namespace online::publisher {

struct ShopListInfo;

/// One pay order.
struct PayStruct {
    static constexpr int STATUS_ORDERED = 1;
    static constexpr int STATUS_PAID = 2;
    static constexpr int STATUS_FINISHED = 3;
    static constexpr int APPFLAG_ANDROID_STORE = 1;
    static constexpr int APPFLAG_APP_STORE = 2;

    std::string orderID;
    std::string roleID;
    int status = 0;
    std::string productID;
    std::string serverID;
    std::string channelId;
    std::string gPackageName;
    std::string gPurchaseToken;
    std::string gSignature;
    std::string appReceipt;
    int appflag = 0;
};

/// What the text of "PayStoreData" holds: its orders in the stored order, finished ones included, and how
/// many of its lines are no order, cut short or broken in two.
struct PayStoreReading {
    std::vector<PayStruct> orders;
    int unreadableLines = 0;
};

class PZReceiver : public platform::Component {
public:
    /// The preference that mirrors the pending orders.
    static constexpr const char* PAY_STORE_KEY = "PayStoreData";
    static constexpr float WaitTimeToGetMoney = 18.0f;

    const std::string AliPay = "10";
    const std::string vChatPay = "11";
    const std::string GooglePay = "12";
    const std::string ApplePay = "13";
    bool isStartGetGameOptions = false;
    OrderedMap<std::string, PayStruct> M_PayDataDIC;
    bool _BSDKApplicationQuit = false;
    const std::string majorDelimiter = "&&&";
    const std::string assignDelimiter1 = "\n";
    const std::string assignDelimiter2 = ":";
    float m_waitTimeGetMoney = 0;
    static inline bool is_Event_open_game = false;

    void Start() override { InitPayOrderDataFromLocalStorage(); }
    void Update() override;
    bool ReceiveMessage(const std::string& method, const std::string& argument) override;

    // Start, login and server list.
    void PZ_InitFinished(const std::string& payload);
    void SetSDKVerison(const std::string& version);
    void PZ_IfUseSDKLogin(const std::string& payload);
    void PZ_SDKNoPlayerMovie(const std::string& payload);
    void PZ_SetServerListChannelID(const std::string& channelId);
    void PZ_SetServerListURLStr(const std::string& reply);
    void CheckGameHttpOptionsCall(const std::string& payload);
    void PZ_Login(const std::string& payload);
    void AndroidLogin(const std::string& payload);
    void IOSLogin(const std::string& payload);
    void PZ_Logout(const std::string& payload);
    void SetPlatformName(const std::string& name);
    void SetChannelIDLong(const std::string& text);
    void SetDeviceToken(const std::string& token);
    void SetGameServersRange(const std::string& range);
    void ShowWeiChatShare(const std::string& flag);
    void ShowForun(const std::string& url);
    void IOS_setGameSetting(const std::string& payload);
    void AppEnterBackground();
    void NeedCallSDKQuit();
    void DoSDKCallQuit();
    void DoApplicationQuit() { _BSDKApplicationQuit = true; }
    void PZ_SaveScordCallBack(const std::string& payload);
    void PZ_GetScordCallBack(const std::string& payload);
    void PZ_GetScordSuccess(const std::string& path);

    // Pay orders.
    void PZ_SetPayChannelID(const std::string& channelId);
    void AndroidPaySucess(const std::string& payload);
    void IOSPaySucess(const std::string& payload);
    void PZpaymentSuccessed(const std::string& payload);
    void PZpaymentFailed(const std::string& payload);
    void InitPayOrderDataFromLocalStorage();
    void GetPayOrderIDSucess(const std::string& orderID, const std::string& goods_id);
    /// The order id of the order that the payment filled, or "" when none.
    std::string ClientPaySucess(const std::string& goods_id, const std::string& packageName,
                                const std::string& purchaseToken, const std::string& appSignature,
                                const std::string& appReceipt, int appflag);
    void FinishPayOrder(const std::string& orderID);
    void updatePayOrderData(const PayStruct& ps);
    void ReFlashPayLocalStorage();
    void RetryToGetPayItem();
    /// The reading of the stored orders, whatever the text.
    static PayStoreReading ReadPayStore(const std::string& text);
    /// Set when the stored orders could not be read, or were damaged and could not be kept aside: the file is
    /// then left as it is for a start that can read it, and nothing is written over it.
    bool payStoreLeftAsIs = false;
    /// Keeps a damaged store aside, logs it and tells the player; false when it could not be kept.
    bool KeepDamagedPayStore(const std::string& file, const std::string& damage);
    void TellPayStoreLeftAsIs(const std::string& fault);

    // Goods list.
    void PZGoodsListSuccessed(const std::string& argvs);

    /// Starts one option check, stepped once a frame until it ends.
    void CheckGameHttpOptions(const std::string& gameid, const std::string& channelid);

    /// Takes the option service's answer; an answer short of a key, or no JSON, changes nothing.
    static void ApplyGameOptions(const std::string& answer);
    /// The site address that the option reply gave, if it is one the game may open.
    static bool IsOpenableSite(const std::string& url);
};

}  // namespace online::publisher
