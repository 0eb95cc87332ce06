// Which characters a font draws onto the letter before them rather than as letters of their own.
#pragma once

namespace platform {

/// Accents, cedillas, diaereses and the other combining marks, the kana sound marks that combine, and the
/// selectors that choose a letter's form: each belongs to the letter before it.
bool IsCombiningMark(char32_t code);

}  // namespace platform
