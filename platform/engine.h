#pragma once

// The frame loop: it owns the window and calls one Application at fixed points of every frame.

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class GuiEvent { PointerDown, PointerUp, PointerDrag, Repaint };

/// What the engine calls, always on the main thread. One frame is: focus and pause changes, EngineUpdate,
/// the per-frame tasks, EngineLateUpdate, EnginePreRender, the off-screen cameras, the pointer events and
/// one repaint.
class Application {
public:
    virtual ~Application() = default;

    virtual void EngineAwake() {}
    virtual void EngineStart() {}
    virtual void EngineUpdate() {}
    virtual void EngineLateUpdate() {}
    virtual void EnginePreRender() {}
    virtual void EngineGui(GuiEvent /*event*/) {}
    virtual void EnginePause(bool /*paused*/) {}
    virtual void EngineFocus(bool /*focused*/) {}
    virtual void EngineQuit() {}
    /// The player asks to quit, as by closing the window. False when the application would rather ask the
    /// player first; it then quits by itself if told to.
    virtual bool EngineWantsToQuit() { return true; }
    /// Between frames, when a worker waits in Threads::AwaitMainThread: run the work queued for this thread.
    virtual void EngineServeWorkers() {}
};

enum class Display {
    Window,     ///< a resizable desktop window
    Offscreen,  ///< real GL, no display needed
    None,       ///< no GL at all: everything is drawn, nothing is rasterised
};

/// A shape, width to height.
struct AspectRatio {
    int width = 0;
    int height = 0;
};

struct EngineOptions {
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    std::string title = "Persio";
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    /// The player cannot make the window smaller.
    int minWidth = 240;
    int minHeight = 240;
    /// The narrowest picture that the application lays out: a narrower window shows the picture in this
    /// shape, with bars above and below. Without it the picture takes the window's shape.
    std::optional<AspectRatio> narrowest;
    Display display = Display::Window;
    /// Without it, or without a sound device, sounds keep their states silently.
    bool sound = true;
};

class Engine {
public:
    /// major.minor.patch; callers switch features on it.
    static constexpr const char* VERSION = "5.6.0";

    /// Makes the calling thread the main thread and opens display, GPU back end and sound.
    /// Throws std::runtime_error with one line for the player when there is no display.
    static void Open(const EngineOptions& options);
    static void Close();

    /// Start, Step until a quit is requested, Stop.
    static void Run(Application& application);
    /// Wakes and starts the application and gives it the focus.
    static void Start(Application& application);
    /// Runs one frame, then waits for the next one to be due. False once a quit is requested.
    static bool Step();
    /// Calls the quit hook, drops the per-frame tasks and parks the workers for good.
    static void Stop();

    /// The loop ends after the current frame; an open dialog or panel is cancelled.
    static void Quit();
    /// The player's wish to quit: quits unless the application would rather ask first.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Runs frames of the overlay alone, over the last picture, until `done` or a quit request. Throws
    /// std::logic_error, with the overlay cancelled, when there is neither a desktop window nor a frame hook.
    static void RunModal(const std::function<bool()>& done);

    /// 0 or less: the default of 60.
    static void SetTargetFrameRate(int framesPerSecond);
    static int GetTargetFrameRate();
    /// Frames the application has run; frames of a modal loop do not count.
    static int GetFrameCount();
    /// Seconds between the starts of the last two frames.
    static float GetDeltaTime();

    /// `step` runs once now and then once per frame for as long as it answers true.
    static void StartTask(std::function<bool()> step);

    /// Called when a frame is completely drawn, overlay included, and can be read back; also for every
    /// frame of a modal loop. This is where a driver looks at the game and injects input.
    static void SetFrameHook(std::function<void()> hook);
};

}  // namespace platform
