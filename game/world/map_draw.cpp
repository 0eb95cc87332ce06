// Puts the ball park and the markings of its diamond into the scene list.
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/tile_grid.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_mapchipEquipment.h"

namespace game {
namespace {

using TileType = MapchipRodovoviMatchData;

// Added to the depth of the bench's own tile, so that the overlapping front sorts above it.
constexpr int BENCH_FRONT_DEPTH = 30;
/// In the image field of a score object: draw the score as the scoreboard shows it.
constexpr int SCORE_ON_BOARD = 1;

// The markings lie on the ground in this order, from the bottom.
constexpr int SOIL_DEPTH = 100;
// Above the soil and below the chalk, so that lines crossing the edge of the grass stay visible.
constexpr int GRASS_EDGE_DEPTH = 120;
constexpr int CHALK_DEPTH = 200;
constexpr int BASE_DEPTH = 299;

// Shifts are in the units of the picture, not in tiles; they are added after the tile has been
// converted to its place on the screen.
constexpr Point HOME_PLATE_SHIFT{5, 0};
constexpr Point BATTERS_BOX_SHIFT{-23, 0};

// `start` and `step` count tiles. The step is taken before a piece is drawn, so `start` itself
// stays empty: the first-base line begins at home + (1, -1) and goes on to (2, -1).
struct FoulLine {
    Point start;  ///< From home base.
    Point step;
    int img;
};

/// A piece's place in its table is also its frame.
constexpr Array<FoulLine, 2> FOUL_LINES = {{{0, -1}, {1, 0}, RESRODOVOVIMEQUIPMENT_IMG_LINE_FIRST},
                                           {{-1, 0}, {0, 1}, RESRODOVOVIMEQUIPMENT_IMG_LINE_THIRD}};

// One quarter of the round, shifted from its centre. The order up, right, down, left matters
// twice: the place in the table is the frame, and CutOut::quartersInGrass refers to it.
struct CutOutQuarter {
    Point shift;
    int img;
};

constexpr Array<CutOutQuarter, 4> CUT_OUT_QUARTERS = {{{0, -14}, RESRODOVOVIMEQUIPMENT_IMG_CUT_OUT_UP},
                                                      {{30, 0}, RESRODOVOVIMEQUIPMENT_IMG_CUT_OUT_RIGHT},
                                                      {{0, 15}, RESRODOVOVIMEQUIPMENT_IMG_CUT_OUT_DOWN},
                                                      {{-30, 0}, RESRODOVOVIMEQUIPMENT_IMG_CUT_OUT_LEFT}};

/// The round of bare soil about a base. In a grass infield only one quarter of it shows, except at home.
struct CutOut {
    Point shift;
    SmallList<int, 4> quartersInGrass;
};

// Indexed by base. Home has to stay first, because AddCutOuts stops after entry 0 when only home
// gets a round.
constexpr Array<CutOut, GameManager::BASE_MAX> CUT_OUTS = {
    {{-30, 0}, {0, 1, 2, 3}}, {{0, 14}, {0}}, {{31, 0}, {3}}, {{0, -15}, {2}}};

// `tile` moves the anchor by whole tiles, which also changes the depth taken from it; `shift` is a
// fine adjustment in the picture. The place in the table becomes the frame.
struct GrassEdgePiece {
    int base;
    Point tile;  ///< From the base.
    Point shift;
    int img;
};

constexpr Array<GrassEdgePiece, 5> PLAIN_GRASS_EDGE = {
    {GameManager::BASE_3, {0, 1}, {0, 0}, RESRODOVOVIMEQUIPMENT_IMG_INFIELD_EDGE0},
    {GameManager::BASE_2, {1, 1}, {0, 0}, RESRODOVOVIMEQUIPMENT_IMG_INFIELD_EDGE1},
    {GameManager::BASE_1, {1, 0}, {0, 0}, RESRODOVOVIMEQUIPMENT_IMG_INFIELD_EDGE2},
    {GameManager::BASE_3, {0, 1}, {0, -29}, RESRODOVOVIMEQUIPMENT_IMG_INFIELD_EDGE3},
    {GameManager::BASE_1, {1, 0}, {-1, 29}, RESRODOVOVIMEQUIPMENT_IMG_INFIELD_EDGE4},
};

// Takes the place of the plain edge when the pattern is INFIELDCIRCLE_DRAWPATTERN_GRA_YOKO_ALL. As
// there, reordering the rows changes the frames.
constexpr Array<GrassEdgePiece, 6> STRIPED_GRASS_EDGE = {
    {GameManager::BASE_3, {0, 1}, {0, 0}, RESRODOVOVIMEQUIPMENT_IMG_SLIDING_PIT0},
    {GameManager::BASE_2, {1, 1}, {0, 0}, RESRODOVOVIMEQUIPMENT_IMG_SLIDING_PIT1},
    {GameManager::BASE_1, {1, 0}, {0, 0}, RESRODOVOVIMEQUIPMENT_IMG_SLIDING_PIT2},
    {GameManager::BASE_1, {1, 0}, {-45, -12}, RESRODOVOVIMEQUIPMENT_IMG_GRASS_LINE0},
    {GameManager::BASE_2, {1, 1}, {-47, -8}, RESRODOVOVIMEQUIPMENT_IMG_GRASS_LINE1},
    {GameManager::BASE_3, {1, 0}, {-45, -28}, RESRODOVOVIMEQUIPMENT_IMG_GRASS_LINE2},
};

void Insert(int kind, int depth, int img, int seb, int frame, Point at) {
    AppData::GetInstance().InsertGameObject(kind, 0, depth, img, seb, frame, at.x, at.y, 0, 0);
}

/// A tile that lies flat is ground, which everything else stands on.
void InsertTileType(const TileType& type, int depth, Point at) {
    if (type.depthInfo_ != TileType::DEPTHINFO_GROUND)
        return Insert(AppData::GOBJTYPE_MAPCHIP, depth, type.img_, type.seb_, 0, at);
    AppData::GetInstance().InsertGroundObject(AppData::GOBJTYPE_MAPCHIP, depth, type.img_, type.seb_, 0, at.x,
                                              at.y);
}

void InsertCliff(int frame, int depth, Point at) {
    Insert(AppData::GOBJTYPE_RODOVOVI, depth, RESRODOVOVI_IMG_CLIFF, RESRODOVOVI_SEB_CLIFF, frame, at);
}

// Depth grows with y, so tiles further down the picture sort above those behind them. The type
// adds its own correction to the base value for flat or upright tiles.
int DepthOf(const TileType& type, Point at) {
    return at.y + (type.depthInfo_ == TileType::DEPTHINFO_GROUND ? TILE_DEPTH_GROUND : TILE_DEPTH_UPRIGHT) +
           type.addDepth_;
}

// Inserts all that belongs to one tile of the static picture. The extras take their depth from the
// shown type, so a change to its addDepth_ moves them along with the tile.
void InsertScenery(const MapchipMatch& tile, const TileType& shown, Point at) {
    const int depth = DepthOf(shown, at);
    InsertTileType(shown, depth, at);
    // Snow ground gets the soil tile directly beneath it, one step lower in depth.
    if (shown.Check(TileType::FLAG_MAPCHIPDATA_SNOWGROUND))
        InsertTileType(Require(TileType::data_soil), depth - 1, at);
    // The fence is a second type on the same tile. It takes the upright depth even when the tile
    // shown under it is flat ground.
    if (tile.HasFence()) {
        const TileType& fence = *tile.GetMapchipRodovoviMatchData(false);
        Insert(AppData::GOBJTYPE_MAPCHIP, at.y + TILE_DEPTH_UPRIGHT + shown.addDepth_, fence.img_, fence.seb_,
               0, at);
    }
    if (shown.Check(TileType::FLAG_MAPCHIPDATA_BENCH_OVERLAP)) {
        Insert(AppData::GOBJTYPE_RODOVOVI, depth + BENCH_FRONT_DEPTH, RESRODOVOVI_IMG_STA_BENCH00_OVERLAP,
               RESRODOVOVI_SEB_STA_BENCH00_OVERLAP, 0, at);
    }
    // Row 0 and the last column are edges of the park where the side of the ground shows. The
    // corner tile where they meet gets both cliffs.
    if (tile.address_.y == 0) InsertCliff(CLIFF_FRAME_FRONT, depth + 1, at);
    if (!Map::IsInMap(tile.address_ + Point{1, 0})) InsertCliff(CLIFF_FRAME_RIGHT, depth + 1, at);
}

/// Inserts the bases, chalk and soil of the diamond.
class DiamondMarkings {
public:
    explicit DiamondMarkings(bool isStaticRender) : isStaticRender_(isStaticRender) {}

    void AddBases() const {
        for (int base = 0; base < GameManager::BASE_MAX; ++base) {
            // Checked before PlaceOf, whose tile lookup throws outside the map.
            if (!IsDrawable(Map::BASE_ADDRESS[base])) continue;
            const bool isHome = base == GameManager::BASE_HOME;
            // The base number doubles as the frame.
            Add(PlaceOf(Map::BASE_ADDRESS[base], isHome ? HOME_PLATE_SHIFT : Point{}), BASE_DEPTH,
                isHome ? RESRODOVOVIMEQUIPMENT_IMG_HOME_BASE : RESRODOVOVIMEQUIPMENT_IMG_BASE,
                RESRODOVOVIMEQUIPMENT_SEB_BASE, base);
        }
    }

    // Draws at most `length` - 1 pieces a side, since the count starts at 1: a length of 25 gives
    // 24 tiles.
    void AddFoulLines(int length) const {
        for (int side = 0; side < FOUL_LINES.Size(); ++side) {
            const FoulLine& line = FOUL_LINES[side];
            Point address = Map::BASE_ADDRESS[GameManager::BASE_HOME] + line.start;
            for (int along = 1; along < length; ++along) {
                address += line.step;
                // The map test must come first, because GetMapchip throws outside the map. Tiles
                // that are not match ground get no chalk, but the line goes on behind them.
                if (IsDrawable(address) && Map::GetMapchip(address).GetMapchipRodovoviMatchData(true)->Check(
                                               TileType::FLAG_GROUND_MATCH)) {
                    Add(PlaceOf(address), CHALK_DEPTH, line.img, RESRODOVOVIMEQUIPMENT_SEB_LINE, side);
                }
            }
        }
    }

    // There is no IsDrawable test here, nor for the mound, the soil and the grass edge, so the
    // tiles they stand on must lie on the map or GetMapchip throws.
    void AddBattersBox() const {
        Add(PlaceOf(Map::BASE_ADDRESS[GameManager::BASE_HOME], BATTERS_BOX_SHIFT), CHALK_DEPTH,
            RESRODOVOVIMEQUIPMENT_IMG_BATTER_BOX, RESRODOVOVIMEQUIPMENT_SEB_BATTER_BOX, 0);
    }

    // The mound has no tile of its own: it sits halfway between first and third base. The depth is
    // averaged separately because it can differ from the y on the screen.
    void AddMound() const {
        const Place first = PlaceOf(Map::BASE_ADDRESS[GameManager::BASE_1]);
        const Place third = PlaceOf(Map::BASE_ADDRESS[GameManager::BASE_3]);
        const Point sum = first.at + third.at;
        Add({{sum.x / 2, sum.y / 2}, (first.depth + third.depth) / 2}, SOIL_DEPTH,
            RESRODOVOVIMEQUIPMENT_IMG_MOUND, RESRODOVOVIMEQUIPMENT_SEB_MOUND, 0);
    }

    // Two patterns give only home a round, with all four quarters. The soil and grass pattern
    // covers all bases with the quarters listed in CUT_OUTS, and the remaining pattern gives every
    // base a full round.
    void AddCutOuts(int pattern) const {
        const bool homeOnly = pattern == Map::INFIELDCIRCLE_DRAWPATTERN_GRA_YOKO_ALL ||
                              pattern == Map::INFIELDCIRCLE_DRAWPATTERN_SOIL_INFIELD;
        const bool isGrass = pattern == Map::INFIELDCIRCLE_DRAWPATTERN_GRA_SOIL_GRA;
        for (int base = 0; base < (homeOnly ? 1 : GameManager::BASE_MAX); ++base) {
            const CutOut& cutOut = CUT_OUTS[base];
            for (const int frame : isGrass ? cutOut.quartersInGrass : SmallList<int, 4>{0, 1, 2, 3}) {
                const CutOutQuarter& quarter = CUT_OUT_QUARTERS[frame];
                // The shift of the round and that of the quarter add up. For the second base entry
                // in grass, {0, 14} and {0, -14} cancel out, so the single quarter sits right on
                // the base's own point.
                Add(PlaceOf(Map::BASE_ADDRESS[base], cutOut.shift + quarter.shift), SOIL_DEPTH, quarter.img,
                    RESRODOVOVIMEQUIPMENT_SEB_CUT_OUT, frame);
            }
        }
    }

    // An infield entirely of soil has no edge and ends in the default case.
    void AddGrassEdge(int pattern) const {
        switch (pattern) {
            case Map::INFIELDCIRCLE_DRAWPATTERN_GRA_SOIL_GRA:
            case Map::INFIELDCIRCLE_DRAWPATTERN_SOIL_INFIELD:
                AddEdgePieces(PLAIN_GRASS_EDGE, RESRODOVOVIMEQUIPMENT_SEB_INFIELD_EDGE);
                break;
            case Map::INFIELDCIRCLE_DRAWPATTERN_GRA_YOKO_ALL:
                AddEdgePieces(STRIPED_GRASS_EDGE, RESRODOVOVIMEQUIPMENT_SEB_INFIELD_EDGE_TURF);
                break;
            default: break;
        }
    }

private:
    // `at` is where the piece is drawn; `depth` is the y it is sorted by, before its layer is
    // added. The two part when the camera has moved away from the static picture.
    struct Place {
        Point at;
        int depth;
    };

    /// The last row and the last column carry no markings.
    static bool IsDrawable(Point address) {
        // One look at the diagonal neighbour covers both the last row and the last column.
        return Map::IsInMap(address) && Map::IsInMap(address + Point{1, 1});
    }

    // The shift counts in the depth as well as in the position, in both kinds of rendering.
    Place PlaceOf(Point address, Point shift = {}) const {
        const Point spos = Map::GetMapchip(address).spos_;
        const Point at = GameCamera::ConvertScreenToCamera(spos) + shift;
        // Among the figures, depths are those of the static picture, so that they hold still as the camera
        // moves.
        return {at,
                isStaticRender_ ? at.y : GameCamera::ConvertScreenToCamera_staticRender(spos).y + shift.y};
    }

    // The layer is added to the y of the place, so the order of layers is certain only for pieces
    // at similar heights: soil at y 300 has depth 400, a base at y 300 has 599, but soil at y 500
    // has 600 and sorts above that base.
    static void Add(Place place, int layer, int img, int seb, int frame) {
        Insert(AppData::GOBJTYPE_MAPCHIP_EQUIPMENT, place.depth + layer, img, seb, frame, place.at);
    }

    void AddEdgePieces(Span<GrassEdgePiece> pieces, int seb) const {
        for (int frame = 0; frame < pieces.Size(); ++frame) {
            const GrassEdgePiece& piece = pieces[frame];
            Add(PlaceOf(Map::BASE_ADDRESS[piece.base] + piece.tile, piece.shift), GRASS_EDGE_DEPTH, piece.img,
                seb, frame);
        }
    }

    bool isStaticRender_;
};

}  // namespace

// The static picture takes the whole scenery. Otherwise only the score and the markings go into
// the list. The markings are not added here for the static picture; Draw_mapchipEquipment has to
// be called with true for them.
void Map::Draw(Graphics& g, bool isStaticRender) {
    GameCamera::RecordViewCentre();
    VisitTilesBackToFront(apdat_->mapchipMatch_, [&](const MapchipMatch& tile) {
        // Tiles without a type to show leave here, before the type is looked up and dereferenced.
        if (tile.paramI_[MapchipMatch::PARAMI_DATAID_DISP] == MapchipMatch::NO_TYPE) return;
        const TileType& shown = *tile.GetMapchipRodovoviMatchData(true);
        const Point at = GameCamera::ConvertScreenToCamera(tile.spos_);
        if (isStaticRender) {
            InsertScenery(tile, shown, at);
        } else if (shown.Check(TileType::FLAG_SCOREBOARD_SCORESTART)) {
            // The score is inserted with the moving scene, one step above its tile, so it is not
            // fixed in the static picture. The image field carries a mode here, not an image.
            Insert(AppData::GOBJTYPE_RODOVOVI_SCORESTART, DepthOf(shown, at) + 1, SCORE_ON_BOARD, 0, 0, at);
        }
    });
    if (!isStaticRender) Draw_mapchipEquipment(g, false);
}

// Nothing is painted directly, so the Graphics parameter stays unused; the pieces go into the
// scene list. The soil and the grass edge must get the same pattern, or the quarters and the edge
// pieces would not belong together.
void Map::Draw_mapchipEquipment(Graphics&, bool isStaticRender) {
    const DiamondMarkings markings(isStaticRender);
    markings.AddBases();
    // The stadium's file id indexes a table of four lengths, so it must be 0 to 3.
    markings.AddFoulLines(STADIUM_LINENUM[apdat_->stadiumData_[stadiumId_].fileNameId_]);
    markings.AddBattersBox();
    markings.AddMound();
    markings.AddCutOuts(infieldCircle_drawPattern_);
    markings.AddGrassEdge(infieldCircle_drawPattern_);
}

}  // namespace game
