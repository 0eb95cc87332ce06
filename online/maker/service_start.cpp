#include "online/maker/service_start.h"

#include <atomic>
#include <cctype>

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

constexpr size_t SCRAMBLE_KEY_DIGITS = 6;

std::atomic<bool> started = false;

/// A base address ends in "/", so that CGI paths can follow it.
std::string BaseAddress(const std::string& key) {
    std::string address = platform::Preferences::GetString(key);
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    throw framework::FormatException(std::string("not a hexadecimal digit: ") + c);
}

}  // namespace

Bytes ReadScrambleKey() {
    const std::string text = platform::Preferences::GetString(MakerHosts::SCRAMBLE_KEY);
    if (text.empty()) return OrvaneBase::GetScrambleKey();
    if (text.size() != SCRAMBLE_KEY_DIGITS)
        throw framework::FormatException(std::string(MakerHosts::SCRAMBLE_KEY) +
                                         " needs six hexadecimal digits");
    Bytes key;
    for (size_t i = 0; i < text.size(); i += 2)
        key.push_back(static_cast<uint8_t>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1])));
    return key;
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
        OrvaneBase::SetScrambleKey(ReadScrambleKey());
    } catch (const std::exception& e) {
        framework::Log::Info("the maker's key is kept: ", e);
    }
    service.Initialize(ReadSettings(), record);
}

void StartServiceWhenReady(int bottomFormId) {
    if (bottomFormId < 0 || bottomFormId == game::AppData::FORMID_BOOT) return;
    OrvaneService& service = OrvaneService::GetInstance();
    if (!service.IsInit() || started.exchange(true)) return;
    // The login and the start hook wait for the network and for screens: never on the UI thread.
    framework::JThread([&service] { service.StartService(); }).Start();
}

std::optional<Bytes> WriteServiceState() {
    if (!OrvaneBase::HasInstance() || !OrvaneBase::GetInstance().IsInit()) return std::nullopt;
    return OrvaneBase::GetInstance().Write();
}

}  // namespace online::maker
