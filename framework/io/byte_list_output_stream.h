// A stream that collects its bytes in blocks, to be taken out again in slices.
#pragma once

#include <array>
#include <deque>

#include "framework/base/output_stream.h"

namespace framework {

class ByteListOutputStream : public OutputStream {
public:
    static constexpr int BLOCK_SIZE = 256;

    using OutputStream::Write;
    void Write(int b) override;
    void Write(ByteView b, int off, int len) override;
    /// Drops the bytes; any further use throws.
    void Close() override;

    int Size() const { return count_; }
    Bytes ToByteArray() const { return ToByteArray(0, count_); }
    /// `length` bytes from `index`; what was never written is 0.
    Bytes ToByteArray(int index, int length) const;
    /// The same into the front of `dst`, whose bytes beyond the last block stay as they were.
    Bytes& ToByteArray(int index, int length, Bytes& dst) const;

private:
    void CheckOpen() const;

    using Block = std::array<uint8_t, BLOCK_SIZE>;
    std::deque<Block> list_{Block{}};
    int count_ = 0;
};

}  // namespace framework
