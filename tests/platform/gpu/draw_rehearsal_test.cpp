#include "platform/gpu/draw_rehearsal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/engine.h"
#include "platform/gpu/gpu.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr Color RED = {1, 0, 0, 1};

/// What the driver has written to its cache on disk, its index left out.
int CachedEntries(const fs::path& folder) {
    int entries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries += entry.is_regular_file() && entry.path().filename() != "index";
    }
    return entries;
}

/// The driver writes its cache on a thread of its own: waits until `enough` says so, or until the count has
/// stood still for a while when none is given.
int SettledEntries(const fs::path& folder, int enough = 0) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    int entries = CachedEntries(folder);
    for (int still = 0; Clock::now() < deadline && (enough ? entries < enough : still < 10); ++still) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int now = CachedEntries(folder);
        if (now != entries) still = 0;
        entries = now;
    }
    return entries;
}

TEST(DrawRehearsal, CompilesIntoTheDriversCacheWhileTheGameDrawsOn) {
    const fs::path cache = fs::temp_directory_path() / ("draw_rehearsal_" + std::to_string(getpid()));
    fs::remove_all(cache);
    fs::create_directories(cache);
    // Read when the driver starts, which is when the window opens.
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);

    // Nothing is rasterised yet, so this call leaves the next one free to start.
    RehearseDraws({});
    Engine::Open({.width = 8, .height = 8, .display = Display::Offscreen, .sound = false});
    Gpu::FillRect({0, 0, 8, 8}, RED);
    EXPECT_EQ(Gpu::ReadScreen().At(7, 7).ToColor(), RED);
    const int gamesOwn = SettledEntries(cache);

    const Shader tinted(
        "shader Tinted\nblend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\nfragment\n"
        "color = texture(_MainTex, texcoord) * vertexColor;\n");
    const Shader layer("shader Layer\ndepth-write on\nfragment\ncolor = vertexColor;\n");
    const Shader refused("shader Refused\nfragment\ncolor = nothing;\n");
    RehearseDraws({{tinted, false, 3, 4}, {layer, true}, {refused}, {tinted, true}});
    Gpu::FillRect({0, 0, 8, 8}, RED);
    EXPECT_EQ(Gpu::ReadScreen().At(7, 7).ToColor(), RED);
    // Two programs, each with a compiled draw, come before the one that the driver refuses.
    EXPECT_GE(SettledEntries(cache, gamesOwn + 4), gamesOwn + 4);
    Engine::Close();
    unsetenv("MESA_SHADER_CACHE_DIR");
    fs::remove_all(cache);
}

}  // namespace
}  // namespace platform
