// The game's server-set clock.
#include "online/maker/clock_time.h"

#include <gtest/gtest.h>

#include "framework/base/j_thread.h"
#include "tests/support/platform/own_process.h"

namespace online::maker {
namespace {

constexpr int64_t SERVER_TIME = 1800000000000;
constexpr int LONG_STEP = 100000000;  ///< the worker sleeps through the rest of the test

// The clock and its worker last as long as the process: each run of the test has a process of its own.
TEST(GameClock, RunsOnFromTheTimeItWasGivenAndSkipsJumps) {
    test::InAProcessOfItsOwn([] {
        EXPECT_EQ(ClockTime::GetTime(), -1);
        ClockTime::SetTime(SERVER_TIME);
        framework::JThread::Sleep(300);
        EXPECT_GE(ClockTime::GetTime(), SERVER_TIME + 100) << "about 10 ms a step";
        EXPECT_LE(ClockTime::GetTime(), SERVER_TIME + 2000);

        ClockTime::SetTime(0, LONG_STEP);
        framework::JThread::Sleep(100);
        ClockTime::SetTime(SERVER_TIME, LONG_STEP);
        const struct {
            int64_t elapsed, time;
        } steps[] = {{5, SERVER_TIME + 5},
                     {-1, SERVER_TIME + 5},
                     {LONG_STEP + 1000, SERVER_TIME + 5},
                     {LONG_STEP + 999, SERVER_TIME + 5 + LONG_STEP + 999}};
        for (const auto& step : steps) {
            ClockTime::GetInstance().Advance(step.elapsed);
            EXPECT_EQ(ClockTime::GetTime(), step.time) << step.elapsed;
        }
    });
}

}  // namespace
}  // namespace online::maker
