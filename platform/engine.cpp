#include "platform/engine.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/gpu/camera.h"
#include "platform/gpu/gpu.h"
#include "platform/input.h"
#include "platform/overlay.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/threads.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
constexpr int MODAL_FRAME_RATE = 30;
/// Blocks from this size are mapped on their own and go back to the system when freed. Left to itself the
/// allocator raises the bound to the largest block freed so far, and pictures decoded and freed again then
/// leave holes in the heap that it never gives back.
constexpr int OWN_MAPPING_BYTES = 128 * 1024;
/// Free space at the top of the heap that is kept rather than given back. The graphics driver frees and takes
/// again megabytes a frame for the draws that it holds, and memory given back would be faulted in anew,
/// zeroed page by page, each time.
constexpr int KEPT_HEAP_TOP_BYTES = 8 * 1024 * 1024;

struct EngineState {
    std::unique_ptr<Window> window;
    Application* application = nullptr;
    std::list<std::function<bool()>> tasks;
    std::function<void()> frameHook;
    Display display = Display::None;
    std::atomic<bool> quitRequested = false;
    bool focused = true;
    bool paused = false;
    int targetFrameRate = 0;
    int frameCount = 0;
    int64_t frameStart = 0;
    /// Kept as a fraction, so that rates that do not divide a second hold on average.
    double nextFrameDue = 0;
    float deltaTime = 0;
};

EngineState engine;

/// The frame boundary: what the application lets escape is a fault, and the loop goes on.
template <class Work>
void Guarded(const char* where, Work work) {
    try {
        work();
    } catch (const std::exception& e) {
        ReportFault(std::string("exception in ") + where + ": " + e.what());
    }
}

void CountFrame() {
    const int64_t now = Clock::UptimeMillis();
    engine.deltaTime = static_cast<float>(now - engine.frameStart) / 1000;
    engine.frameStart = now;
    ++engine.frameCount;
}

void FollowWindow(Application& application) {
    if (!engine.window) return;
    engine.window->PollEvents();
    // The game holds its layout while a text panel is open, so the picture keeps its size until it closes.
    const auto size = engine.window->GetPixelSize();
    if (!Overlay::IsTextFieldOpen()) Screen::OnWindowResized(size.width, size.height);
    if (engine.focused != engine.window->HasFocus()) {
        engine.focused = !engine.focused;
        application.EngineFocus(engine.focused);
        Scene::Focus(engine.focused);
    }
    if (engine.paused != engine.window->IsMinimised()) {
        engine.paused = !engine.paused;
        application.EnginePause(engine.paused);
        Scene::Pause(engine.paused);
    }
}

bool StepTask(const std::function<bool()>& step) {
    bool goesOn = false;
    Guarded("a per-frame task", [&] { goesOn = step(); });
    return goesOn;
}

void StepTasks() {
    // A task may start others, which have then had their step for this frame.
    auto tasks = std::exchange(engine.tasks, {});
    tasks.remove_if([](const auto& step) { return !StepTask(step); });
    engine.tasks.splice(engine.tasks.begin(), tasks);
}

void SendPointerEvent(Application& application, const Input::PointerChanges& changes) {
    // One event a frame: the application reads the state of all fingers at each.
    if (changes.pressed) {
        application.EngineGui(GuiEvent::PointerDown);
    } else if (changes.released) {
        application.EngineGui(GuiEvent::PointerUp);
    } else if (changes.dragged) {
        application.EngineGui(GuiEvent::PointerDrag);
    }
}

void ShowFrame() {
    if (Overlay::HasContent()) {
        Gpu::BeginOverlay();
        Overlay::Draw();
    }
    if (engine.window) {
        engine.window->SetTextField(Overlay::GetTextField());
        engine.window->Present();
    } else {
        Gpu::Present(Screen::GetWidth(), Screen::GetHeight());
    }
    AudioDevice::Update();
    if (const auto hook = engine.frameHook) hook();
}

void WaitForNextFrame(int framesPerSecond, const std::function<void()>& serve) {
    if (Clock::IsVirtual()) return Threads::Idle(Clock::VIRTUAL_FRAME_MILLIS, serve);
    const auto now = static_cast<double>(Clock::UptimeMillis());
    // A late frame is not made up for by hurrying the next ones.
    engine.nextFrameDue = std::max(engine.nextFrameDue + 1000.0 / framesPerSecond, now);
    Threads::Idle(static_cast<int64_t>(engine.nextFrameDue - now), serve);
}

}  // namespace

void Engine::Open(const EngineOptions& options) {
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_HEAP_TOP_BYTES);
    Threads::SetMainThread();
    engine.quitRequested = false;
    engine.display = options.display;
    // An engine opened again starts as the first did: no hook, task or pause is left from the last run.
    engine.frameHook = nullptr;
    engine.tasks.clear();
    engine.paused = false;
    engine.focused = true;
    Input::ReleaseAll();
    Screen::OnWindowOpened(options.width, options.height, options.narrowest);
    if (options.display != Display::None) {
        engine.window = std::make_unique<Window>(options);
        const auto size = engine.window->GetPixelSize();
        Screen::OnWindowResized(size.width, size.height);
    }
    if (options.sound && options.display == Display::Window) AudioDevice::Open();
    Gpu::BeginFrame(Screen::GetWidth(), Screen::GetHeight());
}

void Engine::Close() {
    AudioDevice::Close();
    engine.window.reset();
}

void Engine::Run(Application& application) {
    Start(application);
    while (Step()) {
    }
    Stop();
}

void Engine::Start(Application& application) {
    engine.application = &application;
    engine.frameStart = Clock::UptimeMillis();
    Guarded("start-up", [&] {
        application.EngineAwake();
        application.EngineStart();
        application.EngineFocus(true);
        Scene::Focus(true);
    });
}

bool Engine::Step() {
    if (engine.quitRequested || !engine.application) return false;
    Application& application = *engine.application;
    CountFrame();
    Guarded("a change of focus", [&] { FollowWindow(application); });
    Overlay::Update();
    const auto pointerChanges = Input::Sample(engine.deltaTime);

    Guarded("the update", [&] {
        Gpu::BeginFrame(Screen::GetWidth(), Screen::GetHeight());
        Guarded("the scene's update", [] { Scene::Update(); });
        application.EngineUpdate();
        StepTasks();
        Guarded("the scene's late update", [] { Scene::LateUpdate(); });
        application.EngineLateUpdate();
        CameraList::LateUpdate();
    });
    Guarded("the repaint", [&] {
        application.EnginePreRender();
        CameraList::RenderAll();
        SendPointerEvent(application, pointerChanges);
        application.EngineGui(GuiEvent::Repaint);
    });
    ShowFrame();

    if (engine.quitRequested) return false;
    WaitForNextFrame(GetTargetFrameRate(),
                     [&] { Guarded("a worker's task", [&] { application.EngineServeWorkers(); }); });
    return !engine.quitRequested;
}

void Engine::Stop() {
    engine.quitRequested = true;
    Overlay::CancelAll();
    if (auto* application = std::exchange(engine.application, nullptr)) {
        Guarded("quitting", [&] { application->EngineQuit(); });
        Guarded("quitting", [] { Scene::Quit(); });
    }
    engine.tasks.clear();
    Threads::ParkForever();
}

void Engine::Quit() {
    engine.quitRequested = true;
}

void Engine::RequestQuit() {
    if (!engine.application || engine.application->EngineWantsToQuit()) Quit();
}

bool Engine::IsQuitRequested() {
    return engine.quitRequested;
}

void Engine::RunModal(const std::function<bool()>& done) {
    // Without a window on the desktop or a driver looking at the frames, nothing could ever answer.
    if (!engine.quitRequested && engine.display != Display::Window && !engine.frameHook) {
        Overlay::CancelAll();
        throw std::logic_error("a blocking dialog was opened with no window and no driver to answer it");
    }
    while (!engine.quitRequested) {
        if (engine.window) engine.window->PollEvents();
        Overlay::Update();
        if (done()) return;
        ShowFrame();
        if (done()) return;
        // Workers are not served here: their tasks would run in the middle of whoever opened the dialog.
        WaitForNextFrame(MODAL_FRAME_RATE, nullptr);
    }
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    engine.targetFrameRate = framesPerSecond;
}

int Engine::GetTargetFrameRate() {
    return engine.targetFrameRate > 0 ? engine.targetFrameRate : DEFAULT_FRAME_RATE;
}

int Engine::GetFrameCount() {
    return engine.frameCount;
}

float Engine::GetDeltaTime() {
    return engine.deltaTime;
}

void Engine::StartTask(std::function<bool()> step) {
    if (StepTask(step)) engine.tasks.push_back(std::move(step));
}

void Engine::SetFrameHook(std::function<void()> hook) {
    engine.frameHook = std::move(hook);
}

}  // namespace platform
