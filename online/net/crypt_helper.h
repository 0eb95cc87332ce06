#pragma once

// The cipher of the password line of configure.set: AES-128-CBC with PKCS#7 padding under a key and an
// initialisation vector that are settings, written as one line of Base64.

#include <string>

namespace online::net {

class CryptHelper {
public:
    /// Sixteen letters whose bytes are the key: the setting "SETTINGS_CIPHER_KEY", by default the one
    /// that files written so far use.
    static std::string Key();
    /// Throws std::invalid_argument when the settings do not give 16 bytes each.
    static std::string AESEncrypt(const std::string& plainText);
    /// Every NUL of the deciphered text is dropped. Throws std::invalid_argument on text that is not Base64
    /// or does not decipher.
    static std::string AESDecrypt(const std::string& showText);
};

}  // namespace online::net
