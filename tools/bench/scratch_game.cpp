#include "tools/bench/scratch_game.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "framework/base/scope_exit.h"
#include "platform/clock.h"
#include "tools/drive/commands.h"

namespace bench {

void PlayScratchGame(uint32_t seed, platform::Display display, const Play& play) {
    app::Options options;
    options.language = "en";
    options.dataDir = std::filesystem::temp_directory_path() / "persio-bench-XXXXXX";
    if (!mkdtemp(options.dataDir.data())) throw std::runtime_error("cannot make " + options.dataDir);
    const framework::ScopeExit removeData([&] { std::filesystem::remove_all(options.dataDir); });

    platform::Clock::UseVirtual(seed);
    app::OpenPlatform(options, display);
    const auto game = app::CreateGame(options);
    drive::Driver driver(seed);
    driver.Run(*game, [&] { return play(driver); });
    platform::Engine::Close();
}

drive::Task<> StartNewGame(drive::Driver& driver) {
    drive::Json reply;
    drive::Call call{driver, "", reply};
    co_await drive::NewGame(call);
}

}  // namespace bench
