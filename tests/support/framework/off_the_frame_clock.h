#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "framework/app/application.h"

namespace framework {

/// Runs a request that the test makes itself on a thread of its own, serving what it asks of the UI
/// thread. Waiting here in real time keeps the virtual clock, and so the request's time limit, still.
template <typename Request>
void OffTheFrameClock(Request&& request) {
    std::atomic<bool> done = false;
    std::thread thread([&] {
        try {
            request();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        done = true;
    });
    while (!done) {
        IApplication::GetCurrentApp()->ExecuteUIMethods();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread.join();
}

}  // namespace framework
