/*
 * Joins family and given name with a space between them, except in Japanese, where the space is
 * put in only if Latin letters meet at the seam.
 */
#include "game/state/players/full_name.h"

#include <string_view>

#include "framework/base/utf8.h"
#include "framework/text/latin_letters.h"
#include "game/shell/my_form_base.h"

namespace game {
namespace {

char32_t LastLetter(std::string_view text) {
    char32_t last = 0;
    while (!text.empty()) last = framework::TakeCodePoint(text);
    return last;
}

char32_t FirstLetter(std::string_view text) {
    // Zero stands for an empty name, as it does in LastLetter.
    return text.empty() ? 0 : framework::TakeCodePoint(text);
}

}  // namespace

std::string FullName(const std::string& family, const std::string& given) {
    const bool inLatinLetters =
        framework::IsLatinLetter(LastLetter(family)) && framework::IsLatinLetter(FirstLetter(given));
    return family + (MyFormBase::Jp() && !inLatinLetters ? "" : " ") + given;
}

}  // namespace game
