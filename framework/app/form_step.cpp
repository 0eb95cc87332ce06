// FormManagerBase: one step of the stack.
#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/fep_panel.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/io/config.h"
#include "framework/io/save_recorder.h"
#include "framework/io/sound_player.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/notify_manager.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"

namespace framework {
namespace {

constexpr int MILLIS_PER_SECOND = 1000;
constexpr int HIDDEN_SLEEP_MILLIS = 100;
constexpr int FORM_CHANGE_FPS = 120;
constexpr int CATCH_UP_FRAMES = 2;
/// From this version on the engine paces the frames itself.
constexpr int PACING_ENGINE_VERSION = 540;
constexpr int SAVE_ATTEMPTS = 3;
constexpr int SAVE_RETRY_MILLIS = 500;
constexpr int TOAST_SHORT = 0;
constexpr int TOAST_LONG = 1;

// The current application is looked up anew on each call, so no reference to it is kept between
// steps.
IApplication& App() {
    return Require(IApplication::GetCurrentApp());
}

// True only with the debug setting on and the asterisk key held. PaceFrame then stretches a frame
// to a full second, and Execute drops the last form so that the long gap is not caught up.
bool IsSlowMotion() {
    return Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(Canvas::KEY_ASTERISK);
}

/// The regions and keys of one screen must not reach the next.
void DropInput() {
    Canvas& canvas = Canvas::GetInstance();
    if (SurfaceManagerBase* surfaces = canvas.GetSurfaceManager()) {
        for (SurfaceBase* surface : surfaces->GetSurfaceList()) {
            if (surface->IsGameSurface()) surface->ClearTouchComponent();
        }
    }
    canvas.ClearKeyBuffer();
}

void RunReservedSave(OrvaneBase& service) {
    if (!service.reserveSaveEnable) return;
    // The exchange takes the reservation before saving, so one request is served once, and a
    // request made during the save waits for the next call. After the third failure the
    // reservation is not put back; the player only gets a toast.
    const int reserved = service.reserveSave.exchange(OrvaneBase::RESERVE_NONE);
    if (reserved == OrvaneBase::RESERVE_NONE) return;
    for (int attempt = 1;; ++attempt) {
        try {
            return reserved == OrvaneBase::RESERVE_SAVE_ALL ? service.SaveAll() : service.Save();
        } catch (const std::exception& e) {
            if (attempt == SAVE_ATTEMPTS) {
                Log::DebugLog("A reserved save failed: " + DescribeException(e));
                return OrvanePlugin::ShowToast(Language::TranslateText("セーブに失敗しました。"), TOAST_LONG);
            }
        }
        JSystem::Gc();
        JThread::Sleep(SAVE_RETRY_MILLIS);
    }
}

}  // namespace

/// Holds the game's save lock for a step, so that no save falls into the middle of one.
class FormManagerBase::SaveLock {
public:
    /// A step that was cut short writes nothing.
    ~SaveLock() {
        if (recorder_) recorder_->Unlock(false);
    }

    // Execute may run RunStep several times with the same lock. Later calls find the recorder
    // already held and do nothing, so the game's save lock is taken once per step. A null recorder
    // means there is no lock to hold.
    void Acquire() {
        if (recorder_) return;
        recorder_ = SaveRecorder::GetInstance();
        if (recorder_) recorder_->Lock();
    }

    void ReleaseAndSave() {
        // The pointer is cleared before unlocking, so the destructor finds nothing left to unlock.
        if (recorder_) std::exchange(recorder_, nullptr)->Unlock(true);
    }

private:
    SaveRecorder* recorder_ = nullptr;
};

bool FormManagerBase::Execute() {
    SaveLock saveLock;
    // Reset here rather than in RunStep, because the flag must last over all runs of one step.
    serviceUpdated_ = false;
    while (!_execute(saveLock)) {
    }
    // CountUpdates measures the next gap from this moment and catches up only if this same form is
    // still on top then.
    endUpdateTime_ = JSystem::CurrentTimeMillis();
    const auto top = GetTopForm();
    endUpdateForm_ = top && top->IsAlive() && !IsSlowMotion() ? top : nullptr;
    return true;
}

bool FormManagerBase::_execute(SaveLock& saveLock) {
    OrvaneBase& service = OrvaneBase::GetInstance();
    thread_ = std::this_thread::get_id();
    bool complete = false;
    try {
        complete = RunStep(saveLock, service);
    } catch (...) {
        // A reservation held back by the flag is still written before the exception leaves the
        // step.
        service.SetReserveSaveEnable(true);
        RunReservedSave(service);
        throw;
    }
    RunReservedSave(service);
    return complete;
}

/// False after an update: the next run then handles what the update pushed or popped, and ends the step.
bool FormManagerBase::RunStep(SaveLock& saveLock, OrvaneBase& service) {
    if (formStack_.IsEmpty() || EmptyStackIfTerminating()) return true;
    if (!App().Visibe()) {
        endUpdateForm_.reset();
        // The window can still be seen, but no update runs to ask again for the forms under the top one.
        drawall_ = drawall_ || lastDrawnAll_;
        SoundPlayer::GetInstance().Suspend();
        App().Sleep(HIDDEN_SLEEP_MILLIS);
        // This returns before the save lock is taken, so the lock is not held during the sleep. A
        // pending resume or quit request stays set for a later step.
        return true;
    }
    SoundPlayer::GetInstance().Resume();
    if (NotifyManager* notifications = NotifyManager::GetInstance()) notifications->UpdateValues();
    // Taken before the first form hook, so that Resume, Finish, Init and Update all run under the
    // lock.
    saveLock.Acquire();

    if (resume_) ResumeTopForm();
    ExecuteInitAndFinish();
    if (EmptyStackIfTerminating() || ConfirmTermination()) return true;

    SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
    // While a worker starts or closes forms, no touch handler may run against the stack it is changing.
    if (surfaces && !asyncRunning_ &&
        (formStack_.IsEmpty() || GetTopForm()->formProcMode_ == FormBase::MODE_READY)) {
        // Touch events are delivered while the top form is READY or the stack is empty. A form in
        // another mode, such as UPDATED, gets none until its mode is READY again.
        surfaces->DoEvents();
    }
    // Touch handlers may have pushed or closed forms. They are started or finished here, before
    // the top form is updated.
    ExecuteInitAndFinish();

    if (pause_ || asyncRunning_) {
        PreUpdate();
    } else {
        // Once per step, before the top form's update: the run that ends the step comes here again.
        if (!std::exchange(serviceUpdated_, true)) service.Update();
        if (UpdateTopForm()) return false;
    }

    // Released before OnUpdated, which may sleep to pace the frame, so that the lock is not held
    // during that sleep.
    saveLock.ReleaseAndSave();
    OnUpdated();
    SynchronizationPoint();
    EmptyStackIfTerminating();
    return true;
}

bool FormManagerBase::EmptyStackIfTerminating() {
    if (!App().IsTermination()) return false;
    // The worker is told to stop before the stack it walks is cleared.
    StopAsyncThread();
    formStack_.Clear();
    return true;
}

bool FormManagerBase::ConfirmTermination() {
    // The exchange uses up the request, so each request opens one dialog. Declining returns false
    // and the step goes on.
    if (!std::exchange(showTerminationDialog_, false)) return false;
    askingToQuit_ = true;
    // Resets the flag on every way out, also when the dialog throws.
    const ScopeExit answered([this] { askingToQuit_ = false; });
    if (!DoTerminationDialog()) return false;
    ProcessEvent(AppEventType::Exit);
    termination_ = true;
    RemoveAllForms();
    return true;
}

void FormManagerBase::Resume() {
    // Only sets a flag: the form's own Resume runs in a later RunStep, and the flag stays set
    // until that returns true.
    resume_ = true;
    Canvas& canvas = Canvas::GetInstance();
    if (SurfaceManagerBase* surfaces = canvas.GetSurfaceManager()) surfaces->ClearTouchComponent();
    canvas.ClearKeyBuffer();
}

void FormManagerBase::ResumeTopForm() {
    const auto form = GetTopForm();
    const CurrentFormScope current(*this, form);
    if (form->IsAlive() && form->Resume()) {
        resume_ = false;
    } else {
        WarnOnce(*form, " の Resume() で false が返されました。");
    }
}

void FormManagerBase::WarnOnce(const FormBase& form, const std::string& text) {
    // Resume, Finish and Init share this flag, so only the first warning is shown while it stays
    // set.
    if (!std::exchange(warning_, true)) OrvanePlugin::ShowToast(form.ToString() + text, TOAST_SHORT);
}

void FormManagerBase::ExecuteInitAndFinish() {
    if (asyncRunning_) return;
    // An exception from the worker surfaces here, on the thread that runs the step, and is cleared
    // so that it is thrown once.
    if (asyncException_) std::rethrow_exception(std::exchange(asyncException_, nullptr));
    if (!std::exchange(asyncChange_, false)) return _executeInitAndFinish();

    asyncBeginTime_ = 0;
    // Raised before the thread starts, so the second call in the same run returns early instead of
    // walking the stack beside the worker.
    asyncRunning_ = true;
    asyncThread_ = JThread([this] {
        try {
            _executeInitAndFinish();
        } catch (...) {
            asyncException_ = std::current_exception();
        }
        // Lowered last, after the exception is stored, so that whoever sees the worker ended also
        // finds its exception.
        asyncRunning_ = false;
    });
    asyncThread_.Start();
}

void FormManagerBase::StopAsyncThread() {
    if (asyncRunning_.exchange(false)) asyncThread_.Interrupt();
}

// The hooks may edit the stack, so both passes look at its size anew in every turn.
void FormManagerBase::_executeInitAndFinish() {
    // Runs from the top down. If i is 4 and the hooks leave only 2 forms, the next index is min(4,
    // 2) - 1 = 1, which is still valid.
    for (int i = formStack_.Size() - 1; i >= 0; i = std::min(i, formStack_.Size()) - 1) {
        const auto form = formStack_[i];
        if (form->formProcMode_ != FormBase::MODE_FINISHING) continue;
        const CurrentFormScope current(*this, form);
        if (!form->Finish()) {
            WarnOnce(*form, " の Finish() で false が返されました。");
        } else if (form->formProcMode_ == FormBase::MODE_FINISHING) {
            // Finish may itself have changed the mode, and only a form that is still finishing is
            // removed. One that returned false stays and is asked again in the next pass.
            App().RunOnUiThread([&] { formStack_.Remove(form.get()); }, true);
        }
        DropInput();
    }
    // Runs upwards, so a form that an Init pushes on top is started in the same pass.
    for (int i = 0; i < formStack_.Size(); ++i) {
        const auto form = formStack_[i];
        if (form->formProcMode_ != FormBase::MODE_NEW) continue;
        const CurrentFormScope current(*this, form);
        if (!form->Init()) {
            WarnOnce(*form, " の Init() で false が返されました。");
        } else if (form->formProcMode_ == FormBase::MODE_NEW) {
            // A mode that Init set itself is kept. After a false return the form stays NEW, and
            // Init is called again in the next pass.
            form->formProcMode_ = FormBase::MODE_READY;
        }
        DropInput();
    }
}

void FormManagerBase::PreUpdate() {
    Canvas::GetInstance().DecideKeyState();
}

/// False when the top form is not due for an update.
bool FormManagerBase::UpdateTopForm() {
    for (int i = 0; i < formStack_.Size() - 1; ++i) formStack_[i]->continuousUpdate_ = 0;
    if (const auto panel = FepPanel::Current(); panel && panel->Update()) ExecuteInitAndFinish();

    const auto form = GetTopForm();
    if (!form) return false;
    // A reference, since PreUpdate and Update can change the mode; it is read again after each of
    // them.
    int& mode = form->formProcMode_;
    if (mode == FormBase::MODE_READY) {
        PreUpdate();
        if (mode == FormBase::MODE_READY) mode = FormBase::MODE_UPDATING;
    }
    if (mode != FormBase::MODE_UPDATING) return false;

    const int count = CountUpdates(*form);
    const CurrentFormScope current(*this, form);
    // A form that one of its own updates closed or started again gets no further ones in this pass.
    for (int call = 0; call < count && (call == 0 || (form == GetTopForm() && form->IsAlive())); ++call) {
        mode = FormBase::MODE_UPDATING;
        // An open panel counts as a finished update, so the form below it is not called.
        const bool done = FepPanel::Current() || form->Update();
        // Update returning false leaves the mode at UPDATING, so the next run of the same step
        // updates the form again, without another PreUpdate. A mode set by Update, such as
        // finishing, is not overwritten.
        if (done && mode == FormBase::MODE_UPDATING) mode = FormBase::MODE_UPDATED;
    }
    ++form->continuousUpdate_;
    return true;
}

int FormManagerBase::CountUpdates(const FormBase& form) {
    const bool continues = endUpdateForm_.lock().get() == &form;
    if (!continues) frameRateBuf_ = 0;
    const int target = GetTargetFps();
    // Also keeps the divisions by the target below from dividing by zero.
    if (target <= 0) return 1;

    int count = 1;
    int rate = target;
    if (form.updateFrameRate_ > 0) {
        rate = form.updateFrameRate_;
        const int updateMillis = std::max(MILLIS_PER_SECOND / rate, 1);
        // Carries the time difference between a frame and an update. With target 30 and update
        // rate 20 it adds 33 - 50 = -17 per call: from 0 it goes to -17, -34 and -51. The third
        // call carries -1 and leaves -1, so the counts are 1, 1 and 0 before any catching up.
        frameRateBuf_ += MILLIS_PER_SECOND / target - updateMillis;
        const int carried = frameRateBuf_ / updateMillis;
        frameRateBuf_ -= carried * updateMillis;
        count = carried + std::max(rate / target, 1);
    }
    const int64_t gap = JSystem::CurrentTimeMillis() - endUpdateTime_;
    if (continues && form.frameSkip_ && gap < MILLIS_PER_SECOND) {
        const auto lost =
            static_cast<float>(std::min<int64_t>(gap, CATCH_UP_FRAMES * MILLIS_PER_SECOND / target));
        // With target and rate 30, a gap of 80 ms is capped at 66, and 66 / 33.3 + 0.1 gives 2
        // updates. The 0.1 makes up for the milliseconds cut off by integer division. The larger
        // count wins; the two are not added.
        count = std::max(count, static_cast<int>(lost / (1000.0f / rate) + 0.1f));
    }
    return count;
}

void FormManagerBase::OnUpdated() {
    Canvas::GetInstance().UpdateSoftLabel();
    if (tagFps_ > 0) {
        PaceFrame();
        MeasureFrameRate();
    }
    Updated();
}

void FormManagerBase::PaceFrame() {
    if (OrvanePlugin::GetEngineVersion() < PACING_ENGINE_VERSION) {
        const int frameMillis = MILLIS_PER_SECOND / (IsSlowMotion() ? 1 : tagFps_);
        // At 30 frames a second a frame lasts 33 ms, so 20 ms after the last one this sleeps 13. A
        // late frame sleeps 0, and the upper bound limits the wait if the clock was set back.
        JThread::Sleep(
            std::clamp<int64_t>(oldTime_ + frameMillis - JSystem::CurrentTimeMillis(), 0, frameMillis));
    }
    oldTime_ = JSystem::CurrentTimeMillis();
}

void FormManagerBase::MeasureFrameRate() {
    const int64_t now = JSystem::CurrentTimeMillis();
    if (now - fpsTime_ < MILLIS_PER_SECOND) {
        ++frameCount_;
        return;
    }
    // At least 1, even when a single step took longer than the whole second.
    fps_ = std::max(frameCount_, 1);
    frameCount_ = 0;
    fpsTime_ = now;
}

void FormManagerBase::SetPause(bool pause) {
    pause_ = pause;
    if (pause) endUpdateForm_.reset();
}

int FormManagerBase::GetTargetFps() const {
    // While forms change, this rate overrides the form's own. The result can be zero or less if
    // tagFps_ is, which CountUpdates allows for.
    if (IsFormChanging()) return FORM_CHANGE_FPS;
    const auto top = GetTopForm();
    return top && top->frameRate_ != FormBase::RATE_DEFAULT ? top->frameRate_ : tagFps_;
}

}  // namespace framework
