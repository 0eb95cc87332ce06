// persio-drive: the game, steered by a script. See docs/driving.md.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/launch.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "tools/drive/script.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Persio from a script: one command a line in, one line of JSON out.",
                         "persio-drive");
    app::Options options;
    uint32_t seed = 1;
    bool noGpu = false;
    std::string scriptPath;
    app::AddGameOptions(commandLine, options);
    commandLine.add_option("--seed", seed, "The same seed and script give the same game [1]")
        ->option_text("N");
    commandLine.add_flag("--no-gpu", noGpu, "Draw everything but rasterise nothing");
    commandLine.add_option("script", scriptPath, "The commands [standard input]")
        ->check(CLI::ExistingFile)
        ->option_text("SCRIPT");
    // A value means the run ends here with that exit code, before anything is opened.
    if (const auto exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        std::ifstream file;
        if (!scriptPath.empty()) file.open(scriptPath);
        // A stream that was never opened has not failed, so this passes without a script; a failed
        // open() sets the fail bit.
        if (file.fail()) throw std::runtime_error("cannot read " + scriptPath);

        // Set before the platform opens and the game is made, so that both start on the virtual
        // clock. The same seed goes to PlayScript.
        platform::Clock::UseVirtual(seed);
        app::OpenPlatform(options, noGpu ? platform::Display::None : platform::Display::Offscreen);
        const auto game = app::CreateGame(options);
        // An unopened file stands for no script path: the commands then come from standard input.
        const bool succeeded = drive::PlayScript(*game, seed, file.is_open() ? file : std::cin, std::cout);
        platform::Engine::Close();
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        platform::Device::Log(std::string("persio-drive: ") + error.what());
        return EXIT_FAILURE;
    }
}
