// Where build mode lets things go and what an extension changes, on a small map.
#include "framework/io/resource_manager.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// Eight tiles square, of which the five columns on the left are school ground. The type to build is two
/// tiles long and costs 1,000.
class BuildMode : public SchoolScreenTest {
protected:
    static constexpr int SIZE = 8;

    BuildMode() {
        AddRow(apdat.mapchipMainData_);
        MapMain::apdat_ = &apdat;
        MapMain::MAPCHIP_SPOS = Vector<Vector<Point>>::Filled(SIZE, Vector<Point>::Filled(SIZE));
        apdat.resSound_ = std::make_unique<ResourceManager>();
        MapMain::MAPCHIP_FIELD_WNUM = MapMain::MAPCHIP_FIELD_HNUM = SIZE;
        apdat.mapchipMain_.SetSize(SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                apdat.mapchipMain_[y].Add(std::make_unique<MapchipMain>(x, y));
                Tile({x, y}).mapchipDataId_[MapchipMain::MAPCHIPDATAID_IDX_TOP] = 0;
                Tile({x, y}).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = x < 5;
            }
        }
        shop.mapchipPattern_ = TenantData::MAPCHIPPATTERN_1_2;
        shop.buildCost_ = 1000;
        shop.buildBonusLen_ = {1, 0};
        school.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    }

    MapchipMain& Tile(Point address) { return *apdat.GetMapchipMain(address); }

    void Stand(const TenantData& type, int uid, Span<Point> tiles) {
        const auto facility = std::make_shared<Tenant>();
        facility->param_.ints.SetSize(Tenant::PARAMI_MAX);
        facility->param_.ints[Tenant::PARAMI_DATAID] = type.id_;
        facility->param_.ints[Tenant::PARAMI_UID] = uid;
        for (const Point tile : tiles) Tile(tile).tenant_ = facility;
    }

    TenantData& shop = AddRow(apdat.tenantData_);
    TenantData& school = AddRow(apdat.tenantData_);
};

TEST_F(BuildMode, BonusAreaFollowsTheOrientationGivenAndStaysOnTheMap) {
    const test::ValueScope turned(TenantData::tenantBuildInversion, 1);
    EXPECT_EQ(form.Get_buildAroundBonusRect({3, 3}, shop, 0, false),
              (Vector<Point>{{2, 4}, {4, 4}, {2, 3}, {4, 3}}));
    EXPECT_EQ(form.Get_buildAroundBonusRect({3, 3}, shop, 1, true),
              (Vector<Point>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
    EXPECT_EQ(form.Get_tenant_aroundAddress({0, 0}, shop, 0),
              (Vector<Point>{{1, 0}, {1, 1}, {0, 2}, {1, 2}}));
}

TEST_F(BuildMode, RefusalsGiveTheirReason) {
    using T = TenantData;
    Stand(school, 1, {{0, 0}});
    Stand(shop, 2, {{2, 2}, {2, 3}});
    T::firstSelectAddress = {2, 2};
    const struct {
        int mode;
        Point at;
        int money;
        bool allowed;
        std::string help;
    } cases[] = {
        {T::TBMODE_B_TENANT, {4, 4}, 1000, true, ""},
        {T::TBMODE_B_TENANT, {4, 4}, 999, false, "お金が足りません"},
        {T::TBMODE_B_TENANT, {2, 1}, 1000, false, "建設物があります"},
        {T::TBMODE_B_TENANT, {5, 4}, 1000, false, "敷地内を選択してください"},
        {T::TBMODE_B_TENANT, {4, 7}, 1000, false, ""},
        {T::TBMODE_D_TENANT, {4, 7}, 50, true, ""},
        {T::TBMODE_D_TENANT, {0, 0}, 50, false, "学校は撤去できません"},
        {T::TBMODE_M_TENANT1, {0, 0}, 200, false, "学校は配置替えできません"},
        {T::TBMODE_M_TENANT2, {2, 1}, 200, true, ""},
        {T::TBMODE_M_TENANT2, {0, 0}, 200, false, "建設物があります"},
    };
    for (const auto& c : cases) {
        T::tenantBuildMode = c.mode;
        T::tbmode_helpMsg.clear();
        Money() = c.money;
        EXPECT_EQ(form.ChBuild_all(c.at, shop, c.mode, true), c.allowed) << &c - cases;
        EXPECT_EQ(T::tbmode_helpMsg, c.help) << &c - cases;
    }
}

TEST_F(BuildMode, ExtensionClearsItsSiteAndRefitsTheWallsAroundIt) {
    using T = MapchipMainData;
    apdat.mapchipMainData_[0].spProcType_ = T::SPPROCTYPE_EXTEND_CONVERT_WALL;
    // Rows 1 to 9
    for (T** role :
         {&T::data_baseMapchipData, &T::data_extendLeftTop, &T::data_extendLeftBtm, &T::data_extendRightTop,
          &T::data_extendRightBtm, &T::data_draw_extend_conner_right, &T::data_draw_extend_conner_down,
          &T::data_draw_extend_conner_left, &T::data_draw_extend_bothWall_leftTop_leftBtm}) {
        *role = &AddRow(apdat.mapchipMainData_);
    }
    Tile({3, 2}).SetDataId(T::data_extendLeftBtm->id_);
    MapMain::extendBaseAddressList_ = {{2, 1}};
    MapMain::APPEAR_POINT_LIST_FRONT = {{1, 1}};
    ExtendData& site = AddRow(apdat.extendData_);
    site.extendW_ = site.extendH_ = 2;

    form.Proc_extend(site, false);
    const char* rows[] = {"6440", "5112", "5119", "7338"};
    for (int y = 0; y < 4; ++y) {
        std::string row;
        for (int x = 0; x < 4; ++x) row += std::to_string(Tile({x, y}).GetMapchipMainData()->id_);
        EXPECT_EQ(row, rows[y]) << y;
    }
}

/// Roads cost 200 a tile on a school of 10 x 10 lawn tiles, of which those with x up to 8 and y from 1 are
/// inside the grounds. Every tile is open on all sides.
class Roads : public FacilityTest {
protected:
    using T = TenantData;

    Roads() {
        apdat.tenantData_[ROAD_FACILITY].buildCost_ = 200;
        T::tenantBuildId = ROAD_FACILITY;
        for (MapchipMainData& type : apdat.mapchipMainData_) {
            type.flag_ |= MapchipMainData::FLAG_ISROUTE_UP | MapchipMainData::FLAG_ISROUTE_RIGHT |
                          MapchipMainData::FLAG_ISROUTE_DOWN | MapchipMainData::FLAG_ISROUTE_LEFT;
        }
        TileAt(9, 0).SetDataId(CORNER);
        MapMain::APPEAR_POINT_LIST_FRONT = {{0, 5}};
        MapMain::Proc_updateInSchoolInfo();
    }

    /// The price shown with the cursor there, and what doing it there costs.
    Point PriceAndCost(Point at) {
        GameCamera::camera_address = at;
        const int shown = form.Get_buildCost();
        const int64_t before = Money();
        form.ProcBuild(at, 0);
        return {shown, static_cast<int>(before - Money())};
    }

    /// Rows y = 4 to 1.
    static std::string RoadTiles() {
        std::string rows;
        for (int y = 4; y >= 1; --y) {
            for (int x = 0; x < 10; ++x) rows += TileAt(x, y).state_ == MapchipMain::STATE_ROAD ? '=' : '.';
            rows += y > 1 ? "|" : "";
        }
        return rows;
    }

    RodovoviForm& form = *apdat.frmRodovovi_;
};

TEST_F(Roads, AreLaidOverARectangleAndRemovedAlongALineAtTheirPricePerTile) {
    constexpr int LAY = T::TBMODE_B_ROAD1, LAY_TO = T::TBMODE_B_ROAD2;
    constexpr int CLEAR = T::TBMODE_D_TENANT, CLEAR_TO = T::TBMODE_D_ROAD2;
    Money() = 10000;
    const struct {
        int mode;
        Point at;
        Point priceAndCost;
        int nextMode;
        const char* roads;
    } steps[] = {
        // One tile: both corners on it.
        {LAY, {2, 3}, {200, 0}, LAY_TO, "..........|..........|..........|.........."},
        {LAY_TO, {2, 3}, {200, 200}, LAY, "..........|..=.......|..........|.........."},
        // Three by two, of which one tile has its road already.
        {LAY, {1, 2}, {200, 0}, LAY_TO, "..........|..=.......|..........|.........."},
        {LAY_TO, {3, 3}, {1000, 1000}, LAY, "..........|.===......|.===......|.........."},
        // Nothing is laid outside the grounds.
        {LAY, {7, 4}, {200, 0}, LAY_TO, "..........|.===......|.===......|.........."},
        {LAY_TO, {9, 4}, {400, 400}, LAY, ".......==.|.===......|.===......|.........."},
        // Removal goes along the longer side: the row of the first tile.
        {CLEAR, {1, 2}, {50, 0}, CLEAR_TO, ".......==.|.===......|.===......|.........."},
        {CLEAR_TO, {4, 3}, {150, 150}, CLEAR, ".......==.|.===......|..........|.........."},
        // And up the column when that is as long: one tile of the two on the diagonal.
        {CLEAR, {3, 3}, {50, 0}, CLEAR_TO, ".......==.|.===......|..........|.........."},
        {CLEAR_TO, {2, 2}, {50, 50}, CLEAR, ".......==.|.==.......|..........|.........."},
        // Ground without a road or a facility costs nothing to clear.
        {CLEAR, {0, 1}, {50, 0}, CLEAR, ".......==.|.==.......|..........|.........."},
    };
    for (const auto& step : steps) {
        T::ChangeTBMode(step.mode);
        EXPECT_EQ(PriceAndCost(step.at), step.priceAndCost) << &step - steps;
        EXPECT_EQ(T::tenantBuildMode, step.nextMode) << &step - steps;
        EXPECT_EQ(RoadTiles(), step.roads) << &step - steps;
    }
    EXPECT_EQ(Money(), 10000 - 1800);
    EXPECT_EQ(udat.records_[apdat.Save().ints[AppData::SAVEI_MONTH]][UserData::RECORD_ID_TENANT].expense,
              1800);
}

}  // namespace
}  // namespace game
