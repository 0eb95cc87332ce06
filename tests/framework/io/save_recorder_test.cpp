#include "framework/io/save_recorder.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "tests/support/framework/idle_application.h"
#include "tests/support/framework/scratch_folders.h"

namespace framework {
namespace {

class Recorder : public testing::Test, public SaveRecorder {
protected:
    void OnSaveGame(bool automatic) override {
        saves_ += automatic ? "automatic;" : "manual;";
        if (!automatic && manualSaveFails_) throw IOException("disk full");
    }

    JThread StartRival() {
        JThread rival([this] {
            Lock();
            Unlock();
        });
        rival.Start();
        return rival;
    }

    ScratchFolders folders_;
    IdleApplication app_;
    std::string saves_;
    bool manualSaveFails_ = false;
};

TEST_F(Recorder, RunsReservedSavesOnceAtTheForcedUnlockEvenAfterAFailure) {
    manualSaveFails_ = true;
    Lock();
    SaveGame(true, false);
    SaveGame(false, false);
    EXPECT_EQ(saves_, "");
    Unlock(true);
    Unlock(true);
    EXPECT_EQ(saves_, "manual;automatic;");
}

TEST_F(Recorder, KeepsOtherThreadsOutUntilTheLastLevelIsReleased) {
    Lock();
    Lock();
    const JThread rival = StartRival();
    Unlock();
    JThread::Sleep(50);
    EXPECT_TRUE(rival.IsAlive());
    Unlock();
    rival.Join();
}

TEST_F(Recorder, AFailedImmediateSaveReachesTheCallerAndFreesTheLock) {
    manualSaveFails_ = true;
    EXPECT_THROW(SaveGame(false, true), IOException);
    const JThread rival = StartRival();
    EXPECT_TRUE(app_.Wait([&] { return !rival.IsAlive(); }, 1, 5000));
}

TEST_F(Recorder, AManualSaveWaitsForTheAutomaticOneToStop) {
    JThread autoSave([this] {
        while (!asCancel_) JThread::Sleep(1);
        saves_ += "cancelled;";
        SetAutoSaveThread({});
    });
    SetAutoSaveThread(autoSave);
    autoSave.Start();
    SaveGame(false, true);
    EXPECT_EQ(saves_, "cancelled;manual;");
    autoSave.Join();
}

}  // namespace
}  // namespace framework
