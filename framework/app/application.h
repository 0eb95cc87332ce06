// The one application object. The engine calls it at fixed points of its life; it sets the framework up,
// drives the form manager, and runs on the UI thread what other threads hand it.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include "framework/app/task_queue.h"
#include "framework/base/point.h"
#include "platform/engine.h"
#include "platform/screen.h"

namespace framework {

class FormManagerBase;
class ResourceManager;

class IApplication : public platform::Application {
public:
    using WaitMethod = std::function<bool()>;

    /// The side of the square that the automatic scale fits into the screen, in logical pixels.
    static constexpr int BASE_SIZE = 240;
    /// The narrowest view that the automatic scale leaves on a landscape area, in logical pixels: the widest
    /// window, the player card of 336, with a margin of 4 on either side. An area nearer to square than that
    /// gets a view taller than the square instead.
    static constexpr int NARROWEST_VIEW = 344;

    IApplication();
    ~IApplication() override;

    /// Makes `app` current; a subclass calls it from its constructor.
    static void Init(IApplication* app) { instance_ = app; }
    /// Null before Init.
    static IApplication* GetCurrentApp() { return instance_; }
    /// "Platform" and "microedition.platform" answer the device model; other keys go to JSystem.
    static std::optional<std::string> GetProperty(const std::string& key);
    static void SetReadyAd(bool ready) { readyAd_ = ready; }
    static bool GetReadyAd() { return readyAd_; }

    // What the game fills in
    /// The first step of start-up: copies the game's settings over the framework's.
    virtual void CreateConfig() {}
    virtual void OnCreate() {}
    /// The last step of start-up; by default it restores the chosen language pack.
    virtual void InitLanguage();
    virtual void OnStart() {}
    /// Focus gained.
    virtual void OnRestart() {}
    /// Focus lost.
    virtual void OnStop() {}
    virtual void OnResume() {}
    virtual void OnSuspend() {}
    virtual void OnUpdate() = 0;
    virtual void OnDraw() = 0;
    virtual void OnDestroy() {}
    virtual FormManagerBase* GetFormManager() = 0;

    // Life cycle (application.cpp)
    void EngineAwake() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineLateUpdate() override;
    void EnginePreRender() override;
    void EngineGui(platform::GuiEvent event) override;
    void EnginePause(bool paused) override;
    void EngineFocus(bool focused) override;
    void EngineQuit() override;
    bool EngineWantsToQuit() override;
    void EngineServeWorkers() override { ExecuteUIMethods(); }
    void OnPermit(const std::string& permissionName);
    void OnNotPermit(const std::string& permissionName);

    /// Shows the error in a dialog, then terminates.
    void Error(const std::exception& e);
    /// Ends the application's work; only the first call acts.
    void Terminate();
    /// Quits, and answers true, when no form is left.
    bool TerminateCheck();
    /// Keeps the top form from catching up on the time spent away.
    void Deactivate();

    bool IsTermination() const { return termination_; }
    bool Visibe() const { return visible_; }
    bool Focus() const { return visible_ && isFocus_; }
    bool HasWindowFocus() const { return isFocus_; }
    int GetTotalFrames() const { return totalFrames_; }
    const std::string& GetDataPath() const { return dataPath_; }
    /// The framework's own resource pack; null when it could not be loaded.
    ResourceManager* GetResource() const { return resource_.get(); }
    /// Reads that pack from the assets, as the start does; what draws without a start loads it so.
    void LoadFrameworkPack();
    /// Milliseconds that the last repaint and the last update took.
    int64_t GetRenderTime() const { return renderTime_; }
    int64_t GetUpdateTime() const { return updateTime_; }
    bool IsRendering() const;
    const std::string& GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
    const std::string& GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

    // Threads (application_threads.cpp)
    bool CheckUiThread() const;
    /// Runs `start` on the UI thread: at once when called there. With `wait` the caller gets its result
    /// or its exception; without, a default value.
    template <class Function>
    std::invoke_result_t<Function&> RunOnUiThread(Function start, bool wait) {
        using Result = std::invoke_result_t<Function&>;
        if constexpr (std::is_void_v<Result>) {
            RunTask(std::move(start), wait);
        } else {
            const auto result = std::make_shared<Result>();
            RunTask([result, start = std::move(start)]() mutable { *result = start(); }, wait);
            return wait || CheckUiThread() ? std::move(*result) : Result();
        }
    }
    /// Runs `start` now when the frame is updating (true), else at the next update (false). UI thread only.
    bool RunOnUpdate(std::function<void()> start);
    void ExecuteUIMethods();
    void ExecuteUpdateMethods();
    /// Waits while keeping the surface layout current.
    void Sleep(int64_t ms);
    /// Polls `wait` every `interval` ms, serving the workers meanwhile. False after `timeout` ms, if
    /// positive.
    bool Wait(const WaitMethod& wait, int64_t interval, int64_t timeout);
    bool IsWaiting() const { return isWaiting_; }

    // Screen and device (application_display.cpp)
    /// The application area in pixels.
    int GetWidth() const;
    int GetHeight() const;
    /// The same at full resolution.
    int GetWidth2() const;
    int GetHeight2() const;
    /// The display scale in percent.
    float GetScaleRatio(bool forceAuto = false) const;
    /// Whether the application area is wider than it is high, so that the view takes its whole height.
    bool IsLandscapeArea() const { return GetWidth() > GetHeight(); }
    /// NaN returns to the automatic scale.
    void SetScaleRatio(float scaleRatio);
    float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
    /// Asks for rendering at this percentage of the full resolution.
    void SetResolutionScaleRatio(float scaleRatio);
    float GetHalfResolutionScaleRatio() const;
    void UpdateResolution();
    void SetViewport(int width, int height) { viewport_ = {width, height}; }
    /// Width as x, height as y.
    Point GetViewport() const { return viewport_; }

    bool IsSide() const;
    /// Quarter turns from portrait.
    int GetOrientation() const;
    /// Takes quarter turns or degrees; any other value selects automatic rotation.
    void SetOrientation(int orientation);
    bool IsAutoOrientation() const;
    void ResetOrientation();
    bool GetRotateCheck() const { return false; }
    void SetRotateCheck(bool) {}

    std::string GetSourceURL() const;
    std::string GetPackageName() const;
    int GetBattery() const;
    bool IsBatteryCharging() const;
    bool IsTablet();
    int GetSystemBarHeight();

protected:
    std::optional<float> resolutionScaleMax_;  ///< upper limit of the resolution percentage

private:
    struct ResolutionChange {
        Point size;
        float scaleRatio;
    };

    void RefreshDisplayMetrics(int64_t now);
    void Repaint();
    void SuspendApplication();
    void ResumeApplication();
    void CloseAllForms();
    void ExecuteAsyncConnectMethod();
    void RunTask(std::function<void()> start, bool wait);
    void ReportingErrors(const std::function<void()>& work);

    static inline IApplication* instance_ = nullptr;
    static inline std::optional<std::string> platform_;
    static inline bool readyAd_ = true;

    std::atomic<bool> created_ = false;
    std::atomic<bool> termination_ = false;
    bool visible_ = false;
    bool isFocus_ = false;
    bool rendering_ = false;
    bool update_ = false;
    bool isWaiting_ = false;
    std::atomic<bool> asyncConnectRunning_ = false;
    int totalFrames_ = 0;
    int delayQuitFrames_ = 0;
    int64_t renderBeginTime_ = 0;
    int64_t renderTime_ = 0;
    int64_t updateTime_ = 0;
    int64_t lastUpdateDisplayMetrics_ = 0;
    std::string dataPath_;
    std::string lastPermitPermissionName_;
    std::string lastNotPermitPermissionName_;
    std::unique_ptr<ResourceManager> resource_;

    std::atomic<std::thread::id> uiThread_;
    TaskQueue uiMethodTasks_;
    TaskQueue updateMethodTasks_;

    Point viewport_{BASE_SIZE, BASE_SIZE};
    std::optional<float> fixedScaleRatio_;
    float resolutionScaleRatio_ = 100;
    std::optional<ResolutionChange> changeResolution_;  ///< requested and not yet applied by the engine
    int resolutionChangedWait_ = 0;                     ///< GUI events still to skip
    platform::Orientation defaultOrientation_ = platform::Orientation::Portrait;
    std::optional<bool> isTabletResult_;
    std::optional<int> getSystemBarHeightResult_;
};

}  // namespace framework
