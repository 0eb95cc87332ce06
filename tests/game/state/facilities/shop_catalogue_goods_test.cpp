// The association shop reads each kind of goods from its own table.
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using Offers = std::vector<std::pair<int, int>>;

// Fills the shop with exactly one offer of each kind, row 1 of its table, through the study cell
// of a single level. Two rows are added to each table so that id 1 exists while row 0 stays
// unoffered.
class ShopCatalogueGoods : public GameTest {
protected:
    ShopCatalogueGoods() {
        for (int i = 0; i < 2; ++i) {
            AddRow(apdat.tournamentData_);
            AddRow(apdat.sponsorData_);
            AddRow(apdat.tenantData_);
            // Activities listed for the manager do not enter the shop on their own, so only the
            // level can bring them.
            AddRow(apdat.clubActivityData_).listUpType_ = ClubActivityData::LISTUPTYPE_MANAGER;
            AddRow(apdat.itemData_);
            AddRow(apdat.trainingData_);
        }
        // The flag makes the level's offers count although no points were added and no level-up
        // was shown.
        AddRow(apdat.schoolPointLvUpData_).flag_ = SchoolPointLvUpData::FLAG_NOTCHECK_LVUP;
        // In this semester the sponsors do not yet come by their own condition, which would add
        // row 0 to the list.
        udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 2;
        // Opening these menus takes the line-up commands out of the shop, leaving the goods alone.
        for (const int menu : {5, 12, 13}) udat.Open_menu(menu, false, false);
        // Each kind offers its row 1.
        for (int objType = 0; objType < SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX; ++objType)
            apdat.schoolPointLvUpData_[0].shopObjDatas_[UserData::RESEARCHP_STUDY][objType] = {1};
    }

    static Offers Listed() {
        Offers offers;
        for (const auto& row : SubForm::Get_shopAssociationList())
            offers.emplace_back(row.objType, row.objDataId);
        return offers;
    }

    /// The row each kind offers.
    BaseData& Goods(int objType) {
        // Each kind lives in its own table, so the row is returned as the shared BaseData, which
        // is enough to set state_. The default branch is the training table.
        switch (objType) {
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT: return apdat.tournamentData_[1];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR: return apdat.sponsorData_[1];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT: return apdat.tenantData_[1];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY: return apdat.clubActivityData_[1];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM: return apdat.itemData_[1];
            default: return apdat.trainingData_[1];
        }
    }
    // The index of the new mark is a separate constant in each class, so it cannot be read through
    // BaseData as Goods does.
    int Mark(int objType) {
        switch (objType) {
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT:
                return apdat.tournamentData_[1].paramI_[TournamentData::PARAMI_SHOPASSOCIATION_NEWMARKINFO];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR:
                return apdat.sponsorData_[1].paramI_[SponsorData::PARAMI_SHOPASSOCIATION_NEWMARKINFO];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT:
                return apdat.tenantData_[1].paramI_[TenantData::PARAMI_SHOPASSOCIATION_NEWMARKINFO];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY:
                return apdat.clubActivityData_[1]
                    .paramI_[ClubActivityData::PARAMI_SHOPASSOCIATION_NEWMARKINFO];
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM:
                return apdat.itemData_[1].paramI_[ItemData::PARAMI_SHOPASSOCIATION_NEWMARKINFO];
            default: return apdat.trainingData_[1].paramI_[TrainingData::PARAMI_SHOPASSOCIATION_NEWMARKINFO];
        }
    }

    UserData& udat = UserData::GetInstance();
};

TEST_F(ShopCatalogueGoods, GoodsOnceAcquiredLeaveTheShopExceptItems) {
    // The offers come in the order of their kinds, so the place in this list equals the kind, and
    // the erase below relies on that.
    const Offers all = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    ASSERT_EQ(Listed(), all);
    for (int objType = 0; objType < SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX; ++objType) {
        Goods(objType).state_ = 1;
        Offers left = all;
        if (objType != SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM) left.erase(left.begin() + objType);
        EXPECT_EQ(Listed(), left) << objType;
        // The row is released again so that each pass has just one kind acquired.
        Goods(objType).state_ = 0;
    }
}

TEST_F(ShopCatalogueGoods, EachKindsGoodsAreMarkedNewThenSeen) {
    // The first update marks what is listed as new and the second turns the same marks into seen.
    // Checking each kind on its own catches a table that either step passes over.
    SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW);
    for (int objType = 0; objType < SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX; ++objType) {
        EXPECT_EQ(Mark(objType), SubForm::SHOPASSOCIATION_NEWMARK_STATE_LISTUP_NEW) << objType;
        EXPECT_TRUE(SubForm::IsNew_shopAssociationListAry({objType, 1})) << objType;
    }
    SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUP);
    for (int objType = 0; objType < SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX; ++objType)
        EXPECT_EQ(Mark(objType), SubForm::SHOPASSOCIATION_NEWMARK_STATE_LISTUP) << objType;
}

TEST_F(ShopCatalogueGoods, TheFormationButtonAloneKeepsTheShopStocked) {
    apdat.schoolPointLvUpData_[0].shopObjDatas_[UserData::RESEARCHP_STUDY] = {};
    // Init brings back both line-up commands by closing their menus. Opening menu 12 then removes
    // command 0, so command 1 is the only thing left to sell.
    udat.Init();
    udat.Open_menu(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, false, false);
    EXPECT_EQ(Listed(), (Offers{{SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE, 1}}));
    EXPECT_TRUE(SubForm::IsExist_shopAssociationList());
}

TEST_F(ShopCatalogueGoods, AnActivityForSaleIsListedOnceEvenWhenALevelOffersItToo) {
    // These become rows 2 and 3, both for sale by their own type. The level offers row 3 as well,
    // so it comes first, among the level's goods, and is skipped when the activities for sale are
    // added: 3, then 2.
    for (int i = 0; i < 2; ++i)
        AddRow(apdat.clubActivityData_).listUpType_ = ClubActivityData::LISTUPTYPE_YEAR;
    apdat.schoolPointLvUpData_[0].shopObjDatas_[UserData::RESEARCHP_STUDY] = {};
    apdat.schoolPointLvUpData_[0]
        .shopObjDatas_[UserData::RESEARCHP_STUDY][SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY] = {3};
    EXPECT_EQ(Listed(), (Offers{{SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY, 3},
                                {SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY, 2}}));
}

}  // namespace
}  // namespace game
