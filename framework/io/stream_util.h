// Big-endian values and length-prefixed blocks on byte streams: the vocabulary of every binary format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/input_stream.h"
#include "framework/base/output_stream.h"
#include "framework/base/vector3d.h"

namespace framework {

/// Reading past the end throws EOFException. A block is an int length and that many bytes, or the
/// length -1 alone for an absent block; a text is a block of UTF-8.
class StreamUtil {
public:
    static constexpr int ABSENT_LENGTH = -1;

    static int8_t ReadByte(InputStream& stream);
    static int16_t ReadShort(InputStream& stream);
    static int ReadInt(InputStream& stream);
    static int64_t ReadLong(InputStream& stream);
    static float ReadFloat(InputStream& stream);
    /// Only the byte 1 is true.
    static bool ReadBoolean(InputStream& stream);
    static Vector3D ReadVector3D(InputStream& stream);
    /// An absent text reads as an empty one.
    static std::string ReadString(InputStream& stream);
    static std::optional<std::string> ReadOptionalString(InputStream& stream);

    /// Exactly `size` bytes (none for ABSENT_LENGTH). Memory grows only with what really arrives.
    static Bytes Read(InputStream& stream, int size);
    /// With `size` a block, which may be absent; without, the rest of the stream.
    static std::optional<Bytes> Read(InputStream& stream, bool size);
    /// The rest of the stream.
    static Bytes Read(InputStream& stream);

    // WriteByte and WriteShort keep the low 8 and 16 bits.
    static void WriteByte(OutputStream& os, int data);
    static void WriteBoolean(OutputStream& os, bool data);
    static void WriteShort(OutputStream& os, int data);
    static void WriteInt(OutputStream& os, int data);
    static void WriteLong(OutputStream& os, int64_t data);
    static void WriteFloat(OutputStream& os, float data);
    static void WriteVector3D(OutputStream& os, const Vector3D& value);
    /// Also takes a SecureString, and writes its plain text.
    static void WriteString(OutputStream& os, const std::string& data);
    static void WriteOptionalString(OutputStream& os, const std::optional<std::string>& data);

    /// With `size` a block; without, the bare bytes.
    static void Write(OutputStream& os, ByteView data, bool size = false);
    static void WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data);
};

}  // namespace framework
