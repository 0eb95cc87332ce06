/*
 * Implements the RC4 stream cipher and builds from it the two header ciphers of a login session.
 * The session key becomes hex text, the HMAC-SHA1 of that text under a header key becomes the RC4
 * key, and each stream drops its first bytes before use. Each direction has its own key and state.
 * The state moves on with each byte, so both ends must process the same bytes in the same order.
 */
#include "online/net/arc4.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>

#include "online/net/hash_utilities.h"
#include "online/net/net_settings.h"

namespace online::net {

void ARC4::KeySetup(ByteView key) {
    // The key index below is a remainder by the key's length, so an empty key would divide by
    // zero.
    if (key.empty()) throw std::invalid_argument("an RC4 key cannot be empty");
    for (int i = 0; i < 256; ++i) state[i] = uint8_t(i);
    x = y = 0;
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = uint8_t(j + key[size_t(i) % key.size()] + state[i]);
        std::swap(state[i], state[j]);
    }
}

int ARC4::InternalTransformBlock(const uint8_t* inputBuffer, int inputOffset, int inputCount,
                                 uint8_t* outputBuffer, int outputOffset) {
    for (int i = 0; i < inputCount; ++i) {
        // The casts to uint8_t do RC4's arithmetic modulo 256: 255 + 1 gives 0, which keeps the
        // indexes inside the table.
        x = uint8_t(x + 1);
        y = uint8_t(y + state[x]);
        std::swap(state[x], state[y]);
        outputBuffer[outputOffset + i] = inputBuffer[inputOffset + i] ^ state[uint8_t(state[x] + state[y])];
    }
    return inputCount;
}

int ARC4::Process(uint8_t* buffer, int start, int count) {
    // Input and output may be one buffer, as each byte is read before its place is written. XOR
    // undoes itself, so the same call encrypts and decrypts.
    return InternalTransformBlock(buffer, start, count, buffer, start);
}

std::string PacketCrypt::ArrayToString(ByteView array) {
    return HashUtilities::ArrayToString(array);
}

Bytes PacketCrypt::ConvertASCIIArray(ByteView array) {
    const std::string text = ArrayToString(array);
    return Bytes(text.begin(), text.end());
}

std::string PacketCrypt::KeyText(ByteView sessionKey) {
    const std::string hex = ArrayToString(sessionKey);
    // Zeros are dropped from the front of the whole text, not from each byte: "000510" becomes
    // "510". The other end must form the same text, or the derived keys differ.
    const size_t first = hex.find_first_not_of('0');
    return first == std::string::npos ? std::string() : hex.substr(first);
}

Bytes PacketCrypt::StreamKey(ByteView headerKey, ByteView sessionKey) {
    const std::string text = KeyText(sessionKey);
    Bytes mac(EVP_MAX_MD_SIZE);
    unsigned length = 0;
    HMAC(EVP_sha1(), headerKey.data(), int(headerKey.size()), reinterpret_cast<const uint8_t*>(text.data()),
         text.size(), mac.data(), &length);
    // The buffer was sized for the largest digest. It is cut to the 20 bytes of SHA-1, because its
    // whole length serves as the RC4 key.
    mac.resize(length);
    return mac;
}

namespace {

ARC4 DroppedStream(ByteView key) {
    ARC4 stream(key);
    Bytes zeros(PacketCrypt::DropN);
    // Only the advance of the state matters here; the output is thrown away.
    stream.Process(zeros.data(), 0, int(zeros.size()));
    return stream;
}

Bytes CheckedKey(ByteView sessionKey) {
    if (sessionKey.empty()) throw std::invalid_argument("the header cipher needs the session key of a login");
    return Bytes(sessionKey.begin(), sessionKey.end());
}

}  // namespace

// The names of the header keys are seen from the other end: what is encrypted here takes the
// decryption key, and what is decrypted here takes the encryption key.
PacketCrypt::PacketCrypt(ByteView sessionKey)
    : encryptClientData(DroppedStream(StreamKey(NetSettings::HeaderDecryptionKey(), CheckedKey(sessionKey)))),
      decryptServerData(DroppedStream(StreamKey(NetSettings::HeaderEncryptionKey(), sessionKey))) {}

}  // namespace online::net
