// Presents an InputStream to the standard library's readers.
#pragma once

#include <cstdint>
#include <streambuf>

namespace framework {

class InputStream;

/// Read-only and of unknown length. It reads no further ahead than a peek requires.
class WrappedSystemStream : public std::streambuf {
public:
    explicit WrappedSystemStream(InputStream& ist) : ist_(ist) {}

    int64_t Position() const;
    /// A stream that cannot seek can only stay where it is or go back to its start.
    void SetPosition(int64_t position);
    void Close();

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    InputStream& ist_;
    int64_t bytesRead_ = 0;
    char current_ = 0;
};

}  // namespace framework
