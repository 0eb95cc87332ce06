// The real game on the virtual clock and a throwaway data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/engine.h"
#include "tools/drive/driver.h"

namespace bench {

using Play = std::function<drive::Task<>(drive::Driver&)>;

/// Starts the game in English and hands it to `play` after its first frame. Once per process. The data
/// folder starts as a copy of `saves` when that is given.
void PlayScratchGame(uint32_t seed, platform::Display display, const Play& play,
                     const std::filesystem::path& saves = {});

/// From start-up to the school map of a new game.
drive::Task<> StartNewGame(drive::Driver& driver);

/// From start-up to the school map of the first saved game on the title's list; throws when that does not
/// come up.
drive::Task<> ContinueSavedGame(drive::Driver& driver);

/// What the game has written so far, copied to `to`.
void CopySaves(const std::filesystem::path& to);

/// Runs `work` in a child process, since the game can be started only once in a process; throws when it
/// fails or reports a fault.
void InOwnProcess(const std::function<void()>& work);

/// Resident memory now, in megabytes.
double ResidentMegabytes();

}  // namespace bench
