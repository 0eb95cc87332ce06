#include "framework/base/byte_array_input_stream.h"

#include <algorithm>

#include "framework/base/byte_range.h"
#include "framework/base/exceptions.h"

namespace framework {

int ByteArrayInputStream::Read() {
    return position_ < data_.size() ? data_[position_++] : END_OF_DATA;
}

int ByteArrayInputStream::Read(Bytes& b, int off, int len) {
    const auto target = SliceBytes(b, off, len);
    const int count = std::min(len, Available());
    if (count < 1) return END_OF_DATA;
    std::copy_n(data_.data() + position_, count, target.data());
    position_ += count;
    return count;
}

int ByteArrayInputStream::Available() const {
    return position_ < data_.size() ? static_cast<int>(data_.size() - position_) : 0;
}

void ByteArrayInputStream::SetPosition(int64_t position) {
    if (position < 0) throw ArgumentException("negative stream position");
    position_ = static_cast<size_t>(position);
}

}  // namespace framework
