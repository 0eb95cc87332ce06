// The base of the values that are kept masked, so that a memory scanner cannot find them.
#pragma once

#include <cstdint>
#include <string>

namespace framework {

class SecureNumber {
public:
    /// Stores the value under a new mask.
    SecureNumber& SetLong(int64_t value);
    int64_t GetLong() const { return Generate(value_); }
    /// Masks a plain value, or unmasks a masked one.
    int64_t Generate(int64_t value) const { return value ^ bitmask_; }
    std::string ToString() const { return std::to_string(GetLong()); }
    /// Changes with every assignment: not a key for hashed containers.
    int GetHashCode() const { return static_cast<int>(value_ ^ (value_ >> 32)); }

protected:
    SecureNumber() = default;
    explicit SecureNumber(int64_t value) { SetLong(value); }

    /// The new mask has a bit set in its low byte and none in its high half.
    void DrawMask();

    int64_t bitmask_ = 0;

private:
    int64_t value_ = 0;
};

}  // namespace framework
