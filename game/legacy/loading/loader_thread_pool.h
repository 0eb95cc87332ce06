// The work pool of the threaded resource loader: work starts in the order in which it was queued, on at
// most as many workers as the cap allows. Beside the live pool's operations it counts the work that is
// queued or running and lets the cap be set to any number. It is a pool of its own, so a failed load
// never reaches the live boot pool, and a failure is reported once.
#pragma once

#include <exception>
#include <functional>
#include <list>
#include <mutex>

namespace legacy::loading {

class LoaderThreadPool {
public:
    /// One worker.
    static void SetThreadMin() { SetThreadCount(1); }
    /// A worker for each processor. The count is asked once, on the UI thread.
    static void SetThreadMax();
    /// At most `count` workers, at least one.
    static void SetThreadCount(int count);
    static int GetThreadLimit();

    static void QueueThread(std::function<void()> callback);
    /// True while work is queued or running. After that it throws the first failure once, if there was one.
    static bool IsWork();
    /// The work that is queued or running.
    static int GetWorkCount();

private:
    static void Work();

    static inline std::mutex lock_;
    static inline std::list<std::function<void()>> list_;
    static inline std::exception_ptr exception_;
    static inline int running_ = 0;
    static inline int workers_ = 0;
    static inline int workerLimit_ = 1;
    static inline int threadMax_ = 0;
};

}  // namespace legacy::loading
