// The base of everything that bytes are written to.
#pragma once

#include "framework/base/bytes.h"

namespace framework {

/// A subclass overrides Write(int) at least.
class OutputStream {
public:
    virtual ~OutputStream() = default;

    /// Writes the low 8 bits.
    virtual void Write(int b);
    void Write(ByteView b) { Write(b, 0, static_cast<int>(b.size())); }
    virtual void Write(ByteView b, int off, int len);
    virtual void Flush() {}
    virtual void Close() {}
    void Dispose() { Close(); }
};

}  // namespace framework
