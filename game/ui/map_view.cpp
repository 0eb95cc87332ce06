#include "game/ui/map_view.h"

#include <algorithm>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/kept_area.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/world/game_camera.h"

namespace game::map_view {
namespace {

constexpr float LOW_DEPTH_RANGE = 1024;

void DrawStrip(Graphics& g, int image, int baseline, int viewWidth) {
    Image& strip = Require(Require(AppData::GetInstance().resRodovovi_).GetImage(image));
    for (int x = 0; x <= viewWidth; x += strip.GetWidth())
        g.DrawImage(strip, x, baseline - strip.GetHeight());
}

void DrawStrips(Graphics& g, const Scenery& scenery, const StripBaselines& baselines, int w, int h) {
    DrawStrip(g, scenery.clouds, h, w);
    DrawStrip(g, scenery.hills, baselines.hills, w);
    DrawStrip(g, scenery.town, baselines.town, w);
}

StripBaselines BaselinesOnView(int footY, int headY) {
    return SceneryBaselines(GameView::GetInstance().GetGameHeight(), footY, headY,
                            static_cast<int>(GameCamera::camera_pos.y_));
}

}  // namespace

Point TouchedPosition(const TouchEvent& e, int scale) {
    const GameView& view = GameView::GetInstance();
    const Point offset = ToMapUnits(e.x - view.GetGameWidth() / 2, e.y - view.GetGameHeight() / 2, scale);
    return {static_cast<int>(GameCamera::camera_pos.x_ + offset.x),
            static_cast<int>(GameCamera::camera_pos.y_ - offset.y)};
}

bool IsWindow(const std::shared_ptr<FormBase>& form, int type) {
    return form && form->GetId() == SubForm::FORM_ID && static_cast<const SubForm&>(*form).type_ == type;
}

StripBaselines SceneryBaselines(int viewHeight, int footY, int headY, int cameraY) {
    constexpr int SUNK = 5, HILLS_RISE = 3, TOWN_RISE = 5;
    const int middleY = headY + (footY - headY) / 2;
    const int sunk = viewHeight + SUNK;
    const bool isBeyondFoot = (cameraY < footY && footY < middleY) || (cameraY > footY && footY > middleY);
    if (isBeyondFoot || middleY == footY) return {sunk, sunk};
    const bool isBeyondMiddle =
        (footY < middleY && middleY < cameraY) || (cameraY < middleY && middleY < footY);
    if (isBeyondMiddle) return {sunk - HILLS_RISE, sunk - TOWN_RISE};
    return {sunk + HILLS_RISE * (footY - cameraY) / (middleY - footY),
            sunk + TOWN_RISE * (footY - cameraY) / (middleY - footY)};
}

void DrawScenery(Graphics& g, const Scenery& scenery, int footY, int headY, framework::KeptArea& kept) {
    const int w = GameView::GetInstance().GetGameWidth();
    const int h = GameView::GetInstance().GetGameHeight();
    const auto baselines = BaselinesOnView(footY, headY);
    g.SetColor(scenery.sky);
    const int key[] = {scenery.sky,  scenery.clouds,  scenery.hills,
                       scenery.town, baselines.hills, baselines.town};
    kept.Draw(g, 0, 0, w, h, key, [&] {
        const BatchScope batch(g);
        g.FillRect(0, 0, w, h);
        DrawStrips(g, scenery, baselines, w, h);
    });
}

void ClearToScenery(Graphics& g, Offscreen& offscreen, const Scenery& scenery, int footY, int headY) {
    const int w = GameView::GetInstance().GetGameWidth();
    const int h = GameView::GetInstance().GetGameHeight();
    offscreen.Clear(scenery.sky);
    DrawStrips(g, scenery, BaselinesOnView(footY, headY), w, h);
    offscreen.Flush();
}

void BeginLayers(Graphics& g, Offscreen& offscreen) {
    g.SetClipEnable(false);
    offscreen.SetStaticsTransform(-static_cast<int>(GameCamera::camera_pos.x_),
                                  static_cast<int>(GameCamera::camera_pos.y_), 0, 1, 1);
    if (MyConfig::DEBUG_CHECK_DEPTHTEST) Offscreen::SetLowDepthScaling(LOW_DEPTH_RANGE / AppData::ZSCALE);
}

void DrawScene(Graphics& g) {
    AppData& apdat = AppData::GetInstance();
    apdat.zsort(AppData::ZLIST_TMP);
    apdat.DrawZSortObjects(g, AppData::ZLIST_TMP);
}

void MoveInFrontOfScene(Graphics& g) {
    constexpr int BEYOND_EVERY_TILE = 5000;
    const auto& sorted = AppData::GetInstance().gameObjects_[AppData::ZLIST_TMP];
    const int nearest = sorted.IsEmpty() ? 0 : sorted.LastElement().depth;
    g.GetMeshManager().SetDepth(std::max(nearest, BEYOND_EVERY_TILE), false);
}

}  // namespace game::map_view
