// One level of the four school points: what it needs and what reaching it brings.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"
#include "game/state/club/shop_offers.h"

namespace game {

class SchoolPointLvUpData : public BaseData {
public:
    static constexpr int FLAG_NOTCHECK_LVUP = 16;
    static constexpr int PARAMI_FLAG = 0;
    static constexpr int PARAMI_MAX = 1;
    static constexpr int SCHOOLPOINTLVUP_EXESCRIPT_STUDY = 0;
    static constexpr int SCHOOLPOINTLVUP_EXESCRIPT_SPORTS = 1;
    static constexpr int SCHOOLPOINTLVUP_EXESCRIPT_PLAY = 2;
    static constexpr int SCHOOLPOINTLVUP_EXESCRIPT_NATURE = 3;
    static constexpr int SCHOOLPOINTLVUP_EXESCRIPT_MAX = 4;
    /// What each level above the first adds: club income, cheer maximum, percent of fees, percent of
    /// recovery.
    static constexpr Array<int, 4> SCHOOLPOINTLVUP_ADD_VALUE = {3000, 10, 20, 20};

    // Bits of PARAMI_FLAG: this kind's level-up has been carried out.
    static constexpr int FLAG_ACT_STUDY = 1;
    static constexpr int FLAG_ACT_SPORTS = 2;
    static constexpr int FLAG_ACT_PLAY = 4;
    static constexpr int FLAG_ACT_NATURE = 8;

    SchoolPointLvUpData() = default;
    explicit SchoolPointLvUpData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    static void Check_lvUp(bool isNotEventWindow = false);
    static int Get_needLvUpNum(int lv);
    static TenantData* Get_lvUpTenantData(int researchPointId, int lv);
    static int Get_schoolPointLvUp_addValue(int researchPointId, int lv);

    std::string name_;
    int needLvUpNum_ = 0;
    Array<Script, SCHOOLPOINTLVUP_EXESCRIPT_MAX> execsScripts_{};
    Array<ShopOffers, SCHOOLPOINTLVUP_EXESCRIPT_MAX> shopObjDatas_{};
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
