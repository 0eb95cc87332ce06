// The checksum of stored records.
#pragma once

#include <cstdint>

#include "framework/base/bytes.h"

namespace framework {

/// Despite the name a 32-bit value: the standard CRC-32 of the inverted bytes.
class CRC64 {
public:
    static int64_t GetValue(ByteView buf);
    /// Feeds the first `len` bytes into the register `crc`, without the final inversion.
    static int64_t Update(int64_t crc, ByteView buf, int len);
};

}  // namespace framework
