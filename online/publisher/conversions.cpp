/*
 * Holds independent helpers that share no state. The path functions go through TrimSlashes, and
 * ParseDecInt wraps ParseDecIntStrict, turning its exceptions into the default value.
 */
#include "online/publisher/conversions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "framework/io/base64.h"
#include "framework/io/md5.h"
#include "platform/scene.h"

namespace online::publisher {
namespace {

// Only the ends are trimmed, so "\a\\b\" becomes "a//b" with its inner double separator. A path of
// nothing but separators gives the empty text.
std::string TrimSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    const size_t begin = path.find_first_not_of('/');
    if (begin == std::string::npos) return "";
    const size_t end = path.find_last_not_of('/');
    return path.substr(begin, end - begin + 1);
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which
    // bytes above 0x7F can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// An empty array still has a digest; only an absent one gives the empty text.
std::string DataHelper::GetMD5HashFromByteArry(const std::optional<framework::Bytes>& bytes) {
    if (!bytes) return "";
    const std::string hex = framework::MD5::GetValue(*bytes);
    framework::Bytes digest;
    // MD5::GetValue gives hexadecimal text, so the digits are turned back into bytes before
    // encoding. Encoding the text itself would give a different, longer result.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        digest.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return framework::Base64::Encode(digest);
}

std::string PathUtil::UnifyPath(const std::string& path) {
    return TrimSlashes(Lower(path));
}

std::string PathUtil::UnifyPathNoLower(const std::string& path) {
    return TrimSlashes(path);
}

std::string PathUtil::CombinePath(const std::vector<std::optional<std::string>>& parts) {
    if (parts.empty()) return "";
    std::string joined;
    // An absent part adds just its separator: "A", none, "b" joins to "A//b/" and ends as "a//b".
    for (const auto& part : parts) joined += part.value_or("") + "/";
    return UnifyPath(joined);
}

// Only the root's own name is lowered, not the path. For a root named "Main", "main/Icon" passes
// "Icon" on to FindChild with its case kept, while "Main/Icon" gives null.
platform::SceneObject* ObjectUtil::GetTransFromRoot(platform::SceneObject& root, const std::string& path) {
    const std::string unified = TrimSlashes(path);
    const size_t slash = unified.find('/');
    const std::string rootName = Lower(root.GetName());
    if (slash == std::string::npos) return unified == rootName ? &root : nullptr;
    if (unified.substr(0, slash) != rootName) return nullptr;
    return root.FindChild(unified.substr(slash + 1));
}

std::array<uint8_t, 2> TypeConvertUtil::shortToBytes(int16_t value, bool littleEndian) {
    const auto bits = static_cast<uint16_t>(value);
    const auto low = static_cast<uint8_t>(bits & 0xFF);
    const auto high = static_cast<uint8_t>(bits >> 8);
    return littleEndian ? std::array<uint8_t, 2>{low, high} : std::array<uint8_t, 2>{high, low};
}

std::array<uint8_t, 4> TypeConvertUtil::intToBytes(int32_t value, bool littleEndian) {
    const auto bits = static_cast<uint32_t>(value);
    std::array<uint8_t, 4> bytes{};
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<uint8_t>(bits >> (8 * i));
        // The loop takes bytes from the lowest up, so for 0x01020304 the first is 04, which goes
        // to index 0, or to index 3 when the high byte leads.
        bytes[littleEndian ? i : 3 - i] = byte;
    }
    return bytes;
}

std::string StrParser::ParseStr(const std::optional<std::string>& text, const std::string& defaultValue) {
    // A present but empty text is returned as it is; the default stands in only for an absent one.
    return text ? *text : defaultValue;
}

int StrParser::ParseDecIntStrict(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::string_view digits(text.data() + begin, end - begin);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument("not a decimal number: " + text);
    }
    int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        // The extra 1 admits the digits of INT32_MIN, whose sign is applied after the loop; a
        // positive 2147483648 is refused there. Checking at each digit keeps int64_t from
        // overflowing. Numbers out of range throw std::out_of_range, not std::invalid_argument.
        if (value > int64_t{INT32_MAX} + 1) throw std::out_of_range("out of range: " + text);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) throw std::out_of_range("out of range: " + text);
    return static_cast<int>(value);
}

int StrParser::ParseDecInt(const std::optional<std::string>& text, int defaultValue) {
    if (!text) return defaultValue;
    try {
        return ParseDecIntStrict(*text);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

}  // namespace online::publisher
