// The SDK's goods list, which completes the shop list that the pay table starts.

#include "online/publisher/debug.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/payload_fields.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/shop_list.h"

namespace online::publisher {
namespace {

/// Sets the field of a known key; false for another key.
bool SetField(ShopListInfo& info, const std::string& key, const std::string& value) {
    if (key == "type")
        info.type = value;
    else if (key == "goods_register_id")
        info.goods_register_id = value;
    else if (key == "goods_price")
        info.goods_price = value;
    else if (key == "goods_number")
        info.goods_number = value;
    else if (key == "goods_describe")
        info.goods_describe = value;
    else if (key == "goods_id")
        info.goods_id = value;
    else if (key == "goods_icon")
        info.goods_icon = value;
    else if (key == "goods_name")
        info.goods_name = value;
    else if (key == "goods_danwei")
        info.goods_DanWei = value;
    else
        return false;
    return true;
}

}  // namespace

void PZReceiver::PZGoodsListSuccessed(const std::string& argvs) {
    GameDataManager* store = Globals::Instance().MGameDataManager;
    if (!store) return;
    TovikPlayerData& actor = *store->MActorData;
    actor.MShopListManager.shopListDictionary.Clear();
    // Entries are split at every '&' of the separator "&&&"; the empty pieces between are skipped.
    for (const std::string& piece : SplitAt(argvs, majorDelimiter.front())) {
        if (piece.empty()) continue;
        ShopListInfo info;
        for (const std::string& item : SplitAt(piece, assignDelimiter1.front())) {
            const auto pair = SplitAt(item, assignDelimiter2.front());
            if (pair.size() != 2 || !SetField(info, pair[0], pair[1]))
                Debug::Log("goods item skipped: ", item);
        }
        actor.UpdatePlayerGoodsDataFromBilling(&info);
    }
    Debug::LogWarning(argvs);
}

}  // namespace online::publisher
