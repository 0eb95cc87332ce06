/*
 * Reads the options, opens the platform in a window, runs the game, and turns the outcome into the
 * exit status. A failure to open is logged and also handed to the start-up dialog; one that comes
 * once the game is being made or run is only logged.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/launch.h"
#include "platform/device.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Persio: run a school's baseball club.", "persio");
    app::Options options;
    app::AddGameOptions(commandLine, options);
    if (const auto exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        app::OpenPlatform(options, platform::Display::Window);
    } catch (const std::exception& error) {
        platform::Device::Log(std::string("persio: ") + error.what());
        app::ShowStartFailure(error);
        return EXIT_FAILURE;
    }
    try {
        const auto game = app::CreateGame(options);
        platform::Engine::Run(*game);
        platform::Engine::Close();
    } catch (const std::exception& error) {
        platform::Device::Log(std::string("persio: ") + error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
