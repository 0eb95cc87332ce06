// Typed big-endian reads from another stream.
#pragma once

#include "framework/base/input_stream.h"

namespace framework {

class DataInputStream : public InputStream {
public:
    /// `stream` must outlive this object.
    explicit DataInputStream(InputStream& stream) : stream_(stream) {}

    // Both throw EndOfStreamException when too few bytes are left.
    int8_t ReadByte();
    int16_t ReadShort();

    using InputStream::Read;
    int Read() override { return stream_.Read(); }
    int Read(Bytes& b, int off, int len) override { return stream_.Read(b, off, len); }
    int Available() const override { return stream_.Available(); }
    int64_t Skip(int64_t cnt) override { return stream_.Skip(cnt); }
    void Reset() override { stream_.Reset(); }
    void Close() override { stream_.Close(); }

    bool CanSeek() const override { return stream_.CanSeek(); }
    int64_t Position() const override { return stream_.Position(); }
    void SetPosition(int64_t position) override { stream_.SetPosition(position); }

private:
    InputStream& stream_;
};

}  // namespace framework
