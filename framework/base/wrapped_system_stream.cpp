/*
 * Feeds a stream buffer from an InputStream through a one-byte buffer, `current_`. bytesRead_
 * counts what was taken from the source, so positions must allow for a byte that was fetched but
 * not yet consumed.
 */
#include "framework/base/wrapped_system_stream.h"

#include <ios>

#include "framework/base/exceptions.h"
#include "framework/base/input_stream.h"

namespace framework {

int64_t WrappedSystemStream::Position() const {
    // Is 1 after a peek and 0 once that byte is consumed.
    const int64_t peeked = egptr() - gptr();
    return (ist_.CanSeek() ? ist_.Position() : bytesRead_) - peeked;
}

void WrappedSystemStream::SetPosition(int64_t position) {
    if (position == Position()) return;
    if (position == 0) {
        ist_.Reset();
    } else {
        ist_.SetPosition(position);
    }
    bytesRead_ = position;
    // Drops the peeked byte, which belongs to the old position, and makes the next read call
    // underflow.
    setg(nullptr, nullptr, nullptr);
}

void WrappedSystemStream::Close() {
    ist_.Close();
}

auto WrappedSystemStream::underflow() -> int_type {
    const int byte = ist_.Read();
    if (byte == InputStream::END_OF_DATA) return traits_type::eof();
    ++bytesRead_;
    current_ = static_cast<char>(byte);
    setg(&current_, &current_, &current_ + 1);
    return byte;
}

auto WrappedSystemStream::seekoff(off_type offset, std::ios_base::seekdir origin,
                                  std::ios_base::openmode which) -> pos_type {
    if (origin == std::ios_base::end) throw NotSupportedException("the stream's length is unknown");
    // Asking for the current position is a move by 0, which SetPosition ignores, so it works
    // without seeking.
    return seekpos(origin == std::ios_base::cur ? Position() + offset : offset, which);
}

auto WrappedSystemStream::seekpos(pos_type position, std::ios_base::openmode) -> pos_type {
    SetPosition(position);
    return Position();
}

}  // namespace framework
