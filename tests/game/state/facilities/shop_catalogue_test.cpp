/*
 * Checks what the association shop lists, in which order, and how goods become new, seen or
 * bought. The fixture starts from an empty shop, and each test adds offers through school levels,
 * fame rewards or the goods' own conditions. Listed turns the shop's rows into pairs for
 * comparison and checks on the way that IsExist_shopAssociationList agrees with them.
 */
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

constexpr int SPONSOR = SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR;
constexpr int FACILITY = SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT;
constexpr int ACTIVITY = SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY;
constexpr int ITEM = SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM;
constexpr int MENU = SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE;

/// Each offer as {kind, id}.
using Offers = std::vector<std::pair<int, int>>;

class ShopCatalogue : public GameTest {
protected:
    ShopCatalogue() {
        for (int i = 0; i < 3; ++i) {
            AddRow(apdat.tenantData_);
            AddRow(apdat.itemData_);
            AddRow(apdat.schoolPointLvUpData_);
        }
        // Sponsors stay out in this semester; tests that want them set it to 4.
        udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 2;
        // With these menus open the line-up commands are gone, so a list in a test holds only what
        // that test offers.
        for (const int menu : {5, 12, 13}) udat.Open_menu(menu, false, false);
    }

    /// Also checks that the shop is said to have offers when it lists some.
    static Offers Listed() {
        Offers offers;
        for (const auto& row : SubForm::Get_shopAssociationList())
            offers.emplace_back(row.objType, row.objDataId);
        EXPECT_EQ(SubForm::IsExist_shopAssociationList(), !offers.empty());
        return offers;
    }

    // Both lines are needed: the bit says that the level has been reached for this kind, and
    // without it the goods are not listed.
    void OfferAtLevel(int level, int kind, int objType, int id) {
        apdat.schoolPointLvUpData_[level].paramI_[SchoolPointLvUpData::PARAMI_FLAG] |= 1 << kind;
        apdat.schoolPointLvUpData_[level].shopObjDatas_[kind][objType].Add(id);
    }

    UserData& udat = UserData::GetInstance();
};

TEST_F(ShopCatalogue, BeginsWithTheLineUpCommandsUntilTheyAreBought) {
    EXPECT_EQ(Listed(), Offers());
    // Init closes the menus that the fixture opened, and both commands return.
    udat.Init();
    EXPECT_EQ(Listed(), (Offers{{MENU, 0}, {MENU, 1}}));
}

TEST_F(ShopCatalogue, GroupsFacilitiesByPointAndItemsByLevelAndKeepsOnlyItemsOnceBought) {
    for (const int objType : {FACILITY, ITEM}) {
        OfferAtLevel(2, UserData::RESEARCHP_STUDY, objType, 0);
        OfferAtLevel(1, UserData::RESEARCHP_SPORTS, objType, 1);
        // Written without the level's bit for play, so row 2 must not appear among the facilities
        // or the items.
        apdat.schoolPointLvUpData_[2].shopObjDatas_[UserData::RESEARCHP_PLAY][objType] = {2};
    }
    // Facilities go by kind first, so study's row 0 from level 2 precedes sports' row 1 from level
    // 1. Items go by level first, which turns the two around.
    EXPECT_EQ(Listed(), (Offers{{FACILITY, 0}, {FACILITY, 1}, {ITEM, 1}, {ITEM, 0}}));
    // Both are marked as bought, but only the facility leaves.
    apdat.tenantData_[0].state_ = apdat.itemData_[0].state_ = 1;
    EXPECT_EQ(Listed(), (Offers{{FACILITY, 1}, {ITEM, 1}, {ITEM, 0}}));
}

TEST_F(ShopCatalogue, SponsorsAndActivitiesComeByTheirOwnConditions) {
    // Asks for 8000 money, more than the game starts with, so the condition does not hold here.
    const Script never = {{0, EventData::TERM_MONEY, 8000}};
    AddRow(apdat.sponsorData_);
    AddRow(apdat.sponsorData_).termsScript_ = never;
    for (int i = 0; i < 4; ++i)
        AddRow(apdat.clubActivityData_).listUpType_ = ClubActivityData::LISTUPTYPE_YEAR;
    // Each of the first three activities has one reason to stay out: its list type, its one-time
    // process or its unmet condition. Only row 3 remains.
    apdat.clubActivityData_[0].listUpType_ = ClubActivityData::LISTUPTYPE_MANAGER;
    apdat.clubActivityData_[1].procType_ = ClubActivityData::PROCTYPE_ONETIMEONLY;
    apdat.clubActivityData_[2].termsScript_ = never;
    EXPECT_EQ(Listed(), (Offers{{ACTIVITY, 3}}));

    udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 4;
    // A level now offers row 3 too, yet it is listed once. Sponsor 0 appears with the new
    // semester, while sponsor 1 still waits for its condition.
    OfferAtLevel(0, 0, ACTIVITY, 3);
    EXPECT_EQ(Listed(), (Offers{{SPONSOR, 0}, {ACTIVITY, 3}}));
}

TEST_F(ShopCatalogue, GoodsOfferedTwiceStandTwiceButASponsorFoundAlsoByItsConditionStandsOnce) {
    // An item offered by two levels and a fame reward, and a sponsor offered by a level whose own condition
    // holds as well.
    AddRows(apdat.nameValueBonusData_, {"0\trich\t0,1,0\t\t\t\t\t\t\t\t0"});
    // The term 0,1,0 asks for no money, so the reward is granted at the first check. Its item is
    // the third source of row 2, after the two levels.
    apdat.nameValueBonusData_[0].shopObjDatas_[ITEM] = {2};
    NameValueBonusData::Check_nameValueBonusGet();
    OfferAtLevel(0, UserData::RESEARCHP_STUDY, ITEM, 2);
    OfferAtLevel(1, UserData::RESEARCHP_NATURE, ITEM, 2);
    AddRow(apdat.sponsorData_);
    udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 4;
    OfferAtLevel(2, UserData::RESEARCHP_PLAY, SPONSOR, 0);
    // Items are not merged, one entry for each source, but a sponsor already listed by a level is
    // not added again by its condition.
    EXPECT_EQ(Listed(), (Offers{{SPONSOR, 0}, {ITEM, 2}, {ITEM, 2}, {ITEM, 2}}));
}

TEST_F(ShopCatalogue, AFameRewardIsGrantedOnceAndItsGoodsAreNewUntilSeen) {
    // Both rows ask for 8000 money. The first pays 500 and offers item 1; the second offers item
    // 2, but with its flag of 2 that item is not listed.
    AddRows(apdat.nameValueBonusData_,
            {"0\trich\t0,1,8000\t0,500\t\t\t\t\t1\t\t0", "1\thidden\t0,1,8000\t\t\t\t\t\t2\t\t2"});
    NameValueBonusData::Check_nameValueBonusGet();
    EXPECT_EQ(Listed(), Offers());

    Money() = 8000;
    NameValueBonusData::Check_nameValueBonusGet();
    // The second check must not pay again: 8000 + 500 stays 8500.
    NameValueBonusData::Check_nameValueBonusGet();
    EXPECT_EQ(Money(), 8500);
    EXPECT_EQ(Listed(), (Offers{{ITEM, 1}}));
    EXPECT_TRUE(SubForm::IsExistNew_shopAssociationList());

    SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUP);
    // Marking as new comes after marking as seen on purpose, since goods once seen must not turn
    // new again.
    SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW);
    EXPECT_FALSE(SubForm::IsExistNew_shopAssociationList());
}

TEST_F(ShopCatalogue, LookingAtAFacilitySoldByThePieceGivesNoStock) {
    TenantData& dormitory = apdat.tenantData_[0];
    dormitory.flag_ = TenantData::FLAG_BUILD_PIECE;
    OfferAtLevel(0, 0, FACILITY, 0);
    // Both update types are run, because neither marking the facility as new nor marking it as
    // seen may add to the number held.
    for (const int updateType : {0, 1}) SubForm::Update_shopAssociationNewMarkInfo(updateType);
    EXPECT_EQ(dormitory.paramI_[TenantData::PARAMI_HAVENUM], 0);
}

}  // namespace

}  // namespace game
