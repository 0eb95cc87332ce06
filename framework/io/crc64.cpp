#include "framework/io/crc64.h"

#include <array>

#include "framework/base/byte_range.h"

namespace framework {

namespace {

constexpr int64_t POLYNOMIAL = 0xEDB88320;
constexpr int64_t LOW_HALF = 0xFFFFFFFF;

/// Applies the polynomial on a 0 bit, where the standard table applies it on a 1.
constexpr std::array<int64_t, 256> MakeCrcTable() {
    std::array<int64_t, 256> table{};
    for (int i = 0; i < std::ssize(table); ++i) {
        int64_t v = i;
        for (int bit = 0; bit < 8; ++bit) v = (v & 1) != 0 ? v >> 1 : v >> 1 ^ POLYNOMIAL;
        table[i] = v;
    }
    return table;
}

constexpr auto CRC_TABLE = MakeCrcTable();

}  // namespace

int64_t CRC64::GetValue(ByteView buf) {
    return Update(LOW_HALF, buf, static_cast<int>(buf.size())) ^ LOW_HALF;
}

int64_t CRC64::Update(int64_t crc, ByteView buf, int len) {
    for (const uint8_t byte : SliceBytes(buf, 0, len)) crc = crc >> 8 ^ CRC_TABLE[(crc ^ byte) & 0xFF];
    return crc;
}

}  // namespace framework
