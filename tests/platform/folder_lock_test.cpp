/*
 * Checks that a folder has one lock holder at a time, within a process and between processes. Take
 * gives an empty result while another holder has the folder and throws when the lock file cannot
 * be opened. The tests end holders by move, reset, scope and kill, then call Take again to see
 * whether the folder is free.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/platform/scratch_data_folder.h"

namespace platform {
namespace {

class FolderLockTest : public testing::Test {
protected:
    /// Kills and reaps a process this test started.
    static void End(pid_t child) {
        kill(child, SIGKILL);
        // SIGKILL takes effect asynchronously; waiting makes sure the process is gone, and its
        // lock with it, before the caller tries the folder again.
        waitpid(child, nullptr, 0);
    }

    ScratchDataFolder folder_;
};

TEST_F(FolderLockTest, KeepsTheFolderToOneHolderUntilItLetsGo) {
    auto first = FolderLock::Take(folder_.path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(folder_.path)) << "a second copy in the same process";
    const ScratchDataFolder other;
    EXPECT_TRUE(FolderLock::Take(other.path));

    const FolderLock moved = std::move(*first);
    // Destroys the moved-from lock, which must not release what now belongs to moved.
    first.reset();
    EXPECT_FALSE(FolderLock::Take(folder_.path)) << "the moved lock still holds the folder";
}

TEST_F(FolderLockTest, GoesWithItsProcessHoweverItEnds) {
    // The returned lock is a temporary that dies at the end of this statement, so the next line
    // finds the folder free.
    EXPECT_TRUE(FolderLock::Take(folder_.path));
    EXPECT_TRUE(FolderLock::Take(folder_.path)) << "the file that the last holder left blocks nothing";

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    // The child leaves only through _exit or a signal, so it never returns into the test runner or
    // runs the fixture's destructors on the parent's folder.
    if (holder == 0) {
        const auto lock = FolderLock::Take(folder_.path);
        const char taken = lock ? 1 : 0;
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies before writing makes read return 0
    // instead of blocking for ever.
    close(ready[1]);
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(FolderLock::Take(folder_.path)) << "another process holds it";

    End(holder);
    EXPECT_TRUE(FolderLock::Take(folder_.path)) << "a killed holder keeps nothing";
}

TEST_F(FolderLockTest, IsNotInheritedByAProgramTheHolderStarts) {
    auto lock = FolderLock::Take(folder_.path);
    ASSERT_TRUE(lock);
    pid_t child = 0;
    const char* arguments[] = {"sleep", "60", nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    // The spawned program is still running when the lock goes. Had it inherited a hold on the
    // lock, the Take below would come back empty.
    lock.reset();
    EXPECT_TRUE(FolderLock::Take(folder_.path)) << "the program outlives the holder's lock";
    End(child);
}

TEST_F(FolderLockTest, RefusesAFolderItCannotOpenALockFileIn) {
    EXPECT_THROW(FolderLock::Take(folder_.path + "/missing"), FileError);
}

}  // namespace
}  // namespace platform
