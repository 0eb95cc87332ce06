/*
 * Pins the checksums, the key cipher, Base64 and the Huffman compressor to exact bytes, so that
 * data written earlier stays readable. Each reversible codec is checked in both directions where
 * the format is fixed, and damaged input must be reported instead of yielding data.
 */
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/io/base64.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/crc64.h"
#include "framework/io/encode_util.h"
#include "framework/io/encrypter.h"
#include "framework/io/md5.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/config_scope.h"

namespace framework {
namespace {

TEST(Checksums, MatchKnownValues) {
    EXPECT_EQ(CRC64::GetValue({}), 0);
    EXPECT_EQ(CRC64::GetValue(Ascii("abc")), 0x359A67D0);
    EXPECT_EQ(CRC64::GetValue(Ascii("123456789")), 0xC6DD3518);
    EXPECT_EQ(MD5::GetValue(Ascii("a")), "0cc175b9c0f1b6a831c399e269772661");
}

// The data is changed in place. The key starts over at the fourth byte, so 40 meets 01 again and
// becomes 41; an empty key has nothing to repeat and throws.
TEST(Encrypter, RepeatsItsKey) {
    Bytes data = Hex("10 20 30 40 50");
    Encrypter::Encode(data, Hex("01 02 03"));
    EXPECT_EQ(data, Hex("11 22 33 41 52"));
    EXPECT_THROW(Encrypter::Encode(data, {}), ArithmeticException);
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    const struct {
        const char *plain, *text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(Ascii(c.plain)), c.text);
        EXPECT_EQ(Base64::Decode(c.text), Ascii(c.plain));
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), Ascii("foobar"));
    // In turn: padding missing, too much padding, nothing but padding, data after the padding, and
    // a character outside the standard alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9-"})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

class Huffman : public testing::Test {
    // config_ is constructed before SetUp runs, so it comes into being ahead of this change.
    void SetUp() override { Config::PRINT = false; }
    const ConfigScope config_;
};

TEST_F(Huffman, WritesTheBlockFormat) {
    // A block is a big-endian count of bits in four bytes, then the bits, filled up to a whole
    // byte. "a" takes 0x15 = 21 bits and "aaaa" 0x18 = 24: the three extra letters cost one zero
    // bit each, so the bytes are the same and only the count tells them apart. Empty input has no
    // count at all.
    const struct {
        const char *text, *block;
    } cases[] = {
        {"", ""},
        {"abc", "00000024 14 73 cc b0 08"},
        {"aab", "00000017 86 29 46"},
        {"a", "00000015 86 19 06"},
        {"aaaa", "00000018 86 19 06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compressor::Compress(Ascii(c.text)), Hex(c.block)) << c.text;
        EXPECT_EQ(Compressor::Expand(Hex(c.block)), Ascii(c.text));
    }
}

TEST_F(Huffman, RoundTripsEveryByteValue) {
    // The first 256 bytes cover each value once; the rest favour low values, which gives codes of
    // unequal length. The fixed seed keeps the data the same on each run.
    JRandom random(3);
    Bytes data;
    for (int i = 0; i < 5000; ++i)
        data.push_back(static_cast<uint8_t>(i < 256 ? i : random.NextInt(i % 256 + 1)));
    EXPECT_EQ(Compressor::Expand(Compressor::Compress(data)), data);
}

TEST_F(Huffman, RefusesDamagedBlocks) {
    constexpr int DEEP_BYTES = 1'000'000;
    Bytes endlessTree = EncodeUtil::IntToByteAry(DEEP_BYTES * 8, true);
    // The added bytes are zero, so the tree branches for eight million bits without reaching a
    // leaf. Expand has to give up with an exception at such a depth.
    endlessTree.resize(endlessTree.size() + DEEP_BYTES);
    const struct {
        const char* damage;
        Bytes block;
    } cases[] = {
        {"no bit count", Hex("0000")},
        {"truncated", Hex("00000024 14 73")},
        {"negative bit count", Hex("ffffffff 86 19 06")},
        {"the root is a leaf", Hex("00000010 c3 00")},
        {"missing right branch", Hex("0000000c 86 0d")},
        {"endless tree", endlessTree},
    };
    for (const auto& c : cases) EXPECT_THROW(Compressor::Expand(c.block), Exception) << c.damage;
}

}  // namespace
}  // namespace framework
