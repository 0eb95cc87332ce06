/*
 * Checks that a thread knows itself, can be interrupted, and reports what escapes it.
 */
#include <gtest/gtest.h>
#include <atomic>

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "platform/fault.h"

namespace framework {
namespace {

TEST(JThread, KnowsWhichThreadIsRunning) {
    // Written by the worker and read only after Join, so it needs no lock.
    JThread seenInside;
    JThread worker([&] { seenInside = JThread::CurrentThread(); });
    worker.Start();
    worker.Join();
    EXPECT_EQ(seenInside, worker);
    EXPECT_FALSE(worker.IsAlive());
    EXPECT_FALSE(JThread::IsCurrentThread(worker));
    EXPECT_FALSE(JThread::IsCurrentThread(JThread()));
    EXPECT_TRUE(JThread::IsCurrentThread(JThread::CurrentThread()));
    EXPECT_THROW(worker.Start(), InvalidOperationException);
}

TEST(JThread, InterruptEndsOneSleep) {
    std::atomic<bool> sleptAgain = false;
    JThread worker([&] {
        EXPECT_THROW(JThread::Sleep(60'000), ThreadInterruptedException);
        // Must run to its end: the interrupt was used up by the first sleep.
        JThread::Sleep(1);
        sleptAgain = true;
    });
    worker.Start();
    // Gives the worker time to fall asleep before it is interrupted.
    JThread::Sleep(20);
    worker.Interrupt();
    worker.Join();
    EXPECT_TRUE(sleptAgain);
}

TEST(JThread, ReportsAnEscapedExceptionAsAFault) {
    JThread worker([] { throw IOException("lost"); });
    worker.Start();
    worker.Join();
    EXPECT_EQ(platform::ReportedFaults().size(), 1U);
}

}  // namespace
}  // namespace framework
