// An item for students, facilities or dormitory rooms, with the club's and the shop's stock of it.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/facilities/param_up.h"

namespace game {

// ParamUpTypes holds constants and no data, so inheriting it just lets members write PARAMUPTYPE_
// names unqualified. What one unit of the item gives and costs sits in the plain fields, while the
// running counts and marks sit in paramI_, addressed through the PARAMI_ indexes.
class ItemData : public BaseData, public ParamUpTypes {
public:
    // The flags are separate powers of two, so one integer can carry several at once: 4 and 32
    // together make 36. A new flag has to take the next free bit, 512.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_INIT_SELL = 2;
    static constexpr int FLAG_SALE_OF_ONETIME = 4;
    static constexpr int FLAG_GENERAL_ITEM = 8;
    static constexpr int FLAG_NOT_USE = 16;
    static constexpr int FLAG_NOT_SALE = 32;
    static constexpr int FLAG_DORMITORY_DEFAULTITEM = 64;
    static constexpr int FLAG_SOIL_KOUSHIEN = 128;
    static constexpr int FLAG_MEMORY_PHOTO = 256;
    // PARAMI_ values are positions in paramI_, and PARAMI_MAX gives that array its length. A new
    // slot goes before PARAMI_MAX, which then grows by one.
    static constexpr int PARAMI_HAVENUM = 0;
    static constexpr int PARAMI_RESTNUM = 1;
    static constexpr int PARAMI_BUYNUM = 2;
    // The association shop's catalogue takes the address of this slot and changes it in place. Its
    // helper finds the slot by this exact name on each kind of goods that carries a mark, so
    // renaming it here breaks that template.
    static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 3;
    static constexpr int PARAMI_GETINFO = 4;
    static constexpr int PARAMI_MAX = 5;
    static constexpr int HAVENUM_MAX = 99;
    static constexpr int SALETYPE_BUY = 0;
    static constexpr int SALETYPE_SELL = 1;
    static constexpr int XLS_BASEPARAMIDX_STRENGTH = 0;
    static constexpr int XLS_BASEPARAMIDX_ITEMLV = 1;
    static constexpr int XLS_BASEPARAMIDX_TYPE = 2;
    // The two digits in each name repeat its value, from 0 to 12 without a gap. Keep both in step
    // when adding a type.
    static constexpr int XLS_BASEPARAM_TYPE_00_FOOD_OKASHI = 0;
    static constexpr int XLS_BASEPARAM_TYPE_01_FOOD_FRUITS = 1;
    static constexpr int XLS_BASEPARAM_TYPE_02_FOOD_MEAL_LV1 = 2;
    static constexpr int XLS_BASEPARAM_TYPE_03_FOOD_MEAL_LV2 = 3;
    static constexpr int XLS_BASEPARAM_TYPE_04_FOOD_DRINK = 4;
    static constexpr int XLS_BASEPARAM_TYPE_05_GOODS_LV1 = 5;
    static constexpr int XLS_BASEPARAM_TYPE_06_GOODS_LV2 = 6;
    static constexpr int XLS_BASEPARAM_TYPE_07_GOODS_LV3 = 7;
    static constexpr int XLS_BASEPARAM_TYPE_08_GOODS_LV4 = 8;
    static constexpr int XLS_BASEPARAM_TYPE_09_RODOVOVI_GOODS_LV1 = 9;
    static constexpr int XLS_BASEPARAM_TYPE_10_RODOVOVI_GOODS_LV2 = 10;
    static constexpr int XLS_BASEPARAM_TYPE_11_RODOVOVI_GOODS_LV3 = 11;
    static constexpr int XLS_BASEPARAM_TYPE_12_OTHERS = 12;
    static constexpr int WORKI_ITEMUSE_JUMPCNT_PLUS = 0;
    static constexpr int WORKI_ITEMUSE_JUMPCNT_MINUS = 1;
    static constexpr int WORKI_ITEMUSE_MAX = 2;

    ItemData() = default;
    // Being explicit, it keeps a plain string from turning into an item unnoticed where an
    // ItemData is expected.
    explicit ItemData(const std::string& src);
    void Load(const std::string& src);
    // The special-row pointers below are null until this has run, so code that follows them
    // depends on it.
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static bool Is_existNewMark();
    static void Remove_newMark();

    void AddItem(int num = 1);
    void SubItem(int sub = 1);
    int GetPrice(int saleType) const;
    // The student has to be named, whereas the facility version below also accepts a call without
    // a facility. The list comes back by value, so the caller may change it freely.
    Vector<ParamUp> Get_paramUpList_player(const PlayerData* playerData, const ItemData* itemData = nullptr,
                                           int virtualDropNum = 0) const;
    Vector<ParamUp> Get_paramUpList_tenant(const Tenant* tenant = nullptr, const ItemData* itemData = nullptr,
                                           int virtualDropNum = 0) const;
    static int Get_plusNum_playerParamUp(int paramUpType, int value);
    static int Get_plusNum_tenantParamUp(int value);
    static bool Is_existGetMark();
    static void Remove_getMark();
    static bool IsExist_haveItem();
    // The test is against -1, not 0, because 0 is a usable row id. An item that was never given an
    // id keeps the default -1 and answers false.
    bool Is_trainingItemData() const { return trainingItemDataId_ != -1; }
    TrainingData* Get_trainingItemData() const;
    bool Is_foodItem() const;
    bool Is_goodsItem() const;
    int Get_dormitory_upKeepCost() const { return dormitoryCost_; }
    static void Proc_arriveItem();
    static ItemData* Get_itemData_fromWarPotensial(int warPotensial);

    // Special rows, found by Setting
    static inline ItemData* data_dormitoryDefaultItem = nullptr;
    // One pointer shared by the whole program, not one for each item. It is a plain pointer, so it
    // does not keep the row alive.
    static inline ItemData* data_soilKoushien = nullptr;
    static inline ItemData* data_memoryPhoto = nullptr;

    std::string name_;
    Vector<int> xls_baseParam_;
    Vector<int> xls_paramUpValue_player_;
    Vector<int> xls_paramUpValue_tenant_;
    // With five gains in front, the parameter numbered p stands at index 5 + p, and a full row has
    // 13 entries.
    Vector<int> paramUpValue_player_;  ///< Five experience gains, then the eight parameters.
    int playerRecoverRate_ = 0;
    Vector<int> paramUpValue_tenant_;  ///< By school-point kind.
    int icon_ = 0;
    int initHaveNum_ = 0;
    int rankKickTarget_ = 0;
    int dropRateValue_ = 0;
    int costType_ = 0;
    int price_ = 0;
    int dormitoryCost_ = 0;
    // A value of 25 thus stands for 2.5 percent.
    int arriveRate_ = 0;               ///< Per mille.
    Vector<int> associationShopInfo_;  ///< {cost type, price}
    int trainingItemDataId_ = -1;
    std::string explain_;
    Array<int, PARAMI_MAX> paramI_{};

    // Working values of the shop and item screens
    int value1_ = 0;  ///< The count chosen.
    // Slot 0 and slot 1 are named by the two WORKI_ITEMUSE_JUMPCNT_ constants, and both start at
    // zero.
    Array<int, WORKI_ITEMUSE_MAX> workI_{};
};

}  // namespace game
