#include "game/state/facilities/extend_data.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using FacilityType = FacilityTest;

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
    type.stateCnt_ = 0x10000 + next++;
    type.new_ = true;
    const Bytes saved = SavedBytes(type);

    TenantData loaded;
    LoadBytes(loaded, saved);
    EXPECT_EQ(SavedBytes(loaded), saved);
    EXPECT_EQ(loaded.stateCnt_, type.stateCnt_);
}

TEST_F(FacilityType, LevelsUpOnceForTheExperienceItNeedsAndStopsAtTen) {
    TenantData& type = AddType();
    const auto tenant = Place(type, {2, 2});
    type.Add_exp(25);
    type.Proc_lvUp(tenant.get());
    type.Proc_lvUp(tenant.get());
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], 2);
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 15);
    EXPECT_EQ(tenant->fukidashiList_[0].type, Tenant::FUKIDASHITYPE_LVUP);

    type.SetLv(10);
    type.Add_exp(1000);
    EXPECT_FALSE(type.Is_lvUpAble());
}

TEST_F(FacilityType, CostsMoreWithEachCopyButTheFirstGroundIsFree) {
    TenantData& ground = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_PRACTICE_GROUND);
    ground.buildCost_ = 1050;
    ground.buildCost_addRate_ = 50;
    int x = 0;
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
    EXPECT_EQ(recommended(), (Array{true, false, false}));
    TenantData::Build({0, 0}, ground.id_, 0, false, false, true);
    EXPECT_EQ(recommended(), (Array{false, true, false}));
    Place(dormitory, {1, 0});
    EXPECT_EQ(recommended(), (Array{false, false, true}));

    Money() = 499;
    EXPECT_FALSE(shop.Is_associationRecommend());
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY], 0);
}

TEST_F(FacilityType, LaysRoadOverARectangleAndRemovesItAlongTheLongerAxis) {
    TileAt(0, 0).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 0;
    TenantData::BuildRoadFirstSelect({2, 1});
    EXPECT_EQ(TenantData::Proc_buildRoad({-1, 0}, ROAD_FACILITY, false), 5);
    EXPECT_EQ(TenantData::Proc_buildRoad({-1, 0}, ROAD_FACILITY, false, true), 0);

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
    EXPECT_EQ(west.Get_extendAddressList(), (Vector<Point>{{0, 4}, {1, 4}, {0, 5}, {1, 5}}));
    EXPECT_EQ(ExtendData::Get_extendData({1, 5}), nullptr);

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

}  // namespace
}  // namespace game
