// The form stack. Each frame Execute runs one step (close, start, dispatch touches, update the top form)
// and OnDraw one draw pass.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/app/app_event.h"
#include "framework/app/form_base.h"
#include "framework/base/j_thread.h"
#include "framework/base/vector.h"

namespace framework {

class Graphics;
class OrvaneBase;
class SurfaceBase;

class FormManagerBase {
public:
    using OnCaptureCompleted = std::function<void(const Vector<std::string>& files)>;

    virtual ~FormManagerBase() = default;

    // The stack (form_stack.cpp)
    bool Push(std::shared_ptr<FormBase> form);
    /// Inserts `form` above `position`, or below it with `before`; a null position is the whole stack.
    bool Push(const FormBase* position, std::shared_ptr<FormBase> form, bool before = false);
    /// Marks `form`, by default the top form, for closing.
    bool Pop(FormBase* form = nullptr);
    bool Pop(const std::shared_ptr<FormBase>& form) { return Pop(form.get()); }
    /// Closes every other form. With `async` the next finish and init pass runs on a worker.
    bool ChangeCurrentForm(std::shared_ptr<FormBase> form, bool async = false);
    bool RemoveAllForms();
    /// Index 0 is the bottom.
    std::shared_ptr<FormBase> GetForm(int index) const { return formStack_[index]; }
    /// Finishing forms count too.
    int GetFormsNum() const { return formStack_.Size(); }
    std::shared_ptr<FormBase> GetTopForm() const;
    /// The form whose hook is running, else the top form.
    std::shared_ptr<FormBase> GetCurrentForm() const { return currentForm_ ? currentForm_ : GetTopForm(); }
    bool CheckUsable(const FormBase& form) const { return form.formProcMode_ != FormBase::MODE_FINISHING; }
    /// On the stack and not closing.
    bool IsOpen(const FormBase& form) const { return formStack_.Contains(&form) && CheckUsable(form); }

    void ProcessEvent(const AppEvent& evt);
    /// Delivers through the current application's manager, when there is one.
    static void ProcessEvent(AppEventType type, Vector<std::string> args = {});
    void ProcessBackKey();
    void ShowTerminationDialog();
    /// From the request until the player has answered.
    bool IsAskingToQuit() const { return showTerminationDialog_ || askingToQuit_; }
    /// Asks whether to end the application.
    virtual bool DoTerminationDialog();

    /// Parks the step thread so that another thread may edit the stack.
    void BeginSynchronize();
    void EndSynchronize() { requestSynchronize_ = false; }

    // The step (form_step.cpp)
    bool Execute();
    void ExecuteInitAndFinish();
    /// Asks for the top form's Resume in the next step.
    virtual void Resume();
    virtual void PreUpdate();
    virtual void Updated() {}
    void OnUpdated();

    void SetPause(bool pause);
    bool IsPause() const { return pause_; }
    void SetTargetFps(int fps) { tagFps_ = fps; }
    int GetTargetFps() const;
    int GetFps() const { return fps_; }
    /// Forgets the last updated form, so that it does not catch up on the time spent away.
    void Deactivate() { endUpdateForm_.reset(); }
    bool IsFormChanging() const { return asyncRunning_ || asyncChange_; }
    void StopAsyncThread();

    // The draw pass (form_drawing.cpp)
    virtual void OnDraw();
    /// Draws the forms; called by the surface that shows them.
    void Draw(Graphics& g);
    void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
    virtual void PreDraw() {}
    virtual void Drawn() {}

    // Store-listing screenshots (screen_capture.cpp)
    /// Each table entry reads "WIDTH:HEIGHT,name"; an empty table stands for the default one.
    void Capture(SurfaceBase* view, Vector<std::string> captureTables, OnCaptureCompleted method,
                 bool saveToTmpDirectory, bool fullscreen);
    bool IsCapturing() const { return capturing_; }

    Vector<std::shared_ptr<FormBase>> formStack_;  ///< bottom first

private:
    friend class ScreenCapture;
    class SaveLock;

    /// Makes a form current for as long as one of its hooks runs.
    class CurrentFormScope {
    public:
        CurrentFormScope(FormManagerBase& manager, std::shared_ptr<FormBase> form) : manager_(manager) {
            manager_.currentForm_ = std::move(form);
        }
        ~CurrentFormScope() { manager_.currentForm_.reset(); }

    private:
        FormManagerBase& manager_;
    };

    void Insert(const FormBase* position, const std::shared_ptr<FormBase>& form, bool before);
    void RestoreGameState(const std::shared_ptr<FormBase>& form);
    void SynchronizationPoint();

    bool _execute(SaveLock& saveLock);
    bool RunStep(SaveLock& saveLock, OrvaneBase& service);
    void _executeInitAndFinish();
    void ResumeTopForm();
    bool ConfirmTermination();
    bool UpdateTopForm();
    int CountUpdates(const FormBase& form);
    void PaceFrame();
    void MeasureFrameRate();
    bool EmptyStackIfTerminating();
    void WarnOnce(const FormBase& form, const std::string& text);

    void DrawForms(Graphics& g);
    void DrawLoading(Graphics& g);

    std::shared_ptr<FormBase> currentForm_;
    bool resume_ = false;
    bool drawall_ = true;
    bool lastDrawnAll_ = true;  ///< whether the last picture showed the forms under the top one
    bool showTerminationDialog_ = false;
    bool askingToQuit_ = false;  ///< while the termination dialog is open
    bool termination_ = false;   ///< the user confirmed the end: no more pushes or changes
    bool notifiedExitEvent_ = false;
    bool warning_ = false;
    std::atomic<bool> pause_ = false;
    /// Whether the game was being played when each form first became current.
    std::vector<std::pair<std::shared_ptr<FormBase>, bool>> formIsGame_;

    std::atomic<bool> requestSynchronize_ = false;
    std::atomic<bool> synchronizing_ = false;
    std::atomic<std::thread::id> thread_;  ///< ran the latest step

    std::atomic<bool> capturing_ = false;

    int64_t endUpdateTime_ = 0;
    std::weak_ptr<FormBase> endUpdateForm_;
    bool serviceUpdated_ = false;  ///< the online service's update ran in this step
    int frameRateBuf_ = 0;         ///< milliseconds carried between steps
    int64_t oldTime_ = 0;          ///< end of the last frame pacing
    int64_t fpsTime_ = 0;
    int tagFps_ = 0;
    int fps_ = 0;
    int frameCount_ = 0;

    bool asyncChange_ = false;
    std::atomic<bool> asyncRunning_ = false;  ///< clearing it publishes asyncException_
    JThread asyncThread_;
    std::exception_ptr asyncException_;
    int64_t asyncBeginTime_ = 0;
};

}  // namespace framework
