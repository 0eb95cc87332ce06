/*
 * Carries out saves on the UI thread under a re-entrant lock that belongs to one thread. SaveGame
 * saves at once or sets a flag, and a forced Unlock later runs what was flagged. The mutex
 * threadsLock_ protects only the bookkeeping and is not held during a save.
 */
#include "framework/io/save_recorder.h"

#include <utility>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/require.h"
#include "framework/base/scope_exit.h"
#include "framework/online/orvane_base.h"

namespace framework {

namespace {

constexpr int LOCK_POLL_MILLIS = 10;
constexpr int CANCEL_POLL_MILLIS = 1;
constexpr int NO_TIME_LIMIT = 0;

}  // namespace

void SaveRecorder::SaveGame(bool automatic, bool immediate) {
    const auto request = [this, automatic, immediate] {
        const std::lock_guard lock(SaveGame_lock);
        if (immediate) {
            SaveNow(automatic);
        } else {
            Reservation(automatic) = true;
        }
    };
    Require(IApplication::GetCurrentApp()).RunOnUiThread(request, true);
}

void SaveRecorder::SaveNow(bool automatic) {
    Lock();
    // Releases the level even when OnSaveGame throws.
    const ScopeExit unlock([this] { Unlock(); });
    if (!automatic) CancelAutoSave();
    OrvaneBase& service = OrvaneBase::GetInstance();
    service.OnSaveGameBegin();
    OnSaveGame(automatic);
    service.OnSaveGameEnd();
}

void SaveRecorder::Lock() {
    while (!TryLock()) {
        try {
            JThread::Sleep(LOCK_POLL_MILLIS);
        } catch (const ThreadInterruptedException&) {
            // The caller relies on holding the lock when this returns.
        }
    }
}

bool SaveRecorder::TryLock() {
    const std::lock_guard lock(threadsLock_);
    // The owner may enter again: a second Lock raises the count to 2 and needs a second Unlock.
    if (lockThreadCount_ > 0 && !JThread::IsCurrentThread(lockThread_)) return false;
    lockThread_ = JThread::CurrentThread();
    ++lockThreadCount_;
    return true;
}

void SaveRecorder::Unlock(bool forced) {
    {
        const std::lock_guard lock(threadsLock_);
        if (--lockThreadCount_ <= 0 || forced) {
            lockThread_ = JThread();
            lockThreadCount_ = 0;
        }
    }
    // Stays outside the block above, because a save takes threadsLock_ again in TryLock and a
    // std::mutex is not re-entrant.
    if (!forced) return;
    RunReservedSave(false);
    RunReservedSave(true);
}

void SaveRecorder::RunReservedSave(bool automatic) {
    // Cleared before the save, so a reservation made while it runs is kept for the next forced
    // unlock.
    if (!Reservation(automatic).exchange(false)) return;
    try {
        SaveGame(automatic, true);
    } catch (const std::exception& error) {
        Log::Info(error);
    }
}

void SaveRecorder::CancelAutoSave() {
    const auto stopped = [this] {
        const std::lock_guard lock(threadsLock_);
        return !asThread_;
    };
    asCancel_ = true;
    Require(IApplication::GetCurrentApp()).Wait(stopped, CANCEL_POLL_MILLIS, NO_TIME_LIMIT);
    // Lowered only after the thread is gone, so the next automatic save starts without a pending
    // cancel.
    asCancel_ = false;
}

void SaveRecorder::SetAutoSaveThread(JThread thread) {
    const std::lock_guard lock(threadsLock_);
    asThread_ = std::move(thread);
}

}  // namespace framework
