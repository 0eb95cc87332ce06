/*
 * Lays out small maps from strings, runs the route search on them and checks the goal it returns
 * and the marks it leaves. Each search goes through one shared instance and writes cost_ and from_
 * into the tiles, so a check on a tile reads the latest search. An empty goal list makes it a
 * flood fill, whose outcome is read from the tiles alone.
 */
#include "game/world/route_search.h"

#include "game/state/club/user_data.h"
#include "game/world/player.h"
#include "tests/support/game/map_fixture.h"

namespace game {
namespace {

class Routes : public SchoolMapTest {
protected:
    std::optional<Point> Search(Point start, Span<Point> goals) {
        return search.RouteSearchMain(nullptr, start, goals);
    }

    RouteSearch& search = RouteSearch::GetInstance();
};

TEST_F(Routes, TakeTheLongerWayWhenItIsCheaper) {
    // The last string is the row y = 0. Entering a '=' costs 1 and a '.' 5, so going straight
    // costs 5 + 5 + 1 = 11, while the way round through y = 1 is five steps of 1.
    LayOut({"====",  //
            "=..="});
    EXPECT_EQ(Search({0, 0}, {Point{3, 0}}), (Point{3, 0}));
    EXPECT_EQ(TileAt(3, 0).cost_, 5);
    EXPECT_EQ(TileAt(3, 0).from_, &TileAt(3, 1));
}

TEST_F(Routes, BreakTiesByTheOrderOfTheDirections) {
    LayOut({"..", ".."});
    Search({0, 0}, {Point{1, 1}});
    // Both ways round cost 10, so only the order decides: y + 1 is tried before x + 1.
    EXPECT_EQ(TileAt(1, 1).from_, &TileAt(0, 1));
}

TEST_F(Routes, EndAtTheCheapestGoalBeforeTheEndMark) {
    LayOut({"....."});
    // From (1, 0) the first goal costs 15 and the second 5.
    EXPECT_EQ(Search({1, 0}, {{4, 0}, {0, 0}}), (Point{0, 0}));
    // The goal (-1, 0) ends the list, so the cheaper (0, 0) behind it is ignored.
    EXPECT_EQ(Search({1, 0}, {{4, 0}, {-1, 0}, {0, 0}}), (Point{4, 0}));
    EXPECT_EQ(Search({1, 0}, {Point{1, 0}}), (Point{1, 0}));
    // A start off the map gives no route.
    EXPECT_EQ(Search({9, 0}, {Point{1, 0}}), std::nullopt);
}

TEST_F(Routes, OnlyAFloodFillEntersAClosedTile) {
    LayOut({"..."});
    TileAt(1, 0).isNotRoute_.Fill(true);
    EXPECT_EQ(Search({0, 0}, {Point{1, 0}}), std::nullopt);
    Search({0, 0}, {});
    EXPECT_EQ(TileAt(1, 0).cost_, 5);
    EXPECT_EQ(TileAt(2, 0).cost_, MapchipMain::COST_UNREACHED);
}

TEST_F(Routes, AClosedSideStopsAStepEitherWayButAFloodFillOnlyOnTheWayOut) {
    // Sides: 0 towards y + 1, 1 towards x + 1, 2 towards y - 1, 3 towards x - 1. One lane, so nothing can go
    // round the closed side.
    const struct {
        bool across;  ///< The lane runs along x from (0, 0) to (2, 0), else along y from (0, 0) to (0, 2).
        Point tile;
        int side;
        bool routed, filled;  ///< Whether the far end is reached with a goal and by a flood fill.
    } cases[] = {
        {true, {1, 0}, 3, false, true},  {true, {1, 0}, 1, false, false},  {true, {0, 0}, 1, false, false},
        {true, {2, 0}, 3, false, true},  {true, {1, 0}, 0, true, true},    {true, {1, 0}, 2, true, true},
        {false, {0, 1}, 2, false, true}, {false, {0, 1}, 0, false, false}, {false, {0, 0}, 0, false, false},
        {false, {0, 2}, 2, false, true}, {false, {0, 1}, 1, true, true},   {false, {0, 1}, 3, true, true},
    };
    // A route needs both sides of a border open, a flood fill only the side of the tile it leaves.
    // With side 3 of (1, 0) closed, the step from (0, 0) fails for a route but not for a fill.
    for (const auto& c : cases) {
        if (c.across) {
            LayOut({"..."});
        } else {
            LayOut({".", ".", "."});
        }
        const Point end = c.across ? Point{2, 0} : Point{0, 2};
        TileAt(c.tile.x, c.tile.y).isNotRoute_[c.side] = true;
        EXPECT_EQ(Search({0, 0}, {end}).has_value(), c.routed) << &c - cases;
        Search({0, 0}, {});
        EXPECT_EQ(TileAt(end.x, end.y).cost_ != MapchipMain::COST_UNREACHED, c.filled) << &c - cases;
    }
}

TEST_F(Routes, ABrokenMapFindsNoRouteAndEmptiesTheWalkersOne) {
    LayOut({"...", "..."});
    Player walker;
    // An old route is put in first, so that an empty one afterwards proves the failed search
    // cleared it.
    walker.routeData_.Add({2, 0});
    apdat.mapchipMain_[1][2] = nullptr;
    EXPECT_EQ(search.RouteSearchMain(&walker, {0, 0}, {Point{2, 1}}), std::nullopt);
    EXPECT_TRUE(walker.routeData_.IsEmpty());
    EXPECT_EQ(search.SearchMain({0, 0}, {Point{2, 1}}), std::nullopt);
}

TEST_F(Routes, TheWayOutIsTheNearestNeighbourOnTheMap) {
    LayOut({"..", ".."});
    const UserData& udat = UserData::GetInstance();
    EXPECT_EQ(udat.Get_nearAddress({0, 0}, {60, 0, 0}), (Point{1, 0}));
    EXPECT_EQ(udat.Get_nearAddress({0, 0}, {10, 0, 10}), (Point{0, 1}));
    EXPECT_EQ(udat.Get_nearAddress({5, 5}, {}), std::nullopt);
}

}  // namespace
}  // namespace game
