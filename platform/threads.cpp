#include "platform/threads.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/fault.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Lock = std::unique_lock<std::mutex>;
using Condition = std::function<bool()>;

constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();
constexpr auto POLL_INTERVAL = 2ms;
/// How often the virtual clock looks at the processor time of a worker whose turn goes on.
constexpr auto STUCK_CHECK_TIME = 1s;
/// A worker that has used no processor time for this long in its turn waits for something that may
/// never come; far longer than a loaded disk or a name lookup keeps a worker off the processor.
constexpr int64_t DEFAULT_STUCK_MILLIS = 60'000;
constexpr auto PARKING_TIME = 500ms;
constexpr int64_t VIRTUAL_POLL_MILLIS = 10;
/// Keeps frames coming when a worker never stops asking for the main thread.
constexpr int MAX_SERVES_PER_FRAME = 20000;

struct Worker {
    bool parked = true;
    bool finished = false;
    bool retired = false;  ///< never runs again once parked
    /// While parked: what it waits for (null: only the deadline).
    const Condition* condition = nullptr;
    int64_t deadline = 0;
    clockid_t cpuClock = 0;

    bool IsDue() const { return Clock::UptimeMillis() >= deadline || (condition && (*condition)()); }
};

struct Scheduler {
    std::mutex mutex;
    std::condition_variable changed;
    std::list<std::shared_ptr<Worker>> workers;
    std::atomic<std::thread::id> mainThread;
    bool serveRequested = false;
    std::chrono::milliseconds stuckTime{DEFAULT_STUCK_MILLIS};
};

/// Never destroyed: parked workers outlive main().
Scheduler& TheScheduler() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

thread_local Worker* thisWorker = nullptr;

int64_t DeadlineAfter(int64_t millis) {
    return millis < 0 ? NEVER : Clock::UptimeMillis() + millis;
}

int64_t CpuNanos(const Worker& worker) {
    timespec time{};
    clock_gettime(worker.cpuClock, &time);
    return time.tv_sec * 1'000'000'000 + time.tv_nsec;
}

/// Returns once the worker may run: on the virtual clock when the main thread says so.
void WaitForTurn(Worker& worker, Lock& lock) {
    auto& scheduler = TheScheduler();
    while (worker.parked) {
        if (Clock::IsVirtual() || worker.retired) {
            scheduler.changed.wait(lock);
        } else if (worker.IsDue()) {
            worker.parked = false;
        } else if (worker.condition) {
            scheduler.changed.wait_for(lock, POLL_INTERVAL);
        } else {
            scheduler.changed.wait_for(lock,
                                       std::chrono::milliseconds(worker.deadline - Clock::UptimeMillis()));
        }
    }
}

void Park(Worker& worker, const Condition* condition, int64_t deadline, bool wantsMainThread = false) {
    auto& scheduler = TheScheduler();
    Lock lock(scheduler.mutex);
    worker.condition = condition;
    worker.deadline = deadline;
    worker.parked = true;
    scheduler.serveRequested |= wantsMainThread;
    scheduler.changed.notify_all();
    WaitForTurn(worker, lock);
}

/// Virtual clock: waits until the worker parks or ends, in real time however long the machine takes, so
/// that a loaded machine plays the same game as an idle one. Only a worker that stays off the processor
/// for the stuck time is given up: a fault, after which it runs alongside the frames. Takes its own share
/// of the worker, which an ending worker removes from the list meanwhile.
void GiveTurn(std::shared_ptr<Worker> worker, Lock& lock) {
    auto& scheduler = TheScheduler();
    worker->parked = false;
    scheduler.changed.notify_all();
    int64_t cpuNanos = CpuNanos(*worker);
    auto lastWorked = std::chrono::steady_clock::now();
    const auto hasYielded = [&] { return worker->parked || worker->finished; };
    while (!scheduler.changed.wait_for(lock, STUCK_CHECK_TIME, hasYielded)) {
        const auto now = std::chrono::steady_clock::now();
        if (std::exchange(cpuNanos, CpuNanos(*worker)) != cpuNanos) {
            lastWorked = now;
        } else if (now - lastWorked >= scheduler.stuckTime) {
            ReportFault("a worker thread has used no processor time for " +
                        std::to_string(scheduler.stuckTime.count()) +
                        " ms of its turn; the frames go on without it");
            return;
        }
    }
}

/// Virtual clock: runs workers one at a time, oldest first, until none is due.
void RunDueWorkers(Lock& lock) {
    auto& scheduler = TheScheduler();
    while (true) {
        const auto due = std::ranges::find_if(
            scheduler.workers, [](const auto& worker) { return worker->parked && worker->IsDue(); });
        if (due == scheduler.workers.end()) return;
        GiveTurn(*due, lock);
    }
}

void AdvanceVirtualTime(int64_t millis) {
    Lock lock(TheScheduler().mutex);
    RunDueWorkers(lock);
    Clock::Advance(millis);
    RunDueWorkers(lock);
}

void Serve(const std::function<void()>& serve, Lock& lock) {
    TheScheduler().serveRequested = false;
    lock.unlock();
    serve();
    lock.lock();
    TheScheduler().changed.notify_all();
}

void RunWorker(const std::shared_ptr<Worker>& worker, std::function<void()>& work) {
    auto& scheduler = TheScheduler();
    thisWorker = worker.get();
    {
        Lock lock(scheduler.mutex);
        pthread_getcpuclockid(pthread_self(), &worker->cpuClock);
        WaitForTurn(*worker, lock);
    }
    try {
        work();
    } catch (const std::exception& e) {
        ReportFault(std::string("exception in a worker thread: ") + e.what());
    } catch (...) {
        ReportFault("exception in a worker thread");
    }
    work = nullptr;

    const Lock lock(scheduler.mutex);
    worker->finished = true;
    scheduler.workers.remove(worker);
    scheduler.changed.notify_all();
}

}  // namespace

void Threads::Start(std::function<void()> work) {
    auto& scheduler = TheScheduler();
    const auto worker = std::make_shared<Worker>();
    const Lock lock(scheduler.mutex);
    std::thread([worker, work = std::move(work)]() mutable { RunWorker(worker, work); }).detach();
    scheduler.workers.push_back(worker);
}

void Threads::Sleep(int64_t millis) {
    millis = std::max<int64_t>(millis, 0);
    if (thisWorker) {
        // Without a step in virtual time, a worker that yields in a loop would never let a frame run.
        Park(*thisWorker, nullptr, DeadlineAfter(Clock::IsVirtual() ? std::max<int64_t>(millis, 1) : millis));
    } else if (Clock::IsVirtual() && IsMainThread()) {
        AdvanceVirtualTime(millis);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
    }
}

bool Threads::WaitUntil(const std::function<bool()>& condition, int64_t timeoutMillis) {
    const int64_t deadline = DeadlineAfter(timeoutMillis);
    if (!thisWorker && !condition()) Sleep(0);
    while (!condition()) {
        const int64_t left = deadline - Clock::UptimeMillis();
        if (left <= 0) return false;
        if (thisWorker) {
            Park(*thisWorker, &condition, deadline);
        } else {
            Sleep(std::min(left, Clock::IsVirtual() ? VIRTUAL_POLL_MILLIS : POLL_INTERVAL.count()));
        }
    }
    return true;
}

void Threads::AwaitMainThread(const std::function<bool()>& done) {
    if (thisWorker) Park(*thisWorker, &done, NEVER, true);
    WaitUntil(done);
}

void Threads::ForEachAtOnce(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto takeTurns = [&] {
        for (int index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const Lock lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const int helpers = std::min(count, static_cast<int>(std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (int helper = 0; helper < helpers; ++helper) threads.emplace_back(takeTurns);
    takeTurns();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

bool Threads::IsMainThread() {
    const auto mainThread = TheScheduler().mainThread.load();
    return mainThread == std::thread::id() ? !thisWorker : mainThread == std::this_thread::get_id();
}

int Threads::GetWorkerCount() {
    const Lock lock(TheScheduler().mutex);
    return static_cast<int>(TheScheduler().workers.size());
}

int64_t Threads::SetStuckTime(int64_t millis) {
    const Lock lock(TheScheduler().mutex);
    return std::exchange(TheScheduler().stuckTime, std::chrono::milliseconds(millis)).count();
}

void Threads::SetMainThread() {
    TheScheduler().mainThread = std::this_thread::get_id();
}

void Threads::Idle(int64_t millis, const std::function<void()>& serve) {
    auto& scheduler = TheScheduler();
    Lock lock(scheduler.mutex);
    if (Clock::IsVirtual()) {
        Clock::Advance(millis);
        RunDueWorkers(lock);
        for (int i = 0; serve && scheduler.serveRequested && i < MAX_SERVES_PER_FRAME; ++i) {
            Serve(serve, lock);
            RunDueWorkers(lock);
        }
        return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    while (scheduler.changed.wait_until(lock, end, [&] { return serve && scheduler.serveRequested; })) {
        Serve(serve, lock);
        if (std::chrono::steady_clock::now() >= end) return;
    }
}

void Threads::ParkForever() {
    auto& scheduler = TheScheduler();
    Lock lock(scheduler.mutex);
    for (const auto& worker : scheduler.workers) worker->retired = true;
    scheduler.changed.wait_for(lock, PARKING_TIME, [&] {
        return std::ranges::all_of(scheduler.workers, [](const auto& worker) { return worker->parked; });
    });
    scheduler.workers.clear();
}

}  // namespace platform
