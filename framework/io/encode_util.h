// Numbers to and from bytes.
#pragma once

#include <cstdint>

#include "framework/base/bytes.h"

namespace framework {

/// `endian` true is big-endian, false little-endian. Reading takes the first bytes of `data` and
/// throws ArgumentException when there are too few.
class EncodeUtil {
public:
    static Bytes ShortToByteAry(int16_t data, bool endian);
    static Bytes IntToByteAry(int data, bool endian);
    static Bytes LongToByteAry(int64_t data, bool endian);
    static Bytes FloatToByteAry(float data, bool endian);

    static int16_t ByteAryToShort(ByteView data, bool endian);
    static int ByteAryToInt(ByteView data, bool endian);
    static int64_t ByteAryToLong(ByteView data, bool endian);
    static float ByteAryToFloat(ByteView data, bool endian);

    /// The first `length` bytes in reverse order.
    static Bytes ConvertEndian(ByteView data, int length);
};

}  // namespace framework
