// The hands on the game: runs it frame by frame and plays input into it as a player would. Each action
// returns once the game has reacted and drawn the result. Positions are logical pixels.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "tools/drive/screen_reader.h"
#include "tools/drive/task.h"

namespace drive {

/// Fails the command that is running; the script goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr int WAIT_LIMIT_FRAMES = 2000;

    explicit Driver(uint32_t seed) : random_(seed) {}

    /// Starts `application` in the open engine, calls `play` after its first frame and stops it when that
    /// has finished.
    void Run(platform::Application& application, const std::function<Task<>()>& play);
    /// The game has quit by itself; from then on no frame is waited for.
    bool HasEnded() const { return ended_; }
    /// Frames so far, those of blocking dialogs included.
    int64_t GetFrames() const { return frames_; }
    /// From 0 to `bound` - 1; apart from the game's own chance.
    int Random(int bound) { return static_cast<int>(random_() % bound); }
    /// Hands `record` the wall time of each following frame, GL finished, leaving out the driver's own work
    /// between frames; null stops it.
    void TimeFrames(std::function<void(double milliseconds)> record);

    Task<> Wait(int frames);
    /// False when `condition` has not come true within `limit` frames.
    Task<bool> WaitUntil(std::function<bool()> condition, int limit = WAIT_LIMIT_FRAMES);
    /// Throws CommandError when no drawn text comes to contain `part`.
    Task<> WaitText(std::string part);

    Task<> Down(PointF at);
    Task<> Move(PointF to);
    Task<> Up();
    Task<> Tap(PointF at);
    /// Throws CommandError when no such text is on the screen.
    Task<> TapText(std::string part);
    Task<> Wheel(int notches);
    Task<> Key(platform::KeyCode key);
    /// Fills and confirms the open text panel; throws CommandError when there is none.
    Task<> Type(std::string text);

private:
    struct NextFrame {
        bool await_ready() const { return driver.ended_; }
        void await_suspend(std::coroutine_handle<> task) { driver.waiting_ = task; }
        void await_resume() {}

        Driver& driver;
    };

    void ResumeWaiting();
    Task<> Settle();
    void CheckLanguage() const;

    std::mt19937 random_;
    std::function<void(double)> recordFrameTime_;
    std::chrono::steady_clock::time_point frameStart_;
    std::coroutine_handle<> waiting_;
    std::atomic<int64_t> frames_ = 0;
    std::atomic<bool> ended_ = false;
    std::vector<std::string> typed_;  ///< the player's own words, which may be in any language
};

/// While it lives, a frame that has not returned after `limit` of wall time ends the run as failed: a game
/// stuck inside one frame would otherwise hang the run, as no command gets to look at it.
class FrameWatchdog {
public:
    FrameWatchdog(const Driver& driver, std::chrono::seconds limit);

private:
    std::jthread thread_;
};

}  // namespace drive
