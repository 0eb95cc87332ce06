/*
 * Runs queued callbacks on detached workers that share one static list, and every counter is read
 * and changed under the one lock. QueueThread and SetThreadCount start workers while there is room
 * under the cap; each worker takes callbacks from the front until the list is empty, then leaves.
 * Callers poll IsWork, which also delivers the first failure.
 */
#include "game/legacy/loading/loader_thread_pool.h"

#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/base/require.h"
#include "game/shell/thread_pool.h"
#include "platform/threads.h"

namespace legacy::loading {

void LoaderThreadPool::SetThreadMax() {
    std::unique_lock lock(lock_);
    if (threadMax_ == 0) {
        // The lock is released while the UI thread answers, so workers can go on taking and
        // finishing work during the wait.
        lock.unlock();
        const int count = framework::Require(framework::IApplication::GetCurrentApp())
                              .RunOnUiThread(game::CountProcessors, true);
        lock.lock();
        threadMax_ = count;
    }
    workerLimit_ = threadMax_;
}

void LoaderThreadPool::SetThreadCount(int count) {
    const std::lock_guard lock(lock_);
    workerLimit_ = std::max(1, count);
    // Work already queued may use the new room at once.
    for (; workers_ < workerLimit_ && !list_.empty(); ++workers_) platform::Threads::Start(Work);
}

int LoaderThreadPool::GetThreadLimit() {
    const std::lock_guard lock(lock_);
    return workerLimit_;
}

void LoaderThreadPool::QueueThread(std::function<void()> callback) {
    const std::lock_guard lock(lock_);
    list_.push_back(std::move(callback));
    if (workers_ < workerLimit_) {
        // The new worker needs the lock held here, so it cannot lower workers_ before it has been
        // counted.
        platform::Threads::Start(Work);
        ++workers_;
    }
}

bool LoaderThreadPool::IsWork() {
    const std::lock_guard lock(lock_);
    if (workers_ > 0 || !list_.empty()) return true;
    // The exchange clears the stored failure before the throw, so the next call returns false.
    if (exception_) std::rethrow_exception(std::exchange(exception_, nullptr));
    return false;
}

int LoaderThreadPool::GetWorkCount() {
    const std::lock_guard lock(lock_);
    return static_cast<int>(list_.size()) + running_;
}

void LoaderThreadPool::Work() {
    std::unique_lock lock(lock_);
    while (!list_.empty()) {
        const auto callback = std::move(list_.front());
        list_.pop_front();
        ++running_;
        lock.unlock();
        const std::exception_ptr failure = game::RunLogged(callback);
        lock.lock();
        --running_;
        // A callback that succeeds gives null, which leaves the slot open for a later failure.
        if (!exception_) exception_ = failure;
    }
    // This happens under the same lock as the empty test, so QueueThread never counts on a worker
    // that has already decided to leave.
    --workers_;
}

}  // namespace legacy::loading
