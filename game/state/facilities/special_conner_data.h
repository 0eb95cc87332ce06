// A special corner: two or three facility types that raise each other when they stand together.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

class SpecialConnerData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_NOT_USE = 2;
    static constexpr int PARAMI_CHECKVALUE = 0;
    static constexpr int PARAMI_MAX = 1;
    /// PARAMI_CHECKVALUE once all of three, or of two, members are matched.
    static constexpr int CH_VALUE1 = 7;
    static constexpr int CH_VALUE2 = 3;

    struct Bonus {
        int tenantParamId = 0;
        int value = 0;
    };

    SpecialConnerData() = default;
    explicit SpecialConnerData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static bool IsExistNew();
    static void RemoveNew();

    static void Proc_update_specialConnerData(bool effect, Tenant* buildTenant);
    static bool Check_specialConnerData_start(Tenant& tenant, SpecialConnerData& specialConnerData);
    bool Is_buildAble() const;
    bool Is_alreadyBuild() const;
    Vector<Bonus> Get_bonusList() const;
    int Get_bonus_tenantParamId() const;
    int Get_bonus_tenantParamValue() const;
    int Get_drawBonusInfo(Graphics& g) const;
    void Draw_bonusInfo(Graphics& g, int ox, int oy, int anchor) const;

    std::string name_;
    Vector<int> tenant_;          ///< Three facility types; the last may be -1.
    Vector<int> tenantEffValue_;  ///< By Tenant::TENANTPARAM_ index.
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
