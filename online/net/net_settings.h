// The values that this edition shares with its login and game servers. Each is a setting of the device,
// a text under the name given, and falls back to the edition's own value when it is not set.
#pragma once

#include <string>

#include "framework/base/bytes.h"

namespace online::net {

using framework::Bytes;

class NetSettings {
public:
    /// "SRP_MODULUS": the password proof's modulus N, in hexadecimal.
    static std::string SrpModulus();
    /// "LOGIN_PEPPER": mixed into the credentials that the device id gives.
    static std::string LoginPepper();
    /// "BINDING_PEPPER": mixed into the password of an account binding.
    static std::string BindingPepper();
    /// "HEADER_DECRYPTION_KEY" and "HEADER_ENCRYPTION_KEY": 32 hexadecimal digits each, the keys from which
    /// the client-to-server and server-to-client header streams are derived.
    static Bytes HeaderDecryptionKey();
    static Bytes HeaderEncryptionKey();
};

/// The bytes of a text of hexadecimal digits; throws std::invalid_argument naming the setting when the
/// text is not an even number of such digits.
Bytes HexBytes(const std::string& hex, const std::string& settingName);

}  // namespace online::net
