/*
 * Checks the rules of facility types and map extensions in a small fixture world: a test adds
 * rows, changes a few fields, calls a rule and compares the result with worked values. Rows come
 * from tab-separated text or from AddType, and Place or Build puts a facility of a type on the
 * map. The rules read shared state such as the user's money and flags, the school's counters, the
 * popup list and static members, so the order of steps inside a test matters.
 */
#include "game/state/club/popup_table.h"
#include "game/state/facilities/extend_data.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using FacilityType = FacilityTest;

// Tabs part the fields and & parts the values inside one. Figures that grow with the level are
// given for level 1 and level 10 and run straight between them: the price 10&100 at level 4 is 10
// + 90 * 3 / 9 = 40, and the experience from 15 to 150 is 15 + 135 * 3 / 9 = 60.
TEST_F(FacilityType, ReadsItsRowAndSavesThirtyNineBytes) {
    TenantData type(
        "3\tPool\t2\t0\t3\t1\t2\t7\t4&5\t1\t0\t0\t1000\t50\t2&30\t80\t100\t10&100\t1&1\t2&2\t3&3\t4&4\t5&5\t"
        "15\t150\t3\t3\t1&1\t0\t6\tSplash&Cold\t20\tWet\t0&0&0&50&50&-1&0\t1&2\t4\t\t0&0\t257");
    type.NewGame();
    EXPECT_EQ(type.state_, TenantData::STATE_HAVE);
    EXPECT_FALSE(type.IsNew());
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_HAVENUM], 1);
    EXPECT_EQ(type.tenantUseFukidashi_, (Vector<std::string>{"Splash", "Cold"}));
    type.SetLv(4);
    EXPECT_EQ(type.Get_param(TenantData::TP_PRICE), 40);
    EXPECT_EQ(type.Get_needLvUpExp(), 60);

    TenantData loaded;
    LoadBytes(loaded, SavedBytes(type));
    EXPECT_EQ(SavedBytes(type).size(), 39u);
    EXPECT_EQ(loaded.paramI_, type.paramI_);
}

TEST_F(FacilityType, EveryFieldComesBackFromTheSaveInItsOwnPlace) {
    TenantData type = AddType();
    int next = 1;
    FillDistinct(type.paramI_, next);
    type.state_ = TenantData::STATE_HAVE;
    // 0x10000 puts the count above 16 bits, so a save that kept just two bytes of it would lose
    // the difference.
    type.stateCnt_ = 0x10000 + next++;
    type.new_ = true;
    const Bytes saved = SavedBytes(type);

    TenantData loaded;
    LoadBytes(loaded, saved);
    // The filled values differ from each other, so two fields read in each other's place would
    // change these bytes. The direct check of the count also catches a loss that writing and
    // reading share.
    EXPECT_EQ(SavedBytes(loaded), saved);
    EXPECT_EQ(loaded.stateCnt_, type.stateCnt_);
}

TEST_F(FacilityType, LevelsUpOnceForTheExperienceItNeedsAndStopsAtTen) {
    TenantData& type = AddType();
    const auto tenant = Place(type, {2, 2});
    // The first level costs 10 of the 25, which leaves 15, too little for the next one. The second
    // call therefore changes nothing: level 2, 15 left and a single popup message.
    type.Add_exp(25);
    type.Proc_lvUp(tenant.get());
    type.Proc_lvUp(tenant.get());
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], 2);
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 15);
    EXPECT_EQ(tenant->fukidashiList_[0].type, Tenant::FUKIDASHITYPE_LVUP);
    EXPECT_EQ(school.paramI_[SchoolManager::PARAMI_TENANT_LVUP_NOTDISPINFO_CNT], 100);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, PopupTable::POPUPID_TENANT_LVUP);
    EXPECT_EQ(apdat.popupMessages_[0].intAry, Vector<int>{type.id_});

    // Level 10 is the top. Even 1000 experience does not make the type able to rise, and LvUp,
    // called here without asking first, must hold the level by itself.
    type.SetLv(10);
    type.Add_exp(1000);
    EXPECT_FALSE(type.Is_lvUpAble());
    type.LvUp();
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], 10);
}

TEST_F(FacilityType, CostsMoreWithEachCopyButTheFirstGroundIsFree) {
    TenantData& ground = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_PRACTICE_GROUND);
    ground.buildCost_ = 1050;
    ground.buildCost_addRate_ = 50;
    int x = 0;
    // Each copy standing adds 50 percent of the base 1050, and the result is cut down to a full
    // hundred: 1050 * 1.5 = 1575 gives 1500, 1050 * 2 = 2100 stays, 1050 * 2.5 = 2625 gives 2600.
    for (const int cost : {0, 1500, 2100, 2600}) {
        EXPECT_EQ(ground.GetBuildCost(), cost);
        TenantData::Build({x++, 0}, ground.id_, 0, false, false, true);
    }
}

TEST_F(FacilityType, RecommendsAGroundThenADormitoryThenWhatIsMissingAndAffordable) {
    const TenantData& ground = AddType(0, TenantData::FLAG_PRACTICE_GROUND);
    const TenantData& dormitory =
        AddType(0, TenantData::FLAG_DORMITORY | TenantData::FLAG_INIT | TenantData::FLAG_BUILD_PIECE);
    TenantData& shop = AddType();
    shop.buildCost_ = 500;
    const auto recommended = [&] {
        return Array{ground.Is_associationRecommend(), dormitory.Is_associationRecommend(),
                     shop.Is_associationRecommend()};
    };
    // One need holds back the next: while no ground stands, neither the dormitory nor the shop is
    // named, and the shop has its turn once both stand.
    EXPECT_EQ(recommended(), (Array{true, false, false}));
    TenantData::Build({0, 0}, ground.id_, 0, false, false, true);
    EXPECT_EQ(recommended(), (Array{false, true, false}));
    Place(dormitory, {1, 0});
    EXPECT_EQ(recommended(), (Array{false, false, true}));

    // One short of the shop's 500. Asking for a recommendation must not count as a failed
    // purchase, so the shortage figure stays 0.
    Money() = 499;
    EXPECT_FALSE(shop.Is_associationRecommend());
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY], 0);
}

TEST_F(FacilityType, LaysRoadOverARectangleAndRemovesItAlongTheLongerAxis) {
    TileAt(0, 0).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 0;
    TenantData::BuildRoadFirstSelect({2, 1});
    // From (2,1) to (-1,0) is 4 by 2 tiles. The column x = -1 lies off the map, which leaves 6,
    // and (0,0) was taken out of the school above, which leaves 5. The repeat over the same tiles
    // returns 0.
    EXPECT_EQ(TenantData::Proc_buildRoad({-1, 0}, ROAD_FACILITY, false), 5);
    EXPECT_EQ(TenantData::Proc_buildRoad({-1, 0}, ROAD_FACILITY, false, true), 0);

    // With true the road is counted but left in place, so the next call still finds 3 tiles. From
    // (2,1) to (0,0) the x distance 2 beats the y distance 1: the road goes from (2,1), (1,1) and
    // (0,1), and (1,0) keeps its own.
    EXPECT_EQ(TenantData::Proc_destructRoad({1, 0}, true), 2);
    EXPECT_EQ(TenantData::Proc_destructRoad({0, 0}, false), 3);
    EXPECT_EQ(TileAt(1, 1).state_, MapchipMain::STATE_PLAIN);
    EXPECT_EQ(TileAt(1, 0).state_, MapchipMain::STATE_ROAD);
}

TEST_F(FacilityType, HelpMessageGivesWayToThePromptAfterTwentyFrames) {
    TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1);
    TenantData::SetHelpMsg(TenantData::TBMODE_HELPMSG_NOMONEY);
    for (int frame = 0; frame < 19; ++frame) TenantData::UpdateHelpMsg();
    EXPECT_EQ(TenantData::tbmode_helpMsg, "お金が足りません");
    TenantData::UpdateHelpMsg();
    EXPECT_EQ(TenantData::tbmode_helpMsg, "どれを移動しますか");
}

TEST_F(FacilityType, ExtensionIsFoundOnlyWithThePermitAndNotWhileItemsAreCollected) {
    AddRows(apdat.extendData_, {"0\tWest\t0\t0\t-1&0\t3\t2\t500\t\t0\t0"});
    ExtendData& west = apdat.extendData_[0];
    MapMain::extendBaseAddressList_ = {{2, 4}};
    // The area starts at the base plus the row's offset, (2,4) + (-1,0) = (1,4), and reaches 3
    // tiles toward smaller x and 2 toward larger y. The tiles at x = -1 fall off the map, so 4 of
    // the 6 remain.
    EXPECT_EQ(west.Get_extendAddressList(), (Vector<Point>{{0, 4}, {1, 4}, {0, 5}, {1, 5}}));
    EXPECT_EQ(ExtendData::Get_extendData({1, 5}), nullptr);

    // The permit alone does not open the lookup: with a facility just placed it still gives null
    // after 19 frames and finds the row after the 20th.
    udat.paramI_[UserData::PARAMI_FLAG] = UserData::FLAG_EXTEND_PERMIT;
    const auto tenant = Place(AddType(), {8, 8});
    Run(*tenant, 19);
    EXPECT_EQ(ExtendData::Get_extendData({1, 5}), nullptr);
    Run(*tenant, 1);
    EXPECT_EQ(ExtendData::Get_extendData({1, 5}), &west);
    EXPECT_EQ(ExtendData::Get_extendData({2, 5}), nullptr);
    west.Set_actInfo();
    EXPECT_EQ(ExtendData::Get_extendData({1, 5}), nullptr);
}

TEST_F(FacilityType, SchoolPointsAreEvaluatedTwentyToThePointUpToFiftyAndMoneyIsNot) {
    TenantData& type = AddType();
    // Points count twenty each up to 1000, so 50 points reach the top and 60 gain nothing more.
    // TP_PRICE and id 1 are amounts of money and come back unchanged.
    const struct {
        int id, value, evaluated;
    } cases[] = {{TenantData::TP_PRICE, 120, 120},
                 {1, 30, 30},
                 {TenantData::TP_STUDY, 0, 0},
                 {TenantData::TP_STUDY, 4, 80},
                 {3, 25, 500},
                 {4, 50, 1000},
                 {5, 60, 1000}};
    for (const auto& c : cases) {
        SetParam(type, c.id, c.value);
        EXPECT_EQ(type.Get_evaParam(c.id), c.evaluated) << c.id << " " << c.value;
    }
}

TEST_F(FacilityType, PlusMarksStepUpAtTenFortyEightyAndOneHundredThirty) {
    const struct {
        int value, pluses;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {39, 2}, {40, 3}, {79, 3}, {80, 4}, {129, 4}, {130, 5}, {500, 5}};
    for (const auto& c : cases) EXPECT_EQ(TenantData::Get_paramPlusNum(c.value), c.pluses) << c.value;
}

TEST_F(FacilityType, PictureSitsAboveItsAnchorByFootprintAndMirrorsWithTheFacility) {
    // The inversion flips the sign of x and isSpos flips the sign of y, each by itself. The square
    // shapes have no x part, so the inversion leaves their offset as it is.
    const struct {
        int pattern, inversion;
        bool isSpos;
        Point offset;
    } cases[] = {
        {TenantData::MAPCHIPPATTERN_1_1, 0, false, {0, -46}},
        {TenantData::MAPCHIPPATTERN_1_1, 1, true, {0, 46}},
        {TenantData::MAPCHIPPATTERN_1_2, 0, false, {15, -60}},
        {TenantData::MAPCHIPPATTERN_1_2, 1, false, {-15, -60}},
        {TenantData::MAPCHIPPATTERN_2_1, 0, true, {-15, 60}},
        {TenantData::MAPCHIPPATTERN_2_1, 1, false, {15, -60}},
        {TenantData::MAPCHIPPATTERN_2_2, 0, false, {0, -65}},
        {TenantData::MAPCHIPPATTERN_2_2, 1, true, {0, 65}},
    };
    for (const auto& c : cases) {
        TenantData type;
        type.mapchipPattern_ = c.pattern;
        EXPECT_EQ(type.Get_drawOffsetPos(c.isSpos, c.inversion), c.offset) << c.pattern << " " << c.inversion;
    }
}

TEST_F(FacilityType, AFacilityThatShowsItsGroundKeepsTheGroundOfEachTileItCovers) {
    constexpr int NONE = -1;
    const struct {
        int spProc, under, ground;
    } cases[] = {{TenantData::SPPROCTYPE_DRAW_GROUND, LAWN, LAWN},
                 {TenantData::SPPROCTYPE_DRAW_GROUND, CORNER, NONE},
                 {0, LAWN, NONE}};
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        const Point address{1 + 3 * i, 2};
        // The tiles get their ground before the facility is placed, because placing puts the
        // facility's chip in the first slot and decides whether the old ground is kept in the
        // second. Lawn is kept, the corner chip is not.
        for (const Point cell : TenantData::SETMAPCHIP_ADDRESS[TenantData::MAPCHIPPATTERN_2_2][0])
            TileAt(address.x + cell.x, address.y + cell.y).SetDataId(c.under);
        TenantData& type = AddType(TenantData::MAPCHIPPATTERN_2_2);
        type.spProcTypeFlag_ = c.spProc;
        const auto tenant = Place(type, address);
        ASSERT_EQ(tenant->mapchips_.Size(), 4) << i;
        for (const MapchipMain* tile : tenant->mapchips_)
            EXPECT_EQ(tile->mapchipDataId_, (Array{CROSSING, c.ground})) << i;
    }
}

TEST_F(FacilityType, AnItemUsedOnATypeSetsItsOwnBitInTheWordOfItsThirtyTwo) {
    TenantData& type = AddType();
    ItemData item;
    constexpr int TOP = static_cast<int>(1u << 31);
    // Word id / 32, bit id % 32: id 33 is bit 1 of word 1, value 2, and id 159 is bit 31 of word
    // 4. Bit 31 makes the stored int negative, so a check for a value above 0 would miss it.
    const struct { int id, slot, bits; } cases[] = {{0, 0, 1}, {31, 0, TOP}, {33, 1, 2}, {159, 4, TOP}};
    for (const auto& c : cases) {
        type.paramI_ = {};
        item.id_ = c.id;
        EXPECT_FALSE(type.Is_actItem(item)) << c.id;
        type.Regist_actItem(item);
        EXPECT_TRUE(type.Is_actItem(item)) << c.id;
        EXPECT_EQ(type.paramI_[TenantData::PARAMI_ACTITEM_FLAG00 + c.slot], c.bits) << c.id;
        item.id_ = c.id == 0 ? 32 : c.id - 1;
        EXPECT_FALSE(type.Is_actItem(item)) << c.id;
    }
}

TEST_F(FacilityType, ATypeIsMarkedNewWhenFirstFoundOrWhenItsRowSaysSo) {
    const struct {
        int flags, state;
        bool isNew;
    } starts[] = {
        {0, TenantData::STATE_UNFINDED, false},
        {TenantData::FLAG_INIT_NEW, TenantData::STATE_UNFINDED, true},
        {TenantData::FLAG_BUILDABLE, TenantData::STATE_UNFINDED, false},
        {TenantData::FLAG_INIT, TenantData::STATE_HAVE, false},
    };
    for (const auto& c : starts) {
        const TenantData& type = AddType(TenantData::MAPCHIPPATTERN_1_1, c.flags);
        EXPECT_EQ(type.state_, c.state) << c.flags;
        EXPECT_EQ(type.IsNew(), c.isNew) << c.flags;
    }

    TenantData& type = AddType();
    type.stateCnt_ = 5;
    // Being found sets the mark and restarts the count. Once the marks are removed, the later step
    // to owned must not set it again.
    type.ChangeState(TenantData::STATE_FINDED);
    EXPECT_TRUE(type.IsNew());
    EXPECT_EQ(type.stateCnt_, 0);
    TenantData::Remove_newMark();
    type.ChangeState(TenantData::STATE_HAVE);
    EXPECT_FALSE(type.IsNew());
}

TEST_F(FacilityType, TheLastGroundAndTheLastDormitoryOfTheTableAreTheOnesInUse) {
    const TenantData& ground = AddType(0, TenantData::FLAG_PRACTICE_GROUND);
    const TenantData& dormitory = AddType(0, TenantData::FLAG_DORMITORY);
    AddType();
    EXPECT_EQ(TenantData::data_practiceGround, &ground);
    EXPECT_EQ(TenantData::data_dormitoryData, &dormitory);
}

TEST_F(FacilityType, HeldPiecesNeverGoBelowNone) {
    TenantData& type = AddType();
    type.Add_haveNum(3);
    // The amounts are taken one after another: 3 - 1 = 2, 2 - 2 = 0, and taking 4 from 0 stays at
    // 0 instead of turning negative.
    const struct { int taken, left; } cases[] = {{1, 2}, {2, 0}, {4, 0}};
    for (const auto& c : cases) {
        type.Sub_haveNum(c.taken);
        EXPECT_EQ(type.paramI_[TenantData::PARAMI_HAVENUM], c.left) << c.taken;
    }
}

TEST_F(FacilityType, AnItemSuitsATypeByTheGoodListOrByItsKindsSuccess) {
    TenantData& type = AddType();
    // Indexed by the item's kind: 0 is normal, 1 success, 2 fail. Success makes an item good, and
    // the list of good ids wins over the kind, so item 7 suits even with kind 2.
    type.itemCombi_ = {TenantData::TICOMBI_NORMAL, TenantData::TICOMBI_SUCCESS, TenantData::TICOMBI_FAIL};
    type.itemCombi_data_good_ = {7};
    ItemData item;
    item.xls_baseParam_ = {0, 0, 0};
    const struct {
        int id, kind;
        bool good;
    } cases[] = {{1, 1, true}, {1, 0, false}, {1, 2, false}, {7, 2, true}};
    for (const auto& c : cases) {
        item.id_ = c.id;
        item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_TYPE] = c.kind;
        EXPECT_EQ(type.Is_itemUse_good(item), c.good) << c.id << " " << c.kind;
    }
}

TEST_F(FacilityType, ALeavingMemberGivesAnUnfoundTypeWithinHisWarPotential) {
    const auto gift = [&](int state, int spProc, int least) -> TenantData& {
        TenantData& type = AddType();
        type.state_ = state;
        type.spProcTypeFlag_ = spProc;
        type.xls_setParam_ = {least};
        return type;
    };
    gift(TenantData::STATE_FINDED, TenantData::SPPROCTYPE_WITHDRAWAL, 0);
    gift(TenantData::STATE_UNFINDED, TenantData::SPPROCTYPE_INITMAP_INVERSION, 0);
    TenantData& given = gift(TenantData::STATE_UNFINDED, TenantData::SPPROCTYPE_WITHDRAWAL, 100);

    // The first two rows ask for 0 and are still passed over, one as already found, the other for
    // its flag. The last asks for 100, so 99 is too little. Being given makes it owned, so 1000
    // finds nothing more.
    EXPECT_EQ(TenantData::Get_tenantData_fromWarPotensial(99), nullptr);
    EXPECT_EQ(TenantData::Get_tenantData_fromWarPotensial(100), &given);
    EXPECT_EQ(given.state_, TenantData::STATE_HAVE);
    EXPECT_EQ(TenantData::Get_tenantData_fromWarPotensial(1000), nullptr);
}

TEST_F(FacilityType, RoadIsNeverRecommended) {
    TenantData::Build({0, 0}, AddType(0, TenantData::FLAG_PRACTICE_GROUND).id_, 0, false, false, true);
    TenantData& shop = AddType();
    EXPECT_TRUE(shop.Is_associationRecommend());
    shop.type_ = TenantData::TYPE_ROAD;
    EXPECT_FALSE(shop.Is_associationRecommend());
}

TEST_F(FacilityType, ADormitoryWhosePieceIsHeldIsRecommendedUntilOneStands) {
    TenantData::Build({0, 0}, AddType(0, TenantData::FLAG_PRACTICE_GROUND).id_, 0, false, false, true);
    TenantData& dormitory = AddType(0, TenantData::FLAG_DORMITORY);
    dormitory.Add_haveNum(1);
    const TenantData& shop = AddType();
    EXPECT_TRUE(dormitory.Is_associationRecommend());
    EXPECT_FALSE(shop.Is_associationRecommend());
    Place(dormitory, {4, 4});
    EXPECT_TRUE(shop.Is_associationRecommend());
}

TEST_F(FacilityType, ATabRecommendsItsFirstInOrderAmongTheFoundBuildableTypes) {
    TenantData::Build({0, 0}, AddType(0, TenantData::FLAG_PRACTICE_GROUND).id_, 0, false, false, true);
    const auto row = [&](int order, int state, int flags, int category) -> const TenantData& {
        TenantData& type = AddType(0, flags);
        type.state_ = state;
        type.buildCategory_ = category;
        type.buildCategoryOrder_ = order;
        return type;
    };
    constexpr int HAVE = TenantData::STATE_HAVE;
    constexpr int BUILDABLE = TenantData::FLAG_BUILDABLE;
    constexpr int STUDY = TenantData::BUILD_CATEGORY_STUDY;
    const TenantData& late = row(5, HAVE, BUILDABLE, STUDY);
    const TenantData& tied = row(3, HAVE, BUILDABLE, STUDY);
    const TenantData& lastTied = row(3, HAVE, BUILDABLE, STUDY);
    // These two have a lower order than the winner but drop out, one as unfound, the other for
    // lacking FLAG_BUILDABLE.
    row(1, TenantData::STATE_UNFINDED, BUILDABLE, STUDY);
    row(1, HAVE, 0, STUDY);
    const TenantData& sports = row(1, HAVE, BUILDABLE, TenantData::BUILD_CATEGORY_SPORTS);
    const TenantData& secondOfTwo = row(0, HAVE, BUILDABLE, TenantData::BUILD_CATEGORY_SPORTS);

    for (const TenantData* type : {&late, &tied, &sports})
        EXPECT_FALSE(TenantData::Is_associationRecommend_buildCategory(STUDY, *type)) << type->id_;
    // Order 3 beats 5, and of the two rows with order 3 the later one wins.
    EXPECT_TRUE(TenantData::Is_associationRecommend_buildCategory(STUDY, lastTied));
    EXPECT_TRUE(
        TenantData::Is_associationRecommend_buildCategory(TenantData::BUILD_CATEGORY_SPORTS, secondOfTwo));
    // None of the rows made by row() belongs to this category, and then the answer is true even
    // for a study type.
    EXPECT_TRUE(
        TenantData::Is_associationRecommend_buildCategory(TenantData::BUILD_CATEGORY_EQUIPMENT, late));
}

TEST_F(FacilityType, AnExtensionMovesTheGateAlongItsEdgeAndReopensAGateThatWasOpen) {
    AddRows(apdat.extendData_, {"0\tEast\t0\t0\t0&0\t3\t2\t500\t\t2\t0"});
    ExtendData& east = apdat.extendData_[0];
    MapMain::extendBaseAddressList_ = {{6, 2}};
    EXPECT_EQ(east.Get_extendAddressList(), (Vector<Point>{{4, 2}, {5, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}}));

    MapchipMainData::data_schoolGate_rb_left = &apdat.mapchipMainData_[CORNER];
    MapchipMainData::data_outBaseMapchipData = &apdat.mapchipMainData_[PATH];
    MapchipMainData::data_schoolGate_rb_right = &apdat.mapchipMainData_[RIGHT_WALL];
    const struct {
        int before;
        bool reopens;
    } gates[] = {{SchoolManager::SCHOOLGATESTATE_CLOSE, false},
                 {SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN, true},
                 {SchoolManager::SCHOOLGATESTATE_OPEN, true},
                 {SchoolManager::SCHOOLGATESTATE_OPEN_TO_CLOSE, false}};
    // A gate that was open or opening starts to open again after the move, while one that was
    // closed or closing does not.
    for (const auto& c : gates) {
        school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE] = c.before;
        east.Proc_extend_buildSchoolGate(3, 1);
        const int after = school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE];
        EXPECT_EQ(after == SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN, c.reopens) << c.before;
    }
    Vector<int> gate;
    // Read along the column x = 4: lawn, four tiles of gate from y = 3 to 6, then lawn again. Four
    // calls with the same arguments leave a single gate.
    for (int y = 2; y <= 7; ++y) gate.Add(TileAt(4, y).GetMapchipMainData()->id_);
    EXPECT_EQ(gate, (Vector<int>{LAWN, CORNER, PATH, PATH, RIGHT_WALL, LAWN}));
}

TEST_F(FacilityType, AnExtensionRunsOnItsScreenAndEndsDoneWithItsAdviceOnce) {
    AddRows(apdat.extendData_,
            {"0\tWest\t0\t0\t0&0\t2\t2\t500\t\t0\t0", "1\tEast\t1\t0\t0&0\t2\t2\t500\t\t0\t0"});
    ExtendData& east = apdat.extendData_[1];
    // Row 1 is extended, so row 0 must stay untouched. The second round repeats the same
    // extension: the finish event counts up to 2 while the advice event stays at 1.
    for (int time = 1; time <= 2; ++time) {
        udat.Proc_extend(east);
        EXPECT_EQ(udat.paramI_[UserData::PARAMI_EXTENDDATAID], 1);
        EXPECT_EQ(apdat.frmRodovovi_->state_, RodovoviForm::STATE_EXTEND);
        udat.End_extend();
        EXPECT_EQ(east.paramI_[ExtendData::PARAMI_ACT], 1);
        EXPECT_EQ(apdat.extendData_[0].paramI_[ExtendData::PARAMI_ACT], 0);
        EXPECT_EQ(apdat.frmRodovovi_->state_, RodovoviForm::STATE_MAIN);
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_EXTEND_FINISH], time);
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_EXTEND_FINISH], 1);
    }
}

}  // namespace
}  // namespace game
