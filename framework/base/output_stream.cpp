#include "framework/base/output_stream.h"

#include "framework/base/byte_range.h"
#include "framework/base/exceptions.h"

namespace framework {

void OutputStream::Write(int) {
    throw NotImplementedException("the stream has no destination");
}

void OutputStream::Write(ByteView b, int off, int len) {
    for (const uint8_t byte : SliceBytes(b, off, len)) Write(byte);
}

}  // namespace framework
