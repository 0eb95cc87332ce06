#include "game/state/facilities/item_data.h"

#include <set>

#include "tests/support/game/saved_bytes.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using Item = StudentTest;

TEST_F(Item, KeepsItsStockBetweenNoneAndNinetyNineAndSavesIt) {
    ItemData item(
        "2\tTowel\t40&0&5\t\t\t0&0&0&0&0&3\t10\t1&0&2&0\t7\t0\t0\t0\t0\t95\t30\t250\t1&20\t-1\tDry\t8");
    item.NewGame();
    EXPECT_EQ(item.state_, ItemData::STATE_UNFINDED);
    EXPECT_EQ(item.GetPrice(ItemData::SALETYPE_SELL), 9);
    item.AddItem(97);
    item.AddItem(5);
    EXPECT_EQ(item.paramI_[ItemData::PARAMI_HAVENUM], 99);

    const Bytes bytes = SavedBytes(item);
    ASSERT_EQ(bytes.size(), 23u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), (Bytes{0, 1, 1, 0, 0, 0, 99}));
    ItemData loaded;
    LoadBytes(loaded, bytes);
    loaded.SubItem(100);
    EXPECT_EQ(loaded.paramI_[ItemData::PARAMI_HAVENUM], 0);
    EXPECT_TRUE(loaded.IsNew());
}

TEST_F(Item, ListsLevelRaisesThenParameterRaises) {
    ItemData& item = apdat.itemData_[0];
    item.paramUpValue_player_ = {0, 60, 0, 0, 0, 0, 0, 7};
    const Vector<ParamUp> raises = item.Get_paramUpList_player(nullptr);
    ASSERT_EQ(raises.Size(), 2);
    EXPECT_EQ((Array{raises[0].type, raises[0].paramId, raises[0].value}), (Array{1, 1, 60}));
    EXPECT_EQ((Array{raises[1].type, raises[1].paramId, raises[1].value}), (Array{2, 2, 7}));
}

TEST_F(Item, ArrivesOftenerWithFameAndOnlyWhenFoundAndForSale) {
    for (int i = 0; i < 2; ++i) AddRow(apdat.itemData_).state_ = ItemData::STATE_FINDED;
    for (ItemData& item : apdat.itemData_) item.arriveRate_ = 1000;
    apdat.itemData_[3].flag_ = ItemData::FLAG_NOT_SALE;
    const struct { int fame, stock; } cases[] = {{9000, 17}, {1500, 10}, {0, 3}};
    for (const auto& c : cases) {
        udat.nameValueArea_[0] = udat.paramI_[UserData::PARAMI_TEAMPARAM_NAMEVALUE] = c.fame;
        ItemData::Proc_arriveItem();
        for (const ItemData& item : apdat.itemData_) {
            EXPECT_EQ(item.paramI_[ItemData::PARAMI_RESTNUM], item.id_ == 2 ? c.stock : 0) << c.fame;
        }
    }
}

TEST_F(Item, GiftsComeFromTheGiversLevelAndThoseJustBelow) {
    // Two items to a level, the strongest first: ids 2 and 3 are level 10, ids 22 and 23 level 0.
    for (int strength = 22; strength > 0; --strength) {
        ItemData& item = AddRow(apdat.itemData_);
        item.flag_ = ItemData::FLAG_GENERAL_ITEM;
        item.xls_baseParam_ = {strength, 0, 0};
    }
    ItemData::Setting();
    const struct { int potential, firstId, lastId; } cases[] = {{1234, 2, 11}, {150, 20, 23}, {-50, 22, 23}};
    for (const auto& c : cases) {
        std::set<int> ids;
        for (int draw = 0; draw < 400; ++draw)
            ids.insert(ItemData::Get_itemData_fromWarPotensial(c.potential)->id_);
        EXPECT_EQ(*ids.begin(), c.firstId) << c.potential;
        EXPECT_EQ(*ids.rbegin(), c.lastId) << c.potential;
    }
}

}  // namespace
}  // namespace game
