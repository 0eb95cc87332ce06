/*
 * Reads item rows from tab-separated text and from the shared table apdat.itemData_, then checks
 * stock, prices, raises, shop arrivals, levels, gifts and menu marks. The fixture starts with two
 * rows, so rows added by a test get ids from 2 on. Setting works out the general items' levels and
 * the keepsake pointers from the whole table, so the rows have to be filled before it is called.
 */
#include "game/state/facilities/item_data.h"

#include <atomic>
#include <set>

#include "framework/text/language.h"

#include "tests/support/game/saved_bytes.h"
#include "tests/support/game/student_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using Item = StudentTest;

// Every column holds a value of its own, so that a column read into another field's place shows.
TEST_F(Item, ReadsEachColumnIntoItsPlace) {
    // Tabs part the columns and ampersands the entries of a list, giving twenty columns, 0 to 19.
    constexpr const char* LINE =
        "4\tBall\t7&2&9\t1&0&2\t0&1\t3&0&0&0&0&2\t30\t1&2&3&4\t11\t2\t13\t14\t0"
        "\t950\t120\t400\t2&60\t-1\tSoft.\t40";
    // The language has to be set before the row is read: in English the explanation is stored with
    // a tag in front, in Japanese as it stands.
    for (const bool english : {false, true}) {
        const test::ValueScope<std::atomic<int>> language(Language::language_,
                                                          english ? Language::ENGLISH : Language::JAPANESE);
        ItemData item(LINE);
        EXPECT_EQ(item.id_, 4);
        EXPECT_EQ(item.name_, "Ball");
        EXPECT_EQ(item.xls_baseParam_, (Vector<int>{7, 2, 9}));
        EXPECT_EQ(item.xls_paramUpValue_player_, (Vector<int>{1, 0, 2}));
        EXPECT_EQ(item.xls_paramUpValue_tenant_, (Vector<int>{0, 1}));
        EXPECT_EQ(item.paramUpValue_player_, (Vector<int>{3, 0, 0, 0, 0, 2}));
        EXPECT_EQ(item.playerRecoverRate_, 30);
        EXPECT_EQ(item.paramUpValue_tenant_, (Vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(item.icon_, 11);
        EXPECT_EQ(item.initHaveNum_, 2);
        EXPECT_EQ(item.rankKickTarget_, 13);
        EXPECT_EQ(item.dropRateValue_, 14);
        EXPECT_EQ(item.costType_, 0);
        EXPECT_EQ(item.GetPrice(ItemData::SALETYPE_BUY), 950);
        EXPECT_EQ(item.GetPrice(ItemData::SALETYPE_SELL), 95);
        EXPECT_EQ(item.Get_dormitory_upKeepCost(), 120);
        EXPECT_EQ(item.arriveRate_, 400);
        EXPECT_EQ(item.associationShopInfo_, (Vector<int>{2, 60}));
        EXPECT_FALSE(item.Is_trainingItemData());
        EXPECT_EQ(item.explain_, english ? "<po=cm>Soft." : "Soft.");
        // The 40 in the last column is both flags joined by bitwise or, so one number can carry
        // several.
        EXPECT_EQ(item.flag_, ItemData::FLAG_GENERAL_ITEM | ItemData::FLAG_NOT_SALE);
        item.NewGame();
        EXPECT_EQ(item.paramI_[ItemData::PARAMI_HAVENUM], 2);
        EXPECT_EQ(item.state_, ItemData::STATE_FINDED);
        EXPECT_FALSE(item.IsNew());
    }
}

TEST_F(Item, KeepsItsStockBetweenNoneAndNinetyNineAndSavesIt) {
    ItemData item(
        "2\tTowel\t40&0&5\t\t\t0&0&0&0&0&3\t10\t1&0&2&0\t7\t0\t0\t0\t0\t95\t30\t250\t1&20\t-1\tDry\t8");
    item.NewGame();
    EXPECT_EQ(item.state_, ItemData::STATE_UNFINDED);
    // Selling pays a tenth of the buying price, rounded down: 95 / 10 is 9.
    EXPECT_EQ(item.GetPrice(ItemData::SALETYPE_SELL), 9);
    item.AddItem(97);
    item.AddItem(5);
    EXPECT_EQ(item.paramI_[ItemData::PARAMI_HAVENUM], 99);

    const Bytes bytes = SavedBytes(item);
    // Three bytes come first, then five counters of four bytes each, 3 + 5 * 4 = 23. The counters
    // are written high byte first, so 0, 0, 0, 99 is the number held.
    ASSERT_EQ(bytes.size(), 23u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), (Bytes{0, 1, 1, 0, 0, 0, 99}));
    ItemData loaded;
    LoadBytes(loaded, bytes);
    // Using items takes from those held, never from the shop's stock.
    loaded.paramI_[ItemData::PARAMI_RESTNUM] = 5;
    loaded.SubItem(2);
    EXPECT_EQ((Array{loaded.paramI_[ItemData::PARAMI_HAVENUM], loaded.paramI_[ItemData::PARAMI_RESTNUM]}),
              (Array{97, 5}));
    loaded.SubItem(100);
    EXPECT_EQ(loaded.paramI_[ItemData::PARAMI_HAVENUM], 0);
    // The new mark is saved too and stays when the last piece is gone.
    EXPECT_TRUE(loaded.IsNew());
}

// The first five entries are level raises whose paramId is the index; from index 5 on they are
// status raises counted from 0 again, so index 7 becomes paramId 2. Zero entries are left out.
// Without a student the values come back exactly as in the table, with no draw.
TEST_F(Item, ListsLevelRaisesThenParameterRaises) {
    ItemData& item = apdat.itemData_[0];
    item.paramUpValue_player_ = {0, 60, 0, 0, 0, 0, 0, 7};
    const Vector<ParamUp> raises = item.Get_paramUpList_player(nullptr);
    ASSERT_EQ(raises.Size(), 2);
    EXPECT_EQ((Array{raises[0].type, raises[0].paramId, raises[0].value}), (Array{1, 1, 60}));
    EXPECT_EQ((Array{raises[1].type, raises[1].paramId, raises[1].value}), (Array{2, 2, 7}));
}

TEST_F(Item, ArrivesOftenerWithFameAndOnlyWhenFoundAndForSale) {
    // Rows 2 and 3 are found while 0 and 1 are not; row 3 is then barred from sale, which leaves
    // row 2 as the only one the shop may stock.
    for (int i = 0; i < 2; ++i) AddRow(apdat.itemData_).state_ = ItemData::STATE_FINDED;
    for (ItemData& item : apdat.itemData_) item.arriveRate_ = 1000;
    apdat.itemData_[3].flag_ = ItemData::FLAG_NOT_SALE;
    // Fame falls from case to case and the stock with it, 17, 10, 3, so each arrival replaces the
    // shop's stock instead of adding to it.
    const struct { int fame, stock; } cases[] = {{9000, 17}, {1500, 10}, {0, 3}};
    for (const auto& c : cases) {
        udat.nameValueArea_[0] = udat.paramI_[UserData::PARAMI_TEAMPARAM_NAMEVALUE] = c.fame;
        ItemData::Proc_arriveItem();
        for (const ItemData& item : apdat.itemData_) {
            EXPECT_EQ(item.paramI_[ItemData::PARAMI_RESTNUM], item.id_ == 2 ? c.stock : 0) << c.fame;
        }
    }
}

// Eleven general items take the levels 0 to 10 by strength, the i-th weakest 11 * i / 11; others keep theirs.
TEST_F(Item, GeneralItemsAreLevelledByStrengthWhateverTheirOrderInTheTable) {
    const int first = apdat.itemData_.Size();
    for (int i = 0; i < 11; ++i) AddRow(apdat.itemData_).flag_ = ItemData::FLAG_GENERAL_ITEM;
    ItemData& other = AddRow(apdat.itemData_);
    const struct {
        const char* order;
        Array<int, 11> strengths;
    } orders[] = {
        {"ascending", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"ascending but for the last two", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}},
        {"descending", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"mixed", {4, 11, 1, 7, 2, 9, 3, 10, 5, 8, 6}},
    };
    for (const auto& o : orders) {
        // The level slot starts at 99, outside 0 to 10, so a row that Setting passed over would
        // show, as would a level kept from the order before.
        for (int i = 0; i < 11; ++i) apdat.itemData_[first + i].xls_baseParam_ = {o.strengths[i], 99, 0};
        // Strength 0 would make this row the weakest of all and shift the other ranks if it were
        // counted among the general items.
        other.xls_baseParam_ = {0, 7, 0};
        ItemData::Setting();
        for (int i = 0; i < 11; ++i) {
            // Strength s has s - 1 weaker items, so strength 4 gets level 3 wherever it stands in
            // the table.
            EXPECT_EQ(apdat.itemData_[first + i].xls_baseParam_[ItemData::XLS_BASEPARAMIDX_ITEMLV],
                      o.strengths[i] - 1)
                << o.order << " " << i;
        }
        EXPECT_EQ(other.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_ITEMLV], 7) << o.order;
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
    // The level is potential / 100 held within 0 to 10, and gifts come from it and up to four
    // levels below. 1234 is held to 10 and draws levels 6 to 10, ids 2 to 11; 300 gives levels 0
    // to 3, ids 16 to 23; a negative potential counts as level 0.
    const struct {
        int potential, firstId, lastId;
    } cases[] = {{1234, 2, 11}, {300, 16, 23}, {150, 20, 23}, {-50, 22, 23}};
    for (const auto& c : cases) {
        std::set<int> ids;
        // Gifts are drawn at random, so many draws are needed to meet both ends of the range.
        for (int draw = 0; draw < 400; ++draw)
            ids.insert(ItemData::Get_itemData_fromWarPotensial(c.potential)->id_);
        EXPECT_EQ(*ids.begin(), c.firstId) << c.potential;
        EXPECT_EQ(*ids.rbegin(), c.lastId) << c.potential;
    }
}

TEST_F(Item, ANewGameStartsWithTheTablesStockAndFindings) {
    // Column 9 holds the stock at the start and column 19 the flags; 1 makes an item known from the start.
    const auto line = [](int stock, int flags) {
        return "2\tCap\t1&0&5\t\t\t0\t0\t0\t3\t" + std::to_string(stock) +
               "\t0\t0\t0\t120\t0\t0\t0&0\t-1\tA cap\t" + std::to_string(flags);
    };
    // Either a starting stock or FLAG_INIT makes an item found; with neither, even a state left as
    // found goes back to unfound.
    const struct {
        int stock, flags, state;
    } cases[] = {{2, 0, ItemData::STATE_FINDED},
                 {1, 0, ItemData::STATE_FINDED},
                 {0, ItemData::FLAG_INIT, ItemData::STATE_FINDED},
                 {0, ItemData::FLAG_GENERAL_ITEM, ItemData::STATE_UNFINDED}};
    for (const auto& c : cases) {
        ItemData item(line(c.stock, c.flags));
        // What an earlier game left behind.
        item.state_ = ItemData::STATE_FINDED;
        item.new_ = true;
        item.paramI_ = {7, 7, 7, 7, 1};
        item.NewGame();
        EXPECT_EQ(item.state_, c.state) << c.stock << " " << c.flags;
        EXPECT_FALSE(item.IsNew()) << c.stock << " " << c.flags;
        EXPECT_EQ(item.paramI_, (Array{c.stock, 0, 0, 0, 0})) << c.stock << " " << c.flags;
    }
}

TEST_F(Item, RaisesShowOneToThreePlusMarksByTheirSize) {
    // The values stand on both sides of each step: level raises gain a mark at 60 and at 90,
    // status raises at 5 and at 15.
    const struct {
        int type, value, marks;
    } player[] = {{ItemData::PARAMUPTYPE_LVPARAM, 59, 1},     {ItemData::PARAMUPTYPE_LVPARAM, 60, 2},
                  {ItemData::PARAMUPTYPE_LVPARAM, 89, 2},     {ItemData::PARAMUPTYPE_LVPARAM, 90, 3},
                  {ItemData::PARAMUPTYPE_STATUSPARAM, 4, 1},  {ItemData::PARAMUPTYPE_STATUSPARAM, 5, 2},
                  {ItemData::PARAMUPTYPE_STATUSPARAM, 14, 2}, {ItemData::PARAMUPTYPE_STATUSPARAM, 15, 3}};
    for (const auto& c : player)
        EXPECT_EQ(ItemData::Get_plusNum_playerParamUp(c.type, c.value), c.marks) << c.type << ": " << c.value;
    const std::pair<int, int> facility[] = {{3, 1}, {4, 2}, {9, 2}, {10, 3}};
    for (const auto& [value, marks] : facility)
        EXPECT_EQ(ItemData::Get_plusNum_tenantParamUp(value), marks) << value;
}

TEST_F(Item, TheMenuMarksANewItemOnlyWhileOneIsHeld) {
    ItemData& first = apdat.itemData_[0];
    ItemData& second = apdat.itemData_[1];
    EXPECT_FALSE(ItemData::Is_existNewMark());
    EXPECT_FALSE(ItemData::IsExist_haveItem());
    // The item's own flag is not enough: none is held, so the menu shows no mark.
    first.new_ = true;
    EXPECT_FALSE(ItemData::Is_existNewMark());
    // Found by being given one.
    second.AddItem();
    EXPECT_TRUE(ItemData::Is_existNewMark());
    EXPECT_TRUE(ItemData::IsExist_haveItem());
    ItemData::Remove_newMark();
    EXPECT_FALSE(ItemData::Is_existNewMark());
    EXPECT_TRUE(ItemData::IsExist_haveItem());

    // Collected by a facility.
    EXPECT_FALSE(ItemData::Is_existGetMark());
    // This counter alone raises the mark; the piece already held did not.
    second.paramI_[ItemData::PARAMI_GETINFO] = 1;
    EXPECT_TRUE(ItemData::Is_existGetMark());
    ItemData::Remove_getMark();
    EXPECT_FALSE(ItemData::Is_existGetMark());
}

TEST_F(Item, TheKeepsakesAreTheLastRowsWithTheirFlags) {
    const int flags[] = {ItemData::FLAG_SOIL_KOUSHIEN, ItemData::FLAG_MEMORY_PHOTO,
                         ItemData::FLAG_SOIL_KOUSHIEN, ItemData::FLAG_DORMITORY_DEFAULTITEM};
    for (const int flag : flags) AddRow(apdat.itemData_).flag_ = flag;
    // Rows 2 and 4 both carry the soil flag and the later one wins. The pointers lead into the
    // table itself, not to copies.
    ItemData::Setting();
    EXPECT_EQ(ItemData::data_soilKoushien, &apdat.itemData_[4]);
    EXPECT_EQ(ItemData::data_memoryPhoto, &apdat.itemData_[3]);
    EXPECT_EQ(ItemData::data_dormitoryDefaultItem, &apdat.itemData_[5]);
}

}  // namespace
}  // namespace game
