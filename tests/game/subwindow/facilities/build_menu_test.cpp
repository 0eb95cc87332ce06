/*
 * Drives the build menu with key presses over building types made for each test. The types are set
 * up as owned, buildable and new, then the menu is opened and its page, cursor, events and marks
 * are checked. The tests cover moving through rows and tabs, refusing a type, and handing a chosen
 * type over to the map form.
 */
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"

namespace game {
namespace {

class BuildMenu : public FacilityWindows {
protected:
    // The tests keep the returned reference while they add more types, so AddType() must not move
    // earlier ones.
    TenantData& Offer(int category, int order, int cost, int flags = 0) {
        TenantData& type = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_BUILDABLE | flags);
        type.state_ = TenantData::STATE_HAVE;
        type.new_ = true;
        type.buildCategory_ = category;
        type.buildCategoryOrder_ = order;
        type.buildCost_ = cost;
        return type;
    }
};

TEST_F(BuildMenu, KeysReachTheLastRowAndWrapRoundTheTabs) {
    // Seven types fill cells 0 to 6, which leaves cell 7 empty beside the last one. DECIDE on it
    // must do nothing.
    for (int i = 0; i < 7; ++i) Offer(TenantData::BUILD_CATEGORY_NATURE, i, 0);
    const auto menu = Open(SubForm::TYPE_BUILD);
    Press({LEFT, RIGHT, DOWN, DOWN, DOWN, DECIDE});
    EXPECT_EQ(menu->page_, 4);
    EXPECT_EQ(menu->select_, 7) << "an empty cell of the last row";
    EXPECT_EQ(menu->scrollValue_, 1);
    EXPECT_EQ(TopType(), SubForm::TYPE_BUILD);

    Press({RIGHT, RIGHT});
    EXPECT_EQ(menu->page_, 0);
    EXPECT_EQ(menu->select_ + menu->scrollValue_, 0);
    Press({BACK});
    // Leaving with BACK clears the new mark of all the types, including those the cursor did not
    // visit.
    EXPECT_FALSE(TenantData::Is_existNewMark());
}

TEST_F(BuildMenu, RefusesWhatCannotBeHadAndHandsTheRestToTheMapUnpaid) {
    // The types are added in reverse: their order values 3, 2, 1 put the dear one first, the piece
    // second and the cheap one last, which is the way the keys go.
    const TenantData& cheap = Offer(TenantData::BUILD_CATEGORY_STUDY, 3, 7000);
    Offer(TenantData::BUILD_CATEGORY_STUDY, 2, 0, TenantData::FLAG_BUILD_PIECE);
    const TenantData& dear = Offer(TenantData::BUILD_CATEGORY_STUDY, 1, 8000);
    Open(SubForm::TYPE_BUILD)->page_ = TenantData::BUILD_CATEGORY_STUDY;
    Press({DECIDE, RIGHT, DECIDE, RIGHT});
    EXPECT_EQ(Runs(AppData::EVENT_NOT_ENOUGH_MONEY), 1);
    EXPECT_EQ(Runs(AppData::EVENT_NOTHAVE_PIECETENANT), 1);

    // The last key is fed in by hand and followed by a single update of the menu, so the checks
    // see the state right after the choice.
    canvas.KeyClick(DECIDE);
    canvas.DecideKeyState();
    forms.GetTopForm()->Update();
    EXPECT_EQ(apdat.frmRodovovi_->state_, RodovoviForm::STATE_BUILD);
    EXPECT_EQ(TenantData::tenantBuildId, cheap.id_);
    // The price of 7000 equals all the money, which is enough, and nothing is paid yet at this
    // point.
    EXPECT_EQ(Money(), 7000);
    EXPECT_TRUE(dear.new_ && !cheap.new_);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_BUILD_TENANT), 1);
}

}  // namespace
}  // namespace game
