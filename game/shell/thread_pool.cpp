/*
 * Runs queued callbacks on workers that each take the front of the list until it is empty and then
 * end. The static state is shared under one lock, which is let go while a callback runs or the
 * processors are counted.
 */
#include "game/shell/thread_pool.h"

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/base/require.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "platform/threads.h"

namespace game {

int CountProcessors() {
    constexpr int SHORT_TOAST = 0;
    const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const std::string text = "processorCount = " + std::to_string(count);
    Log::Println(text);
    if (Config::DEBUG) OrvanePlugin::ShowToast(text, SHORT_TOAST);
    return count;
}

std::exception_ptr RunLogged(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Info(e);
        return std::current_exception();
    }
    return nullptr;
}

void ThreadPool::SetThreadMin() {
    const std::lock_guard lock(lock_);
    // Workers already running are not stopped; the limit is read when work is queued.
    workerLimit_ = 1;
}

void ThreadPool::SetThreadMax() {
    std::unique_lock lock(lock_);
    if (threadMax_ == 0) {
        // The lock is not held while waiting for the UI thread, which may want it itself.
        lock.unlock();
        const int count = Require(IApplication::GetCurrentApp()).RunOnUiThread(CountProcessors, true);
        lock.lock();
        threadMax_ = count;
    }
    workerLimit_ = threadMax_;
}

bool ThreadPool::QueueThread(std::function<void()> callback) {
    const std::lock_guard lock(lock_);
    if (workers_ < workerLimit_) {
        // The new worker waits for the lock held here, so it cannot find the list empty before the
        // callback is in it.
        platform::Threads::Start(Work);
        ++workers_;
    }
    list_.push_back(std::move(callback));
    return true;
}

bool ThreadPool::IsWork() {
    const std::lock_guard lock(lock_);
    if (workers_ > 0) return true;
    if (exception_) std::rethrow_exception(exception_);
    return false;
}

void ThreadPool::Work() {
    std::unique_lock lock(lock_);
    while (!list_.empty()) {
        const auto callback = std::move(list_.front());
        list_.pop_front();
        lock.unlock();
        const std::exception_ptr failure = RunLogged(callback);
        lock.lock();
        if (!exception_) exception_ = failure;
    }
    --workers_;
}

}  // namespace game
