// Cuts the bytes that arrive on the connection into frames: a 4-byte little-endian total length (the top
// bit of the last byte ignored), a 2-byte little-endian opcode and a body of 1 to MAX_PACKET_SIZE bytes.
// Bytes are only collected; a frame's header is deciphered and read when that frame is asked for, so a
// cipher switched on between two frames applies from the next one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/base/bytes.h"

namespace online::net {

using framework::Bytes;
using framework::ByteView;

struct Frame {
    int32_t opcode = 0;
    Bytes body;
};

class FrameReader {
public:
    static constexpr int HEADER_SIZE = 6;
    static constexpr int32_t MAX_PACKET_SIZE = 102400;
    /// Deciphers the 4 length bytes of one header in place.
    using Decipher = std::function<void(uint8_t* lengthBytes)>;

    void Feed(ByteView bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }
    std::vector<uint8_t>& Buffer() { return buffer_; }
    size_t Buffered() const { return buffer_.size(); }

    /// The next whole frame, or none while it has not fully arrived. A header whose body length is out of
    /// range makes the reader refuse every later call; see Failed.
    std::optional<Frame> Next(const Decipher& decipher);
    bool Failed() const { return failed_; }
    /// The body length of the refused header.
    int64_t RefusedLength() const { return refusedLength_; }

private:
    std::vector<uint8_t> buffer_;
    /// The header of the frame being read, once deciphered; its bytes are gone from the buffer.
    std::optional<std::array<uint8_t, HEADER_SIZE>> header_;
    bool failed_ = false;
    int64_t refusedLength_ = 0;
};

/// The frame for a body: total length and opcode, little-endian, then the body.
Bytes MakeFrame(int32_t opcode, ByteView body);

}  // namespace online::net
