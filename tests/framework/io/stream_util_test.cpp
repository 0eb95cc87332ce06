/*
 * Pins down the byte layouts and the failures of the stream, endian and bit helpers. The first
 * test writes a row of values, compares them with bytes written out by hand, then reads those same
 * bytes back in the same order, so a read that took too few or too many bytes would upset the
 * reads after it. The other tests feed small made-up inputs to the helpers and check results or
 * exception types.
 */
#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/bit_util.h"
#include "framework/io/byte_list_output_stream.h"
#include "framework/io/encode_util.h"
#include "framework/io/stream_util.h"
#include "tests/support/framework/byte_literals.h"

namespace framework {
namespace {

TEST(StreamUtil, WritesAndReadsBigEndian) {
    // A string is a four-byte length and its UTF-8 bytes, so "é" gives 00000002 c3a9. The absent
    // string is the length -1, ffffffff, and the empty array is the length 0.
    const Bytes expected =
        Hex("fffe 00000001 8000000000000001 3f800000 01 ff 00000002c3a9 ffffffff 00000000 3f800000 40000000 "
            "c0000000");
    ByteArrayOutputStream out;
    StreamUtil::WriteShort(out, -2);
    StreamUtil::WriteInt(out, 1);
    StreamUtil::WriteLong(out, INT64_MIN + 1);
    StreamUtil::WriteFloat(out, 1);
    StreamUtil::WriteBoolean(out, true);
    StreamUtil::WriteByte(out, -1);
    StreamUtil::WriteString(out, "é");
    StreamUtil::WriteOptionalString(out, std::nullopt);
    StreamUtil::Write(out, Bytes(), true);
    StreamUtil::WriteVector3D(out, {1, 2, -2});
    EXPECT_EQ(out.ToByteArray(), expected);

    ByteArrayInputStream in(expected);
    EXPECT_EQ(StreamUtil::ReadShort(in), -2);
    EXPECT_EQ(StreamUtil::ReadInt(in), 1);
    EXPECT_EQ(StreamUtil::ReadLong(in), INT64_MIN + 1);
    EXPECT_EQ(StreamUtil::ReadFloat(in), 1);
    EXPECT_TRUE(StreamUtil::ReadBoolean(in));
    // This reads the ff that WriteByte stored for -1.
    EXPECT_FALSE(StreamUtil::ReadBoolean(in)) << "only 1 is true";
    EXPECT_EQ(StreamUtil::ReadString(in), "é");
    EXPECT_EQ(StreamUtil::ReadOptionalString(in), std::nullopt);
    EXPECT_EQ(StreamUtil::Read(in, true), Bytes());
    EXPECT_EQ(StreamUtil::ReadVector3D(in), Vector3D(1, 2, -2));
    EXPECT_EQ(StreamUtil::Read(in), Bytes());
}

TEST(StreamUtil, RefusesFalseLengthsWithoutAllocatingThem) {
    struct : ByteArrayInputStream {
        using ByteArrayInputStream::ByteArrayInputStream;
        int Read(Bytes& b, int off, int len) override {
            // The length prefix claims 2147483647 bytes, so a buffer sized from it would show
            // here.
            EXPECT_LT(b.capacity(), 1U << 16);
            return ByteArrayInputStream::Read(b, off, len);
        }
    } huge(Hex("7fffffff 0102"));
    try {
        StreamUtil::Read(huge, true);
        ADD_FAILURE();
    } catch (const EOFException& error) {
        EXPECT_STREQ(error.what(), "request[2147483647] read[2]");
    }

    // A negative length in the data is damaged data, and a negative size asked for a fault of the caller.
    ByteArrayInputStream negative(Hex("fffffffe"));
    EXPECT_THROW(StreamUtil::ReadString(negative), IOException);
    // ReadString has already used up the four length bytes, so nothing is left for the short.
    EXPECT_THROW(StreamUtil::ReadShort(negative), EOFException);
    ByteArrayInputStream some(Hex("0102"));
    EXPECT_THROW(StreamUtil::Read(some, -2), ArgumentException);
}

TEST(EncodeUtil, ConvertsInBothByteOrders) {
    // The flag is true for big-endian: 256 is 00 00 01 00 that way and 00 01 00 00 here.
    EXPECT_EQ(EncodeUtil::IntToByteAry(256, false), Hex("00 01 00 00"));
    EXPECT_EQ(EncodeUtil::ByteAryToInt(Hex("00 00 01 00 7f"), true), 256);
    EXPECT_EQ(EncodeUtil::ByteAryToShort(Hex("fe ff"), false), -2);
    EXPECT_EQ(EncodeUtil::ConvertEndian(Hex("01 02 03"), 2), Hex("02 01"));
    EXPECT_THROW(EncodeUtil::ByteAryToLong(Hex("00 00 00 00"), true), ArgumentException);
}

TEST(ByteListOutputStream, HandsOutSlicesAcrossBlocks) {
    ByteListOutputStream stream;
    stream.Write(Bytes(255, 1));
    stream.Write(Hex("02 03"));
    EXPECT_EQ(stream.ToByteArray().size(), 257U);
    // Offsets 254 to 256 hold 1, 2 and 3, and offset 257, past the last byte written, reads as 0.
    EXPECT_EQ(stream.ToByteArray(254, 4), Hex("01 02 03 00"));
    Bytes target = Hex("09 09");
    // Offset 511 is copied as 0, while the second byte of the target keeps its 9.
    EXPECT_EQ(stream.ToByteArray(511, 2, target), Hex("00 09"));
    stream.Close();
    EXPECT_THROW(stream.Write(0), IOException);
}

TEST(BitUtil, PacksNegativeHalves) {
    // The low half must not spread its sign: 1 * 65536 + 65535 is 131071.
    EXPECT_EQ(BitUtil::Join(int16_t{1}, int16_t{-1}), 131071);
    EXPECT_EQ(BitUtil::Join(1, -1), 0x1FFFFFFFF);
    EXPECT_EQ(BitUtil::Split(131071).low, -1);
    EXPECT_EQ(BitUtil::Split(BitUtil::Join(-2, 5)).high, -2);
}

}  // namespace
}  // namespace framework
