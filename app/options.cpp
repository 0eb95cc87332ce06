/*
 * Ties the command line to an Options value and turns the parse into either leave to go on or an
 * exit code. AddGameOptions only registers the options; their values reach the caller's Options
 * while ParseCommandLine runs, so both calls take the same CLI::App, in that order.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/device.h"

namespace app {
namespace {

constexpr int MAX_SIDE = 8192;
constexpr int EXIT_BAD_USAGE = 2;

void ReadSize(const std::string& text, Options& options) {
    int width = 0, height = 0;
    char rest = 0;
    const auto fits = [](int side, int least) { return side >= least && side <= MAX_SIDE; };
    // The trailing %c has to stay unread: "640x480" fills two fields and passes, "640x480p" fills
    // three and fails. %5d stops after five characters, so no number can overflow an int;
    // "100000x480" gives 10000, meets a 0 instead of the x, and fails.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !fits(width, MIN_WIDTH) ||
        !fits(height, MIN_HEIGHT)) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT from {}x{} to {}x{}",
                                                         text, MIN_WIDTH, MIN_HEIGHT, MAX_SIDE, MAX_SIDE));
    }
    options.width = width;
    options.height = height;
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data-dir", options.dataDir, "Where saves are kept [$XDG_DATA_HOME/persio]")
        ->option_text("DIR");
    commandLine.add_option("--assets", options.assetsDir, "Where the game's content is")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine.add_option("--lang", options.language, "Language of the game [the locale's]")
        ->check(CLI::IsMember({"ja", "en"}))
        ->option_text("ja|en");
    // The help text quotes the size that `options` holds at this moment, so a program with another
    // default sets it before the call.
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); },
            fmt::format("Size of the window [{}x{}]", options.width, options.height))
        ->option_text("WxH");
    commandLine.add_flag("--debug-menu", options.debugMenu, "Let the 0 key open the developer's menu");
    commandLine.set_version_flag("--version",
                                 fmt::format("{} {}", platform::Device::PRODUCT_NAME, PERSIO_VERSION));
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it must be caught first, or --help would count as a
        // bad option.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        platform::Device::Log(fmt::format("{}: {} (see --help)", commandLine.get_name(), error.what()));
        return EXIT_BAD_USAGE;
    }
}

}  // namespace app
