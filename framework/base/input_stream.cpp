/*
 * Builds block reads and skips on the single-byte Read(), so a subclass that overrides only that
 * gets both. Resetting, positioning and Read() itself throw until a subclass overrides them.
 */
#include "framework/base/input_stream.h"

#include "framework/base/byte_range.h"
#include "framework/base/exceptions.h"
#include "framework/base/wrapped_system_stream.h"

namespace framework {

int InputStream::Read() {
    throw NotImplementedException("the stream has no source");
}

int InputStream::Read(Bytes& buf) {
    // Goes through the virtual overload, so a subclass's faster block read serves this call too.
    return Read(buf, 0, static_cast<int>(buf.size()));
}

int InputStream::Read(Bytes& b, int off, int len) {
    int count = 0;
    for (uint8_t& slot : SliceBytes(b, off, len)) {
        const int byte = Read();
        // Bytes read before the end still count: with 3 left and `len` 8 this call returns 3, and
        // the next END_OF_DATA.
        if (byte == END_OF_DATA) break;
        slot = static_cast<uint8_t>(byte);
        ++count;
    }
    return count > 0 ? count : END_OF_DATA;
}

int64_t InputStream::Skip(int64_t cnt) {
    // The count is tested before each read, so no byte past `cnt` is consumed.
    int64_t skipped = 0;
    while (skipped < cnt && Read() != END_OF_DATA) ++skipped;
    return skipped;
}

void InputStream::Reset() {
    throw IOException("the stream cannot be reset");
}

int64_t InputStream::Position() const {
    throw NotSupportedException("the stream has no position");
}

void InputStream::SetPosition(int64_t) {
    throw NotSupportedException("the stream cannot seek");
}

std::unique_ptr<WrappedSystemStream> InputStream::GetWrappedStream() {
    return std::make_unique<WrappedSystemStream>(*this);
}

}  // namespace framework
