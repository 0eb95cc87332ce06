#pragma once

// Cheapest routes over the school tiles. The working data lives in the tiles, so each search overwrites the
// last one's.

#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class RouteSearch {
public:
    static RouteSearch& GetInstance();
    void Init();

    /// The goal reached, if any. The goal list ends at its first x of -1. Without goals this is a flood fill:
    /// read the tiles' cost_ afterwards. `player` may be null.
    std::optional<Point> RouteSearchMain(Player* player, Point start_address, Span<Point> goal_address);
    std::optional<Point> SearchMain(Point start_address, Span<Point> goal_address);
    /// The same search, through blocked tile sides.
    std::optional<Point> SearchMain_notCheck_notRoute(Point start_address, Span<Point> goal_address);
    /// Writes the path just found into the walker's routeData_.
    bool SetRouteData_mn(Player& player, Point start_address, Point goal_address);
    void ClearNodeData();

private:
    /// Which of the tiles' blocked sides stop a step.
    enum class Blocks { NONE, LEAVING, BOTH_WAYS };

    /// The search after the walker's route is emptied; throws when the map is broken.
    std::optional<Point> RunSearch(Player* player, Point start_address, Span<Point> goal_address);
    std::optional<Point> Search(Point start, Span<Point> goals, Blocks blocks);
    void OpenNeighbours(MapchipMain& tile, Blocks blocks);

    static inline RouteSearch* instance = nullptr;

    AppData* apdat_ = nullptr;
    Vector<MapchipMain*> routeStack_;
};

}  // namespace game
