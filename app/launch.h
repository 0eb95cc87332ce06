// Puts the platform and the game together.
#pragma once

#include <memory>

#include "app/options.h"
#include "framework/app/application.h"

namespace app {

/// Applies the options and opens the engine. Throws std::runtime_error, with one line for the player, when
/// the data folder cannot be used, the content is missing or there is no display.
void OpenPlatform(const Options& options, platform::Display display);

/// The game's application object, ready for Engine::Run or Engine::Start.
std::unique_ptr<framework::IApplication> CreateGame(const Options& options);

}  // namespace app
