#pragma once

// Worker threads that cooperate with the frame loop and the clock.
//
// On the real clock these are plain threads. On the virtual clock they run one at a time, between frames
// or while the main thread waits, each until it ends or waits here, however long that takes in real time;
// time stands still meanwhile, so a run repeats exactly whatever the machine's load. Workers should
// therefore wait through this class, not on condition variables: one that waits elsewhere without using
// the processor for the stuck time is reported as a fault and left to run beside the frames.

#include <cstdint>
#include <functional>

namespace platform {

class Threads {
public:
    static constexpr int64_t NO_TIMEOUT = -1;

    /// Starts a detached worker. An exception that escapes `work` is reported as a fault.
    static void Start(std::function<void()> work);

    /// Any thread; follows Clock.
    static void Sleep(int64_t millis);
    /// Any thread: blocks until `condition` holds (true) or the time is up (false). The condition may be
    /// tested on another thread and must not block or call back into this class: read atomics in it.
    static bool WaitUntil(const std::function<bool()>& condition, int64_t timeoutMillis = NO_TIMEOUT);
    /// For a worker that has queued work for the main thread: like WaitUntil, and has the engine call
    /// Application::EngineServeWorkers without waiting for the next frame.
    static void AwaitMainThread(const std::function<bool()>& done);

    /// Any thread: calls `work` for 0 up to `count` spread over the cores, and returns once every call has.
    /// The calls run at once on any clock, so each must touch nothing that another does and must not wait
    /// through this class. The first exception is thrown on once all have ended.
    static void ForEachAtOnce(int count, const std::function<void(int)>& work);

    /// The main thread is the one that opened the engine; until then, any thread not started here.
    static bool IsMainThread();
    static int GetWorkerCount();

    /// How long a worker may use no processor time in its turn on the virtual clock before it is taken as
    /// stuck; a minute unless changed. Gives the time it replaces.
    static int64_t SetStuckTime(int64_t millis);

    // For the engine.
    static void SetMainThread();
    /// Passes the time between two frames, calling `serve` (if any) when a worker asks for the main thread.
    /// On the virtual clock it runs the workers until all of them wait for a later time.
    static void Idle(int64_t millis, const std::function<void()>& serve);
    /// Lets running workers reach their next wait and never wakes them again.
    static void ParkForever();
};

}  // namespace platform
