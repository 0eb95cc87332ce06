#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {

std::vector<uint8_t> RunProgram(const std::vector<std::string>& arguments) {
    const std::string& program = arguments.at(0);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw FileError(program, errno);
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(writeEnd);

    std::vector<uint8_t> output;
    uint8_t block[4096];
    while (const ssize_t count = read(readEnd, block, sizeof block)) {
        if (count < 0 && errno != EINTR) break;
        if (count > 0) output.insert(output.end(), block, block + count);
    }
    close(readEnd);
    if (error != 0) throw FileError(program, error);
    waitpid(child, nullptr, 0);
    return output;
}

}  // namespace platform
