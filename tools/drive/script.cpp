/*
 * Plays a script line by line and answers each command with a JSON object on a line of its own.
 * PlayScript hands RunLines to the driver; RunLines trims and filters the input, RunLine splits
 * off the command's name, and Dispatch finds the function in the table. Each command is awaited
 * before the next line is read. A failed command does not stop the script: its error goes into the
 * reply and makes the final result false.
 */
#include "tools/drive/script.h"

#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/fault.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

constexpr struct {
    std::string_view name;
    Task<> (*run)(Call&);
} COMMANDS[] = {
    {"wait", Wait},
    {"wait-text", WaitText},
    {"tap", Tap},
    {"tap-text", TapText},
    {"down", Down},
    {"move", Move},
    {"up", Up},
    {"wheel", Wheel},
    {"key", Key},
    {"type", Type},
    {"look", Look},
    {"shot", Shot},
    {"new-game", NewGame},
    {"autoplay", Autoplay},
    {"monkey", Monkey},
    {"open", Open},
    {"legacy", Legacy},
    {"tap-walker", TapWalker},
    {"widest", Widest},
};

// Not a coroutine itself, so its own errors are thrown at the call, which RunLine keeps inside its
// try block.
Task<> Dispatch(const std::string& name, Call& call) {
    // A script may wait for the game to end.
    if (call.driver.HasEnded() && name != "wait") throw CommandError("the game has ended");
    for (const auto& command : COMMANDS) {
        if (command.name == name) return command.run(call);
    }
    throw CommandError("there is no such command; see docs/driving.md");
}

// Takes the line by value so that the coroutine owns it across frames. "tap-text New game" splits
// at index 8 into "tap-text" and "New game"; only that one separator is dropped, and further
// spaces stay in the argument.
Task<Json> RunLine(Driver& driver, std::string line) {
    const size_t gap = line.find_first_of(" \t");
    const std::string name = line.substr(0, gap);
    Json reply;
    reply["ok"] = true;
    Call call{driver, gap == line.npos ? "" : line.substr(gap + 1), reply};
    try {
        co_await Dispatch(name, call);
    } catch (const std::exception& e) {
        reply["ok"] = false;
        reply["error"] = e.what();
    }
    // Outside the try block, so a failed command reports the end of the game too.
    if (driver.HasEnded()) reply["ended"] = true;
    co_return reply;
}

Task<> RunLines(Driver& driver, std::istream& script, std::ostream& replies, bool& succeeded) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        // On a blank line the search gives npos, which erases everything, and the line is then
        // skipped but still counted.
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line.starts_with('#')) continue;

        const Json reply = co_await RunLine(driver, line);
        // Bytes that are not valid UTF-8 are replaced, where the default would throw. The flush
        // lets a reader see each reply before the next command runs.
        replies << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (reply.contains("error")) {
            succeeded = false;
            std::cerr << fmt::format("line {}: {}: {}\n", number, line, reply["error"].get<std::string>());
        }
    }
}

}  // namespace

bool PlayScript(platform::Application& application, uint32_t seed, std::istream& script,
                std::ostream& replies) {
    Driver driver(seed);
    bool succeeded = true;
    driver.Run(application, [&] { return RunLines(driver, script, replies, succeeded); });
    return succeeded && platform::ReportedFaults().empty();
}

}  // namespace drive
