/*
 * Brings the colour tags of a text into one notation, so that hexadecimal and decimal spellings of
 * a colour can meet in a lookup. RewriteColours walks the tags from left to right and hands each
 * value to a converter; where that answers nothing, the value stays as written. The public colour
 * functions differ in the converters they pass.
 */
#include "framework/text/markup_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"

namespace framework {
namespace {

using Value = std::optional<std::string>;

constexpr std::string_view COLOUR_TAG = "<co=";
constexpr size_t HEX_COLOUR_LENGTH = 6;

bool ConsistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

/// Gives the value of each colour tag to `rewrite`, which answers a new one or nothing.
template <class Rewrite>
std::string RewriteColours(std::string_view text, Rewrite rewrite) {
    std::string result;
    for (size_t tag; (tag = text.find(COLOUR_TAG)) != text.npos;) {
        result += text.substr(0, tag + COLOUR_TAG.size());
        text.remove_prefix(tag + COLOUR_TAG.size());
        const size_t end = text.find('>');
        // A tag without a closing '>' is never given to `rewrite`; its text is copied unchanged.
        if (const Value value = end == text.npos ? Value() : rewrite(text.substr(0, end))) {
            result += *value;
            text.remove_prefix(end);
        }
    }
    return result += text;
}

Value DecimalToHex(std::string_view value) {
    const auto parts = StringUtil::Split(value, ",");
    const auto isNumber = [](const std::string& part) {
        // At most nine digits, so that the number fits a 32-bit int.
        return ConsistsOf(part, "0123456789") && part.size() < 10;
    };
    if (parts.Size() != 3 || !std::ranges::all_of(parts, isNumber)) return std::nullopt;
    std::string hex;
    // Two digits per channel, zero-padded: "255,0,128" becomes "ff0080".
    for (const std::string& part : parts) hex += fmt::format("{:02x}", JInteger::ParseInt(part));
    return hex;
}

Value HexToDecimal(std::string_view value) {
    // Takes lower-case digits only and uses the first six: "ff0080" becomes "255,0,128".
    if (!ConsistsOf(value, "0123456789abcdef") || value.size() < HEX_COLOUR_LENGTH) return std::nullopt;
    const auto channel = [&](size_t at) { return JInteger::ParseInt(value.substr(at, 2), 16); };
    return fmt::format("{},{},{}", channel(0), channel(2), channel(4));
}

}  // namespace

// `from` must not be empty: it would be found at 0 each time, and the loop would not end.
std::string ReplaceEach(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result += text;
}

std::string_view PositionTagOf(std::string_view text) {
    const size_t end = text.starts_with("<po=") ? text.find('>') : text.npos;
    return end == text.npos ? std::string_view() : text.substr(0, end + 1);
}

std::string LowerCaseColours(std::string_view text) {
    return RewriteColours(text, [](std::string_view value) {
        return ConsistsOf(value, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") ? StringEx::ToLowerCase(value)
                                                                         : Value();
    });
}

std::string WithHexColours(std::string_view key) {
    return RewriteColours(key, [](std::string_view value) {
        // "FF0000" and "255,0,0" both become "ff0000"; a value already in lower case fits neither
        // test and stays.
        return ConsistsOf(value, "0123456789ABCDEF") ? StringEx::ToLowerCase(value) : DecimalToHex(value);
    });
}

std::string WithOtherColours(std::string_view key) {
    // One converted colour settles the form for the whole key, so decimal colours beside it stay
    // decimal.
    if (std::string decimal = RewriteColours(key, HexToDecimal); decimal != key) return decimal;
    return RewriteColours(key, [](std::string_view value) {
        const Value hex = DecimalToHex(value);
        return hex ? StringEx::ToUpperCase(*hex) : hex;
    });
}

}  // namespace framework
