/*
 * XORs the buffer in place with the key repeated along it, so a second pass with the same key
 * restores it.
 */
#include "framework/io/encrypter.h"

#include "framework/base/exceptions.h"

namespace framework {

void Encrypter::Encode(Bytes& src, ByteView key) {
    if (key.empty() && !src.empty()) throw ArithmeticException("the cipher key is empty");
    size_t position = 0;
    for (uint8_t& byte : src) {
        byte ^= key[position];
        if (++position == key.size()) position = 0;
    }
}

}  // namespace framework
