// Letters of the Latin script, which Japanese text sets apart as words.
#pragma once

namespace framework {

/// A plain or accented Latin letter, as in a name typed in English: "a", "Z", "é".
bool IsLatinLetter(char32_t code);

}  // namespace framework
