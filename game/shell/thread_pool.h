// Background work, started in the order in which it was queued, on one worker or on one for each processor.
// Safe from any thread.
#pragma once

#include <exception>
#include <functional>
#include <list>
#include <mutex>

#include "game/forward.h"

namespace game {

/// The device's processors, at least one. Logs the count, and shows it in a debug build; it needs the UI
/// thread for that.
int CountProcessors();
/// Runs one piece of work, and answers with what it threw, which is logged, or with null.
std::exception_ptr RunLogged(const std::function<void()>& work);

class ThreadPool {
public:
    /// One worker, as at the start.
    static void SetThreadMin();
    /// A worker for each processor.
    static void SetThreadMax();

    static bool QueueThread(std::function<void()> callback);
    /// True while work is queued or running. After that it throws the first failure, if there ever was one.
    static bool IsWork();

private:
    static void Work();

    static inline std::mutex lock_;
    static inline std::list<std::function<void()>> list_;
    static inline std::exception_ptr exception_;
    static inline int workers_ = 0;
    static inline int workerLimit_ = 1;
    static inline int threadMax_ = 0;
};

}  // namespace game
