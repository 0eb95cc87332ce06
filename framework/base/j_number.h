// What the number wrappers share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

/// Decimal digits with an optional sign and surrounding white space. Throws FormatException for
/// anything else and OverflowException for a value outside `min` to `max`.
int64_t ParseDecimal(std::string_view s, int64_t min, int64_t max);

/// The shortest decimal text that reads back as the same value.
std::string DecimalText(float value);
inline std::string DecimalText(int64_t value) {
    return std::to_string(value);
}

template <class T>
class JNumber {
public:
    constexpr JNumber() = default;
    constexpr explicit JNumber(T value) : value_(value) {}

    constexpr bool operator==(const JNumber&) const = default;
    constexpr bool Equals(const JNumber& other) const { return value_ == other.value_; }
    std::string ToString() const { return DecimalText(value_ + int64_t{0}); }

protected:
    T value_{};
};

}  // namespace framework
