/*
 * Reads frames in two stages, header and then body, and builds frames of the same layout for
 * sending. The reader keeps its progress between calls, so Next can be called again after each
 * Feed; MakeFrame shares no state with it and leaves the header in clear.
 */
#include "online/net/frame_reader.h"

#include <algorithm>

namespace online::net {

std::optional<Frame> FrameReader::Next(const Decipher& decipher) {
    if (failed_) return std::nullopt;
    if (!header_) {
        if (buffer_.size() < size_t(HEADER_SIZE)) return std::nullopt;
        std::array<uint8_t, HEADER_SIZE> header;
        std::copy_n(buffer_.begin(), HEADER_SIZE, header.begin());
        buffer_.erase(buffer_.begin(), buffer_.begin() + HEADER_SIZE);
        // Each header must pass the cipher exactly once, because the key stream moves on with
        // every call. The header therefore leaves the buffer and is kept in header_ while its body
        // is still arriving.
        if (decipher) decipher(header.data());
        header_ = header;
    }
    const auto& h = *header_;
    // Bytes 10 00 00 80 (hexadecimal) give a total of 16, the top bit being masked off, and so a
    // body of 10 bytes.
    const int64_t total =
        int64_t(h[0]) | int64_t(h[1]) << 8 | int64_t(h[2]) << 16 | int64_t(h[3] & 0x7F) << 24;
    const int64_t bodyLength = total - HEADER_SIZE;
    // With a wrong length the start of the next frame is unknown, so the reader stays failed.
    if (bodyLength < 1 || bodyLength > MAX_PACKET_SIZE) {
        failed_ = true;
        refusedLength_ = bodyLength;
        return std::nullopt;
    }
    if (buffer_.size() < size_t(bodyLength)) return std::nullopt;
    Frame frame;
    frame.opcode = int32_t(h[4]) | int32_t(h[5]) << 8;
    frame.body.assign(buffer_.begin(), buffer_.begin() + bodyLength);
    buffer_.erase(buffer_.begin(), buffer_.begin() + bodyLength);
    header_.reset();
    return frame;
}

Bytes MakeFrame(int32_t opcode, ByteView body) {
    const uint32_t total = uint32_t(body.size()) + FrameReader::HEADER_SIZE;
    Bytes frame(FrameReader::HEADER_SIZE + body.size());
    const uint8_t header[FrameReader::HEADER_SIZE] = {uint8_t(total),       uint8_t(total >> 8),
                                                      uint8_t(total >> 16), uint8_t(total >> 24),
                                                      uint8_t(opcode),      uint8_t(opcode >> 8)};
    std::copy(std::begin(header), std::end(header), frame.begin());
    std::copy(body.begin(), body.end(), frame.begin() + FrameReader::HEADER_SIZE);
    return frame;
}

}  // namespace online::net
