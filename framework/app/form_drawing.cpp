// FormManagerBase: the draw pass.
#include <limits>
#include <optional>
#include <vector>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/native/interstitial_ad.h"
#include "platform/fault.h"

namespace framework {
namespace {

constexpr int SEB_LOADING_MARK = 2;
constexpr float LOADING_MARK_SCALE = 0.13f;
constexpr int LOADING_MARK_STEP_MILLIS = 100;
constexpr int LOADING_MARK_STEP_DEGREES = 30;
constexpr int LOADING_MARK_RISE = 20;
constexpr int LOADING_FONT_SIZE = 8;
constexpr int LOADING_MARGIN = 4;

void StartDrawStatistics() {
    if (Config::COUNT_ENABLE) {
        Config::drawImageCount_ = Config::drawStringCount_ = Config::drawShapeCount_ = 0;
        Config::drawImageArea_ = Config::drawSourceImageArea_ = 0;
    }
    // Goes back to 0 instead of reaching the largest int, so the addition cannot overflow.
    Config::checkCount_ = (Config::checkCount_ + 1) % std::numeric_limits<int>::max();
}

void PaintSurfaces(Canvas& canvas) {
    SurfaceManagerBase* surfaces = canvas.GetSurfaceManager();
    if (surfaces) {
        surfaces->ClearTouchComponent();
        surfaces->AdjustSurfaceLayout();
    }
    Graphics* g = canvas.BeginPaint();
    if (!g) return;
    if (surfaces) {
        surfaces->BeginTouchRegist(*g);
        surfaces->Draw(*g);
        surfaces->EndTouchRegist(*g);
        surfaces->DrawComponents(*g);
    }
    InterstitialAd::DrawLoading(*g);
    canvas.EndPaint();
    Image::UnuseExpirationImages();
}

}  // namespace

void FormManagerBase::OnDraw() {
    if (formStack_.IsEmpty()) return;
    Canvas& canvas = Canvas::GetInstance();
    // The loading screen stands in for the forms while the worker runs, so their labels go too.
    if (asyncRunning_) canvas.SetSoftLabel("", "");
    PreDraw();
    StartDrawStatistics();
    PaintSurfaces(canvas);
    // Lets the top form update again: MODE_UPDATED becomes MODE_READY even if BeginPaint gave no
    // Graphics. A form that is new or closing keeps its mode.
    if (const auto top = GetTopForm(); top && top->IsAlive()) top->formProcMode_ = FormBase::MODE_READY;
    Drawn();
    ResourceManager::CloseJarCache();
    EmptyStackIfTerminating();
}

void FormManagerBase::Draw(Graphics& g) {
    try {
        if (asyncRunning_) {
            DrawLoading(g);
        } else {
            // An exception from one form also ends this pass for the forms above it.
            DrawForms(g);
        }
    } catch (const std::exception& e) {
        Log::Info(e);
        platform::ReportFault("exception while drawing a form: " + DescribeException(e));
    }
    // Reached after a failed draw too, so a DrawAllForms request lasts for one pass.
    lastDrawnAll_ = drawall_;
    drawall_ = false;
}

void FormManagerBase::DrawForms(Graphics& g) {
    std::vector<const void*> forms;
    for (int i = 0; i < formStack_.Size(); ++i) forms.push_back(formStack_[i].get());
    BalloonRoom::BeginForms(forms);
    // Each form lies over the ones below it: their balloons go under its titles and buttons.
    for (int i = 0; i < formStack_.Size(); ++i) {
        // Runs for skipped forms as well, so that every stack entry in `forms` has its own layer.
        BalloonRoom::BeginLayer();
        const auto form = formStack_[i];
        // With a map, a menu window and a dialog on the stack, the map is drawn as a main window,
        // the dialog as the top form, and the menu window only when drawall_ is set.
        const bool covered = i < formStack_.Size() - 1 && !drawall_ && !form->CheckMainWindow();
        if (covered || !form->IsAlive()) continue;
        // GetCurrentForm answers this form during Draw, and the scope clears it even when Draw
        // throws.
        const CurrentFormScope current(*this, form);
        std::optional<BatchScope> batch;
        if (SurfaceManagerBase::IsAutoGLRender()) batch.emplace(g);
        form->Draw(g);
    }
    // And what is drawn over all of them lies over every form.
    BalloonRoom::BeginLayer();
}

void FormManagerBase::DrawLoading(Graphics& g) {
    const int64_t now = JSystem::CurrentTimeMillis();
    // Zero means that no start has been noted yet; the first loading frame sets the time from
    // which the mark turns.
    if (asyncBeginTime_ == 0) asyncBeginTime_ = now;
    const SurfaceBase& surface = Require(SurfaceManagerBase::CurrentSurface());
    const int width = surface.GetGameWidth();
    const int height = surface.GetGameHeight();
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, width, height);

    const FontScope font(g, LOADING_FONT_SIZE);
    const std::string text = "Loading";
    const int textWidth = g.StringWidth(text);
    if (const ResourceManager* pack = Require(IApplication::GetCurrentApp()).GetResource()) {
        // The integer division makes the mark turn in jumps: after 250 ms it stands at 2 * 30 = 60
        // degrees, and a full turn takes 1200 ms.
        const int64_t angle = (now - asyncBeginTime_) / LOADING_MARK_STEP_MILLIS * LOADING_MARK_STEP_DEGREES;
        const MatrixScope scale(g, Matrix::ScaleTemporary(LOADING_MARK_SCALE, LOADING_MARK_SCALE));
        const MatrixScope turn(g, Matrix::RotateTemporary(static_cast<float>(angle)));
        // The x is the middle of the text: at width 240 and text width 32 the text runs from 204
        // to 236 and the mark stands at 220.
        pack->DrawSeb(g, width - textWidth / 2 - LOADING_MARGIN, height - LOADING_MARK_RISE,
                      SEB_LOADING_MARK);
    }
    g.SetColor(Graphics::WHITE);
    g.DrawString(text, width - textWidth - LOADING_MARGIN, height - LOADING_MARGIN, Graphics::ANCHOR_BOTTOM);
}

}  // namespace framework
