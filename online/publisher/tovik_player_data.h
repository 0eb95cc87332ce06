#pragma once

// What the client knows of the logged-in account and role on the publisher's servers: identity, server,
// server-time offset, the shop list and the hand-over of WeChat Pay and Alipay orders to the SDK. Never
// saved.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/publisher/event_manager.h"
#include "online/publisher/shop_list.h"

namespace online::publisher {

enum class UserDeviceMode { Android = 0, Apple = 1 };
enum PlayerGender { GENDER_MALE = 1, GENDER_FEMALE = 2, GENDER_BOY = 3, GENDER_GIRL = 4 };
enum CampType { CAMP_RANDOM = -1, ALLIED_POWERS = 1, AXIS_POWSERS = 2, NEUTRAL = 3, UNLIMIT = 4 };
enum EN_PlayerGetGameEvent_Type { EventPlayerLog = 1, EventWorldLog = 2 };

struct PlayerBasicData {
    std::optional<std::string> Name;
    std::optional<std::string> AvatarName;
    std::optional<std::string> FleetName;
    PlayerGender Gender{};
    std::optional<std::string> GenderName;
    int CountryID = 0;
    std::optional<std::string> CountryName;
    CampType CampID{};
    std::optional<std::string> CampName;
    int64_t CurrentExp = 0;
    int64_t PreCurrentExp = 0;
    int64_t NextLevelExp = 0;
    int LevelRole = 0;
};

/// The role's currencies; of the record's many counts only these have a reader here.
struct PlayerWealthData {
    int Money = 0;
    int PreMoney = 0;
    int GoldIngot = 0;
};

struct PlayerVipData {
    int Level = -1;
    int RechargeVal = 0;
    int NextLevelRechargeVal = 0;
    int NeedCoin = 0;
    int curCoin = 0;
    int LevelNeedCoin = 0;
};

struct PlayerModelNode {
    int ModelID = 0;
    bool Open = false;
};

struct PlayerModelData {
    void SetModelNode(int modelID, bool open);
    bool isModelOpen(int modelID) const;
    std::map<int, PlayerModelNode> ModelData;
};

struct PlayerEventData {
    EN_PlayerGetGameEvent_Type eventType = EventPlayerLog;
    std::map<int, std::string> eventContent;
    int minNum = 0;
    int maxNum = 0;
};

struct PlayerPayProduceWchatData {
    std::optional<std::string> partnerid, prepayid, package, noncestr;
    int64_t timestamp = 0;
    std::optional<std::string> sign, extData;
    bool isOK = false;
};

struct PlayerPayProduceAliData {
    std::optional<std::string> orderData;
    bool isOK = false;
};

struct VipPrivilegeData {};

class TovikPlayerData;

class PlayerDataPublisher : public EventManager::Publisher {
public:
    static constexpr const char* NAME = "PlayerData";
    static constexpr const char* EVENT_RevicePlayerWeiXinPay = "RevicePlayerWeiXinPay";
    static constexpr const char* EVENT_RevicePlayerAliPay = "RevicePlayerAliPay";

    std::string Name() const override { return NAME; }
    void OnEVENT_RevicePlayerWeiXinPay(TovikPlayerData* data) const {
        Notify(EVENT_RevicePlayerWeiXinPay, {data});
    }
    void OnEVENT_RevicePlayerAliPay(TovikPlayerData* data) const { Notify(EVENT_RevicePlayerAliPay, {data}); }
};

class TovikPlayerData {
public:
    struct WarshipAttributeBase {
        int ShipLife = 0;
        int ShipDefence = 0;
        int ShipAttack = 0;
        int ShipPower() const { return ShipLife + 4 * (ShipDefence + ShipAttack); }
    };

    int64_t FixedtimeNow() const { return Fixedtime; }
    void FixedtimeNow(int64_t value) { Fixedtime = value; }
    /// Seconds from now until the server time `nTimePoint`; negative once it has passed.
    int GetTime(int nTimePoint) const;
    /// From a role of the game server's create-player or enter-game answer.
    void UpdateFromServerData(int64_t currTime, int64_t roleId);
    template <class Role>
    void UpdateFromServerData(const Role& role) {
        UpdateFromServerData(role.currtime(), role.roleid());
    }

    /// Adds one entry per pay-table row, under its register id.
    void LoadLocalPayData();
    void UpdatePlayerGoodsDataFromBilling(const ShopListInfo* shopdata);
    void UpdatePlayerShopState(const std::string& register_id, int buyNum, int allBuyNum);
    void UpdatePlayerTotalBuyNum(int allBuyNum);

    /// Type 2 the world log, 1 the life log.
    void UpdatePlayerWorldEventData(int eventType, const std::string& content);
    bool GetSilverResult(int silver, bool openSilverBuy) const;
    bool GetCoinResult(int coin) const;
    std::string GetMoneyFormattedText() const;
    void DoPayWeiXin();
    void DoPayAliPay();

    int64_t PlayerID = 0;
    /// A secret of the session: never logged, shown or stored.
    std::string SessionKey;
    std::string PresentServerID;
    std::string PresentServerName;
    std::string PresentPlayerName;
    int PresentServerPort = 0;
    int PresentPlayerLv = 0;
    std::string PresentPlayerIcon;
    UserDeviceMode DeviceMode = UserDeviceMode::Android;
    PlayerBasicData BasicData;
    std::unique_ptr<PlayerWealthData> WealthData;
    PlayerVipData VipData;
    PlayerModelData MPlayerModelOpenData;
    int64_t Fixedtime = 0;
    PlayerPayProduceWchatData m_PayProduceOrderWchatData;
    PlayerPayProduceAliData m_PayProduceOrderAliData;
    PlayerEventData MPlayerWorldEventData;
    PlayerEventData MPlayerLifeEventData;
    ShopListManager MShopListManager;
    PlayerDataPublisher _mPublisher;
};

}  // namespace online::publisher
