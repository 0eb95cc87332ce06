// Work that waits for the UI thread. Any thread may add to the queue.
#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace framework {

struct MethodTask {
    std::function<void()> method;
    std::exception_ptr error;            ///< what the method threw
    std::atomic<bool> finished = false;  ///< publishes the error and whatever the method wrote
};

class TaskQueue {
public:
    std::shared_ptr<MethodTask> Add(std::function<void()> method);
    /// Runs the oldest task, outside the lock so that it may add more. Null when there was none.
    std::shared_ptr<MethodTask> RunNext();

private:
    std::mutex lock_;
    std::deque<std::shared_ptr<MethodTask>> tasks_;
};

}  // namespace framework
