/*
 * Reads each shared value from the device preferences at the time of the call and keeps no copy,
 * so a changed setting counts from the next call on. The modulus and the peppers are handed on as
 * plain text, while the two header keys pass through KeySetting, which decodes them with HexBytes
 * and throws rather than return a key of the wrong size.
 */
#include "online/net/net_settings.h"

#include <stdexcept>

#include "platform/preferences.h"

namespace online::net {
namespace {

constexpr const char* DEFAULT_SRP_MODULUS =
    "138C182F98C0190DDBCE0D1D056531979956C51FECDB3B2DCC5F03533C5F6EA5";
constexpr const char* DEFAULT_LOGIN_PEPPER = "Vt7_mQ&p2Lz^rK9_wE3&nB";
constexpr const char* DEFAULT_BINDING_PEPPER = "Gk4#yR_9sWq@Tn2_hM8#cXp";
constexpr const char* DEFAULT_HEADER_DECRYPTION_KEY = "5be2c07a19f4d83e6a21b9c4f0573d8e";
constexpr const char* DEFAULT_HEADER_ENCRYPTION_KEY = "c3918fe42d70b65a0e4f9a1d37c68b25";

// The fallback takes the same path as a stored value, so it too must have `length` * 2 digits. A
// setting stored as an empty text decodes to no bytes and fails the size test.
Bytes KeySetting(const std::string& name, const char* fallback, size_t length) {
    Bytes key = HexBytes(platform::Preferences::GetString(name, fallback), name);
    if (key.size() != length)
        throw std::invalid_argument(name + " needs " + std::to_string(length * 2) + " hexadecimal digits");
    return key;
}

}  // namespace

Bytes HexBytes(const std::string& hex, const std::string& settingName) {
    if (hex.size() % 2 != 0)
        throw std::invalid_argument(settingName + " needs an even number of hexadecimal digits");
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const auto digit = [&](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            throw std::invalid_argument(settingName + " holds a character that is no hexadecimal digit");
        };
        // The first digit of a pair is the high half: "5b" gives 5 << 4 | 11, which is 0x5B.
        bytes.push_back(uint8_t(digit(hex[i]) << 4 | digit(hex[i + 1])));
    }
    return bytes;
}

std::string NetSettings::SrpModulus() {
    return platform::Preferences::GetString("SRP_MODULUS", DEFAULT_SRP_MODULUS);
}
std::string NetSettings::LoginPepper() {
    return platform::Preferences::GetString("LOGIN_PEPPER", DEFAULT_LOGIN_PEPPER);
}
std::string NetSettings::BindingPepper() {
    return platform::Preferences::GetString("BINDING_PEPPER", DEFAULT_BINDING_PEPPER);
}
Bytes NetSettings::HeaderDecryptionKey() {
    return KeySetting("HEADER_DECRYPTION_KEY", DEFAULT_HEADER_DECRYPTION_KEY, 16);
}
Bytes NetSettings::HeaderEncryptionKey() {
    return KeySetting("HEADER_ENCRYPTION_KEY", DEFAULT_HEADER_ENCRYPTION_KEY, 16);
}
}  // namespace online::net
