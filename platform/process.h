// Running other programs. Arguments go as a list, never through a shell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Runs `arguments[0]`, searched on PATH, to its end and returns its standard output.
/// Throws FileError when it cannot be started.
std::vector<uint8_t> RunProgram(const std::vector<std::string>& arguments);

}  // namespace platform
