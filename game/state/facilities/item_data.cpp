/*
 * Loads the items, tracks how many the club holds, and works out what they give and where they
 * come from. Setting must follow the loading of the whole table, since it ranks the general items
 * against each other and the gift draw depends on those levels. Stock, shop supply and marks live
 * in paramI_, which NewGame resets and Serialize and Deserialize pass on. The raise lists start
 * from table values and are adjusted only when a player or tenant is given.
 */
#include "game/state/facilities/item_data.h"

#include <algorithm>
#include <utility>

#include "framework/base/log.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/player_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

// Levels run from 0 to this value inclusive, hence the + 1 when they are shared out.
constexpr int ITEMLV_MAX = 10;
constexpr int WAR_POTENTIAL_PER_LV = 100;
/// A gift is drawn from lower levels too, until there are this many to choose from.
constexpr int GIFT_CHOICES = 10;
// Every gift has the same weight, so the draw is even.
constexpr int GIFT_WEIGHT = 10;
constexpr int BUY_BACK_DIVISOR = 10;
// Tenths, so a favourite item counts 1.6 times.
constexpr int FAVOURITE_TENTHS = 16;

// Deliveries to the shop each month, from no fame to FAME_FULL
constexpr int DELIVERIES_MIN = 3;
constexpr int DELIVERIES_MAX = 17;
constexpr int FAME_FULL = 3000;

// The raises that earn a second and a third plus mark
constexpr Array LV_PLUS_STEPS = {60, 90};
constexpr Array STATUS_PLUS_STEPS = {5, 15};
constexpr Array TENANT_PLUS_STEPS = {4, 10};

Table<ItemData>& Items() {
    return AppData::GetInstance().itemData_;
}

bool AnyItem(auto matches) {
    for (const ItemData& item : Items()) {
        if (matches(item)) return true;
    }
    return false;
}

// Gives 1 to 3 marks, with each threshold included: against 60 and 90, a value of 59 earns one, 60
// two and 90 three. Even 0 earns one.
int PlusMarks(const Array<int, 2>& steps, int value) {
    return 1 + (value >= steps[0]) + (value >= steps[1]);
}

// Levels follow rank, not the size of the strength value, which spreads the items evenly whatever
// their numbers are.
void RankGeneralItems() {
    Vector<ItemData*> items;
    for (ItemData& item : Items()) {
        if (item.Check(ItemData::FLAG_GENERAL_ITEM)) items.Add(&item);
    }
    // Captures the list by reference, so it sees the swaps made during the sort.
    const auto strength = [&](int i) {
        return items[i]->xls_baseParam_[ItemData::XLS_BASEPARAMIDX_STRENGTH];
    };
    // Sorts ascending; after pass i the weakest remaining item stands at i. Only pointers move, so
    // the table rows keep their places and ids.
    for (int i = 0; i < items.Size() - 1; ++i) {
        for (int j = items.Size() - 1; j > i; --j) {
            if (strength(j) < strength(i)) std::swap(items[i], items[j]);
        }
    }
    for (int i = 0; i < items.Size(); ++i) {
        // With 22 items each level gets two; with 5 the levels are 0, 2, 4, 6 and 8. The result
        // stays below 11 because i is less than the size, and an empty list never reaches the
        // division.
        items[i]->xls_baseParam_[ItemData::XLS_BASEPARAMIDX_ITEMLV] = (ITEMLV_MAX + 1) * i / items.Size();
    }
}

}  // namespace

ItemData::ItemData(const std::string& src) {
    Load(src);
}

void ItemData::Load(const std::string& src) {
    // Reads must follow the table's column order. The level entry in xls_baseParam_ is later
    // overwritten for general items by Setting.
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    xls_baseParam_ = line.NextInts();
    xls_paramUpValue_player_ = line.NextInts();
    xls_paramUpValue_tenant_ = line.NextInts();
    paramUpValue_player_ = line.NextInts();
    playerRecoverRate_ = line.NextInt();
    paramUpValue_tenant_ = line.NextInts();
    icon_ = line.NextInt();
    initHaveNum_ = line.NextInt();
    rankKickTarget_ = line.NextInt();
    dropRateValue_ = line.NextInt();
    costType_ = line.NextInt();
    price_ = line.NextInt();
    dormitoryCost_ = line.NextInt();
    arriveRate_ = line.NextInt();
    associationShopInfo_ = line.NextInts();
    trainingItemDataId_ = line.NextInt();
    explain_ = (Language::English() ? "<po=cm>" : "") + line.NextText();
    flag_ = line.NextInt();
}

void ItemData::Setting() {
    RankGeneralItems();
    data_dormitoryDefaultItem = Items().LastWithFlag(FLAG_DORMITORY_DEFAULTITEM);
    data_soilKoushien = Items().LastWithFlag(FLAG_SOIL_KOUSHIEN);
    data_memoryPhoto = Items().LastWithFlag(FLAG_MEMORY_PHOTO);
}

void ItemData::Init() {
    ResetState();
    paramI_ = {};
}

void ItemData::NewGame() {
    Init();
    // Has to come after Init, which clears paramI_.
    paramI_[PARAMI_HAVENUM] = initHaveNum_;
    if (Check(FLAG_INIT) || initHaveNum_ > 0) ChangeState(STATE_FINDED);
    // ChangeState goes through the marking step, so the mark is cleared last to keep starting
    // items from showing as new.
    new_ = false;
}

void ItemData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void ItemData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void ItemData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

// Marks and stock

bool ItemData::Is_existNewMark() {
    // An item marked new but no longer in stock does not count.
    return AnyItem([](const ItemData& item) { return item.new_ && item.paramI_[PARAMI_HAVENUM] > 0; });
}

void ItemData::Remove_newMark() {
    Items().RemoveNewMarks();
}

bool ItemData::Is_existGetMark() {
    return AnyItem([](const ItemData& item) { return item.paramI_[PARAMI_GETINFO] == 1; });
}

void ItemData::Remove_getMark() {
    for (ItemData& item : Items()) item.paramI_[PARAMI_GETINFO] = 0;
}

bool ItemData::IsExist_haveItem() {
    return AnyItem([](const ItemData& item) { return item.paramI_[PARAMI_HAVENUM] > 0; });
}

void ItemData::AddItem(int num) {
    // Anything above HAVENUM_MAX is lost without notice to the caller.
    paramI_[PARAMI_HAVENUM] = std::min(paramI_[PARAMI_HAVENUM] + num, HAVENUM_MAX);
    if (state_ == STATE_UNFINDED) ChangeState(STATE_FINDED);
}

void ItemData::SubItem(int sub) {
    // Taking 5 from a stock of 3 leaves 0 and reports nothing, so callers that need the full
    // amount must check first. The item stays found at 0.
    paramI_[PARAMI_HAVENUM] = std::max(paramI_[PARAMI_HAVENUM] - sub, 0);
}

int ItemData::GetPrice(int saleType) const {
    // Any type other than SALETYPE_BUY gets a tenth, rounded down: 95 gives 9, and a price under
    // 10 gives 0.
    return saleType == SALETYPE_BUY ? price_ : price_ / BUY_BACK_DIVISOR;
}

// What an item does

Vector<ParamUp> ItemData::Get_paramUpList_player(const PlayerData* playerData, const ItemData* itemData,
                                                 int virtualDropNum) const {
    // Without a player the list holds plain table values. A player alone applies the first
    // conversion; the item conversion and favourite bonus need itemData too.
    Vector<ParamUp> raises;
    for (int i = 0; i < paramUpValue_player_.Size(); ++i) {
        int value = paramUpValue_player_[i];
        if (value == 0) continue;
        // Level gains are added as they are, untouched by conversion or bonus.
        if (i < PlayerData::LVPARAMIDX_MAX) {
            raises.Add({PARAMUPTYPE_LVPARAM, i, value});
            continue;
        }
        const int statusId = i - PlayerData::LVPARAMIDX_MAX;
        if (playerData) value = playerData->Convert_paramUpValue(statusId, value);
        if (playerData && itemData) {
            value = playerData->Convert_paramUpValue_item(*itemData, value, virtualDropNum);
            // Whole-number arithmetic turns 7 into 11. The floor of 1 keeps a favourite from
            // giving nothing when conversion has brought the value to 0.
            if (playerData->favor_itemDataId_ == id_) value = std::max(value * FAVOURITE_TENTHS / 10, 1);
        }
        raises.Add({PARAMUPTYPE_STATUSPARAM, statusId, value});
    }
    return raises;
}

Vector<ParamUp> ItemData::Get_paramUpList_tenant(const Tenant* tenant, const ItemData* itemData,
                                                 int virtualDropNum) const {
    // Unlike the player list this keeps zeros, so entry n is always kind n.
    Vector<ParamUp> raises;
    for (int kind = 0; kind < paramUpValue_tenant_.Size(); ++kind) {
        int value = paramUpValue_tenant_[kind];
        if (tenant)
            value = tenant->Convert_paramUpValue(UserData::CONVERT_RESEARCHP_TO_TENANTPARAMID[kind], value);
        // Works on the result of the first conversion, so the order matters.
        if (tenant && itemData) value = tenant->Convert_paramUpValue_item(*itemData, value, virtualDropNum);
        raises.Add({PARAMUPTYPE_TENANTPARAM, kind, value});
    }
    return raises;
}

int ItemData::Get_plusNum_playerParamUp(int paramUpType, int value) {
    return PlusMarks(paramUpType == PARAMUPTYPE_LVPARAM ? LV_PLUS_STEPS : STATUS_PLUS_STEPS, value);
}

int ItemData::Get_plusNum_tenantParamUp(int value) {
    return PlusMarks(TENANT_PLUS_STEPS, value);
}

TrainingData* ItemData::Get_trainingItemData() const {
    // The check comes first so that trainingItemDataId_ is used as an index only for training
    // items.
    return Is_trainingItemData() ? &AppData::GetInstance().trainingData_[trainingItemDataId_] : nullptr;
}

bool ItemData::Is_foodItem() const {
    const int type = xls_baseParam_[XLS_BASEPARAMIDX_TYPE];
    // Relies on the food types being consecutive numbers; a new one must fall inside this range.
    // Is_goodsItem does the same with its own range.
    return type >= XLS_BASEPARAM_TYPE_00_FOOD_OKASHI && type <= XLS_BASEPARAM_TYPE_04_FOOD_DRINK;
}

bool ItemData::Is_goodsItem() const {
    const int type = xls_baseParam_[XLS_BASEPARAMIDX_TYPE];
    return type >= XLS_BASEPARAM_TYPE_05_GOODS_LV1 && type <= XLS_BASEPARAM_TYPE_11_RODOVOVI_GOODS_LV3;
}

// Where items come from

void ItemData::Proc_arriveItem() {
    Log::Info("Restocking the shop");
    // Unsold supply is dropped, so stock does not build up between restocks.
    for (ItemData& item : Items()) item.paramI_[PARAMI_RESTNUM] = 0;
    const int fame = UserData::GetInstance().Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE);
    const int deliveries = GameUtil::RateConvert(fame, 0, FAME_FULL, DELIVERIES_MIN, DELIVERIES_MAX, true);
    for (int delivery = 0; delivery < deliveries; ++delivery) {
        for (ItemData& item : Items()) {
            if (item.state_ != STATE_FINDED || item.Check(FLAG_NOT_SALE)) continue;
            // A chance in a thousand, rolled separately for each delivery: a rate of 250 over 8
            // deliveries brings 2 on average, and never more than 8.
            if (GameUtil::Random(1000) < item.arriveRate_) ++item.paramI_[PARAMI_RESTNUM];
        }
    }
}

ItemData* ItemData::Get_itemData_fromWarPotensial(int warPotensial) {
    Vector<ItemData*> gifts;
    // 350 gives level 3; values beyond the scale are held to 0 or 10.
    int level = AppData::Clamp(warPotensial / WAR_POTENTIAL_PER_LV, 0, ITEMLV_MAX);
    // Whole levels are added, so the list can pass GIFT_CHOICES. It can also stay shorter if level
    // 0 is reached first.
    for (; level >= 0 && gifts.Size() < GIFT_CHOICES; --level) {
        for (ItemData& item : Items()) {
            if (item.Check(FLAG_GENERAL_ITEM) && item.xls_baseParam_[XLS_BASEPARAMIDX_ITEMLV] == level)
                gifts.Add(&item);
        }
    }
    // Reached when no general item has a level this low; callers must handle null.
    if (gifts.IsEmpty()) return nullptr;
    // With 12 gifts the roll is 0 to 119, and 57 picks index 5.
    return gifts[GameUtil::Random(gifts.Size() * GIFT_WEIGHT) / GIFT_WEIGHT];
}

}  // namespace game
