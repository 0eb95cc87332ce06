// Dresses the ball park in its stadium's pattern, and tells where its walls are solid.
#include "game/match/ball.h"
#include "game/shell/app_data.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/tile_grid.h"

namespace game {
namespace {

using TileType = MapchipRodovoviMatchData;

// Indexes mapchipGroundDataList_, which Map::Setting fills in table order, so it holds only while
// the third type flagged FLAG_ALLGROUNDDATA is the snowy one.
constexpr int SNOW_GROUND_PATTERN = 2;
/// Tiles of bare ground along each foul line.
constexpr int LINE_STRIP_LENGTH = 8;

const TileGrid<MapchipMatch>& Grid() {
    return AppData::GetInstance().mapchipMatch_;
}

// Changes the display slot alone. The base slot keeps the type read from the park file, and
// Update_groundData starts from it again, so no pattern is ever lost for good.
void Show(MapchipMatch& tile, const TileType* type) {
    tile.paramI_[MapchipMatch::PARAMI_DATAID_DISP] = Require(type).id_;
}

void ShowGround(MapchipMatch& tile) {
    Show(tile, Map::GetAllMapchipGroundData());
}

// Offsets count from home base and may be -1, the row and column behind it. ReadHomeBase has
// refused parks where that tile would fall outside.
void ShowGroundFromHome(int dx, int dy) {
    ShowGround(Map::GetMapchip(Map::COAT_BASEPOINT + Point{dx, dy}));
}

bool ShowsGrass(const MapchipMatch& tile) {
    return tile.GetMapchipRodovoviMatchData(true)->Check(TileType::FLAG_MAPCHIPDATA_GRASS);
}

// Covers (0, -1) to (7, -1) and (-1, 0) to (-1, 7) from home. The corner tile (-1, -1) keeps what
// it shows.
void BareLineStrips() {
    for (int along = 0; along < LINE_STRIP_LENGTH; ++along) {
        ShowGroundFromHome(along, -1);
        ShowGroundFromHome(-1, along);
    }
}

void BareDiamond() {
    for (int dy = 0; dy < Map::BASE_MAPCHIPNUM; ++dy) {
        for (int dx = 0; dx < Map::BASE_MAPCHIPNUM; ++dx) ShowGroundFromHome(dx, dy);
    }
}

// Fence tiles are asked for separately, so the ground beneath them goes bare whatever ShowsGrass
// says of them.
void BareAllGrass() {
    VisitTiles(Grid(), [](MapchipMatch& tile) {
        if (ShowsGrass(tile) || tile.HasFence()) ShowGround(tile);
    });
}

// The parity of x + y picks the stripe: (3, 4) gives 7 % 2 = 1 while (4, 4) gives 0, so tiles that
// share an edge always differ.
void MowCheckerboard() {
    VisitTiles(Grid(), [](MapchipMatch& tile) {
        if (ShowsGrass(tile))
            Show(tile, TileType::data_stripeGrassList[(tile.address_.x + tile.address_.y) % 2]);
    });
}

// `inside` is the position within the tile, with the map's z in its y. Limits belong to the solid
// side: for SUM_UP with value 10, (4, 6) is solid and (4, 5) is not. The two diagonal types ignore
// `value`, and an unlisted type is open everywhere.
bool IsSolid(int type, int value, Point inside) {
    switch (type) {
        case TileType::REFLECTINFO_TYPE_X_UP: return inside.x >= value;
        case TileType::REFLECTINFO_TYPE_X_DOWN: return inside.x <= value;
        case TileType::REFLECTINFO_TYPE_Z_UP: return inside.y >= value;
        case TileType::REFLECTINFO_TYPE_Z_DOWN: return inside.y <= value;
        case TileType::REFLECTINFO_TYPE_SUM_UP: return inside.x + inside.y >= value;
        case TileType::REFLECTINFO_TYPE_SUM_DOWN: return inside.x + inside.y <= value;
        case TileType::REFLECTINFO_TYPE_ZUP_X: return inside.y >= inside.x;
        case TileType::REFLECTINFO_TYPE_XUP_Z: return inside.x >= inside.y;
        default: return false;
    }
}

}  // namespace

// Moves each fence out of the display slot into its own, leaving grass to be patterned underneath.
// The display slot must have just been reset from the base type: a second run without that would
// record the grass as the fence.
void Map::Set_fenceData() {
    const Table<TileType>& types = AppData::GetInstance().mapchipRodovoviMatchData_;
    VisitTiles(Grid(), [&](MapchipMatch& tile) {
        int& fence = tile.paramI_[MapchipMatch::PARAMI_DATAID_FENCE];
        fence = MapchipMatch::NO_TYPE;
        if (types[tile.paramI_[MapchipMatch::PARAMI_DATAID_BASE]].Check(TileType::FLAG_FENCE)) {
            // Has to come before Show, which overwrites the slot being read here.
            fence = tile.paramI_[MapchipMatch::PARAMI_DATAID_DISP];
            Show(tile, TileType::data_grass);
        }
    });
}

// The current ground pattern must be a valid position in the list that Setting built, so Setting
// has to run first.
MapchipRodovoviMatchData* Map::GetAllMapchipGroundData() {
    return mapchipGroundDataList_[infieldCircle_drawGroundPattern_];
}

bool Map::Is_snowGround() {
    return infieldCircle_drawGroundPattern_ == SNOW_GROUND_PATTERN;
}

// Outside the map nothing is hit. Without a ball the bounce rule is skipped and the height limit
// always counts.
bool Map::IsHitMapchip(const Vector3D& pos, Point address, Point addressInfo, const Ball* ball) {
    if (!IsInMap(address)) return false;
    const auto& wall = GetMapchip(address).reflectInfo_;
    // A ball that has touched the ground never clears a wall, however high it bounces.
    const bool hasBounced = ball && ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] >= 1;
    // The top edge still hits: with a height of 30, y = 30 goes on to the shape test and y = 31
    // passes over.
    if (!hasBounced && pos.y_ > wall[TileType::REFLECTINFO_P02_HEIGHT]) return false;
    return IsSolid(wall[TileType::REFLECTINFO_P00_TYPE], wall[TileType::REFLECTINFO_P01_VALUE], addressInfo);
}

// Both patterns are stored before the refresh, because Update_groundData reads them from the
// fields.
void Map::SetInfieldCircleDrawPattern(int drawPattern, int drawGroundPattern) {
    infieldCircle_drawPattern_ = drawPattern;
    infieldCircle_drawGroundPattern_ = drawGroundPattern;
    Update_groundData();
}

void Map::SetInfieldCircleDrawPattern(int drawPattern) {
    SetInfieldCircleDrawPattern(drawPattern, infieldCircle_drawGroundPattern_);
}

// Rebuilds the look from the base types each time, so calling it again or switching patterns
// leaves nothing behind from the previous one.
void Map::Update_groundData() {
    VisitTiles(Grid(),
               [](MapchipMatch& tile) { tile.SetDataId(tile.paramI_[MapchipMatch::PARAMI_DATAID_BASE]); });
    // Fences are lifted out before any pattern is laid, or the pattern would overwrite them in the
    // display slot.
    Set_fenceData();
    switch (infieldCircle_drawPattern_) {
        case INFIELDCIRCLE_DRAWPATTERN_GRA_SOIL_GRA: BareLineStrips(); break;
        case INFIELDCIRCLE_DRAWPATTERN_GRA_YOKO_ALL: MowCheckerboard(); break;
        case INFIELDCIRCLE_DRAWPATTERN_SOIL_INFIELD:
            BareDiamond();
            BareLineStrips();
            break;
        case INFIELDCIRCLE_DRAWPATTERN_SOIL_ALL: BareAllGrass(); break;
        default: break;
    }
    // IsHitMapchip tests the copy in each tile, not the type table, so the walls are copied again
    // once the tiles are settled.
    VisitTiles(Grid(),
               [](MapchipMatch& tile) { tile.Copy_reflectInfo(*tile.GetMapchipRodovoviMatchData(false)); });
}

}  // namespace game
