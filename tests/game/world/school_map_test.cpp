/*
 * Checks the school's map as a whole: loading, wall ends, building and clearing, routes, seasons
 * and what is queued for drawing. The tests lay a small grid from rows of text, mostly put
 * facilities of one cell on it, and then compare tiles, routes or scene objects. Grid, type tables
 * and singletons are shared state, so the grid is laid before a facility is placed or a tile is
 * referred to. Tests that draw clear the sorted lists first and read only the temporary one.
 */
#include <map>
#include <set>

#include "framework/base/exceptions.h"
#include "framework/graphics/graphics.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/world/player.h"
#include "game/world/route_search.h"
#include "game/world/school/school_manager.h"
#include "resources/rodovovi.h"
#include "tests/support/game/map_fixture.h"

namespace game {
namespace {

class SchoolMap : public SchoolMapTest {
protected:
    /// A facility of one cell on the tile, of a type of its own.
    Tenant& Place(Point address, int flags = 0, int spProcs = 0) {
        // A row for each call lets a test change one facility's type afterwards without touching
        // another's.
        TenantData& type = AddRow(apdat.tenantData_);
        type.type_ = TenantData::TYPE_TENANT;
        type.flag_ = flags;
        type.spProcTypeFlag_ = spProcs;
        const auto tenant = std::make_shared<Tenant>();
        tenant->Init(type.id_, address);
        // Tile and facility have to know each other: this line gives the facility its tile, and
        // BuildTenant gives the tile its facility and the CORNER type that later checks read back.
        tenant->mapchips_ = {&MapMain::GetMapchip(address)};
        MapMain::GetMapchip(address).BuildTenant(tenant, type.id_, 0, CORNER);
        // The manager's list shares ownership, which keeps the returned reference valid after the
        // local pointer is gone.
        SchoolManager::GetInstance().tenantList_.Add(tenant);
        return *tenant;
    }

    /// The kinds of what the map inserts.
    Vector<int> Drawn() {
        Graphics g;
        // Draw adds to the lists, so without this a second call in one test would count the first
        // call's objects again.
        apdat.ClearZSortObjects();
        MapMain().Draw(g, false);
        Vector<int> kinds;
        for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP]) kinds.Add(object.type);
        return kinds;
    }
};

TEST_F(SchoolMap, ADamagedFileLeavesTheGridAlone) {
    LayOut({"==="});
    // What follows the move points: facilities, appear points and courts.
    const Vector<int> lists[] = {{0, 1, 0, 0}, {0, 0, 0}, {0, 1, 1, 0, 0, 0}, {-1, 1, 0, 0, 0, 0}};
    for (const auto& list : lists) {
        // A grid of one by one tile with a lawn, followed by two values for each of the MAID_MAX
        // move points. Only the list appended after that makes the file bad; the last one, for
        // instance, opens with a negative count.
        Vector<int> values = {1, 1, LAWN};
        values.SetSize(values.Size() + 2 * MapMain::MAID_MAX);
        for (const int value : list) values.Add(value);
        EXPECT_THROW(MapMain().LoadMap(TileMapBytes(values)), IOException);
        // The file declares a single tile, so column 2 exists only while the old grid of three
        // columns is still in place.
        EXPECT_TRUE(MapMain::IsInMap(2, 0));
    }
}

TEST_F(SchoolMap, ExtensionsStartFromTheFrontEndsOfTheWalls) {
    LayOut({"..LR", "LLLR", "...."});
    MapMain().Create_extendBaseAddressList();
    // The last row of text is y 0. The L wall runs along y 1 and ends at x 2, and the R wall comes
    // down x 3 to y 1. The L at (2,2) is not an end.
    EXPECT_EQ(MapMain::extendBaseAddressList_, (Vector<Point>{{2, 1}, {3, 1}}));
    // Here two tiles of lawn part the walls, and no base address can be found.
    LayOut({"L..R"});
    EXPECT_THROW(MapMain().Create_extendBaseAddressList(), IOException);
}

TEST_F(SchoolMap, ATrialPlacementIsUndone) {
    LayOut({"."});
    MapchipMain& tile = TileAt(0, 0);
    tile.BuildRoad(ROAD_FACILITY);
    Place({0, 0});
    EXPECT_FALSE(tile.Is_buildAble_road(ROAD_FACILITY));
    tile.DestructTenant(false, true);
    EXPECT_EQ(tile.tenant_, nullptr);
    // The road is back in the top slot, and the ground slot is empty again at -1.
    EXPECT_EQ(tile.mapchipDataId_, (Array{ROAD, -1}));
    EXPECT_EQ(tile.state_, MapchipMain::STATE_ROAD);
}

TEST_F(SchoolMap, ARoadRunsUnderAFacilityThatShowsItsGround) {
    LayOut({"."});
    Place({0, 0}, 0, TenantData::SPPROCTYPE_DRAW_GROUND);
    ASSERT_TRUE(TileAt(0, 0).Is_buildAble_road(ROAD_FACILITY));
    TileAt(0, 0).BuildRoad(ROAD_FACILITY);
    // The facility keeps the top slot and the road goes into the ground slot. Without the flag, as
    // in the test before, the road is refused.
    EXPECT_EQ(TileAt(0, 0).mapchipDataId_, (Array{CORNER, ROAD}));
}

TEST_F(SchoolMap, AWalkerLeavesAFacilityForFreeAndPassesWallsOnlyWhenTrapped) {
    LayOut({"...."});
    Place({0, 0});
    Place({3, 0}, TenantData::FLAG_PRACTICE_GROUND);
    // The grid is one row high, so this closed side lies on the only way to (3,0).
    TileAt(1, 0).isNotRoute_[1] = true;
    RouteSearch& search = RouteSearch::GetInstance();
    const auto walker = std::make_shared<Player>();

    walker->schoolParamI_[Player::SCHOOLPARAMI_ROUTESEARCH_FALSENUM] = 9;
    EXPECT_FALSE(search.RouteSearchMain(walker.get(), {0, 0}, {Point{3, 0}}));
    EXPECT_FALSE(search.SetRouteData_mn(*walker, {0, 0}, {3, 0}));

    // Nine failed searches still respect the closed side; the tenth failure lifts it.
    walker->schoolParamI_[Player::SCHOOLPARAMI_ROUTESEARCH_FALSENUM] = 10;
    ASSERT_TRUE(search.RouteSearchMain(walker.get(), {0, 0}, {Point{3, 0}}));
    ASSERT_TRUE(search.SetRouteData_mn(*walker, {0, 0}, {3, 0}));
    // The route leaves out the tile on which the walker already stands.
    EXPECT_EQ(walker->routeData_, (Vector<Point>{{1, 0}, {2, 0}, {3, 0}}));
    // Stepping out of the facility onto (1,0) is free, (2,0) adds 5 and (3,0) adds 105, which
    // makes 110.
    EXPECT_EQ(TileAt(3, 0).cost_, 0 + 5 + 105) << "the last tile has a fence";
}

TEST_F(SchoolMap, OnlyAFinishedFacilityIsLit) {
    constexpr int CLIFF = AppData::GOBJTYPE_RODOVOVI;
    constexpr int SCAFFOLD = AppData::GOBJTYPE_RODOVOVI;
    LayOut({"+"});
    TypeOf(CORNER).lightSebF_ = 3;
    // The type has a light, but with no facility on it the tile is drawn plain.
    EXPECT_EQ(Drawn(), (Vector<int>{AppData::GOBJTYPE_MAPCHIPMAIN, CLIFF, CLIFF}));
    Tenant& tenant = Place({0, 0});
    EXPECT_EQ(Drawn(), (Vector<int>{AppData::GOBJTYPE_MAPCHIPMAIN_LIGHT, AppData::GOBJTYPE_MAPCHIPMAIN_LIGHT2,
                                    CLIFF, CLIFF}));
    tenant.ChangeState(Tenant::STATE_BUILD);
    // During building a single object is inserted, and both light layers are gone.
    EXPECT_EQ(Drawn(), (Vector<int>{SCAFFOLD}));
}

TEST_F(SchoolMap, OnlyTheFlatGroundLiesUnderAllElse) {
    constexpr int CLIFF = AppData::GOBJTYPE_RODOVOVI;
    constexpr int TILE = AppData::GOBJTYPE_MAPCHIPMAIN;
    using Drawn = std::multiset<std::pair<int, bool>>;
    // Compares pairs of type and ground mark as a multiset, so it matters how often each occurs
    // but not in which order.
    const auto drawn = [&] {
        Drawn kinds;
        Graphics g;
        apdat.ClearZSortObjects();
        MapMain().Draw(g, false);
        for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP])
            kinds.insert({object.type, object.ground});
        return kinds;
    };
    // The lawn lies; the wall's corner and the cliffs under the map's edges stand.
    LayOut({".+"});
    // Two columns and one row give 2 + 1 = 3 cliffs, just as the single tile of the test before
    // gave 1 + 1 = 2.
    EXPECT_EQ(drawn(), (Drawn{{TILE, true}, {TILE, false}, {CLIFF, false}, {CLIFF, false}, {CLIFF, false}}));
    // A facility stands, and the ground that it shows under it lies.
    Place({0, 0}, 0, TenantData::SPPROCTYPE_DRAW_GROUND);
    EXPECT_EQ(
        drawn(),
        (Drawn{{TILE, true}, {TILE, false}, {TILE, false}, {CLIFF, false}, {CLIFF, false}, {CLIFF, false}}));
}

TEST_F(SchoolMap, ASmallPracticeGroundHasAPictureForEveryFencePiece) {
    LoadShippedPack(AppData::RSRES_RODOVOVI);
    LayOut({"...", "...", "..."});
    Tenant& ground = Place({2, 0}, TenantData::FLAG_PRACTICE_GROUND);
    // Changed only after placing, so the facility occupies one tile while drawing already goes by
    // the pattern of three by three.
    Require(ground.GetTenantData()).mapchipPattern_ = TenantData::MAPCHIPPATTERN_3_3;
    Graphics g;
    apdat.ClearZSortObjects();
    MapMain().Draw(g, false);

    // The same pictures as the large ground's pieces of the same frame, and never a lamp.
    const std::map<int, int> pictures = {{0, RESRODOVOVI_IMG_PGROUND_FENCE00},
                                         {1, RESRODOVOVI_IMG_PGROUND_FENCE01},
                                         {3, RESRODOVOVI_IMG_PGROUND_FENCE03}};
    int pieces = 0;
    for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP]) {
        EXPECT_NE(object.type, AppData::GOBJTYPE_RODOVOVI_FENCELIGHT);
        if (object.seb != RESRODOVOVI_SEB_PGROUND_FENCE) continue;
        ++pieces;
        // Stops here on an unknown frame, because at() would throw for a missing key.
        ASSERT_TRUE(pictures.contains(object.frame)) << object.frame;
        EXPECT_EQ(object.img, pictures.at(object.frame)) << object.frame;
    }
    // Without the count, the test would also pass if no fence were drawn at all.
    EXPECT_EQ(pieces, 9);
}

TEST_F(SchoolMap, AFacilityKeepsItsSeasonsTileButGetsItsOwnBackFromAnyOther) {
    LayOut({"."});
    Tenant& tree = Place({0, 0});
    Require(tree.GetTenantData()).mapchipDataId_ = {LAWN};
    MapchipMain& tile = TileAt(0, 0);
    tile.SetDataId(LAWN);
    SetDate(0, 11);
    MapMain::Update_seasonMapchip();
    UserData::GetInstance().Proc_returnTenantMapchip();
    // Snow is the winter variant of the facility's own lawn, so it may stay.
    EXPECT_EQ(tile.GetMapchipMainData(), &TypeOf(SNOW));
    tile.SetDataId(ROAD);
    UserData::GetInstance().Proc_returnTenantMapchip();
    // A road is no variant of the lawn, so the listed type itself returns, as lawn and not snow,
    // although the month is still 11.
    EXPECT_EQ(tile.GetMapchipMainData(), &TypeOf(LAWN));
}

}  // namespace
}  // namespace game
