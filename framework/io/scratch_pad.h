// The scratch pad of feature phones. This edition has none: it holds nothing and drops writes.
#pragma once

#include <optional>

#include "framework/base/bytes.h"

namespace framework {

class ScratchPad {
public:
    static std::optional<Bytes> ReadByteArray(int /*spid*/, int /*pos*/, int /*length*/) {
        return std::nullopt;
    }
    static void WriteByteArray(int /*spid*/, int /*pos*/, ByteView /*data*/) {}
    static int GetSPSize(int /*spid*/) { return 0; }
};

}  // namespace framework
