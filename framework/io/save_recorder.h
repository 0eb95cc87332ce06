// Schedules saves so that they never fall into the middle of a step of the form stack.
#pragma once

#include <atomic>
#include <mutex>

#include "framework/base/j_thread.h"

namespace framework {

/// A game that wants this derives from it and registers its instance as objectInstance_.
class SaveRecorder {
public:
    virtual ~SaveRecorder() = default;

    /// Null while no recorder is registered.
    static SaveRecorder* GetInstance() { return objectInstance_; }

    /// Saves on the UI thread and waits; unless `immediate`, only reserves the save.
    void SaveGame(bool automatic, bool immediate);

    /// The save lock is re-entrant.
    void Lock();
    /// A forced unlock releases every level and then runs the reserved saves, manual first.
    void Unlock(bool forced = false);
    /// Asks an automatic save on another thread to stop, and waits until it has.
    void CancelAutoSave();

    static inline SaveRecorder* objectInstance_ = nullptr;

protected:
    virtual void OnSaveGame(bool automatic) = 0;

    /// A subclass that saves on a thread of its own names it here for as long as it runs, and has
    /// it watch asCancel_.
    void SetAutoSaveThread(JThread thread);

    std::atomic<bool> asCancel_ = false;

private:
    void SaveNow(bool automatic);
    bool TryLock();
    void RunReservedSave(bool automatic);
    std::atomic<bool>& Reservation(bool automatic) { return saveReserve_[automatic ? 1 : 0]; }

    std::atomic<bool> saveReserve_[2] = {false, false};
    std::recursive_mutex SaveGame_lock;

    std::mutex threadsLock_;  ///< guards the three fields below
    JThread lockThread_;
    int lockThreadCount_ = 0;
    JThread asThread_;
};

}  // namespace framework
