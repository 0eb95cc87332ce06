// The forms that mark-up takes in the keys of the text tables, so that a text finds its row however its
// colours are written.
#pragma once

#include <string>
#include <string_view>

namespace framework {

/// Replaces each occurrence, left to right, without searching what was inserted.
std::string ReplaceEach(std::string_view text, std::string_view from, std::string_view to);

/// The leading "<po=...>" of a text, or nothing.
std::string_view PositionTagOf(std::string_view text);

/// A drawn text as it is looked up: "<co=FF0000>" becomes "<co=ff0000>".
std::string LowerCaseColours(std::string_view text);
/// A key's first form: all colours in lower-case hexadecimal.
std::string WithHexColours(std::string_view key);
/// A key's second form: hexadecimal colours in decimal or, if it has none, decimal ones in upper-case
/// hexadecimal.
std::string WithOtherColours(std::string_view key);

}  // namespace framework
