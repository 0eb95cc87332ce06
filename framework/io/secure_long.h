// A masked 64-bit number that converts to and from the plain one.
#pragma once

#include "framework/base/vector.h"
#include "framework/io/secure_number.h"

namespace framework {

class SecureLong : public SecureNumber {
public:
    SecureLong() = default;
    SecureLong(int64_t value) : SecureNumber(value) {}
    SecureLong(const SecureLong& src) : SecureNumber(src.Get()) {}
    SecureLong& operator=(const SecureLong& src) { return Set(src.Get()); }

    /// `n` zeros.
    static Vector<SecureLong> Array(int n) { return Vector<SecureLong>::Filled(n, {}); }

    SecureLong& Set(int64_t value) {
        SetLong(value);
        return *this;
    }
    int64_t Get() const { return GetLong(); }
    operator int64_t() const { return Get(); }
    bool Equals(const SecureLong& other) const { return Get() == other.Get(); }
};

}  // namespace framework
