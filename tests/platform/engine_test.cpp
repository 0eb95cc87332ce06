#include "platform/engine.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/threads.h"

namespace platform {
namespace {

struct Recorder : Application {
    void EngineAwake() override { log += "awake "; }
    void EngineStart() override { log += "start "; }
    void EngineUpdate() override { log += "update "; }
    void EngineLateUpdate() override { log += "late "; }
    void EnginePreRender() override { log += "pre "; }
    void EngineGui(GuiEvent) override { log += "gui "; }
    void EngineQuit() override { log += "quit"; }
    void EngineServeWorkers() override { ++served; }

    std::string log;
    std::atomic<int> served = 0;
};

class EngineTest : public testing::Test {
protected:
    void Start(bool virtualClock) {
        if (virtualClock) Clock::UseVirtual(1);
        Engine::Open({.display = Display::None});
        Engine::Start(app_);
    }

    /// A worker that needs the main thread many times over, as a loader does.
    void StartLoader() {
        Threads::Start([this] {
            for (int i = 1; i <= 20; ++i) Threads::AwaitMainThread([&] { return app_.served >= i; });
            loaded_ = true;
        });
    }

    Recorder app_;
    std::atomic<bool> loaded_ = false;
};

TEST_F(EngineTest, CallsTheHooksInOrderAndStepsTasksUntilTheyEnd) {
    Start(true);
    Engine::StartTask([this, steps = 0]() mutable {
        app_.log += "task ";
        return ++steps < 2;
    });
    EXPECT_TRUE(Engine::Step());
    Engine::SetFrameHook(Engine::Quit);
    EXPECT_FALSE(Engine::Step());
    Engine::Stop();
    EXPECT_EQ(app_.log, "awake start task update task late pre gui update late pre gui quit");
}

TEST_F(EngineTest, AnExceptionInATaskOrAWorkerIsAFault) {
    Start(true);
    Engine::StartTask([]() -> bool { throw std::runtime_error("task"); });
    Threads::Start([] { throw std::runtime_error("worker"); });
    EXPECT_TRUE(Engine::Step());
    EXPECT_EQ(ReportedFaults().size(), 2u);
}

TEST(ForEachAtOnce, CallsEveryIndexOnceAndThrowsOnlyAfterAllHaveEnded) {
    constexpr int COUNT = 100;
    std::vector<std::atomic<int>> calls(COUNT);
    const auto work = [&](int index) {
        ++calls[index];
        if (index == 3) throw std::runtime_error("bad picture");
    };
    EXPECT_THROW(Threads::ForEachAtOnce(COUNT, work), std::runtime_error);
    for (int index = 0; index < COUNT; ++index) EXPECT_EQ(calls[index], 1) << index;
    EXPECT_NO_THROW(Threads::ForEachAtOnce(0, work));
}

TEST_F(EngineTest, VirtualTimeStandsStillWhileAWorkerWorks) {
    Start(true);
    Threads::Start([] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
    StartLoader();
    Engine::Step();
    EXPECT_TRUE(loaded_);
    EXPECT_EQ(Threads::GetWorkerCount(), 0);
    EXPECT_EQ(Clock::UptimeMillis(), 50);
}

// A loaded machine can keep a worker off the processor for seconds, waiting for the disk or for helpers it
// has handed work to; the frames wait for it all the same, so a slow worker plays the same game as a fast
// one. The slow one sleeps through more than one look at its processor time.
TEST_F(EngineTest, FramesWaitForASlowWorkerAsForAFastOne) {
    Start(true);
    static std::vector<int64_t> seen;
    seen.clear();
    for (const auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(2500)}) {
        Threads::Start([delay] {
            for (int turn = 0; turn < 3; ++turn) {
                if (turn == 0) std::this_thread::sleep_for(delay);
                seen.push_back(Clock::UptimeMillis());
                Threads::Sleep(100);
            }
        });
        for (int i = 0; i < 5; ++i) Engine::Step();
    }
    EXPECT_THAT(seen, testing::ElementsAre(50, 150, 250, 300, 400, 500));
    EXPECT_THAT(ReportedFaults(), testing::IsEmpty());
}

// A worker that waits outside this class for what never comes would hold the frames for ever.
TEST_F(EngineTest, AWorkerOffTheProcessorForTheStuckTimeIsAFaultAndTheFramesGoOn) {
    Start(true);
    const int64_t stuckTime = Threads::SetStuckTime(200);
    static std::mutex held;
    static std::atomic<bool> ended = false;
    held.lock();
    Threads::Start([] {
        const std::lock_guard wait(held);
        ended = true;
    });
    const int64_t start = Clock::UptimeMillis();
    Engine::Step();
    EXPECT_THAT(ReportedFaults(), testing::ElementsAre(testing::HasSubstr("no processor time for 200 ms")));
    EXPECT_EQ(Clock::UptimeMillis(), start + 50);
    held.unlock();
    while (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Threads::SetStuckTime(stuckTime);
}

TEST_F(EngineTest, SleepingWorkersWakeByVirtualTimeAndNeverAfterTheEnd) {
    Start(true);
    static std::string order;
    order.clear();
    for (const int millis : {100, 50}) {
        Threads::Start([millis] {
            for (;; Threads::Sleep(millis)) order += millis == 100 ? 'a' : 'b';
        });
    }
    for (int i = 0; i < 3; ++i) Engine::Step();
    Engine::Stop();
    Threads::Sleep(1000);
    EXPECT_EQ(order, "abbab");
}

// Once a process turns the clock virtual it stays so, so real time is measured in a process of its own.
TEST_F(EngineTest, RealFramesKeepTheirRateAndServeWorkersInBetween) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Start(false);
            Engine::SetTargetFrameRate(10);
            StartLoader();
            const int64_t start = Clock::UptimeMillis();
            while (!loaded_ || Engine::GetFrameCount() < 4) Engine::Step();
            const int64_t took = Clock::UptimeMillis() - start;
            const int frames = Engine::GetFrameCount();
            std::fprintf(stderr, "%d frames in %lld ms\n", frames, static_cast<long long>(took));
            std::_Exit(took >= 290 && frames < 20 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
