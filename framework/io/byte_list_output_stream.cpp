#include "framework/io/byte_list_output_stream.h"

#include "framework/base/byte_range.h"
#include "framework/base/exceptions.h"

namespace framework {

void ByteListOutputStream::Write(int b) {
    CheckOpen();
    if (count_ / BLOCK_SIZE == std::ssize(list_)) list_.emplace_back();
    list_.back()[count_++ % BLOCK_SIZE] = static_cast<uint8_t>(b);
}

void ByteListOutputStream::Write(ByteView b, int off, int len) {
    if (len > 0) OutputStream::Write(b, off, len);
}

void ByteListOutputStream::Close() {
    list_.clear();
    count_ = 0;
}

Bytes ByteListOutputStream::ToByteArray(int index, int length) const {
    if (length < 0) throw ArgumentException("negative length");
    Bytes slice(length);
    ToByteArray(index, length, slice);
    return slice;
}

Bytes& ByteListOutputStream::ToByteArray(int index, int length, Bytes& dst) const {
    CheckOpen();
    if (index < 0) throw ArgumentException("negative position");
    for (uint8_t& byte : SliceBytes(dst, 0, length)) {
        if (index / BLOCK_SIZE >= std::ssize(list_)) break;
        byte = list_[index / BLOCK_SIZE][index % BLOCK_SIZE];
        ++index;
    }
    return dst;
}

void ByteListOutputStream::CheckOpen() const {
    if (list_.empty()) throw IOException("the stream is closed");
}

}  // namespace framework
