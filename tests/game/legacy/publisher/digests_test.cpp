/*
 * Checks MD5 digests, hex text and the text cipher against fixed expected results.
 */
#include "game/legacy/publisher/digests.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"

namespace legacy::publisher {
namespace {

TEST(Digests, TextAndBytesGiveTheSameDigitsInTheirOwnCase) {
    EXPECT_EQ(GetMD5HashFromString("abc"), "900150983CD24FB0D6963F7D28E17F72");
    const framework::Bytes abc{'a', 'b', 'c'};
    // The digits equal those for the string above, but this function writes lower case.
    EXPECT_EQ(GetMD5Hash(abc), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GetMD5HashFromString("\u30a2"), "B51B28A79559B6FB30682B6602CF8068");
}

TEST(Digests, HexTextHasTwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(HexStringFromByteArray({}), "");
    const framework::Bytes bytes{0x0A, 0xFF};
    EXPECT_EQ(HexStringFromByteArray(bytes), "0AFF");
}

TEST(TextCipher, PadsEveryTextToWholeBlocks) {
    const struct {
        std::string_view plain, cipher;
    } cases[] = {
        {"", "00A5E565B70210BF"},
        {"hello", "06D97D8F8E36E585"},
        {"12345678", "15FD41D4BC441B5B04098CEE5F8B4E75"},
    };
    // Eight bytes make a block, or 16 hex digits. "hello" is filled up to one block, while
    // "12345678", already whole, gets a second one, and even empty text yields a block.
    for (const auto& c : cases) EXPECT_EQ(Encrypt(c.plain, "key12345"), c.cipher) << c.plain;
}

TEST(TextCipher, RefusesAKeyOfAnotherLength) {
    // Keys must have eight characters; these have 5 and 13.
    EXPECT_THROW(Encrypt("x", "short"), framework::ArgumentException);
    EXPECT_THROW(Encrypt("x", "much too long"), framework::ArgumentException);
}

}  // namespace
}  // namespace legacy::publisher
