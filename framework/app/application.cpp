// IApplication: the life cycle.
#include "framework/app/application.h"

#include <fmt/format.h>

#include "framework/app/canvas.h"
#include "framework/app/data_path.h"
#include "framework/app/dialog.h"
#include "framework/app/form_manager_base.h"
#include "framework/base/clock_time.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/io/sound_player.h"
#include "framework/io/storage.h"
#include "framework/native/display_metrics.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/analytics_tracker.h"
#include "framework/online/notify_manager.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"
#include "platform/device.h"
#include "platform/fault.h"

namespace framework {
namespace {

constexpr const char* FRAMEWORK_PACK = "orvanelib.dat";
constexpr int PACK_IMAGE_EXPIRY_PASSES = 40;
/// A browser opened in the last frame gets this long to come up.
constexpr int BROWSER_QUIT_DELAY_FRAMES = 3;

void LogDrawCalls() {
    int total = 0;
    std::string lines;
    for (const auto& [name, count] : Log::EndLogDrawCall()) {
        total += count;
        lines += fmt::format("\n[{:2}] {}", count, name);
    }
    Log::Info(fmt::format("========== DrawCallLog ==========\ncalls [{}]{}", total, lines));
}

/// One form's failure does not keep the others from their turn.
void ForEachFormDown(FormManagerBase* manager, const std::function<void(FormBase&)>& hook) {
    if (!manager) return;
    // The walk has its own Vector rather than formStack_ itself, since a hook may open or close
    // forms.
    const auto forms = manager->formStack_;
    for (int i = forms.Size() - 1; i >= 0; --i) {
        try {
            hook(*forms[i]);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
}

void LeaveScreen(AppEventType event) {
    if (NotifyManager* notifications = NotifyManager::GetInstance()) notifications->DoNotify();
    OrvanePlugin::SetNotificationBackground(true);
    FormManagerBase::ProcessEvent(event);
}

}  // namespace

IApplication::IApplication() = default;

IApplication::~IApplication() {
    // An application that another has already replaced through Init leaves the newer one current.
    if (instance_ == this) instance_ = nullptr;
}

std::optional<std::string> IApplication::GetProperty(const std::string& key) {
    // platform_ is filled in during EngineAwake, so before that these two keys answer nullopt.
    return key == "Platform" || key == "microedition.platform" ? platform_ : JSystem::GetProperty(key);
}

// The order matters: the thread is noted first, CreateConfig runs before the Config values below
// are read, and the pack is loaded before OnCreate can ask for it. An exception at any step skips
// the remaining ones and goes to Error.
void IApplication::EngineAwake() {
    ReportingErrors([this] {
        uiThread_ = std::this_thread::get_id();
        CreateConfig();
        dataPath_ = ChooseDataPath();
        created_ = true;

        OrvanePlugin::Init(Language::Get(), Config::PRINT);
        OrvanePlugin::CancelNotifications(true, false);
        OrvanePlugin::SetNotificationBackground(false);
        AnalyticsTracker::Setup();
        if (!Config::FULLSCREEN) OrvanePlugin::Fullscreen(false);
        DisplayMetrics::Update();
        Canvas::GetInstance();
        platform_ = platform::Device::MODEL;
        defaultOrientation_ = platform::Screen::GetOrientation();
        LoadFrameworkPack();

        OnCreate();
        InitLanguage();
    });
}

void IApplication::InitLanguage() {
    Language::Init();
}

/// The framework runs without its pack, only with no balloon frame and no loading mark.
void IApplication::LoadFrameworkPack() {
    try {
        const auto bytes = Storage::Read(Storage::MEDIA_ASSETS, false, FRAMEWORK_PACK);
        if (!bytes) throw IOException("the file is missing");
        auto pack = std::make_unique<ResourceManager>();
        pack->packName_ = FRAMEWORK_PACK;
        pack->Load(*bytes);
        // The pack lists its pictures as "bin", so that an expired one can be decoded again.
        for (const auto& image : pack->img) {
            if (image) image->SetExpiration(true, PACK_IMAGE_EXPIRY_PASSES);
        }
        // Handed over only once it is fully loaded, so after a failure GetResource still gives
        // what it gave before, null on the first load, and never a half-read pack.
        resource_ = std::move(pack);
    } catch (const std::exception& e) {
        Log::DebugLog(fmt::format("Could not load {}: {}", FRAMEWORK_PACK, DescribeException(e)));
    }
}

void IApplication::EngineStart() {
    ReportingErrors([this] {
        if (!Config::FULLSCREEN) OrvanePlugin::Fullscreen(false);
        // The limit itself is requested here, so the game has to set it before this point for the
        // start to honour it.
        if (resolutionScaleMax_) SetResolutionScaleRatio(*resolutionScaleMax_);
        OnStart();
        platform::Screen::SetNeverSleep(true);
        visible_ = true;
    });
}

void IApplication::EngineUpdate() {
    // Counts down a quit that TerminateCheck put off. From 3, the next two updates lower it to 2
    // and 1, and the third quits; the game gets no update meanwhile.
    if (delayQuitFrames_ == 1) return platform::Engine::Quit();
    if (delayQuitFrames_ > 1) {
        --delayQuitFrames_;
        return;
    }
    if (TerminateCheck()) return;
    UpdateResolution();
    // Counted before the game's work, so that everything in this update and the TerminateCheck at
    // its end see the same frame number.
    ++totalFrames_;

    const int64_t begin = JSystem::CurrentTimeMillis();
    update_ = true;
    RefreshDisplayMetrics(begin);
    // One guard spans all three calls, so an exception in a queued task also skips OnUpdate for
    // this frame. As the guard catches it, update_ still goes back to false below.
    ReportingErrors([this] {
        ExecuteUIMethods();
        ExecuteUpdateMethods();
        OnUpdate();
    });
    update_ = false;
    updateTime_ = JSystem::CurrentTimeMillis() - begin;
    // OnUpdate may have closed the last form; this starts the quit in the same frame.
    TerminateCheck();
}

void IApplication::EngineLateUpdate() {
    if (TerminateCheck()) return;
    UpdateResolution();
    ExecuteUIMethods();
    TerminateCheck();
}

void IApplication::EnginePreRender() {
    // The render time runs from here to the end of Repaint, so it includes whatever happens in
    // between, not just OnDraw.
    renderBeginTime_ = JSystem::CurrentTimeMillis();
}

void IApplication::EngineGui(platform::GuiEvent event) {
    if (TerminateCheck()) return;
    UpdateResolution();
    // After a change of resolution, input events and repaints alike are dropped until the count is
    // used up. While a change is still pending, the next test drops them too.
    if (resolutionChangedWait_ > 0) {
        --resolutionChangedWait_;
        return;
    }
    if (changeResolution_) return;

    rendering_ = true;
    // Clears the flag even when a task or an input handler throws, which nothing in this method
    // catches.
    const ScopeExit done([this] { rendering_ = false; });
    ExecuteUIMethods();
    if (event != platform::GuiEvent::Repaint) {
        Canvas::GetInstance().OnInputUpdate();
    } else if (!termination_) {
        Repaint();
    }
}

void IApplication::Repaint() {
    try {
        Graphics::InitGUIGroup();
        const ScopeExit group(Graphics::EndGUIGroup);
        OnDraw();
    } catch (const std::exception& e) {
        // Once termination has begun, a failed draw is dropped without a second dialog. Otherwise
        // Error terminates, and removing the forms lets the next TerminateCheck find none and
        // quit.
        if (!termination_) {
            Error(e);
            if (FormManagerBase* manager = GetFormManager()) manager->RemoveAllForms();
        }
    }
    renderTime_ = JSystem::CurrentTimeMillis() - renderBeginTime_;
    if (Log::IsLoggingDrawCall) LogDrawCalls();
}

bool IApplication::IsRendering() const {
    return rendering_ || Offscreen::IsRendering();
}

void IApplication::EnginePause(bool paused) {
    if (paused) {
        SuspendApplication();
    } else {
        ResumeApplication();
    }
}

void IApplication::SuspendApplication() {
    // The forms hear of the event before their own Suspend, and the game's OnSuspend comes last;
    // ResumeApplication keeps the same order.
    LeaveScreen(AppEventType::Hidden);
    ForEachFormDown(GetFormManager(), [](FormBase& form) { form.Suspend(); });
    Deactivate();
    OnSuspend();
}

void IApplication::ResumeApplication() {
    if (NotifyManager* notifications = NotifyManager::GetInstance()) notifications->DoCancel();
    OrvanePlugin::SetNotificationBackground(false);
    FormManagerBase::ProcessEvent(AppEventType::Resume);
    AnalyticsTracker::DispatchPageView();
    ForEachFormDown(GetFormManager(), [](FormBase& form) { form.Resume(); });
    OnResume();

    OrvaneBase& service = OrvaneBase::GetInstance();
    if (!asyncConnectRunning_ && service.IsLogin() && service.GetAsyncConnectNum() > 0) {
        // Set here rather than in the thread, so that another resume before the thread gets going
        // does not start a second one.
        asyncConnectRunning_ = true;
        JThread([this] { ExecuteAsyncConnectMethod(); }).Start();
    }
    ClockTime::UpdateServerTime();
}

void IApplication::ExecuteAsyncConnectMethod() {
    OrvaneBase& service = OrvaneBase::GetInstance();
    {
        const auto connection = service.ReadyConnection();
        const ScopeExit done([this] { asyncConnectRunning_ = false; });
        OrvaneBase::ExecuteAsyncConnects();
    }
    RunOnUiThread([&] { service.Save(); }, true);
}

void IApplication::EngineFocus(bool focused) {
    isFocus_ = focused;
    // visible_ follows the focus: OnRestart runs before it turns true, and OnStop after it has
    // turned false.
    if (focused) {
        OnRestart();
        visible_ = true;
    } else {
        visible_ = false;
        Deactivate();
        OnStop();
        SoundPlayer::GetInstance().Suspend();
    }
}

/// Play so far since the last save would be lost, so the player is asked as at the back key on the last
/// screen. A second wish while the question stands, or one with no screen to ask on, quits.
bool IApplication::EngineWantsToQuit() {
    FormManagerBase* forms = GetFormManager();
    // Visibe() is false without the focus, as EngineFocus clears it, so a wish to quit that comes
    // then is granted unasked.
    if (!forms || forms->formStack_.IsEmpty() || !Visibe() || forms->IsAskingToQuit()) return true;
    forms->ShowTerminationDialog();
    return false;
}

void IApplication::EngineQuit() {
    LeaveScreen(AppEventType::Exit);
    OnDestroy();
    OrvanePlugin::Finish();
}

void IApplication::OnPermit(const std::string& permissionName) {
    lastPermitPermissionName_ = permissionName;
    Dialog dialog(Dialog::DIALOG_INFO, "確認");
    dialog.SetText("アプリを再起動してください。");
    dialog.Show();
    CloseAllForms();
}

void IApplication::OnNotPermit(const std::string& permissionName) {
    lastNotPermitPermissionName_ = permissionName;
    CloseAllForms();
}

void IApplication::CloseAllForms() {
    FormManagerBase& manager = Require(GetFormManager());
    // Forms may remain after the removal, and then the application goes on. With none left it
    // terminates here, and the engine is told to quit by a later TerminateCheck.
    manager.RemoveAllForms();
    if (manager.GetFormsNum() == 0) Terminate();
}

void IApplication::Deactivate() {
    if (FormManagerBase* manager = GetFormManager()) manager->Deactivate();
}

// Catches what derives from std::exception; anything else passes through to the engine.
void IApplication::ReportingErrors(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Error(e);
    }
}

void IApplication::Error(const std::exception& e) {
    // Reported before the dialog is built, so the cause is on record even if showing it fails.
    platform::ReportFault("exception at the frame boundary: " + DescribeException(e));
    // The player reads what to do about it; the whole cause is reported above.
    Dialog dialog(Dialog::DIALOG_ERROR, "ｴﾗｰ");
    dialog.SetText(PlayerMessageOf(e));
    dialog.Show();
    Terminate();
}

void IApplication::Terminate() {
    // exchange sets the flag and gives its old value in one step, so of two threads only one goes
    // on. As the flag is up before the events go out, a handler that calls Terminate again returns
    // at once.
    if (termination_.exchange(true)) return;
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    OrvaneBase::GetInstance().Finish();
    ClockTime::Destroy();
}

bool IApplication::TerminateCheck() {
    const FormManagerBase* manager = GetFormManager();
    // A running countdown answers false, so it is not started afresh. A missing form manager
    // counts as having no forms, and so leads to quitting.
    if ((manager && manager->GetFormsNum() > 0) || delayQuitFrames_ > 0) return false;
    Terminate();
    // A match means the browser was opened in this very frame, so the quit waits for the countdown
    // in EngineUpdate. Either way the answer is true, and the caller drops the rest of its frame.
    if (totalFrames_ == Canvas::lastOpenBrowserFrame_) {
        delayQuitFrames_ = BROWSER_QUIT_DELAY_FRAMES;
    } else {
        platform::Engine::Quit();
    }
    return true;
}

}  // namespace framework
