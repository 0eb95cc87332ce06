// What one piece of an item raises, on a student and on a facility, and which items are food or goods.
#include <set>

#include "game/state/facilities/item_data.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

constexpr int DRAWS = 200;

class ItemRaises : public StudentTest {
protected:
    ItemRaises() : item(apdat.itemData_[1]), student(AddStudent()) {
        item.paramUpValue_player_ = {0, 30, 0, 0, 0, 10};
        // Average talent and all the room to grow: a raise of 10 draws 9, 10 or 11.
        student.paramStatus_max_[0] = 600;
        student.paramStatus_[0] = 0;
        student.favor_itemDataId_ = 0;
    }

    /// The status raises seen over many draws; the level raise must be 30 every time.
    std::set<int> StatusRaises(const PlayerData* on, const ItemData* piece, int virtualDropNum = 0) {
        std::set<int> seen;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const Vector<ParamUp> raises = item.Get_paramUpList_player(on, piece, virtualDropNum);
            EXPECT_EQ(raises.Size(), 2);
            if (raises.Size() != 2) break;
            EXPECT_EQ((Array{raises[0].type, raises[0].paramId, raises[0].value}),
                      (Array{ItemData::PARAMUPTYPE_LVPARAM, 1, 30}));
            seen.insert(raises[1].value);
        }
        return seen;
    }

    ItemData& item;
    PlayerData& student;
};

TEST_F(ItemRaises, AStudentsRaiseDependsOnTheStudentTheItemsUsedAndTheirFavourite) {
    EXPECT_EQ(StatusRaises(nullptr, nullptr), (std::set{10}));
    EXPECT_EQ(StatusRaises(&student, nullptr), (std::set{9, 10, 11}));
    EXPECT_EQ(StatusRaises(&student, &item), (std::set{9, 10, 11}));
    // Twenty pieces already given leave a fifth of the raise, its tenths a chance of one more.
    EXPECT_EQ(StatusRaises(&student, &item, 20), (std::set{1, 2, 3}));

    student.favor_itemDataId_ = item.id_;
    EXPECT_EQ(StatusRaises(&student, nullptr), (std::set{9, 10, 11}));
    EXPECT_EQ(StatusRaises(&student, &item), (std::set{14, 16, 17}));
    student.paramStatus_max_[0] = 0;
    student.paramStatus_[0] = 0;
    // Nothing left to grow still gives the favourite one point.
    EXPECT_EQ(StatusRaises(&student, &item, 20), (std::set{1}));
}

TEST_F(ItemRaises, FoodAndGoodsAreTheirOwnRangesOfTypes) {
    const struct {
        int type;
        bool food, goods;
    } cases[] = {{0, true, false}, {4, true, false}, {5, false, true}, {11, false, true}, {12, false, false}};
    for (const auto& c : cases) {
        item.xls_baseParam_ = Vector<int>::Filled(ItemData::XLS_BASEPARAMIDX_TYPE + 1);
        item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_TYPE] = c.type;
        EXPECT_EQ(item.Is_foodItem(), c.food) << c.type;
        EXPECT_EQ(item.Is_goodsItem(), c.goods) << c.type;
    }
}

TEST_F(ItemRaises, NoGiftWithoutAGeneralItem) {
    EXPECT_EQ(ItemData::Get_itemData_fromWarPotensial(500), nullptr);
    apdat.itemData_[0].flag_ = ItemData::FLAG_GENERAL_ITEM;
    apdat.itemData_[0].xls_baseParam_ = {0, 0, 0};
    EXPECT_EQ(ItemData::Get_itemData_fromWarPotensial(500), &apdat.itemData_[0]);
}

class ItemFacilityRaises : public FacilityTest {};

TEST_F(ItemFacilityRaises, AFacilityGetsOneRaisePerPointZerosIncluded) {
    ItemData& item = apdat.itemData_[0];
    item.paramUpValue_tenant_ = {0, 10, 0, 0};
    TenantData& library = AddType();
    SetParam(library, TenantData::TP_SPORTS, 0);
    const auto placed = Place(library, {5, 5});
    const auto sports = [&](const Tenant* on, const ItemData* piece, int virtualDropNum) {
        std::set<int> seen;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const Vector<ParamUp> raises = item.Get_paramUpList_tenant(on, piece, virtualDropNum);
            EXPECT_EQ(raises.Size(), 4);
            if (raises.Size() != 4) break;
            for (int kind = 0; kind < 4; ++kind) {
                EXPECT_EQ(raises[kind].type, ItemData::PARAMUPTYPE_TENANTPARAM);
                EXPECT_EQ(raises[kind].paramId, kind);
            }
            seen.insert(raises[1].value);
        }
        return seen;
    };
    EXPECT_EQ(sports(nullptr, nullptr, 0), (std::set{10}));
    EXPECT_EQ(sports(placed.get(), nullptr, 0), (std::set{9, 10, 11}));
    EXPECT_EQ(sports(placed.get(), &item, 0), (std::set{9, 10, 11}));
    // After many pieces only a tenth is left.
    const std::set<int> tired = sports(placed.get(), &item, 10);
    EXPECT_TRUE(tired.contains(0) && tired.contains(1) && *tired.rbegin() <= 2);
}

}  // namespace
}  // namespace game
