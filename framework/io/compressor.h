// Huffman compression into self-contained blocks.
#pragma once

#include "framework/base/bytes.h"

namespace framework {

/// A block is a big-endian bit count, then the code tree and the codes, least significant bit first.
/// Empty data stays empty both ways. Safe from any thread.
class Compressor {
public:
    static Bytes Compress(ByteView data);
    /// Throws when the block is damaged.
    static Bytes Expand(ByteView data);
};

}  // namespace framework
