#include "game/ui/surface_manager.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/online_layer.h"
#include "game/ui/game_banner.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect_manager.h"

namespace game {
namespace {

/// The Config::AD_SIZE whose band is kept in landscape too.
constexpr int AD_SIZE_ANY_ORIENTATION = 4;
constexpr int FULLSCREEN_SETTLE_MILLIS = 100;

IApplication& App() {
    return Require(IApplication::GetCurrentApp());
}

int ToPixels(float scale, int units) {
    return static_cast<int>(scale * units / 100 + 0.01f);
}

Point SizeOf(const SurfaceBase& surface) {
    return {surface.GetWidth(), surface.GetHeight()};
}

/// The game runs on without the controls' pictures.
void LoadPictures() {
    try {
        auto bytes = Storage::Read(Storage::MEDIA_ASSETS, false, "system.dat");
        if (!bytes) return Log::DebugLog("system.dat is missing");
        JarInflater jar(std::move(*bytes));
        GameView::Load(jar);
        GamePad::Load(jar);
    } catch (const std::exception& e) {
        Log::DebugLog("system.dat cannot be read, so the controls have no pictures: " + DescribeException(e));
    }
}

int PreferredPadMode() {
    const auto& ints = AppData::GetInstance().sysSave_.ints;
    return ints.Size() > AppData::SYSSAVEI_PADMODE ? ints[AppData::SYSSAVEI_PADMODE] : GamePad::MODE_PLAIN;
}

/// Sets the pad's mode by the pixels left below a square game view, and answers the height of its strip.
int FitPad(GamePad& pad, int room) {
    const auto pixels = [&](int units) { return ToPixels(pad.GetScaleRatio(), units); };
    if (room < pixels(GamePad::SIZE_PLAIN_MIN)) {
        pad.SetMode(GamePad::MODE_OVERLAP);
    } else {
        pad.SetMode(room < pixels(GamePad::SIZE_FULL) ? GamePad::MODE_PLAIN : PreferredPadMode());
    }
    switch (pad.GetMode()) {
        case GamePad::MODE_FULL: return pixels(GamePad::SIZE_FULL);
        case GamePad::MODE_PLAIN:
            return std::min(room - Canvas::GetInstance().GetStatusBarHeight(), pixels(GamePad::SIZE_PLAIN));
        default: return 0;
    }
}

void SwitchFullscreen(bool fullscreen, bool waitForCanvas) {
    Canvas& canvas = Canvas::GetInstance();
    if (fullscreen == canvas.IsFullscreen()) return;
    canvas.Fullscreen(fullscreen);
    try {
        if (waitForCanvas) JThread::Sleep(FULLSCREEN_SETTLE_MILLIS);
    } catch (const ThreadInterruptedException&) {
        // The next layout pass takes up the new size.
    }
}

/// Centres the view directly above the pad's strip, which begins at `bottom`.
void PlaceAbovePad(GameView& view, int canvasWidth, int bottom, bool limitHeight) {
    const int width = ToPixels(view.GetScaleRatio(), IApplication::BASE_SIZE);
    const int limit = ToPixels(view.GetScaleRatio(), App().GetViewport().y);
    const int height = limitHeight && limit > 0 ? std::min(limit, bottom) : bottom;
    view.SetSize(width, height);
    view.SetLocation((canvasWidth - width) / 2, bottom - height);
}

void RedrawIfResized(const SurfaceBase& surface, Point sizeBefore) {
    if (SizeOf(surface) == sizeBefore) return;
    TouchEffectManager::GetInstance().RemoveSurface(&surface);
    const AppData& apdat = AppData::GetInstance();
    if (apdat.frmRodovoviMatch_) apdat.frmRodovoviMatch_->SetAllDraw();
    if (apdat.frmRodovovi_) apdat.frmRodovovi_->SetAllDraw();
}

}  // namespace

void SurfaceManager::Setup() {
    if (instance_) return;
    instance_ = new SurfaceManager();
    const int width = App().GetWidth(), height = App().GetHeight();
    instance_->wide_ = App().IsSide() ? width < height : height < width;
    Canvas::GetInstance().SetSurfaceManager(instance_);
    LoadPictures();
    view_ = &GameView::GetInstance();
    gpad_ = &GamePad::GetInstance();
    gban_ = &GameBanner::GetInstance();
    instance_->surfaceList_ = {view_, gpad_, gban_};
}

void SurfaceManager::AdjustSurfaceLayout() {
    if (FormManager::GetInstance().GetFormsNum() == 0) return;
    const Point viewBefore = SizeOf(*view_), padBefore = SizeOf(*gpad_);

    // The reported size may lag behind a turn of the device.
    const Point area{App().GetWidth(), App().GetHeight()};
    const bool swapped = wide_ == App().IsSide() ? area.x > area.y : area.x < area.y;
    const Point layout = swapped ? Point{area.y, area.x} : area;

    const OnlineLayer::Options online = OnlineLayer::GetInstance().GetOptions();
    const auto adBand = [&](int height) {
        const bool fits = height > layout.x || Config::AD_SIZE == AD_SIZE_ANY_ORIENTATION;
        return fits && online.ADMOB_ENABLE ? online.ADMOBHEIGHT : 0;
    };
    const int layoutHeight = layout.y - adBand(layout.y);

    view_->SetScaleRatio(App().GetScaleRatio());
    gpad_->SetScaleRatio(GamePad::GetPadScale());
    // A window that was dragged from tall to wide also counts as swapped, but has no more room than it shows.
    int room = std::min(layoutHeight, area.y) - ToPixels(view_->GetScaleRatio(), IApplication::BASE_SIZE);
    // A landscape area whose width narrows the scale still gives the view its whole height, as a square
    // that fills the height would, and leaves the pad no room.
    if (App().IsLandscapeArea()) room = std::min(room, 0);
    const int padHeight = FitPad(*gpad_, room);
    const bool overlap = gpad_->GetMode() == GamePad::MODE_OVERLAP;
    SwitchFullscreen(overlap, padBefore.y == 0);

    const int width = Canvas::GetInstance().GetWidth2();
    const int height = Canvas::GetInstance().GetHeight2() - adBand(layoutHeight);
    if (overlap) {
        view_->SetSize(width, height);
        view_->SetLocation(0, 0);
    } else {
        PlaceAbovePad(*view_, width, height - padHeight, layoutMode_);
    }
    gpad_->SetSize(width, height);
    gpad_->SetLocation(0, 0);
    gban_->SetSize(layout.x, online.ADMOBHEIGHT);
    gban_->SetLocation(0, height);

    RedrawIfResized(*gpad_, padBefore);
    RedrawIfResized(*view_, viewBefore);
}

void SurfaceManager::Draw(Graphics& g) {
    SurfaceManagerBase::Draw(g);
    TouchEffectManager& effects = TouchEffectManager::GetInstance();
    effects.Draw(g);
    effects.Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
    if (gpad_->visibleTouchRange_ && (gpad_->IsTouch() || view_->IsTouch()))
        SurfaceManagerBase::DrawComponents(g);
}

}  // namespace game
