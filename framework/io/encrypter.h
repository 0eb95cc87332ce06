// The repeating-key XOR that keeps records and packs from being edited as plain data.
#pragma once

#include <utility>

#include "framework/base/bytes.h"

namespace framework {

/// Works in place. The class-wide key is set once at start-up; until then it changes nothing.
class Encrypter {
public:
    static void SetEncryptionKey(Bytes key) { key_ = std::move(key); }

    static void Encode(Bytes& src) { Encode(src, key_); }
    static void Encode(Bytes& src, ByteView key);
    static void Decode(Bytes& src) { Encode(src); }
    static void Decode(Bytes& src, ByteView key) { Encode(src, key); }

private:
    static inline Bytes key_{0};
};

}  // namespace framework
