/*
 * Keeps the account's server clock, shop list, event logs and wealth checks up to date from server
 * and billing data. The shop list starts from the local pay table, loaded on first use, and
 * billing data then fills in or re-keys its entries. Server time is held as an offset from the
 * device's uptime, so remaining times can be worked out without asking the server again. Payment
 * orders wait behind an isOK flag and are handed to the payment SDK once.
 */
#include "online/publisher/tovik_player_data.h"

#include "online/publisher/data_table_manager.h"
#include "online/publisher/event_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/help_util.h"
#include "online/publisher/talking_data_ga.h"

namespace online::publisher {
namespace {

int64_t WholeSecondsSinceStartup() {
    return static_cast<int64_t>(RealtimeSinceStartup());
}

// Takes just what the pay table knows; goods_id, goods_price and the other billing fields keep
// their defaults until UpdatePlayerGoodsDataFromBilling fills them.
ShopListInfo FromPayRow(const PayObject& row) {
    ShopListInfo info;
    info.goods_register_id = row.goods_register_id;
    info.game_num = row.game_num;
    info.game_firstPayOtherNum = row.game_firstPayOtherNum;
    info.game_price = row.game_price;
    info.game_name = row.game_name;
    info.game_icon = row.game_icon;
    info.game_firstPayStr = row.game_firstPayStr;
    info.game_general_id = row.game_general_id;
    info.game_FirstLibaoID = row.game_FirstLibaoID;
    info.game_FirstLibaoDes = row.game_FirstLibaoDes;
    info.game_dayget = row.game_dayget;
    info.game_firstPayReward = row.game_firstPayReward;
    info.game_firstPayDesc = row.game_firstPayDesc;
    return info;
}

}  // namespace

// Compares as text, so "060" does not match a game_num of 60; the first match wins. The result
// points into the dictionary and must not be used after that entry is removed.
ShopListInfo* ShopListManager::GetShopInfo(const std::string& num) {
    for (auto& [key, info] : shopListDictionary) {
        if (std::to_string(info.game_num) == num) return &info;
    }
    return nullptr;
}

void PlayerModelData::SetModelNode(int modelID, bool open) {
    PlayerModelNode& node = ModelData[modelID];
    node.ModelID = modelID;
    node.Open = open;
}

bool PlayerModelData::isModelOpen(int modelID) const {
    const auto found = ModelData.find(modelID);
    return found != ModelData.end() && found->second.Open;
}

// If the server time was 1000 at uptime 40, Fixedtime is 960; at uptime 50 the point 1060 gives
// 1060 - 50 - 960 = 50 seconds. The subtraction is unsigned, so an overflow wraps instead of being
// undefined.
int TovikPlayerData::GetTime(int nTimePoint) const {
    const auto sinceStartup = static_cast<int32_t>(WholeSecondsSinceStartup());
    return static_cast<int32_t>(static_cast<uint32_t>(nTimePoint) - static_cast<uint32_t>(sinceStartup) -
                                static_cast<uint32_t>(Fixedtime));
}

void TovikPlayerData::UpdateFromServerData(int64_t currTime, int64_t roleId) {
    Fixedtime = currTime - WholeSecondsSinceStartup();
    PlayerID = roleId;
    DeviceMode = UserDeviceMode::Android;
}

void TovikPlayerData::LoadLocalPayData() {
    DataTableManager* tables = Globals::Instance().MDataTableManager;
    const PayConfig* pay = tables ? tables->GetConfig<PayConfig>() : nullptr;
    if (!pay) return;
    // Both callers here load only into an empty dictionary, so the rows are not added twice; an
    // unavailable table leaves it empty and the next call tries again.
    for (const auto& [registerId, row] : pay->_mTaskObjectDic) {
        MShopListManager.shopListDictionary.Add(registerId, FromPayRow(row));
    }
}

void TovikPlayerData::UpdatePlayerGoodsDataFromBilling(const ShopListInfo* shopdata) {
    if (!shopdata) return;
    auto& shop = MShopListManager.shopListDictionary;
    if (shop.Empty()) LoadLocalPayData();
    const std::string type = shopdata->type.value_or("");
    const bool appStore = type == "appstore";
    if (appStore || type == "googleplay") {
        // A missing register id is looked up as "" and then refused, even if an entry sits under
        // that key.
        ShopListInfo* entry = shop.Find(shopdata->goods_register_id.value_or(""));
        if (!entry || !shopdata->goods_register_id) return;
        entry->goods_id = shopdata->goods_id;
        entry->goods_describe = shopdata->goods_describe;
        entry->goods_name = shopdata->goods_name;
        entry->goods_price = shopdata->goods_price;
        entry->goods_DanWei = appStore ? shopdata->goods_DanWei : "";
        entry->goods_icon = entry->game_icon;
        entry->goods_number = std::to_string(entry->game_num);
        return;
    }
    if (type == "vchat" || type == "zhifubao") return;

    ShopListInfo* entry = MShopListManager.GetShopInfo(shopdata->goods_number);
    if (!entry) return;
    // Another goods already under the new register id keeps its place; this one stays where it was.
    const std::string newKey = shopdata->goods_register_id.value_or("");
    if (!shopdata->goods_register_id || (newKey != entry->goods_register_id && shop.Contains(newKey))) return;
    // Copied first, because entry points into the dictionary and is gone after Remove. The old key
    // also has to go before the Add, since newKey may equal it.
    ShopListInfo moved = *entry;
    moved.goods_id = shopdata->goods_id;
    moved.goods_describe = shopdata->goods_describe;
    moved.goods_icon = shopdata->goods_icon;
    moved.goods_name = shopdata->goods_name;
    moved.goods_number = shopdata->goods_number;
    moved.goods_price = shopdata->goods_price;
    shop.Remove(entry->goods_register_id.value_or(""));
    moved.goods_register_id = newKey;
    shop.Add(newKey, std::move(moved));
}

void TovikPlayerData::UpdatePlayerShopState(const std::string& register_id, int buyNum, int allBuyNum) {
    if (MShopListManager.shopListDictionary.Empty()) LoadLocalPayData();
    if (ShopListInfo* entry = MShopListManager.shopListDictionary.Find(register_id))
        entry->player_byNumber = buyNum;
    // The flag is only raised here: a total of 0 does not clear it, and an unknown register id
    // does not stop it from being set.
    if (allBuyNum > 0) MShopListManager.IsHasFirstCharge = true;
}

void TovikPlayerData::UpdatePlayerTotalBuyNum(int allBuyNum) {
    if (allBuyNum > 0) MShopListManager.IsHasFirstCharge = true;
}

void TovikPlayerData::UpdatePlayerWorldEventData(int eventType, const std::string& content) {
    PlayerEventData* log = eventType == EventWorldLog    ? &MPlayerWorldEventData
                           : eventType == EventPlayerLog ? &MPlayerLifeEventData
                                                         : nullptr;
    if (!log) return;
    // Counted up first, so the first line of an empty log gets key 1 and maxNum is the key of the
    // newest line.
    ++log->maxNum;
    log->eventContent.emplace(log->maxNum, content);
}

// Missing wealth data counts as 0, so a price of 0 passes and a price of 1 fails until the data is
// there.
bool TovikPlayerData::GetSilverResult(int silver, bool) const {
    return (WealthData ? WealthData->Money : 0) >= silver;
}

bool TovikPlayerData::GetCoinResult(int coin) const {
    return (WealthData ? WealthData->GoldIngot : 0) >= coin;
}

std::string TovikPlayerData::GetMoneyFormattedText() const {
    return HelpUtil::GetMoneyFormattedText(WealthData ? WealthData->Money : 0);
}

void TovikPlayerData::DoPayWeiXin() {
    PlayerPayProduceWchatData& pay = m_PayProduceOrderWchatData;
    if (!pay.isOK) return;
    // Cleared before the hand-over, so a second call does nothing until the flag is set again for
    // a new order.
    pay.isOK = false;
    TalkingDataGA::startPayment_WeiXin(pay.partnerid.value_or(""), pay.prepayid.value_or(""),
                                       pay.package.value_or(""), pay.noncestr.value_or(""), pay.timestamp,
                                       pay.sign.value_or(""), pay.extData.value_or(""));
}

void TovikPlayerData::DoPayAliPay() {
    PlayerPayProduceAliData& pay = m_PayProduceOrderAliData;
    if (!pay.isOK) return;
    pay.isOK = false;
    TalkingDataGA::startPayment_Taobao(pay.orderData.value_or(""));
}

}  // namespace online::publisher
