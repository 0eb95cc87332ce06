/*
 * Turns numbers, texts and blocks into bytes and back. The number readers end in ReadNumber and
 * the block readers in ReadUpTo, while the writers rest on WriteNumber and Write. The stream
 * carries no type marks, so values must be read in the order and width in which they were written.
 */
#include "framework/io/stream_util.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>

#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"

namespace framework {

namespace {

// The least that the buffer grows by, unless the limit is nearer.
constexpr int CHUNK_SIZE = 1024;

[[noreturn]] void ThrowEndOfData(int requested, int read) {
    throw EOFException(fmt::format("request[{}] read[{}]", requested, read));
}

template <class T>
T ReadNumber(InputStream& stream) {
    // Collecting in an unsigned 64-bit value keeps the shifts free of sign trouble; the final cast
    // brings the sign back. As an int16_t, the bytes 01 02 give 258 and FF FE give -2.
    uint64_t bits = 0;
    for (int i = 0; i < int{sizeof(T)}; ++i) {
        const int byte = stream.Read();
        // The index equals the number of bytes already read: an int cut off after three reports
        // request[4] read[3].
        if (byte < 0) ThrowEndOfData(sizeof(T), i);
        bits = bits << 8 | static_cast<uint64_t>(byte);
    }
    return static_cast<T>(bits);
}

void WriteNumber(OutputStream& os, int64_t value, int size) {
    // The product is taken first, then the shift, then the mask. The value 258 as a short goes out
    // as 1, then 2.
    for (int i = size - 1; i >= 0; --i) os.Write(static_cast<int>(value >> 8 * i & 0xFF));
}

/// Stops early at the end of the stream.
Bytes ReadUpTo(InputStream& stream, int limit) {
    Bytes data;
    int count = 0;
    while (count < limit) {
        // With a limit of 3000 and nothing reported as available, full reads take 1024, 1024 and
        // 952 bytes. The remainder caps each step, so count + wanted cannot overflow even for a
        // limit of INT32_MAX.
        const int wanted = std::min(limit - count, std::max(stream.Available(), CHUNK_SIZE));
        data.resize(count + wanted);
        const int read = stream.Read(data, count, wanted);
        if (read < 0) break;
        count += read;
    }
    // Cuts off the part of the buffer that the last read did not fill.
    data.resize(count);
    return data;
}

}  // namespace

int8_t StreamUtil::ReadByte(InputStream& stream) {
    return ReadNumber<int8_t>(stream);
}

int16_t StreamUtil::ReadShort(InputStream& stream) {
    return ReadNumber<int16_t>(stream);
}

int StreamUtil::ReadInt(InputStream& stream) {
    return ReadNumber<int>(stream);
}

int64_t StreamUtil::ReadLong(InputStream& stream) {
    return ReadNumber<int64_t>(stream);
}

float StreamUtil::ReadFloat(InputStream& stream) {
    return std::bit_cast<float>(ReadInt(stream));
}

bool StreamUtil::ReadBoolean(InputStream& stream) {
    return ReadByte(stream) == 1;
}

Vector3D StreamUtil::ReadVector3D(InputStream& stream) {
    Vector3D value;
    // Separate statements fix the order x, y, z; as arguments of one function call, the reads
    // could run in any order.
    value.x_ = ReadFloat(stream);
    value.y_ = ReadFloat(stream);
    value.z_ = ReadFloat(stream);
    return value;
}

std::string StreamUtil::ReadString(InputStream& stream) {
    return ReadOptionalString(stream).value_or("");
}

std::optional<std::string> StreamUtil::ReadOptionalString(InputStream& stream) {
    // The argument's type picks the overload: a bool says whether a length comes first, an int is
    // the length itself.
    const auto block = Read(stream, true);
    if (!block) return std::nullopt;
    return StringUtil::GetString(*block);
}

Bytes StreamUtil::Read(InputStream& stream, int size) {
    if (size < ABSENT_LENGTH) throw ArgumentException(fmt::format("a block cannot have {} bytes", size));
    Bytes data = ReadUpTo(stream, size);
    // The signed size matters for ABSENT_LENGTH: 0 < -1 is false and the empty block is returned,
    // while an unsigned comparison would turn -1 into a huge number.
    if (std::ssize(data) < size) ThrowEndOfData(size, static_cast<int>(data.size()));
    return data;
}

std::optional<Bytes> StreamUtil::Read(InputStream& stream, bool size) {
    if (!size) return Read(stream);
    const int length = ReadInt(stream);
    // Only -1 means absent; a length of 0 goes on and gives a block that is present but empty.
    if (length == ABSENT_LENGTH) return std::nullopt;
    // A length below that of an absent block is damaged data, which the readers of a file or a reply catch.
    if (length < ABSENT_LENGTH) throw IOException(fmt::format("a block of {} bytes", length));
    return Read(stream, length);
}

Bytes StreamUtil::Read(InputStream& stream) {
    return ReadUpTo(stream, INT32_MAX);
}

void StreamUtil::WriteByte(OutputStream& os, int data) {
    // For example, 300 is written as 44, its low 8 bits.
    WriteNumber(os, data, sizeof(int8_t));
}

void StreamUtil::WriteBoolean(OutputStream& os, bool data) {
    WriteByte(os, data ? 1 : 0);
}

void StreamUtil::WriteShort(OutputStream& os, int data) {
    WriteNumber(os, data, sizeof(int16_t));
}

void StreamUtil::WriteInt(OutputStream& os, int data) {
    WriteNumber(os, data, sizeof data);
}

void StreamUtil::WriteLong(OutputStream& os, int64_t data) {
    WriteNumber(os, data, sizeof data);
}

void StreamUtil::WriteFloat(OutputStream& os, float data) {
    // The bit pattern is kept, not the numeric value: 1.0f goes out as 3F 80 00 00.
    WriteInt(os, std::bit_cast<int>(data));
}

void StreamUtil::WriteVector3D(OutputStream& os, const Vector3D& value) {
    for (const float component : {value.x_, value.y_, value.z_}) WriteFloat(os, component);
}

void StreamUtil::WriteString(OutputStream& os, const std::string& data) {
    // The length counts bytes and not characters, so an "é" in UTF-8 adds 2.
    Write(os, {reinterpret_cast<const uint8_t*>(data.data()), data.size()}, true);
}

void StreamUtil::WriteOptionalString(OutputStream& os, const std::optional<std::string>& data) {
    if (data) {
        WriteString(os, *data);
    } else {
        WriteInt(os, ABSENT_LENGTH);
    }
}

void StreamUtil::Write(OutputStream& os, ByteView data, bool size) {
    if (size) WriteInt(os, static_cast<int>(data.size()));
    // An empty block consists of its length 0 alone, which still tells it from an absent one.
    if (!data.empty()) os.Write(data);
}

void StreamUtil::WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data) {
    if (data) {
        Write(os, *data, true);
    } else {
        WriteInt(os, ABSENT_LENGTH);
    }
}

}  // namespace framework
