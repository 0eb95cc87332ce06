#include "framework/io/base64.h"

#include <openssl/evp.h>

namespace framework {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t GROUP_BYTES = 3;
constexpr size_t GROUP_CHARACTERS = 4;

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    const size_t groups = (bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES;
    Bytes text(groups * GROUP_CHARACTERS + 1);  // OpenSSL adds a terminator
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<Bytes> Base64::Decode(std::string_view str) {
    std::string text(str);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (text.empty()) return Bytes();

    // OpenSSL accepts padding anywhere and counts it as zero bytes.
    const size_t digits = text.find_last_not_of('=') + 1;
    const size_t padding = text.size() - digits;
    if (text.size() % GROUP_CHARACTERS != 0 || padding >= GROUP_BYTES ||
        text.find_first_not_of(ALPHABET) < digits)
        return std::nullopt;

    Bytes bytes(text.size() / GROUP_CHARACTERS * GROUP_BYTES);
    if (EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()),
                        static_cast<int>(text.size())) < 0)
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace framework
