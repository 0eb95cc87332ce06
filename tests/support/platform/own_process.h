// A test of a state that lasts as long as the process, such as a worker that runs until the end or a
// set-up done once per run: its body runs in a new start of the test program, so that every run of the
// test, the second of a repeat included, begins where a player's start of the game begins.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace test {

/// Runs `body` in a start of the test program of its own; its failures are told in that start's output
/// and fail the test.
inline void InAProcessOfItsOwn(const std::function<void()>& body) {
    const auto run = [&body] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            body();
        }
        for (int i = 0; i < failures.size(); ++i) {
            const testing::TestPartResult& failure = failures.GetTestPartResult(i);
            std::fprintf(stderr, "%s:%d: %s\n", failure.file_name() ? failure.file_name() : "?",
                         failure.line_number(), failure.message());
        }
        std::_Exit(failures.size() == 0 ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

}  // namespace test
