// A stream that collects its bytes in memory.
#pragma once

#include <string>

#include "framework/base/output_stream.h"

namespace framework {

/// Closing changes nothing: the bytes stay readable and writing may go on.
class ByteArrayOutputStream : public OutputStream {
public:
    using OutputStream::Write;
    void Write(int b) override { data_.push_back(static_cast<uint8_t>(b)); }
    void Write(ByteView b, int off, int len) override;

    int Size() const { return static_cast<int>(data_.size()); }
    Bytes ToByteArray() const { return data_; }
    /// The bytes decoded as UTF-8.
    std::string ToString() const;

private:
    Bytes data_;
};

}  // namespace framework
