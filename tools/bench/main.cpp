// persio-bench: measures the game, one line of JSON per benchmark.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/fault.h"
#include "tools/bench/benchmarks.h"

namespace {

const std::map<std::string, void (*)(bench::Json&)> BENCHMARKS = {
    {"matches", bench::Matches},
};

bool Measure(const std::string& name) {
    bench::Json figures{{"name", name}};
    try {
        BENCHMARKS.at(name)(figures);
    } catch (const std::exception& error) {
        platform::ReportFault(name + ": " + error.what());
    }
    std::cout << figures.dump() << std::endl;
    return platform::ReportedFaults().empty();
}

/// The game can be started only once in a process.
bool MeasureInOwnProcess(const std::string& name) {
    const pid_t child = fork();
    if (child == 0) std::exit(Measure(name) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Measures Persio and prints one line of JSON per benchmark.", "persio-bench");
    std::vector<std::string> names;
    for (const auto& [name, run] : BENCHMARKS) names.push_back(name);
    commandLine.add_option("name", names, "The benchmarks to run [all]")->check(CLI::IsMember(BENCHMARKS));
    CLI11_PARSE(commandLine, argc, argv);

    bool succeeded = true;
    for (const std::string& name : names) succeeded &= MeasureInOwnProcess(name);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
