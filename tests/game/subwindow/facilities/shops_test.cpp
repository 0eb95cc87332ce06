// The item shop, the principal's office and his favours.
#include "game/subwindow/facilities/shop_comment.h"
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"

namespace game {
namespace {

class Shops : public FacilityWindows {
protected:
    void OpenShelf(int shopType) { Open(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, shopType)); }
    static int& Stock(ItemData& item) { return item.paramI_[ItemData::PARAMI_RESTNUM]; }
};

TEST_F(Shops, APurchaseIsCheckedForStockThenMoneyThenRoom) {
    ItemData& item = AddItem(0);
    Stock(item) = 1;
    OpenShelf(SubForm::SHOPTYPE_BUY);
    const struct {
        int stock, price, held, event;
    } refusals[] = {{0, 7001, 99, AppData::EVENT_SHOP_BUY_REST0},
                    {1, 7001, 99, AppData::EVENT_NOT_ENOUGH_MONEY},
                    {1, 7000, 99, AppData::EVENT_SHOP_BUY_CANNOTHAVE}};
    for (const auto& c : refusals) {
        Stock(item) = c.stock;
        item.price_ = c.price;
        Held(item) = c.held;
        Press({DECIDE});
        EXPECT_EQ(Runs(c.event), 1) << c.event;
        EXPECT_EQ(Money(), 7000);
    }
    Held(item) = 98;
    Press({DECIDE});
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Held(item), 99);
    EXPECT_EQ(Stock(item), 0);
}

TEST_F(Shops, SellingPaysATenthUntilNothingIsLeft) {
    AddItem(1).price_ = 15;
    Open(SubForm::TYPE_SHOP_TOP);
    Press({DOWN, DECIDE, DECIDE, DECIDE, BACK});
    EXPECT_EQ(Money(), 7001);
    EXPECT_EQ(Runs(AppData::EVENT_SHOP_SELL_HAVE0), 1);

    Press({DECIDE, UP, DECIDE});
    EXPECT_EQ(Runs(AppData::EVENT_SHOP_SELL_LIST0), 1);
    EXPECT_EQ(Runs(AppData::EVENT_SHOP_BUY_LIST0), 1);
    EXPECT_EQ(TopType(), SubForm::TYPE_SHOP_TOP);
}

TEST_F(Shops, TheThanksLastTwentyUpdates) {
    facility_kit::ShopComment comment("hello", "thanks");
    comment.Thank();
    for (int i = 0; i < 19; ++i) comment.Update();
    EXPECT_STREQ(comment.Text(), "thanks");
    comment.Update();
    EXPECT_STREQ(comment.Text(), "hello");
}

TEST_F(Shops, ThePrincipalTakesRequestsAfterTwoSemesters) {
    udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 1;
    Open(SubForm::TYPE_ASSOCIATION_ROOM);
    Press({DOWN, DECIDE});
    EXPECT_EQ(Runs(AppData::EVENT_ASSOCIATION_SHOP_PRIPARE), 1);
    udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 2;
    Press({DECIDE, BACK, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_SHOP_SELECT);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_ASSOCIATION_SHOP), 1);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_ASSOCIATION_SHOP_SPONSOR_ARRIVE), 0);
}

TEST_F(Shops, OnlyASummonedVisitClosesTheSemesterAndOnlyOnce) {
    SetDate(0, 9);
    const struct {
        int type, runs;
    } visits[] = {{SubForm::TYPE_ASSOCIATION_ROOM, 0},
                  {SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT, 1},
                  {SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT, 1}};
    for (const auto& visit : visits) {
        Open(visit.type);
        Press({BACK});
        EXPECT_EQ(Runs(AppData::EVENT_INIT_SEMESTER_REPORT_FINISH2), visit.runs);
    }
}

TEST_F(Shops, AnEditorButtonCostsTenSportsPointsOnce) {
    int& points = udat.researchPoint_[UserData::RESEARCHP_SPORTS];
    points = 9;
    OpenShelf(SubForm::SHOPTYPE_ASSOCIATION);
    Press({DECIDE});
    EXPECT_EQ(Runs(AppData::EVENT_NOT_RP_SPORTS), 1);

    points = 25;
    Press({DECIDE});
    ASSERT_EQ(TopType(), SubForm::TYPE_GETOBJ_EVENT);
    for (int i = 0; i < 100 && TopType() != SubForm::TYPE_SHOP_SELECT; ++i) Press({DECIDE});
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND));
    Press({DECIDE});
    EXPECT_EQ(points, 15);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_ASSOCIATION_SHOP_EDIT_RECOMMAND), 1);
}

}  // namespace
}  // namespace game
