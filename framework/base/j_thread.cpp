/*
 * Runs work on platform threads and lets handles wait for it or interrupt it. Handles and the
 * running thread share one State, whose atomic flags carry all signals between them. Each thread
 * finds its own State through a thread-local pointer, which Sleep and CurrentThread rely on.
 */
#include "framework/base/j_thread.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "framework/base/exceptions.h"
#include "framework/base/require.h"
#include "platform/fault.h"
#include "platform/threads.h"

namespace framework {

struct JThread::State {
    std::function<void()> work;
    bool interruptible = false;  ///< the sleeps of a thread that was not started here run their full time
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    std::atomic<bool> interrupted = false;

    void RunWork() {
        try {
            // What the work holds is released with it, even when that includes this thread's handle.
            std::exchange(work, nullptr)();
        } catch (const ThreadInterruptedException&) {
            // Being interrupted is an ordinary way to end.
        } catch (const std::exception& error) {
            platform::ReportFault("a worker thread failed: " + DescribeException(error));
        }
        // Set after the work has been released and its exceptions handled, since Join returns as
        // soon as it sees this.
        finished = true;
    }
};

JThread::JThread(std::function<void()> start) : thread_(std::make_shared<State>()) {
    thread_->work = std::move(start);
    thread_->interruptible = true;
}

JThread::JThread(std::shared_ptr<JRunnable> target)
    : JThread([target = std::move(target)] { Require(target).Run(); }) {}

void JThread::Start() {
    if (!thread_) return;
    // Test and set are one step, so of two simultaneous calls only one starts the thread.
    if (thread_->started.exchange(true)) throw InvalidOperationException("the thread was already started");
    platform::Threads::Start([state = thread_] {
        // Must come before the work, or Sleep and CurrentThread inside it would not find this
        // State.
        CurrentState() = state;
        state->RunWork();
    });
}

void JThread::Interrupt() {
    if (thread_) thread_->interrupted = true;
}

bool JThread::IsAlive() const {
    return thread_ && thread_->started && !thread_->finished;
}

void JThread::Join() const {
    if (IsAlive()) platform::Threads::WaitUntil([state = thread_] { return state->finished.load(); });
}

void JThread::Sleep(int64_t millis) {
    const int duration = std::max(static_cast<int>(millis), 0);
    const auto state = CurrentState();
    if (state && state->interruptible && duration > 0) {
        // Ends early once the flag is set, also when that happened before the sleep began.
        platform::Threads::WaitUntil([state] { return state->interrupted.load(); }, duration);
    } else {
        platform::Threads::Sleep(duration);
    }
    // Clears the flag, so one Interrupt ends one sleep. A zero-length sleep, such as Yield, tests
    // it too.
    if (state && state->interrupted.exchange(false))
        throw ThreadInterruptedException("the sleep was interrupted");
}

JThread JThread::CurrentThread() {
    auto& state = CurrentState();
    if (!state) {
        // A thread not started by this class gets its State on first request, and later calls
        // return an equal handle.
        state = std::make_shared<State>();
        state->started = true;
    }
    JThread thread;
    thread.thread_ = state;
    return thread;
}

std::shared_ptr<JThread::State>& JThread::CurrentState() {
    thread_local std::shared_ptr<State> state;
    return state;
}

}  // namespace framework
