/*
 * Loads a stadium of 30 by 30 tiles from bytes built in memory and checks what Map derives from
 * it: bases, fielders, benches, wall hits and the objects queued for drawing. ParkFile builds the
 * bytes, Load gives the park a good set, and CountDrawn draws into the shared temporary list and
 * counts one type in it. Positions and benches are read back through static members of Map, so
 * Load has to run before them.
 */
#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/graphics/graphics.h"
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "tests/support/game/map_fixture.h"

namespace game {
namespace {

class BallPark : public GameTest {
protected:
    static constexpr int SIZE = 30;
    static constexpr int BENCH = 2;

    BallPark() : stadium(AddRow(apdat.stadiumData_)) {
        // The bench's 1&0&30 makes a wall of kind 1 from x 0 with height 30, so the full width of
        // its tile is solid.
        AddRows(apdat.mapchipRodovoviMatchData_,
                {"0\tgrass\t0\t0\t0\t0\t0\t0\t\t18", "1\tsoil\t0\t0\t0\t0\t0\t0\t\t84",
                 "2\tbench\t0\t0\t0\t0\t1\t0\t1&0&30&-1\t256"});
        MapchipRodovoviMatchData::Setting();
        Map::Setting();
        park.Init();
    }

    /// Grass with two benches of three tiles, followed by `body`.
    static Bytes ParkFile(std::initializer_list<int> body) {
        const Vector<Point> benches = {{3, 10}, {3, 11}, {3, 12}, {6, 2}, {7, 2}, {8, 2}};
        Vector<int> values = {SIZE, SIZE};
        // The file holds the top row first. Written from y 0 upward instead, the bench at y 10 to
        // 12 would load at y 19 to 17.
        for (int y = SIZE - 1; y >= 0; --y) {
            for (int x = 0; x < SIZE; ++x) values.Add(benches.Contains(Point{x, y}) ? BENCH : 0);
        }
        for (const int value : body) values.Add(value);
        return TileMapBytes(values);
    }

    /// Home base is at (10, 12).
    void Load() { park.LoadMap(stadium, ParkFile({10, 17, 1, 66, 4, 5})); }

    int CountDrawn(bool isStaticRender, int kind) {
        Graphics g;
        // Without this the objects of an earlier draw would be counted again.
        apdat.ClearZSortObjects();
        park.Draw(g, isStaticRender);
        return std::ranges::count(apdat.gameObjects_[AppData::ZLIST_TMP], kind, &SceneObject::type);
    }

    // Refers to the row in the table, so a test that sets fileNameId_ changes the row itself.
    StadiumData& stadium;
    Map park;
};

TEST_F(BallPark, HomeBaseFixesTheDiamondAndTheFielders) {
    Load();
    EXPECT_EQ(Map::GetPosFromBase(-1), Vector3D(1070, 0, 1170));
    EXPECT_EQ(Map::GetPosFromBase(GameManager::BASE_1), Vector3D(1730, 0, 1167));
    EXPECT_EQ(Map::GetPosFromBase(GameManager::BASE_2), Vector3D(1733, 0, 1834));
    EXPECT_EQ(Map::GetPosFromBase(GameManager::BASE_3), Vector3D(1062, 0, 1835));
    // The pitcher stands halfway between home and second base: (1070 + 1733) / 2 = 1401.5 and
    // (1170 + 1834) / 2 = 1502.
    EXPECT_EQ(Map::GetPosFromPosition(GameManager::POSITION_PITCHER), Vector3D(1401.5f, 0, 1502));
    EXPECT_NEAR(Map::GetPosFromPosition(GameManager::POSITION_2).z_, 1566.6, 0.01);
    EXPECT_NEAR(Map::GetPosFromPosition(GameManager::POSITION_SHORT).x_, 1463, 0.01);
    EXPECT_GT(Map::GetPosFromPosition(GameManager::POSITION_LEFT).z_,
              Map::GetPosFromPosition(GameManager::POSITION_RIGHT).z_);
    EXPECT_EQ(Map::RUNNER_MOVEPOINT_POS[1], Vector3D(1136, 0, 1170));
    EXPECT_EQ(park.mapObjects_[0].spos_, (Point{664, 25}));
}

TEST_F(BallPark, EachTeamHasItsBench) {
    Load();
    // The length of a bench comes first, then the lowest tile of each: (3, 10) and (6, 2).
    EXPECT_EQ(Map::benchParam_, (Array{3, 3, 10, 6, 2}));
    EXPECT_EQ(Map::GetBenchPosCenter(0), Vector3D(400, 0, 1230));
    EXPECT_EQ(Map::GetBenchPosCenter(1), Vector3D(930, 0, 250));
}

TEST_F(BallPark, ABallThatHasBouncedHitsAWallAtAnyHeight) {
    Load();
    const auto ball = std::make_shared<Ball>();
    EXPECT_FALSE(Map::IsHitMapchip({0, 500, 0}, {3, 10}, {}, ball.get()));
    // At height 500 the ball clears the bench's 30; one bounce is enough to make the height
    // irrelevant.
    ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = 1;
    EXPECT_TRUE(Map::IsHitMapchip({0, 500, 0}, {3, 10}, {}, ball.get()));
}

TEST_F(BallPark, ADamagedOrMissingFileLeavesNoPark) {
    // The first two files end too early, the second in the middle of its map object. The last two
    // put home base in column 0 and in column 23 of 30, where it is refused.
    for (const Bytes& file :
         {ParkFile({10, 17}), ParkFile({10, 17, 1, 66}), ParkFile({0, 17, 0}), ParkFile({23, 17, 0})}) {
        EXPECT_THROW(park.LoadMap(stadium, file), IOException);
    }
    EXPECT_TRUE(apdat.mapchipMatch_.IsEmpty());

    // A map is put in place first, to show that a failed CreateMap drops it and does not keep the
    // old one.
    apdat.map_ = std::make_unique<Map>();
    stadium.fileNameId_ = 99;
    EXPECT_THROW(Map::CreateMap(stadium), IOException);
    EXPECT_EQ(apdat.map_, nullptr);
}

TEST_F(BallPark, LyingTilesAreTheGroundThatAllElseStandsOn) {
    Load();
    Graphics g;
    apdat.ClearZSortObjects();
    park.Draw(g, true);
    const auto& drawn = apdat.gameObjects_[AppData::ZLIST_TMP];
    // The six tiles of the benches stand, and so do the cliffs under two edges.
    EXPECT_EQ(std::ranges::count(drawn, true, &SceneObject::ground), SIZE * SIZE - 6);
    EXPECT_EQ(
        std::ranges::count_if(
            drawn, [](const SceneObject& o) { return o.ground && o.type != AppData::GOBJTYPE_MAPCHIP; }),
        0);
}

TEST_F(BallPark, TilesAreStaticAndMarkingsFollowThePattern) {
    Load();
    EXPECT_EQ(CountDrawn(true, AppData::GOBJTYPE_MAPCHIP), SIZE * SIZE);
    EXPECT_EQ(CountDrawn(true, AppData::GOBJTYPE_RODOVOVI), 2 * SIZE);
    EXPECT_EQ(CountDrawn(false, AppData::GOBJTYPE_MAPCHIP), 0);

    // Bases, two lines up to the last row but one, the batter's box and the mound.
    constexpr int ALWAYS = 4 + 18 + 16 + 2;
    // ALWAYS is 40. Home base is at (10, 12) and the lines stop at 28, which gives 28 - 10 = 18
    // and 28 - 12 = 16 pieces. The three patterns then draw 52, 49 and 56 objects.
    const struct { int pattern, cutOuts, edge; } cases[] = {{0, 7, 5}, {2, 4, 5}, {3, 16, 0}};
    for (const auto& c : cases) {
        Map::SetInfieldCircleDrawPattern(c.pattern);
        EXPECT_EQ(CountDrawn(false, AppData::GOBJTYPE_MAPCHIP_EQUIPMENT), ALWAYS + c.cutOuts + c.edge)
            << c.pattern;
    }
}

}  // namespace
}  // namespace game
