// Masked bytes.
#pragma once

#include <optional>

#include "framework/base/bytes.h"
#include "framework/io/secure_number.h"

namespace framework {

// Inherits privately, for the mask alone, so callers are not offered the number functions of the
// base.
class SecureByteArray : private SecureNumber {
public:
    SecureByteArray() = default;
    explicit SecureByteArray(ByteView ary) { Set(ary); }

    SecureByteArray& Set(ByteView ary);
    Bytes Get() const { return Generate(value_); }
    Bytes ToArray() const { return Get(); }
    int Length() const { return static_cast<int>(value_.size()); }

    // Absent bytes stay absent.
    static std::optional<Bytes> ToArray(const std::optional<SecureByteArray>& ary);
    static std::optional<SecureByteArray> ValueOf(const std::optional<Bytes>& ary);

    // Masks plain bytes, or unmasks masked ones.
    uint8_t Generate(uint8_t value) const { return static_cast<uint8_t>(value ^ bitmask_); }
    // With a mask byte of 0x5A, 0x21 becomes 0x7B, and a second pass gives 0x21 back.
    Bytes Generate(ByteView from) const;

private:
    // Tied to the present bitmask_; changing one without the other garbles Get.
    Bytes value_;
};

}  // namespace framework
