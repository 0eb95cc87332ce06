// The command-line options of the game, shared by every program that runs it.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace CLI {
class App;
}

namespace app {

/// The narrowest screen that the game lays out: 320 x 240 logical pixels. A narrower window shows it with
/// bars, and none is smaller than it at one pixel a logical pixel.
constexpr platform::AspectRatio NARROWEST_SCREEN{4, 3};
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 240;

struct Options {
    std::string dataDir;    ///< empty: $XDG_DATA_HOME/persio
    std::string assetsDir;  ///< empty: found beside the executable
    std::string language;   ///< "ja", "en", or empty for the locale's
    int width = platform::EngineOptions::DEFAULT_WIDTH;
    int height = platform::EngineOptions::DEFAULT_HEIGHT;
    bool debugMenu = false;
};

/// Adds the game's options to a program's own. `options` must outlive the parse.
void AddGameOptions(CLI::App& commandLine, Options& options);

/// Gives the exit code when the program should end here: after --help or --version, or after one line
/// about a bad option.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

}  // namespace app
