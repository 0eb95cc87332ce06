// IApplication: running work on the UI thread, and waiting on it.
#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "platform/threads.h"

namespace framework {
namespace {

// Upper bound for one pause in Sleep, so surface layout is still adjusted about every 50 ms while
// the caller is blocked.
constexpr int64_t SLEEP_SLICE_MILLIS = 50;

// Only exceptions derived from std::exception are logged; one of another type passes through to
// the caller.
void LogFailure(const char* where, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Info(where + DescribeException(e));
    }
}

void AdjustLayout() {
    if (SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager())
        surfaces->AdjustSurfaceLayout();
}

}  // namespace

bool IApplication::CheckUiThread() const {
    if (!created_) {
        Log::Println(
            "アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか"
            "？");
    }
    return uiThread_.load() == std::this_thread::get_id();
}

// On the UI thread the work runs at once, since a queued task would wait for the very thread that
// has to drain the queue. From other threads it is queued for ExecuteUIMethods. A caller that does
// not wait never sees the failure, which is then only logged.
void IApplication::RunTask(std::function<void()> start, bool wait) {
    if (CheckUiThread()) {
        try {
            start();
        } catch (const std::exception&) {
            LogFailure("RunOnUiThread:", std::current_exception());
            if (wait) throw;
        }
        return;
    }
    const auto task = uiMethodTasks_.Add(std::move(start));
    if (!wait) return;
    platform::Threads::AwaitMainThread([&] { return task->finished.load(); });
    // The error is read only after `finished` is seen true, and is raised again on the thread that
    // asked for the work.
    if (task->error) std::rethrow_exception(task->error);
}

void IApplication::ExecuteUIMethods() {
    while (const auto task = uiMethodTasks_.RunNext()) {
        if (task->error) LogFailure("ExecuteUIMethods:", task->error);
    }
}

bool IApplication::RunOnUpdate(std::function<void()> start) {
    if (!update_) {
        updateMethodTasks_.Add(std::move(start));
        return false;
    }
    start();
    return true;
}

void IApplication::ExecuteUpdateMethods() {
    while (const auto task = updateMethodTasks_.RunNext()) {
        if (!task->error) continue;
        LogFailure("ExecuteUpdateMethods:", task->error);
        // Rethrowing leaves the loop, so tasks behind the failed one stay queued for a later call.
        // ExecuteUIMethods, in contrast, logs the failure and carries on.
        std::rethrow_exception(task->error);
    }
}

void IApplication::Sleep(int64_t ms) {
    const int64_t begin = JSystem::CurrentTimeMillis();
    // A clock set back below `begin` ends the sleep instead of prolonging it. Slices are not
    // shortened at the end: Sleep(60) starts passes at about 0 and 50 ms and returns near 100.
    for (int64_t now = begin; now >= begin && now - begin <= ms; now = JSystem::CurrentTimeMillis()) {
        try {
            AdjustLayout();
        } catch (const std::exception& e) {
            Log::Info(e);
        }
        // Layout time counts towards the slice: 20 ms of work leaves a pause of 30, and 70 ms
        // leaves 0.
        const int64_t spent = JSystem::CurrentTimeMillis() - now;
        platform::Threads::Sleep(std::clamp<int64_t>(SLEEP_SLICE_MILLIS - spent, 0, SLEEP_SLICE_MILLIS));
    }
}

// Gives true once the condition holds and false on a timeout; a timeout of 0 or less waits without
// limit. The condition is tested before the clock, so it is tried at least once.
bool IApplication::Wait(const WaitMethod& wait, int64_t interval, int64_t timeout) {
    const bool onUiThread = CheckUiThread();
    const ScopeExit done([&] {
        if (onUiThread) isWaiting_ = false;
    });
    const int64_t begin = JSystem::CurrentTimeMillis();
    while (!wait()) {
        if (timeout > 0 && JSystem::CurrentTimeMillis() - begin > timeout) return false;
        if (onUiThread) {
            // Set again in each round, because a nested Wait started by a queued task clears the
            // flag when it leaves.
            isWaiting_ = true;
            // The blocked UI thread drains its own queue here; otherwise a worker waiting in
            // RunTask could never finish, nor could a condition that depends on it.
            ExecuteUIMethods();
            AdjustLayout();
        }
        // Never a pure spin: on the virtual clock, time and the workers move on only during a sleep.
        JThread::Sleep(std::max<int64_t>(interval, 1));
    }
    return true;
}

}  // namespace framework
