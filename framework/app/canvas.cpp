// Canvas: creation, soft labels, touches, the screen and the device.
#include "framework/app/canvas.h"

#include <regex>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/pointer_input.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/native/ad_mob_view.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"

namespace framework {
namespace {

/// The setting is one unit id, or one after each of "@ja" and "@en".
std::string AdUnitId() {
    // With "@ja A @en B" this picks A for Japanese and B otherwise; an id ends at a blank or the
    // next "@". A setting without the wanted tag is returned whole.
    const std::regex entry(Language::Japanese() ? R"(@ja\s+([^\s@]+))" : R"(@en\s+([^\s@]+))");
    std::smatch match;
    return std::regex_search(Config::AD_UNIT_ID, match, entry) ? match.str(1) : Config::AD_UNIT_ID;
}

}  // namespace

Canvas::Canvas() : pointers_(std::make_unique<PointerInput>(*this)) {}
Canvas::~Canvas() = default;

Canvas& Canvas::GetInstance() {
    // The pointer is stored before Init runs, so a GetInstance call made during Init finds this
    // object instead of creating another. Creation is not locked, so the first call must not race
    // with another.
    if (!instance_) {
        instance_ = new Canvas();
        instance_->Init();
    }
    return *instance_;
}

void Canvas::Init() {
    defaultFont_ = std::make_unique<Font>();
    SetSoftLabel("", "");
    UpdateSoftLabel();
    // Both captions are registered whatever the language, so the back key works with either one on
    // show.
    RegistBackSoftLabel("戻る");
    RegistBackSoftLabel("Back");
    if (IApplication* app = IApplication::GetCurrentApp()) {
        UpdateAdMobView();
        // The depth test draws, so it is left to an update: it runs right here if one is in
        // progress, otherwise when ExecuteUpdateMethods drains the queue.
        app->RunOnUpdate(TestDepthBuffer);
    }
}

void Canvas::SetSoftLabel(SoftLabel sk1, SoftLabel sk2, SoftLabel sk3, SoftLabel sk4) {
    softLabel_ = {std::move(sk1), std::move(sk2), std::move(sk3), std::move(sk4)};
}

void Canvas::RegistBackSoftLabel(const std::string& label) {
    // PressBackKey compares against lower case text, so labels must be stored that way. Duplicates
    // are dropped, and the order of registration is the order of search.
    const std::string lowerCase = StringEx::ToLowerCase(label);
    if (!backSoftLabels_.Contains(lowerCase)) backSoftLabels_.Add(lowerCase);
}

void Canvas::OnInputUpdate() {
    pointers_->ReadTouches();
}

bool Canvas::OnTouchEvent(const MotionEvent& evt) {
    if (surfaceManager_) surfaceManager_->OnReceiveTouchEvent(evt);
    return true;
}

bool Canvas::OnWheel(float x, float y, int notches) {
    return surfaceManager_ && surfaceManager_->OfferWheel(x, y, notches);
}

int Canvas::GetWidth() const {
    return OrvanePlugin::GetWidth();
}

int Canvas::GetHeight() const {
    // At a width of 1920 and a stored ratio of 56.25 this gives 1080. The added 0.01 keeps a float
    // result just under a whole number from being cut to the next lower one.
    return aspectRatio_ ? static_cast<int>(GetWidth() * *aspectRatio_ / 100 + 0.01f)
                        : OrvanePlugin::GetHeight();
}

void Canvas::SetAspectRatio(int width, int height) {
    // Kept as a float percentage, so 16 by 9 is stored as 56.25. The width must not be zero.
    aspectRatio_ = height * 100.0f / width;
}

bool Canvas::IsFullscreen() const {
    return OrvanePlugin::IsFullscreen();
}

void Canvas::Fullscreen(bool enable) {
    const FormManagerBase* forms = Require(IApplication::GetCurrentApp()).GetFormManager();
    if (!forms || !forms->IsCapturing()) OrvanePlugin::Fullscreen(enable);
}

int Canvas::GetStatusBarPosition() const {
    return OrvanePlugin::GetStatusBarPosition();
}
int Canvas::GetStatusBarHeight() const {
    return OrvanePlugin::GetStatusBarHeight();
}

void Canvas::Vibrator(int64_t ms) {
    OrvanePlugin::Vibrator({0, ms});
}

std::string Canvas::ImeOnBlock(const std::string& text, int displayMode, int inputMode) {
    return OrvanePlugin::ImeOnBlock(text, displayMode, inputMode);
}

bool Canvas::UpdateAdMobView() {
    const bool wanted = Config::ADMOB_ENABLE && IApplication::GetReadyAd() && !Config::EDITOR;
    // Two states block a second view: updateAdMobViewRun_ while a creation is pending, and
    // admobView_ once it has succeeded.
    if (!wanted || updateAdMobViewRun_ || admobView_) return false;
    updateAdMobViewRun_ = true;
    const auto create = [this] {
        // The flag is cleared on every way out, so after a null view or an exception a later call
        // can try again.
        const ScopeExit done([this] { updateAdMobViewRun_ = false; });
        if (auto view = AdMobPlugin::CreateAdMobView(Config::AD_SIZE, AdUnitId())) {
            admobView_ = std::make_shared<AdMobView>(std::move(view));
        }
    };
    // Nothing waits for the creation, so the true returned below means that a view was requested,
    // not that it exists.
    Require(IApplication::GetCurrentApp()).RunOnUiThread(create, false);
    return true;
}

}  // namespace framework
