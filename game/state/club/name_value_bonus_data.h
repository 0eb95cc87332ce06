// A reward granted once, when the club has become well enough known.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"
#include "game/state/club/shop_offers.h"

namespace game {

class NameValueBonusData : public BaseData {
public:
    static constexpr int FLAG_NOT_ASSOCIATIONSHOP = 2;
    static constexpr int PARAMI_FLAG = 0;
    static constexpr int PARAMI_MAX = 1;
    /// Bit of PARAMI_FLAG: the reward has been granted.
    static constexpr int FLAG_ACT_LVUP = 1;

    NameValueBonusData() = default;
    explicit NameValueBonusData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    static void Check_nameValueBonusGet(bool isNotEventWindow = false);

    std::string name_;
    Script termsScript_;
    Script execsScripts_;
    ShopOffers shopObjDatas_{};
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
