/*
 * Finds the cheapest way over the school tiles with Dijkstra's algorithm, keeping costs, done
 * marks and back links in the tiles themselves. RouteSearchMain empties the walker's old route,
 * RunSearch resets the tiles and chooses whether walls count, and Search settles tiles by rising
 * cost until a goal comes up or nothing is left. SetRouteData_mn then follows the back links from
 * the goal, so it has to run before another search overwrites them. Get_nearAddress, a method of
 * UserData, picks the side on which a walker leaves a facility.
 */
#include "game/world/route_search.h"

#include <algorithm>
#include <limits>

#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"
#include "game/world/tile_grid.h"

namespace game {
namespace {

constexpr int END_OF_GOALS = -1;
/// A walker that has failed more often than this is let through walls, so that nobody stays trapped.
constexpr int FAILURES_BEFORE_PASSING_WALLS = 9;

// Holds only while DIRECT lists four steps in circular order: 3 gives 5 % 4 = 1.
int Opposite(int direction) {
    return (direction + 2) % GameUtil::DIRECT.Size();
}

// Entries behind the end mark are ignored, so a fixed-size list may be partly filled. An empty
// list matches no tile, which turns the search into a flood fill.
bool IsGoal(Point address, Span<Point> goals) {
    for (const Point goal : goals) {
        if (goal.x == END_OF_GOALS) break;
        if (goal == address) return true;
    }
    return false;
}

/// Among equals the one that has waited longest; null when nothing reached is left.
MapchipMain* TakeCheapest(Vector<MapchipMain*>& open) {
    const auto cheapest = std::ranges::min_element(open, {}, &MapchipMain::cost_);
    // A start tile whose cost_ was not set to 0 also counts as unreached, so a search from it ends
    // at once.
    if (cheapest == open.end() || (*cheapest)->cost_ == MapchipMain::COST_UNREACHED) return nullptr;
    MapchipMain* tile = *cheapest;
    open.RemoveElementAt(static_cast<int>(cheapest - open.begin()));
    return tile;
}

}  // namespace

RouteSearch& RouteSearch::GetInstance() {
    if (!instance) {
        instance = new RouteSearch;
        instance->Init();
    }
    return *instance;
}

void RouteSearch::Init() {
    apdat_ = &AppData::GetInstance();
}

std::optional<Point> RouteSearch::RouteSearchMain(Player* player, Point start_address,
                                                  Span<Point> goal_address) {
    // Done before the search, so a failed one leaves the walker with an empty route and not with
    // the old one.
    if (player) {
        player->routeData_.Clear();
        player->schoolParamI_[Player::SCHOOLPARAMI_ROUTEINDEX] = 0;
    }
    // A search that breaks on the map finds no route: the walker goes elsewhere or home.
    try {
        return RunSearch(player, start_address, goal_address);
    } catch (const std::exception& error) {
        Log::Info(error);
        return std::nullopt;
    }
}

std::optional<Point> RouteSearch::RunSearch(Player* player, Point start_address, Span<Point> goal_address) {
    ClearNodeData();
    // Has to come before the way out gets its cost of 0 below, or the refresh could undo it.
    VisitTiles(apdat_->mapchipMain_, [](MapchipMain& tile) { tile.Update_haveCost(); });

    MapchipMain* start = apdat_->GetMapchipMain(start_address);
    if (!start) return std::nullopt;
    start->cost_ = 0;

    if (player && start->tenant_) {
        // Someone in a facility leaves it on the side where they stand.
        const auto wayOut = UserData::GetInstance().Get_nearAddress(start_address, player->pos_);
        // None of the neighbouring tiles lies on the map, so there is no way out.
        if (!wayOut) return std::nullopt;
        // Entering this tile is free, which favours that side but does not close the others.
        MapMain::GetMapchip(*wayOut).haveCost_ = 0;
    }
    // Nine failures still respect the walls; the tenth opens them.
    const bool isTrapped = player && player->schoolParamI_[Player::SCHOOLPARAMI_ROUTESEARCH_FALSENUM] >
                                         FAILURES_BEFORE_PASSING_WALLS;
    return isTrapped ? SearchMain_notCheck_notRoute(start_address, goal_address)
                     : SearchMain(start_address, goal_address);
}

std::optional<Point> RouteSearch::SearchMain(Point start_address, Span<Point> goal_address) {
    // A flood fill may enter a tile that is closed on all sides, which marks a facility as reachable.
    return Search(start_address, goal_address,
                  goal_address.Size() == 0 ? Blocks::LEAVING : Blocks::BOTH_WAYS);
}

std::optional<Point> RouteSearch::SearchMain_notCheck_notRoute(Point start_address,
                                                               Span<Point> goal_address) {
    return Search(start_address, goal_address, Blocks::NONE);
}

// A goal is recognised when its tile is taken from the list, not when it is first reached, so of
// several goals the cheapest is returned. Without goals the result is empty even though the costs
// are filled in.
std::optional<Point> RouteSearch::Search(Point start, Span<Point> goals, Blocks blocks) {
    try {
        routeStack_.Clear();
        if (MapchipMain* tile = apdat_->GetMapchipMain(start)) routeStack_.Add(tile);
        while (MapchipMain* tile = TakeCheapest(routeStack_)) {
            tile->done_ = true;
            if (IsGoal(tile->address_, goals)) return tile->address_;
            OpenNeighbours(*tile, blocks);
        }
    } catch (const std::exception& error) {
        Log::Info(error);
    }
    return std::nullopt;
}

void RouteSearch::OpenNeighbours(MapchipMain& tile, Blocks blocks) {
    for (int direction = 0; direction < GameUtil::DIRECT.Size(); ++direction) {
        if (blocks != Blocks::NONE && tile.isNotRoute_[direction]) continue;
        MapchipMain* next = apdat_->GetMapchipMain(tile.address_ + GameUtil::DIRECT[direction]);
        if (!next || next->done_) continue;
        if (blocks == Blocks::BOTH_WAYS && next->isNotRoute_[Opposite(direction)]) continue;

        // The price is paid for entering a tile. From a tile at 7, a neighbour with haveCost_ 3 is
        // reached at 10: that replaces an earlier 12, but not an earlier 10.
        const int cost = next->haveCost_ + tile.cost_;
        if (cost >= next->cost_) continue;
        next->cost_ = cost;
        next->from_ = &tile;
        // A tile that is reached more cheaply a second time stands in the list twice. The second
        // copy changes nothing when it is taken, since its neighbours already have costs as low as
        // it can offer.
        routeStack_.Add(next);
    }
}

// Inserting at the front turns the backward walk into a forward route without the start: from A
// over B to C, C goes in first, then B before it. False means that the links ended before the
// start, and the tiles passed by then stay in the route. The route is not emptied here.
bool RouteSearch::SetRouteData_mn(Player& player, Point start_address, Point goal_address) {
    for (const MapchipMain* tile = apdat_->GetMapchipMain(goal_address); tile; tile = tile->from_) {
        if (tile->address_ == start_address) return true;
        player.routeData_.InsertElementAt(tile->address_, 0);
    }
    return false;
}

// Leaves haveCost_ alone, which RunSearch refreshes separately.
void RouteSearch::ClearNodeData() {
    VisitTiles(apdat_->mapchipMain_, [](MapchipMain& tile) {
        tile.cost_ = MapchipMain::COST_UNREACHED;
        tile.done_ = false;
        tile.from_ = nullptr;
    });
}

std::optional<Point> UserData::Get_nearAddress(Point start_address, const Vector3D& now_pos) const {
    std::optional<Point> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Point step : GameUtil::DIRECT) {
        const Point address = start_address + step;
        if (!MapMain::IsInMap(address)) continue;
        Vector3D centre = GameCamera::ConvertAddressToGlobal(address);
        // Moves the point by half a tile each way, so that distances are measured to the middle of
        // the tile.
        centre.Add(GameCamera::MAP_STEP_GW / 2, 0, GameCamera::MAP_STEP_GH / 2);
        // Only the ground counts: a figure in mid-air is as near to a side as one standing below it.
        const float dx = now_pos.x_ - centre.x_;
        const float dz = now_pos.z_ - centre.z_;
        // Squares compare in the same order as distances, so no root is needed.
        const float squaredDistance = dx * dx + dz * dz;
        // On a tie the step that comes first in DIRECT wins.
        if (squaredDistance < least) {
            least = squaredDistance;
            nearest = address;
        }
    }
    return nearest;
}

}  // namespace game
