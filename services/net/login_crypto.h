// The server's side of what the login shares with the game: the password proof's verifier and its check,
// the device-derived credentials and the two header streams. The shared values are the edition's own and
// can be replaced through the environment, as the game replaces them through its settings.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/bytes.h"

namespace services::net {

using framework::Bytes;
using framework::ByteView;

struct LoginKeys {
    /// PERSIO_SRP_MODULUS, in hexadecimal.
    static std::string SrpModulus();
    /// PERSIO_LOGIN_PEPPER.
    static std::string LoginPepper();
    /// PERSIO_HEADER_DECRYPTION_KEY, PERSIO_HEADER_ENCRYPTION_KEY: 32 hexadecimal digits each.
    static Bytes HeaderDecryptionKey();
    static Bytes HeaderEncryptionKey();
};

/// The credentials that a device id stands for: MD5 of the id, the pepper and the id's characters 1 to 3.
std::string DeviceCredentials(const std::string& deviceId);
/// The first nine digits of the id, or "188888": the name of a device's own account.
std::string DeviceAccountName(const std::string& deviceId);

Bytes RandomBytes(size_t count);
/// Lower-case hexadecimal, two digits a byte.
std::string Hex(ByteView bytes);

/// One login's proof on the server: B = k v + g^b from the salt and the credentials, then the check of the
/// client's proof and the server's answer. S never leaves this object except as the session key.
class ServerProof {
public:
    ServerProof(const Bytes& salt, const std::string& credentials);
    ~ServerProof();
    ServerProof(const ServerProof&) = delete;
    ServerProof& operator=(const ServerProof&) = delete;

    /// B's unsigned big-endian bytes.
    Bytes PublicValue() const;
    /// Checks M1 against A; gives M2 and keeps the session key when it holds. False for A = 0 mod N.
    std::optional<Bytes> Verify(ByteView a, ByteView m1);
    /// The bytes of S after a successful Verify.
    const Bytes& SessionKey() const { return sessionKey_; }

private:
    struct Numbers;
    std::unique_ptr<Numbers> n_;
    Bytes sessionKey_;
};

/// RC4 after 1024 dropped bytes, keyed by HMAC-SHA1 of the session key's hexadecimal text (leading '0's
/// dropped) under one of the header keys.
class HeaderStream {
public:
    HeaderStream(ByteView headerKey, ByteView sessionKey);
    void Apply(uint8_t* bytes, int count);

private:
    std::array<uint8_t, 256> state_{};
    uint8_t x_ = 0, y_ = 0;
};

}  // namespace services::net
