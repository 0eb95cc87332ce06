/*
 * Shows a small window with a connecting message whose trailing dots keep changing. It works in
 * two ways: as a form of its own, where Update counts the frames and pops it once close_ is set,
 * or through DrawConnect, where another form paints it over itself. Both ways share the frame
 * counter and the short pause in Step, and both end in DrawOverlay.
 */
#include "online/store/forms/connect_form.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "game/ui/game_view.h"
#include "online/store/service_link.h"

namespace online::store {
namespace {

constexpr int SQUARE = 240;
constexpr int WINDOW_W = 212;
constexpr int WINDOW_H = 102;
constexpr int SIDE_SPACE = 5;
constexpr int TOP_SPACE = 6;
constexpr int BOTTOM_SPACE = 7;
constexpr int TEXT_LEFT_SHIFT = 19;
constexpr int TEXT_UP_SHIFT = 6;
constexpr int TEXT_GREY = 30;

}  // namespace

bool ConnectForm::Init() {
    MyFormBase::Init();
    // The pack is loaded once. It is moved into resConnect_ only after Load returns, so a failure
    // leaves the member empty.
    if (!resConnect_) {
        const auto pack = Storage::Read(Storage::MEDIA_ASSETS, false, "connect.dat");
        if (!pack) throw IOException("connect.dat is missing from the assets");
        auto resources = std::make_unique<ResourceManager>();
        resources->SetRecordNameBits(0);
        resources->packName_ = "connect.dat";
        resources->Load(*pack);
        resConnect_ = std::move(resources);
    }
    frame_ = 0;
    SetSoftLabel("", "");
    return true;
}

bool ConnectForm::Update() {
    MyFormBase::Update();
    // Wraps to 0 when the sum reaches INT32_MAX, so the counter never overflows.
    frame_ = (frame_ + 1) % INT32_MAX;
    if (close_) {
        Pop();
        return true;
    }
    Step();
    return true;
}

// Pauses the calling thread, which slows the animation. An interruption only cuts the pause short.
void ConnectForm::Step() {
    try {
        JThread::Yield();
        JThread::Sleep(STEP_SLEEP_MS);
    } catch (const ThreadInterruptedException&) {
    }
}

void ConnectForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const game::GameView& view = game::GameView::GetInstance();
    const OriginScope origin(g, (view.GetGameWidth() - SQUARE) / 2, (view.GetGameHeight() - SQUARE) / 2,
                             false);
    DrawOverlay(g);
}

void ConnectForm::DrawOverlay(Graphics& g) {
    const WindowMetrics wnd =
        DrawWindow(g, WINDOW_W, WINDOW_H, "", SIDE_SPACE, TOP_SPACE, BOTTOM_SPACE, WNDFLAG_BOX);
    const int left = wnd[WNDRET_BOX_LEFT];
    const int right = wnd[WNDRET_BOX_RIGHT];
    const int top = wnd[WNDRET_BOX_TOP];
    const int bottom = wnd[WNDRET_BOX_BOTTOM];
    g.SetColor(TEXT_GREY, TEXT_GREY, TEXT_GREY);
    // Anchored at the left so that the words stay still while the dots come and go.
    g.DrawString(LF(",-20"), Caption(frame_), left + (right - left) / 2 - TEXT_LEFT_SHIFT,
                 top + (bottom - top) / 2 - TEXT_UP_SHIFT, Graphics::ANCHOR_LEFT);
}

std::string ConnectForm::Caption(int frame) {
    // The remainder runs from 0 to MOST_DOTS - 1, and each count lasts DOT_FRAMES frames.
    return service::LT("通信中") + std::string((frame / DOT_FRAMES) % MOST_DOTS, '.');
}

// Nothing calls Update on this shared form here, so the counter and the pause are handled after
// each draw.
void ConnectForm::DrawConnect(Graphics& g, const FormBase* /*billingForm*/) {
    try {
        if (!form_) {
            form_ = std::make_shared<ConnectForm>();
            form_->Init();
        }
        form_->Draw(g);
        frame_ = (frame_ + 1) % INT32_MAX;
        Step();
    } catch (const std::exception& e) {
        Log::Info("the connecting mark was not drawn", e);
    }
}

}  // namespace online::store
