/*
 * Moves equipment between the stock and a dormitory through the windows and checks both sides
 * after each step. Two dormitories of one type are placed, and the checks look at the second one's
 * slots. A piece put in leaves the stock, and the piece it replaces goes back.
 */
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"

namespace game {
namespace {

class DormitoryWindows : public FacilityWindows {
protected:
    int& Equipment() { return second->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID01]; }

    // Must stay declared before the two dormitories, as members are initialised in this order and
    // both are placed with this type.
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_DORMITORY);
    const std::shared_ptr<Tenant> first = Place(type, {2, 2});
    const std::shared_ptr<Tenant> second = Place(type, {5, 5});
};

TEST_F(DormitoryWindows, EquipmentMovesBetweenTheStockAndTheDormitoryShown) {
    constexpr int FIRST_EQUIPMENT = 6;
    ItemData& lamp = AddItem(1);
    ItemData& desk = AddItem(1);
    const auto page = OpenOn(first, SubForm::TYPE_DORMITORY_INFO);
    // The window was opened on the first dormitory, but page 1 shows the second, and that one must
    // receive the changes.
    page->page_ = 1;
    page->select_ = FIRST_EQUIPMENT;
    Press({DECIDE, DOWN, DECIDE});
    EXPECT_EQ(Equipment(), desk.id_);
    EXPECT_EQ(Held(desk), 0);

    Press({DECIDE, DOWN, DECIDE});
    EXPECT_EQ(Equipment(), lamp.id_) << "the desk is listed first, though none is held";
    EXPECT_EQ(Held(desk), 1);

    // The first press takes the lamp out, the second finds the slot empty and must not add another
    // lamp to the stock, and the third is aimed at the meal.
    Press({SOFT_LEFT, SOFT_LEFT, UP, SOFT_LEFT});
    EXPECT_EQ(Equipment(), -1);
    EXPECT_EQ(Held(lamp), 1);
    EXPECT_EQ(second->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00], 0) << "the meal cannot be removed";
}

// Putting the lamp back into a full stock and then taking one out would leave the stock one short,
// so choosing the same piece must change nothing.
TEST_F(DormitoryWindows, ChoosingThePlacedPieceAgainLosesNothingFromAFullStock) {
    ItemData& lamp = AddItem(ItemData::HAVENUM_MAX);
    Equipment() = lamp.id_;
    OpenOn(second, SubForm::TYPE_DORMITORY_ITEM_SELECT, 1);
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(Held(lamp), ItemData::HAVENUM_MAX);
}

TEST_F(DormitoryWindows, WithNothingToOfferTheChoiceSaysSoAndCloses) {
    OpenOn(second, SubForm::TYPE_DORMITORY_ITEM_SELECT, 1);
    Wait(1);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(Runs(AppData::EVENT_NOT_HAVEITEM_DORMITORY), 1);
    // Slot 0 holds the meal: with nothing to choose from, a dialog opens here in place of the
    // event.
    OpenOn(second, SubForm::TYPE_DORMITORY_ITEM_SELECT, 0);
    Wait(1);
    EXPECT_EQ(TopType(), SubForm::TYPE_DIALOG);
}

}  // namespace
}  // namespace game
