// The RC4 stream cipher and the header cipher built on it: once the player is in the game, the four length
// bytes of every frame header are enciphered, one key stream per direction, keyed from the session key.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/base/bytes.h"

namespace online::net {

using framework::Bytes;
using framework::ByteView;

class ARC4 {
public:
    explicit ARC4(ByteView key) { KeySetup(key); }
    void KeySetup(ByteView key);
    /// Enciphers or deciphers `inputCount` bytes; the stream goes on where the last call left it.
    int InternalTransformBlock(const uint8_t* inputBuffer, int inputOffset, int inputCount,
                               uint8_t* outputBuffer, int outputOffset);
    int Process(uint8_t* buffer, int start, int count);

private:
    std::array<uint8_t, 256> state{};
    uint8_t x = 0;
    uint8_t y = 0;
};

class PacketCrypt {
public:
    static constexpr int DropN = 1024;

    /// Derives both streams; throws std::invalid_argument for an empty session key.
    explicit PacketCrypt(ByteView sessionKey);
    /// The client-to-server stream over `count` bytes from `start`.
    void Encrypt(uint8_t* data, int start, int count) { encryptClientData.Process(data, start, count); }
    /// The server-to-client stream.
    void Decrypt(uint8_t* data, int start, int count) { decryptServerData.Process(data, start, count); }

    static std::string ArrayToString(ByteView array);
    static Bytes ConvertASCIIArray(ByteView array);
    /// The text the stream keys are made from: the key in lower-case hexadecimal without leading '0's.
    static std::string KeyText(ByteView sessionKey);
    /// HMAC-SHA1 of the key text under one of the two header keys.
    static Bytes StreamKey(ByteView headerKey, ByteView sessionKey);

private:
    ARC4 encryptClientData;
    ARC4 decryptServerData;
};

}  // namespace online::net
