// persio-bench: measures the game, one line of JSON per benchmark.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "framework/base/scope_exit.h"
#include "platform/fault.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/long_game.h"

namespace {

// The keys are the names accepted on the command line, and their sorted order is the order of a
// full run.
const std::map<std::string, void (*)(bench::Json&)> BENCHMARKS = {
    {"boot", bench::Boot},     {"frame", bench::Frame},       {"matches", bench::Matches},
    {"memory", bench::Memory}, {"simulate", bench::Simulate}, {"save", bench::Save},
};

bool Measure(const std::string& name) {
    bench::Json figures{{"name", name}};
    try {
        BENCHMARKS.at(name)(figures);
    } catch (const std::exception& error) {
        // An exception becomes a fault, so the line is still printed with the figures gathered so
        // far, and the benchmark counts as failed. Faults reported without an exception fail it as
        // well.
        platform::ReportFault(name + ": " + error.what());
    }
    std::cout << figures.dump() << std::endl;
    return platform::ReportedFaults().empty();
}

/// The game can be started only once in a process.
bool MeasureInOwnProcess(const std::string& name) {
    const pid_t child = fork();
    // The child leaves through std::exit, which does not unwind main's locals. So removeRunFolder
    // does not run here, and the run folder stays for the benchmarks that follow.
    if (child == 0) std::exit(Measure(name) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A status of 0 means a normal exit with code 0; a child ended by a signal gives another value
    // and counts as failed.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Measures Persio and prints one line of JSON per benchmark.", "persio-bench");
    std::vector<std::string> names;
    // Filled in beforehand, so that a command line without names runs the whole table.
    for (const auto& [name, run] : BENCHMARKS) names.push_back(name);
    commandLine.add_option("name", names, "The benchmarks to run [all]")->check(CLI::IsMember(BENCHMARKS));

    std::string kept;
    commandLine.add_option("--run-folder", kept,
                           "Keeps the long game in this folder, and plays it only when the folder lacks it");
    CLI11_PARSE(commandLine, argc, argv);

    std::string runFolder = kept;
    if (runFolder.empty()) {
        runFolder = (std::filesystem::temp_directory_path() / "persio-bench-run-XXXXXX").string();
        // mkdtemp replaces the X's in place, so runFolder then holds the real path.
        if (!mkdtemp(runFolder.data())) {
            std::cerr << "cannot make " << runFolder << std::endl;
            return EXIT_FAILURE;
        }
    } else {
        std::filesystem::create_directories(runFolder);
    }
    const framework::ScopeExit removeRunFolder([&] {
        // A folder named by the user is kept, so a later run can reuse its long game.
        if (kept.empty()) std::filesystem::remove_all(runFolder);
    });
    bench::SetRunFolder(runFolder);

    bool succeeded = true;
    // With &= the call is made even after a failure, so one failed benchmark does not stop the
    // rest.
    for (const std::string& name : names) succeeded &= MeasureInOwnProcess(name);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
