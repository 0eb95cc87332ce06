/*
 * Runs queued callables in the order they were added, one per call, with the mutex guarding only
 * the deque.
 */
#include "framework/app/task_queue.h"

namespace framework {

std::shared_ptr<MethodTask> TaskQueue::Add(std::function<void()> method) {
    auto task = std::make_shared<MethodTask>();
    task->method = std::move(method);
    const std::lock_guard guard(lock_);
    tasks_.push_back(task);
    return task;
}

std::shared_ptr<MethodTask> TaskQueue::RunNext() {
    std::shared_ptr<MethodTask> task;
    {
        const std::lock_guard guard(lock_);
        if (tasks_.empty()) return nullptr;
        task = std::move(tasks_.front());
        tasks_.pop_front();
    }
    try {
        task->method();
    } catch (...) {
        task->error = std::current_exception();
    }
    // Set after any error is stored, so a thread that reads true can also read the error.
    task->finished = true;
    return task;
}

}  // namespace framework
