#include <gtest/gtest.h>

#include "online/net/arc4.h"
#include "online/net/crypt_helper.h"
#include "online/net/net_settings.h"

namespace online::net {
namespace {

TEST(ARC4, MatchesTheCipherKnownValues) {
    const std::string key = "Key", text = "Plaintext";
    ARC4 cipher(Bytes(key.begin(), key.end()));
    Bytes data(text.begin(), text.end());
    cipher.Process(data.data(), 0, int(data.size()));
    EXPECT_EQ(PacketCrypt::ArrayToString(data), "bbf316e8d940af0ad3");
}

TEST(HexBytes, ReadsAKeySettingInEitherCase) {
    const struct {
        const char* hex;
        Bytes bytes;
    } cases[] = {{"09af", {0x09, 0xAF}}, {"09AF", {0x09, 0xAF}}, {"Ff10", {0xFF, 0x10}}, {"", {}}};
    for (const auto& c : cases) EXPECT_EQ(HexBytes(c.hex, "KEY"), c.bytes) << c.hex;
    for (const char* bad : {"0", "0g", "G0"})
        EXPECT_THROW(HexBytes(bad, "KEY"), std::invalid_argument) << bad;
}

TEST(PacketCrypt, KeysTheStreamsFromTheKeyTextWithoutLeadingZeros) {
    EXPECT_EQ(PacketCrypt::KeyText(Bytes{0x00, 0x0A, 0x3F}), "a3f");
    EXPECT_EQ(PacketCrypt::KeyText(Bytes{0x00, 0x0F, 0x12}), "f12");
}

TEST(PacketCrypt, EachDirectionStartsAfterTheDroppedBytesAndRunsOn) {
    const Bytes session = {0x01, 0x02, 0x03};
    const auto stream = [&](const Bytes& headerKey, int count) {
        ARC4 rc4(PacketCrypt::StreamKey(headerKey, session));
        Bytes zeros(static_cast<size_t>(count), 0);
        rc4.Process(zeros.data(), 0, count);
        return Bytes(zeros.end() - 8, zeros.end());
    };
    const Bytes up = stream(NetSettings::HeaderDecryptionKey(), 1032);
    const Bytes down = stream(NetSettings::HeaderEncryptionKey(), 1032);

    PacketCrypt crypt(session);
    Bytes frames(8, 0);
    crypt.Encrypt(frames.data(), 0, 4);
    crypt.Encrypt(frames.data(), 4, 4);
    EXPECT_EQ(frames, up);
    Bytes received(8, 0);
    crypt.Decrypt(received.data(), 0, 4);
    crypt.Decrypt(received.data(), 4, 4);
    EXPECT_EQ(received, down);
    EXPECT_NE(up, down);
    EXPECT_THROW(PacketCrypt(Bytes{}), std::invalid_argument);
}

TEST(CryptHelper, EnciphersOneLineOfWholeBlocks) {
    const std::string empty = CryptHelper::AESEncrypt("");
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_EQ(empty.substr(22), "==");
    EXPECT_EQ(CryptHelper::AESDecrypt(empty), "");
    EXPECT_EQ(CryptHelper::AESEncrypt("0123456789abcdef").size(), 44u);
    for (const std::string text : {"pass", "パスワード", "a\nb"})
        EXPECT_EQ(CryptHelper::AESDecrypt(CryptHelper::AESEncrypt(text)), text);
    EXPECT_EQ(CryptHelper::AESDecrypt(CryptHelper::AESEncrypt(std::string("a\0b", 3))), "ab");
}

TEST(CryptHelper, RefusesTextsThatAreNotItsOwn) {
    for (const std::string text : {"not base64!", "QUJD", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldY"})
        EXPECT_THROW(CryptHelper::AESDecrypt(text), std::exception) << text;
}

}  // namespace
}  // namespace online::net
