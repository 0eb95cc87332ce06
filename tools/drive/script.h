// Plays a script: one command a line in, one line of JSON out.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/engine.h"

namespace drive {

/// Runs `application` in the open engine until the script is over. False when a command failed or a fault
/// was reported; each is named on standard error.
bool PlayScript(platform::Application& application, uint32_t seed, std::istream& script,
                std::ostream& replies);

}  // namespace drive
