// DES is kept for the cipher texts it must match; it is not used to protect anything new.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "game/legacy/publisher/digests.h"

#include <openssl/des.h>
#include <openssl/evp.h>

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"

namespace legacy::publisher {
namespace {

constexpr size_t DES_BLOCK = 8;

framework::Bytes Md5(framework::ByteView bytes) {
    // The buffer has room for the largest digest OpenSSL makes and is then cut to the length
    // reported, 16 bytes for MD5.
    framework::Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw framework::Exception("the MD5 digest failed");
    digest.resize(length);
    return digest;
}

/// Characters outside ASCII become "?", as an ASCII encoder writes them.
framework::Bytes AsciiBytes(std::string_view text) {
    framework::Bytes bytes;
    // The loop runs over UTF-16 units, so a character stored as a surrogate pair becomes two
    // question marks and counts twice towards the key length.
    for (const char16_t unit : framework::StringEx::ToUtf16(text))
        bytes.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : static_cast<uint8_t>('?'));
    return bytes;
}

}  // namespace

std::string HexStringFromByteArray(framework::ByteView bytes) {
    std::string text;
    // Each byte gives exactly two upper-case digits, so 10 becomes "0A".
    for (const uint8_t b : bytes) text += fmt::format("{:02X}", b);
    return text;
}

// Gives upper-case digits, while GetMD5Hash gives lower-case ones; the two texts for the same
// bytes match only when case is ignored.
std::string GetMD5HashFromString(std::string_view str) {
    return HexStringFromByteArray(Md5(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size())));
}

std::string GetMD5Hash(framework::ByteView bytedata) {
    try {
        std::string text;
        for (const uint8_t b : Md5(bytedata)) text += fmt::format("{:02x}", b);
        return text;
    } catch (const std::exception& error) {
        throw framework::Exception(std::string("GetMD5Hash() fail,error:") + error.what());
    }
}

// Encrypts with DES in CBC mode and returns upper-case hex, two digits for each cipher byte.
std::string Encrypt(std::string_view pToEncrypt, std::string_view key) {
    const framework::Bytes keyBytes = AsciiBytes(key);
    if (keyBytes.size() != DES_BLOCK)
        throw framework::ArgumentException(
            fmt::format("a DES key has 8 characters, not {}", keyBytes.size()));
    DES_cblock keyBlock, iv;
    std::copy(keyBytes.begin(), keyBytes.end(), keyBlock);
    // The vector is an array of its own because DES_ncbc_encrypt writes to it while it runs.
    std::copy(keyBytes.begin(), keyBytes.end(), iv);
    DES_key_schedule schedule;
    DES_set_key_unchecked(&keyBlock, &schedule);

    framework::Bytes plain(pToEncrypt.begin(), pToEncrypt.end());
    // Padding is 1 to 8 bytes, each holding the padding length. Five bytes of text get three bytes
    // of value 3; a text of exactly 8 bytes gets a whole extra block of 8s, and an empty text
    // becomes one such block, or 16 hex digits.
    const size_t padding = DES_BLOCK - plain.size() % DES_BLOCK;
    plain.insert(plain.end(), padding, static_cast<uint8_t>(padding));
    framework::Bytes cipher(plain.size());
    DES_ncbc_encrypt(plain.data(), cipher.data(), static_cast<long>(plain.size()), &schedule, &iv,
                     DES_ENCRYPT);
    return HexStringFromByteArray(cipher);
}

}  // namespace legacy::publisher
