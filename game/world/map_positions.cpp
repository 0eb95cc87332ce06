// Where the bases lie and the players stand; all of it follows from the tile of home base.
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/tile_grid.h"

namespace game {
namespace {

/// By base: from the corner of its tile to the bag.
constexpr Array<Vector3D, GameManager::BASE_MAX> BASE_OFFSET = {
    {70, 0, -30}, {130, 0, -33}, {133, 0, 34}, {62, 0, 35}};

// This and the next three are added to the position of a base, not to the corner of its tile.
constexpr Vector3D CATCHER_OFFSET{-35, 0, -35};
// Used for both first and third base.
constexpr Vector3D CORNER_INFIELDER_OFFSET{100, 0, 100};
constexpr Vector3D BATTER_R_OFFSET{-33, 0, 37};
constexpr Vector3D BATTER_L_OFFSET{42, 0, -38};

/// The outfield's depth, in percent of the way from second base to the fence, and what each fielder makes of
/// it.
constexpr int OUTFIELD_DEPTH_PERCENT = 40;
// These factors multiply the common depth in Set_outFieldPosition.
constexpr float WING_FIELDER_DEPTH = 1.4f;
constexpr float CENTER_FIELDER_DEPTH = 1.1f;

/// A point on the batter's way to first base.
struct RunnerStep {
    // Share of the distance from home to first along x only.
    int percentOfWay;
    // Added to home's z.
    float towardsField;
};

// With home at x = 100 and first at x = 1100, the points lie at x = 110, 200 and 1100, the first
// of them 15 off the line.
constexpr Array<RunnerStep, 3> RUNNER_STEPS = {{1, 15}, {10, 0}, {100, 0}};

// Takes its position by value, so the caller's vector is left as it was.
Vector3D Moved(Vector3D pos, const Vector3D& offset) {
    pos.Add(offset);
    return pos;
}

/// From home to a point between second base and `cornerBase`; `share` 1 is second base itself.
Vector3D WayBetweenBases(int cornerBase, float share) {
    const Vector3D home = Map::GetPosFromBase(GameManager::BASE_HOME);
    const Vector3D second = GameUtil::Sub(Map::GetPosFromBase(GameManager::BASE_2), home);
    const Vector3D corner = GameUtil::Sub(Map::GetPosFromBase(cornerBase), home);
    return {second.x_ * share + (1 - share) * corner.x_, 0, second.z_ * share + (1 - share) * corner.z_};
}

// A rate_infield_len of 1 would put the fielder right on the line between the two bases; a larger
// one puts him behind it.
Vector3D MiddleInfielder(int cornerBase) {
    const Vector3D way = WayBetweenBases(cornerBase, Map::rate_infield_center);
    return Moved(Map::GetPosFromBase(GameManager::BASE_HOME),
                 {Map::rate_infield_len * way.x_, 0, Map::rate_infield_len * way.z_});
}

/// From home over second base to the first point that is a home run.
float CenterFenceDistance(const Vector3D& home) {
    const GameManager& match = GameManager::GetInstance();
    Vector3D pos = home;
    // Walks diagonally, one tile in x and one in z, and steps before it tests, so the distance is
    // at least one step. If no point is a home run, the walk ends at the first one off the map,
    // which keeps the loop finite.
    do {
        pos.Add(GameCamera::MAP_STEP_GW, 0, GameCamera::MAP_STEP_GH);
    } while (!match.IsHomeRun(pos) && Map::IsInMap(GameCamera::ConvertGlobalToAddress(pos)));
    return GameUtil::GetLenFrom2Pos(home, pos);
}

}  // namespace

void Map::SetBaseAddress(Point homeBaseAddress, int lineAddressNum) {
    // The count includes the tiles of both bases, so the distance in tiles is one less. With home
    // at (5, 5) and a count of 10, first lies at (14, 5), second at (14, 14) and third at (5, 14).
    const int side = lineAddressNum - 1;
    BASE_ADDRESS = {homeBaseAddress, homeBaseAddress + Point{side, 0}, homeBaseAddress + Point{side, side},
                    homeBaseAddress + Point{0, side}};
    BASE_MAPCHIPNUM = lineAddressNum;
    BASE_TO_BASE_DIS = lineAddressNum * GameCamera::MAP_STEP_GW;
    // Comes last because it reads the BASE_ADDRESS set above.
    SetPositionPos();
}

// The steps build on each other: the bases first, since GetPosFromBase reads them, then the places
// where players stand, then the guarded places copied from those.
void Map::SetPositionPos() {
    for (int base = 0; base < GameManager::BASE_MAX; ++base) {
        // The table is indexed by position id, so the base has to be translated first.
        POSITION_BASEPOS[GameManager::BASE_TO_POSITION_ID[base]] =
            Moved(GameCamera::ConvertAddressToGlobal(BASE_ADDRESS[base]), BASE_OFFSET[base]);
    }
    const Vector3D home = GetPosFromBase(GameManager::BASE_HOME);
    const Vector3D first = GetPosFromBase(GameManager::BASE_1);
    const Vector3D second = GetPosFromBase(GameManager::BASE_2);
    const Vector3D third = GetPosFromBase(GameManager::BASE_3);

    // Halfway between home and second base.
    POSITION_POS[GameManager::POSITION_PITCHER] = {(home.x_ + second.x_) * 0.5f, 0,
                                                   (home.z_ + second.z_) * 0.5f};
    POSITION_POS[GameManager::POSITION_CATCHER] = Moved(home, CATCHER_OFFSET);
    POSITION_POS[GameManager::POSITION_1] = Moved(first, CORNER_INFIELDER_OFFSET);
    POSITION_POS[GameManager::POSITION_2] = MiddleInfielder(GameManager::BASE_1);
    POSITION_POS[GameManager::POSITION_3] = Moved(third, CORNER_INFIELDER_OFFSET);
    POSITION_POS[GameManager::POSITION_SHORT] = MiddleInfielder(GameManager::BASE_3);
    POSITION_POS[GameManager::POSITION2_BATTER_R] = Moved(home, BATTER_R_OFFSET);
    POSITION_POS[GameManager::POSITION2_BATTER_L] = Moved(home, BATTER_L_OFFSET);
    // Must run before the loop below, which copies the three outfield positions.
    Set_outFieldPosition();

    // Those without a base guard the place where they stand.
    for (const int position :
         {GameManager::POSITION_PITCHER, GameManager::POSITION_SHORT, GameManager::POSITION_LEFT,
          GameManager::POSITION_CENTER, GameManager::POSITION_RIGHT}) {
        POSITION_BASEPOS[position] = POSITION_POS[position];
    }
    for (int i = 0; i < RUNNER_STEPS.Size(); ++i) {
        const RunnerStep step = RUNNER_STEPS[i];
        RUNNER_MOVEPOINT_POS[i] =
            Moved(home, {(first.x_ - home.x_) * step.percentOfWay / 100, 0, step.towardsField});
    }
}

// All three fielders share one depth, measured through second base. With second base 1000 from
// home and the fence at 3000, it is 1000 + 2000 * 40 / 100 = 1800, and the centre fielder stands
// at 1800 * 1.1 = 1980.
void Map::Set_outFieldPosition() {
    const Vector3D home = GetPosFromBase(GameManager::BASE_HOME);
    const Vector3D second = GetPosFromBase(GameManager::BASE_2);
    const float baseLen = GameUtil::GetLenFrom2Pos(home, second);
    const float depth = baseLen + (CenterFenceDistance(home) - baseLen) * OUTFIELD_DEPTH_PERCENT / 100;
    const auto outAlong = [&](const Vector3D& way, float factor) {
        // Dividing by baseLen makes a vector of length 1 only for the way to second base. The ways
        // to the wings are shorter: on a square diamond with a share of 0.5 the length is about
        // 0.79, and 0.79 * 1.4 gives about 1.11, close to the centre's factor.
        return Moved(home, {depth * way.x_ / baseLen * factor, 0, depth * way.z_ / baseLen * factor});
    };
    POSITION_POS[GameManager::POSITION_LEFT] =
        outAlong(WayBetweenBases(GameManager::BASE_3, rate_outfield_center), WING_FIELDER_DEPTH);
    POSITION_POS[GameManager::POSITION_CENTER] = outAlong(GameUtil::Sub(second, home), CENTER_FIELDER_DEPTH);
    POSITION_POS[GameManager::POSITION_RIGHT] =
        outAlong(WayBetweenBases(GameManager::BASE_1, rate_outfield_center), WING_FIELDER_DEPTH);
}

// A baseId of -1 stands for home base.
Vector3D Map::GetPosFromBase(int baseId) {
    return POSITION_BASEPOS[GameManager::BASE_TO_POSITION_ID[baseId == -1 ? GameManager::BASE_HOME : baseId]];
}

// Where the player stands, which for a baseman differs from the base he guards.
Vector3D Map::GetPosFromPosition(int positionId) {
    return POSITION_POS[positionId];
}

bool Map::IsInMap(int ax, int ay) {
    return IsInGrid(AppData::GetInstance().mapchipMatch_, {ax, ay});
}

// Rows come first in the grid. The address is not checked here, so it must be one that IsInMap
// accepts.
MapchipMatch& Map::GetMapchip(Point address) {
    return Require(AppData::GetInstance().mapchipMatch_[address.y][address.x]);
}

}  // namespace game
