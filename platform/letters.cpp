#include "platform/letters.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

struct Range {
    char32_t first, last;
};

/// The blocks of combining marks, in order.
constexpr Range COMBINING[] = {
    {U'\u0300', U'\u036F'},  // Latin, Greek and Cyrillic accents: grave, acute, diaeresis, cedilla, ...
    {U'\u0483', U'\u0489'},  // Cyrillic
    {U'\u1AB0', U'\u1AFF'},  // extended
    {U'\u1DC0', U'\u1DFF'},  // supplement
    {U'\u20D0', U'\u20FF'},  // for symbols
    {U'\u3099', U'\u309A'},  // the kana sound marks that combine
    {U'\uFE00', U'\uFE0F'},  // variation selectors
    {U'\uFE20', U'\uFE2F'},  // half marks
};

}  // namespace

bool IsCombiningMark(char32_t code) {
    const auto after = std::upper_bound(std::begin(COMBINING), std::end(COMBINING), code,
                                        [](char32_t c, const Range& range) { return c < range.first; });
    return after != std::begin(COMBINING) && code <= std::prev(after)->last;
}

}  // namespace platform
