/*
 * Turns one text cell into a number, flag, list, vector, colour or enumeration index. The scalar
 * and list readers answer an unreadable cell with the caller's default, while the vector,
 * rectangle and colour readers throw once enough cells are there. Decimal fractions of both kinds
 * go through ReadDecimal, which reports a ReadResult and leaves the choice between default and
 * exception to its caller. Lists and structured values are first cut by SplitCells, whose views
 * point into the caller's text. Nothing is kept between calls.
 */
#include "game/legacy/publisher/text_values.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"

namespace legacy::publisher::text_values {
namespace {

// Takes two bytes in UTF-8, so it is matched as a prefix or suffix text and not as a single char.
constexpr std::string_view CURRENCY_SIGN = "\u00a4";

struct SpecialChar {
    std::string_view token, character;
};
// The order decides when two tokens share a '#': in "#amp#lt#" the pass for "#lt#" comes first and
// leaves "#amp<", which holds no "#amp#" any more.
constexpr std::array<SpecialChar, 5> SPECIAL_CHARS{{
    {"#quot#", "\""},
    {"#lt#", "<"},
    {"#gt#", ">"},
    {"#amp#", "&"},
    {"#apos#", "'"},
}};

// The space and the characters 9 to 13, compared by value, so the C locale has no influence.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The view is shortened only on a match, so a failed try leaves it ready for the next one.
bool TakePrefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}
bool TakeSuffix(std::string_view& s, std::string_view suffix) {
    if (!s.ends_with(suffix)) return false;
    s.remove_suffix(suffix.size());
    return true;
}

/// What a decimal number text may hold besides digits.
struct NumberStyle {
    bool trailingSign, parentheses, currency;
};
// ANY_STYLE serves the readers with a default, FLOAT_STYLE the needed cells, where "(5)" and "5-"
// are no numbers. A leading sign and an exponent are read under both.
constexpr NumberStyle ANY_STYLE{true, true, true};
constexpr NumberStyle FLOAT_STYLE{false, false, false};

// ReadNeededFloat throws a different exception for each failure; ParseDouble and ParseFloat answer
// both with the default.
enum class ReadResult { Ok, NotANumber, OutOfRange };

/// Whether a plain number that the double range cannot hold is too large rather than too small: its
/// leading digit stands at a positive power of ten.
bool TooLarge(std::string_view plain) {
    const size_t e = plain.find('e');
    const std::string_view mantissa = plain.substr(0, e);
    int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = plain.substr(e + 1);
        const bool negative = digits.starts_with('-');
        if (negative || digits.starts_with('+')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing the integer; a million is already
        // far beyond the double range.
        for (const char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000);
        if (negative) exponent = -exponent;
    }
    const size_t point = mantissa.find('.');
    const size_t first = mantissa.find_first_of("123456789");
    // A mantissa of zeros only is zero whatever its exponent, hence never too large.
    if (first == std::string_view::npos) return false;
    const int64_t integerDigits =
        static_cast<int64_t>(point == std::string_view::npos ? mantissa.size() : point);
    const int64_t at = static_cast<int64_t>(first);
    // The point itself takes up one position, so digits after it need no extra -1. "1e400" gives 0
    // + 400 and is too large; "0.001e-400" has its 1 at index 4, giving 1 - 4 = -3, then -403, and
    // is too small.
    const int64_t power = at < integerDigits ? integerDigits - at - 1 : integerDigits - at;
    return power + exponent > 0;
}

/// Digits with group commas before the point, an optional fraction and exponent; the sign and the
/// other decorations of `style` around them.
ReadResult ReadDecimal(std::string_view text, NumberStyle style, double& out) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    // Parentheses stand for a minus, so "(5)" is -5. Any further sign, as in "(-5)", is refused
    // below.
    if (style.parentheses && s.starts_with('(') && s.ends_with(')') && s.size() >= 2) {
        negative = true;
        s = TrimBlanks(s.substr(1, s.size() - 2));
    }
    if (style.currency && (TakePrefix(s, CURRENCY_SIGN) || TakeSuffix(s, CURRENCY_SIGN))) s = TrimBlanks(s);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        if (negative) return ReadResult::NotANumber;
        negative = s.front() == '-';
        s.remove_prefix(1);
    } else if (style.trailingSign && !s.empty() && (s.back() == '+' || s.back() == '-')) {
        if (negative) return ReadResult::NotANumber;
        negative = s.back() == '-';
        s.remove_suffix(1);
    }
    if (style.currency && (TakePrefix(s, CURRENCY_SIGN) || TakeSuffix(s, CURRENCY_SIGN))) s = TrimBlanks(s);

    // Rebuilt because from_chars accepts neither group commas nor a leading plus. The sign stays
    // in `negative`, so "-1,234.5" is converted as "1234.5".
    std::string plain;
    size_t i = 0;
    int digits = 0;
    // A comma counts only after a digit, and group sizes are not checked: "1,23" reads as 123,
    // while ",5" stops at once and is refused.
    for (; i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits > 0)); ++i) {
        if (s[i] == ',') continue;
        plain += s[i];
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        plain += s[i++];
        for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) plain += s[i];
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass; a lone "." or a bare sign
    // does not.
    if (digits == 0) return ReadResult::NotANumber;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        int exponentDigits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++exponentDigits) plain += s[i];
        if (exponentDigits == 0) return ReadResult::NotANumber;
    }
    // Anything left over makes the whole text invalid; "12px" is not read as 12.
    if (i != s.size()) return ReadResult::NotANumber;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports too large and too small with the same error and leaves `value` untouched,
    // so the digits themselves must tell which it was.
    if (error == std::errc::result_out_of_range) {
        // Underflow rounds to zero as the number format does; only overflow counts.
        if (!TooLarge(plain)) {
            out = 0;
            return ReadResult::Ok;
        }
        return ReadResult::OutOfRange;
    }
    if (error != std::errc() || end != plain.data() + plain.size()) return ReadResult::NotANumber;
    out = negative ? -value : value;
    return ReadResult::Ok;
}

/// A needed cell of the structured parsers.
float ReadNeededFloat(std::string_view cell) {
    double value = 0;
    switch (ReadDecimal(cell, FLOAT_STYLE, value)) {
        case ReadResult::NotANumber:
            throw framework::FormatException("\"" + std::string(cell) + "\" is not a number");
        case ReadResult::OutOfRange:
            throw framework::OverflowException("\"" + std::string(cell) + "\" is outside the float range");
        case ReadResult::Ok: break;
    }
    // A value such as 1e39 fits a double but not a float, and casting it would be undefined
    // behaviour.
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw framework::OverflowException("\"" + std::string(cell) + "\" is outside the float range");
    return static_cast<float>(value);
}

// A missing text gives no elements, an empty one gives a single element made from an empty cell.
// `parse` answers a bad cell with the default, so positions are kept: "1,x,3" with default -1
// becomes 1, -1, 3.
template <typename T, typename Parse>
std::vector<T> ParseList(Cell str, Parse parse) {
    std::vector<T> result;
    if (!str) return result;
    for (const std::string_view cell : SplitCells(*str)) result.push_back(parse(cell));
    return result;
}

/// The cells of `str` when it has at least `needed`, else nothing.
std::optional<std::vector<std::string_view>> NeededCells(Cell str, size_t needed) {
    if (!str) return std::nullopt;
    auto cells = SplitCells(*str);
    if (cells.size() < needed) return std::nullopt;
    return cells;
}

}  // namespace

std::vector<std::string_view> SplitCells(std::string_view str) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    // Each round takes the cell before a comma; the rest after the last comma is added below, even
    // if empty. "a,,b" gives "a", "", "b", and "a," gives "a", "".
    for (size_t comma; (comma = str.find(',', start)) != std::string_view::npos; start = comma + 1)
        cells.push_back(str.substr(start, comma - start));
    cells.push_back(str.substr(start));
    return cells;
}

int32_t ParseDecInt(Cell str, int32_t defVal) {
    if (!str) return defVal;
    std::string_view s = TrimBlanks(*str);
    // from_chars accepts a minus but no plus, so the plus is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return defVal;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both an overflow such as "2147483648" and trailing characters such as in "12a" lead to the
    // default.
    if (error != std::errc() || end != s.data() + s.size()) return defVal;
    return value;
}

int32_t ParseHexInt(Cell str, int32_t defVal) {
    if (!str) return defVal;
    std::string_view s = TrimBlanks(*str);
    if (s.empty()) return defVal;
    // Checking each character first refuses signs and the "0x" prefix. The cast matters because
    // isxdigit is undefined for negative char values.
    for (const char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return defVal;
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    // Counted after the leading zeros are gone, so "0000000001" is still 1. Eight digits fill 32
    // bits exactly, so the conversion below cannot fail.
    if (s.size() > 8) return defVal;
    uint32_t value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value, 16);
    return static_cast<int32_t>(value);
}

double ParseDouble(Cell str, double defVal) {
    double value = 0;
    if (!str || ReadDecimal(*str, ANY_STYLE, value) != ReadResult::Ok) return defVal;
    return value;
}

float ParseFloat(Cell str, float defVal) {
    double value = 0;
    if (!str || ReadDecimal(*str, ANY_STYLE, value) != ReadResult::Ok) return defVal;
    // Too large for a float is treated like no number at all; the default is returned, not
    // infinity.
    if (std::abs(value) > std::numeric_limits<float>::max()) return defVal;
    return static_cast<float>(value);
}

// Digits are not flags: "1" and "0" give the default.
bool ParseBool(Cell str, bool defVal) {
    if (!str) return defVal;
    const std::string word = framework::StringEx::ToLowerCase(TrimBlanks(*str));
    if (word == "true") return true;
    if (word == "false") return false;
    return defVal;
}

// Commas always separate cells here, so "1,234" becomes 1 and 234, whereas ParseFloat alone reads
// it as 1234.
std::vector<float> ParseFloatList(Cell str, float defVal) {
    return ParseList<float>(str, [&](std::string_view cell) { return ParseFloat(cell, defVal); });
}
std::vector<int32_t> ParseDecIntList(Cell str, int32_t defVal) {
    return ParseList<int32_t>(str, [&](std::string_view cell) { return ParseDecInt(cell, defVal); });
}
std::vector<int32_t> ParseHexIntList(Cell str, int32_t defVal) {
    return ParseList<int32_t>(str, [&](std::string_view cell) { return ParseHexInt(cell, defVal); });
}
// ParseEnum compares untrimmed text, so in "A, B" the second cell is " B" and does not match the
// name "B".
std::vector<int32_t> ParseEnumList(Cell str, int32_t defVal,
                                   std::optional<std::span<const std::string>> enumVals) {
    return ParseList<int32_t>(str, [&](std::string_view cell) { return ParseEnum(cell, defVal, enumVals); });
}

// Cells are on a scale of 0 to 255, so "255,0,0,255" is opaque red. The count is checked before
// any cell is read: a text with fewer than four cells gives INVALID_COLOR even if those cells are
// no numbers.
Color ParseColor(Cell str) {
    const auto cells = NeededCells(str, 4);
    if (!cells) return INVALID_COLOR;
    const auto& c = *cells;
    return {ReadNeededFloat(c[0]) / 255.0f, ReadNeededFloat(c[1]) / 255.0f, ReadNeededFloat(c[2]) / 255.0f,
            ReadNeededFloat(c[3]) / 255.0f};
}

Rect ParseRect(Cell str) {
    const auto cells = NeededCells(str, 4);
    if (!cells) return {};
    const auto& c = *cells;
    return {ReadNeededFloat(c[0]), ReadNeededFloat(c[1]), ReadNeededFloat(c[2]), ReadNeededFloat(c[3])};
}

Vec2 ParseVec2(Cell str) {
    const auto cells = NeededCells(str, 2);
    if (!cells) return {};
    return {ReadNeededFloat((*cells)[0]), ReadNeededFloat((*cells)[1])};
}

// As with the other structured readers, "1,2" is too short and gives the default value, but
// "1,2,x" has enough cells and throws.
Vec3 ParseVec3(Cell str) {
    const auto cells = NeededCells(str, 3);
    if (!cells) return {};
    const auto& c = *cells;
    return {ReadNeededFloat(c[0]), ReadNeededFloat(c[1]), ReadNeededFloat(c[2])};
}

int32_t ParseEnum(Cell str, int32_t defVal, std::optional<std::span<const std::string>> enumVals) {
    if (!str || !enumVals) return defVal;
    for (size_t i = 0; i < enumVals->size(); ++i)
        if ((*enumVals)[i] == *str) return static_cast<int32_t>(i);
    return defVal;
}

// The reverse of ParseEnum. The negative test must come before the cast to size_t, and an index
// outside the names gives an empty text.
std::string ParseEnumStr(int32_t val, std::optional<std::span<const std::string>> enumVals) {
    if (!enumVals || val < 0 || static_cast<size_t>(val) >= enumVals->size()) return "";
    return (*enumVals)[static_cast<size_t>(val)];
}

// The dot is written even when both parts are empty, so the result is never shorter than ".".
std::string ParseEnumFullStr(int32_t val, std::optional<std::span<const std::string>> enumVals,
                             std::optional<std::string_view> enumName) {
    return std::string(enumName.value_or("")) + "." + ParseEnumStr(val, enumVals);
}

// The default replaces only a missing cell; an empty cell stays empty.
std::string ParseStr(Cell str, std::string_view defValue, bool prcSpcChar) {
    if (!str) return std::string(defValue);
    std::string text(*str);
    if (!prcSpcChar) return text;
    // One pass per token. The inserted characters occur in no token, so a replacement cannot
    // create a new one.
    for (const auto& special : SPECIAL_CHARS) {
        std::string replaced;
        size_t start = 0;
        for (size_t at; (at = text.find(special.token, start)) != std::string::npos;
             start = at + special.token.size()) {
            replaced.append(text, start, at - start).append(special.character);
        }
        // Adds what follows the last token, or the whole text when the token did not occur.
        replaced.append(text, start);
        text = std::move(replaced);
    }
    return text;
}

std::string Null2Empty(Cell str) {
    return std::string(str.value_or(""));
}

}  // namespace legacy::publisher::text_values
