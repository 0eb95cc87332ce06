// Which characters a text that the player types may hold: each must show, and come back from a save as it
// was written.
#pragma once

#include <string_view>

namespace framework {

enum class EnteredText {
    Usable,
    /// Nothing but blanks and characters that draw nothing.
    Invisible,
    /// Not UTF-8, or it holds a control, format or separator character, U+FFFD or a noncharacter. U+FFFD
    /// would also make the save read the text back as Shift_JIS.
    Unusable,
};

EnteredText KindOfEnteredText(std::string_view text);

}  // namespace framework
