/*
 * Turns a text into one line of Base64 cipher text and back. Both directions go through Run, which
 * reads the key and the initialisation vector from the preferences on each call, so a changed
 * setting applies from the next call and text written under the old values no longer deciphers
 * properly. Unusable settings or input surface as std::invalid_argument, a cipher that cannot be
 * set up as std::runtime_error.
 */
#include "online/net/crypt_helper.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/io/base64.h"
#include "platform/preferences.h"

namespace online::net {
namespace {

constexpr const char* KEY_SETTING = "SETTINGS_CIPHER_KEY";
constexpr const char* IV_SETTING = "SETTINGS_CIPHER_IV";
constexpr const char* DEFAULT_KEY = "qopwnexltrbzdvak";
constexpr const char* DEFAULT_IV = "9d3f61a0c84e27b5f1a90e6c2d48b73a";
constexpr size_t BLOCK = 16;

std::vector<uint8_t> InitialisationVector() {
    const std::string hex = platform::Preferences::GetString(IV_SETTING, DEFAULT_IV);
    if (hex.size() != 2 * BLOCK)
        throw std::invalid_argument(std::string(IV_SETTING) + " needs 32 hex digits");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        size_t used = 0;
        const int value = std::stoi(hex.substr(i, 2), &used, 16);
        // std::stoi stops at the first character that is not a digit: "4g" would pass as 4 with
        // used at 1, so the count is checked as well.
        if (used != 2) throw std::invalid_argument(std::string(IV_SETTING) + " needs 32 hex digits");
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

std::vector<uint8_t> KeyBytes() {
    const std::string key = CryptHelper::Key();
    // AES-128 reads exactly 16 bytes through the bare pointer it is given, so a shorter key would
    // be read past its end.
    if (key.size() != BLOCK) throw std::invalid_argument(std::string(KEY_SETTING) + " needs 16 bytes");
    return {key.begin(), key.end()};
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<uint8_t> Run(bool encrypt, const std::vector<uint8_t>& input) {
    const auto key = KeyBytes();
    const auto iv = InitialisationVector();
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("the cipher cannot start");
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32.
    std::vector<uint8_t> output(input.size() + BLOCK);
    int written = 0;
    int last = 0;
    // The final call writes behind what the update wrote. When deciphering it also checks the
    // padding, which is where a wrong key usually shows.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw std::invalid_argument("the text does not decipher");
    }
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return output;
}

}  // namespace

std::string CryptHelper::Key() {
    return platform::Preferences::GetString(KEY_SETTING, DEFAULT_KEY);
}

std::string CryptHelper::AESEncrypt(const std::string& plainText) {
    const auto cipher = Run(true, {plainText.begin(), plainText.end()});
    return framework::Base64::Encode(cipher);
}

std::string CryptHelper::AESDecrypt(const std::string& showText) {
    const auto decoded = framework::Base64::Decode(showText);
    if (!decoded) throw std::invalid_argument("the password line is not Base64");
    const std::vector<uint8_t>& cipher = *decoded;
    // Padding gives even an empty text one full block, so AESEncrypt cannot have made an empty or
    // partial one.
    if (cipher.empty() || cipher.size() % BLOCK != 0) throw std::invalid_argument("not whole cipher blocks");
    const auto plain = Run(false, cipher);
    std::string text;
    for (const uint8_t byte : plain) {
        if (byte != 0) text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace online::net
