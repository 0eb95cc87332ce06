/*
 * Parses and formats the numbers of the wrapper classes. Text is stripped where the format allows
 * it, then must be consumed whole by ParseWhole, and narrower types are checked against their
 * range afterwards.
 */
#include "framework/base/j_number.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

#include "framework/base/exceptions.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"

namespace framework {

namespace {

/// The number without its white space and its plus sign.
std::string_view Bare(std::string_view s) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // For blank text the search gives npos, and npos + 1 wraps to 0, leaving an empty view that
    // the next line must not search.
    s = s.substr(0, s.find_last_not_of(WHITE_SPACE) + 1);
    if (!s.empty()) s.remove_prefix(s.find_first_not_of(WHITE_SPACE));
    // std::from_chars takes no plus sign. "+-5" keeps its plus and is therefore rejected instead
    // of read as -5.
    if (s.starts_with('+') && !s.starts_with("+-")) s.remove_prefix(1);
    return s;
}

[[noreturn]] void ThrowNoNumber(std::string_view s) {
    throw FormatException(fmt::format("\"{}\" is not a number", s));
}

[[noreturn]] void ThrowOutOfRange(std::string_view s) {
    throw OverflowException(fmt::format("\"{}\" is out of range", s));
}

template <class T, class... Base>
T ParseWhole(std::string_view s, Base... base) {
    T value{};
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, value, base...);
    // Tested before the range, so too many digits followed by a letter are reported as no number.
    if (error == std::errc::invalid_argument || stop != end) ThrowNoNumber(s);
    if (error == std::errc::result_out_of_range) ThrowOutOfRange(s);
    return value;
}

}  // namespace

int64_t ParseDecimal(std::string_view s, int64_t min, int64_t max) {
    const auto value = ParseWhole<int64_t>(Bare(s));
    if (value < min || value > max) ThrowOutOfRange(s);
    return value;
}

std::string DecimalText(float value) {
    return fmt::format("{}", value);
}

int JInteger::ParseInt(std::string_view s, int radix) {
    // Parsed unsigned so that "ffffffff" gives -1. White space and signs are rejected here.
    return radix == 16 ? static_cast<int>(ParseWhole<uint32_t>(s, radix)) : ParseInt(s);
}

std::string JInteger::ToHexString(int i) {
    return fmt::format("{:x}", static_cast<uint32_t>(i));
}

float JFloat::ParseFloat(std::string_view s) {
    std::string digits(Bare(s));
    // Keeps out "inf" and "nan", which std::from_chars would accept.
    if (digits.find_first_not_of("0123456789+-.,eE") != std::string::npos) ThrowNoNumber(s);
    std::erase(digits, ',');
    const auto value = ParseWhole<double>(digits);
    // 1e39 fits a double but not a float and is caught here.
    if (std::isinf(static_cast<float>(value))) ThrowOutOfRange(s);
    return static_cast<float>(value);
}

}  // namespace framework
