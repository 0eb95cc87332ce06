#include "framework/base/string_ex.h"

#include <clocale>
#include <cwctype>

#include "framework/base/require.h"
#include "framework/base/text_converter.h"
#include "framework/base/utf8.h"

namespace framework {

namespace {

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t FIRST_PAIRED_CODE = 0x10000;

bool IsIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + SURROGATE_COUNT;
}

int SizeOf(const std::u16string& units) {
    return static_cast<int>(units.size());
}

int PositionOrNone(size_t found) {
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

/// Unicode's case rules, whatever the player's locale: file names must match on every machine.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string MapCase(std::string_view str, wint_t (*map)(wint_t, locale_t)) {
    const locale_t locale = UnicodeLocale();
    std::string result;
    while (!str.empty()) AppendCodePoint(result, map(TakeCodePoint(str), locale));
    return result;
}

}  // namespace

int StringEx::Length(std::string_view str) {
    int length = 0;
    while (!str.empty()) length += TakeCodePoint(str) < FIRST_PAIRED_CODE ? 1 : 2;
    return length;
}

char16_t StringEx::CharAt(std::string_view str, int index) {
    const std::u16string units = ToUtf16(str);
    return units[CheckIndex(index, SizeOf(units))];
}

std::string StringEx::SubstringJ(std::string_view str, int beginIndex, int endIndex) {
    const std::u16string units = ToUtf16(str);
    CheckIndex(endIndex, SizeOf(units) + 1);
    CheckIndex(beginIndex, endIndex + 1);
    return FromUtf16(std::u16string_view(units).substr(beginIndex, endIndex - beginIndex));
}

std::string StringEx::SubstringJ(std::string_view str, int beginIndex) {
    return SubstringJ(str, beginIndex, Length(str));
}

int StringEx::IndexOf(std::string_view str, char16_t ch) {
    return PositionOrNone(ToUtf16(str).find(ch));
}

int StringEx::IndexOf(std::string_view str, std::string_view part, int fromIndex) {
    const std::u16string units = ToUtf16(str);
    return PositionOrNone(units.find(ToUtf16(part), CheckIndex(fromIndex, SizeOf(units) + 1)));
}

bool StringEx::StartsWith(std::string_view str, std::string_view prefix, int toffset) {
    if (toffset == 0 || prefix.empty()) return str.starts_with(prefix);
    const std::u16string units = ToUtf16(str);
    if (toffset >= SizeOf(units)) return false;
    return std::u16string_view(units).substr(CheckIndex(toffset, SizeOf(units))).starts_with(ToUtf16(prefix));
}

bool StringEx::EqualsIgnoreCase(std::string_view str, std::string_view anotherString) {
    return str == anotherString || ToLowerCase(str) == ToLowerCase(anotherString);
}

std::string StringEx::ToLowerCase(std::string_view str) {
    return MapCase(str, towlower_l);
}

std::string StringEx::ToUpperCase(std::string_view str) {
    return MapCase(str, towupper_l);
}

std::string StringEx::Trim(std::string_view str) {
    const auto isBlank = [](char c) { return static_cast<uint8_t>(c) <= ' '; };
    while (!str.empty() && isBlank(str.front())) str.remove_prefix(1);
    while (!str.empty() && isBlank(str.back())) str.remove_suffix(1);
    return std::string(str);
}

Bytes StringEx::GetBytes(std::string_view str) {
    return {str.begin(), str.end()};
}

Bytes StringEx::GetBytes(std::string_view str, std::string_view enc) {
    return TextConverter::IsUtf8(enc) ? GetBytes(str) : TextConverter(enc).Encode(str);
}

std::u16string StringEx::ToUtf16(std::string_view str) {
    std::u16string units;
    units.reserve(str.size());
    while (!str.empty()) {
        const char32_t code = TakeCodePoint(str);
        if (code < FIRST_PAIRED_CODE) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(HIGH_SURROGATES + (code - FIRST_PAIRED_CODE) / SURROGATE_COUNT);
            units += static_cast<char16_t>(LOW_SURROGATES + (code - FIRST_PAIRED_CODE) % SURROGATE_COUNT);
        }
    }
    return units;
}

std::string StringEx::FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (IsIn(HIGH_SURROGATES, code) && i + 1 < units.size() && IsIn(LOW_SURROGATES, units[i + 1])) {
            code = FIRST_PAIRED_CODE + (code - HIGH_SURROGATES) * SURROGATE_COUNT +
                   (units[++i] - LOW_SURROGATES);
        } else if (IsIn(HIGH_SURROGATES, code) || IsIn(LOW_SURROGATES, code)) {
            code = REPLACEMENT_CHARACTER;
        }
        AppendCodePoint(text, code);
    }
    return text;
}

}  // namespace framework
