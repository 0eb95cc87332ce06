// The start-up of the maker's services in the running game: the installation's settings, the state read
// back from the system save before anything saves, and the login and start hook on a worker once the boot
// screen has handed over. With no host set, nothing is sent.
#pragma once

#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/online/orvane_base.h"

namespace online::maker {

/// The preference keys of the installation's settings.
struct MakerHosts {
    /// The CGI host, such as "https://example.org/"; empty: the services stay offline.
    static constexpr const char* HOST = "MAKER_HOST";
    /// Language packs and pages; the CGI host when unset.
    static constexpr const char* COMMON_SERVER = "MAKER_COMMON_SERVER";
    /// The purchase tally; the CGI host when unset.
    static constexpr const char* PAYMENT_HOST = "MAKER_PAYMENT_HOST";
    /// Six hexadecimal digits: the key that scrambles request queries, which the services share.
    static constexpr const char* SCRAMBLE_KEY = "MAKER_SCRAMBLE_KEY";
};

/// The settings, each base address ending in "/". Throws on a malformed scramble key.
framework::OrvaneBase::Settings ReadSettings();
/// "MAKER_SCRAMBLE_KEY" as bytes; the built-in key when unset.
framework::Bytes ReadScrambleKey();

/// Once, before the first system save: gives the service object its settings and the state that the
/// system save kept.
void InitializeService(const std::optional<framework::Bytes>& record);
/// Each frame on the UI thread: once the boot form is gone, starts the login and the start hook on a worker.
void StartServiceWhenReady(int bottomFormId);
/// The state for the system save; nothing before the service is initialised, so the old bytes stay.
std::optional<framework::Bytes> WriteServiceState();
/// Once a new game's club exists: the store's game-only products start anew, and what was bought is
/// given to the new game.
void StartGameService();
/// The service's part of the game in play, for its save; nothing before the service is initialised.
std::optional<framework::Bytes> WriteGameServiceState();
/// After a game is loaded, with what its save kept (empty for a save made before it kept anything).
void LoadGameServiceState(const framework::Bytes& state);

}  // namespace online::maker
