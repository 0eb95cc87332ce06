// Puts the platform and the game together.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/options.h"
#include "framework/app/application.h"

namespace app {

/// A start that failed for a reason the player can mend. what() is the English.
class StartFailure : public std::runtime_error {
public:
    StartFailure(const std::string& english, std::string japanese)
        : std::runtime_error(english), japanese_(std::move(japanese)) {}
    const std::string& Japanese() const { return japanese_; }

private:
    std::string japanese_;
};

/// Opens the engine and applies the options, and keeps the data folder from other copies of the game. Throws
/// std::runtime_error, with one line for the player, when there is no display, the content is missing, or
/// the data folder cannot be used or another copy plays on it (StartFailure).
void OpenPlatform(const Options& options, platform::Display display);

/// After OpenPlatform threw: shows why in the game's window, if it had opened, until the player closes it.
void ShowStartFailure(const std::exception& error);

/// The game's application object, ready for Engine::Run or Engine::Start.
std::unique_ptr<framework::IApplication> CreateGame(const Options& options);

}  // namespace app
