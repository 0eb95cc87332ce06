/*
 * Runs a blocking job on a worker thread while the screen draws a wait mark, then finishes on the
 * UI thread. Init clears the last result and starts Run, which calls the connect step and ends by
 * setting a success or failure state. Update polls that state, closes the form once the job has
 * ended, and then either calls the result step or shows the error in a dialog. The two threads
 * share the result object and the atomic state, so the UI thread reads the result only after the
 * state has left THSTATE_RUN.
 */
#include "online/store/forms/http_form.h"

#include "framework/app/application.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/matrix.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "online/store/service_link.h"
#include "resources/orvanelib.h"

namespace online::store {
namespace {

// The scale applies to the two sprites only; the caption is drawn after the scale's scope has
// closed.
constexpr float MARK_SCALE = 0.5F;
constexpr int DEGREES_PER_STEP = 30;
constexpr int FRAMES_PER_STEP = 2;
constexpr int DOT_FRAMES = 4;
constexpr int MOST_DOTS = 4;
constexpr int CAPTION_SIZE = 10;
constexpr int CAPTION_SHIFT_X = 7;
constexpr int CAPTION_RISE = 42;
constexpr const char* CAPTION = "Transmission";

}  // namespace

std::any HttpForm::ResultData::Get(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? std::any() : found->second;
}

bool HttpForm::Init() {
    MyFormBase::Init();
    // Set before the thread starts; set later, it could overwrite the final state of a quick job,
    // and Update would then wait for ever.
    threadState_ = THSTATE_RUN;
    resultData_ = ResultData();
    // The worker keeps the form alive until it has stored its result.
    const auto self = std::static_pointer_cast<HttpForm>(shared_from_this());
    JThread([self] { self->Run(); }).Start();
    SetSoftLabel("", "");
    return true;
}

void HttpForm::Run() {
    try {
        // A job without a connect step counts as a success.
        if (connectMethod_) connectMethod_(*this, resultData_);
        resultData_.Succeed = true;
        threadState_ = THSTATE_SUCCESS;
    } catch (const std::exception& e) {
        Log::Info(e);
        resultData_.Error = service::PopHttpErrorText();
        // Keeps the exception itself beside the text, so that a result step on the UI thread can
        // still tell its type or rethrow it.
        resultData_.Exception = std::current_exception();
        resultData_.Succeed = false;
        threadState_ = THSTATE_FAILURE;
    }
}

bool HttpForm::Update() {
    MyFormBase::Update();
    // Read once, so that both tests below see the same value even if the worker stores its state
    // in between.
    const int state = threadState_;
    if (state == THSTATE_SUCCESS) {
        // Cleared before the result step is called, so that the step runs once for each job and
        // Draw stops showing the mark.
        threadState_ = THSTATE_NONE;
        Pop();
        if (resultMethod_) resultMethod_(*this, resultData_);
    } else if (state == THSTATE_FAILURE) {
        threadState_ = THSTATE_NONE;
        if (Config::PRINT) Log::Println(resultData_.Error.value_or(""));
        Pop();
        // With processError_ set, the dialog takes the place of the result step, which is not
        // called. Otherwise the step receives the failed result and must look at Succeed itself.
        if (processError_) {
            formMan_->Push(this, game::SubForm::MakeDialog(resultData_.Error.value_or("")));
        } else if (resultMethod_) {
            resultMethod_(*this, resultData_);
        }
    }
    return true;
}

void HttpForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (threadState_ != THSTATE_NONE) DrawConnect(g);
}

void HttpForm::DrawConnect(Graphics& g) {
    try {
        const OriginScope origin(g, 0, 0, false);
        const game::GameView& view = game::GameView::GetInstance();
        const int w = view.GetGameWidth();
        const int h = view.GetGameHeight();
        const IApplication& app = Require(IApplication::GetCurrentApp());
        const int frames = app.GetTotalFrames();
        const ResourceManager& res = Require(app.GetResource());
        {
            const MatrixScope scale(g, Matrix::ScaleTemporary(MARK_SCALE, MARK_SCALE));
            res.DrawSeb(g, w / 2, h / 2, RESLIB_SEB_WAIT_BACK);
            // The integer division comes first, so each angle is held for two frames: frames 10
            // and 11 both give 150 degrees, and a full turn takes 24 frames.
            const MatrixScope turn(
                g, Matrix::RotateTemporary(static_cast<float>(frames / FRAMES_PER_STEP * DEGREES_PER_STEP)));
            res.DrawSeb(g, w / 2, h / 2, RESLIB_SEB_WAIT_SPINNER);
        }
        g.PushFont(CAPTION_SIZE);
        // Measured without the dots, so that the caption stays in place while they come and go.
        const int width = g.StringWidth(CAPTION);
        g.SetColor(255, 255, 255);
        // Frame 13 gives 13 / 4 % 4 = 3 dots, and frame 16 starts again with none.
        g.DrawString(CAPTION + std::string((frames / DOT_FRAMES) % MOST_DOTS, '.'),
                     w / 2 - width / 2 - CAPTION_SHIFT_X, h / 2 - CAPTION_RISE);
        g.PopFont();
    } catch (const std::exception& e) {
        Log::Info("the wait mark was not drawn", e);
    }
}

}  // namespace online::store
