/*
 * Checks the reading of a 16-bit signed number from bytes in either byte order, and the joining of
 * two byte arrays.
 */
#include "game/legacy/publisher/type_convert_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace legacy::publisher {
namespace {

TEST(TypeConvertBytes, ReadsShortsInEitherOrderAndJoinsArrays) {
    const struct {
        std::vector<uint8_t> bytes;
        bool little;
        int16_t value;
    } cases[] = {{{0x34, 0x12}, true, 0x1234},
                 {{0x34, 0x12}, false, 0x3412},
                 {{0xFF, 0x7F, 0x01}, true, 32767},
                 {{0xFF, 0x7F}, false, -129}};
    for (const auto& c : cases) EXPECT_EQ(TypeConvertBytes::bytesToShort(c.bytes, c.little), c.value);
    EXPECT_THROW(TypeConvertBytes::bytesToShort(std::vector<uint8_t>{1}, true), std::out_of_range);
    EXPECT_EQ(TypeConvertBytes::bytesUnite({}, std::vector<uint8_t>{1, 2}), (std::vector<uint8_t>{1, 2}));
}

}  // namespace
}  // namespace legacy::publisher
