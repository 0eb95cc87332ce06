/*
 * Sorts a typed text into usable, invisible or unusable by checking its encoding and then its code
 * points against two range tables. One unusable character decides the result at once, while a
 * single visible one is enough to rule out Invisible. An empty text shows nothing and so is
 * Invisible.
 */
#include "framework/app/entered_text.h"

#include <algorithm>

#include "framework/base/utf8.h"

namespace framework {
namespace {

struct Range {
    char32_t first, last;
};

constexpr bool IsIn(std::initializer_list<Range> ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const Range& r) { return c >= r.first && c <= r.last; });
}

/// Control characters, Unicode's format characters, and the line and paragraph separators.
bool IsUnusable(char32_t c) {
    constexpr char32_t NONCHARACTER_ENDING = 0xFFFE;
    // The mask ignores the lowest bit and the plane, so the last two code points of each plane
    // match: 0x1FFFF & 0xFFFE gives 0xFFFE. The other noncharacters, U+FDD0 to U+FDEF, are in the
    // table.
    if ((c & NONCHARACTER_ENDING) == NONCHARACTER_ENDING || c == REPLACEMENT_CHARACTER) return true;
    return IsIn(
        {{0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
         {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
         {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFDD0, 0xFDEF},
         {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
         {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}},
        c);
}

/// The spaces, the fillers of Hangul and Braille, and the selectors that only change the character before.
bool DrawsNothing(char32_t c) {
    return IsIn({{0x0020, 0x0020},
                 {0x00A0, 0x00A0},
                 {0x034F, 0x034F},
                 {0x115F, 0x1160},
                 {0x1680, 0x1680},
                 {0x180B, 0x180D},
                 {0x180F, 0x180F},
                 {0x2000, 0x200A},
                 {0x202F, 0x202F},
                 {0x205F, 0x205F},
                 {0x2800, 0x2800},
                 {0x3000, 0x3000},
                 {0x3164, 0x3164},
                 {0xFE00, 0xFE0F},
                 {0xFFA0, 0xFFA0},
                 {0xE0100, 0xE01EF}},
                c);
}

}  // namespace

EnteredText KindOfEnteredText(std::string_view text) {
    if (!IsUtf8(text)) return EnteredText::Unusable;
    bool visible = false;
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        if (IsUnusable(c)) return EnteredText::Unusable;
        // The loop goes on after a visible character, since an unusable one may still follow: "A"
        // and then U+200B is Unusable, a lone U+3000 Invisible.
        visible |= !DrawsNothing(c);
    }
    return visible ? EnteredText::Usable : EnteredText::Invisible;
}

}  // namespace framework
