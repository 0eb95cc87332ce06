// What the facility windows draw, looked at as pixels.
#include "game/state/players/club_activity_data.h"
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

class FacilityDrawing : public GlScreenTest, public FacilityWindows {
protected:
    FacilityDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }

    std::vector<uint32_t> PictureOf(const std::shared_ptr<SubForm>& window) {
        Paint([&](Graphics& g) { window->Draw(g); });
        std::vector<uint32_t> pixels;
        for (const auto& pixel : picture_.pixels) pixels.push_back(pixel.ToArgb());
        return pixels;
    }
};

TEST_F(FacilityDrawing, PricesOutOfReachAreShownWithoutCountingAShortage) {
    udat.researchPoint_[UserData::RESEARCHP_SPORTS] = 0;
    const auto shelf =
        Open(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, SubForm::SHOPTYPE_ASSOCIATION));
    ASSERT_EQ(TopType(), SubForm::TYPE_SHOP_SELECT);
    for (int repaint = 0; repaint < 3; ++repaint) PictureOf(shelf);
    for (int slot = UserData::PARAMI_NOTENOUGH_COST_MONEY; slot <= UserData::PARAMI_NOTENOUGH_COST_RP03;
         ++slot)
        EXPECT_EQ(udat.paramI_[slot], 0) << slot;
}

// The editor button costs sports points: its price turns to the shortage colour when the points run short,
// however much money the club has.
TEST_F(FacilityDrawing, AFavourPricedInPointsShowsAShortageOfPointsNotOfMoney) {
    Money() = 1'000'000;
    int& points = udat.researchPoint_[UserData::RESEARCHP_SPORTS];
    const auto shelf =
        Open(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, SubForm::SHOPTYPE_ASSOCIATION));
    ASSERT_EQ(TopType(), SubForm::TYPE_SHOP_SELECT);
    points = 25;
    const auto affordable = PictureOf(shelf);
    points = 9;
    EXPECT_NE(PictureOf(shelf), affordable);
    points = 10;
    EXPECT_EQ(PictureOf(shelf), affordable) << "ten points are enough";
}

// A favour priced in money turns its price to the shortage colour when the money runs short, whatever the
// club's points.
TEST_F(FacilityDrawing, AFavourPricedInMoneyShowsAShortageOfMoneyNotOfPoints) {
    udat.On_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, false);
    udat.On_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, false);
    ClubActivityData& activity = AddRow(apdat.clubActivityData_);
    activity.listUpType_ = ClubActivityData::LISTUPTYPE_YEAR;
    activity.associationShopInfo_ = {UserData::COSTYTPE_MONEY, 500};
    for (int& points : udat.researchPoint_) points = 0;
    const auto shelf =
        Open(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, SubForm::SHOPTYPE_ASSOCIATION));
    ASSERT_EQ(TopType(), SubForm::TYPE_SHOP_SELECT);
    ASSERT_EQ(SubForm::Get_shopAssociationList().Size(), 1);
    Money() = 500;
    const auto affordable = PictureOf(shelf);
    Money() = 499;
    EXPECT_NE(PictureOf(shelf), affordable);
    Money() = 500;
    EXPECT_EQ(PictureOf(shelf), affordable) << "the price itself is enough";
}

TEST_F(FacilityDrawing, TheDormitoryListCostsADormitoryAsItsPageDoes) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_DORMITORY);
    const auto dormitory = Place(type, {2, 2});
    // The meal's id is also an item's, whose cost the list must not show.
    ItemData& namesake = apdat.itemData_[dormitory->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00]];
    ItemData& lamp = AddItem(1);
    const auto list = Open(SubForm::TYPE_DORMITORY_LIST);
    list->page_ = 1;

    const auto plain = PictureOf(list);
    namesake.dormitoryCost_ = 900;
    EXPECT_TRUE(PictureOf(list) == plain) << "the cost of an item that is not in the dormitory";
    lamp.dormitoryCost_ = 900;
    dormitory->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID01] = lamp.id_;
    EXPECT_FALSE(PictureOf(list) == plain) << "the cost of its equipment";
}

}  // namespace
}  // namespace game
