// The commands of build mode: what they lay, remove and count, what they redraw, and the help line.
#include <vector>

#include "framework/io/resource_manager.h"
#include "game/state/facilities/campus.h"
#include "resources/rodovovi.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/facility_fixture.h"

namespace game {
namespace {

using T = TenantData;

class BuildCommands : public FacilityTest {
protected:
    BuildCommands() { MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}}; }

    /// Whether the map was asked to draw its still picture again since the last call.
    bool Repainted() {
        RodovoviForm& screen = *apdat.frmRodovovi_;
        const bool asked = screen.isUpdateStaticRender && screen.updateStaticRenderNum > 0;
        screen.isUpdateStaticRender = false;
        screen.updateStaticRenderNum = 0;
        return asked;
    }
    int Study() const { return udat.Get_researchSchoolPoint_value(UserData::RESEARCHP_STUDY); }
};

// A run goes along the axis on which its ends lie further apart, vertically when they are as far apart on
// both; only road tiles inside the school count.
TEST_F(BuildCommands, RemovingRoadTakesTheRoadTilesOfTheRunInsideTheSchool) {
    const struct {
        Point end;
        int count;
    } cases[] = {{{6, 2}, 2}, {{2, 6}, 3}, {{4, 4}, 2}, {{5, 3}, 2}, {{2, 2}, 1}};
    for (const auto& c : cases) {
        for (const Point road : {Point{2, 2}, {3, 2}, {5, 2}, {2, 4}, {2, 5}})
            TileAt(road.x, road.y).BuildRoad(ROAD_FACILITY);
        TileAt(5, 2).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 0;
        T::DestructRoadFirstSelect({2, 2});
        EXPECT_EQ(T::Proc_destructRoad(c.end, true), c.count) << c.end.x << "," << c.end.y;
        EXPECT_EQ(TileAt(2, 2).state_, MapchipMain::STATE_ROAD) << "counting removes nothing";
        EXPECT_FALSE(Repainted());
        EXPECT_EQ(T::Proc_destructRoad(c.end, false), c.count);
        EXPECT_NE(TileAt(2, 2).state_, MapchipMain::STATE_ROAD);
        EXPECT_EQ(TileAt(5, 2).state_, MapchipMain::STATE_ROAD) << "outside the school";
        EXPECT_TRUE(Repainted());
    }
}

TEST_F(BuildCommands, BuildingOrRemovingRedrawsTheMapAndRecountsItsPoints) {
    TenantData& library = AddType();
    SetParam(library, T::TP_STUDY, 20);
    const auto built = T::Build({5, 5}, library.id_, 0, true, true);
    EXPECT_TRUE(Repainted());
    EXPECT_EQ(Study(), 20);
    EXPECT_EQ(udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_EFFECTCNT][UserData::RESEARCHP_STUDY],
              UserData::RESEARCHSCHOOLP_EFFECT_TIME);

    T::DestructTenant({5, 5}, false);
    EXPECT_TRUE(Repainted());
    EXPECT_TRUE(built->IsState(Tenant::STATE_DESTRUCT));
    EXPECT_TRUE(school.tenantList_.IsEmpty());
    EXPECT_EQ(Study(), 0);

    T::DestructTenant({5, 5}, false);
    EXPECT_FALSE(Repainted()) << "nothing stands there";
}

// Only a real build from the map, of a type that shows its building work, starts under construction; the
// preview and the first map stand finished at once.
TEST_F(BuildCommands, OnlyARealBuildOfATypeThatShowsItsWorkStartsUnderConstruction) {
    TenantData& shown = AddType(T::MAPCHIPPATTERN_1_1, T::FLAG_BUILDANIME);
    shown.buildTime_ = 12;
    TenantData& plain = AddType();
    const struct {
        const TenantData& type;
        bool processBuild, virtualBuild;
        int state, buildTime;
    } cases[] = {{shown, true, false, Tenant::STATE_BUILD, 12},
                 {shown, false, false, Tenant::STATE_TENANT, 0},
                 {shown, true, true, Tenant::STATE_TENANT, 0},
                 {plain, true, false, Tenant::STATE_TENANT, 0}};
    for (const auto& c : cases) {
        const auto built = T::Build({5, 5}, c.type.id_, 0, false, c.processBuild, c.virtualBuild);
        EXPECT_TRUE(built->IsState(c.state)) << &c - cases;
        EXPECT_EQ(built->param_.ints[Tenant::PARAMI_BUILDTIME], c.buildTime) << &c - cases;
        T::DestructTenant({5, 5}, false, c.virtualBuild);
    }
}

// A practice ground built for the preview gets no practice area, and the preview does not redraw the map.
TEST_F(BuildCommands, APreviewedPracticeGroundOpensNoPracticeArea) {
    TenantData& ground = AddType(T::MAPCHIPPATTERN_1_1, T::FLAG_PRACTICE_GROUND);
    T::Build({5, 5}, ground.id_, 0, true, true, true);
    EXPECT_TRUE(school.tAreaList_.IsEmpty());
    EXPECT_FALSE(Repainted());
    T::DestructTenant({5, 5}, false, true);
    T::Build({5, 5}, ground.id_, 0, true, true, false);
    EXPECT_EQ(school.tAreaList_.Size(), 1);
    EXPECT_TRUE(Repainted());
}

TEST_F(BuildCommands, LayingRoadRedrawsTheMapAndMarksTheStudyItBrings) {
    T::BuildRoadFirstSelect({1, 1});
    EXPECT_EQ(T::Proc_buildRoad({1, 3}, ROAD_FACILITY, false, true), 3);
    EXPECT_FALSE(Repainted());
    EXPECT_EQ(T::Proc_buildRoad({1, 3}, ROAD_FACILITY, true, false), 3);
    EXPECT_TRUE(Repainted());
    EXPECT_EQ(Study(), 3 * 2);
    EXPECT_EQ(udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_EFFECTCNT][UserData::RESEARCHP_STUDY],
              UserData::RESEARCHSCHOOLP_EFFECT_TIME);
}

TEST_F(BuildCommands, AMessageGivesWayToTheModesPromptAfterTwentyFramesOrAtOnceWhenTheModeChanges) {
    T::ChangeTBMode(T::TBMODE_B_ROAD1);
    EXPECT_EQ(T::tbmode_helpMsg, T::TBMODE_HELPMSGS[T::TBMODE_B_ROAD1]);
    T::SetHelpMsg("Laid");
    for (int frame = 0; frame < 19; ++frame) T::UpdateHelpMsg();
    EXPECT_EQ(T::tbmode_helpMsg, "Laid");
    T::UpdateHelpMsg();
    EXPECT_EQ(T::tbmode_helpMsg, T::TBMODE_HELPMSGS[T::TBMODE_B_ROAD1]);
    EXPECT_EQ(T::tbmode_helpMsgCnt, 0);

    T::SetHelpMsg("Laid");
    T::UpdateHelpMsg();
    T::ChangeTBMode(T::TBMODE_D_TENANT);
    EXPECT_EQ(T::tbmode_helpMsg, T::TBMODE_HELPMSGS[T::TBMODE_D_TENANT]);
    EXPECT_EQ(T::tbmode_helpMsgCnt, 0);
    for (int frame = 0; frame < 30; ++frame) T::UpdateHelpMsg();
    EXPECT_EQ(T::tbmode_helpMsg, T::TBMODE_HELPMSGS[T::TBMODE_D_TENANT]);
}

class RemovalMarks : public ::framework::GlScreenTest, public FacilityTest {
protected:
    RemovalMarks() { LoadShippedPack(AppData::RSRES_RODOVOVI); }

    std::vector<int> Picture(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
};

// Each tile of the run, road or not, gets frame 7 of the square cursor.
TEST_F(RemovalMarks, MarkEachTileOfTheRunWithTheSeventhFrameOfTheSquareCursor) {
    T::DestructRoadFirstSelect({2, 2});
    const auto drawn = Picture([](Graphics& g) { T::Draw_roadDestructLine(g, {5, 3}); });
    const auto marks = [&](int frame) {
        return Picture([&](Graphics& g) {
            const ResourceManager& pack = *apdat.resRodovovi_;
            for (int x = 2; x <= 5; ++x) {
                const Point at = campus::CameraPos({x, 2});
                apdat.DrawSeb(g, at.x, at.y, pack.GetSeb(RESRODOVOVI_SEB_CURSOR_RECT01),
                              pack.GetImage(RESRODOVOVI_IMG_CURSOR_RECT01), frame);
            }
        });
    };
    ASSERT_FALSE(marks(7) == marks(8));
    EXPECT_TRUE(drawn == marks(7));
}

}  // namespace
}  // namespace game
