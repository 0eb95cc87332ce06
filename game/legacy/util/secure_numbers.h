// Plain-looking numbers kept only in the framework's masked form, for the older code layer.
#pragma once

#include <cstdint>
#include <string>

#include "framework/io/secure_long.h"

namespace legacy::util {

/// Equality is identity, as for any object; the hash is the object's, not the value's.
class ExSecureNumber {
public:
    explicit ExSecureNumber(int64_t value) { SetLong(value); }
    virtual ~ExSecureNumber() = default;

    /// Each value gets a mask of its own.
    void SetLong(int64_t value) { value_ = framework::SecureLong(value); }
    int64_t GetLong() const { return value_.Get(); }
    std::string ToString() const { return std::to_string(GetLong()); }
    int GetHashCode() const;

private:
    framework::SecureLong value_;
};

class ExInt : public ExSecureNumber {
public:
    ExInt() : ExSecureNumber(0) {}
    explicit ExInt(int32_t value) : ExSecureNumber(value) {}
    void Set(int32_t value) { SetLong(value); }
    int32_t Get() const { return static_cast<int32_t>(static_cast<uint64_t>(GetLong())); }
    /// Wraps around.
    void Add(int32_t value) {
        Set(static_cast<int32_t>(static_cast<uint32_t>(Get()) + static_cast<uint32_t>(value)));
    }
};

class ExLong : public ExSecureNumber {
public:
    ExLong() : ExSecureNumber(0) {}
    explicit ExLong(int64_t value) : ExSecureNumber(value) {}
    void Set(int64_t value) { SetLong(value); }
    int64_t Get() const { return GetLong(); }
    /// Wraps around.
    void Add(int64_t value) {
        Set(static_cast<int64_t>(static_cast<uint64_t>(Get()) + static_cast<uint64_t>(value)));
    }
};

}  // namespace legacy::util
