#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "online/net/frame_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace online::net {
namespace {

TEST(FrameReader, SurvivesEveryInputOfTheFuzzCorpus) {
    const std::filesystem::path corpus = "tests/online/net/frame_reader_corpus";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const Bytes input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0) << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 3);
}

TEST(FrameReader, CutsFramesAndRefusesLengthsOutOfRange) {
    FrameReader reader;
    reader.Feed(MakeFrame(0x1007, Bytes{0x08, 0x06}));
    reader.Feed(Bytes{0x08, 0x00, 0x00});
    auto frame = reader.Next(nullptr);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->opcode, 0x1007);
    EXPECT_EQ(frame->body, (Bytes{0x08, 0x06}));
    EXPECT_FALSE(reader.Next(nullptr)) << "half a header waits";
    reader.Feed(Bytes{0x00, 0x07, 0x10});
    EXPECT_FALSE(reader.Next(nullptr)) << "the body has not arrived";
    reader.Feed(Bytes{0x08});
    EXPECT_FALSE(reader.Next(nullptr));
    reader.Feed(Bytes{0x06});
    EXPECT_TRUE(reader.Next(nullptr));
    reader.Feed(MakeFrame(0x1007, {}));
    EXPECT_FALSE(reader.Next(nullptr));
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.RefusedLength(), 0);
}

TEST(FrameReader, DeciphersEachHeaderOnlyWhenItsFrameIsAskedFor) {
    FrameReader reader;
    reader.Feed(MakeFrame(0x1007, Bytes{0x08, 0x06}));
    Bytes second = MakeFrame(0x1007, Bytes{0x08, 0x06});
    second[0] ^= 0x5A;
    reader.Feed(second);
    int deciphered = 0;
    EXPECT_TRUE(reader.Next([&](uint8_t*) { ++deciphered; }));
    EXPECT_TRUE(reader.Next([&](uint8_t* length) {
        ++deciphered;
        length[0] ^= 0x5A;
    }));
    EXPECT_EQ(deciphered, 2);
}

}  // namespace
}  // namespace online::net
