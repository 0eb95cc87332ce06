// A stream over bytes in memory.
#pragma once

#include <utility>

#include "framework/base/input_stream.h"

namespace framework {

class ByteArrayInputStream : public InputStream {
public:
    /// The stream owns its bytes: move them in to spare the copy.
    explicit ByteArrayInputStream(Bytes data) : data_(std::move(data)) {}
    explicit ByteArrayInputStream(ByteView data) : data_(data.begin(), data.end()) {}

    using InputStream::Read;
    int Read() override;
    int Read(Bytes& b, int off, int len) override;
    int Available() const override;
    void Reset() override { position_ = 0; }

    bool CanSeek() const override { return true; }
    int64_t Position() const override { return static_cast<int64_t>(position_); }
    void SetPosition(int64_t position) override;

private:
    Bytes data_;
    size_t position_ = 0;
};

}  // namespace framework
