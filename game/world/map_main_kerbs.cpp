// The kerbs along the school's roads: where they run, and their pictures.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/world/game_util.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/tile_grid.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

// A tile's edge flags have one bit for each piece: four sides, in the order of GameUtil::DIRECT, then four
// inner corners.
constexpr int SIDE_NUM = 4;
// Pieces 0 to 3 are sides and 4 to 7 are corners, so corner c sits at bit 4 + c and at the same
// index in ROADEDGE_DATA.
constexpr int CORNER_NUM = 4;

/// The neighbour in `direction` has a kerb on `side`.
struct CornerCondition {
    // An index into GameUtil::DIRECT, seen from the tile that may get the corner.
    int direction;
    // The side bit, 0 to 3, looked up in the neighbour's own flags.
    int side;
};

// Both conditions of a row must hold. Row 0, for example, needs the neighbour in direction 0 to
// have side 3 and the neighbour in direction 3 to have side 0.
constexpr Array<Array<CornerCondition, 2>, CORNER_NUM> CH_CONNER_PARAM = {
    {{0, 3}, {3, 0}},  // top
    {{1, 2}, {2, 1}},  // bottom
    {{2, 3}, {3, 2}},  // left
    {{0, 1}, {1, 0}},  // right
};

// Each row gives the offset from the tile's drawing origin (x, y), the place in the edge picture
// (u, v) and the size (w, h). Rows must stay in the order of the flag bits, because one index
// serves both.
constexpr Array<MapMain::RoadEdge, SIDE_NUM + CORNER_NUM> ROADEDGE_DATA = {
    {26, -2, 34, 0, 34, 18}, {26, 11, 34, 18, 34, 18}, {0, 11, 0, 18, 34, 18}, {0, -2, 0, 0, 34, 18},
    {26, -2, 68, 0, 8, 5},   {26, 24, 68, 5, 8, 5},    {0, 11, 68, 10, 8, 5},  {52, 11, 68, 15, 8, 5},
};

/// What is added to a side piece where it meets another kerb.
struct Shortening {
    // Added when the side that Draw_roadEdge calls left is present too; `right` works the same way
    // for the other side.
    MapMain::RoadEdge left;
    MapMain::RoadEdge right;
};

// Position and source move together while the size shrinks, so what remains of the piece stays
// where it was on the screen. Cuts at the right and bottom only need the smaller size.
constexpr MapMain::RoadEdge CUT_LEFT{.x = 4, .u = 4, .w = -4};
constexpr MapMain::RoadEdge CUT_RIGHT{.w = -4};
constexpr MapMain::RoadEdge CUT_TOP{.y = 3, .v = 3, .h = -3};
constexpr MapMain::RoadEdge CUT_BOTTOM{.h = -1};
// Side 0 with both cuts goes from {26, -2, 34, 0, 34, 18} to {30, -2, 38, 0, 30, 17}.
constexpr Array<Shortening, SIDE_NUM> SHORTENINGS = {
    {CUT_LEFT, CUT_BOTTOM}, {CUT_LEFT, CUT_TOP}, {CUT_TOP, CUT_RIGHT}, {CUT_BOTTOM, CUT_RIGHT}};

/// By the road's dataIndex_.
constexpr Array ROADEDGE_IMGDATA = {
    RESRODOVOVI_IMG_MAPCHIP_A00_EDGE, RESRODOVOVI_IMG_MAPCHIP_A01_EDGE, RESRODOVOVI_IMG_MAPCHIP_A03_EDGE,
    RESRODOVOVI_IMG_MAPCHIP_A04_EDGE, RESRODOVOVI_IMG_MAPCHIP_A05_EDGE, RESRODOVOVI_IMG_MAPCHIP_A10_EDGE,
    RESRODOVOVI_IMG_MAPCHIP_A06_EDGE, RESRODOVOVI_IMG_MAPCHIP_A07_EDGE, RESRODOVOVI_IMG_MAPCHIP_A08_EDGE,
};

// Adds field by field, so two cuts can be applied one after the other in either order.
MapMain::RoadEdge Shortened(MapMain::RoadEdge piece, MapMain::RoadEdge cut) {
    return {piece.x + cut.x, piece.y + cut.y, piece.u + cut.u,
            piece.v + cut.v, piece.w + cut.w, piece.h + cut.h};
}

bool HasPiece(const MapchipMain& tile, int piece) {
    return (tile.paramI_[MapchipMain::PARAMI_EDGE_FLAG] & 1 << piece) != 0;
}

/// Null beyond the edge of the map.
const MapchipMain* Neighbour(const MapchipMain& tile, int direction) {
    return AppData::GetInstance().GetMapchipMain(tile.address_ + GameUtil::DIRECT[direction]);
}

// The school-only flag is tested first, so a type that carries both flags has kerbs only inside
// the school.
bool HasKerbs(const MapchipMain& tile) {
    const MapchipMainData* road = tile.Get_roadMapchipMainData();
    if (!road) return false;
    if (road->IsSpProc(MapchipMainData::SPPROCTYPE_DRAW_ROADEDGE_NOTSCHOOLOUT)) {
        return MapMain::Is_inSchool(tile.address_);
    }
    return road->IsSpProc(MapchipMainData::SPPROCTYPE_DRAW_ROADEDGE);
}

// A different type continues the road only if it has the plain kerb flag itself and shares the
// dataIndex_, and with it the edge picture.
bool RoadContinues(const MapchipMainData& road, const MapchipMainData& next) {
    return &next == &road ||
           (next.IsSpProc(MapchipMainData::SPPROCTYPE_DRAW_ROADEDGE) && next.dataIndex_ == road.dataIndex_);
}

// The tile must have a type in its road slot, which HasKerbs has already made sure of. If the
// neighbours in directions 0 and 2 break the road, the result is 1 + 4 = 5.
int SideBits(const MapchipMain& tile) {
    int bits = 0;
    for (int side = 0; side < SIDE_NUM; ++side) {
        const MapchipMain* neighbour = Neighbour(tile, side);
        const MapchipMainData* next = neighbour ? neighbour->Get_roadMapchipMainData() : nullptr;
        // The edge of the map and a neighbour with an empty road slot give no kerb.
        if (next && !RoadContinues(*tile.Get_roadMapchipMainData(), *next)) bits |= 1 << side;
    }
    return bits;
}

/// An inner corner joins the kerbs of two neighbours, so their sides must be known first.
int CornerBits(const MapchipMain& tile) {
    const auto holds = [&](CornerCondition condition) {
        const MapchipMain* neighbour = Neighbour(tile, condition.direction);
        // A neighbour beyond the map counts as fulfilling the condition. One on the map must have
        // the very same type, which is stricter than RoadContinues.
        return !neighbour || (neighbour->Get_roadMapchipMainData() == tile.Get_roadMapchipMainData() &&
                              HasPiece(*neighbour, condition.side));
    };
    int bits = 0;
    for (int corner = 0; corner < CORNER_NUM; ++corner) {
        if (std::ranges::all_of(CH_CONNER_PARAM[corner], holds)) bits |= 1 << (SIDE_NUM + corner);
    }
    return bits;
}

}  // namespace

// The first pass overwrites the old flags, corners included, and the second only adds bits 4 to 7.
// CornerBits reads only bits 0 to 3 of the neighbours, so the order of tiles within the second
// pass does not matter.
void MapMain::Update_roadEdgeFlag() {
    const TileGrid<MapchipMain>& grid = AppData::GetInstance().mapchipMain_;
    VisitTiles(grid, [](MapchipMain& tile) {
        tile.paramI_[MapchipMain::PARAMI_EDGE_FLAG] = HasKerbs(tile) ? SideBits(tile) : 0;
    });
    VisitTiles(grid, [](MapchipMain& tile) {
        if (HasKerbs(tile)) tile.paramI_[MapchipMain::PARAMI_EDGE_FLAG] |= CornerBits(tile);
    });
}

MapMain::RoadEdge MapMain::Get_roadEdge_aroundAry(int baseIndex, bool left_short, bool right_short) {
    RoadEdge piece = ROADEDGE_DATA[baseIndex];
    // Corners have no entry in SHORTENINGS and are returned whole.
    if (baseIndex >= SIDE_NUM) return piece;
    if (left_short) piece = Shortened(piece, SHORTENINGS[baseIndex].left);
    if (right_short) piece = Shortened(piece, SHORTENINGS[baseIndex].right);
    return piece;
}

void MapMain::Draw_roadEdge(Graphics& g, int ox, int oy, int dataId, const MapchipMain& mapchipMain) {
    const AppData& apdat = AppData::GetInstance();
    // The type's dataIndex_ must lie within ROADEDGE_IMGDATA, 0 to 8. All pieces of the tile come
    // from this one picture.
    Image* image =
        Require(apdat.resRodovovi_).GetImage(ROADEDGE_IMGDATA[apdat.mapchipMainData_[dataId].dataIndex_]);
    for (int index = 0; index < ROADEDGE_DATA.Size(); ++index) {
        if (!HasPiece(mapchipMain, index)) continue;
        // Sides 0 and 2 run between sides 3 and 1; the other two between sides 2 and 0.
        const int leftSide = index % 2 == 0 ? 3 : 2;
        const int rightSide = leftSide - 2;
        const RoadEdge piece =
            Get_roadEdge_aroundAry(index, HasPiece(mapchipMain, leftSide), HasPiece(mapchipMain, rightSide));
        g.DrawImage(image, ox + piece.x, oy + piece.y, piece.u, piece.v, piece.w, piece.h);
    }
}

}  // namespace game
