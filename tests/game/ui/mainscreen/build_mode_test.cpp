// Where build mode lets things go and what an extension changes, on a small map.
#include "framework/io/resource_manager.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/touch_effect_manager.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/game/counted_sound.h"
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
        // Row 0 of the tile types has to exist before the tiles below are given data id 0.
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
                // The comparison is stored as 1 for columns 0 to 4 and 0 for columns 5 to 7, which
                // makes {5, 4} the first tile outside in the tests below.
                Tile({x, y}).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = x < 5;
            }
        }
        // Unturned, this pattern covers the chosen tile and the one at y + 1. Turned, it covers
        // the chosen tile and the one at x - 1.
        shop.mapchipPattern_ = TenantData::MAPCHIPPATTERN_1_2;
        shop.buildCost_ = 1000;
        // The bonus reaches one tile to each side along x and none along y.
        shop.buildBonusLen_ = {1, 0};
        school.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    }

    // The address is x first, then y. The pointer is followed unchecked, so the address must lie
    // on the map.
    MapchipMain& Tile(Point address) { return *apdat.GetMapchipMain(address); }

    // Puts a facility on the tiles directly, without the checks, the price or the messages of
    // building. The tiles share one Tenant, as they do when a facility of several tiles is built,
    // so the code under test can tell that they belong together.
    void Stand(const TenantData& type, int uid, Span<Point> tiles) {
        const auto facility = std::make_shared<Tenant>();
        facility->param_.ints.SetSize(Tenant::PARAMI_MAX);
        facility->param_.ints[Tenant::PARAMI_DATAID] = type.id_;
        facility->param_.ints[Tenant::PARAMI_UID] = uid;
        for (const Point tile : tiles) Tile(tile).tenant_ = facility;
    }

    // Members are set up in the order of their declaration and before the constructor's body, so
    // the shop's row comes before the school's and both exist when the body fills them in.
    TenantData& shop = AddRow(apdat.tenantData_);
    TenantData& school = AddRow(apdat.tenantData_);
};

TEST_F(BuildMode, BonusAreaFollowsTheOrientationGivenAndStaysOnTheMap) {
    // The static orientation is set against the one passed in the first call, so the result shows
    // that the argument decides and not the state of build mode.
    const test::ValueScope turned(TenantData::tenantBuildInversion, 1);
    // Unturned at {3, 3} the shop covers {3, 3} and {3, 4}. One tile to each side gives x = 2 and
    // x = 4 in both rows, and with the last argument false the shop's own tiles are left out.
    EXPECT_EQ(form.Get_buildAroundBonusRect({3, 3}, shop, 0, false),
              (Vector<Point>{{2, 4}, {4, 4}, {2, 3}, {4, 3}}));
    // Turned, the shop covers {2, 3} and {3, 3}, so its reach runs from x = 1 to x = 4 in one row.
    // With the last argument true its own tiles are part of the result.
    EXPECT_EQ(form.Get_buildAroundBonusRect({3, 3}, shop, 1, true),
              (Vector<Point>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
    // A facility of one by two tiles has ten tiles around it. In the corner of the map six of them
    // have a negative x or y and are dropped, which leaves these four.
    EXPECT_EQ(form.Get_tenant_aroundAddress({0, 0}, shop, 0),
              (Vector<Point>{{1, 0}, {1, 1}, {0, 2}, {1, 2}}));
}

TEST_F(BuildMode, RefusalsGiveTheirReason) {
    using T = TenantData;
    Stand(school, 1, {{0, 0}});
    Stand(shop, 2, {{2, 2}, {2, 3}});
    // The shop counts as picked up from here, so its own tiles do not stand in the way of a move:
    // the case at {2, 1} needs {2, 2}, which is occupied for a new building but free for the shop
    // itself.
    T::firstSelectAddress = {2, 2};
    // The case that builds at {3, 5} also needs {3, 6}, so it is refused because of its second
    // tile.
    const test::ValueScope<Vector<Point>> gate(MapMain::greetAddressList_, Vector<Point>{{3, 6}});
    // The same tile is tried under several modes, since each mode has checks of its own. At {4, 7}
    // the shop would reach y = 8, off the map, and is refused without a message, while removal
    // there looks at the one tile and is allowed.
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
        {T::TBMODE_M_TENANT2, {5, 4}, 200, false, "敷地内を選択してください"},
        {T::TBMODE_B_TENANT, {3, 5}, 1000, false, "そこは建設できません"},
        // The first corner of a road, over a facility or not, but inside the grounds.
        {T::TBMODE_B_ROAD1, {2, 2}, 1000, true, ""},
        {T::TBMODE_B_ROAD1, {6, 4}, 1000, false, "敷地内を選択してください"},
        {T::TBMODE_D_TENANT, {6, 4}, 50, false, "敷地内を選択してください"},
        {T::TBMODE_D_TENANT, {2, 2}, 50, true, ""},
        // A move is picked up anywhere but at the school.
        {T::TBMODE_M_TENANT1, {6, 4}, 200, true, ""},
        {T::TBMODE_M_TENANT1, {2, 3}, 200, true, ""},
        {T::TBMODE_B_ROAD2, {6, 4}, 100000, true, ""},
        {T::TBMODE_D_ROAD1, {6, 4}, 50, true, ""},
        {T::TBMODE_D_ROAD2, {6, 4}, 100000, true, ""},
        {8, {6, 4}, 0, true, ""},
    };
    for (const auto& c : cases) {
        T::tenantBuildMode = c.mode;
        // An allowed action writes no message, so a reason left from the case before would be
        // mistaken for this one's.
        T::tbmode_helpMsg.clear();
        Money() = c.money;
        // The number printed on a failure is the case's index in the table, since several cases
        // share a mode.
        EXPECT_EQ(form.ChBuild_all(c.at, shop, c.mode, true), c.allowed) << &c - cases;
        EXPECT_EQ(T::tbmode_helpMsg, c.help) << &c - cases;
    }
}

TEST_F(BuildMode, TheRightSoftKeyStepsBackToTheFirstStepOfAnActionAndFromThereOutOfBuildMode) {
    using T = TenantData;
    // Both ways of removing begin at TBMODE_D_TENANT, so the second corner of a road removal goes
    // back there and not to TBMODE_D_ROAD1.
    const struct {
        int mode, backTo;  // -1: out of build mode
    } cases[] = {{T::TBMODE_B_TENANT, -1},
                 {T::TBMODE_B_ROAD1, -1},
                 {T::TBMODE_B_ROAD2, T::TBMODE_B_ROAD1},
                 {T::TBMODE_D_TENANT, -1},
                 {T::TBMODE_D_ROAD1, -1},
                 {T::TBMODE_D_ROAD2, T::TBMODE_D_TENANT},
                 {T::TBMODE_M_TENANT1, -1},
                 {T::TBMODE_M_TENANT2, T::TBMODE_M_TENANT1}};
    // Stepping back must work with an empty purse.
    Money() = 0;
    GameCamera::camera_address = {4, 4};
    for (const auto& c : cases) {
        // The state is entered anew in each round, because a round that steps out leaves the form
        // in STATE_MAIN.
        form.ChangeState(RodovoviForm::STATE_BUILD);
        T::ChangeTBMode(c.mode);
        // The left label starts as the one for turning, so the checks below show that stepping
        // back puts the labels of the resulting state in its place.
        form.SetSoftLabel(AppData::softLabels_[AppData::SOFT_INVERSION],
                          AppData::softLabels_[AppData::SOFT_MODORU]);
        Press(Canvas::KEY_SOFT2);
        form.Update_build();
        EXPECT_EQ(form.state_, c.backTo < 0 ? RodovoviForm::STATE_MAIN : RodovoviForm::STATE_BUILD) << c.mode;
        // Leaving build mode does not touch the mode: it keeps the value it had.
        EXPECT_EQ(T::tenantBuildMode, c.backTo < 0 ? c.mode : c.backTo) << c.mode;
        // The pair holds indices into softLabels_, left key first.
        const auto labels = RodovoviForm::GetSoftLabels(form.state_);
        EXPECT_EQ(form.GetLeftSoftLabel(), AppData::softLabels_[labels[0]]) << c.mode;
        EXPECT_EQ(form.GetRightSoftLabel(), AppData::softLabels_[labels[1]]) << c.mode;
    }
}

// Placing or putting down a facility that can be turned offers the turn on the left soft key, which turns it.
TEST_F(BuildMode, AFacilityThatCanBeTurnedIsTurnedByTheLeftSoftKey) {
    using T = TenantData;
    Money() = 0;
    GameCamera::camera_address = {4, 4};
    form.ChangeState(RodovoviForm::STATE_BUILD);
    for (const int mode : {T::TBMODE_B_TENANT, T::TBMODE_M_TENANT2}) {
        for (const bool turnable : {false, true}) {
            shop.flag_ = turnable ? T::FLAG_INVERSION : 0;
            T::ChangeTBMode(mode);
            // The orientation is static and would carry over a turn from the round before.
            T::tenantBuildInversion = 0;
            // The first step runs without a new key press, so it shows what label is offered. The
            // key then gets a step of its own.
            canvas.DecideKeyState();
            form.Update_build();
            EXPECT_EQ(form.GetLeftSoftLabel(),
                      AppData::softLabels_[turnable ? AppData::SOFT_INVERSION : AppData::SOFT_NONE])
                << mode;
            Press(Canvas::KEY_SOFT1);
            form.Update_build();
            // On a type that cannot be turned the key must do nothing, even though it was pressed
            // in the same mode.
            EXPECT_EQ(T::tenantBuildInversion, turnable ? 1 : 0) << mode;
        }
    }
    // Other steps keep the state's own label.
    shop.flag_ = T::FLAG_INVERSION;
    // The shop can still be turned here, so it is the mode that withholds the offer.
    T::ChangeTBMode(T::TBMODE_B_ROAD1);
    form.SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE], AppData::softLabels_[AppData::SOFT_MODORU]);
    canvas.DecideKeyState();
    form.Update_build();
    EXPECT_EQ(form.GetLeftSoftLabel(), AppData::softLabels_[AppData::SOFT_NONE]);
}

TEST_F(BuildMode, ExtensionClearsItsSiteAndRefitsTheWallsAroundIt) {
    using T = MapchipMainData;
    // Row 0 is the type of every tile at the start. This marks it as one that an extension may
    // turn into a wall.
    apdat.mapchipMainData_[0].spProcType_ = T::SPPROCTYPE_EXTEND_CONVERT_WALL;
    // Rows 1 to 9
    for (T** role :
         {&T::data_baseMapchipData, &T::data_extendLeftTop, &T::data_extendLeftBtm, &T::data_extendRightTop,
          &T::data_extendRightBtm, &T::data_draw_extend_conner_right, &T::data_draw_extend_conner_down,
          &T::data_draw_extend_conner_left, &T::data_draw_extend_bothWall_leftTop_leftBtm}) {
        *role = &AddRow(apdat.mapchipMainData_);
    }
    // This tile already carries a wall, role 3, on the site's edge. The extension has to join it
    // with the new wall there, which gives role 9 in the result, where a plain tile would get a
    // single wall.
    Tile({3, 2}).SetDataId(T::data_extendLeftBtm->id_);
    // The base is the site's corner with the highest x and the lowest y: from {2, 1} a site of 2
    // by 2 covers x = 1 to 2 and y = 1 to 2, the four tiles that read 1 below.
    MapMain::extendBaseAddressList_ = {{2, 1}};
    MapMain::APPEAR_POINT_LIST_FRONT = {{1, 1}};
    ExtendData& site = AddRow(apdat.extendData_);
    site.extendW_ = site.extendH_ = 2;

    form.Proc_extend(site, false);
    // Each string is one row from y = 0 down, and each digit is the data id at x = 0 to 3. The 0
    // at {3, 0} is a corner that the extension leaves as it was.
    const char* rows[] = {"6440", "5112", "5119", "7338"};
    for (int y = 0; y < 4; ++y) {
        std::string row;
        // Ids run from 0 to 9 here, so each takes one character and the position in the string is
        // the x.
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
        // The flags are added to those that each type has, so its other properties stay.
        for (MapchipMainData& type : apdat.mapchipMainData_) {
            type.flag_ |= MapchipMainData::FLAG_ISROUTE_UP | MapchipMainData::FLAG_ISROUTE_RIGHT |
                          MapchipMainData::FLAG_ISROUTE_DOWN | MapchipMainData::FLAG_ISROUTE_LEFT;
        }
        TileAt(9, 0).SetDataId(CORNER);
        MapMain::APPEAR_POINT_LIST_FRONT = {{0, 5}};
        // The grounds are worked out last, when the corner tile, the open sides and the front
        // point are all in place.
        MapMain::Proc_updateInSchoolInfo();
    }

    /// The price shown with the cursor there, and what doing it there costs.
    Point PriceAndCost(Point at) {
        // The cursor is set first because Get_buildCost takes no address and goes by the cursor.
        // The price is read before ProcBuild, which may change both the map and the mode. A first
        // corner gives {200, 0}: a price is shown, but nothing is paid yet.
        GameCamera::camera_address = at;
        const int shown = form.Get_buildCost();
        const int64_t before = Money();
        form.ProcBuild(at, 0);
        return {shown, static_cast<int>(before - Money())};
    }

    /// Rows y = 4 to 1.
    static std::string RoadTiles() {
        // A row has ten characters, for x = 0 to 9, and a bar stands between rows but not after
        // the last. "..........|..=......." therefore begins with an empty y = 4 and a road at {2,
        // 3}.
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
    // Removal begins in the same mode for roads and facilities. A road under the cursor leads on
    // to the second corner, while bare ground keeps the mode, as the last step shows.
    constexpr int CLEAR = T::TBMODE_D_TENANT, CLEAR_TO = T::TBMODE_D_ROAD2;
    Money() = 10000;
    // The help line after each step: a step that changes the map tells it, the others ask for the next tile.
    constexpr const char* LAID = "道を敷きました";
    constexpr const char* CLEARED = "撤去しました";
    constexpr const char* LAY_WHERE_TO = "どこまで敷きますか";
    constexpr const char* CLEAR_WHERE_TO = "どこまで撤去しますか";
    // The steps run on one map and build on each other, so a new step in the middle changes what
    // the later ones find. The second rectangle, from {1, 2} to {3, 3}, has six tiles of which one
    // is a road already: 5 x 200 = 1000. The first removal runs from {1, 2} along y = 2 to x = 4
    // and meets three roads: 3 x 50 = 150.
    const struct {
        int mode;
        Point at;
        Point priceAndCost;
        int nextMode;
        const char* roads;
        const char* help;
    } steps[] = {
        // One tile: both corners on it.
        {LAY, {2, 3}, {200, 0}, LAY_TO, "..........|..........|..........|..........", LAY_WHERE_TO},
        {LAY_TO, {2, 3}, {200, 200}, LAY, "..........|..=.......|..........|..........", LAID},
        // Three by two, of which one tile has its road already.
        {LAY, {1, 2}, {200, 0}, LAY_TO, "..........|..=.......|..........|..........", LAY_WHERE_TO},
        {LAY_TO, {3, 3}, {1000, 1000}, LAY, "..........|.===......|.===......|..........", LAID},
        // Nothing is laid outside the grounds.
        {LAY, {7, 4}, {200, 0}, LAY_TO, "..........|.===......|.===......|..........", LAY_WHERE_TO},
        {LAY_TO, {9, 4}, {400, 400}, LAY, ".......==.|.===......|.===......|..........", LAID},
        // Removal goes along the longer side: the row of the first tile.
        {CLEAR, {1, 2}, {50, 0}, CLEAR_TO, ".......==.|.===......|.===......|..........", CLEAR_WHERE_TO},
        {CLEAR_TO, {4, 3}, {150, 150}, CLEAR, ".......==.|.===......|..........|..........", CLEARED},
        // And up the column when that is as long: one tile of the two on the diagonal.
        {CLEAR, {3, 3}, {50, 0}, CLEAR_TO, ".......==.|.===......|..........|..........", CLEAR_WHERE_TO},
        {CLEAR_TO, {2, 2}, {50, 50}, CLEAR, ".......==.|.==.......|..........|..........", CLEARED},
        // Ground without a road or a facility costs nothing to clear.
        {CLEAR, {0, 1}, {50, 0}, CLEAR, ".......==.|.==.......|..........|..........", "どこを撤去しますか"},
    };
    // The sounds are replaced by counted ones before the first step, so that the count at the end
    // covers them all.
    apdat.resSound_ = CountedSounds();
    for (const auto& step : steps) {
        T::ChangeTBMode(step.mode);
        EXPECT_EQ(PriceAndCost(step.at), step.priceAndCost) << &step - steps;
        EXPECT_EQ(T::tenantBuildMode, step.nextMode) << &step - steps;
        EXPECT_EQ(RoadTiles(), step.roads) << &step - steps;
        EXPECT_EQ(T::tbmode_helpMsg, step.help) << &step - steps;
    }
    // Laying sounds; removing does not.
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_BU).starts, 3);
    // Laying took 200 + 1000 + 400 and removing 150 + 50, which makes 1800. The month's record
    // below has to agree with what left the purse.
    EXPECT_EQ(Money(), 10000 - 1800);
    EXPECT_EQ(udat.records_[apdat.Save().ints[AppData::SAVEI_MONTH]][UserData::RECORD_ID_TENANT].expense,
              1800);
}

TEST_F(Roads, ARoadLaidOrRemovedCountsInTheSchoolsPointsAtOnceAndLayingRepaintsTheMapAndEndsThePreview) {
    constexpr int STUDY = UserData::RESEARCHP_STUDY;
    // Asks for the current value on each call, so it can be compared before and after a step.
    const auto study = [&] { return udat.Get_researchSchoolPoint_value(STUDY); };
    Money() = 10000;
    // The facilities' own values are worked out before the school's total, which gives a settled
    // starting point. Otherwise the first road could bring in changes that are not its own.
    Tenant::Update_tenantParamAll(false, nullptr);
    udat.Update_researchSchoolPoint_tenantFix(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
    const int before = study();

    // Two tiles of 2 study each, previewed with the cursor on the second corner.
    T::ChangeTBMode(T::TBMODE_B_ROAD1);
    PriceAndCost({2, 3});
    // The first corner was set at {2, 3}, so the preview at {3, 3} spans two tiles: 2 x 2 = 4.
    udat.Proc_setBuildSchoolPoint({3, 3}, &apdat.tenantData_[ROAD_FACILITY], 0);
    ASSERT_EQ(UserData::researchSchoolPoint_add[STUDY], 4);
    // Both are cleared after the first corner, so what is found below was set by the laying
    // itself.
    form.isUpdateStaticRender = false;
    form.updateStaticRenderNum = 0;
    PriceAndCost({3, 3});
    EXPECT_EQ(study(), before + 4);
    EXPECT_TRUE(form.isUpdateStaticRender);
    EXPECT_EQ(form.updateStaticRenderNum, 2);
    // The cursor stands on a road now, where another adds nothing.
    EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], 0);

    // Laying marks the rise on the school's panel; removing changes the points without a mark.
    auto& marks = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_EFFECTCNT];
    EXPECT_GT(marks[STUDY], 0);
    marks = {};
    T::ChangeTBMode(T::TBMODE_D_TENANT);
    // The first call moves on to the second corner by itself, so the mode is not set again between
    // the two.
    PriceAndCost({2, 3});
    PriceAndCost({3, 3});
    EXPECT_EQ(RoadTiles(), "..........|..........|..........|..........");
    EXPECT_EQ(study(), before);
    EXPECT_EQ(marks[STUDY], 0);
}

/// A type of two tiles that the club holds two pieces of, at 700 each, on the lawn of ten by ten tiles.
class Placing : public FacilityTest {
protected:
    using T = TenantData;

    Placing() {
        MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}};
        apdat.resSound_ = CountedSounds();
        type.buildCost_ = 700;
        type.paramI_[T::PARAMI_HAVENUM] = 2;
        // The first tile's picture comes back as the last number of the touch effect that a
        // building leaves.
        type.mapchipDataId_[0] = ROAD;
        T::tenantBuildId = type.id_;
        Money() = 5000;
    }

    /// The price shown with the cursor there, and what doing it there costs.
    Point PriceAndCost(int mode, Point at, int inversion = 0) {
        T::ChangeTBMode(mode);
        // Cleared after the mode change, so that a message found afterwards comes from ProcBuild.
        T::tbmode_helpMsg.clear();
        GameCamera::camera_address = at;
        const int shown = form.Get_buildCost();
        const int64_t before = Money();
        form.ProcBuild(at, inversion);
        return {shown, static_cast<int>(before - Money())};
    }

    // The type exists before the constructor's body runs, which then sets its price and stock. The
    // flag makes building use up a piece.
    T& type = AddType(T::MAPCHIPPATTERN_1_2, T::FLAG_BUILD_PIECE);
    RodovoviForm& form = *apdat.frmRodovovi_;
};

TEST_F(Placing, AFacilityIsBuiltAtTheCursorPaidForToldAndAPieceUsedUpAndRemovingItGivesThePieceBack) {
    // Both are references to the live values, so the checks below follow the stock and the event
    // without reading them again.
    const int& stock = type.paramI_[T::PARAMI_HAVENUM];
    const int& firstBuilt = apdat.eventNum_[AppData::EVENT_INIT_BUILD_TENANT_AFTER];
    // The manager is shared by all tests, and effects left by an earlier one would spoil the count
    // below.
    TouchEffectManager::GetInstance().Clear();

    EXPECT_EQ(PriceAndCost(T::TBMODE_B_TENANT, {3, 3}), (Point{700, 700}));
    for (const Point tile : {Point{3, 3}, Point{3, 4}}) {
        const auto built = TileAt(tile.x, tile.y).tenant_;
        ASSERT_TRUE(built) << tile.x << "," << tile.y;
        EXPECT_EQ(built->GetTenantData(), &type);
    }
    EXPECT_EQ(T::tbmode_helpMsg, "建設しました");
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_BU).starts, 1);
    EXPECT_EQ(stock, 1);
    EXPECT_EQ(firstBuilt, 1);
    EXPECT_EQ(form.buildEffectAddress, (Point{3, 3}));
    ASSERT_EQ(TouchEffectManager::GetInstance().effects.Size(), 1);
    const TouchEffect& effect = *TouchEffectManager::GetInstance().effects[0];
    EXPECT_EQ(effect.id_, TouchEffect::ID_MAPCHIP);
    // The numbers are the x and y of the building and the data id of its first tile.
    EXPECT_EQ(std::get<Vector<int>>(effect.arg_), (Vector<int>{3, 3, ROAD}));

    // The second piece; the event of the first building is not run again.
    EXPECT_EQ(PriceAndCost(T::TBMODE_B_TENANT, {6, 6}), (Point{700, 700}));
    EXPECT_EQ(stock, 0);
    EXPECT_EQ(firstBuilt, 1);

    // Removal takes the whole facility from any of its tiles and gives its piece back.
    const auto camera = &GameCamera::GetInstance();
    // The camera holds on to the facility through its second tile. Removal must let go of this
    // reference too, or the camera would keep a facility that is no longer on the map.
    camera->subTenant_ = TileAt(3, 4).tenant_;
    EXPECT_EQ(PriceAndCost(T::TBMODE_D_TENANT, {3, 4}), (Point{50, 50}));
    EXPECT_FALSE(TileAt(3, 3).tenant_);
    EXPECT_FALSE(TileAt(3, 4).tenant_);
    EXPECT_EQ(T::tbmode_helpMsg, "撤去しました");
    EXPECT_EQ(stock, 1);
    EXPECT_FALSE(camera->subTenant_);
    EXPECT_EQ(T::tenantBuildMode, T::TBMODE_D_TENANT);
    // Two buildings at 700 and one removal at 50 make 1450. The removal is charged once for the
    // facility, not once per tile, and giving back the piece returns no money.
    EXPECT_EQ(udat.records_[apdat.Save().ints[AppData::SAVEI_MONTH]][UserData::RECORD_ID_TENANT].expense,
              700 + 700 + 50);
}

TEST_F(Placing, OnlyAnObjectAFacilityAHomeOrAResidenceCanBePickedUpToMove) {
    const struct {
        int kind;
        bool movable;
    } cases[] = {{T::TYPE_MAPOBJ, true},   {T::TYPE_TENANT, true}, {T::TYPE_MYHOME, true},
                 {T::TYPE_RESIDENT, true}, {T::TYPE_ROAD, false},  {T::TYPE_ELSE, false}};
    Place(type, {3, 3});
    // Another type is selected before each try, so a successful pick-up shows as a change of
    // tenantBuildId.
    const int other = AddType().id_;
    for (const auto& c : cases) {
        type.type_ = c.kind;
        T::tenantBuildId = other;
        T::firstSelectAddress = {-1, -1};
        // The facility stands at {3, 3} and {3, 4} and is picked up by its second tile. Picking up
        // shows the price of a move but takes nothing, whether it succeeds or not.
        EXPECT_EQ(PriceAndCost(T::TBMODE_M_TENANT1, {3, 4}), (Point{200, 0})) << c.kind;
        EXPECT_EQ(T::tenantBuildMode, c.movable ? T::TBMODE_M_TENANT2 : T::TBMODE_M_TENANT1) << c.kind;
        EXPECT_EQ(T::tenantBuildId, c.movable ? type.id_ : other) << c.kind;
        // The tile under the cursor is kept, not the facility's base tile at {3, 3}.
        EXPECT_EQ(T::firstSelectAddress, (c.movable ? Point{3, 4} : Point{-1, -1})) << c.kind;
    }
    // An empty tile has nothing to pick up.
    EXPECT_EQ(PriceAndCost(T::TBMODE_M_TENANT1, {7, 7}), (Point{200, 0}));
    EXPECT_EQ(T::tenantBuildMode, T::TBMODE_M_TENANT1);
}

TEST_F(Placing, AMovedFacilityLeavesItsOldPlaceKeepsItsIdAndItsTurnAndIsPaidForOnce) {
    FormManager::GetInstance().Push(apdat.frmRodovovi_);
    form.ChangeState(RodovoviForm::STATE_BUILD);
    type.flag_ |= T::FLAG_INVERSION;
    // Turned, the facility covers {2, 3} and {3, 3}, which is why it can be picked up at {2, 3}
    // below.
    const auto facility = Place(type, {3, 3}, 1);
    const int uid = facility->param_.ints[Tenant::PARAMI_UID];
    Place(AddType(), {6, 6});
    // The orientation starts out different from the facility's, so the 1 found after the pick-up
    // was taken from the facility.
    T::tenantBuildInversion = 0;

    EXPECT_EQ(PriceAndCost(T::TBMODE_M_TENANT1, {2, 3}), (Point{200, 0}));
    EXPECT_EQ(T::tenantBuildMode, T::TBMODE_M_TENANT2);
    EXPECT_EQ(T::tenantBuildInversion, 1);
    EXPECT_EQ(form.GetLeftSoftLabel(), AppData::softLabels_[AppData::SOFT_INVERSION]);

    // Onto another facility: nothing moves and nothing is paid.
    EXPECT_EQ(PriceAndCost(T::TBMODE_M_TENANT2, {6, 6}, 1), (Point{200, 0}));
    EXPECT_EQ(T::tbmode_helpMsg, "建設物があります");
    EXPECT_EQ(TileAt(3, 3).tenant_, facility);
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_BU).starts, 0);

    // Turned at {5, 5} the facility covers {4, 5} and {5, 5}. The price is taken here and not at
    // the pick-up, so the whole move costs 200.
    EXPECT_EQ(PriceAndCost(T::TBMODE_M_TENANT2, {5, 5}, 1), (Point{200, 200}));
    EXPECT_FALSE(TileAt(2, 3).tenant_);
    EXPECT_FALSE(TileAt(3, 3).tenant_);
    const auto moved = TileAt(5, 5).tenant_;
    ASSERT_TRUE(moved);
    EXPECT_EQ(TileAt(4, 5).tenant_, moved);
    // The id is compared and not the pointer, so the move is free to put up a new Tenant as long
    // as it keeps its identity.
    EXPECT_EQ(moved->param_.ints[Tenant::PARAMI_UID], uid);
    EXPECT_EQ(moved->param_.ints[Tenant::PARAMI_INVERSION], 1);
    EXPECT_EQ(T::tenantBuildMode, T::TBMODE_M_TENANT1);
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_BU).starts, 1);
    // The turn is no longer offered, because the mode is back at picking up, where there is
    // nothing in hand to turn.
    EXPECT_EQ(form.GetLeftSoftLabel(), AppData::softLabels_[AppData::SOFT_NONE]);
    EXPECT_EQ(form.GetRightSoftLabel(), AppData::softLabels_[AppData::SOFT_MODORU]);
}

// The decide key does what the step does at the cursor when it may, and placing the last piece of a type
// leaves build mode.
TEST_F(Placing, TheBuildStepPreviewsTheSchoolPointsAsTheCursorComesOntoATile) {
    constexpr int STUDY = UserData::RESEARCHP_STUDY;
    SetParam(type, T::TP_STUDY, 20);
    form.canvas_ = &Canvas::GetInstance();
    for (EventData& event : apdat.eventData_) event.termsScript_ = {{0, EventData::TERM_NG}};
    form.ChangeState(RodovoviForm::STATE_BUILD);
    T::ChangeTBMode(T::TBMODE_B_TENANT);
    // No tile has this address, so the first step counts as the cursor coming onto a new tile.
    form.build_old_addressX = form.build_old_addressY = -1;
    // The -1 is the marker written before each step: it survives on the second step because the
    // cursor has not moved. At {9, 9} the type would need {9, 10}, off the map, so the preview is
    // 0. At {4, 4} it fits again and gives 20.
    const struct {
        Point cursor;
        int preview;
    } steps[] = {{{3, 3}, 20}, {{3, 3}, -1}, {{9, 9}, 0}, {{4, 4}, 20}};
    for (const auto& step : steps) {
        // A preview is worked out only on a tile the cursor was not on in the step before.
        UserData::researchSchoolPoint_add[STUDY] = -1;
        GameCamera::camera_address = step.cursor;
        form.Update_build();
        EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], step.preview) << &step - steps;
        EXPECT_EQ((Point{form.build_old_addressX, form.build_old_addressY}), step.cursor) << &step - steps;
    }
}

// As do the school panel's marks of a rise and a fall.
TEST_F(Placing, ATemporaryHelpLineGivesWayToTheModesPromptOnTheTwentiethBuildStep) {
    auto& marks = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_EFFECTCNT];
    marks[UserData::RESEARCHP_STUDY] = 20;
    marks[UserData::RESEARCHP_SPORTS] = -20;
    form.canvas_ = &Canvas::GetInstance();
    for (EventData& event : apdat.eventData_) event.termsScript_ = {{0, EventData::TERM_NG}};
    form.ChangeState(RodovoviForm::STATE_BUILD);
    // Changing the mode brings up the mode's own prompt, so the temporary line has to be set after
    // it.
    T::ChangeTBMode(T::TBMODE_M_TENANT1);
    GameCamera::camera_address = {3, 3};
    T::SetHelpMsg(T::TBMODE_HELPMSG_DESTRUCT);
    // Nineteen steps keep the line, and the marks move one towards zero in each: after step 7 they
    // stand at 13 and -13. The asserts stop at the first step that goes wrong.
    for (int step = 1; step < 20; ++step) {
        form.Update_build();
        ASSERT_EQ(T::tbmode_helpMsg, "撤去しました") << step;
        ASSERT_EQ(marks[UserData::RESEARCHP_STUDY], 20 - step);
        ASSERT_EQ(marks[UserData::RESEARCHP_SPORTS], step - 20);
    }
    form.Update_build();
    EXPECT_EQ(T::tbmode_helpMsg, "どれを移動しますか");
    EXPECT_EQ(marks[UserData::RESEARCHP_STUDY], 0);
}

TEST_F(Placing, DecidingPlacesAtTheCursorWhenAllowedAndTheLastPieceEndsBuildMode) {
    // 699 is one short of the price: nothing is built, the piece stays and so does the mode. With
    // two pieces one is left and building goes on. With one piece none is left and the form
    // returns to STATE_MAIN.
    const struct {
        int pieces;
        int64_t money;
        int piecesLeft;
        int state;
    } cases[] = {{1, 699, 1, RodovoviForm::STATE_BUILD},
                 {2, 700, 1, RodovoviForm::STATE_BUILD},
                 {1, 700, 0, RodovoviForm::STATE_MAIN}};
    Canvas& canvas = Canvas::GetInstance();
    form.canvas_ = &canvas;
    for (EventData& event : apdat.eventData_) event.termsScript_ = {{0, EventData::TERM_NG}};
    FormManager::GetInstance().Push(apdat.frmRodovovi_);
    GameCamera::camera_address = {4, 4};
    for (const auto& c : cases) {
        // Clears what the round before has built. Removal from the first tile takes the whole
        // facility, so the second tile is then found empty, and in the first round both are.
        for (const Point tile : {Point{4, 4}, Point{4, 5}}) {
            if (TileAt(tile.x, tile.y).tenant_) T::DestructTenant(tile, false);
        }
        // The map's refresh after a build finds this lawn, which has no wall, outside the grounds.
        VisitTiles(apdat.mapchipMain_,
                   [](MapchipMain& tile) { tile.paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 1; });
        form.ChangeState(RodovoviForm::STATE_BUILD);
        T::ChangeTBMode(T::TBMODE_B_TENANT);
        // The stock is set after the clearing above, because removing a facility gives its piece
        // back.
        type.paramI_[T::PARAMI_HAVENUM] = c.pieces;
        Money() = c.money;
        // The first call settles the key state from the round before, and the second makes the new
        // click the one that Update_build sees.
        canvas.DecideKeyState();
        canvas.KeyClick(Canvas::KEY_SELECT);
        canvas.DecideKeyState();
        form.Update_build();
        EXPECT_EQ(type.paramI_[T::PARAMI_HAVENUM], c.piecesLeft) << &c - cases;
        EXPECT_EQ(form.state_, c.state) << &c - cases;
        EXPECT_EQ(TileAt(4, 4).tenant_ != nullptr, c.money >= 700) << &c - cases;
    }
}

}  // namespace
}  // namespace game
