// The real game on the virtual clock and a throwaway data folder.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine.h"
#include "tools/drive/driver.h"

namespace bench {

using Play = std::function<drive::Task<>(drive::Driver&)>;

/// Starts the game in English and hands it to `play` after its first frame. Once per process.
void PlayScratchGame(uint32_t seed, platform::Display display, const Play& play);

/// From start-up to the school map of a new game.
drive::Task<> StartNewGame(drive::Driver& driver);

}  // namespace bench
