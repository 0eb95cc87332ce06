// TenantData: the picture of a facility type, drawn tile by tile at the build cursor or in a window.
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/practice_ground_fence.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main_data.h"

namespace game {
namespace {

// Neighbouring tiles on the slanted grid lie half a step apart both across and down, so cell
// offsets are multiplied by these halves.
constexpr int HALF_W = MapMain::STEP_W / 2;
constexpr int HALF_H = MapMain::STEP_H / 2;

/// Centres the picture in a window, by footprint pattern.
constexpr Array<Point, 7> WINDOW_OFFSET = {{-30, 0},  {-45, 7}, {-30, 15}, {-30, 15},
                                           {-30, 15}, {0, 30},  {-15, 7}};
// Sits 14 higher than the offset that other single-tile pictures get from WINDOW_OFFSET.
constexpr Point ROAD_WINDOW_OFFSET{-30, -14};
/// From the top of the anchor tile to the middle of the ground, by footprint pattern.
constexpr Array<int, 7> MOUND_Y = {15, 15, 15, 15, -15, -30, 15};

Point WindowOffset(const TenantData& type) {
    // Both tests matter: a road with a larger footprint still takes its offset from the table.
    const bool road =
        type.type_ == TenantData::TYPE_ROAD && type.mapchipPattern_ == TenantData::MAPCHIPPATTERN_1_1;
    return road ? ROAD_WINDOW_OFFSET : WINDOW_OFFSET[type.mapchipPattern_];
}

// Draws nothing if the picture is absent. The tile passed in has to be the anchor's, since the
// offsets are measured from there.
void DrawMound(Graphics& g, const TenantData& type, Point tile) {
    Image* mound = AppData::GetInstance().resRodovovi_->GetImage(RESRODOVOVI_IMG_PGROUND_MOUND);
    if (!mound) return;
    // For the 3x3 pattern this adds (-9, -1) and (HALF_W, -15), giving tile + (HALF_W - 9, -16).
    // Half the image size is then taken off to centre it on that point.
    const Point middle = tile + type.GetMoundOffPos() + Point{HALF_W, MOUND_Y[type.mapchipPattern_]};
    g.DrawImage(mound, middle.x - mound->GetWidth() / 2, middle.y - mound->GetHeight() / 2);
}

// Draws just the pieces standing on one cell, so that the caller can interleave fences with tiles.
void DrawFences(Graphics& g, const TenantData& type, Point cell, Point tile) {
    const ResourceManager& pictures = Require(AppData::GetInstance().resRodovovi_);
    const Seb* fence = pictures.GetSeb(RESRODOVOVI_SEB_PGROUND_FENCE);
    const Span<TenantData::FencePiece> pieces = type.GetFenceData();
    // Runs from the end of the table, so where two pieces share a cell the earlier entry is drawn
    // later and ends up on top. A null fence ends the loop at once.
    for (int i = pieces.Size() - 1; fence && i >= 0; --i) {
        const TenantData::FencePiece& piece = pieces[i];
        const Point standsOn{piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_X],
                             piece[TenantData::PRACTICEGROUND_FENCEIDX_OFF_ADDRESS_Y]};
        if (standsOn != cell) continue;
        fence->DrawFrame(g, tile.x, tile.y, pictures.img,
                         piece[TenantData::PRACTICEGROUND_FENCEIDX_FENCE_SEBF], 0);
    }
}

}  // namespace

// Gives the index of the last cell, 8 for 3x3 and 15 otherwise, so the mound is drawn once all the
// ground tiles are down.
int TenantData::GetMoundMapchipIndex() const {
    return SETMAPCHIP_SIZE[mapchipPattern_ == MAPCHIPPATTERN_3_3 ? MAPCHIPPATTERN_3_3 : MAPCHIPPATTERN_4_4] -
           1;
}

// Every pattern but 3x3 gets the 4x4 values, here as in GetFenceData, so a practice ground of
// another size would need its own case.
Point TenantData::GetMoundOffPos() const {
    return mapchipPattern_ == MAPCHIPPATTERN_3_3 ? PRACTICEGROUND_MOUND_OFFPOS
                                                 : PRACTICEGROUND_MOUND_OFFPOS_4;
}

Span<TenantData::FencePiece> TenantData::GetFenceData() const {
    if (mapchipPattern_ == MAPCHIPPATTERN_3_3) return PracticeGroundFence::PRACTICEGROUND_FENCEDATA;
    return PracticeGroundFence::PRACTICEGROUND_FENCEDATA_4;
}

// px and py place the anchor tile directly when disp_rodovoviForm is true; otherwise the window
// offset is added first. tenantInversion selects the cell list and is also the frame number, so it
// must be 0 or 1.
void TenantData::DrawMapchip2(Graphics& g, int px, int py, int tenantDataId, int tenantInversion,
                              bool disp_rodovoviForm) {
    const AppData& apdat = AppData::GetInstance();
    const ResourceManager& tiles = Require(apdat.resMapChipMain_);
    const TenantData& type = apdat.tenantData_[tenantDataId];
    const Point anchor = Point{px, py} + (disp_rodovoviForm ? Point{} : WindowOffset(type));
    const Cells& cells = SETMAPCHIP_ADDRESS[type.mapchipPattern_][tenantInversion];
    for (int k = 0; k < cells.Size(); ++k) {
        const Point cell = cells[k];
        // A step in x goes right and down, a step in y right and up. Cell (-1, 1) therefore lands
        // straight above the anchor, 2 * HALF_H higher.
        const Point at = anchor + Point{HALF_W * (cell.x + cell.y), HALF_H * (cell.x - cell.y)};
        // A tile without a Seb is skipped, but its mound and fences are still drawn.
        if (const Seb* seb = tiles.GetSeb(apdat.mapchipMainData_[type.mapchipDataId_[k]].seb_)) {
            seb->DrawFrame(g, at.x, at.y, tiles.img, tenantInversion);
        }
        if (!type.IsData_practiceGround()) continue;
        if (k == type.GetMoundMapchipIndex()) DrawMound(g, type, at);
        DrawFences(g, type, cell, at);
    }
}

}  // namespace game
