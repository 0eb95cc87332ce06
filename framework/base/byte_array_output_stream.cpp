#include "framework/base/byte_array_output_stream.h"

#include "framework/base/byte_range.h"
#include "framework/base/j_string.h"

namespace framework {

void ByteArrayOutputStream::Write(ByteView b, int off, int len) {
    const ByteView slice = SliceBytes(b, off, len);
    data_.insert(data_.end(), slice.data(), slice.data() + slice.size());
}

std::string ByteArrayOutputStream::ToString() const {
    return JString::New(data_);
}

}  // namespace framework
