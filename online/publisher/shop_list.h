#pragma once

// The catalogue of goods that can be bought through the publisher's SDK: the pay table's rows, completed by
// the goods list that the SDK delivers.

#include <optional>
#include <string>

#include "online/publisher/ordered_map.h"

namespace online::publisher {

struct ShopListInfo {
    std::optional<std::string> type;
    std::optional<std::string> goods_register_id;
    std::string goods_price = "0";
    std::string goods_number = "0";
    std::optional<std::string> goods_describe;
    std::string goods_id;
    std::optional<std::string> goods_icon;
    std::string goods_name;
    std::string goods_DanWei = "￥";
    int game_num = 0;
    int game_firstPayOtherNum = 0;
    int game_price = 0;
    std::optional<std::string> game_name;
    std::optional<std::string> game_icon;
    std::optional<std::string> game_firstPayStr;
    int game_general_id = 0;
    int game_FirstLibaoID = 0;
    std::optional<std::string> game_FirstLibaoDes;
    int game_dayget = 0;
    std::optional<std::string> game_firstPayReward;
    std::optional<std::string> game_firstPayDesc;
    int player_byNumber = 0;
};

class ShopListManager {
public:
    /// The first entry whose quantity, as decimal text, is `num`; null when none.
    ShopListInfo* GetShopInfo(const std::string& num);

    /// Keyed by register id.
    OrderedMap<std::string, ShopListInfo> shopListDictionary;
    bool IsHasFirstCharge = false;
};

}  // namespace online::publisher
