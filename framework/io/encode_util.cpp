/*
 * Turns fixed-width numbers into bytes and back by reinterpreting their memory. The assertion
 * below pins that memory to little-endian, so big-endian is the same bytes reversed. The public
 * methods differ just in the type they hand to the two templates, and reading and ConvertEndian
 * share one length check in Front. For example, ShortToByteAry(0x0102, true) gives 01 02, and with
 * false 02 01.
 */
#include "framework/io/encode_util.h"

#include <algorithm>
#include <array>
#include <bit>

#include "framework/base/exceptions.h"

namespace framework {

namespace {

static_assert(std::endian::native == std::endian::little);

ByteView Front(ByteView data, int length) {
    // The sign is tested first because first() takes an unsigned count, in which a negative length
    // would become a huge one.
    if (length < 0 || std::ssize(data) < length)
        throw ArgumentException(std::to_string(length) + " bytes are needed");
    return data.first(length);
}

template <class T>
Bytes ToBytes(T value, bool bigEndian) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if (bigEndian) std::ranges::reverse(bytes);
    return {bytes.begin(), bytes.end()};
}

template <class T>
T FromBytes(ByteView data, bool bigEndian) {
    std::array<uint8_t, sizeof(T)> bytes{};
    // Bytes behind the number are left alone, so a longer buffer is fine.
    std::ranges::copy(Front(data, sizeof(T)), bytes.begin());
    if (bigEndian) std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

}  // namespace

Bytes EncodeUtil::ShortToByteAry(int16_t data, bool endian) {
    return ToBytes(data, endian);
}

Bytes EncodeUtil::IntToByteAry(int data, bool endian) {
    return ToBytes(data, endian);
}

Bytes EncodeUtil::LongToByteAry(int64_t data, bool endian) {
    return ToBytes(data, endian);
}

Bytes EncodeUtil::FloatToByteAry(float data, bool endian) {
    return ToBytes(data, endian);
}

int16_t EncodeUtil::ByteAryToShort(ByteView data, bool endian) {
    return FromBytes<int16_t>(data, endian);
}

int EncodeUtil::ByteAryToInt(ByteView data, bool endian) {
    return FromBytes<int>(data, endian);
}

int64_t EncodeUtil::ByteAryToLong(ByteView data, bool endian) {
    return FromBytes<int64_t>(data, endian);
}

float EncodeUtil::ByteAryToFloat(ByteView data, bool endian) {
    return FromBytes<float>(data, endian);
}

Bytes EncodeUtil::ConvertEndian(ByteView data, int length) {
    const ByteView front = Front(data, length);
    return {front.rbegin(), front.rend()};
}

}  // namespace framework
