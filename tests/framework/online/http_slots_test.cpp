// The client's per-thread slots and the error state that other threads read.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/online/http.h"

namespace framework {
namespace {

constexpr const char* DOWN = "http://127.0.0.1:9/x.php";

// Leaves a connection error in the calling thread's slot. The exception is swallowed because it
// would otherwise end the process when it left the thread.
void FailOnce() {
    try {
        Http::Connect(DOWN, std::nullopt, true);
    } catch (const std::exception&) {
    }
}

TEST(HttpSlots, LendAFinishedRequestsErrorToAThreadWithoutOneAndKeepTwentyIdleSlots) {
    std::thread worker(FailOnce);
    worker.join();
    std::thread([] {
        EXPECT_EQ(Http::GetErrorCode(), HttpObject::ERROR_CONNECTION) << "this thread made no request";
        EXPECT_NE(Http::GetErrorUrl().find("x.php?_ts="), std::string::npos);
    }).join();

    // Each thread is joined before the next begins, so their slots fall idle one by one, five more
    // than may be kept.
    for (int i = 0; i < Http::MAX_IDLE_SLOTS + 5; ++i) std::thread(FailOnce).join();
    EXPECT_EQ(Http::GetSlotCount(), Http::MAX_IDLE_SLOTS);
}

}  // namespace
}  // namespace framework
