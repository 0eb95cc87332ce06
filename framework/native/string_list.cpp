/*
 * Unpacks a text such as [a\,b],,[] into the items "a,b", absent and empty: Split cuts it at the
 * commas that no backslash precedes, and Unescape strips each piece.
 */
#include "framework/native/string_list.h"

#include "framework/base/string_ex.h"

namespace framework::native {

std::optional<StringList> StringUtil::GetStrArray(const std::optional<std::string>& src) {
    if (!src) return std::nullopt;
    // An empty text still yields one piece, so the list then holds a single absent item.
    StringList items;
    for (const std::string& piece : Split(*src, ',')) items.Add(Unescape(piece));
    return items;
}

Vector<std::string> StringUtil::Split(std::string_view src, char sep) {
    Vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] == '\\') {
            // Skips the escaped character, so an escaped separator does not cut.
            ++i;
        } else if (src[i] == sep) {
            pieces.Add(std::string(src.substr(start, i - start)));
            start = i + 1;
        }
    }
    pieces.Add(std::string(src.substr(start)));
    return pieces;
}

std::optional<std::string> StringUtil::Unescape(std::string_view piece) {
    constexpr std::u16string_view ESCAPES = u",&@\\";
    if (piece.empty()) return std::nullopt;
    const std::u16string units = StringEx::ToUtf16(piece);
    std::u16string item;
    // Starts at 1 and stops before the last unit to leave out the wrapper, whatever characters it
    // uses.
    for (size_t i = 1; i + 1 < units.size(); ++i) {
        if (ESCAPES.find(units[i]) != ESCAPES.npos) ++i;
        item += units[i];
    }
    return StringEx::FromUtf16(item);
}

}  // namespace framework::native
