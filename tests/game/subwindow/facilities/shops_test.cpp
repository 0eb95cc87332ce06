// The item shop, the principal's office and his favours.
#include <functional>

#include "game/state/club/sponsor_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/facilities/favour.h"
#include "game/subwindow/facilities/shop_comment.h"
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"

namespace game {
namespace {

// Buys, sells and asks favours through the shop windows, and checks the thank-you text and the
// favours' costs directly, without a window. Presses change the money, the item rows and the
// sports points, and refusals or introductions show up as events that are only counted. Those
// counters run on through a whole test, so an expected number is the total so far and not the
// result of the last press. Most tests change the data under a window that is already open and
// rely on the next press reading it afresh.
class Shops : public FacilityWindows {
protected:
    void OpenShelf(int shopType) { Open(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, shopType)); }
    // What the shop has left to sell, as against Held, which is what the club has.
    static int& Stock(ItemData& item) { return item.paramI_[ItemData::PARAMI_RESTNUM]; }
};

TEST_F(Shops, APurchaseIsCheckedForStockThenMoneyThenRoom) {
    ItemData& item = AddItem(0);
    Stock(item) = 1;
    OpenShelf(SubForm::SHOPTYPE_BUY);
    // Each case mends one reason for refusal and leaves the later ones standing, so the event
    // shows which check comes first. The first fails on all three, the second on money and room,
    // and the third, priced at exactly the 7000 at hand, on room alone.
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
    // With 98 held there is room for exactly one more, and the price takes all the money.
    Held(item) = 98;
    Press({DECIDE});
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Held(item), 99);
    EXPECT_EQ(Stock(item), 0);
}

TEST_F(Shops, SellingPaysATenthUntilNothingIsLeft) {
    AddItem(1).price_ = 15;
    Open(SubForm::TYPE_SHOP_TOP);
    // Down and Decide open the selling list, the next Decide sells the only unit, and the one
    // after finds none left. A tenth of 15 is rounded down to 1, hence 7001.
    Press({DOWN, DECIDE, DECIDE, DECIDE, BACK});
    EXPECT_EQ(Money(), 7001);
    EXPECT_EQ(Runs(AppData::EVENT_SHOP_SELL_HAVE0), 1);

    // The cursor is still on selling after Back. Neither list has anything to show now, so both
    // choices raise an event and the top window stays.
    Press({DECIDE, UP, DECIDE});
    EXPECT_EQ(Runs(AppData::EVENT_SHOP_SELL_LIST0), 1);
    EXPECT_EQ(Runs(AppData::EVENT_SHOP_BUY_LIST0), 1);
    EXPECT_EQ(TopType(), SubForm::TYPE_SHOP_TOP);
}

TEST_F(Shops, TheThanksLastTwentyUpdates) {
    facility_kit::ShopComment comment("hello", "thanks");
    comment.Thank();
    // The nineteenth update still shows the thanks and the twentieth brings the greeting back.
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
    // The shop is entered twice, but its introduction is counted once.
    Press({DECIDE, BACK, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_SHOP_SELECT);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_ASSOCIATION_SHOP), 1);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_ASSOCIATION_SHOP_SPONSOR_ARRIVE), 0);
}

TEST_F(Shops, OnlyASummonedVisitClosesTheSemesterAndOnlyOnce) {
    SetDate(0, 9);
    // The runs are totals: the ordinary visit adds none, the first summoned one adds the report,
    // and the second, on the same date, adds nothing.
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
    // The number of presses that the prize window takes is left open, with 100 as a limit so that
    // a window that stays up cannot hang the test.
    for (int i = 0; i < 100 && TopType() != SubForm::TYPE_SHOP_SELECT; ++i) Press({DECIDE});
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND));
    // Pressing the same button again takes no more points: 25 - 10 leaves 15, where a second
    // charge would leave 5.
    Press({DECIDE});
    EXPECT_EQ(points, 15);
    EXPECT_EQ(Runs(AppData::EVENT_INIT_ASSOCIATION_SHOP_EDIT_RECOMMAND), 1);
}

// Each kind of favour costs what its object's row asks, in the row's kind of points, and hands the get-object
// window its own prize kind; only an item can be had again.
TEST_F(Shops, EachKindOfFavourCostsWhatItsRowAsksAndHandsOverItsOwnPrize) {
    // Hands back the same row by reference, so that a case can price a new row and read its id in
    // one expression.
    const auto priced = [](auto& row, int costType, int cost) -> auto& {
        row.associationShopInfo_ = {costType, cost};
        return row;
    };
    // The row a case has just added is the last of its table, which is how its obtain step finds
    // it again.
    const auto last = [](const auto& table) { return static_cast<int>(table.Size()) - 1; };
    // The steps are functions so that a row is made only when its case comes up. The state that
    // counts as obtained is 2 for tournaments and tenants and 1 for the other rows, while the two
    // editor favours have no row and go by a menu flag. Items stay on offer whatever their state.
    const struct {
        int kind;
        std::function<int()> add;
        std::function<void()> obtain;
        int prize, costType, cost;
        bool obtainable;
    } cases[] = {
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT,
         [&] { return priced(AddRow(apdat.tournamentData_), 0, 500).id_; },
         [&] { apdat.tournamentData_[last(apdat.tournamentData_)].state_ = 2; }, 3, 0, 500, true},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR,
         [&] { return priced(AddRow(apdat.sponsorData_), 1, 11).id_; },
         [&] { apdat.sponsorData_[last(apdat.sponsorData_)].state_ = 1; }, 4, 1, 11, true},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT,
         [&] { return priced(AddRow(apdat.tenantData_), 2, 12).id_; },
         [&] { apdat.tenantData_[last(apdat.tenantData_)].state_ = 2; }, 2, 2, 12, true},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY,
         [&] { return priced(AddRow(apdat.clubActivityData_), 3, 13).id_; },
         [&] { apdat.clubActivityData_[last(apdat.clubActivityData_)].state_ = 1; }, 5, 3, 13, true},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM, [&] { return priced(AddItem(0), 4, 14).id_; },
         [&] { apdat.itemData_[last(apdat.itemData_)].state_ = 1; }, 0, 4, 14, false},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_TRAINING,
         [&] { return priced(AddRow(apdat.trainingData_), 0, 700).id_; },
         [&] { apdat.trainingData_[last(apdat.trainingData_)].state_ = 1; }, 10, 0, 700, true},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE,
         [] { return SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_RECOMMAND; },
         [&] { udat.On_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, false); }, 11, 2, 10, true},
        {SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE,
         [] { return SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_FORMATION; },
         [&] { udat.On_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, false); }, 11, 2, 10, true},
    };
    for (const auto& c : cases) {
        // The row is added here, and the favour is worked out from it twice, before and after it
        // is obtained, so the second reading has to see the changed state.
        const SubForm::ShopAssociationRow row{.objType = c.kind, .objDataId = c.add()};
        const Favour offered = Favour::Of(row);
        EXPECT_EQ(offered.prizeType, c.prize) << c.kind;
        EXPECT_EQ(offered.costType, c.costType) << c.kind;
        EXPECT_EQ(offered.cost, c.cost) << c.kind;
        EXPECT_FALSE(offered.obtained) << c.kind;
        c.obtain();
        EXPECT_EQ(Favour::Of(row).obtained, c.obtainable) << c.kind;
    }
}

}  // namespace
}  // namespace game
