/*
 * Carries the service through the running game: settings and kept state first, then the login and
 * start hook on a worker, then the blocks for the system and game saves. InitializeService has to
 * come first; until it has succeeded, the start is put off, the write functions return nothing and
 * the game functions do nothing. Errors in a game's purchase state are logged here and do not stop
 * the game.
 */
#include "online/maker/service_start.h"

#include <atomic>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "online/maker/orvane_service.h"
#include "platform/preferences.h"

namespace online::maker {

using framework::Bytes;
using framework::OrvaneBase;

namespace {

// Set once and not cleared again, so the login and start hook are begun at most once per process.
std::atomic<bool> started = false;

bool ServiceReady() {
    // The instance is tested first, so that GetInstance is not called while there is none.
    return OrvaneBase::HasInstance() && OrvaneBase::GetInstance().IsInit();
}

/// A base address ends in "/", so that CGI paths can follow it.
std::string BaseAddress(const std::string& key) {
    std::string address = platform::Preferences::GetString(key);
    // An empty address must stay empty, since that is how an unset host is recognised; a lone "/"
    // would count as set.
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}

}  // namespace

Bytes ReadScrambleKey() {
    const std::string text = platform::Preferences::GetString(MakerHosts::SCRAMBLE_KEY);
    return text.empty() ? OrvaneBase::GetScrambleKey() : OrvaneBase::ParseScrambleKey(text);
}

OrvaneBase::Settings ReadSettings() {
    OrvaneBase::Settings settings;
    settings.host = BaseAddress(MakerHosts::HOST);
    settings.commonServer = BaseAddress(MakerHosts::COMMON_SERVER);
    settings.paymentHost = BaseAddress(MakerHosts::PAYMENT_HOST);
    settings.appliVersion = game::AppData::APPLI_VERSION;
    return settings;
}

void InitializeService(const std::optional<Bytes>& record) {
    OrvaneService& service = OrvaneService::GetInstance();
    if (service.IsInit()) return;
    try {
        // A malformed key throws while it is being parsed, before SetScrambleKey runs, so the key
        // in force stays and the initialisation below still takes place.
        OrvaneBase::SetScrambleKey(ReadScrambleKey());
    } catch (const std::exception& e) {
        framework::Log::Info("the maker's key is kept: ", e);
    }
    service.Initialize(ReadSettings(), record);
}

void StartServiceWhenReady(int bottomFormId) {
    if (bottomFormId < 0 || bottomFormId == game::AppData::FORMID_BOOT) return;
    OrvaneService& service = OrvaneService::GetInstance();
    // The exchange comes after the IsInit test, so that frames before the initialisation do not
    // use up the single start.
    if (!service.IsInit() || started.exchange(true)) return;
    // The login and the start hook wait for the network and for screens: never on the UI thread.
    framework::JThread([&service] { service.StartService(); }).Start();
}

std::optional<Bytes> WriteServiceState() {
    if (!ServiceReady()) return std::nullopt;
    return OrvaneBase::GetInstance().Write();
}

void StartGameService() {
    if (!ServiceReady()) return;
    try {
        OrvaneBase::GetInstance().OnNewGame(false);
    } catch (const std::exception& e) {
        framework::Log::Info("the new game's purchases wait: ", e);
    }
}

std::optional<Bytes> WriteGameServiceState() {
    if (!ServiceReady()) return std::nullopt;
    // The hook writes its blocks to memory, and the bytes go into the game's save as one piece,
    // which LoadGameServiceState wraps in a stream again.
    framework::ByteArrayOutputStream stream;
    OrvaneBase::GetInstance().OnWriteGame(stream);
    return stream.ToByteArray();
}

void LoadGameServiceState(const Bytes& state) {
    if (!ServiceReady()) return;
    framework::ByteArrayInputStream stream(state);
    try {
        OrvaneBase::GetInstance().OnLoadGame(stream);
    } catch (const std::exception& e) {
        framework::Log::Info("the game's purchases could not be read: ", e);
    }
}

}  // namespace online::maker
