// Puts the fixed parts of the school map into the scene list, and marks the facility under the cursor.
#include "framework/graphics/image.h"
#include "framework/io/bit_util.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"
#include "resources/common.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

// Two above the ground, so that a rail also clears the kerbs and cliffs, which lie one above their
// tile.
constexpr int GATE_RAIL_DEPTH = TILE_DEPTH_GROUND + 2;
constexpr int SCAFFOLD_DEPTH = TILE_DEPTH_UPRIGHT + 1;
constexpr int MOUND_DEPTH = 200;
constexpr int WHOLE_IMAGE = -1;
constexpr int NO_LIGHT = -1;

/// A piece of the rail that a gate slides on, beside the gate's first tile.
struct GateRail {
    int gate;
    // Offset in tiles from the gate's tile. It decides both where the piece lies and how deep.
    Point tile;
    // Offset in pixels, applied after the depth is worked out, so it moves the picture without
    // changing what covers it.
    Point shift;
    int img;
    int seb;
};

// Each gate has two pieces. A left-bottom gate at (10, 5) gets them on tiles (11, 6) and (12, 6),
// the second nudged by (-2, -1) pixels. Those tiles must be on the map too, as their screen
// positions are looked up.
constexpr Array<GateRail, 4> GATE_RAILS = {
    {MapchipMainData::SPPROCTYPE_SCHOOLGATE_LB_LEFT,
     {1, 1},
     {0, 0},
     RESRODOVOVI_IMG_SCHOOLGATE_LB_RAIL,
     RESRODOVOVI_SEB_SCHOOLGATE_LB_RAIL},
    {MapchipMainData::SPPROCTYPE_SCHOOLGATE_LB_LEFT,
     {2, 1},
     {-2, -1},
     RESRODOVOVI_IMG_SCHOOLGATE_LB_RAIL,
     RESRODOVOVI_SEB_SCHOOLGATE_LB_RAIL},
    {MapchipMainData::SPPROCTYPE_SCHOOLGATE_RB_LEFT,
     {-1, 1},
     {0, 0},
     RESRODOVOVI_IMG_SCHOOLGATE_RB_RAIL,
     RESRODOVOVI_SEB_SCHOOLGATE_RB_RAIL},
    {MapchipMainData::SPPROCTYPE_SCHOOLGATE_RB_LEFT,
     {-1, 2},
     {0, 0},
     RESRODOVOVI_IMG_SCHOOLGATE_RB_RAIL,
     RESRODOVOVI_SEB_SCHOOLGATE_RB_RAIL},
};

// The corner marks: four frames, one for each corner, in two sets that take turns.
constexpr int CORNER_MARK_FIRST_FRAME = 2;
// Counts for which one set of marks stays before the other takes over, so a full blink takes 16.
constexpr int CORNER_MARK_BLINK_FRAMES = 8;
// Pixels by which each corner's mark is lowered, in the order of the corners.
constexpr Array<int, 4> CORNER_MARK_DROP = {0, 0, 2, 1};

// The address must lie on the map, as it indexes the table of screen positions directly, row
// first.
Point ViewPosition(Point address) {
    return GameCamera::ConvertScreenToCamera(MapMain::MAPCHIP_SPOS[address.y][address.x]);
}

bool IsUnderConstruction(const Tenant& tenant) {
    return tenant.param_.ints[Tenant::PARAMI_STATE] == Tenant::STATE_BUILD;
}

// Serves as a frame number for the facility's tiles and as an index into the table of its corners,
// so both must be ordered alike.
int InversionOf(const Tenant& tenant) {
    return tenant.param_.ints[Tenant::PARAMI_INVERSION];
}

// For these types AddTile leaves the facility's own picture out, and ShowsUnderMap lets what lies
// below show through. Both ask here so that they agree.
bool DrawsItself(const TenantData& type) {
    return type.IsSpProc(TenantData::SPPROCTYPE_DRAW_FOURTAIN | TenantData::SPPROCTYPE_DRAW_WINDMILL) ||
           type.IsData_dormitory();
}

/// From the anchor tile's view position to the middle of the practice ground.
Point GroundCentre(int pattern) {
    // With tiles of 60 by 30 the middle lies at (30, -15) for a 3 by 3 ground, (30, -30) for 4 by
    // 4 and (30, 15) for any other pattern.
    const int x = MapMain::STEP_W / 2;
    switch (pattern) {
        case TenantData::MAPCHIPPATTERN_3_3: return {x, -MapMain::STEP_H / 2};
        case TenantData::MAPCHIPPATTERN_4_4: return {x, -MapMain::STEP_H};
        default: return {x, MapMain::STEP_H / 2};
    }
}

/// Inserts pieces of the map in the light of the time of day.
class SchoolScene {
public:
    // One scene holds one light strength for all it inserts, which is why Draw makes two of them.
    SchoolScene(AppData& apdat, int alpha) : apdat_(apdat), alpha_(alpha) {}

    // Inserts the tile's own picture and then whatever goes with it. The extras are separate
    // entries with their own depths, so a tile may add several.
    void AddTile(const MapchipMain& tile, bool withGateRails) const {
        const Tenant* tenant = tile.tenant_.get();
        // A building site adds nothing here, not even ground, kerbs or cliffs. AddScaffolding
        // covers its tiles instead.
        if (tenant && IsUnderConstruction(*tenant)) return;
        const TenantData* facility = tenant ? &Require(tenant->GetTenantData()) : nullptr;

        const MapchipMainData& top = Require(tile.GetMapchipMainData());
        const Point at = ViewPosition(tile.address_);
        const int frame = tenant ? InversionOf(*tenant) : 0;
        // Depth grows with the view's y, so tiles further down the screen cover those behind them.
        // The type's own addDepth_ shifts it within that order.
        const int depth = at.y + top.addDepth_ +
                          (top.Check(MapchipMainData::FLAG_GROUND) ? TILE_DEPTH_GROUND : TILE_DEPTH_UPRIGHT);

        // Only the picture is left out for such a facility; underlays, kerbs and cliffs still
        // follow.
        if (!facility || !DrawsItself(*facility)) AddPicture(top, tenant != nullptr, depth, frame, at);
        if (withGateRails) AddGateRails(top, tile.address_);
        if (top.IsSpProc(MapchipMainData::SPPROCTYPE_DRAWGROUND_OUTROAD)) {
            AddUnderlay(Require(MapchipMainData::data_outBaseMapchipData), frame, at);
        }
        if (top.IsSpProc(MapchipMainData::SPPROCTYPE_DRAWGROUND_PLAIN)) {
            AddUnderlay(Require(MapchipMainData::Get_plainMapchipData()), frame, at);
        }
        AddKerbs(tile, top, depth + 1, at);
        // The kept ground uses the facility type's addDepth_ but the ground layer, since the type
        // on top may be an upright one.
        if (facility && facility->IsSpProc(TenantData::SPPROCTYPE_DRAW_GROUND)) {
            AddKeptGround(tile, at.y + top.addDepth_ + TILE_DEPTH_GROUND, at);
        }
        // The cliffs stand along y = 0 and along the greatest x. The tile where those edges meet
        // gets both.
        if (tile.address_.y == 0) AddCliff(CLIFF_FRAME_FRONT, depth + 1, at);
        if (tile.address_.x == GridWidth(apdat_.mapchipMain_) - 1) AddCliff(CLIFF_FRAME_RIGHT, depth + 1, at);
    }

    // The stage picks the image and the frame together: stage 2 takes the third site image and its
    // frame 2. The site images must therefore have consecutive numbers, one for each stage.
    void AddScaffolding(const Tenant& tenant) const {
        const int stage = tenant.Get_buildAnimeIndex();
        for (const MapchipMain* tile : tenant.mapchips_) {
            const Point at = ViewPosition(tile->address_);
            Add(AppData::GOBJTYPE_RODOVOVI,
                at.y + Require(tile->GetMapchipMainData()).addDepth_ + SCAFFOLD_DEPTH,
                RESRODOVOVI_IMG_BUILDING_SITE00 + stage, RESRODOVOVI_SEB_BUILDING_SITE, stage, at);
        }
    }

    void AddFence(const Tenant& ground) const {
        for (const TenantData::FencePiece& piece : Require(ground.GetTenantData()).GetFenceData()) {
            // Pieces are placed relative to the facility's anchor tile, and the sum must still be
            // an address on the map.
            const Point offset{piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_X],
                               piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_Y]};
            const Point at = ViewPosition(ground.address_ + offset);
            // A lamp changes only the kind of object inserted. The lamp's image number is not
            // passed on, just whether there is one.
            const bool hasLamp = piece[TenantData::PRACTICEGROUND_FENCEIDX_LIGHTIMG] != NO_LIGHT;
            Add(hasLamp ? AppData::GOBJTYPE_RODOVOVI_FENCELIGHT : AppData::GOBJTYPE_RODOVOVI,
                at.y + piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_DEPTH] + TILE_DEPTH_UPRIGHT,
                piece[TenantData::PRACTICEGROUND_FENCEIDX_IMG], RESRODOVOVI_SEB_PGROUND_FENCE,
                piece[TenantData::PRACTICEGROUND_FENCEIDX_FENCE_SEBF], at);
        }
    }

    // The image is needed here for its size, so without it no mound is added.
    void AddMound(const Tenant& ground) const {
        const Image* image = Require(apdat_.resRodovovi_).GetImage(RESRODOVOVI_IMG_PGROUND_MOUND);
        if (!image) return;
        const TenantData& type = Require(ground.GetTenantData());
        const Point centre =
            ViewPosition(ground.address_) + GroundCentre(type.mapchipPattern_) + type.GetMoundOffPos();
        // Pictures are placed by their top left corner, so half the size is taken off: a 40 by 20
        // image centred on (100, 80) goes to (80, 70). The depth still follows the centre.
        Add(AppData::GOBJTYPE_RODOVOVI, centre.y + MOUND_DEPTH, RESRODOVOVI_IMG_PGROUND_MOUND, WHOLE_IMAGE, 0,
            centre - Point{image->GetWidth() / 2, image->GetHeight() / 2});
    }

private:
    // Everything but plain ground goes through here, which gives it the scene's light. `id` stays
    // 0 unless the caller has a map type to name.
    void Add(int kind, int depth, int img, int seb, int frame, Point at, int id = 0) const {
        apdat_.InsertGameObject(kind, id, depth, img, seb, frame, at.x, at.y, 0, 0, alpha_);
    }
    // Ground goes into a list of its own through InsertGroundObject, which takes no id.
    void AddGround(int kind, int depth, int img, int seb, int frame, Point at) const {
        apdat_.InsertGroundObject(kind, depth, img, seb, frame, at.x, at.y, alpha_);
    }

    // Three cases: bare ground joins the ground list, a tile without lights becomes one object,
    // and a facility with lights becomes two. A facility's tile is never put in the ground list,
    // even if its type is flagged as ground.
    void AddPicture(const MapchipMainData& type, bool isFacility, int depth, int frame, Point at) const {
        if (!isFacility && type.Check(MapchipMainData::FLAG_GROUND)) {
            return AddGround(AppData::GOBJTYPE_MAPCHIPMAIN, depth, type.img_, type.seb_, frame, at);
        }
        if (!isFacility || type.lightSebF_ < 0) {
            Add(AppData::GOBJTYPE_MAPCHIPMAIN, depth, type.img_, type.seb_, frame, at, type.id_);
            return;
        }
        // Inverted facilities have their own sheet of lights, matching the frame used for the
        // building.
        const int16_t lights =
            frame == 0 ? RESRODOVOVI_SEB_TENANTLIGHT : RESRODOVOVI_SEB_TENANTLIGHT_INVERSION;
        // An object has room for one sheet number, so two 16-bit numbers are packed into it,
        // lights first. Whatever draws these two kinds has to split them in the same order.
        const int sheets = BitUtil::Join(lights, static_cast<int16_t>(type.seb_));
        Add(AppData::GOBJTYPE_MAPCHIPMAIN_LIGHT, depth, type.img_, sheets, frame, at, type.id_);
        // The second object repeats the first one step further forward, so that it lies over the
        // building.
        Add(AppData::GOBJTYPE_MAPCHIPMAIN_LIGHT2, depth + 1, type.img_, sheets, frame, at, type.id_);
    }

    void AddGateRails(const MapchipMainData& type, Point address) const {
        // The left-bottom gate is tested first and wins. For a tile with neither gate the mask
        // leaves 0, which matches no entry of the table, so this can be called for every tile.
        const int gate = type.IsSpProc(MapchipMainData::SPPROCTYPE_SCHOOLGATE_LB_LEFT)
                             ? MapchipMainData::SPPROCTYPE_SCHOOLGATE_LB_LEFT
                             : type.spProcType_ & MapchipMainData::SPPROCTYPE_SCHOOLGATE_RB_LEFT;
        for (const GateRail& rail : GATE_RAILS) {
            if (rail.gate != gate) continue;
            const Point at = ViewPosition(address + rail.tile);
            // The rail lies on a neighbouring tile, so its depth comes from the base type's
            // addDepth_ and not from the gate's.
            const int depth =
                at.y + Require(MapchipMainData::data_baseMapchipData).addDepth_ + GATE_RAIL_DEPTH;
            Add(AppData::GOBJTYPE_RODOVOVI, depth, rail.img, rail.seb, 0, at + rail.shift);
        }
    }

    // Takes addDepth_ from the ground type itself, so the underlay sorts as it would on a tile of
    // its own.
    void AddUnderlay(const MapchipMainData& ground, int frame, Point at) const {
        AddGround(AppData::GOBJTYPE_MAPCHIPMAIN, at.y + ground.addDepth_ + TILE_DEPTH_GROUND, ground.img_,
                  ground.seb_, frame, at);
    }

    /// The ground or road under a facility. One that the map file placed has it only under its anchor.
    void AddKeptGround(const MapchipMain& tile, int depth, Point at) const {
        const MapchipMainData* ground = tile.GetMapchipMainData(MapchipMain::MAPCHIPDATAID_IDX_GROUND);
        // An empty ground slot falls back to one common type, so a tile reaching this point always
        // has something under it.
        if (!ground) ground = &Require(MapchipMainData::data_school_loadMap_ground);
        AddGround(AppData::GOBJTYPE_MAPCHIPMAIN, depth, ground->img_, ground->seb_, 0, at);
        // Kerbs follow the ground below, not the facility on top, so a road that runs under a
        // facility keeps its edges.
        AddKerbs(tile, *ground, depth + 1, at);
    }

    void AddKerbs(const MapchipMain& tile, const MapchipMainData& road, int depth, Point at) const {
        const bool hasKerbs = road.IsSpProc(MapchipMainData::SPPROCTYPE_DRAW_ROADEDGE |
                                            MapchipMainData::SPPROCTYPE_DRAW_ROADEDGE_NOTSCHOOLOUT);
        // The type must allow kerbs and the tile must have some edge marked; a flag of 0 means
        // there is nothing to draw.
        if (hasKerbs && tile.paramI_[MapchipMain::PARAMI_EDGE_FLAG] >= 1) {
            // The usual fields carry other things for this kind: the image is the road type's id,
            // and sheet and frame are the tile's x and y. Whatever draws it must read them that
            // way to find the tile again.
            Add(AppData::GOBJTYPE_MAPCHIPMAIN_ROADEDGE, depth, road.id_, tile.address_.x, tile.address_.y,
                at);
        }
    }

    void AddCliff(int frame, int depth, Point at) const {
        Add(AppData::GOBJTYPE_RODOVOVI, depth, RESRODOVOVI_IMG_CLIFF, RESRODOVOVI_SEB_CLIFF, frame, at);
    }

    AppData& apdat_;
    int alpha_;
};

}  // namespace

// Inserts objects into the scene list and paints nothing itself; `g` is only asked about its
// colour depth. The constructor and Init aside, it relies on udat_ and schoolManager_ being set.
void MapMain::Draw(Graphics& g, bool /*isStaticRender*/) {
    // Done before the early return, so the view centre is recorded even when there are no tiles.
    GameCamera::RecordViewCentre();
    if (apdat_->mapchipMain_.IsEmpty()) return;

    const SchoolScene tiles(*apdat_, udat_->Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_COMMON));
    const bool withGateRails = !AppData::IsLowBit(g);
    VisitTilesBackToFront(apdat_->mapchipMain_,
                          [&](const MapchipMain& tile) { tiles.AddTile(tile, withGateRails); });

    // Scaffolding, fences and mounds take the light of the school grounds, while the tiles above,
    // facilities' included, take the common one.
    const SchoolScene facilities(*apdat_,
                                 udat_->Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_INSCHOOL));
    for (const auto& tenant : schoolManager_->tenantList_) {
        if (IsUnderConstruction(*tenant)) facilities.AddScaffolding(*tenant);
    }
    // Only finished practice grounds get a fence and a mound; while one is being built, the pass
    // above has given it scaffolding instead.
    for (const auto& tenant : schoolManager_->tenantList_) {
        if (IsUnderConstruction(*tenant) || !Require(tenant->GetTenantData()).IsData_practiceGround())
            continue;
        facilities.AddFence(*tenant);
        facilities.AddMound(*tenant);
    }
}

bool MapMain::ShowsUnderMap(const Tenant& tenant) {
    return IsUnderConstruction(tenant) || DrawsItself(Require(tenant.GetTenantData()));
}

// Draws straight to `g`, unlike Draw, and does nothing when the cursor may not be shown or is on
// no facility.
void MapMain::Draw_tenantAround(Graphics& g) {
    const GameCamera& camera = GameCamera::GetInstance();
    if (!camera.Is_drawAbleCursor() || !camera.subTenant_) return;

    const Tenant& tenant = *camera.subTenant_;
    // Offsets of the corner tiles from the anchor, which change with the facility's size and with
    // its inversion.
    const auto& corners = TenantData::MAPCHIPPATTERN_CONNER[Require(tenant.GetTenantData()).mapchipPattern_]
                                                           [InversionOf(tenant)];
    // Integer division makes the turns: counts 0 to 7 give 0, 8 to 15 give 1, and 16 gives 0
    // again.
    const int blink = Require(apdat_->frmRodovovi_).stateCnt_ / CORNER_MARK_BLINK_FRAMES % 2;
    const ResourceManager& common = Require(apdat_->resCom_);
    // The corner number also picks the frame. Corner 1 in the second set is 2 + 1 + 4 * 1 = 7, so
    // the sets use frames 2 to 5 and 6 to 9.
    for (int corner = 0; corner < corners.Size(); ++corner) {
        const Point at = ViewPosition(tenant.address_ + corners[corner]);
        apdat_->DrawSeb(g, at.x, at.y + CORNER_MARK_DROP[corner], common.GetSeb(RESCOM_SEB_TENANT_AROUND),
                        common.GetImage(RESCOM_IMG_TENANT_AROUND),
                        CORNER_MARK_FIRST_FRAME + corner + corners.Size() * blink);
    }
}

}  // namespace game
