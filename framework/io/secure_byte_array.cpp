/*
 * Masks bytes by exclusive or with a single mask byte, so one operation both masks and unmasks.
 */
#include "framework/io/secure_byte_array.h"

namespace framework {

SecureByteArray& SecureByteArray::Set(ByteView ary) {
    // Must come before Generate, since the bytes can be read back only with the mask they were
    // written with.
    DrawMask();
    value_ = Generate(ary);
    return *this;
}

std::optional<Bytes> SecureByteArray::ToArray(const std::optional<SecureByteArray>& ary) {
    return ary ? std::optional(ary->Get()) : std::nullopt;
}

std::optional<SecureByteArray> SecureByteArray::ValueOf(const std::optional<Bytes>& ary) {
    return ary ? std::optional(SecureByteArray(*ary)) : std::nullopt;
}

Bytes SecureByteArray::Generate(ByteView from) const {
    Bytes to(from.begin(), from.end());
    for (uint8_t& byte : to) byte = Generate(byte);
    return to;
}

}  // namespace framework
