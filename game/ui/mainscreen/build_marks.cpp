// What build mode draws on the map: the cursor, the ghost of the facility, its bonus area and the price.
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_main.h"
#include "resources/common.h"

namespace game {
namespace {

using namespace mainscreen;

constexpr int CURSOR_FRAME = 0;
constexpr int ROAD_SPAN_FRAME = 7;
constexpr int GHOST_BLINK_PERIOD = 20;
// From the top left of the cursor's tile
constexpr Point TILE_CENTRE{MapMain::STEP_W / 2, MapMain::STEP_H / 2};
constexpr Point PRICE_PLACE{30, 30};
constexpr Point SELECT_MARK_PLACE{30, 57};

/// Under a refused tile the button goes blank: a tick beneath the refusal mark would say yes and no at once.
/// A tap on it still asks, and the help line then says why not.
void DrawSelectMark(Graphics& g, Point tile, bool refused) {
    constexpr int BLANK_FRAME = 1, CONFIRM_FRAME = 2;
    const Point at = tile + SELECT_MARK_PLACE;
    Seb* mark = Require(AppData::GetInstance().resCom_).GetSeb(RESCOM_SEB_BUILD_SELECTMARK);
    // The button is tied to the select key, so a tap takes the same path as the key itself:
    // Update_build sees it and asks Confirm.
    GameView::AddTouchDelay(g, GameView::ID_BUILD_SELECTMARK, at.x, at.y, Require(mark),
                            refused ? BLANK_FRAME : CONFIRM_FRAME, GameView::KEYID_SELECT,
                            WithFingerMargin(TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY)));
}

void DrawCursor(Graphics& g, Point at, int seb = RESRODOVOVI_SEB_CURSOR_RECT00) {
    Pictures().DrawSeb(g, at.x, at.y, seb, CURSOR_FRAME);
}

void DrawGhost(Graphics& g, Point at) {
    TenantData::DrawMapchip2(g, at.x, at.y, TenantData::tenantBuildId, TenantData::tenantBuildInversion,
                             true);
}

void DrawRefusalMark(Graphics& g, Point tile) {
    Image* mark = Pictures().GetImage(RESRODOVOVI_IMG_CURSOR_NO);
    const Point centre = tile + TILE_CENTRE;
    g.DrawImage(mark, centre.x - Require(mark).GetWidth() / 2, centre.y - mark->GetHeight() / 2);
}

void DrawRoadSpan(Graphics& g, Point from, Point to) {
    // The cursor may lie on either side of the first tile, so the corners are sorted on both axes
    // before the walk.
    for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
        for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
            const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(x, y);
            // Tiles off the map and tiles on which a facility stands are left unmarked.
            if (!tile || tile->state_ == MapchipMain::STATE_TENANT) continue;
            const Point at = ViewPositionOf({x, y});
            Pictures().DrawSeb(g, at.x, at.y, RESRODOVOVI_SEB_CURSOR_RECT01, ROAD_SPAN_FRAME);
        }
    }
}

void DrawStock(Graphics& g, Point at, const TenantData& type) {
    AppData::GetInstance().Draw_multiValue(g, at.x, at.y, type.paramI_[TenantData::PARAMI_HAVENUM],
                                           RESRODOVOVICOM_SEB_NUMBER05, Graphics::ANCHOR_CENTER);
}

void DrawPrice(Graphics& g, Point at, int price) {
    AppData& apdat = AppData::GetInstance();
    // A price that the club cannot pay is drawn with another set of digits.
    const int digits = apdat.ChPayMoney(price) ? RESRODOVOVICOM_SEB_NUMBER05 : RESRODOVOVICOM_SEB_NUMBER12;
    apdat.Draw_money(g, at.x, at.y, price, digits, Graphics::ANCHOR_CENTER);
}

int SchoolPointRaisedBy(const TenantData& type) {
    switch (type.buildBonusType_) {
        case TenantData::TP_SPORTS: return UserData::RESEARCHP_SPORTS;
        case TenantData::TP_PLAY: return UserData::RESEARCHP_PLAY;
        case TenantData::TP_NATURE: return UserData::RESEARCHP_NATURE;
        // Whatever is not sports, play or nature counts as study, including a type that gives no
        // such bonus. The caller therefore has to find out first whether there is an area to show.
        default: return UserData::RESEARCHP_STUDY;
    }
}

}  // namespace

void RodovoviForm::Draw_buildObj(Graphics& g) {
    const Point cursor = GameCamera::camera_address;
    const int mode = TenantData::tenantBuildMode;
    // The span is drawn before the map check, so it stays in view while the cursor is off the map.
    // What follows needs a tile under the cursor.
    if (mode == TenantData::TBMODE_B_ROAD2) DrawRoadSpan(g, TenantData::firstSelectAddress, cursor);
    if (!MapMain::IsInMap(cursor)) return;

    // While removing, or before something is picked up, this may be a type left from an earlier
    // build. The switch and the refusal test below use it only where it has been chosen.
    const TenantData& type = apdat_->tenantData_[TenantData::tenantBuildId];
    const Point at = ViewPositionOf(cursor);
    const bool placing = mode == TenantData::TBMODE_B_TENANT || mode == TenantData::TBMODE_M_TENANT2;
    switch (mode) {
        case TenantData::TBMODE_B_TENANT:
        case TenantData::TBMODE_M_TENANT2:
            DrawCursor(g, at);
            Draw_buildAroundBonusRect(g, cursor, type);
            // The ghost shows for 10 updates of every 20: at count 25 the remainder is 5 and it is
            // drawn, at 33 it is 13 and it is not.
            if (stateCnt_ % GHOST_BLINK_PERIOD < GHOST_BLINK_PERIOD / 2) DrawGhost(g, at);
            break;
        // The first step of a road shows a steady ghost, then shares the plain cursor with the
        // modes below.
        case TenantData::TBMODE_B_ROAD1: DrawGhost(g, at); [[fallthrough]];
        case TenantData::TBMODE_B_ROAD2:
        case TenantData::TBMODE_M_TENANT1: DrawCursor(g, at); break;
        case TenantData::TBMODE_D_ROAD2: TenantData::Draw_roadDestructLine(g, cursor); [[fallthrough]];
        case TenantData::TBMODE_D_TENANT:
        case TenantData::TBMODE_D_ROAD1: DrawCursor(g, at, RESRODOVOVI_SEB_CURSOR_RECT01); break;
    }
    // The mark is asked for only while placing, moving or starting a road. The help line is left
    // alone here, since drawing runs again and again and would overwrite the message of the last
    // action.
    const bool refused =
        (placing || mode == TenantData::TBMODE_B_ROAD1) && !ChBuild_all(cursor, type, mode, false);
    if (refused) DrawRefusalMark(g, at);
    DrawSelectMark(g, at, refused);
    // Types built from pieces show how many are in stock instead of a price, also while one is
    // being moved.
    if (placing && type.Check(TenantData::FLAG_BUILD_PIECE)) {
        DrawStock(g, at + PRICE_PLACE, type);
    } else {
        DrawPrice(g, at + PRICE_PLACE, Get_buildCost());
    }
}

void RodovoviForm::Draw_buildAroundBonusRect(Graphics& g, Point address, const TenantData& tenantData) {
    constexpr int DIMMEST = 127, BRIGHTEST = 255, GLOW_PERIOD = 40, BOB_FRAMES = 4;
    const auto tiles = Get_buildAroundBonusRect(address, tenantData, TenantData::tenantBuildInversion, true);
    // The first tile seeds the corner search below, so an empty area has to leave here.
    if (tiles.IsEmpty()) return;
    const int point = SchoolPointRaisedBy(tenantData);
    Point topCorner = tiles[0];
    {
        const float glow = GameUtil::Get_sinRateValue(DIMMEST, BRIGHTEST, GLOW_PERIOD, stateCnt_);
        // The additive mode ends with this block, so the icon and arrow after it are drawn
        // normally.
        const RenderModeScope glowing(g, Graphics::OP_ADD, static_cast<int>(glow));
        for (const Point tile : tiles) {
            const Point at = ViewPositionOf(tile);
            Pictures().DrawSeb(g, at.x, at.y, RESRODOVOVI_SEB_BUILD_RECT, point);
            // The label hangs from the smallest x and the largest y. These are taken separately,
            // so the corner need not be a tile of the area: (3,5) and (4,6) give (3,6).
            topCorner = {std::min(topCorner.x, tile.x), std::max(topCorner.y, tile.y)};
        }
    }
    const Point at = ViewPositionOf(topCorner);
    SubForm::Draw_icon(g, at.x + 21, at.y + 1, SubForm::ICON_RESEARCH_EXISTBACK, point);
    // The arrow rises by one pixel for four updates and drops back for the next four.
    g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_SUBWINDOW_UPARROW), at.x + 37,
                at.y + 3 - stateCnt_ / BOB_FRAMES % 2);
}

}  // namespace game
