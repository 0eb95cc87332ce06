// Text from files and peers, made safe to write to a log or a terminal.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` with every byte that is no part of a UTF-8 character written as \xNN, and every control
/// character, line breaks unless kept, and every mark that reverses the direction of text written as
/// \xNN or \uNNNN. Tabs stay.
std::string Printable(std::string_view text, bool keepLineBreaks = false);

}  // namespace platform
