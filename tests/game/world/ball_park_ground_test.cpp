/*
 * Checks which ground a match map shows under its tiles and where a wall blocks a point inside a
 * tile. The fixture fills five mapchip rows, sets up Map and lays a 12 by 12 grid with one fence.
 * The tests then use Map's static functions on that shared grid, so a change made by one call is
 * still there for the next.
 */
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/tile_grid.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

/// Twelve tiles square of grass, with home base at (2, 2) and one piece of fence.
class BallParkGround : public GameTest {
protected:
    // The values equal the ids in the first column of the rows below, so they can be compared with
    // id_.
    enum Type { GRASS, SOIL, LIGHT_STRIPE, DARK_STRIPE, FENCE };
    static constexpr Point FENCE_TILE{11, 10};

    BallParkGround() {
        AddRows(apdat.mapchipRodovoviMatchData_,
                {"0\tgrass\t0\t0\t0\t0\t0\t0\t\t2", "1\tsoil\t0\t0\t0\t0\t0\t0\t\t68",
                 "2\tlight\t0\t0\t0\t0\t0\t0\t\t8", "3\tdark\t0\t0\t0\t0\t0\t0\t\t8",
                 "4\tfence\t0\t0\t0\t0\t1\t0\t1&60&30&-1\t32"});
        MapchipRodovoviMatchData::Setting();
        Map::Setting();
        apdat.mapchipMatch_ = MakeTileGrid<MapchipMatch>(12, 12);
        Map::GetMapchip(FENCE_TILE).SetDataId(FENCE);
        Map::COAT_BASEPOINT = {2, 2};
    }

    // Asks for the ground with `true`, so the fence tile counts as what lies beneath it; that is
    // how SOIL can reach all 12 * 12 = 144 tiles.
    int CountShown(int type) const {
        int count = 0;
        VisitTiles(apdat.mapchipMatch_, [&](const MapchipMatch& tile) {
            count += tile.GetMapchipRodovoviMatchData(true)->id_ == type;
        });
        return count;
    }
};

TEST_F(BallParkGround, EachPatternDressesTheFieldAnewAndKeepsTheFence) {
    const struct {
        int pattern, soilTiles, darkTiles, underFence;
    } cases[] = {{Map::INFIELDCIRCLE_DRAWPATTERN_SOIL_ALL, 144, 0, SOIL},
                 {Map::INFIELDCIRCLE_DRAWPATTERN_GRA_YOKO_ALL, 0, 72, DARK_STRIPE},
                 {Map::INFIELDCIRCLE_DRAWPATTERN_SOIL_INFIELD, 7 * 7 + 16, 0, GRASS},
                 {Map::INFIELDCIRCLE_DRAWPATTERN_GRA_SOIL_GRA, 16, 0, GRASS}};
    // The patterns run on one map: the 144 soil tiles of the first must be gone before the second
    // can count 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        Map::SetInfieldCircleDrawPattern(c.pattern, 0);
        EXPECT_EQ(CountShown(SOIL), c.soilTiles);
        EXPECT_EQ(CountShown(DARK_STRIPE), c.darkTiles);
        EXPECT_EQ(Map::GetMapchip(FENCE_TILE).GetMapchipRodovoviMatchData(true)->id_, c.underFence);
        EXPECT_EQ(Map::GetMapchip(FENCE_TILE).GetMapchipRodovoviMatchData(false)->id_, FENCE);
    }
}

TEST_F(BallParkGround, AWallIsSolidUpToItsHeight) {
    Map::Update_groundData();
    EXPECT_TRUE(Map::IsHitMapchip({0, 30, 0}, FENCE_TILE, {60, 0}, nullptr));
    EXPECT_FALSE(Map::IsHitMapchip({0, 30.5f, 0}, FENCE_TILE, {60, 0}, nullptr));
    EXPECT_FALSE(Map::IsHitMapchip({}, {0, 0}, {60, 0}, nullptr));
    // Column 12 is just past the last one, 11, and a tile off the map is no hit.
    EXPECT_FALSE(Map::IsHitMapchip({}, {12, 10}, {60, 0}, nullptr));
}

TEST_F(BallParkGround, EachKindOfWallFillsItsOwnPartOfTheTile) {
    const struct {
        // The first four pairs move to the far end of the other axis as well, which shows that
        // only one coordinate counts: kind 1 is solid from x 60 on, kind 2 up to 60. The last four
        // step by one unit across a slanting edge.
        Point solid, free;
    } byType[] = {{{60, 0}, {59, 99}},  {{60, 99}, {61, 0}},  {{0, 60}, {99, 59}},  {{99, 60}, {0, 61}},
                  {{30, 30}, {30, 29}}, {{30, 30}, {30, 31}}, {{20, 20}, {21, 20}}, {{20, 20}, {20, 21}}};
    for (int type = 1; type <= 8; ++type) {
        Map::GetMapchip({0, 0}).reflectInfo_ = {type, 60, 30, 0};
        EXPECT_TRUE(Map::IsHitMapchip({}, {0, 0}, byType[type - 1].solid, nullptr)) << type;
        EXPECT_FALSE(Map::IsHitMapchip({}, {0, 0}, byType[type - 1].free, nullptr)) << type;
    }
}

}  // namespace
}  // namespace game
