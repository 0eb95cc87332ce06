// A short read from two bytes in either order, and two byte arrays joined.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace legacy::publisher {

struct TypeConvertBytes {
    /// From the first two bytes: low byte first when `littleEndian`, else high byte first.
    static int16_t bytesToShort(std::span<const uint8_t> bytes, bool littleEndian) {
        if (bytes.size() < 2) throw std::out_of_range("a short needs two bytes");
        const unsigned low = littleEndian ? bytes[0] : bytes[1];
        const unsigned high = littleEndian ? bytes[1] : bytes[0];
        return static_cast<int16_t>(static_cast<uint16_t>(low + high * 256));
    }
    static std::vector<uint8_t> bytesUnite(std::span<const uint8_t> bs1, std::span<const uint8_t> bs2) {
        std::vector<uint8_t> united(bs1.begin(), bs1.end());
        united.insert(united.end(), bs2.begin(), bs2.end());
        return united;
    }
};

}  // namespace legacy::publisher
