// The repaint of the school screen. The map is rendered off screen, in a static layer that is recorded once
// and moved with the camera and a dynamic one that is drawn every frame, and is then scaled to the zoom.
#include "framework/app/application.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include "framework/base/graph.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/offscreen.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/ui/map_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_main.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"

namespace game {
namespace {

using namespace mainscreen;
using namespace map_view;

constexpr int ERRFUNC_DRAW = 2;
constexpr int ERRFUNC_DRAWN = -1;
constexpr int ERRLINE_DRAW_BODY = 10;
/// The off-screen picture is large enough for this zoom, in percent.
constexpr int SMALLEST_SCALE = 60;
constexpr int DAYLIGHT = 255;

constexpr Scenery NIGHT_SCENERY{OpaqueColor(0, 11, 91), RESRODOVOVI_IMG_BACKGROUND_SKY_NIGHT,
                                RESRODOVOVI_IMG_BACKGROUND_FAR_NIGHT, RESRODOVOVI_IMG_BACKGROUND_NEAR_NIGHT};

/// Night falls once the light is half-way to its darkest.
bool IsNight(const UserData& udat) {
    int darkest = DAYLIGHT;
    for (const auto& phase : RodovoviForm::DAYTIME_DATA) {
        darkest = std::min(darkest, phase[RodovoviForm::DAYTIMEPARAMIDX_ALPHA]);
    }
    const int light = udat.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_COMMON);
    return GameUtil::RateConvert(light, DAYLIGHT, darkest, 0, 100, true) >= 50;
}

/// The scenery of the season and the hour.
Scenery SchoolScenery(const UserData& udat) {
    const bool night = IsNight(udat);
    Scenery scenery = night ? NIGHT_SCENERY : DAY_SCENERY;
    // The town below the school lies under snow in winter, as the school's own ground does.
    if (AppData::GetInstance().GetSeason() == AppData::SEASON_WINTER) {
        scenery.town =
            night ? RESRODOVOVI_IMG_BACKGROUND_NEAR_WINTER_NIGHT : RESRODOVOVI_IMG_BACKGROUND_NEAR_WINTER;
    }
    return scenery;
}

/// The screen heights of the map's lowest and highest tile, which place the scenery's strips.
Array<int, 2> MapFootAndHead() {
    const auto& tiles = MapMain::MAPCHIP_SPOS;
    return {tiles.FirstElement().LastElement().y, tiles.LastElement().FirstElement().y};
}

/// Boxes of the unzoomed picture, none meeting another, where the map's ground lies opaque under the camera.
/// The outer ring of tiles, whose pictures may be ragged, is left out, and so are the tiles of a facility
/// that may show what lies under the map.
std::vector<platform::Rect> GroundCover(const AppData& apdat, const SchoolManager& school, int w, int h) {
    constexpr float MARGIN = 6;
    const auto& tiles = apdat.mapchipMain_;
    const int columns = GridWidth(tiles), rows = tiles.Size();
    if (columns < 3 || rows < 3) return {};
    const auto corner = [](int x, int y) {
        const Point at = ViewPositionOf({x, y});
        return PointF{static_cast<float>(at.x + MapMain::STEP_W / 2), static_cast<float>(at.y)};
    };
    const Diamond ground{corner(1, 1), corner(1, rows - 2), corner(columns - 2, rows - 2),
                         corner(columns - 2, 1)};
    std::vector<platform::Rect> open;
    for (const auto& tenant : school.tenantList_) {
        if (!MapMain::ShowsUnderMap(*tenant)) continue;
        for (const MapchipMain* tile : tenant->mapchips_) {
            // Wide enough for the tile's diamond wherever in it the tile's view point lies.
            const Point at = ViewPositionOf(tile->address_);
            open.push_back({static_cast<float>(at.x - MapMain::STEP_W),
                            static_cast<float>(at.y - MapMain::STEP_H), 3.0f * MapMain::STEP_W,
                            3.0f * MapMain::STEP_H});
        }
    }
    return Without(AllBut(BesideDiamond(ground, MARGIN, w, h), w, h), open);
}

bool IsCoveredByLineUpEditor() {
    return std::ranges::any_of(FormManager::GetInstance().formStack_,
                               [](const auto& form) { return IsWindow(form, SubForm::TYPE_PLAYER_EDIT); });
}

bool IsMapHeld() {
    return GameView::GetInstance().CheckFirstTouch(GameView::ID_CAMERA);
}

bool IsDraggingBuildCursor(const RodovoviForm& form) {
    return form.state_ == RodovoviForm::STATE_BUILD && IsMapHeld() && !form.isBuildTrack_ &&
           form.touchBuildDrag_;
}

/// Brackets around the cursor's tile, which fade once the drag has lasted a second.
void DrawDragCorners(Graphics& g, int dragFrames) {
    constexpr int STEADY_FRAMES = 20, FADE_FRAMES = 20, OPAQUE = 255;
    constexpr Array<Point, 4> CORNERS = {{90, -15}, {90, 45}, {-30, 45}, {-32, -22}};
    if (!MapMain::IsInMap(GameCamera::camera_address)) return;
    const int alpha = dragFrames <= STEADY_FRAMES
                          ? OPAQUE
                          : Graph::Easing(OPAQUE, 0, FADE_FRAMES, dragFrames - STEADY_FRAMES, 0);
    if (alpha < 1) return;
    const RenderModeScope fading(g, Graphics::OP_ADD, alpha);
    const Point tile = ViewPositionOf(GameCamera::camera_address);
    for (int frame = 0; frame < CORNERS.Size(); ++frame) {
        const Point at = tile + CORNERS[frame];
        CommonPictures().DrawSeb(g, at.x, at.y, RESRODOVOVICOM_SEB_DRAG_CORNER, frame);
    }
}

/// A band and an arrow on each edge of the view that the dragging finger is near.
void DrawEdgeScroll(Graphics& g, int w, int h) {
    constexpr int EDGE = 23, OWN_SIZE = -1;
    const GameView& view = GameView::GetInstance();
    const struct {
        bool near;
        Point band, size, arrow;
    } edges[] = {
        {view.lastTouchY <= EDGE, {0, 0}, {w, OWN_SIZE}, {w / 2, 0}},
        {view.lastTouchX >= w - EDGE, {w, 0}, {OWN_SIZE, h}, {w, h / 2}},
        {view.lastTouchY >= h - EDGE, {0, h}, {w, OWN_SIZE}, {w / 2, h}},
        {view.lastTouchX <= EDGE, {0, 0}, {OWN_SIZE, h}, {0, h / 2}},
    };
    const ClipScope clip(g, 0, 0, w, h);
    for (int frame = 0; const auto& edge : edges) {
        if (edge.near) {
            AppData::GetInstance().DrawSebScale(g, edge.band.x, edge.band.y,
                                                CommonPictures().GetSeb(RESRODOVOVICOM_SEB_EDGE_BAND), frame,
                                                edge.size.x, edge.size.y);
            CommonPictures().DrawSeb(g, edge.arrow.x, edge.arrow.y, RESRODOVOVICOM_SEB_EDGE_ARROW, frame);
        }
        ++frame;
    }
}

/// The tint that the developer's menu mixes.
void DrawTestLight(Graphics& g, const RodovoviForm& form) {
    const auto& light = form.timeEffect_;
    const RenderModeScope mode(
        g, light[RodovoviForm::TIMEEFFECT_RENDER] == 0 ? Graphics::OP_ADD : Graphics::OP_SUB,
        light[RodovoviForm::TIMEEFFECT_SRC_RATIO], light[RodovoviForm::TIMEEFFECT_DST_RATIO]);
    g.SetColor(light[RodovoviForm::TIMEEFFECT_R], light[RodovoviForm::TIMEEFFECT_G],
               light[RodovoviForm::TIMEEFFECT_B], light[RodovoviForm::TIMEEFFECT_ALPHA]);
    g.FillRect(0, 0, RodovoviForm::VIEW_W, RodovoviForm::VIEW_H);
}

void DrawBars(Graphics& g, RodovoviForm& form) {
    const BatchScope batch(g);
    form.UncoverMap();
    form.CoverMap(g, {0, 0, static_cast<float>(RodovoviForm::VIEW_W), RodovoviForm::TOPBAR_STRIP_H});
    form.Draw_topBar(g, false);
    form.Draw_btmBar(g);
    form.Draw_menuListMini(g);
    form.Draw_rightTopInfo(g);
    if (form.state_ == RodovoviForm::STATE_BUILD) form.Draw_rightBtmInfo_build(g, form.frame_, true, false);
    form.udat_->Draw_monthReport(g);
    form.Draw_btmMenu(g);
}

void DrawOverlays(Graphics& g, RodovoviForm& form) {
    constexpr int HELP_LINE_HEIGHT = 20;
    const BatchScope batch(g);
    AppData& apdat = *form.apdat_;
    const int w = RodovoviForm::VIEW_W;
    const int h = RodovoviForm::VIEW_H;
    const int barTop = form.GetOyBtmBar(RodovoviForm::BTMBAR_TYPE_POPUP);

    if (form.state_ == RodovoviForm::STATE_BUILD && form.IsTopForm()) {
        apdat.Draw_helpMessage(g, TenantData::tbmode_helpMsg, (w - AppData::POPUPMSG_WIDTH) / 2,
                               barTop - HELP_LINE_HEIGHT, UserData::PUP_C_HISHO, -1);
    }
    if (IsDraggingBuildCursor(form)) {
        ++form.touchBuildDragFrame_;
        DrawEdgeScroll(g, w, h);
    }
    if (form.state_ == RodovoviForm::STATE_MAIN && form.IsTopForm()) apdat.Draw_popupMessage(g, barTop);
    if (form.state_ != RodovoviForm::STATE_EXTEND) GameCamera::GetInstance().DrawCursor(g);
    if (form.state_ == RodovoviForm::STATE_BACK) SubForm::Draw_fadeOutImg(g, 0, 0, w, h);

    const auto top = FormManager::GetInstance().GetTopForm();
    if (IsWindow(top, SubForm::TYPE_MATCH_MENU) || IsWindow(top, SubForm::TYPE_MATCH_MENU_DIGEST)) {
        const auto& veil = RodovoviForm::MENU_BACK;
        g.SetColor(veil[0], veil[1], veil[2], veil[3]);
        g.FillRect(0, 0, w, h + RodovoviForm::BOTTOM_INFO_BAR);
        g.SetColor(AppData::COLOR_BLACK);
    }
}

/// Every button wins over the map, but a drag that has begun keeps the touch wherever the finger goes.
void AddMapRegion(Graphics& g) {
    constexpr int REACH = 1000;
    if (IsMapHeld()) {
        const int flags = TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
        GameView::AddTouch(g, GameView::ID_CAMERA, -REACH, -REACH, 2 * REACH, 2 * REACH, 0,
                           TouchOption::Drag(1, 1, flags));
    } else {
        GameView::AddTouch(g, GameView::ID_CAMERA, 0, 0, RodovoviForm::VIEW_W, RodovoviForm::VIEW_H, 0,
                           TouchOption::Drag(1, 1, TouchOption::FLAG_MIN_PRIORITY));
    }
}

}  // namespace

void RodovoviForm::CoverMap(Graphics& g, const platform::Rect& area, ClearTo way) {
    CoverMap(area, way);
    framework::BalloonRoom::KeepOff(g, area.x, area.y, area.width, area.height);
}

int RodovoviForm::DropBelowTopCovers(const platform::Rect& panel) const {
    std::vector<HudCover> hanging;
    for (const HudCover& cover : hudCovers_) {
        if (cover.way == ClearTo::BELOW) hanging.push_back(cover);
    }
    const int drop = static_cast<int>(std::ceil(ClearOf(panel, hanging).y));
    const bool fits = panel.y + panel.height + static_cast<float>(drop) <=
                      static_cast<float>(GameView::GetInstance().GetGameHeight());
    return fits ? drop : 0;
}

PointF RodovoviForm::ClearOfHud(const platform::Rect& panel) const {
    // The map's picture is drawn at the view's origin and stretched by the zoom.
    const float toMap = static_cast<float>(map_view::FULL_SIZE) / scale_;
    std::vector<HudCover> covers;
    for (const auto& [c, way] : hudCovers_)
        covers.push_back({{c.x * toMap, c.y * toMap, c.width * toMap, c.height * toMap}, way});
    // The view's four edges, as lines without thickness: a panel that runs across one is cut there, so it
    // moves inside, while one wholly outside the view meets none and stays where it is, unseen. A view not
    // yet laid out has no edges.
    const float w = static_cast<float>(GameView::GetInstance().GetGameWidth()) * toMap;
    const float h = static_cast<float>(GameView::GetInstance().GetGameHeight()) * toMap;
    if (w > 0 && h > 0) {
        covers.push_back({{0, 0, 0, h}, ClearTo::RIGHT});
        covers.push_back({{w, 0, 0, h}, ClearTo::LEFT});
        covers.push_back({{0, 0, w, 0}, ClearTo::BELOW});
        covers.push_back({{0, h, w, 0}, ClearTo::ABOVE});
    }
    const PointF clear = ClearOf(panel, covers);
    return clear + ClearOfWindows(panel, clear, covers);
}

PointF RodovoviForm::ClearOfWindows(const platform::Rect& panel, PointF clear,
                                    const std::vector<HudCover>& covers) const {
    // The windows over the map, and their titles and buttons, in map pixels.
    const float toMap = static_cast<float>(map_view::FULL_SIZE) / scale_;
    const GameView& view = GameView::GetInstance();
    const float ratio = view.GetScaleRatio() / 100;
    if (ratio <= 0 || view.GetGameWidth() <= 0) return {};
    const auto toMapPixels = [&](const framework::RectangleF& r) {
        return framework::RectangleF(
            (r.left - view.GetX()) / ratio * toMap, (r.top - view.GetY()) / ratio * toMap,
            (r.right - view.GetX()) / ratio * toMap, (r.bottom - view.GetY()) / ratio * toMap);
    };
    const framework::RectangleF at(panel.x + clear.x, panel.y + clear.y, panel.x + clear.x + panel.width,
                                   panel.y + clear.y + panel.height);
    std::vector<framework::RectangleF> keepOff;
    const auto& stack = FormManager::GetInstance().formStack_;
    const auto own =
        std::find_if(stack.begin(), stack.end(), [this](const auto& f) { return f.get() == this; });
    if (own == stack.end()) return {};
    const int index = static_cast<int>(own - stack.begin());
    for (const framework::RectangleF& over : framework::BalloonRoom::OverForm(index)) {
        const framework::RectangleF r = toMapPixels(over);
        // Wholly under a window, the panel is not seen at all, and stays with what it stands over.
        if (r.left <= at.left && at.right <= r.right && r.top <= at.top && at.bottom <= r.bottom) return {};
        keepOff.push_back(r);
    }
    if (keepOff.empty()) return {};
    // What is drawn over the map is kept off too, so that a panel leaving a window does not run under a bar.
    for (const auto& [c, way] : covers) {
        if (c.width > 0 && c.height > 0) keepOff.emplace_back(c.x, c.y, c.x + c.width, c.y + c.height);
    }
    constexpr float NO_TAIL = std::numeric_limits<float>::infinity();
    const framework::RectangleF inView(0, 0, static_cast<float>(view.GetGameWidth()) * toMap,
                                       static_cast<float>(view.GetGameHeight()) * toMap);
    const std::optional<PointF> move = framework::PlaceBalloon(at, NO_TAIL, -NO_TAIL, inView, keepOff);
    return move ? *move : PointF{};
}

Point RodovoviForm::ClearOfSchoolHud(const platform::Rect& panel) {
    const auto& school = AppData::GetInstance().frmRodovovi_;
    if (!school) return {};
    const PointF move = school->ClearOfHud(panel);
    const auto outward = [](float d) { return static_cast<int>(d < 0 ? std::floor(d) : std::ceil(d)); };
    return {outward(move.x), outward(move.y)};
}

Point RodovoviForm::PlaceSchoolPanel(const platform::Rect& panel, std::optional<float> pointsAt) {
    const auto& school = AppData::GetInstance().frmRodovovi_;
    if (!school) return {};
    if (school->mapPanelsRepaint_ != framework::BalloonRoom::Repaint()) {
        school->ForgetMapPanels();
        school->mapPanelsRepaint_ = framework::BalloonRoom::Repaint();
    }
    Point clear = ClearOfSchoolHud(panel);
    const auto at = [&] {
        return framework::RectangleF(panel.x + clear.x, panel.y + clear.y, panel.x + clear.x + panel.width,
                                     panel.y + clear.y + panel.height);
    };
    const float toMap = static_cast<float>(map_view::FULL_SIZE) / school->scale_;
    const GameView& view = GameView::GetInstance();
    if (!school->mapPanels_.empty()) {
        std::vector<framework::RectangleF> keepOff;
        for (const auto& [c, way] : school->hudCovers_) {
            if (c.width > 0 && c.height > 0)
                keepOff.emplace_back(c.x * toMap, c.y * toMap, (c.x + c.width) * toMap,
                                     (c.y + c.height) * toMap);
        }
        constexpr float NO_TAIL = std::numeric_limits<float>::infinity();
        // Pixels of the tail on either side of the point it marks, which the frame keeps over it.
        constexpr float TAIL_HALF = 3;
        const float tailLeft = pointsAt ? *pointsAt + static_cast<float>(clear.x) - TAIL_HALF : NO_TAIL;
        const float tailRight = pointsAt ? *pointsAt + static_cast<float>(clear.x) + TAIL_HALF : -NO_TAIL;
        // A view not yet laid out has no edges.
        constexpr float NO_EDGE = std::numeric_limits<float>::max();
        const bool laidOut = view.GetGameWidth() > 0 && view.GetGameHeight() > 0;
        const framework::RectangleF inView =
            laidOut ? framework::RectangleF(0, 0, static_cast<float>(view.GetGameWidth()) * toMap,
                                            static_cast<float>(view.GetGameHeight()) * toMap)
                    : framework::RectangleF(-NO_EDGE, -NO_EDGE, NO_EDGE, NO_EDGE);
        // Where no place clears them all, the panel stands off the display alone, over the others.
        if (const std::optional<PointF> move =
                framework::PlaceBalloon(at(), tailLeft, tailRight, inView, keepOff, school->mapPanels_)) {
            const auto outward = [](float d) {
                return static_cast<int>(d < 0 ? std::floor(d) : std::ceil(d));
            };
            clear = clear + Point{outward(move->x), outward(move->y)};
        }
    }
    school->mapPanels_.push_back(at());
    return clear;
}

void RodovoviForm::SetAllDraw() {
    isUpdateStaticRender = true;
    updateStaticRenderNum = STATIC_RENDERS_PER_REQUEST;
}

void RodovoviForm::Draw(Graphics& g) {
    VIEW_W = view_->GetGameWidth();
    VIEW_H = view_->GetGameHeight();
    errFunc_ = ERRFUNC_DRAW;
    errLine_ = 0;
    // The window may have grown too wide for the zoom.
    SetScale(scale_);
    try {
        _draw(g);
        if (udat_->Is_windowEffect_fade()) SubForm::Draw_fadeOutImg(g, 0, 0, VIEW_W, VIEW_H, true);
    } catch (const std::exception& error) {
        Log::Info(error);
        throw;
    }
    errFunc_ = ERRFUNC_DRAWN;
}

void RodovoviForm::_draw(Graphics& g) {
    if (IsCoveredByLineUpEditor()) return;
    GameCamera::SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H);
    errLine_ = ERRLINE_DRAW_BODY;
    if (!isSceneryInPicture_) Draw_backGround(g);
    {
        // The top bar's strip covers the picture's first rows.
        const ClipScope belowBar(g, 0, TOPBAR_STRIP_H, VIEW_W, VIEW_H - TOPBAR_STRIP_H);
        g.DrawScaledImage(Require(offscreen_).Image(), 0, 0, VIEW_W, VIEW_H, 0, 0, GetGameWidth(),
                          GetGameHeight());
    }
    GameView::AddDelayTouches(g);
    if (MyConfig::DEBUG_CHMODE_SCHOOL_TEST_LIGHT) DrawTestLight(g, *this);
    DrawBars(g, *this);
    DrawOverlays(g, *this);
    if (state_ == STATE_MAIN || state_ == STATE_BUILD) AddMapRegion(g);
}

void RodovoviForm::Draw_backGround(Graphics& g) {
    const auto ends = MapFootAndHead();
    DrawScenery(g, SchoolScenery(*udat_), ends[0], ends[1], scenery_);
}

void RodovoviForm::InitOffscreen() {
    if (offscreen_) return;
    if (MyConfig::DEBUG_CHECK_CH_GRAPHICS_ELEMENT) SetRenderTextureFormat(Image::Format::ARGB32);
    const auto create = [this] {
        offscreen_ = Offscreen::CreateOffscreen(std::bind_front(&RodovoviForm::DynamicRender, this),
                                                std::bind_front(&RodovoviForm::StaticRender, this),
                                                std::bind_front(&RodovoviForm::GetLayoutMethod, this), 0);
    };
    Require(IApplication::GetCurrentApp()).RunOnUiThread(create, true);
}

/// The renderer takes every format, so none has to fall back.
void RodovoviForm::SetRenderTextureFormat(Image::Format format) {
    offscreenImageFormat_ = format;
}

void RodovoviForm::GetLayoutMethod(int& width, int& height, Image::Format& format,
                                   Image::Filter& filterMode) {
    const GameView& view = GameView::GetInstance();
    width = view.GetGameWidth() * 100 / SMALLEST_SCALE + 1;
    height = view.GetGameHeight() * 100 / SMALLEST_SCALE + 1;
    format = MyConfig::DEBUG_CHECK_CH_GRAPHICS_ELEMENT ? offscreenImageFormat_ : Image::Format::ARGB32;
    filterMode = Image::Filter::Point;
}

bool RodovoviForm::KeepsPicture(const Offscreen& offscreen) const {
    const Point viewSize{view_->GetGameWidth(), view_->GetGameHeight()};
    return !offscreen.IsEmpty() && !Active() && viewSize == pictureViewSize_;
}

bool RodovoviForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
    if (KeepsPicture(offscreen)) return false;
    // The static layer, recorded on the way, goes by the old size until the picture is done.
    const ScopeExit drawn([this] { pictureViewSize_ = {view_->GetGameWidth(), view_->GetGameHeight()}; });
    // The repaint shows the top-left part that the zoom takes in, so the map is drawn only there.
    offscreen.SetShownArea({0, 0, static_cast<float>(GetGameWidth()), static_cast<float>(GetGameHeight())});
    // Unzoomed, a pixel of the picture is one of the view, and the scenery costs far less drawn into it than
    // behind it on the screen.
    isSceneryInPicture_ = scale_ == FULL_SIZE;
    if (isSceneryInPicture_) {
        const auto ends = MapFootAndHead();
        const auto covered = GroundCover(*apdat_, *schoolManager_, GetGameWidth(), GetGameHeight());
        ClearToScenery(g, offscreen, SchoolScenery(*udat_), ends[0], ends[1], covered);
        // Nothing shows through the picture, so the screen takes it without blending.
        Require(offscreen.Image()).SetAlphaType(Image::ALPHATYPE_OPAQUE);
    } else {
        offscreen.Clear(0, 0, 0, 0);
    }
    BeginLayers(g, offscreen);
    if (isUpdateStaticRender) {
        isUpdateStaticRender = --updateStaticRenderNum > 0;
        offscreen.RenderStatics();
    }

    apdat_->ClearZSortObjects();
    ForgetMapPanels();
    schoolManager_->Draw_insert(g, false);
    DrawScene(g);
    MoveInFrontOfScene(g);
    apdat_->DrawEffect(g);
    if (state_ == STATE_MAIN) {
        Require(apdat_->mapMain_).Draw_tenantAround(g);
        udat_->Draw_extendArea(g, GameCamera::camera_address);
    }
    if (state_ == STATE_BUILD) Draw_buildObj(g);
    if (IsDraggingBuildCursor(*this)) DrawDragCorners(g, touchBuildDragFrame_);
    return true;
}

bool RodovoviForm::StaticRender(Graphics& g, Offscreen& offscreen) {
    if (KeepsPicture(offscreen)) return false;
    GameCamera::staticRender_cameraPos_ = std::exchange(GameCamera::camera_pos, {});
    const ScopeExit restoreCamera([] { GameCamera::camera_pos = GameCamera::staticRender_cameraPos_; });
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
    GameCamera::SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H);
    apdat_->ClearZSortObjects();
    Require(apdat_->mapMain_).Draw(g, false);
    DrawScene(g);
    return true;
}

}  // namespace game
