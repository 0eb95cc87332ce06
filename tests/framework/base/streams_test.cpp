/*
 * Exercises the in-memory byte streams and the readers built on them. The tests create their own
 * streams, and the order of calls within a test matters, because a read starts where the last one
 * stopped.
 */
#include <gtest/gtest.h>
#include <istream>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/data_input_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/wrapped_system_stream.h"
#include "tests/support/framework/byte_literals.h"

namespace framework {
namespace {

TEST(ByteArrayInputStream, AnswersCountsAndThenTheEnd) {
    ByteArrayInputStream stream(Ascii("abc"));
    Bytes buffer(10);
    // A request for zero bytes gives -1 although three are unread, so -1 alone does not mean the
    // end.
    EXPECT_EQ(stream.Read(buffer, 0, 0), -1);
    EXPECT_EQ(stream.Read(buffer, 1, 9), 3);
    EXPECT_EQ(buffer[3], 'c');
    EXPECT_EQ(stream.Read(buffer), -1);
    stream.Reset();
    EXPECT_EQ(stream.Read(), 'a');
    EXPECT_EQ(stream.Available(), 2);
    EXPECT_THROW(stream.Read(buffer, 9, 2), std::out_of_range);
    EXPECT_EQ(stream.Skip(5), 2);
}

TEST(ByteArrayOutputStream, KeepsLowBytesAndSurvivesClosing) {
    ByteArrayOutputStream stream;
    // Only the low eight bits survive: 0x141 is stored as 0x41, 'A'.
    stream.Write(0x141);
    stream.Close();
    stream.Write(Ascii("xBCx"), 1, 2);
    EXPECT_EQ(stream.ToString(), "ABC");
}

TEST(DataInputStream, ReadsSignedBigEndianValues) {
    ByteArrayInputStream source(Hex("ff fe 80 01"));
    DataInputStream stream(source);
    EXPECT_EQ(stream.ReadShort(), -2);
    EXPECT_EQ(stream.ReadByte(), -128);
    // One byte is left, half a short.
    EXPECT_THROW(stream.ReadShort(), EndOfStreamException);
}

TEST(WrappedSystemStream, ServesStandardReaders) {
    ByteArrayInputStream source(Ascii("12 34"));
    const auto buffer = source.GetWrappedStream();
    std::istream in(buffer.get());
    int number = 0;
    in >> number;
    EXPECT_EQ(number, 12);
    EXPECT_EQ(in.tellg(), 2);
    in.seekg(4) >> number;
    EXPECT_EQ(number, 4);
    // Parsing "4" runs into the end of the data, which sets eof.
    EXPECT_TRUE(in.eof());
}

}  // namespace
}  // namespace framework
