// The smallest application there can be: one surface over the whole window, showing the form stack. It runs
// in the real engine on the virtual clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/j_locale.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/scratch_folders.h"
#include "tests/support/platform/value_scope.h"

namespace framework {

/// A form whose hooks a test fills in.
struct TestForm : FormBase {
    explicit TestForm(int id = 0) : FormBase(id) {}

    bool Init() override { return ++inits, onInit(); }
    bool Finish() override { return ++finishes, true; }
    bool Update() override { return ++updates, onUpdate(), true; }
    void Draw(Graphics& g) override { ++draws, onDraw(g); }
    bool CheckMainWindow() override { return mainWindow; }
    bool ZoomsByWheel() const override { return zooms; }
    bool ProcessEvent(const AppEvent& evt) override { return events.Add(evt.Type), false; }

    std::function<bool()> onInit = [] { return true; };
    std::function<void()> onUpdate = [] {};
    std::function<void(Graphics&)> onDraw = [](Graphics&) {};
    bool mainWindow = true;
    bool zooms = true;
    int inits = 0, finishes = 0, updates = 0, draws = 0;
    Vector<AppEventType> events;
};

struct TestSurface : SurfaceBase {
    void OnTouchEvent(const TouchEvent& evt) override { onTouch(evt); }
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
    void Draw(Graphics& g) override {
        g.SetRenderRect(x_, y_, width_, height_);
        g.Scale(scaleRatio_);
        IApplication::GetCurrentApp()->GetFormManager()->Draw(g);
        g.Scale(100);
        g.ClearRenderRect();
    }

    std::function<void(const TouchEvent&)> onTouch = [](const TouchEvent&) {};
};

class TestApp : public IApplication, public SurfaceManagerBase {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 480;  ///< two window pixels to a logical one

    /// Opens the engine; Start, or a driver, then starts the application with `root` as its only form.
    explicit TestApp(const char* locale = "ja_JP", platform::Display display = platform::Display::None) {
        platform::Clock::UseVirtual(1);
        const platform::Locale device = platform::Device::ParseLocale(locale);
        platform::Device::SetLocale(device);
        // The device's locale is read once a process, so a second application would keep the first one's.
        Language::language_ = Language::Get(JLocale(device.language, device.country));
        platform::Engine::Open({.width = WIDTH, .height = HEIGHT, .display = display, .sound = false});
        // The application's size is read once, and a test before may have drawn at another resolution.
        OrvanePlugin::ResetResolution();
        Init(this);
    }
    ~TestApp() override {
        platform::Engine::Stop();
        platform::Engine::Close();
    }

    /// Starts and runs the first frame.
    void Start() {
        // Nobody would answer a blocking dialog, so it ends the run instead of hanging it.
        platform::Engine::SetFrameHook([this] {
            const int frame = platform::Engine::GetFrameCount();
            if (std::exchange(lastFrame_, frame) == frame) platform::Engine::Quit();
        });
        platform::Engine::Start(*this);
        Step();
    }
    /// False once the application has quit.
    bool Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Step();
        return !platform::Engine::IsQuitRequested();
    }
    bool Press(platform::KeyCode key) {
        platform::Input::InjectKey(key, true);
        platform::Input::InjectKey(key, false);
        return Step(2);
    }

    void CreateConfig() override { Config::EDITOR = Config::DEBUG = Config::PRINT = false; }
    void OnCreate() override {
        surfaceList_.Add(&surface);
        Canvas::GetInstance().SetSurfaceManager(this);
        forms.SetTargetFps(20);
        forms.ChangeCurrentForm(root);
    }
    void InitLanguage() override {}
    void OnUpdate() override { forms.Execute(); }
    void OnDraw() override { forms.OnDraw(); }
    FormManagerBase* GetFormManager() override { return &forms; }
    void AdjustSurfaceLayout() override {
        surface.SetSize(Canvas::GetInstance().GetWidth(), Canvas::GetInstance().GetHeight());
        surface.SetScaleRatio(GetScaleRatio());
    }

    const ConfigScope config;
    const LanguageScope language;
    /// Frames count from 0 for each application, so a browser another one opened is no reason to wait.
    const test::ValueScope<int> browserFrame_{Canvas::lastOpenBrowserFrame_, -1};
    ScratchFolders folders;
    FormManagerBase forms;
    TestSurface surface;
    std::shared_ptr<TestForm> root = std::make_shared<TestForm>();

private:
    int lastFrame_ = -1;
};

}  // namespace framework
