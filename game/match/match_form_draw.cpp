// The repaint of the match screen. The park is rendered off screen, in a static layer that is recorded once
// and moved with the camera and a dynamic one that is drawn every frame, and is then scaled to the zoom.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/touch_option.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/resource_manager.h"
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/map_view.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/player.h"
#include "game/world/tile_grid.h"

namespace game {
namespace {

using namespace map_view;
using Form = RodovoviMatchForm;

constexpr Array FULL_SCREEN_WINDOWS = {SubForm::TYPE_PLAYER_EDIT, SubForm::TYPE_PLAYER_EDIT_FROM_MATCH,
                                       SubForm::TYPE_TOMATCH_02_MATCH, SubForm::TYPE_TOMATCH_03_SELECTMODE};

bool IsCovered() {
    return std::ranges::any_of(FormManager::GetInstance().formStack_, [](const auto& form) {
        return std::ranges::any_of(FULL_SCREEN_WINDOWS, [&](int type) { return IsWindow(form, type); });
    });
}

/// False until the engine's first step has built the park and the sides.
bool HasPark(const Form& form) {
    return form.apdat_->map_ && !form.gameManager_->IsState(GameManager::STATE_P00_START);
}

void DrawLiveOverlays(Graphics& g, const Form& form) {
    constexpr int POPUP_DROP = 21;
    GameManager& match = *form.gameManager_;
    if (!match.IsState(GameManager::STATE_P11_MATCH_MAIN)) return match.Draw_windowInfo(g);
    const BatchScope batch(g);
    match.Draw_windowInfo(g);
    const Image& menuButton =
        Require(Require(form.apdat_->resRodovovi_).GetImage(RESRODOVOVI_IMG_BUTTON_MENU));
    form.apdat_->Draw_popupMessage(g, menuButton.GetHeight() + POPUP_DROP);
}

/// A drag that has begun keeps the touch wherever the finger goes. In live play every button wins over the
/// field.
void AddFieldRegion(Graphics& g, bool isLive) {
    constexpr int REACH = 1000;
    GameView& view = GameView::GetInstance();
    const auto add = [&](int x, int y, int w, int h, int flags) {
        GameView::AddTouch(g, GameView::ID_CAMERA, x, y, w, h, 0, TouchOption::Drag(1, 1, flags));
    };
    const int held = TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
    if (!view.CheckFirstTouch(GameView::ID_CAMERA)) {
        add(Form::VIEW_X, Form::VIEW_Y, Form::VIEW_W, Form::VIEW_H,
            isLive ? TouchOption::FLAG_MIN_PRIORITY : 0);
    } else if (isLive) {
        add(0, 0, 2 * view.GetGameWidth(), 2 * view.GetGameHeight(), held);
    } else {
        add(-REACH, -REACH, 2 * REACH, 2 * REACH, held);
    }
}

void AddLiveRegion(Graphics& g, const GameManager& match) {
    if (match.IsState(GameManager::STATE_P02_STADIUM)) {
        GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY | GameView::KEYID_SELECT);
    } else if (match.paramI_[GameManager::PARAMI_DISPLOGO_STATE] != GameManager::DISPLOGOSTATE_DISP) {
        AddFieldRegion(g, true);
    }
}

constexpr Array<std::pair<Image::Format, const char*>, 4> FORMAT_NAMES = {
    {{Image::Format::ARGB32, "ARGB32"},
     {Image::Format::ARGB4444, "ARGB4444"},
     {Image::Format::RGB24, "RGB24"},
     {Image::Format::RGB565, "RGB565"}}};

const char* NameOf(Image::Format format) {
    for (const auto& [known, name] : FORMAT_NAMES) {
        if (known == format) return name;
    }
    return "Default";
}

/// A number in the developer's overlays, outlined so that it reads on grass and on dirt.
void DrawFigure(Graphics& g, int value, Point at, int color) {
    const ColorScope scope(g, color);
    g.DrawStringBold(std::to_string(value), at.x, at.y, AppData::COLOR_BLACK, Graphics::ANCHOR_CENTER);
}

constexpr Array<int, GameManager::BASE_MAX> FIELDER_ARRIVALS = {
    Team::PARAMI_ARRIVETIME_BASE_H, Team::PARAMI_ARRIVETIME_BASE_1, Team::PARAMI_ARRIVETIME_BASE_2,
    Team::PARAMI_ARRIVETIME_BASE_3};
constexpr Array<int, GameManager::BASE_MAX> RUNNER_ARRIVALS = {
    Player::RUNP_ARRIVETIME_BASE_H, Player::RUNP_ARRIVETIME_BASE_1, Player::RUNP_ARRIVETIME_BASE_2,
    Player::RUNP_ARRIVETIME_BASE_3};
/// Runners' figures stand above the bases' figures.
constexpr int RUNNER_LABEL_RISE = 36;
constexpr int LABEL_LINE = 10;

}  // namespace

void RodovoviMatchForm::SetAllDraw() {
    isUpdateStaticRender = true;
    updateStaticRenderNum = STATIC_RENDERS_PER_REQUEST;
}

void RodovoviMatchForm::update_staticRender() {
    SetAllDraw();
}

void RodovoviMatchForm::ResetOffscreen() {
    SetAllDraw();
}

void RodovoviMatchForm::Draw(Graphics& g) {
    VIEW_W = view_->GetGameWidth() - VIEW_X;
    VIEW_H = view_->GetGameHeight() - VIEW_Y;
    // The developer's menu can raise the smallest zoom.
    const int zoom = std::clamp(scale_, GetScaleMin(), SCALE_MAX + PINCH_SACLE_PADDING);
    if (zoom != scale_) SetScale(zoom);
    if (IsCovered() || !HasPark(*this)) return;
    GameCamera::SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H);

    switch (state_) {
        case STATE_RODOVOVI:
            Draw_main(g);
            DrawLiveOverlays(g, *this);
            AddLiveRegion(g, *gameManager_);
            break;
        case STATE_MINIGAME:
        case STATE_CHFENCE:
            Draw_main(g);
            gameManager_->Draw_miniGameInfo(g);
            AddFieldRegion(g, false);
            break;
        case STATE_DIGEST:
            gameManager_->Draw_digest(g, digestBackground_);
            AddFieldRegion(g, false);
            break;
        default: Draw_state(g);
    }
}

void RodovoviMatchForm::Draw_state(Graphics& g) {
    constexpr Point AT{4, 4};
    if (state_ >= STATE_RODOVOVI) return;
    const ColorScope color(g, AppData::COLOR_WHITE);
    g.DrawStringBold(ToString(), AT.x, AT.y, AppData::COLOR_BLACK);
}

void RodovoviMatchForm::Draw_arriveTime(Graphics& g) {
    if (!MyConfig::DEBUG_CHMODE_MATCH_ARRIVETIME) return;
    const Team& fielding = gameManager_->GetDeffenceTeam();
    for (int base = 0; base < GameManager::BASE_MAX; ++base) {
        DrawFigure(g, fielding.paramI_[FIELDER_ARRIVALS[base]],
                   GameCamera::ConvertGlobalToCamera(Map::GetPosFromBase(base)), AppData::COLOR_WHITE);
    }
}

void RodovoviMatchForm::Draw_runnerArriveTime(Graphics& g) {
    if (!MyConfig::DEBUG_CHMODE_MATCH_RUNNERTIME) return;
    for (const auto& runner : gameManager_->GetOffenceTeam().offencePlayerList_) {
        const Point feet = GameCamera::ConvertGlobalToCamera(runner->pos_);
        for (int base = 0; base < GameManager::BASE_MAX; ++base) {
            DrawFigure(g, runner->runP_[RUNNER_ARRIVALS[base]],
                       {feet.x, feet.y - RUNNER_LABEL_RISE - base * LABEL_LINE}, AppData::COLOR_STR_TICKET_G);
        }
    }
}

void RodovoviMatchForm::Draw_main(Graphics& g) {
    const auto drawPicture = [&] {
        g.DrawScaledImage(Require(offscreen_).Image(), VIEW_X, VIEW_Y, VIEW_W, VIEW_H, VIEW_X, VIEW_Y,
                          GetGameWidth(), GetGameHeight());
    };
    if (isSceneryInPicture_) {
        drawPicture();
    } else {
        DrawPictureOverScenery(g, drawPicture);
    }
    const BatchScope batch(g);
    apdat_->DrawEffect(g);
}

Diamond RodovoviMatchForm::GetGroundOnView() const {
    // A tile's diamond reaches half a step to either side of its screen point's column.
    const auto& park = apdat_->mapchipMatch_;
    const float scaleX = static_cast<float>(VIEW_W) / static_cast<float>(GetGameWidth());
    const float scaleY = static_cast<float>(VIEW_H) / static_cast<float>(GetGameHeight());
    const auto corner = [&](int x, int y) {
        const Point at = GameCamera::ConvertScreenToCamera(Require(park[y][x]).spos_);
        return PointF{VIEW_X + static_cast<float>(at.x + Map::STEP_W / 2 - VIEW_X) * scaleX,
                      VIEW_Y + static_cast<float>(at.y - VIEW_Y) * scaleY};
    };
    const int last = park.Size() - 1;
    const int lastColumn = GridWidth(park) - 1;
    return {corner(0, 0), corner(0, last), corner(lastColumn, last), corner(lastColumn, 0)};
}

void RodovoviMatchForm::DrawPictureOverScenery(Graphics& g, const std::function<void()>& drawPicture) {
    // Every pixel of the picture over the ground is opaque: things stand on it, and none is cut out of it.
    // There the picture is drawn without blending and with nothing behind it; only round the ground is the
    // scenery put back and the picture blended over it.
    constexpr float GROUND_MARGIN = 6;
    const float margin = GROUND_MARGIN * static_cast<float>(VIEW_W) / static_cast<float>(GetGameWidth());
    const auto beside = BesideDiamond(GetGroundOnView(), margin, VIEW_W, VIEW_H);
    if (!Draw_backGround(g, beside)) {
        drawPicture();
        return;
    }
    for (const platform::Rect& part : beside) {
        const ClipScope clip(g, part);
        drawPicture();
    }
    Image& picture = Require(Require(offscreen_).Image());
    const int alphaType = picture.GetAlphaType();
    picture.SetAlphaType(Image::ALPHATYPE_OPAQUE);
    const ScopeExit restoreAlpha([&] { picture.SetAlphaType(alphaType); });
    for (const platform::Rect& part : AllBut(beside, VIEW_W, VIEW_H)) {
        const ClipScope clip(g, part);
        drawPicture();
    }
}

Array<int, 2> RodovoviMatchForm::GetParkCornerHeights(
    const Vector<Vector<std::unique_ptr<MapchipMatch>>>& park) {
    return {Require(park.FirstElement().LastElement()).spos_.y,
            Require(park.LastElement().FirstElement()).spos_.y};
}

bool RodovoviMatchForm::Draw_backGround(Graphics& g, std::span<const platform::Rect> shown) {
    const auto corners = GetParkCornerHeights(apdat_->mapchipMatch_);
    return DrawSceneryParts(g, DAY_SCENERY, corners[0], corners[1], scenery_, shown);
}

void RodovoviMatchForm::InitOffscreen() {
    if (offscreen_) return;
    if (MyConfig::DEBUG_CHECK_CH_GRAPHICS_ELEMENT) SetRenderTextureFormat(Image::Format::ARGB32);
    const auto create = [this] {
        offscreen_ = Offscreen::CreateOffscreen(std::bind_front(&Form::DynamicRender, this),
                                                std::bind_front(&Form::StaticRender, this),
                                                std::bind_front(&Form::GetLayoutMethod, this), 0);
    };
    Require(IApplication::GetCurrentApp()).RunOnUiThread(create, true);
}

void RodovoviMatchForm::SetRenderTextureFormat(Image::Format format) {
    if (Image::IsRenderTextureFormatSupported(format)) {
        offscreenImageFormat_ = format;
        return;
    }
    offscreenImageFormat_ = Image::Format::ARGB32;
    Log::Println(fmt::format("RenderTextureFormat {} is unsupported.", NameOf(format)));
}

void RodovoviMatchForm::GetLayoutMethod(int& width, int& height, Image::Format& format,
                                        Image::Filter& filterMode) {
    const GameView& view = GameView::GetInstance();
    width = view.GetGameWidth() * FULL_SIZE / GetScaleMin() + 1;
    height = view.GetGameHeight() * FULL_SIZE / GetScaleMin() + 1;
    format = offscreenImageFormat_;
    filterMode = Image::Filter::Point;
}

bool RodovoviMatchForm::KeepsPicture(const Offscreen& offscreen) const {
    const Point viewSize{view_->GetGameWidth(), view_->GetGameHeight()};
    return !offscreen.IsEmpty() && !Active() && viewSize == pictureViewSize_ &&
           pictureLineUp_ == gameManager_->lineUpChanges_;
}

bool RodovoviMatchForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
    if (KeepsPicture(offscreen)) return false;
    // The static layer, recorded on the way, goes by the old size until the picture is done.
    const ScopeExit drawn([this] {
        pictureViewSize_ = {view_->GetGameWidth(), view_->GetGameHeight()};
        pictureLineUp_ = gameManager_->lineUpChanges_;
    });
    // The repaint shows the part from the view's corner that the zoom takes in, so the park is drawn only
    // there.
    offscreen.SetShownArea({static_cast<float>(VIEW_X), static_cast<float>(VIEW_Y),
                            static_cast<float>(GetGameWidth()), static_cast<float>(GetGameHeight())});
    // Unzoomed, a pixel of the picture is one of the view, and the scenery costs far less drawn into it than
    // behind it on the screen.
    isSceneryInPicture_ = scale_ == FULL_SIZE && HasPark(*this);
    if (isSceneryInPicture_) {
        const auto corners = GetParkCornerHeights(apdat_->mapchipMatch_);
        ClearToScenery(g, offscreen, DAY_SCENERY, corners[0], corners[1]);
        // Nothing shows through the picture, so the screen takes it without blending.
        Require(offscreen.Image()).SetAlphaType(Image::ALPHATYPE_OPAQUE);
    } else {
        offscreen.Clear(0, 0, 0, 0);
    }
    if (!HasPark(*this)) return false;
    // The digest draws a small field of its own.
    if (state_ == STATE_DIGEST && !gameManager_->IsDigestState(GameManager::DIGESTSTATE_P11_NOTICE_OF_CHANCE))
        return false;

    BeginLayers(g, offscreen);
    if (isUpdateStaticRender) {
        isUpdateStaticRender = --updateStaticRenderNum > 0;
        offscreen.RenderStatics();
    }
    apdat_->ClearZSortObjects();
    gameManager_->Draw(g, false);
    DrawScene(g);
    MoveInFrontOfScene(g);
    apdat_->DrawEffect_scale(g);
    if (state_ == STATE_RODOVOVI) {
        Draw_arriveTime(g);
        Draw_runnerArriveTime(g);
        if (const auto pitch = gameManager_->GetBall()) pitch->Draw_recordResultType(g);
    }
    return true;
}

bool RodovoviMatchForm::StaticRender(Graphics& g, Offscreen& offscreen) {
    if (KeepsPicture(offscreen) || !HasPark(*this)) return false;
    const Vector3D old_cameraPos = std::exchange(GameCamera::camera_pos, {});
    const ScopeExit restoreCamera([&] { GameCamera::camera_pos = old_cameraPos; });
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
    GameCamera::SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H);
    apdat_->ClearZSortObjects();
    gameManager_->Draw(g, true);
    DrawScene(g);
    return true;
}

}  // namespace game
