// A masked 32-bit number that converts to and from the plain one.
#pragma once

#include "framework/base/vector.h"
#include "framework/io/secure_number.h"

namespace framework {

class SecureInt : public SecureNumber {
public:
    SecureInt() = default;
    SecureInt(int value) : SecureNumber(value) {}
    SecureInt(const SecureInt& src) : SecureNumber(src.Get()) {}
    SecureInt& operator=(const SecureInt& src) { return Set(src.Get()); }

    /// `n` zeros.
    static Vector<SecureInt> Array(int n) { return Vector<SecureInt>::Filled(n, {}); }

    SecureInt& Set(int value) {
        SetLong(value);
        return *this;
    }
    int Get() const { return static_cast<int>(GetLong()); }
    operator int() const { return Get(); }
    bool Equals(const SecureInt& other) const { return Get() == other.Get(); }
};

}  // namespace framework
