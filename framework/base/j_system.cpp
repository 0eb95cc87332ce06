/*
 * Passes time, memory and device requests on to the runtime and the platform layer.
 */
#include "framework/base/j_system.h"

#include "framework/base/j_runtime.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace framework {

int64_t JSystem::CurrentTimeMillis() {
    return platform::Clock::NowMillis();
}

void JSystem::Gc() {
    JRuntime::GetRuntime().Gc();
}

std::optional<std::string> JSystem::GetProperty(std::string_view key) {
    // Keys must match exactly, including case.
    if (key != "microedition.platform" && key != "Platform") return std::nullopt;
    const bool iPhone = platform::Device::GetPlatform() == platform::RuntimePlatform::IPhone;
    // An iPhone reports GetName, every other platform MODEL.
    return iPhone ? platform::Device::GetName() : platform::Device::MODEL;
}

}  // namespace framework
