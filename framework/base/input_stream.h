// The base of everything that bytes are read from.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/bytes.h"

namespace framework {

class WrappedSystemStream;

/// A subclass overrides Read() at least. Streams release what they hold when they are destroyed.
class InputStream {
public:
    static constexpr int END_OF_DATA = -1;

    virtual ~InputStream() = default;

    /// The next byte, 0 to 255, or END_OF_DATA.
    virtual int Read();
    int Read(Bytes& buf);
    /// Reads at most `len` bytes and returns their number; END_OF_DATA when there were none,
    /// even if none were asked for.
    virtual int Read(Bytes& b, int off, int len);
    /// The bytes known to be left; 0 when the stream cannot tell.
    virtual int Available() const { return 0; }
    /// Returns the number of bytes really skipped.
    virtual int64_t Skip(int64_t cnt);
    /// Goes back to the first byte.
    virtual void Reset();
    virtual void Close() {}
    void Dispose() { Close(); }

    virtual bool CanSeek() const { return false; }
    virtual int64_t Position() const;
    virtual void SetPosition(int64_t position);

    /// This stream as a standard stream buffer, which must not outlive it.
    std::unique_ptr<WrappedSystemStream> GetWrappedStream();
};

}  // namespace framework
