/*
 * Checks single tiles: how they are read from a map file, how their types are parsed, and how
 * seasons, roads, kerbs, school bounds and saves treat them. Most tests lay a small grid from
 * text, whose last row is y 0, and set tile fields or the date directly. Season tiles, kerb flags
 * and school marks are stored on the tiles, so the matching update has to run before they are
 * read. The save tests load the bytes into a freshly laid grid and compare what it saves in turn.
 */
#include "framework/base/exceptions.h"
#include "game/world/route_search.h"
#include "game/world/tile_map_file.h"
#include "tests/support/game/map_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using SchoolTiles = SchoolMapTest;

constexpr int DECEMBER = 11;

TEST(TileMapFile, CountsRowsFromTheTop) {
    // Two columns and three rows take the six ids 7 to 8, and 1, 0 remains as an address. The
    // file's row r becomes y = 3 - 1 - r, so the first tile has y 2, the last has y 0, and the
    // address reads (1,2).
    TileMapFile file(TileMapBytes({2, 3, 7, 0, 0, 0, 0, 8, 1, 0}), 9);
    EXPECT_EQ(file.Tiles().FirstElement().address, (Point{0, 2}));
    EXPECT_EQ(file.Tiles().FirstElement().id, 7);
    EXPECT_EQ(file.Tiles().LastElement().address, (Point{1, 0}));
    EXPECT_EQ(file.ReadAddress(), (Point{1, 2}));
}

TEST(TileMapFile, RefusesDamagedFrames) {
    // In order: no size, no columns, a negative height, one tile too few, a size far beyond the
    // bytes given, and ids just above and just below the range 0 to 8.
    const Vector<int> cases[] = {{}, {0, 1}, {1, -1}, {2, 1, 0}, {32767, 32767, 0}, {1, 1, 9}, {1, 1, -1}};
    for (const auto& values : cases) EXPECT_THROW(TileMapFile(TileMapBytes(values), 9), IOException);
    // The frame itself is sound; the negative count comes after it and is met only by ReadCount.
    EXPECT_THROW(TileMapFile(TileMapBytes({1, 1, 0, -2}), 9).ReadCount(), IOException);
}

TEST_F(SchoolTiles, TypesKeepTheirColumnsPastAnEmptyName) {
    // The two tabs in a row hold an empty column. If it were dropped, all later values would move
    // up by one and img_ would read 11 instead of 10.
    const MapchipMainData type("4\tpond\t\t10\t11\t32\t2\t0\t7\t5\t-3\t1\t6\t129");
    EXPECT_EQ((Array{type.img_, type.seb_, type.spProcType_, type.dataIndex_, type.routeCost_, type.goalType_,
                     type.addDepth_, type.seasonMapchipType_, type.lightSebF_, type.flag_}),
              (Array{10, 11, 32, 2, 7, 5, -3, 1, 6, 129}));
}

TEST_F(SchoolTiles, FollowTheSeasonsThatHaveAVariant) {
    LayOut({".="});
    TileAt(1, 0).SetDataId(LAWN, MapchipMain::MAPCHIPDATAID_IDX_GROUND);
    // Months count from 0. The rows share one grid and build on each other: month 6 changes
    // nothing, so the snow of the row before remains until month 2 brings the lawn back.
    const struct { int month, lawn; } cases[] = {{10, LAWN}, {DECEMBER, SNOW}, {6, SNOW}, {2, LAWN}};
    for (const auto& c : cases) {
        SetDate(0, c.month);
        MapMain::Update_seasonMapchip();
        EXPECT_EQ(TileAt(0, 0).mapchipDataId_, (Array{c.lawn, -1})) << c.month;
        EXPECT_EQ(TileAt(1, 0).mapchipDataId_, (Array{ROAD, c.lawn})) << c.month;
    }
}

TEST_F(SchoolTiles, BelongToTheFirstFacilityThatListsThemOrAVariant) {
    TenantData& garden = AddRow(apdat.tenantData_);
    // ROAD is already listed by an earlier facility, which wins. LAWN is listed by nobody, but its
    // variant SNOW is, so it belongs to the garden.
    garden.mapchipDataId_ = {ROAD, SNOW};
    EXPECT_EQ(TypeOf(ROAD).Get_tenantData(), &apdat.tenantData_[ROAD_FACILITY]);
    EXPECT_EQ(TypeOf(LAWN).Get_tenantData(), &garden);
    EXPECT_EQ(TypeOf(PATH).Get_tenantData(), nullptr);
}

TEST_F(SchoolTiles, ARoadIsLaidOnceAndLeavesTheSeasonsGround) {
    LayOut({"."});
    MapchipMain& tile = TileAt(0, 0);
    ASSERT_TRUE(tile.Is_buildAble_road(ROAD_FACILITY));
    tile.BuildRoad(ROAD_FACILITY);
    EXPECT_EQ(tile.state_, MapchipMain::STATE_ROAD);
    EXPECT_FALSE(tile.Is_buildAble_road(ROAD_FACILITY));

    SetDate(0, DECEMBER);
    tile.DestructRoad();
    // No season update runs here; taking up the road picks the ground for the current month by
    // itself.
    EXPECT_EQ(tile.GetMapchipMainData(), &TypeOf(SNOW));
    EXPECT_EQ(tile.state_, MapchipMain::STATE_PLAIN);
}

TEST_F(SchoolTiles, KerbsRunWhereARoadEnds) {
    LayOut({"..,..",  //
            ".==-.",  //
            ".=...",  //
            "=...."});
    MapMain::Update_roadEdgeFlag();
    const auto flags = [](int x, int y) { return TileAt(x, y).paramI_[MapchipMain::PARAMI_EDGE_FLAG]; };
    // The low four bits are the sides up, right, down and left, counted from the lowest, and the
    // high four are corners. Here lawn lies above and to the left, hence 1001, and the lawn at
    // (2,1), between the roads to the right and below, sets the corner.
    EXPECT_EQ(flags(1, 2), 0b0010'1001) << "a bend has an inner corner";
    EXPECT_EQ(flags(2, 2), 0b0101) << "none towards a road of the same family";
    EXPECT_EQ(flags(0, 0), 0b0100'0011) << "the map's edge gives a corner but no side";
    EXPECT_EQ(flags(2, 3), 0) << "a path outside the school";

    TileAt(2, 3).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 1;
    MapMain::Update_roadEdgeFlag();
    // Lawn to the right and left and a road of another family below set three sides; the map's
    // edge above sets none.
    EXPECT_EQ(flags(2, 3), 0b1110);
}

TEST_F(SchoolTiles, KerbsAreShortenedWhereTheyMeet) {
    // Each row reads x, y, u, v, width, height.
    const Array<int, 6> expected[] = {{30, -2, 38, 0, 30, 17},
                                      {30, 14, 38, 21, 30, 15},
                                      {0, 14, 0, 21, 30, 15},
                                      {0, -2, 0, 0, 30, 17},
                                      {26, -2, 68, 0, 8, 5}};
    for (int index = 0; index < 5; ++index) {
        const auto [x, y, u, v, w, h] = MapMain::Get_roadEdge_aroundAry(index, true, true);
        EXPECT_EQ((Array{x, y, u, v, w, h}), expected[index]) << index;
    }
}

TEST_F(SchoolTiles, TheSchoolIsWhatCanBeReachedBehindTheCorner) {
    LayOut({"...R.",  //
            "...R.",  //
            "LLL+.",  //
            "....."});
    // These two tiles cut off (0,3). A closed tile still counts as inside when it is reached, but
    // nothing behind it does.
    TileAt(0, 2).isNotRoute_.Fill(true);
    TileAt(1, 3).isNotRoute_.Fill(true);
    MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}};
    MapMain::Proc_updateInSchoolInfo();
    for (const Point inside : {Point{2, 2}, Point{0, 2}, Point{1, 3}})
        EXPECT_TRUE(MapMain::Is_inSchool(inside));
    for (const Point outside : {Point{0, 3}, Point{3, 2}, Point{2, 1}, Point{-1, 2}}) {
        EXPECT_FALSE(MapMain::Is_inSchool(outside)) << outside.x << "," << outside.y;
    }
}

TEST_F(SchoolTiles, EveryFieldOfATileComesBackFromTheSaveInItsOwnPlace) {
    LayOut({".."});
    AddRow(apdat.tenantData_);
    // Nearly every field gets a value of its own, so that two swapped fields would show, and those
    // above 0xffff would show a cut to 16 bits.
    MapchipMain& tile = TileAt(1, 0);
    tile.mapchipDataId_ = {PATH, ROAD};
    tile.tenantDataId_ = 1;
    tile.state_ = MapchipMain::STATE_ROAD;
    tile.stateCnt_ = 0x10007;
    tile.mapchipFrame_ = 8;
    tile.mapchipInversion_ = 9;
    tile.flag_ = 0x1000a;
    tile.paramI_ = {11, 12};
    const Bytes saved = SavedBytes(tile);

    // A fresh grid makes sure that the values come from the bytes and not from the tile set above.
    LayOut({".."});
    LoadBytes(TileAt(1, 0), saved);
    TileAt(1, 0).Deserialize_final();
    EXPECT_EQ(SavedBytes(TileAt(1, 0)), saved);
}

TEST_F(SchoolTiles, SurviveASaveOf44Bytes) {
    LayOut({".."});
    TileAt(1, 0).BuildRoad(ROAD_FACILITY);
    TileAt(1, 0).paramI_ = {9, 1};
    const Bytes saved = SavedBytes(TileAt(1, 0));
    EXPECT_EQ(saved.size(), 44u);

    LayOut({".."});
    LoadBytes(TileAt(1, 0), saved);
    TileAt(1, 0).Deserialize_final();
    EXPECT_EQ(TileAt(1, 0).state_, MapchipMain::STATE_ROAD);
    EXPECT_EQ(SavedBytes(TileAt(1, 0)), saved);

    // The last bytes of x, of the top and the ground type, and of the facility type.
    for (const int offset : {3, 11, 15, 21}) {
        Bytes damaged = saved;
        damaged[offset] = 99;
        EXPECT_THROW(LoadBytes(TileAt(1, 0), damaged), IOException) << offset;
    }
}

}  // namespace
}  // namespace game
