/*
 * Runs the game in a temporary folder and gives the benchmarks their first steps in it.
 * PlayScratchGame prepares the folder, opens the platform and drives a coroutine to its end;
 * StartNewGame and ContinueSavedGame are meant to be awaited inside that coroutine. CopySaves
 * reads the folder noted in dataDir, so it has to be called before the game ends and the folder
 * goes. InOwnProcess wraps such a run for callers that need more than one.
 */
#include "tools/bench/scratch_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "framework/base/scope_exit.h"
#include "game/shell/app_constants.h"
#include "game/shell/form_manager.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/fault.h"
#include "tools/drive/commands.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// The data folder of the game in play.
fs::path dataDir;

/// Windows a loaded game may bring back, such as a level-up it was about to show, are closed one by one.
constexpr int WINDOWS_LIMIT = 40;
constexpr int FRAMES_PER_WINDOW = 60;

// Looks at any depth of the stack, so it holds even while windows lie over the map; OnSchoolMap
// accepts the map only on top.
bool MapInStack() {
    const auto& manager = game::FormManager::GetInstance();
    for (int index = 0; index < manager.GetFormsNum(); ++index)
        if (manager.GetForm(index)->GetId() == game::AppConstants::FORMID_RODOVOVI) return true;
    return false;
}

bool OnSchoolMap() {
    const auto top = game::FormManager::GetInstance().GetTopForm();
    return top && top->GetId() == game::AppConstants::FORMID_RODOVOVI;
}

}  // namespace

void PlayScratchGame(uint32_t seed, platform::Display display, const Play& play, const fs::path& saves) {
    app::Options options;
    options.language = "en";
    options.dataDir = fs::temp_directory_path() / "persio-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so the real path is known only from here on.
    if (!mkdtemp(options.dataDir.data())) throw std::runtime_error("cannot make " + options.dataDir);
    // Declared before the game and the driver, so it is destroyed after them: the folder goes
    // last, also when something throws.
    const framework::ScopeExit removeData([&] { fs::remove_all(options.dataDir); });
    if (!saves.empty()) fs::copy(saves, options.dataDir, fs::copy_options::recursive);
    dataDir = options.dataDir;

    platform::Clock::UseVirtual(seed);
    app::OpenPlatform(options, display);
    const auto game = app::CreateGame(options);
    drive::Driver driver(seed);
    driver.Run(*game, [&] { return play(driver); });
    platform::Engine::Close();
}

drive::Task<> StartNewGame(drive::Driver& driver) {
    drive::Json reply;
    // The call keeps hold of `reply`, which lives in this coroutine's frame until the command is
    // done. Its content is not used.
    drive::Call call{driver, "", reply};
    co_await drive::NewGame(call);
}

drive::Task<> ContinueSavedGame(drive::Driver& driver) {
    co_await driver.WaitText("Start");
    co_await driver.TapText("Start");
    co_await driver.WaitText("Year");
    co_await driver.TapText("Year");
    // The map need not be on top yet; the windows above it are closed next.
    const bool loaded = co_await driver.WaitUntil(MapInStack);
    if (!loaded) throw drive::CommandError("the saved game did not load");
    for (int window = 0; window < WINDOWS_LIMIT && !OnSchoolMap(); ++window) {
        co_await driver.Key(platform::KeyCode::Return);
        co_await driver.Wait(FRAMES_PER_WINDOW);
    }
    // The loop also ends when its 40 windows are used up, so the outcome is checked once more.
    if (!OnSchoolMap()) throw drive::CommandError("the loaded game's windows did not close");
}

void CopySaves(const fs::path& to) {
    // The target is emptied first, so that nothing from an earlier copy mixes with the new one.
    fs::remove_all(to);
    fs::copy(dataDir, to, fs::copy_options::recursive);
}

void InOwnProcess(const std::function<void()>& work) {
    // The child works on a copy of the memory, so results left in variables never reach the
    // parent; they have to go through a file.
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            platform::ReportFault(error.what());
        }
        // _Exit skips destructors and exit handlers, which belong to the parent's state. It need
        // not flush open streams either, so `work` must close its own files.
        std::_Exit(platform::ReportedFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A non-zero status covers both a failing exit code and a death by signal.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("a game played in its own process failed");
}

double ResidentMegabytes() {
    return std::round(10.0 * platform::Device::GetResidentMemory() / (1024 * 1024)) / 10;
}

}  // namespace bench
