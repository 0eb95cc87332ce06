#include "framework/base/j_string.h"

#include <vector>

#include "framework/base/require.h"
#include "framework/base/string_ex.h"
#include "framework/base/text_converter.h"
#include "framework/base/utf8.h"

namespace framework {

namespace {

constexpr int SJIS_CODE_COUNT = 0x10000;

/// The user-defined area, whose lead bytes are 0xF0 to 0xF9, is left out. The vendor extensions of
/// 0xED, 0xEE and 0xFA to 0xFC are read as pairs too: taken one byte at a time, a name with such a
/// kanji (many family names have one) would come out of an old save with the kanji lost and a stray
/// character in its place.
bool IsLeadByte(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEA) || byte == 0xED || byte == 0xEE ||
           (byte >= 0xFA && byte <= 0xFC);
}

bool IsSingleByteCode(int byte) {
    return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
}

std::vector<char16_t> BuildShiftJisTable() {
    TextConverter converter("Shift_JIS");
    std::vector<char16_t> table(SJIS_CODE_COUNT);
    const auto enter = [&](int code, const Bytes& bytes) {
        const std::u16string units = StringEx::ToUtf16(converter.Decode(bytes));
        if (units.size() == 1 && units[0] != REPLACEMENT_CHARACTER) table[code] = units[0];
    };
    for (int lead = 0; lead <= UINT8_MAX; ++lead) {
        if (IsSingleByteCode(lead)) enter(lead, {static_cast<uint8_t>(lead)});
        if (!IsLeadByte(lead)) continue;
        for (int trail = 0; trail <= UINT8_MAX; ++trail) {
            enter(lead << 8 | trail, {static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)});
        }
    }
    return table;
}

}  // namespace

std::string JString::New(ByteView bytes) {
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(rest.size());
    while (!rest.empty()) AppendCodePoint(text, TakeCodePoint(rest));
    return text;
}

std::string JString::New(ByteView bytes, std::string_view enc) {
    if (TextConverter::IsUtf8(enc)) return New(bytes);
    if (TextConverter::IsShiftJis(enc)) return GetSJIS(bytes);
    return TextConverter(enc).Decode(bytes);
}

std::string JString::ValueOf(char16_t value) {
    return StringEx::FromUtf16({&value, 1});
}

std::string JString::GetSJIS(ByteView sjisBytes) {
    const int size = static_cast<int>(sjisBytes.size());
    std::string text;
    for (int i = 0; i < size; ++i) {
        int code = sjisBytes[i];
        if (IsLeadByte(code)) code = code << 8 | sjisBytes[CheckIndex(++i, size)];
        AppendCodePoint(text, GetUnicode(code));
    }
    return text;
}

char16_t JString::GetUnicode(int sjis) {
    static const std::vector<char16_t> SJIS_UNICODE = BuildShiftJisTable();
    return sjis >= 0 && sjis < SJIS_CODE_COUNT ? SJIS_UNICODE[sjis] : 0;
}

}  // namespace framework
